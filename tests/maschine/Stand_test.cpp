// The compact stand of the machine that undo keeps: loaded into another machine it gives the
// same state and, from then on, the same behaviour as the machine it was taken from.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

using namespace Hilfe;

namespace {

struct TStandFall {
    const char* Name;
    TProgramm Programm;
    std::string Eingabe;
    const char* Vorher; // clicks that make the state (Hilfe::Klicke)
    const char* Danach; // clicks that must do the same on both machines
};

void PrintTo(const TStandFall& Fall, std::ostream* Aus) { *Aus << Fall.Name; }

const TStandFall StandFaelle[] = {
    { "Grundzustand", {}, "", "", "+1 Z03 inc R1 Schritt" },
    { "Lampen und Eingabe", {}, "äbc", "+1 +1 +2 +S +S +S -S", "-1 +2 Start" },
    { "Einzelschritt mitten im Lauf",
        { { 1, "inc", R1 }, { 2, "ids" }, { 3, "lds", L(19) }, { 4, "jmp", L(1) } }, "ÄÖÜäöüß",
        "Schritt Schritt Schritt", "Schritt Schritt Schritt Schritt" },
    // The line capture is pending and the current line is the jmp's.
    { "Zeilenfang offen", { { 1, "nop" } }, "", "Z05 jmp", "Z02 Schritt Z05 Schritt" },
    { "Lauf über Zeile 25 hinaus", { { 24, "nop" }, { 25, "nop" } }, "", "Z24 Schritt Schritt",
        "Schritt Schritt inc Z01 stp Schritt" },
    { "Fehler nach Start", { { 1, "dec", R2 } }, "", "Start", "Schritt +2 Schritt" },
    // The steps of the last run stay with the stand.
    { "Nach einem Lauf", { { 1, "inc", R1 }, { 2, "inc", R1 }, { 3, "stp" } }, "", "Start",
        "+2 -1" },
};

class Stand : public testing::TestWithParam<TStandFall> { };

TEST_P(Stand, GibtZustandUndVerhaltenWieder)
{
    const TStandFall& Fall = GetParam();
    TMaschine Original = Gestartet();
    Schreibe(Original, Fall.Programm);
    Original.SetzeEingabeDisplay(Fall.Eingabe);
    Klicke(Original, Fall.Vorher);

    // Into a machine that has been elsewhere meanwhile.
    TMaschine Geladen = Gestartet();
    Klicke(Geladen, "+1 +1 Z09 lds Z04 Start");
    const std::string S = Original.Stand();
    Geladen.StandLaden(S);
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Geladen), Zustand(Original));
    EXPECT_EQ(Geladen.Stand(), S);
    EXPECT_EQ(Geladen.LaufSchritte(), Original.LaufSchritte());
    EXPECT_EQ(ProgrammIn(Geladen), ProgrammIn(Original));
    // Small enough that a thousand undo steps take well under a megabyte.
    EXPECT_LT(S.size(), 400u);

    Klicke(Original, Fall.Danach);
    Klicke(Geladen, Fall.Danach);
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Geladen), Zustand(Original));
    EXPECT_EQ(Geladen.LaufSchritte(), Original.LaufSchritte());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Stand, testing::ValuesIn(StandFaelle), [](const auto& Info) {
    std::string Name;
    for (const char c : std::string_view(Info.param.Name))
        if (std::isalnum(static_cast<unsigned char>(c)))
            Name += c;
    return Name;
});

// A run that waits for its ids answer still needs the boxes it has opened: the same box
// again, with no lds since, is an endless loop and opens no second box.
TEST(StandWartend, NimmtDieSchleifenspurMit)
{
    TMaschine Original = Gestartet();
    Schreibe(Original, { { 1, "ids" }, { 2, "jmp", L(1) } });
    Original.BitBtnStartClick();
    ASSERT_TRUE(Original.WartetAufEingabe());

    TMaschine Geladen = Gestartet();
    Geladen.StandLaden(Original.Stand());
    EXPECT_TRUE(Geladen.WartetAufEingabe());
    Original.EingabeBeantworten("x");
    Geladen.EingabeBeantworten("x");
    EXPECT_FALSE(Geladen.WartetAufEingabe());
    EXPECT_EQ(Geladen.Meldung(), "Computer: Fehler: Endlosschleife ab Zeile: 01!");
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Geladen), Zustand(Original));
}

TEST(StandKaputt, LaesstDieMaschineWieSieWar)
{
    TMaschine M = Gestartet();
    Klicke(M, "+1 Z02 inc R1");
    const TZustand Vorher = Zustand(M);
    std::string S = Gestartet().Stand();
    for (const std::string& Kaputt :
        { std::string(), S.substr(0, S.size() - 1), S + "x", std::string(S.size(), '\xff') }) {
        EXPECT_THROW(M.StandLaden(Kaputt), std::invalid_argument);
        EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Vorher);
    }
}

}
