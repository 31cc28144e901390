// Whole small programs, run continuously or step by step: registers, pointer column, status
// texts and the current line afterwards; run control between single steps; endless loops.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Hilfe;

const std::string Erfolg = "Computer: Programm erfolgreich ausgeführt.";
const std::string Gratuliere = "Gratuliere!   :)   ><>";
// A continuous run ends with this text once the line number has passed 25. A single step that
// leaves the table still reports its command as done and leaves 26 or 27 as the next line.
const std::string Ueberlauf = "Computer: Fehler: Zeilenüberlauf - Programmende nicht erreicht!";

std::string Endlos(const char* Zeile)
{
    return std::string("Computer: Fehler: Endlosschleife ab Zeile: ") + Zeile + "!";
}

// Pointer column with executed marks on the given lines and the pointer mark on one (0: none).
std::string Marken(std::initializer_list<int> Ausgefuehrt, int Pfeil = 0)
{
    // One character stands for each program line, and line n is at index n - 1.
    std::string Z(25, ' ');
    for (const int n : Ausgefuehrt)
        Z[n - 1] = '.';
    // Written after the dots, so the pointer wins when a line is both executed and next to run.
    if (Pfeil)
        Z[Pfeil - 1] = '<';
    // Trailing blanks are cut to give the form in which the cases write the column. Marken({ 1, 24
    // }, 25) gives a dot, 22 blanks, a dot and the arrow. Without any marks find_last_not_of
    // returns npos, npos + 1 wraps to 0, and the whole string is erased.
    Z.erase(Z.find_last_not_of(' ') + 1);
    return Z;
}

