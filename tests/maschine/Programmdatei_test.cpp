// Program files: what the buttons click in saves and opens again to the same cells and lamps,
// bad files are refused with one exact message and leave the machine alone, the grammar's
// leniencies, loading works like Reset, and every example program does what its comments say.
#include "MaschineHilfe.h"
#include "Programmdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace {

using namespace Hilfe;
namespace PD = Programmdatei;

// The header with its line break is 18 bytes long. The size cases subtract Kopf.size() to land
// exactly on the limit or one byte above it.
const std::string Kopf = "Brimlo-Programm 1\n";
// Schreiben puts out all three lamp lines even when the counters are 0, so expected texts for
// files without lamp lines need this block after the header.
const std::string Lampen000 = "Register 1: 0\nRegister 2: 0\nSpeicherRegister: 0\n";

// Cells of columns 1 and 2 and the counters and lamps: what a program file carries.
struct TInhalt {
    std::array<std::array<std::string, 2>, 26> Zellen;
    std::array<int, 3> Zaehler {};
    std::array<std::array<bool, 8>, 3> Lampen {};
    bool operator==(const TInhalt&) const = default;
};

// Takes counters and lamps from the full snapshot but leaves out pointer marks, messages, run
// flags and displays. A file doesn't carry those, so a saved and reopened machine may differ in
// them and still count as equal.
TInhalt Inhalt(const TMaschine& M)
{
    TInhalt I;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
        I.Zellen[n] = { M.Zelle(TMaschine::SpalteBefehl, n), M.Zelle(TMaschine::SpalteOperand, n) };
    const TZustand Z = Zustand(M);
    I.Zaehler = { Z.Register1Zaehler, Z.Register2Zaehler, Z.SpeicherRegisterZaehler };
    I.Lampen = Z.Lampen;
    return I;
}

// Saves M, opens the bytes again and loads them into a fresh machine.
TMaschine UeberDieDatei(const TMaschine& M, std::string& Text)
{
    // Text is handed back to the caller, who compares it with the expected file or prints it when
    // the contents differ.
    Text = PD::Schreiben(PD::AusMaschine(M));
    PD::TProgramm P;
    PD::TFehler F;
    TMaschine Neu = Gestartet();
    if (!PD::Lesen(Text, P, F)) {
        // ASSERT can't be used in a function that returns a value, so the failure is recorded by
        // hand and the freshly started machine returned. The caller's own comparison then still
        // runs on a valid object.
        ADD_FAILURE() << "eigene Datei nicht lesbar: " << PD::FehlerMeldung("x.brimlo", F) << "\n"
                      << Text;
        return Neu;
    }
    // Compares the program before it reaches a machine, so a fault in Schreiben or Lesen shows up
    // here and one in ProgrammLaden only in the caller's comparison of cells and lamps.
    EXPECT_EQ(P, PD::AusMaschine(M));
    Neu.ProgrammLaden(P);
    return Neu;
}

std::string DateiInhalt(const std::filesystem::path& Pfad)
{
    // Binary mode keeps the line ends as they are on disk, where text mode on Windows would turn
    // CR LF into LF before Lesen sees it. A file that can't be opened gives an empty string, so
    // callers have to check for that.
    std::ifstream Ein(Pfad, std::ios::binary);
    std::ostringstream Puffer;
    Puffer << Ein.rdbuf();
    return Puffer.str();
}

// --- Round trip -----------------------------------------------------------------------------

struct TKlickFall {
    const char* Name;
    const char* Klicks;
    std::string Datei; // the program lines Schreiben writes after the lamp lines
    std::array<int, 3> Zaehler {};
    // GoogleTest finds this by argument-dependent lookup and shows the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const TKlickFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Rundreise : public testing::TestWithParam<TKlickFall> { };

TEST_P(Rundreise, GespeichertUndGeoeffnetGleicheZellenUndLampen)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    // The clicks go through the same handlers as the buttons, so the table holds just what a user
    // could have entered, three leading blanks included.
    Klicke(M, F.Klicks);
    std::string Text;
    const TMaschine Neu = UeberDieDatei(M, Text);
    // The whole file is compared, not only the part after the lamps. For "leer" that means the
    // header and three lamp lines with 0 and nothing else: empty program lines are not written.
    EXPECT_EQ(Text,
        Kopf + "Register 1: " + std::to_string(F.Zaehler[0])
            + "\nRegister 2: " + std::to_string(F.Zaehler[1])
            + "\nSpeicherRegister: " + std::to_string(F.Zaehler[2]) + "\n" + F.Datei);
    // Compared with == inside EXPECT_TRUE because TInhalt has no printer; the text check above is
    // the one that shows what went wrong.
    EXPECT_TRUE(Inhalt(Neu) == Inhalt(M));
}

