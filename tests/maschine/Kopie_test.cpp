// The machine as a value: a copy runs on its own, without the port of the machine it came from,
// and a run that stops at an ids box and is answered later ends exactly as one whose box
// answered at once.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Hilfe;

namespace {

// Asks twice and shows each answer at its own place; a cancelled box fails at the lds after it.
TMaschine Echo()
{
    TMaschine M = Gestartet();
    Schreibe(
        M, { { 1, "ids" }, { 2, "lds", L(1) }, { 3, "ids" }, { 4, "lds", L(9) }, { 5, "stp" } });
    return M;
}

class TWerfenderPort : public TEingabePort {
public:
    std::string Eingabe(std::string_view, std::string_view, std::string_view) override
    {
        ++Aufrufe;
        return "FREMD";
    }
    int Aufrufe = 0;
};

}

TEST(Kopie, LaeuftFuerSichUndNimmtDenPortNichtMit)
{
    TMaschine Original = Echo();
    TWerfenderPort Port;
    Original.SetzeEingabePort(&Port);
    const TZustand Vorher = Zustand(Original);

    TMaschine Kopie = Original;
    Kopie.BitBtnStartClick();
    // Without a port of its own the copy waits at its first box, and the original's port was
    // never asked.
    EXPECT_TRUE(Kopie.WartetAufEingabe());
    EXPECT_EQ(Port.Aufrufe, 0);
    Kopie.EingabeBeantworten("ab");
    Kopie.EingabeBeantworten("cd");
    EXPECT_FALSE(Kopie.WartetAufEingabe());
    EXPECT_EQ(Kopie.Meldung(), "Computer: Programm erfolgreich ausgeführt.");
    EXPECT_EQ(Kopie.DisplayStore(), "ab      cd           ");
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Original), Vorher);

    // Assigning a state keeps the port the machine has: the original still asks its own.
    Original = Kopie;
    Original.BitBtnStartClick();
    EXPECT_EQ(Port.Aufrufe, 2);
    EXPECT_EQ(Original.DisplayStore(), "FREMD   FREMD        ");
}

struct TAntwortFall {
    const char* Name;
    std::vector<std::optional<std::string>> Antworten; // nullopt: cancel
};

class Warten : public testing::TestWithParam<TAntwortFall> { };

TEST_P(Warten, EndetWieMitPort)
{
    const TAntwortFall& Fall = GetParam();
    TMaschine MitPort = Echo();
    TSkriptPort Port(MitPort, Fall.Antworten);
    MitPort.SetzeEingabePort(&Port);
    MitPort.BitBtnStartClick();

    TMaschine Wartend = Echo();
    Wartend.BitBtnStartClick();
    std::size_t i = 0;
    while (Wartend.WartetAufEingabe()) {
        // While it waits, the window shows the box's messages, as the port's box does.
        EXPECT_EQ(Wartend.Meldung(), "Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!");
        ASSERT_LT(i, Port.BeimFragen.size());
        EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Wartend), Port.BeimFragen[i]);
        if (i < Fall.Antworten.size() && Fall.Antworten[i])
            Wartend.EingabeBeantworten(*Fall.Antworten[i]);
        else
            Wartend.EingabeAbbrechen();
        ++i;
    }
    EXPECT_EQ(i, static_cast<std::size_t>(Port.Aufrufe));
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Wartend), Zustand(MitPort));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Warten,
    testing::Values(TAntwortFall { "zwei_antworten", { "ab", "cd" } },
        TAntwortFall { "erste_abgebrochen", { std::nullopt } },
        TAntwortFall { "zweite_abgebrochen", { "HALLO", std::nullopt } },
        TAntwortFall { "umlaute_und_zu_lang", { "Größe€12345", "ü" } }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Reset and a single step end a run that waits; an answer then changes nothing.
TEST(Kopie, ResetUndEinzelschrittBeendenDasWarten)
{
    for (const char* Klick : { "Reset", "Schritt" }) {
        TMaschine M = Echo();
        M.BitBtnStartClick();
        ASSERT_TRUE(M.WartetAufEingabe());
        Klicke(M, Klick);
        EXPECT_FALSE(M.WartetAufEingabe()) << Klick;
        const TZustand Danach = Zustand(M);
        M.EingabeBeantworten("spät");
        EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Danach);
    }
}
