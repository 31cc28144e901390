// Writing programs with the buttons: line selection, line-operand capture, the three kinds of
// instruction button and the register buttons, with every message they write.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

namespace {

using namespace Hilfe;

// The whole text is compared, so jmp and lds each need their own: one speaks of a jump, the other
// of a shift.
const std::string JmpMeldung = "Auswahl: Befehl: jmp gewählt. Wichtig! Die nächste Auswahl der "
                               "Zeilen-Nr. wird als Sprung in aktueller Zeile eingetragen.";
const std::string LdsMeldung = "Auswahl: Befehl: lds gewählt. Wichtig! Die nächste Auswahl der "
                               "Zeilen-Nr. wird als Verschiebung in aktueller Zeile eingetragen.";
// Stands in the side panel while a line operand is awaited. The next line or register button, or
// an instruction other than jmp and lds, empties it again.
const std::string WaehleZeile = "Wähle eine Zeilen-Nr.!";

struct TEditorFall {
    const char* Name;
    const char* Klicks;
    TProgramm Programm;
    std::string Zeiger;
    int Zeilennummer;
    // The line that waits for a line operand, or last did. It is 1 on a fresh machine, takes the
    // current line when jmp or lds is clicked and keeps that value after the capture has ended.
    int ZeilennummerJump;
    // True from the click on jmp or lds until a line, a register or another kind of instruction
    // ends the capture.
    bool Jumpschalter;
    std::string Meldung;
    // Empty by default, so just the cases that end with an open capture spell it out.
    std::string Seitentext = "";
    friend void PrintTo(const TEditorFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Editor : public testing::TestWithParam<TEditorFall> { };

// Clicks the whole sequence on a fresh machine and checks only the state at the end; the cases
// with a common beginning show what the last click changed.
TEST_P(Editor, Klickfolge)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    Klicke(M, F.Klicks);
    EXPECT_EQ(ProgrammIn(M), F.Programm);
    EXPECT_EQ(Zeiger(M), F.Zeiger);
    EXPECT_EQ(M.Zeilennummer, F.Zeilennummer);
    EXPECT_EQ(M.ZeilennummerJump, F.ZeilennummerJump);
    EXPECT_EQ(M.Jumpschalter, F.Jumpschalter);
    EXPECT_EQ(M.Meldung(), F.Meldung);
    EXPECT_EQ(M.Seitentext(), F.Seitentext);
    // Neither the header row nor the line numbers ever change.
    const TZustand Start = Zustand(Gestartet());
    const TZustand Ist = Zustand(M);
    // Row 0 is the header and rows 1 to 25 are the program lines, which is why the bound is
    // inclusive.
    for (int n = 0; n <= 25; ++n)
        EXPECT_EQ(Ist.Zellen[n][0], Start.Zellen[n][0]) << "Zeile " << n;
    EXPECT_EQ(Ist.Zellen[0], Start.Zellen[0]);
}

INSTANTIATE_TEST_SUITE_P(Zeilenwahl, Editor,
    testing::Values(TEditorFall { "zeile_7", "Z07", {}, "      <", 7, 1, false,
                        "Auswahl: Zeilen-Nr.: 07 gewählt." },
        TEditorFall { "zeile_3_dann_7", "Z03 Z07", {}, "      <", 7, 1, false,
            "Auswahl: Zeilen-Nr.: 07 gewählt." },
        TEditorFall { "eigene_zeile_nochmal", "Z03 Z03", {}, "  <", 3, 1, false,
            "Auswahl: Zeilen-Nr.: 03 gewählt." },
        TEditorFall { "zeile_25", "Z25", {}, "                        <", 25, 1, false,
            "Auswahl: Zeilen-Nr.: 25 gewählt." },
        TEditorFall { "jmp_wartet_auf_zeile", "Z03 jmp", { { 3, "jmp", "" } }, "  <", 3, 3, true,
            JmpMeldung, WaehleZeile },
        TEditorFall { "jmp_dann_zeile_7", "Z03 jmp Z07", { { 3, "jmp", L(7) } }, "  <", 3, 3, false,
            "Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt." },
        TEditorFall { "jmp_dann_7_dann_9", "Z03 jmp Z07 Z09", { { 3, "jmp", L(7) } }, "        <",
            9, 3, false, "Auswahl: Zeilen-Nr.: 09 gewählt." },
        TEditorFall { "jmp_auf_die_eigene_zeile", "Z05 jmp Z05", { { 5, "jmp", L(5) } }, "    <", 5,
            5, false, "Auswahl: Zeilen-Nr.: 05 für jmp/lds-Befehl gewählt." },
        TEditorFall { "jmp_zweimal", "Z03 jmp jmp", { { 3, "jmp", "" } }, "  <", 3, 3, true,
            JmpMeldung, WaehleZeile },
        TEditorFall { "lds_dann_zeile_12", "Z03 lds Z12", { { 3, "lds", L(12) } }, "  <", 3, 3,
            false, "Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt." },
        TEditorFall { "jmp_dann_lds", "Z03 jmp lds", { { 3, "lds", "" } }, "  <", 3, 3, true,
            LdsMeldung, WaehleZeile },
        TEditorFall { "jmp_dann_lds_dann_zeile", "Z03 jmp lds Z12", { { 3, "lds", L(12) } }, "  <",
            3, 3, false, "Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt." },
        TEditorFall { "jmp_dann_register_1", "Z03 jmp R1", { { 3, "jmp", R1 } }, "  <", 3, 3, false,
            "Auswahl: Register: 1 gewählt." },
        TEditorFall { "lds_dann_register_2", "Z03 lds R2", { { 3, "lds", R2 } }, "  <", 3, 3, false,
            "Auswahl: Register: 2 gewählt." },
        TEditorFall { "jmp_dann_dec", "Z03 jmp dec", { { 3, "dec", "" } }, "  <", 3, 3, false,
            "Auswahl: Befehl:   dec gewählt." },
        TEditorFall { "gefangene_zeile_bleibt_bei_dec", "Z03 jmp Z07 dec", { { 3, "dec", L(7) } },
            "  <", 3, 3, false, "Auswahl: Befehl:   dec gewählt." },
        TEditorFall { "gefangene_zeile_bleibt_bei_lds", "Z03 jmp Z07 lds", { { 3, "lds", L(7) } },
            "  <", 3, 3, true, LdsMeldung, WaehleZeile },
        TEditorFall { "lds_faengt_neu", "Z03 jmp Z07 lds Z09", { { 3, "lds", L(9) } }, "  <", 3, 3,
            false, "Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt." },
        TEditorFall { "lampen_beenden_die_zeilenwahl_nicht", "Z03 jmp +1 -S Z07",
            { { 3, "jmp", L(7) } }, "  <", 3, 3, false,
            "Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt." },
        TEditorFall { "register_ohne_befehl", "Z04 R2", { { 4, "", R2 } }, "   <", 4, 1, false,
            "Auswahl: Register: 2 gewählt." },
        TEditorFall { "register_ersetzt_register", "Z04 inc R2 R1", { { 4, "inc", R1 } }, "   <", 4,
            1, false, "Auswahl: Register: 1 gewählt." },
        TEditorFall { "befehl_ersetzt_befehl", "Z04 inc R2 isz", { { 4, "isz", R2 } }, "   <", 4, 1,
            false, "Auswahl: Befehl:   isz gewählt." },
        TEditorFall { "herunterzaehlprogramm", "Z01 dec R1 Z02 isz R1 Z03 jmp Z01 Z04 stp",
            { { 1, "dec", R1 }, { 2, "isz", R1 }, { 3, "jmp", L(1) }, { 4, "stp", "" } }, "   <", 4,
            3, false, "Auswahl: Befehl:   stp gewählt." },
        // A run changes no capture: the line button after it still fills in line 3.
        TEditorFall { "zeilenwahl_ueberdauert_einen_lauf", "Z01 nop Z02 stp Z03 jmp Start Z09",
            { { 1, "nop", "" }, { 2, "stp", "" }, { 3, "jmp", L(9) } }, ". <", 3, 3, false,
            "Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt." },
        // After a run the old current line (3) and ZeilennummerJump (1) lose their marks.
        TEditorFall { "nach_einem_lauf", "Z01 nop Z02 nop Z03 stp Start Z05",
            { { 1, "nop", "" }, { 2, "nop", "" }, { 3, "stp", "" } }, " .  <", 5, 1, false,
            "Auswahl: Zeilen-Nr.: 05 gewählt." }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- The three kinds of instruction button ---------------------------------------------------

enum class TArt { Register, OhneOperand, Zeilenoperand };

// One row per button: the value that is clicked, the text expected in the cell, and the kind that
// decides what happens to the operand and the capture.
struct TBefehlsknopf {
    TBefehl Befehl;
    const char* Mnemonik;
    // Register keeps the operand in the cell, OhneOperand empties it, and Zeilenoperand keeps it
    // for now but opens a capture that the next line button fills.
    TArt Art;
    friend void PrintTo(const TBefehlsknopf& F, std::ostream* Aus) { *Aus << F.Mnemonik; }
};

class Befehlsknopf : public testing::TestWithParam<TBefehlsknopf> {
protected:
    // Builds the message from the kind of the button. The short form has three blanks before the
    // mnemonic; jmp and lds use their long texts instead.
    std::string ErwarteteMeldung() const
    {
        const auto& F = GetParam();
        if (F.Art != TArt::Zeilenoperand)
            return "Auswahl: Befehl:   " + std::string(F.Mnemonik) + " gewählt.";
        // jmp and lds are the only rows of this kind, so whatever is not jmp must be lds.
        return F.Befehl == TBefehl::Jmp ? JmpMeldung : LdsMeldung;
    }
};

// Line 4 held inc with register 2; the button replaces the instruction and, for the six
// without operand, empties the operand.
TEST_P(Befehlsknopf, UeberRegisteroperand)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    Klicke(M, "Z04 inc R2");
    M.BefehlClick(F.Befehl);
    const bool Zeile = F.Art == TArt::Zeilenoperand;
    // The parentheses around the TProgramm are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments. A jmp or lds still shows
    // register 2 here, because no line has been picked yet.
    EXPECT_EQ(ProgrammIn(M),
        (TProgramm { { 4, F.Mnemonik, F.Art == TArt::OhneOperand ? std::string() : R2 } }));
    EXPECT_EQ(M.Meldung(), ErwarteteMeldung());
    EXPECT_EQ(M.Seitentext(), Zeile ? WaehleZeile : "");
    EXPECT_EQ(M.Jumpschalter, Zeile);
    EXPECT_EQ(M.ZeilennummerJump, Zeile ? 4 : 1);
    EXPECT_EQ(M.Zeilennummer, 4);
    EXPECT_EQ(Zeiger(M), "   <");
}

// A capture was pending on line 4: every button but jmp and lds ends it.
TEST_P(Befehlsknopf, BeiOffenerZeilenwahl)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    Klicke(M, "Z04 jmp");
    M.BefehlClick(F.Befehl);
    const bool Zeile = F.Art == TArt::Zeilenoperand;
    EXPECT_EQ(ProgrammIn(M), (TProgramm { { 4, F.Mnemonik, "" } }));
    EXPECT_EQ(M.Meldung(), ErwarteteMeldung());
    EXPECT_EQ(M.Jumpschalter, Zeile);
    // Already set by the first jmp, so it is 4 for every button, even one that ends the capture.
    EXPECT_EQ(M.ZeilennummerJump, 4);
    Klicke(M, "Z09");
    EXPECT_EQ(M.Zelle(TMaschine::SpalteOperand, 4), Zeile ? L(9) : "");
    EXPECT_EQ(M.Zeilennummer, Zeile ? 4 : 9);
}

// Two buttons with a line operand, five with a register and six without operand. A row placed
// under the wrong kind fails, since the operand or the capture would differ.
INSTANTIATE_TEST_SUITE_P(Alle, Befehlsknopf,
    testing::Values(TBefehlsknopf { TBefehl::Jmp, "jmp", TArt::Zeilenoperand },
        TBefehlsknopf { TBefehl::Dec, "dec", TArt::Register },
        TBefehlsknopf { TBefehl::Inc, "inc", TArt::Register },
        TBefehlsknopf { TBefehl::Lod, "lod", TArt::Register },
        TBefehlsknopf { TBefehl::Sto, "sto", TArt::Register },
        TBefehlsknopf { TBefehl::Isz, "isz", TArt::Register },
        TBefehlsknopf { TBefehl::Ise, "ise", TArt::OhneOperand },
        TBefehlsknopf { TBefehl::Rex, "rex", TArt::OhneOperand },
        TBefehlsknopf { TBefehl::Ids, "ids", TArt::OhneOperand },
        TBefehlsknopf { TBefehl::Lds, "lds", TArt::Zeilenoperand },
        TBefehlsknopf { TBefehl::Cds, "cds", TArt::OhneOperand },
        TBefehlsknopf { TBefehl::Nop, "nop", TArt::OhneOperand },
        TBefehlsknopf { TBefehl::Stp, "stp", TArt::OhneOperand }),
    [](const auto& Info) { return std::string(Info.param.Mnemonik); });

// --- No current line after a run past line 25 -----------------------------------------------

struct TOhneZeileFall {
    const char* Name;
    // 26 or 27, both past the last line, so no row of the program is current.
    int Zeilennummer;
    // The second line whose mark a line button clears. It is 1 or 25 here and so points at an
    // existing row even though Zeilennummer does not.
    int ZeilennummerJump;
    std::string ZeigerDanach; // after ButtonZeile04
    friend void PrintTo(const TOhneZeileFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

// Sets up the end of such a run by hand, without running anything, so that both line numbers can
// be chosen freely. Each test gets its own fixture object and with it a fresh machine.
class OhneAktuelleZeile : public testing::TestWithParam<TOhneZeileFall> {
protected:
    // 25 executed lines, as after a run of 25 nop, then the globals the case names.
    void SetUp() override
    {
        for (int n = 1; n <= 25; ++n) {
            M.SetzeZelle(TMaschine::SpalteBefehl, n, "   nop");
            M.SetzeZelle(TMaschine::SpalteZeiger, n, Texte::Ausgefuehrt);
        }
        // Must come after the cells are filled only in the sense of the story; the casts match the
        // byte-wide fields of the machine.
        M.Zeilennummer = static_cast<std::uint8_t>(GetParam().Zeilennummer);
        M.ZeilennummerJump = static_cast<std::uint8_t>(GetParam().ZeilennummerJump);
    }
    TMaschine M = Gestartet();
};

TEST_P(OhneAktuelleZeile, BefehlsUndRegisterknoepfeAendernNichts)
{
    // The second round goes on with the same machine. That is sound because the first one has just
    // checked that nothing changed apart from the switch set here.
    for (const bool Jumpschalter : { false, true }) {
        M.Jumpschalter = Jumpschalter;
        // Taken after the switch is set, otherwise the switch itself would count as a change.
        const TZustand Vorher = Zustand(M);
        for (std::size_t i = 0; i < Texte::Befehle.size(); ++i) {
            SCOPED_TRACE(
                std::string(Texte::Befehle[i]) + (Jumpschalter ? ", Zeilenwahl offen" : ""));
            // The cast pairs entry i of Texte::Befehle with enumerator i. The trace above names
            // the right button only while both are in the same order.
            M.BefehlClick(static_cast<TBefehl>(i));
            EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Vorher);
        }
        Klicke(M, "R1 R2");
        EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Vorher);
    }
}

TEST_P(OhneAktuelleZeile, ZeilenknopfLeertNurVorhandeneZeigerzellen)
{
    Klicke(M, "Z04");
    EXPECT_EQ(Zeiger(M), GetParam().ZeigerDanach);
    EXPECT_EQ(M.Zeilennummer, 4);
    EXPECT_EQ(M.Meldung(), "Auswahl: Zeilen-Nr.: 04 gewählt.");
    EXPECT_EQ(M.Seitentext(), "");
}

INSTANTIATE_TEST_SUITE_P(Faelle, OhneAktuelleZeile,
    testing::Values(TOhneZeileFall { "zeile_26", 26, 1, " ..<" + std::string(21, '.') },
        TOhneZeileFall { "zeile_27", 27, 1, " ..<" + std::string(21, '.') },
        TOhneZeileFall { "zeile_27_sprung_aus_25", 27, 25, "...<" + std::string(20, '.') }),
    [](const auto& Info) { return std::string(Info.param.Name); });

}
