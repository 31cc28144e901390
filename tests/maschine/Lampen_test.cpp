// The plus and minus buttons of the three lamp rows: one lamp per click, the bound at 8 and 0
// repeats the count, and a row never touches the other two.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

namespace {

using namespace Hilfe;

struct TReihenFall {
    const char* Name;
    TReihe Reihe;
    // The message up to the count; Meldung appends the two-digit number and the fixed ending.
    std::string Vorsatz;
    friend void PrintTo(const TReihenFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Lampenreihe : public testing::TestWithParam<TReihenFall> {
protected:
    void Plus() { M.PlusClick(GetParam().Reihe); }
    void Minus() { M.MinusClick(GetParam().Reihe); }
    std::string Lampen() const
    {
        // The value of the TReihe constant serves as the index of the row in Lampen, so its order
        // must match Register 1, Register 2, SpeicherRegister.
        return LampenText(Zustand(M).Lampen[static_cast<std::size_t>(GetParam().Reihe)]);
    }
    std::string Meldung(const char* Zahl) const
    {
        return GetParam().Vorsatz + Zahl + " Lampen gezündet.";
    }

    // GoogleTest builds a new fixture for each test, so every test begins with a freshly started
    // machine.
    TMaschine M = Gestartet();
};

TEST_P(Lampenreihe, PlusZuendetDieLampenDerReiheNach)
{
    // Entry i is the picture after click i + 1. The ninth entry repeats the eighth, because a
    // click on a full row lights nothing more.
    static constexpr std::array<const char*, 9> Bilder { "*.......", "**......", "***.....",
        "****....", "*****...", "******..", "*******.", "********", "********" };
    static constexpr std::array<const char*, 9> Zahlen { "01", "02", "03", "04", "05", "06", "07",
        "08", "08" };
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE("Plus-Klick " + std::to_string(i + 1));
        Plus();
        EXPECT_EQ(M.Zaehler(GetParam().Reihe), i < 8 ? i + 1 : 8);
        EXPECT_EQ(Lampen(), Bilder[i]);
        EXPECT_EQ(M.Meldung(), Meldung(Zahlen[i]));
        EXPECT_EQ(M.Seitentext(), "");
    }
}

TEST_P(Lampenreihe, MinusLoeschtVonObenUndBleibtBeiNull)
{
    // Starting at 5, five clicks reach 0 and the sixth checks the lower bound: the counts run 4,
    // 3, 2, 1, 0, 0.
    SetzeRegister(M, GetParam().Reihe, 5);
    static constexpr std::array<const char*, 6> Bilder { "****....", "***.....", "**......",
        "*.......", "........", "........" };
    static constexpr std::array<const char*, 6> Zahlen { "04", "03", "02", "01", "00", "00" };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("Minus-Klick " + std::to_string(i + 1));
        Minus();
        EXPECT_EQ(M.Zaehler(GetParam().Reihe), i < 5 ? 4 - i : 0);
        EXPECT_EQ(Lampen(), Bilder[i]);
        EXPECT_EQ(M.Meldung(), Meldung(Zahlen[i]));
        EXPECT_EQ(M.Seitentext(), "");
    }
}

TEST_P(Lampenreihe, AnDerGrenzeAendertSichNurDieMeldung)
{
    // A click at 0 still writes its message and clears the side text, so those two fields are
    // expected to differ from a fresh machine.
    Minus();
    TZustand Soll = Zustand(Gestartet());
    Soll.Meldung = Meldung("00");
    Soll.Seitentext = "";
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);

    SetzeRegister(M, GetParam().Reihe, 8);
    // Taken after the row is filled, so the snapshot also holds the texts SetzeRegister left; the
    // extra click must reproduce them exactly.
    const TZustand Voll = Zustand(M);
    Plus();
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Voll);
    EXPECT_EQ(M.Meldung(), Meldung("08"));
}

// Every row is set first, so that a click that strays into another row shows.
TEST_P(Lampenreihe, BeruehrtNurDieEigeneReihe)
{
    SetzeRegister(M, 3, 5, 7);
    const TZustand Vorher = Zustand(M);
    Plus();
    Minus();
    Minus();
    TZustand Soll = Vorher;
    const auto r = static_cast<std::size_t>(GetParam().Reihe);
    const std::array<int, 3> Start { 3, 5, 7 };
    // One plus and two minus clicks take one lamp away in total. Register 2, for example, goes 5,
    // 6, 5, 4.
    const int Neu = Start[r] - 1;
    (r == 0          ? Soll.Register1Zaehler
            : r == 1 ? Soll.Register2Zaehler
                     : Soll.SpeicherRegisterZaehler)
        = Neu;
    // Lamp k sits at index k - 1. With Neu at 4, lamps 1 to 4 are lit and 5 to 8 are dark.
    for (int k = 1; k <= 8; ++k)
        Soll.Lampen[r][k - 1] = k <= Neu;
    Soll.Meldung = Meldung(ZweiStellig(static_cast<unsigned>(Neu)).c_str());
    Soll.Seitentext = "";
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Soll);
}

INSTANTIATE_TEST_SUITE_P(Reihen, Lampenreihe,
    testing::Values(TReihenFall { "Register1", TReihe::Register1, "Register: Im Register 1 sind " },
        TReihenFall { "Register2", TReihe::Register2, "Register: Im Register 2 sind " },
        TReihenFall {
            "SpeicherRegister", TReihe::SpeicherRegister, "Register: Im SpeicherRegister sind " }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Lampen, ErsterPlusKlickLeertDieSeitenleiste)
{
    TMaschine M = Gestartet();
    ASSERT_EQ(M.Seitentext(), "Achte auf die StatusZeile!");
    M.ButtonRegister1PlusClick();
    EXPECT_TRUE(M.Lampe(TReihe::Register1, 1));
    EXPECT_FALSE(M.Lampe(TReihe::Register1, 2));
    EXPECT_EQ(M.Meldung(), "Register: Im Register 1 sind 01 Lampen gezündet.");
    EXPECT_EQ(M.Seitentext(), "");
}

TEST(Lampen, DieSechsKnoepfeGehoerenZuIhrenReihen)
{
    TMaschine M = Gestartet();
    // Register 1 gets 3 - 1 = 2, Register 2 gets 2 - 1 = 1 and the SpeicherRegister 1 + 2 - 1 = 2.
    // The clicks are interleaved so that a button wired to the wrong row spoils two counts. The
    // message belongs to the last click, -S.
    Klicke(M, "+1 +1 +1 +2 +2 +S -1 -2 +S +S -S");
    EXPECT_EQ(M.Register1Zaehler, 2);
    EXPECT_EQ(M.Register2Zaehler, 1);
    EXPECT_EQ(M.SpeicherRegisterZaehler, 2);
    EXPECT_EQ(M.Meldung(), "Register: Im SpeicherRegister sind 02 Lampen gezündet.");
}

}
