// Every way a step can fail. A failing step writes its message, empties the side panel and ends
// the run; everything else, down to the last lamp and cell, stays as it was.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

namespace {

using namespace Hilfe;

// Describes one failing step. The fields with defaults let a case name just what it needs:
// positional values for the first four, designated ones where a register, the input or the line
// differs.
struct TFehlerFall {
    const char* Name;
    std::string Befehlszelle; // exact text of the failing line's instruction cell
    std::string Operand;
    std::string Meldung;
    // With 3 and 5 lamps neither inc nor dec hits a limit; a case that wants overflow sets 8, one
    // that wants underflow 0. Inside this struct R1 and R2 are these numbers, while in the tests
    // and the table the bare names are the operand texts.
    int R1 = 3;
    int R2 = 5;
    int SR = 2;
    // Not empty, so that lds gets past its check for characters unless a case asks for that
    // failure.
    std::string Eingabe = "abc";
    int Zeile = 4; // the failing line; 26 or 27 for the line bound
    friend void PrintTo(const TFehlerFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Schrittfehler : public testing::TestWithParam<TFehlerFall> { };

// Builds a machine in the middle of a run, takes a snapshot, executes one step and compares the
// complete state. A failing step that touched a register, a cell or a line number on the way would
// be caught here.
TEST_P(Schrittfehler, AendertNurMeldungUndLaufschalter)
{
    const auto& F = GetParam();
    // Both kinds of run must fail alike, and each round builds a new machine so that the first
    // leaves nothing behind.
    for (const bool Eingabezwang : { false, true }) {
        SCOPED_TRACE(Eingabezwang ? "Dauerlauf" : "Einzelschritt");
        TMaschine M = Gestartet();
        SetzeRegister(M, F.R1, F.R2, F.SR);
        DisplayStoreVorbelegen(M, "abcdefghijklmnopqrstu");
        M.SetzeEingabeDisplay(F.Eingabe);
        // Lines 1 to 3 ran before; line 5 must not be reached.
        Schreibe(M, { { 1, "nop" }, { 2, "nop" }, { 3, "nop" }, { 5, "inc", R1 } });
        // The two cells are written directly because the exact text is what is being tested: "jmp"
        // without its three blanks has to be rejected as unknown.
        M.SetzeZelle(TMaschine::SpalteBefehl, 4, F.Befehlszelle);
        M.SetzeZelle(TMaschine::SpalteOperand, 4, F.Operand);
        for (int n = 1; n <= 3; ++n)
            M.SetzeZelle(TMaschine::SpalteZeiger, n, Texte::Ausgefuehrt);
        M.SetzeZelle(TMaschine::SpalteZeiger, 4, Texte::Pfeil);
        M.Zeilennummer = static_cast<std::uint8_t>(F.Zeile);
        // Differs from the starting value 1 and from the failing line, so a step that reset or
        // overwrote it would be noticed.
        M.ZeilennummerJump = 9;
        M.Jumpschalter = true; // a capture left pending: a step must not end it
        M.Einzelschrittschalter = true;
        M.Eingabezwang = Eingabezwang;
        TSkriptPort Port(M, { "nie" });
        M.SetzeEingabePort(&Port);
        // Has to be the last thing before the step: anything set later would look like a change
        // made by it.
        const TZustand Vorher = Zustand(M);

        // Called directly and not through a button, so that what run control does before a step
        // cannot blur the comparison.
        M.Computer();

        // The expected state starts as a copy of the earlier one and differs in three fields only,
        // which puts everything else under test without listing it.
        TZustand Soll = Vorher;
        Soll.Meldung = F.Meldung;
        Soll.Seitentext = "";
        Soll.Einzelschrittschalter = false;
        EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);
        EXPECT_EQ(Port.Aufrufe, 0);
    }
}

// The same text for 26 and 27: the line number is checked as a range, not only against the first
// value past the end.
const std::string Ueberlauf = "Computer: Fehler: Zeilenüberlauf - Programmende nicht erreicht!";

INSTANTIATE_TEST_SUITE_P(Alle, Schrittfehler,
    testing::Values(
        // The frame.
        TFehlerFall { .Name = "zeilenueberlauf_26",
            .Befehlszelle = "   nop",
            .Operand = "",
            .Meldung = Ueberlauf,
            .Zeile = 26 },
        TFehlerFall { .Name = "zeilenueberlauf_27",
            .Befehlszelle = "   nop",
            .Operand = "",
            .Meldung = Ueberlauf,
            .Zeile = 27 },
        TFehlerFall { "kein_befehl", "", "", "Computer: Fehler: Kein Befehl in Zeile: 04!" },
        TFehlerFall {
            "kein_befehl_aber_operand", "", R1, "Computer: Fehler: Kein Befehl in Zeile: 04!" },
        TFehlerFall { "unbekannter_befehl", "   xyz", R1,
            "Computer: Fehler: Unbekannter Befehl in Zeile: 04!" },
        TFehlerFall { "befehl_ohne_vorsatz", "jmp", L(1),
            "Computer: Fehler: Unbekannter Befehl in Zeile: 04!" },
        TFehlerFall {
            "befehl_gross", "   STP", "", "Computer: Fehler: Unbekannter Befehl in Zeile: 04!" },
        TFehlerFall { "befehl_mit_leerzeichen_dahinter", "   nop ", "",
            "Computer: Fehler: Unbekannter Befehl in Zeile: 04!" },
        // Control flow.
        TFehlerFall {
            "jmp_ohne_zeile", "   jmp", "", "Computer: Fehler: Keine Zeile in jmp-Befehl!" },
        TFehlerFall { "jmp_ohne_zahl", "   jmp", "   ab",
            "Computer: Fehler: Keine gültige Zeile in jmp-Befehl!" },
        TFehlerFall { "jmp_nur_leerzeichen", "   jmp", "   ",
            "Computer: Fehler: Keine gültige Zeile in jmp-Befehl!" },
        TFehlerFall {
            "isz_ohne_register", "   isz", "", "Computer: Fehler: Kein Register in isz-Befehl!" },
        TFehlerFall { "isz_mit_zeilenoperand", "   isz", L(1),
            "Computer: Fehler: Kein gültiges Register in isz-Befehl!" },
        // Registers.
        TFehlerFall {
            "inc_ohne_register", "   inc", "", "Computer: Fehler: Kein Register in inc-Befehl!" },
        TFehlerFall { .Name = "inc_register_1_voll",
            .Befehlszelle = "   inc",
            .Operand = R1,
            .Meldung = "Computer: Fehler: Register 1: Überschreitung durch inc-Befehl!",
            .R1 = 8 },
        TFehlerFall { .Name = "inc_register_2_voll",
            .Befehlszelle = "   inc",
            .Operand = R2,
            .Meldung = "Computer: Fehler: Register 2: Übererschreitung durch inc-Befehl!",
            .R2 = 8 },
        TFehlerFall { .Name = "inc_mit_zeilenoperand",
            .Befehlszelle = "   inc",
            .Operand = L(1),
            .Meldung = "Computer: Fehler: Kein gültiges Register in inc-Befehl!",
            .R1 = 8 },
        TFehlerFall {
            "dec_ohne_register", "   dec", "", "Computer: Fehler: Kein Register in dec-Befehl!" },
        TFehlerFall { .Name = "dec_register_1_leer",
            .Befehlszelle = "   dec",
            .Operand = R1,
            .Meldung = "Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!",
            .R1 = 0 },
        TFehlerFall { .Name = "dec_register_2_leer",
            .Befehlszelle = "   dec",
            .Operand = R2,
            .Meldung = "Computer: Fehler: Register 2: Unterschreitung durch dec-Befehl!",
            .R2 = 0 },
        TFehlerFall { .Name = "dec_mit_zeilenoperand",
            .Befehlszelle = "   dec",
            .Operand = L(2),
            .Meldung = "Computer: Fehler: Kein gültiges Register in dec-Befehl!",
            .R1 = 0,
            .R2 = 0 },
        TFehlerFall {
            "lod_ohne_register", "   lod", "", "Computer: Fehler: Kein Register in lod-Befehl!" },
        TFehlerFall { "lod_mit_zeilenoperand", "   lod", L(1),
            "Computer: Fehler: Kein gültiges Register in lod-Befehl!" },
        TFehlerFall {
            "sto_ohne_register", "   sto", "", "Computer: Fehler: Kein Register in sto-Befehl!" },
        TFehlerFall { "sto_mit_zeilenoperand", "   sto", L(2),
            "Computer: Fehler: Kein gültiges Register in sto-Befehl!" },
        // Display store.
        TFehlerFall {
            "lds_ohne_position", "   lds", "", "Computer: Fehler: Keine Position in lds-Befehl!" },
        TFehlerFall { .Name = "lds_ohne_position_und_ohne_zeichen",
            .Befehlszelle = "   lds",
            .Operand = "",
            .Meldung = "Computer: Fehler: Keine Position in lds-Befehl!",
            .Eingabe = "" },
        TFehlerFall { .Name = "lds_ohne_zeichen",
            .Befehlszelle = "   lds",
            .Operand = L(1),
            .Meldung = "Computer: Fehler: Keine Zeichen in \"Eingabe Display\"!",
            .Eingabe = "" },
        TFehlerFall { .Name = "lds_ohne_zeichen_vor_position_22",
            .Befehlszelle = "   lds",
            .Operand = L(22),
            .Meldung = "Computer: Fehler: Keine Zeichen in \"Eingabe Display\"!",
            .Eingabe = "" },
        TFehlerFall { "lds_position_22", "   lds", L(22),
            "Computer: Fehler: Position in lds-Befehl ausserhalb Wertebereich!" },
        TFehlerFall { "lds_position_25", "   lds", L(25),
            "Computer: Fehler: Position in lds-Befehl ausserhalb Wertebereich!" },
        TFehlerFall { "lds_position_0", "   lds", L(0),
            "Computer: Fehler: Position in lds-Befehl ausserhalb Wertebereich!" },
        TFehlerFall { "lds_ohne_zahl", "   lds", "   x1",
            "Computer: Fehler: Keine gültige Position in lds-Befehl!" }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Through run control, a failing line keeps the pointer mark and the next single step starts
// again from line 1 with a cleared pointer column.
TEST(Schrittfehler, ImEinzelschrittlaufBeginntDerNaechsteKlickVorn)
{
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "nop" }, { 2, "dec", R1 }, { 3, "stp" } });
    Klicke(M, "Schritt Schritt");
    EXPECT_EQ(Zeiger(M), ".<");
    EXPECT_EQ(M.Meldung(), "Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!");
    EXPECT_FALSE(M.Einzelschrittschalter);
    Klicke(M, "Schritt");
    EXPECT_EQ(Zeiger(M), ".<");
    EXPECT_EQ(M.Meldung(), "Computer: Befehl Nr: 01 nop abgearbeitet.");
    EXPECT_EQ(M.Zeilennummer, 2);
    EXPECT_TRUE(M.Einzelschrittschalter);
}

}