// One program with its registers before and after. Vorher and Nachher hold the counters in the
// order Register 1, Register 2, SpeicherRegister. Zeilennummer is the line that would run next, or
// the line on which the run ended, and can be 26 or 27 after a step out of the table.
struct TLaufFall {
    const char* Name;
    TProgramm Programm;
    std::array<int, 3> Vorher; // R1, R2, SR
    const char* Klicks;
    std::array<int, 3> Nachher;
    std::string Zeiger;
    int Zeilennummer;
    bool Laeuft; // Einzelschrittschalter afterwards
    std::string Meldung;
    // Empty unless a case says otherwise: the runs that reach stp set it to Gratuliere, while
    // errors and unfinished single-step runs leave the side text blank.
    std::string Seitentext = "";
    friend void PrintTo(const TLaufFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

// Two instantiations feed the same test body: Ablauf for runs that end or are stepped through, and
// Endlosschleife for programs that never reach stp.
class Programm : public testing::TestWithParam<TLaufFall> { };

TEST_P(Programm, Lauf)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    SetzeRegister(M, F.Vorher[0], F.Vorher[1], F.Vorher[2]);
    Schreibe(M, F.Programm);
    M.SetzeEingabeDisplay("abc");
    // The snapshot comes after registers, program and input display are set, so a difference found
    // later was caused by the clicks alone.
    const TZustand Vorher = Zustand(M);

    Klicke(M, F.Klicks);

    EXPECT_EQ(Zeiger(M), F.Zeiger);
    EXPECT_EQ(M.Zeilennummer, F.Zeilennummer);
    EXPECT_EQ(M.Einzelschrittschalter, F.Laeuft);
    EXPECT_EQ(M.Meldung(), F.Meldung);
    EXPECT_EQ(M.Seitentext(), F.Seitentext);
    // Only the counters, the lamps, the pointer column and the texts may have changed.
    TZustand Soll = Vorher;
    // The expected state starts from the snapshot and takes the counters from the case, so a
    // command that touches a register it should not is caught.
    Soll.Register1Zaehler = F.Nachher[0];
    Soll.Register2Zaehler = F.Nachher[1];
    Soll.SpeicherRegisterZaehler = F.Nachher[2];
    // The lamps are derived from the counters: with a count of 3, lamps 1 to 3 are lit and 4 to 8
    // dark. A command that changes a counter without its lamps fails here.
    for (int r = 0; r < 3; ++r)
        for (int k = 1; k <= 8; ++k)
            Soll.Lampen[r][k - 1] = k <= F.Nachher[r];
    TZustand Ist = Zustand(M);
    // The pointer column and the fields below are copied from the actual state, since nearly all
    // of them were compared with the case above. What remains to compare are the command and
    // operand cells, the input display, the display store and ZeilennummerJump. Eingabezwang is
    // copied without a check here; EingabezwangFolgtDerLaufart covers it.
    for (int n = 1; n <= 25; ++n)
        Soll.Zellen[n][3] = Ist.Zellen[n][3];
    Soll.Zeilennummer = Ist.Zeilennummer;
    Soll.Einzelschrittschalter = Ist.Einzelschrittschalter;
    Soll.Eingabezwang = Ist.Eingabezwang;
    Soll.Meldung = Ist.Meldung;
    Soll.Seitentext = Ist.Seitentext;
    EXPECT_PRED_FORMAT2(GleicherZustand, Ist, Soll);
}

TProgramm Nops(int Anzahl)
{
    TProgramm P;
    for (int n = 1; n <= Anzahl; ++n)
        P.push_back({ n, "nop" });
    return P;
}

// P is taken by value, so the caller's program stays as it was. The added lines carry their own
// line numbers and are not renumbered.
TProgramm Mit(TProgramm P, std::initializer_list<TProgrammzeile> Dazu)
{
    P.insert(P.end(), Dazu);
    return P;
}

// The long counting program: Register 1 counts down from 8; for each value Register 2 is loaded
// with 8 from the SpeicherRegister, counted down to 0 and up again to Register 1. 316 steps,
// many visits to every line, never the same state twice.
const TProgramm Zaehlprogramm { { 1, "lod", R2 }, { 2, "dec", R2 }, { 3, "isz", R2 },
    { 4, "jmp", L(2) }, { 5, "inc", R2 }, { 6, "ise" }, { 7, "jmp", L(5) }, { 8, "dec", R1 },
    { 9, "isz", R1 }, { 10, "jmp", L(1) }, { 11, "stp" } };

// The SpeicherRegister counts down from 3 while line 1 always sees Register 1 and 2 at 0: the
// same line and registers come back with another SpeicherRegister, which is no loop.
const TProgramm SpeicherZaehler { { 1, "lod", R1 }, { 2, "isz", R1 }, { 3, "jmp", L(5) },
    { 4, "stp" }, { 5, "dec", R1 }, { 6, "sto", R1 }, { 7, "isz", R1 }, { 8, "jmp", L(10) },
    { 9, "jmp", L(1) }, { 10, "dec", R1 }, { 11, "jmp", L(7) } };

INSTANTIATE_TEST_SUITE_P(Ablauf, Programm,
    testing::Values(TLaufFall { "herunterzaehlen",
                        { { 1, "dec", R1 }, { 2, "isz", R1 }, { 3, "jmp", L(1) }, { 4, "stp" } },
                        { 2, 0, 0 }, "Start", { 0, 0, 0 }, "...<", 4, false, Erfolg, Gratuliere },
        TLaufFall { "nur_stp", { { 1, "stp" } }, { 0, 0, 0 }, "Start", { 0, 0, 0 }, "<", 1, false,
            Erfolg, Gratuliere },
        TLaufFall { "stp_zweimal_gestartet", { { 1, "nop" }, { 2, "stp" } }, { 0, 0, 0 },
            "Start Start", { 0, 0, 0 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "leeres_programm", {}, { 0, 0, 0 }, "Start", { 0, 0, 0 }, "<", 1, false,
            "Computer: Fehler: Kein Befehl in Zeile: 01!" },
        TLaufFall { "leere_zeile_3", { { 1, "nop" }, { 2, "nop" } }, { 0, 0, 0 }, "Start",
            { 0, 0, 0 }, "..<", 3, false, "Computer: Fehler: Kein Befehl in Zeile: 03!" },
        TLaufFall { "fehler_auf_zeile_2", { { 1, "nop" }, { 2, "dec", R1 } }, { 0, 0, 0 }, "Start",
            { 0, 0, 0 }, ".<", 2, false,
            "Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!" },
        TLaufFall { "fuenfundzwanzig_nop", Nops(25), { 0, 0, 0 }, "Start", { 0, 0, 0 },
            std::string(25, '.'), 26, false, Ueberlauf },
        TLaufFall { "nop_in_zeile_25_schritt", { { 1, "jmp", L(25) }, { 25, "nop" } }, { 0, 0, 0 },
            "Schritt Schritt", { 0, 0, 0 }, Marken({ 1, 25 }), 26, true,
            "Computer: Befehl Nr: 25 nop abgearbeitet." },
        TLaufFall { "nop_in_zeile_25_start", { { 1, "jmp", L(25) }, { 25, "nop" } }, { 0, 0, 0 },
            "Start", { 0, 0, 0 }, Marken({ 1, 25 }), 26, false, Ueberlauf },
        TLaufFall { "isz_24_springt_ueber_25",
            { { 1, "jmp", L(24) }, { 24, "isz", R1 }, { 25, "stp" } }, { 0, 0, 0 },
            "Schritt Schritt", { 0, 0, 0 }, Marken({ 1, 24 }), 26, true,
            "Computer: Befehl Nr: 24 isz abgearbeitet." },
        TLaufFall { "isz_24_ungleich_null",
            { { 1, "jmp", L(24) }, { 24, "isz", R1 }, { 25, "stp" } }, { 1, 0, 0 }, "Start",
            { 1, 0, 0 }, Marken({ 1, 24 }, 25), 25, false, Erfolg, Gratuliere },
        TLaufFall { "isz_25_schritt", { { 1, "jmp", L(25) }, { 25, "isz", R2 } }, { 4, 0, 0 },
            "Schritt Schritt", { 4, 0, 0 }, Marken({ 1, 25 }), 27, true,
            "Computer: Befehl Nr: 25 isz abgearbeitet." },
        TLaufFall { "isz_25_start", { { 1, "jmp", L(25) }, { 25, "isz", R2 } }, { 4, 0, 0 },
            "Start", { 4, 0, 0 }, Marken({ 1, 25 }), 27, false, Ueberlauf },
        TLaufFall { "isz_markiert_die_uebersprungene_zeile_nicht",
            { { 1, "isz", R1 }, { 2, "inc", R1 }, { 3, "stp" } }, { 0, 0, 0 }, "Start", { 0, 0, 0 },
            ". <", 3, false, Erfolg, Gratuliere },
        TLaufFall { "ise_24_gleich", { { 1, "jmp", L(24) }, { 24, "ise" }, { 25, "stp" } },
            { 3, 3, 0 }, "Schritt Schritt", { 3, 3, 0 }, Marken({ 1, 24, 25 }), 26, true,
            "Computer: Befehl Nr: 24 ise abgearbeitet." },
        TLaufFall { "ise_25_gleich_schritt", { { 1, "jmp", L(25) }, { 25, "ise" } }, { 0, 0, 0 },
            "Schritt Schritt", { 0, 0, 0 }, Marken({ 1, 25 }), 27, true,
            "Computer: Befehl Nr: 25 ise abgearbeitet." },
        TLaufFall { "ise_25_gleich_start", { { 1, "jmp", L(25) }, { 25, "ise" } }, { 0, 0, 0 },
            "Start", { 0, 0, 0 }, Marken({ 1, 25 }), 27, false, Ueberlauf },
        TLaufFall { "ise_ungleich", { { 1, "ise" }, { 2, "stp" }, { 3, "stp" } }, { 1, 0, 0 },
            "Start", { 1, 0, 0 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "ise_gleich_markiert_die_uebersprungene_zeile",
            { { 1, "ise" }, { 2, "inc", R1 }, { 3, "stp" } }, { 2, 2, 0 }, "Start", { 2, 2, 0 },
            "..<", 3, false, Erfolg, Gratuliere },
        TLaufFall { "jmp_mit_registeroperand_2", { { 1, "jmp", R2 }, { 2, "stp" } }, { 0, 0, 0 },
            "Start", { 0, 0, 0 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "jmp_meldet_die_eigene_zeile", { { 1, "jmp", L(3) }, { 3, "stp" } },
            { 0, 0, 0 }, "Schritt", { 0, 0, 0 }, ". <", 3, true,
            "Computer: Befehl Nr: 01 jmp abgearbeitet." },
        TLaufFall { "inc_auf_8", { { 1, "inc", R1 }, { 2, "stp" } }, { 7, 0, 0 }, "Start",
            { 8, 0, 0 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "inc_meldet_nicht_die_lampen", { { 1, "inc", R2 } }, { 0, 3, 0 }, "Schritt",
            { 0, 4, 0 }, ".<", 2, true, "Computer: Befehl Nr: 01 inc abgearbeitet." },
        TLaufFall { "inc_ueber_8", { { 1, "inc", R1 }, { 2, "inc", R1 } }, { 7, 0, 0 }, "Start",
            { 8, 0, 0 }, ".<", 2, false,
            "Computer: Fehler: Register 1: Überschreitung durch inc-Befehl!" },
        TLaufFall { "inc_register_1_bei_vollem_register_2", { { 1, "inc", R1 }, { 2, "stp" } },
            { 0, 8, 0 }, "Start", { 1, 8, 0 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "dec_meldet_nicht_die_lampen", { { 1, "dec", R1 } }, { 2, 0, 0 }, "Schritt",
            { 1, 0, 0 }, ".<", 2, true, "Computer: Befehl Nr: 01 dec abgearbeitet." },
        TLaufFall { "dec_register_2_bei_leerem_register_1", { { 1, "dec", R2 }, { 2, "stp" } },
            { 0, 3, 0 }, "Start", { 0, 2, 0 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "lod_register_2", { { 1, "lod", R2 } }, { 1, 7, 5 }, "Schritt", { 1, 5, 5 },
            ".<", 2, true, "Computer: Befehl Nr: 01 lod abgearbeitet." },
        TLaufFall { "lod_register_1", { { 1, "lod", R1 }, { 2, "stp" } }, { 1, 7, 5 }, "Start",
            { 5, 7, 5 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "sto_register_1", { { 1, "sto", R1 } }, { 3, 7, 6 }, "Schritt", { 3, 7, 3 },
            ".<", 2, true, "Computer: Befehl Nr: 01 sto abgearbeitet." },
        TLaufFall { "sto_register_2", { { 1, "sto", R2 }, { 2, "stp" } }, { 3, 0, 6 }, "Start",
            { 3, 0, 0 }, ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "rex", { { 1, "rex" } }, { 3, 0, 1 }, "Schritt", { 0, 3, 1 }, ".<", 2, true,
            "Computer: Befehl Nr: 01 rex abgearbeitet." },
        TLaufFall { "rex_gleich", { { 1, "rex" }, { 2, "stp" } }, { 4, 4, 0 }, "Start", { 4, 4, 0 },
            ".<", 2, false, Erfolg, Gratuliere },
        TLaufFall { "rex_voll_und_leer", { { 1, "rex" }, { 2, "rex" }, { 3, "rex" }, { 4, "stp" } },
            { 8, 0, 0 }, "Start", { 0, 8, 0 }, "...<", 4, false, Erfolg, Gratuliere },
        TLaufFall { "nop", { { 1, "nop" } }, { 0, 0, 0 }, "Schritt", { 0, 0, 0 }, ".<", 2, true,
            "Computer: Befehl Nr: 01 nop abgearbeitet." },
        TLaufFall { "zaehlprogramm", Zaehlprogramm, { 8, 0, 8 }, "Start", { 0, 1, 8 },
            "..........<", 11, false, Erfolg, Gratuliere },
        TLaufFall { "speicherregister_zaehlt", SpeicherZaehler, { 0, 0, 3 }, "Start", { 0, 0, 0 },
            "...<.......", 4, false, Erfolg, Gratuliere }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A continuous run that comes back to a state it has been in can never reach stp.
INSTANTIATE_TEST_SUITE_P(Endlosschleife, Programm,
    testing::Values(TLaufFall { "jmp_auf_sich_selbst", { { 1, "jmp", L(1) } }, { 0, 0, 0 }, "Start",
                        { 0, 0, 0 }, "<", 1, false, Endlos("01") },
        TLaufFall { "jmp_auf_sich_selbst_in_zeile_5", Mit(Nops(4), { { 5, "jmp", L(5) } }),
            { 0, 0, 0 }, "Start", { 0, 0, 0 }, "....<", 5, false, Endlos("05") },
        TLaufFall { "zwei_zeilen", { { 1, "nop" }, { 2, "jmp", L(1) } }, { 0, 0, 0 }, "Start",
            { 0, 0, 0 }, "<.", 1, false, Endlos("01") },
        TLaufFall { "zwei_zeilen_ab_zeile_3", Mit(Nops(3), { { 4, "jmp", L(3) } }), { 0, 0, 0 },
            "Start", { 0, 0, 0 }, "..<.", 3, false, Endlos("03") },
        TLaufFall { "hoch_und_runter", { { 1, "inc", R1 }, { 2, "dec", R1 }, { 3, "jmp", L(1) } },
            { 0, 0, 5 }, "Start", { 0, 0, 5 }, "<..", 1, false, Endlos("01") },
        // Counts Register 1 down first, then swaps the registers back and forth for ever.
        TLaufFall { "erst_zaehlen_dann_tauschen",
            { { 1, "dec", R1 }, { 2, "isz", R1 }, { 3, "jmp", L(1) }, { 4, "rex" },
                { 5, "jmp", L(4) } },
            { 8, 3, 0 }, "Start", { 0, 3, 0 }, "...<.", 4, false, Endlos("04") },
        TLaufFall { "jmp_mit_registeroperand_1", { { 1, "nop" }, { 2, "jmp", R1 } }, { 0, 0, 0 },
            "Start", { 0, 0, 0 }, "<.", 1, false, Endlos("01") },
        // A loop that a single-step run walks through is never cut short.
        TLaufFall { "nicht_im_einzelschritt", { { 1, "jmp", L(1) } }, { 0, 0, 0 },
            "Schritt Schritt Schritt Schritt", { 0, 0, 0 }, "<", 1, true,
            "Computer: Befehl Nr: 01 jmp abgearbeitet." }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Step by step ---------------------------------------------------------------------------

TEST(Einzelschritt, HerunterzaehlprogrammGehtDieZeilenDerReiheNach)
{
    TMaschine M = Gestartet();
    Klicke(M, "+1 +1");
    EXPECT_EQ(M.Meldung(), "Register: Im Register 1 sind 02 Lampen gezündet.");
    Klicke(M, "Z01 dec R1 Z02 isz R1 Z03 jmp Z01 Z04 stp");
    std::vector<int> Zeilen;
    std::vector<std::string> Meldungen;
    // The switch stays on as long as the single-step run has more to do; the step that executes
    // stp turns it off and so ends the loop.
    do {
        M.BitBtnEinzelschrittClick();
        Zeilen.push_back(M.Zeilennummer);
        Meldungen.push_back(M.Meldung());
        // Six steps are expected. The bound turns a run that never ends into a failure instead of
        // a test that hangs.
        ASSERT_LT(Zeilen.size(), 20u);
    } while (M.Einzelschrittschalter);
    // The line number is read after each step. With Register 1 at 2, dec and isz lead to 2 and 3,
    // and jmp back to 1. The next dec reaches 0, so isz goes from 2 to 4. stp does not advance,
    // which is why 4 appears twice.
    EXPECT_EQ(Zeilen, (std::vector<int> { 2, 3, 1, 2, 4, 4 }));
    EXPECT_EQ(Meldungen,
        (std::vector<std::string> { "Computer: Befehl Nr: 01 dec abgearbeitet.",
            "Computer: Befehl Nr: 02 isz abgearbeitet.",
            "Computer: Befehl Nr: 03 jmp abgearbeitet.",
            "Computer: Befehl Nr: 01 dec abgearbeitet.",
            "Computer: Befehl Nr: 02 isz abgearbeitet.", Erfolg }));
    EXPECT_EQ(M.Seitentext(), Gratuliere);
    EXPECT_EQ(Zeiger(M), "...<");
    EXPECT_FALSE(M.Lampe(TReihe::Register1, 1));
}

TEST(Einzelschritt, NopNopStpUndEinNeuerLauf)
{
    struct TKlick {
        std::string Zeiger;
        int Zeilennummer;
        bool Laeuft;
        std::string Meldung;
        std::string Seitentext;
    };
    const std::vector<TKlick> Klicks {
        { ".<", 2, true, "Computer: Befehl Nr: 01 nop abgearbeitet.", "" },
        { "..<", 3, true, "Computer: Befehl Nr: 02 nop abgearbeitet.", "" },
        { "..<", 3, false, Erfolg, Gratuliere },
        { ".<", 2, true, "Computer: Befehl Nr: 01 nop abgearbeitet.", "" },
    };
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "nop" }, { 2, "nop" }, { 3, "stp" } });
    for (std::size_t i = 0; i < Klicks.size(); ++i) {
        SCOPED_TRACE("Klick " + std::to_string(i + 1));
        M.BitBtnEinzelschrittClick();
        EXPECT_EQ(Zeiger(M), Klicks[i].Zeiger);
        EXPECT_EQ(M.Zeilennummer, Klicks[i].Zeilennummer);
        EXPECT_EQ(M.Einzelschrittschalter, Klicks[i].Laeuft);
        EXPECT_EQ(M.Meldung(), Klicks[i].Meldung);
        EXPECT_EQ(M.Seitentext(), Klicks[i].Seitentext);
        // Stepping keeps the switch off throughout, also on the click that ends the run and on the
        // one that starts the next.
        EXPECT_FALSE(M.Eingabezwang);
    }
}

// Between two single steps the line buttons choose the next line. ZeilennummerJump is still 1,
// so the press also empties line 1's executed mark.
TEST(Einzelschritt, ZeilenknopfWaehltDieNaechsteZeile)
{
    TMaschine M = Gestartet();
    Schreibe(M, Mit(Nops(6), { { 7, "inc", R1 }, { 8, "stp" } }));
    Klicke(M, "Schritt Z07");
    EXPECT_EQ(Zeiger(M), "      <");
    Klicke(M, "Schritt");
    EXPECT_EQ(M.Meldung(), "Computer: Befehl Nr: 07 inc abgearbeitet.");
    EXPECT_EQ(M.Register1Zaehler, 1);
    EXPECT_EQ(Zeiger(M), "      .<");
    EXPECT_EQ(M.Zeilennummer, 8);
    EXPECT_TRUE(M.Einzelschrittschalter);
}

// A line chosen for a pending capture brings the jmp line back as the next line to run.
TEST(Einzelschritt, ZeilenwahlWaehrendDesLaufsMachtDieSprungzeileZurNaechsten)
{
    TMaschine M = Gestartet();
    Schreibe(M, Nops(5));
    Klicke(M, "Schritt Z05 jmp Z02");
    EXPECT_EQ(M.Zelle(TMaschine::SpalteOperand, 5), L(2));
    EXPECT_EQ(M.Zeilennummer, 5);
    EXPECT_EQ(Zeiger(M), "    <");
    Klicke(M, "Schritt");
    EXPECT_EQ(M.Meldung(), "Computer: Befehl Nr: 05 jmp abgearbeitet.");
    EXPECT_EQ(M.Zeilennummer, 2);
    EXPECT_EQ(Zeiger(M), " <  .");
    EXPECT_TRUE(M.Einzelschrittschalter);
}

TEST(Einzelschritt, PlusKlickVorIszVerhindertDenSprung)
{
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "nop" }, { 2, "isz", R1 }, { 3, "stp" }, { 4, "stp" } });
    Klicke(M, "Schritt +1 Schritt");
    EXPECT_EQ(M.Zeilennummer, 3);
    Klicke(M, "Schritt");
    EXPECT_EQ(Zeiger(M), "..<");
    EXPECT_EQ(M.Meldung(), Erfolg);
}

TEST(Einzelschritt, StartMittenImLaufBeginntVonVorn)
{
    TMaschine M = Gestartet();
    Schreibe(M,
        { { 1, "inc", R1 }, { 2, "inc", R1 }, { 3, "inc", R1 }, { 4, "inc", R1 }, { 5, "stp" } });
    // Four steps raise Register 1 to 4 and stop in front of stp, which makes a restart
    // distinguishable from a continuation.
    Klicke(M, "Schritt Schritt Schritt Schritt");
    ASSERT_EQ(M.Zeilennummer, 5);
    ASSERT_EQ(M.Register1Zaehler, 4);
    Klicke(M, "Start");
    EXPECT_EQ(M.Register1Zaehler, 8);
    EXPECT_EQ(Zeiger(M), "....<");
    EXPECT_EQ(M.Meldung(), Erfolg);
    // Start takes over from the single-step run: the switch for stepping is off afterwards and
    // Eingabezwang is on.
    EXPECT_FALSE(M.Einzelschrittschalter);
    EXPECT_TRUE(M.Eingabezwang);
}

TEST(Einzelschritt, EingabezwangFolgtDerLaufart)
{
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "nop" }, { 2, "stp" } });
    Klicke(M, "Start");
    EXPECT_TRUE(M.Eingabezwang);
    // Reset is tried once with the switch on and once with it off, because a Reset that forced
    // either value would pass one of the two checks.
    Klicke(M, "Reset");
    EXPECT_TRUE(M.Eingabezwang);
    // The Reset emptied the program as well, so it has to be written again before the step.
    Schreibe(M, { { 1, "nop" }, { 2, "stp" } });
    Klicke(M, "Schritt");
    EXPECT_FALSE(M.Eingabezwang);
    Klicke(M, "Reset");
    EXPECT_FALSE(M.Eingabezwang);
}

// The continuous run and the single steps of the long counting program end alike.
TEST(Einzelschritt, ZaehlprogrammEndetWieImDauerlauf)
{
    TMaschine Dauer = Gestartet();
    SetzeRegister(Dauer, 8, 0, 8);
    Schreibe(Dauer, Zaehlprogramm);
    // The copy is taken before either machine runs, so both begin with the same registers and
    // program.
    TMaschine Schritte = Dauer;
    Dauer.BitBtnStartClick();
    int Anzahl = 0;
    do {
        Schritte.BitBtnEinzelschrittClick();
        ++Anzahl;
        // A generous bound, well above the 316 steps expected, that ends the test if the stepped
        // run never stops.
        ASSERT_LT(Anzahl, 1000);
    } while (Schritte.Einzelschrittschalter);
    EXPECT_EQ(Anzahl, 316);
    TZustand Soll = Zustand(Dauer);
    // The kind of run decides this switch, so it is the one field in which the two machines may
    // differ.
    Soll.Eingabezwang = false;
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Schritte), Soll);
}

// A box that breaks in the middle of a run: the error leaves the Start click, the run is given
// up rather than left waiting, and the next Start begins at line 1 again. As WebAssembly this
// also shows that the machine's catch runs there.
class TKaputteBox : public TEingabePort {
public:
    std::string Eingabe(std::string_view, std::string_view, std::string_view) override
    {
        throw std::out_of_range("Box kaputt");
    }
};

TEST(Dauerlauf, EineKaputteBoxGibtDenLaufAuf)
{
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "inc", R1 }, { 2, "ids" }, { 3, "stp" } });
    TKaputteBox Box;
    M.SetzeEingabePort(&Box);
    EXPECT_THROW(M.BitBtnStartClick(), std::out_of_range);
    EXPECT_FALSE(M.WartetAufEingabe());
    // The step before the failing box keeps its effect: giving up the run does not undo what it
    // has already done.
    EXPECT_EQ(M.Register1Zaehler, 1);

    // Without a port the next ids leaves the machine waiting instead of throwing again, so the
    // second Start can be observed up to the box.
    M.SetzeEingabePort(nullptr);
    Klicke(M, "Start");
    EXPECT_EQ(M.Register1Zaehler, 2);
    EXPECT_TRUE(M.WartetAufEingabe());
}