INSTANTIATE_TEST_SUITE_P(Arten, Rundreise,
    testing::Values(TKlickFall { "leer", "", "" },
        TKlickFall { "herunterzaehlen", "+1 +1 Z01 dec R1 Z02 isz R1 Z03 jmp Z01 Z04 stp",
            "01 dec 1\n02 isz 1\n03 jmp 01\n04 stp\n", { 2, 0, 0 } },
        TKlickFall { "befehl_ohne_operand", "Z05 ise dec Z06 ise jmp Schritt stp Z07 ise lds",
            "01 stp\n05 dec\n06 jmp\n07 lds\n" },
        TKlickFall { "operand_ohne_befehl", "Z05 R2 Z25 R1", "05 - 2\n25 - 1\n" },
        TKlickFall { "registeroperand_auf_jedem_befehl",
            "Z01 ise R1 Z02 rex R2 Z03 ids R1 Z04 cds R2 Z05 nop R1 Z06 stp R2 Z07 jmp R1 Z08 lds "
            "R2",
            "01 ise 1\n02 rex 2\n03 ids 1\n04 cds 2\n05 nop 1\n06 stp 2\n07 jmp 1\n08 lds 2\n" },
        TKlickFall { "zeilenoperand_bleibt_nach_befehlswechsel",
            "Z01 jmp Z25 Z01 dec Z02 lds Z01 Z02 inc Z03 jmp Z03 Z03 lod Z04 jmp Z02 Z04 sto Z05 "
            "lds Z24 Z05 isz",
            "01 dec 25\n02 inc 01\n03 lod 03\n04 sto 02\n05 isz 24\n" },
        TKlickFall { "zeile_01_ist_nicht_register_1", "Z01 jmp Z01 Z02 jmp R1 Z03 lds Z02",
            "01 jmp 01\n02 jmp 1\n03 lds 02\n" },
        TKlickFall { "volle_lampen",
            "+1 +1 +1 +1 +1 +1 +1 +1 +1 +2 +2 +2 +2 +2 +2 +2 +2 +S +S "
            "+S +S +S +S +S +S -S",
            "", { 8, 8, 7 } }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Many table states from random clicks of line, instruction, register, plus and minus buttons.
TEST(RundreiseZufall, TausendeKlickfolgen)
{
    // The fixed seed makes a failing Folge come up again on the next run. Only the generator
    // itself is fixed by the standard, though; the distributions may map its numbers differently
    // in another standard library.
    std::mt19937 Zufall(20261231);
    // One number for each button: 0 to 24 lines, 25 to 37 instructions, 38 and 39 registers, 40 to
    // 45 plus and minus. The loop subtracts the size of each group until the number falls into
    // one. Whoever adds a button must change both the sum here and the chain below.
    std::uniform_int_distribution<int> Knopf(0, 25 + 13 + 2 + 6 - 1);
    std::uniform_int_distribution<int> Laenge(1, 80);
    std::set<std::string> Verschiedene;
    for (int Folge = 0; Folge < 3000; ++Folge) {
        TMaschine M = Gestartet();
        const int n = Laenge(Zufall);
        for (int i = 0; i < n; ++i) {
            int k = Knopf(Zufall);
            if (k < 25) {
                M.ButtonZeileClick(static_cast<std::uint8_t>(k + 1));
                continue;
            }
            k -= 25;
            if (k < 13) {
                M.BefehlClick(static_cast<TBefehl>(k));
                continue;
            }
            k -= 13;
            if (k < 2) {
                M.RegisterClick(k + 1);
                continue;
            }
            k -= 2;
            // What is left is 0 to 5: half of it is the row, and even means plus, odd means minus.
            // With k = 43, taking away 25, 13 and 2 leaves 3, so row 1, Register 2, and its minus
            // button.
            const auto Reihe = static_cast<TReihe>(k / 2);
            if (k % 2 == 0)
                M.PlusClick(Reihe);
            else
                M.MinusClick(Reihe);
        }
        std::string Text;
        const TMaschine Neu = UeberDieDatei(M, Text);
        // ASSERT ends the test at the first bad sequence, whose number and file text are printed,
        // instead of repeating the same fault up to 3000 times.
        ASSERT_TRUE(Inhalt(Neu) == Inhalt(M)) << "Folge " << Folge << ":\n" << Text;
        // Saving what was just loaded must give the same bytes, or a file would change each time
        // it is opened and saved.
        ASSERT_EQ(PD::Schreiben(PD::AusMaschine(Neu)), Text);
        // The set keeps equal texts once, so its size is the number of different files, lamps
        // included, that the check after the loop needs.
        Verschiedene.insert(Text);
    }
    // The clicks must have reached many different tables, or the test proves little.
    EXPECT_GT(Verschiedene.size(), 2500u);
}

// --- Bad files ------------------------------------------------------------------------------

struct TSchlechtFall {
    const char* Name;
    std::string Bytes;
    std::string Meldung;
    friend void PrintTo(const TSchlechtFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class SchlechteDatei : public testing::TestWithParam<TSchlechtFall> { };

// A machine in the middle of things: a program, lamps, a single-step run, marks, a display
// store and an input display, a pending line-operand capture.
TMaschine Mittendrin()
{
    TMaschine M = Gestartet();
    // Two single steps leave marks and an unfinished run behind, and the closing "Z05 jmp" waits
    // for a line operand. A refused file has to leave all of this as it is, and a loaded one has
    // to clear it away.
    Klicke(M, "+1 +1 +1 +2 +S Z01 inc R1 Z02 nop Z03 jmp Z01 Z04 stp Schritt Schritt Z05 jmp");
    // 21 different characters, written as three groups of seven, so that a lost or shifted
    // character in the display store can't go unnoticed.
    DisplayStoreVorbelegen(M, "abcdefghijklmnopqrstu");
    M.SetzeEingabeDisplay("xyz");
    return M;
}

TEST_P(SchlechteDatei, EineMeldungUndSonstBleibtAllesStehen)
{
    const auto& F = GetParam();
    TMaschine M = Mittendrin();
    const TZustand Vorher = Zustand(M);
    // P starts out as the machine's own program, not empty. Only so does the comparison with Davor
    // show whether Lesen wrote part of a bad file into P before it gave up.
    PD::TProgramm P = PD::AusMaschine(M);
    const PD::TProgramm Davor = P;
    PD::TFehler Fehler;

    // As the window opens a file.
    if (PD::Lesen(F.Bytes, P, Fehler))
        M.ProgrammLaden(P);
    else
        M.DateiMeldung(PD::FehlerMeldung("aufgabe.brimlo", Fehler));

    // The exact text is checked on its own first, as the snapshot comparison below would show a
    // wrong message only among its other differences.
    EXPECT_EQ(M.Meldung(), F.Meldung);
    EXPECT_EQ(M.Seitentext(), "");
    EXPECT_TRUE(P == Davor) << "Lesen hat das Programm trotz Fehler verändert";
    // The expected state is the old snapshot with two fields replaced: DateiMeldung sets the
    // message and empties the page text. Any other field that moves makes the comparison fail and
    // is named there.
    TZustand Soll = Vorher;
    Soll.Meldung = F.Meldung;
    Soll.Seitentext = "";
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);
}

// Adds the frame and the closing full stop, so the cases give only the reason. Zeile counts lines
// of the file, not of the program: the line after the header is 2. Inside tests that declare a
// local variable Fehler, this function is hidden.
std::string Fehler(int Zeile, const std::string& Text)
{
    return "Datei: Fehler in Zeile " + std::to_string(Zeile) + " von „aufgabe.brimlo“: " + Text
        + ".";
}

// For faults that belong to the file as a whole, such as an empty one or a wrong encoding; the
// message then names no line.
std::string Ganz(const std::string& Text)
{
    return "Datei: Fehler in „aufgabe.brimlo“: " + Text + ".";
}

const std::string KeinProgramm
    = "kein Brimlo-Programm (die erste Zeile muss „Brimlo-Programm 1“ lauten)";
const std::string BadOperand = " (erwartet Register 1 oder 2 oder eine Zeile 01 bis 25)";

// The string constructor with a count repeats a single char, but "ä" is two bytes in UTF-8, so
// whole pieces are appended here.
std::string Wiederholt(const std::string& Teil, int n)
{
    std::string T;
    for (int i = 0; i < n; ++i)
        T += Teil;
    return T;
}

// The issue's example with one line changed: file line 6 is program line 01.
std::string AufgabenBeispiel(const std::string& Zeile7)
{
    return Kopf
        + "# Zählt Register 1 bis 0 herunter.\nRegister 1: 2\nRegister 2: 0\n"
          "SpeicherRegister: 0\n01 dec 1\n"
        + Zeile7 + "\n03 jmp 01\n04 stp\n";
}

INSTANTIATE_TEST_SUITE_P(Faelle, SchlechteDatei,
    testing::Values(
        // The whole file.
        TSchlechtFall { "leer", "", Ganz("die Datei ist leer") },
        TSchlechtFall { "nur_bom", "\xEF\xBB\xBF", Ganz("die Datei ist leer") },
        TSchlechtFall { "utf16",
            std::string("\xFF\xFE"
                        "B\0r\0i\0m\0",
                10),
            Ganz("die Datei ist in UTF-16 gespeichert (bitte als UTF-8 speichern)") },
        TSchlechtFall { "utf32le", std::string("\xFF\xFE\0\0B\0\0\0", 8),
            Ganz("die Datei ist in UTF-32 gespeichert (bitte als UTF-8 speichern)") },
        TSchlechtFall { "utf32be", std::string("\0\0\xFE\xFF\0\0\0B", 8),
            Ganz("die Datei ist in UTF-32 gespeichert (bitte als UTF-8 speichern)") },
        TSchlechtFall { "zu_gross", Kopf + std::string(PD::GroessteDatei - Kopf.size() + 1, '\n'),
            Ganz("die Datei ist größer als 64 KiB") },
        // The first line.
        TSchlechtFall { "anderer_text", "Einkaufsliste\nBrot\n", Fehler(1, KeinProgramm) },
        TSchlechtFall {
            "bild", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), Fehler(1, KeinProgramm) },
        TSchlechtFall { "kommentar_vor_kopf", "# Aufgabe 3\n" + Kopf, Fehler(1, KeinProgramm) },
        TSchlechtFall { "kopf_angehaengt", "Brimlo-Programme 1\n", Fehler(1, KeinProgramm) },
        TSchlechtFall { "keine_version", "Brimlo-Programm\n01 stp\n",
            Fehler(
                1, "die Versionsnummer fehlt (die erste Zeile muss „Brimlo-Programm 1“ lauten)") },
        TSchlechtFall { "version_2", "Brimlo-Programm 2\n01 stp\n",
            Fehler(1, "unbekannte Version „2“ (dieses Brimlo liest Version 1)") },
        TSchlechtFall { "version_1_0", "Brimlo-Programm 1.0\n",
            Fehler(1, "unbekannte Version „1.0“ (dieses Brimlo liest Version 1)") },
        // Instructions and line numbers.
        TSchlechtFall { "tippfehler_im_befehl", AufgabenBeispiel("02 jmpp 01"),
            "Datei: Fehler in Zeile 7 von „aufgabe.brimlo“: unbekannter Befehl „jmpp“." },
        TSchlechtFall { "zeile_26", Kopf + "26 nop\n",
            Fehler(2, "die Zeilennummer „26“ liegt nicht zwischen 01 und 25") },
        TSchlechtFall { "zeile_00", Kopf + "00 nop\n",
            Fehler(2, "die Zeilennummer „00“ liegt nicht zwischen 01 und 25") },
        TSchlechtFall { "zeile_einstellig", Kopf + "1 nop\n",
            Fehler(2, "die Zeilennummer „1“ muss zweistellig sein (01 bis 25)") },
        TSchlechtFall { "zeile_dreistellig", Kopf + "001 nop\n",
            Fehler(2, "die Zeilennummer „001“ muss zweistellig sein (01 bis 25)") },
        TSchlechtFall { "zeile_mit_punkt", Kopf + "05. nop\n",
            Fehler(2, "ungültige Zeilennummer „05.“ (erwartet 01 bis 25)") },
        TSchlechtFall { "zeile_doppelt", Kopf + "01 nop\n# zweimal\n01 stp\n",
            Fehler(4, "Zeile 01 des Programms steht schon in Zeile 2 der Datei") },
        TSchlechtFall { "leere_zeile_doppelt", Kopf + "07 -\n07 stp\n",
            Fehler(3, "Zeile 07 des Programms steht schon in Zeile 2 der Datei") },
        TSchlechtFall { "nur_nummer", Kopf + "01\n",
            Fehler(2,
                "in Zeile 01 des Programms fehlt der Befehl (für keinen Befehl „-“ "
                "schreiben)") },
        TSchlechtFall { "ohne_nummer", Kopf + "dec 1\n",
            Fehler(2,
                "unverständliche Zeile „dec 1“ (erwartet: eine Zeilennummer 01 bis 25 "
                "oder „Register 1: 2“)") },
        // Operands: only what the register buttons and line-operand capture write.
        TSchlechtFall {
            "register_3", Kopf + "01 dec 3\n", Fehler(2, "ungültiger Operand „3“" + BadOperand) },
        TSchlechtFall { "zeile_einstellig_als_operand", Kopf + "01 jmp 7\n",
            Fehler(2, "ungültiger Operand „7“" + BadOperand) },
        TSchlechtFall { "operand_007", Kopf + "01 jmp 007\n",
            Fehler(2, "ungültiger Operand „007“" + BadOperand) },
        TSchlechtFall {
            "operand_26", Kopf + "01 jmp 26\n", Fehler(2, "ungültiger Operand „26“" + BadOperand) },
        TSchlechtFall {
            "operand_00", Kopf + "01 lds 00\n", Fehler(2, "ungültiger Operand „00“" + BadOperand) },
        TSchlechtFall {
            "operand_R1", Kopf + "01 inc R1\n", Fehler(2, "ungültiger Operand „R1“" + BadOperand) },
        TSchlechtFall { "angehaengt", Kopf + "01 dec 1 2\n",
            Fehler(2, "überzählige Angabe „2“ am Zeilenende") },
        TSchlechtFall { "zeilenoperand_auf_nop", Kopf + "01 nop 07\n",
            Fehler(2, "eine Zeile als Operand („07“) lässt sich bei nop nicht eingeben") },
        TSchlechtFall { "zeilenoperand_auf_ise", Kopf + "01 ise 01\n",
            Fehler(2, "eine Zeile als Operand („01“) lässt sich bei ise nicht eingeben") },
        TSchlechtFall { "zeilenoperand_ohne_befehl", Kopf + "01 - 07\n",
            Fehler(
                2, "eine Zeile als Operand („07“) lässt sich bei keinem Befehl nicht eingeben") },
        // Lamp lines.
        TSchlechtFall { "lampen_9", Kopf + "Register 1: 9\n",
            Fehler(2, "die Lampenzahl „9“ für Register 1 liegt nicht zwischen 0 und 8") },
        TSchlechtFall { "lampen_riesig", Kopf + "Register 2: 9999999999999999999999999\n",
            Fehler(2,
                "die Lampenzahl „9999999999999999999…“ für Register 2 liegt nicht zwischen 0 und "
                "8") },
        TSchlechtFall { "lampen_negativ", Kopf + "Register 2: -1\n",
            Fehler(2, "ungültige Lampenzahl „-1“ für Register 2 (erwartet 0 bis 8)") },
        TSchlechtFall { "lampen_zwei_zahlen", Kopf + "SpeicherRegister: 2 3\n",
            Fehler(2, "ungültige Lampenzahl „2 3“ für SpeicherRegister (erwartet 0 bis 8)") },
        TSchlechtFall { "lampen_fehlen", Kopf + "SpeicherRegister:\n",
            Fehler(2, "die Lampenzahl für SpeicherRegister fehlt") },
        TSchlechtFall { "lampen_doppelt", Kopf + "Register 1: 2\n01 stp\nRegister 1: 3\n",
            Fehler(4, "die Lampenzahl für Register 1 steht schon in Zeile 2") },
        TSchlechtFall { "register_3_lampen", Kopf + "Register 3: 1\n",
            Fehler(2,
                "unbekanntes Register „Register 3“ (erwartet: Register 1, Register 2 oder "
                "SpeicherRegister)") },
        // Bytes that are no text, and quoting that stays short and harmless.
        TSchlechtFall { "latin1", Kopf + "# Z\xE4hlt herunter\n01 stp\n",
            Fehler(2,
                "die Zeile ist kein gültiges UTF-8 (die Datei wurde wohl in einer anderen "
                "Kodierung gespeichert)") },
        TSchlechtFall { "nullbyte", Kopf + std::string("01 stp\0\n", 8),
            Fehler(2, "die Zeile enthält ein Nullbyte (ist das eine Textdatei?)") },
        TSchlechtFall { "langer_befehl", Kopf + "01 " + std::string(5000, 'x') + "\n",
            Fehler(2, "unbekannter Befehl „" + std::string(19, 'x') + "…“") },
        TSchlechtFall { "umlaute_gekuerzt", Kopf + "01 " + Wiederholt("ä", 30) + "\n",
            Fehler(2, "unbekannter Befehl „" + Wiederholt("ä", 19) + "…“") },
        TSchlechtFall {
            "steuerzeichen", Kopf + "01 n\x1Bp\n", Fehler(2, "unbekannter Befehl „n␛p“") },
        TSchlechtFall {
            "tab_und_entf", Kopf + "01 \x7F\tdec\n", Fehler(2, "unbekannter Befehl „␡“") },
        TSchlechtFall { "richtungswechsel", Kopf + "01 \xE2\x80\xAEpon\n",
            Fehler(2, "unbekannter Befehl „�pon“") },
        TSchlechtFall { "erster_fehler_zaehlt", Kopf + "01 nop\n02 xyz\n30 nop\n",
            Fehler(3, "unbekannter Befehl „xyz“") }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(FehlerMeldung, DateinameHarmlosUndBegrenzt)
{
    // The reason is stored without a full stop, which FehlerMeldung adds. The line break in the
    // file name must come out as a visible sign, or the message would run over two lines.
    const PD::TFehler F { 3, "unbekannter Befehl „x“" };
    EXPECT_EQ(PD::FehlerMeldung("a\nb.brimlo", F),
        "Datei: Fehler in Zeile 3 von „a␊b.brimlo“: unbekannter Befehl „x“.");
    // The name has 107 characters and is cut to 60: 59 of them and the ellipsis. The ending
    // .brimlo is lost with the rest.
    const std::string Lang = std::string(100, 'n') + ".brimlo";
    EXPECT_EQ(PD::FehlerMeldung(Lang, F),
        "Datei: Fehler in Zeile 3 von „" + std::string(59, 'n') + "…“: unbekannter Befehl „x“.");
}

TEST(Harmlos, KuerztAufZeichenUndZeigtSteuerzeichen)
{
    struct TFall {
        std::string Ein;
        // Counted in characters, not bytes, with the ellipsis included. Three light bulbs of four
        // bytes each at a limit of 2 become one bulb and an ellipsis. A limit of 0 still gives the
        // ellipsis, one character more than asked for.
        std::size_t Hoechstens;
        std::string Aus;
    };
    // Text that just fits stays whole: 20 characters at a limit of 20 are kept, while 21 become 19
    // and an ellipsis. Bytes that aren't valid UTF-8 are replaced one by one, so the three bytes
    // of a surrogate give three signs. A valid but invisible character such as the line separator
    // gives only one, though it has three bytes as well.
    const TFall Faelle[] = {
        { "genau zwanzig Zeich", 20, "genau zwanzig Zeich" },
        { "genau zwanzig Zeiche", 20, "genau zwanzig Zeiche" },
        { "einundzwanzig Zeichen", 20, "einundzwanzig Zeich…" },
        { "\t\x7F", 20, "␉␡" },
        { "\xC3", 20, "�" }, // a character cut off at the end
        { "\xC0\xAF", 20, "��" }, // overlong
        { "\xED\xA0\x80", 20, "���" }, // surrogate
        { "\xC2\x85|\xE2\x80\xA8|\xE2\x81\xA6", 20, "�|�|�" }, // next line, separator, isolate
        { "💡💡💡", 2, "💡…" },
        { "abc", 0, "…" },
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(PD::Harmlos(F.Ein, F.Hoechstens), F.Aus) << Zitat(F.Ein);
}

// --- The grammar's leniencies ---------------------------------------------------------------

struct TGrammatikFall {
    const char* Name;
    std::string Bytes;
    std::string Kanonisch; // what Schreiben writes for it
    friend void PrintTo(const TGrammatikFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Grammatik : public testing::TestWithParam<TGrammatikFall> { };

TEST_P(Grammatik, LiestWasGemeintIst)
{
    const auto& F = GetParam();
    PD::TProgramm P;
    PD::TFehler Fehler;
    ASSERT_TRUE(PD::Lesen(F.Bytes, P, Fehler)) << PD::FehlerMeldung("x.brimlo", Fehler);
    // Checking the saved text instead of the fields covers reading and writing at once: order,
    // case, blanks, comments and missing lamp lines must all come out in the one form that
    // Schreiben uses.
    EXPECT_EQ(PD::Schreiben(P), F.Kanonisch);
}

const std::string Vier = "01 dec 1\n02 isz 1\n03 jmp 01\n04 stp\n";
// Most cases spell this one program in different ways and must all end here. Schreiben puts the
// lamps first and the lines in rising order, wherever the file had them.
const std::string VierKanonisch
    = Kopf + "Register 1: 2\nRegister 2: 0\nSpeicherRegister: 0\n" + Vier;

// Expects text with bare line feeds; a CR LF already in it would come out with a second CR.
std::string Crlf(std::string T)
{
    std::string Aus;
    for (const char c : T)
        Aus += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return Aus;
}

// These three look like blanks but lie outside ASCII and take two or three bytes in UTF-8, so a
// test for a space or tab alone would miss them. They can slip in when a program is copied from a
// formatted text, and have to separate words like ordinary blanks.
const std::string Nbsp = "\u00A0";
const std::string SchmalNbsp = "\u202F";
const std::string Ziffernleer = "\u2007";

// The largest file that opens, padded with a comment.
std::string Genau64KiB()
{
    // The 9 stands for "01 stp" with its line break (7 bytes), the # and the last line break.
    // Header, padding and these add up to GroessteDatei. Change the fixed text and the 9 has to
    // change too.
    return Kopf + "01 stp\n#" + std::string(PD::GroessteDatei - Kopf.size() - 9, 'x') + "\n";
}

// A line may end in LF, CR LF or a single CR, even mixed within one file, and the last may have no
// end at all. A dash stands for an empty cell: "06 dec -" is saved as "06 dec", while "07 - -" and
// "08 -" hold nothing and vanish. An instruction with no blank before its comment, "02 isz
// 1#dicht", still reads as isz 1, and a lamp count may have a leading zero, so 02 is 2.
INSTANTIATE_TEST_SUITE_P(Faelle, Grammatik,
    testing::Values(TGrammatikFall { "beispiel_aus_der_aufgabe",
                        Kopf
                            + "# Zählt Register 1 bis 0 herunter.\nRegister 1: 2\nRegister 2: 0\n"
                              "SpeicherRegister: 0\n"
                            + Vier,
                        VierKanonisch },
        TGrammatikFall { "nur_kopf", "Brimlo-Programm 1", Kopf + Lampen000 },
        TGrammatikFall { "ohne_lampenzeilen", Kopf + "04 stp", Kopf + Lampen000 + "04 stp\n" },
        TGrammatikFall { "eine_lampenzeile", Kopf + "Register 2: 8\n",
            Kopf + "Register 1: 0\nRegister 2: 8\nSpeicherRegister: 0\n" },
        TGrammatikFall { "crlf", Crlf(VierKanonisch), VierKanonisch },
        TGrammatikFall { "nur_cr",
            "Brimlo-Programm 1\r\r01 dec 1\r02 isz 1\r\n03 jmp 01\r04 stp\r"
            "Register 1: 2",
            VierKanonisch },
        TGrammatikFall { "bom_und_crlf", "\xEF\xBB\xBF" + Crlf(VierKanonisch), VierKanonisch },
        TGrammatikFall { "kommentare_und_leerzeilen",
            Kopf
                + "\n# Vorher zwei Lampen\n\n   # eingerückt\nRegister 1: 2 # zwei\n\n"
                  "01 dec 1   # aus\n02 isz 1#dicht\n03 jmp 01\n\n04 stp\n\n\n",
            VierKanonisch },
        TGrammatikFall { "leerzeichen_und_tabs",
            "Brimlo-Programm   1 \t\n  Register   1 :\t2  \n\t01\tdec\t 1 \n02  isz  1\n"
            "  03 jmp   01\t\n04 stp   \n",
            VierKanonisch },
        TGrammatikFall { "grossbuchstaben",
            Kopf + "register 1: 2\n01 DEC 1\n02 Isz 1\n03 jmp 01\n04 STP\n", VierKanonisch },
        TGrammatikFall { "speicherregister_klein_und_getrennt",
            Kopf + "Speicher Register: 3\nregister2: 1\n",
            Kopf + "Register 1: 0\nRegister 2: 1\nSpeicherRegister: 3\n" },
        TGrammatikFall { "lampen_nach_dem_programm_und_mit_null", Kopf + Vier + "Register 1: 02\n",
            VierKanonisch },
        TGrammatikFall { "strich_fuer_leer", Kopf + "05 - 2\n06 dec -\n07 - -\n08 -\n",
            Kopf + Lampen000 + "05 - 2\n06 dec\n" },
        TGrammatikFall { "zeilen_in_beliebiger_reihenfolge",
            Kopf
                + "04 stp\n02 isz 1\n01 dec 1\n"
                  "03 jmp 01\nRegister 1: 2\n",
            VierKanonisch },
        TGrammatikFall { "geschuetzte_leerzeichen",
            "Brimlo-Programm" + Nbsp + "1\nRegister" + Nbsp + "1:" + SchmalNbsp + "2\n01" + Nbsp
                + "dec" + Nbsp + "1\n02 isz 1\n03 jmp 01\n04" + Ziffernleer + "stp\n",
            VierKanonisch },
        TGrammatikFall {
            "umlaute_im_kommentar", Kopf + "# Größer? Übung für Jürgen ✓\n", Kopf + Lampen000 },
        TGrammatikFall { "genau_64_kib", Genau64KiB(), Kopf + Lampen000 + "01 stp\n" }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GrammatikGrenze, DieDateiMitGenau64KiBIstSoLang)
{
    // Guards the sum in Genau64KiB. If the padding came out short, the case "genau_64_kib" would
    // still pass but no longer touch the limit; "zu_gross" above tests the file one byte longer.
    ASSERT_EQ(Genau64KiB().size(), PD::GroessteDatei);
}

// --- Loading --------------------------------------------------------------------------------

TEST(ProgrammLaden, WieResetDannProgrammUndLampen)
{
    PD::TProgramm P;
    PD::TFehler F;
    ASSERT_TRUE(PD::Lesen(Kopf
            + "Register 1: 3\nRegister 2: 8\nSpeicherRegister: 1\n"
              "01 inc 1\n02 - 1\n05 jmp 25\n25 stp\n",
        P, F));

    // Loading into a machine in the middle of a run, not a fresh one, shows whether marks, run
    // flag and pending operand are really cleared.
    TMaschine M = Mittendrin();
    M.ProgrammLaden(P);
    M.DateiMeldung("Datei: „x.brimlo“ geöffnet.");

    // Reset, then the cells and lamps as the buttons write them.
    TMaschine Soll = Mittendrin();
    Soll.BitBtnResetClick();
    Schreibe(Soll, { { 1, "inc", R1 }, { 2, "", R1 }, { 5, "jmp", L(25) }, { 25, "stp" } });
    SetzeRegister(Soll, 3, 8, 1);
    TZustand SollZustand = Zustand(Soll);
    // Reset leaves its own texts, whereas M already shows the file message, so these two fields
    // are set by hand before comparing.
    SollZustand.Meldung = "Datei: „x.brimlo“ geöffnet.";
    SollZustand.Seitentext = "";
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), SollZustand);
    // The input display outlives the load, while the display store, filled by Mittendrin, is back
    // to 21 blanks. Checked outright, since the comparison above would also hold if both machines
    // were wrong in the same way.
    EXPECT_EQ(M.EingabeDisplay(), "xyz");
    EXPECT_EQ(M.DisplayStore(), Leerzeichen(21));

    // The single-step run is over: the next step starts at line 1.
    M.BitBtnEinzelschrittClick();
    EXPECT_EQ(M.Meldung(), "Computer: Befehl Nr: 01 inc abgearbeitet.");
}

TEST(ProgrammLaden, NimmtNurWasDieKnoepfeSchreibenKoennen)
{
    // Filled field by field, past Lesen, which would have refused these values. ProgrammLaden has
    // to hold the limits by itself, because code can call it with any program.
    PD::TProgramm P;
    P.Befehl[1] = "   nop";
    P.Operand[1] = "   07"; // no button leaves a line operand on nop
    P.Befehl[2] = "jmp";
    // Neither form of operand: a register is written out in full and a line has two digits after
    // the three blanks.
    P.Operand[3] = "   3";
    P.Befehl[4] = "   lds";
    P.Operand[4] = "   21";
    P.Zaehler = { 9, 255, 8 };

    TMaschine M = Gestartet();
    M.ProgrammLaden(P);

    EXPECT_EQ(ProgrammIn(M), (TProgramm { { 4, "lds", L(21) } }));
    // Counts above 8 are cut to 8, the number of lamps in a row, so 9 and 255 both end there.
    EXPECT_EQ(M.Register1Zaehler, 8);
    EXPECT_EQ(M.Register2Zaehler, 8);
    EXPECT_TRUE(M.Lampe(TReihe::Register2, 8));
}

// A program no button could produce (only code can build one) must not come back from its file
// as a different program that the buttons could produce.
TEST(Schreiben, UnklickbaresKommtNichtAlsAnderesProgrammZurueck)
{
    struct TFall {
        const char* Befehl;
        const char* Operand;
    };
    // Each would turn into something valid if written carelessly or read too kindly. "dec" lacks
    // its blanks and would come back with them; "   dec # x" would lose its tail as a comment; the
    // operand with a line break would spill into a file line of its own.
    const TFall Faelle[] = { { "dec", "" }, { "   dec", "1" }, { "   nop", "   07" },
        { "", "   07" }, { "   dec", "   3" }, { "   dec", "   1\n02 stp" },
        { "   dec # x", "   1" }, { "   jmp", "   007" } };
    for (const auto& F : Faelle) {
        PD::TProgramm P;
        P.Befehl[2] = F.Befehl;
        P.Operand[2] = F.Operand;
        const std::string Text = PD::Schreiben(P);
        PD::TProgramm Gelesen;
        PD::TFehler Fehler;
        EXPECT_FALSE(PD::Lesen(Text, Gelesen, Fehler)) << Zitat(Text);
        EXPECT_EQ(Fehler.Zeile, 5) << Zitat(Text);
    }
}

// Damaged copies of the examples: whatever the reader accepts is something the buttons can
// click in and saves to the same program again.
TEST(LesenBeschaedigt, WasGelesenWirdIstEingebbarUndStabil)
{
    std::vector<std::string> Vorlagen;
    // The order in which a directory is listed isn't fixed, so the same seed can damage other
    // examples on another system. To repeat a failure, use the text printed with it.
    for (const auto& Eintrag : std::filesystem::directory_iterator(BRIMLO_BEISPIELE))
        Vorlagen.push_back(DateiInhalt(Eintrag.path()));
    // With no templates the remainder by Vorlagen.size() below would divide by zero, so the test
    // has to stop here.
    ASSERT_FALSE(Vorlagen.empty());
    // Mostly characters the grammar itself uses, so that a fair share of the damaged files can
    // still be read. The last three are single bytes: the first two form "ä" only when they meet,
    // and otherwise the line is no longer valid UTF-8.
    const std::string Zeichenvorrat = "0123456789 \t\r\n#-:abcdeijlmnopstzRS\xC3\xA4\x80";
    std::mt19937 Zufall(7);
    int Gelesen = 0;
    for (int Versuch = 0; Versuch < 20000; ++Versuch) {
        std::string Text = Vorlagen[Zufall() % Vorlagen.size()];
        for (int k = 1 + static_cast<int>(Zufall() % 3); k > 0; --k) {
            // The position may be one past the end. That is allowed for inserting, where it
            // appends, but not for replacing or erasing, so those two check it and otherwise leave
            // the text alone.
            const std::size_t Pos = Zufall() % (Text.size() + 1);
            const char c = Zeichenvorrat[Zufall() % Zeichenvorrat.size()];
            switch (Zufall() % 3) {
            case 0:
                Text.insert(Pos, 1, c);
                break;
            case 1:
                if (Pos < Text.size())
                    Text[Pos] = c;
                break;
            default:
                if (Pos < Text.size())
                    Text.erase(Pos, 1);
            }
        }
        PD::TProgramm P;
        PD::TFehler Fehler;
        if (!PD::Lesen(Text, P, Fehler)) {
            // However long the damaged line is, the message has to stay short, since quotes from
            // the file are cut. The 400 counts bytes, not characters.
            EXPECT_LE(PD::FehlerMeldung("x.brimlo", Fehler).size(), 400u);
            continue;
        }
        ++Gelesen;
        for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
            ASSERT_TRUE(PD::Eingebbar(P.Befehl[n], P.Operand[n])) << Zitat(Text);
        // Reading must refuse counts above 8, unlike ProgrammLaden, which cuts them down.
        for (const int Z : P.Zaehler)
            ASSERT_LE(Z, 8);
        PD::TProgramm Wieder;
        ASSERT_TRUE(PD::Lesen(PD::Schreiben(P), Wieder, Fehler)) << Zitat(Text);
        // What was read must survive saving and reading unchanged. The text may differ from the
        // damaged one, as blanks, comments and order are not kept, so the programs are compared
        // and not the bytes.
        ASSERT_TRUE(Wieder == P) << Zitat(Text);
    }
    // Both kinds must have come up often enough to mean something.
    EXPECT_GT(Gelesen, 2000);
    // The upper bound matters as much as the lower: if nearly everything were accepted, the damage
    // would be too mild to test refusals. Both leave at least about a tenth of the 20000 attempts
    // on each side.
    EXPECT_LT(Gelesen, 18000);
}

// --- The example programs -------------------------------------------------------------------

struct TBeispielFall {
    const char* Datei;
    std::array<int, 3> Lampen; // after opening
    std::array<int, 3> Nachher;
    int Endzeile; // where the run ends, the pointer mark on it
    std::string DisplayStore = Leerzeichen(21);
    // One entry for each time ids asks. The test also compares the length of this list with the
    // number of questions, so a program that asks once too often or too rarely fails.
    std::vector<std::optional<std::string>> Antworten {};
    // Lamps for a second or third run of the same example; Lampen must still name what the file
    // itself sets, as that is checked first.
    std::optional<std::array<int, 3>> AndereLampen {}; // set with the buttons before the run
    friend void PrintTo(const TBeispielFall& F, std::ostream* Aus) { *Aus << F.Datei; }
};

const std::filesystem::path Beispiele = BRIMLO_BEISPIELE;

class Beispiel : public testing::TestWithParam<TBeispielFall> { };

TEST_P(Beispiel, LaeuftWieBeschrieben)
{
    const auto& F = GetParam();
    const std::string Text = DateiInhalt(Beispiele / F.Datei);
    // DateiInhalt returns an empty text for a missing file, so a wrong name in the table shows up
    // here, with its path, and not as a puzzling read error.
    ASSERT_FALSE(Text.empty()) << (Beispiele / F.Datei);
    // The first lines after the header say what it does and which lamps it needs.
    EXPECT_TRUE(Text.starts_with(Kopf + "# ")) << F.Datei;
    EXPECT_NE(Text.find("Vorher:"), std::string::npos) << F.Datei;
    EXPECT_NE(Text.find("Nachher"), std::string::npos) << F.Datei;

    PD::TProgramm P;
    PD::TFehler Fehler;
    ASSERT_TRUE(PD::Lesen(Text, P, Fehler)) << PD::FehlerMeldung(F.Datei, Fehler);
    TMaschine M = Gestartet();
    M.ProgrammLaden(P);
    EXPECT_EQ(M.Register1Zaehler, F.Lampen[0]);
    EXPECT_EQ(M.Register2Zaehler, F.Lampen[1]);
    EXPECT_EQ(M.SpeicherRegisterZaehler, F.Lampen[2]);
    // Only after the counters from the file have been checked, or the file's own lamp lines would
    // go untested in these rows.
    if (F.AndereLampen)
        SetzeRegister(M, (*F.AndereLampen)[0], (*F.AndereLampen)[1], (*F.AndereLampen)[2]);

    // The port keeps a reference to M and M gets its address, so both have to stay where they are
    // until the run is over.
    TSkriptPort Port(M, F.Antworten);
    M.SetzeEingabePort(&Port);
    M.BitBtnStartClick();

    EXPECT_EQ(M.Meldung(), "Computer: Programm erfolgreich ausgeführt.");
    EXPECT_EQ(M.Seitentext(), "Gratuliere!   :)   ><>");
    // Examples with several ways out end on different lines, so this shows that the run took the
    // expected branch and didn't just happen to leave the right lamps.
    EXPECT_EQ(M.Zeilennummer, F.Endzeile);
    EXPECT_EQ(M.Zelle(TMaschine::SpalteZeiger, F.Endzeile), Texte::Pfeil);
    EXPECT_EQ(
        (std::array<int, 3> { M.Register1Zaehler, M.Register2Zaehler, M.SpeicherRegisterZaehler }),
        F.Nachher);
    EXPECT_EQ(M.DisplayStore(), F.DisplayStore);
    // A question beyond the list is answered as if cancelled, which could pass unnoticed in the
    // display; the count catches it.
    EXPECT_EQ(Port.Aufrufe, static_cast<int>(F.Antworten.size()));
}

// Columns: file, lamps after opening, lamps after the run, last line, then the optional ones.
// 05-vergleichen opens with 5 and 3 lamps in all its rows: as opened it leaves 2 and 0, with 4 and
// 4 set it leaves them as they are, and with 2 and 8 it leaves 0 and 6. In 06 the five letters of
// HALLO are filled up to seven with blanks, and three times seven make the 21 of the display
// store.
const std::vector<TBeispielFall> BeispielFaelle {
    { "01-herunterzaehlen.brimlo", { 2, 0, 0 }, { 0, 0, 0 }, 4 },
    { "02-addieren.brimlo", { 3, 2, 0 }, { 5, 0, 0 }, 3 },
    { "03-subtrahieren.brimlo", { 5, 3, 0 }, { 2, 0, 0 }, 3 },
    { "04-multiplizieren.brimlo", { 2, 0, 0 }, { 6, 0, 2 }, 5 },
    // Its three answers: Register 1 more, both equal, Register 2 more.
    { "05-vergleichen.brimlo", { 5, 3, 0 }, { 2, 0, 0 }, 9 },
    { "05-vergleichen.brimlo", { 5, 3, 0 }, { 4, 4, 0 }, 3, Leerzeichen(21), {},
        std::array { 4, 4, 0 } },
    { "05-vergleichen.brimlo", { 5, 3, 0 }, { 0, 6, 0 }, 6, Leerzeichen(21), {},
        std::array { 2, 8, 0 } },
    { "06-text-anzeigen.brimlo", { 0, 0, 0 }, { 0, 0, 0 }, 6, "HALLO  HALLO  HALLO  ",
        { "HALLO" } },
};

// No name function here, so the cases are numbered. Names taken from the file would clash, as
// 05-vergleichen stands in the table three times and GoogleTest wants them unique.
INSTANTIATE_TEST_SUITE_P(Alle, Beispiel, testing::ValuesIn(BeispielFaelle));

// Its comments promise that a single-step run works too, with the word typed in by hand.
TEST(BeispielEinzelschritt, TextAnzeigenMitGetipptemWort)
{
    PD::TProgramm P;
    PD::TFehler Fehler;
    ASSERT_TRUE(PD::Lesen(DateiInhalt(Beispiele / "06-text-anzeigen.brimlo"), P, Fehler));
    TMaschine M = Gestartet();
    M.ProgrammLaden(P);
    // With an empty list a question would be counted and answered as if cancelled, so the port
    // serves only to show that none is asked.
    TSkriptPort Port(M, {});
    M.SetzeEingabePort(&Port);

    // The second step reaches ids. In a single-step run it doesn't open the box but asks by
    // message for the word, which has to be in the input display before the next step.
    Klicke(M, "Schritt Schritt");
    EXPECT_EQ(M.Meldung(), "Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!");
    M.SetzeEingabeDisplay("Tag");
    Klicke(M, "Schritt Schritt Schritt Schritt");

    EXPECT_EQ(M.Meldung(), "Computer: Programm erfolgreich ausgeführt.");
    // "Tag" has three letters, so four blanks fill it up to seven, three times over. This fits the
    // unbroken run, which shows HALLO with two blanks each time.
    EXPECT_EQ(M.DisplayStore(), "Tag    Tag    Tag    ");
    EXPECT_EQ(Port.Aufrufe, 0);
}

// An example added to the folder without a row here would go out untested.
TEST(BeispielOrdner, JedesBeispielStehtInDerTabelle)
{
    // A set, so the three rows of 05-vergleichen count once. Comparing both sets for equality
    // works in both directions: a file without a row fails, and so does a row whose file is gone.
    std::set<std::string> Getestet;
    for (const auto& F : BeispielFaelle)
        Getestet.insert(F.Datei);
    std::set<std::string> Vorhanden;
    for (const auto& Eintrag : std::filesystem::directory_iterator(Beispiele))
        Vorhanden.insert(Eintrag.path().filename().string());
    EXPECT_EQ(Vorhanden, Getestet);
}

}
