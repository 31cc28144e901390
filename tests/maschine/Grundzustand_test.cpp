// Start-up and Reset: both must leave the same machine, whatever happened before, except for
// the input display, Eingabezwang and the status texts.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

namespace {

using namespace Hilfe;

// The start-up state written out field by field, not taken from FormCreate itself.
TZustand Startzustand()
{
    TZustand Z;
    // Row 0 holds the column headings and rows 1 to 25 the program lines, so a row index is at the
    // same time a line number.
    Z.Zellen[0] = { "Zeilen-Nr.", "Befehl", "Reg./Zeile", "Zeiger" };
    for (int n = 1; n <= 25; ++n)
        Z.Zellen[n] = { "   " + std::string(n < 10 ? "0" : "") + std::to_string(n), "", "", "" };
    Z.Zellen[1][3] = "<---";
    Z.Zeilennummer = 1;
    Z.ZeilennummerJump = 1;
    // The display store starts as 21 blanks, not as an empty string; the tests check the size as
    // well for that reason.
    Z.DisplayStore = std::string(21, ' ');
    Z.Meldung = "Brimlo gestartet.";
    Z.Seitentext = "Achte auf die StatusZeile!";
    return Z;
}

TEST(Grundzustand, NachDemStart)
{
    TMaschine M;
    M.FormCreate();
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Startzustand());
    EXPECT_EQ(M.DisplayStore().size(), 21u);
    EXPECT_EQ(M.Zelle(0, 1), "   01");
    EXPECT_EQ(M.Zelle(0, 25), "   25");
}

struct TResetFall {
    const char* Name;
    const char* Vorher; // clicks before the Reset (Hilfe::Klicke)
    const char* Eingabe; // input display before the Reset
    bool Eingabezwang;
    friend void PrintTo(const TResetFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Reset : public testing::TestWithParam<TResetFall> { };

TEST_P(Reset, GibtDenStartzustandZurueck)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    M.SetzeEingabeDisplay(F.Eingabe);
    // Twenty-one different letters fill the store to its full width, so a Reset that leaves even
    // one place uncleared shows up.
    DisplayStoreVorbelegen(M, "abcdefghijklmnopqrstu");
    Klicke(M, F.Vorher);
    // Set after the clicks, because Start and Schritt change this switch themselves and would
    // overwrite the value the case asks for.
    M.Eingabezwang = F.Eingabezwang;

    M.BitBtnResetClick();

    // Soll starts from the hand-written state and changes just the four fields in which a Reset
    // may differ from a fresh start.
    TZustand Soll = Startzustand();
    Soll.EingabeDisplay = F.Eingabe;
    Soll.Eingabezwang = F.Eingabezwang;
    Soll.Meldung = "Computer: Reset ausgeführt.";
    Soll.Seitentext = "";
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);
    EXPECT_EQ(M.DisplayStore().size(), 21u);

    // Two Resets in a row give the same state and texts as one.
    M.BitBtnResetClick();
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Reset,
    testing::Values(TResetFall { "gleich_nach_dem_start", "", "", false },
        TResetFall { "nach_geaendertem_programm", "Z01 dec R1 Z02 isz R2 Z03 jmp Z01 Z04 stp Z09",
            "", false },
        TResetFall {
            "nach_gezuendeten_lampen", "+1 +1 +1 +1 +1 +2 +2 +S +S +S +S +S +S +S +S", "", false },
        TResetFall { "bei_offener_zeilenwahl", "Z06 jmp", "", false },
        TResetFall { "mit_abc_im_eingabe_display", "Z02 nop", "abc", true },
        TResetFall { "nach_einem_lauf", "Z01 inc R1 Z02 ise Z03 inc R2 Z04 stp Start", "", true },
        TResetFall { "nach_zeilenueberlauf", "Z01 jmp Z25 Z25 isz R1 Start", "", true },
        TResetFall {
            "im_einzelschrittlauf", "Z01 inc R2 Z02 nop Z03 stp Schritt Schritt", "xy", false }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Reset, DanachZuendetPlusNurLampeEins)
{
    // Had the counter survived the Reset, the last click would light lamp 6 instead of lamp 1.
    TMaschine M = Gestartet();
    Klicke(M, "+1 +1 +1 +1 +1 Reset +1");
    EXPECT_EQ(M.Register1Zaehler, 1);
    EXPECT_EQ(LampenText(Zustand(M).Lampen[0]), "*.......");
    EXPECT_EQ(M.Meldung(), "Register: Im Register 1 sind 01 Lampen gezündet.");
}

TEST(Reset, BeendetDieZeilenwahl)
{
    TMaschine M = Gestartet();
    Klicke(M, "Z06 jmp Reset Z04");
    EXPECT_EQ(ProgrammIn(M), TProgramm {});
    EXPECT_EQ(Zeiger(M), "   <");
    EXPECT_EQ(M.Meldung(), "Auswahl: Zeilen-Nr.: 04 gewählt.");
}

TEST(Reset, ImEinzelschrittlaufStartetDerNaechsteSchrittNeuInZeileEins)
{
    TMaschine M = Gestartet();
    Klicke(M, "Z01 nop Z02 nop Z03 stp Schritt Schritt Reset Schritt");
    EXPECT_EQ(M.Meldung(), "Computer: Fehler: Kein Befehl in Zeile: 01!");
    EXPECT_EQ(M.Seitentext(), "");
    EXPECT_EQ(Zeiger(M), "<");
    EXPECT_EQ(M.Zeilennummer, 1);
    EXPECT_FALSE(M.Einzelschrittschalter);
}

}