// The step alone, as a run takes it: with Eingabezwang an ids line opens its box and the answer
// finishes the step; a second step while the box waits does nothing, and the port, whoever set
// it, is the run's to ask, not the step's.
TEST(Schritt, IdsImDauerlaufEndetErstMitDerAntwort)
{
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "ids" }, { 2, "stp" } });
    // The scripted answer must never be used; its port is there so that a step which asked it
    // would show up in Aufrufe.
    TSkriptPort Port(M, { "nie" });
    M.SetzeEingabePort(&Port);
    // Set by hand, because no Start click happens here and Computer takes the way with the box
    // only when the switch is on.
    M.Eingabezwang = true;
    const TZustand Vorher = Zustand(M);

    M.Computer();
    EXPECT_TRUE(M.WartetAufEingabe());
    TZustand Soll = Vorher;
    Soll.Meldung = "Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!";
    Soll.Seitentext = "Im Start-Betrieb: Input-Box.";
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);

    // The same expected state is compared again, so a second step that marked the line, moved on
    // or changed the texts would fail.
    M.Computer();
    EXPECT_TRUE(M.WartetAufEingabe());
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);
    EXPECT_EQ(Port.Aufrufe, 0);

    // No run goes on from here (Einzelschrittschalter is off): the answer ends this step only.
    M.EingabeBeantworten("ab");
    EXPECT_FALSE(M.WartetAufEingabe());
    Soll.EingabeDisplay = "ab";
    Soll.Zeilennummer = 2;
    Soll.Zellen[1][TMaschine::SpalteZeiger] = Texte::Ausgefuehrt;
    Soll.Zellen[2][TMaschine::SpalteZeiger] = Texte::Pfeil;
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);
}

}
