// The compact stand of the machine that undo keeps: loaded into another machine it gives the
// same state and, from then on, the same behaviour as the machine it was taken from.
#include "MaschineHilfe.h"
#include "Standaufbau.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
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

// A page cannot block while the box waits: the user clicks on, and undo keeps each click.
TEST(StandWartend, NachKlicksWaehrendDieBoxWartet)
{
    for (const char* Klicks : { "Z03 +1 +S", "Z05 jmp", "Z05 jmp Z02" }) {
        SCOPED_TRACE(Klicks);
        TMaschine Original = Gestartet();
        Schreibe(Original, { { 1, "ids" }, { 2, "lds", L(1) }, { 3, "stp" } });
        Original.BitBtnStartClick();
        Klicke(Original, Klicks);
        ASSERT_TRUE(Original.WartetAufEingabe());

        TMaschine Geladen = Gestartet();
        Geladen.StandLaden(Original.Stand());
        EXPECT_EQ(Geladen.Stand(), Original.Stand());
        Original.EingabeBeantworten("x");
        Geladen.EingabeBeantworten("x");
        EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Geladen), Zustand(Original));
    }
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

// --- Bytes that no machine gives -------------------------------------------------------------

// The head of a stand as Stand writes it.
using Standaufbau::Kopf;
using Standaufbau::TSchalter;

// A continuous run that waits for its ids answer: the stand with the most in it.
TMaschine WartendeMaschine()
{
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "ids" }, { 2, "lds", L(1) }, { 3, "jmp", L(1) } });
    M.SetzeEingabeDisplay("abc");
    M.BitBtnStartClick();
    return M;
}

std::string Wartend() { return WartendeMaschine().Stand(); }

// Three steps done, so that the step count is one byte: where it stands follows from the
// three texts before it, each a length byte and its bytes.
TMaschine GelaufeneMaschine()
{
    TMaschine M = Gestartet();
    Schreibe(M, { { 1, "inc", R1 }, { 2, "inc", R2 }, { 3, "stp" } });
    M.SetzeEingabeDisplay("abcdefg");
    M.BitBtnStartClick();
    return M;
}

std::string Gelaufen() { return GelaufeneMaschine().Stand(); }

std::size_t SchritteStelle(const TMaschine& M)
{
    return Kopf::Display + TMaschine::AnzahlFeldElemente + 3 + M.EingabeDisplay().size()
        + M.Meldung().size() + M.Seitentext().size();
}

std::string Mit(std::string S, std::size_t Stelle, std::uint8_t Byte)
{
    S.at(Stelle) = static_cast<char>(Byte);
    return S;
}

std::string Ersetzt(std::string S, std::string_view Alt, std::string_view Neu)
{
    const std::size_t Stelle = S.find(Alt);
    if (Stelle == std::string::npos)
        throw std::logic_error("nicht im Stand: " + std::string(Alt));
    return S.replace(Stelle, Alt.size(), Neu);
}

std::uint8_t SchalterVon(const std::string& S)
{
    return static_cast<std::uint8_t>(S[Kopf::Schalter]);
}

struct TKaputtFall {
    const char* Name;
    std::function<std::string()> Bytes;
    friend void PrintTo(const TKaputtFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

const TKaputtFall KaputtFaelle[] = {
    // A box waits only on a line of the table, and only in a continuous run.
    { "box_wartet_in_zeile_26", [] { return Mit(Wartend(), Kopf::Zeile, 26); } },
    { "box_wartet_in_zeile_255", [] { return Mit(Wartend(), Kopf::Zeile, 255); } },
    { "box_wartet_ohne_dauerlauf",
        [] {
            const std::string S = Wartend();
            return Mit(S, Kopf::Schalter, SchalterVon(S) & ~TSchalter::Zwang);
        } },
    // The capture line is one a line button chose.
    { "fangzeile_26", [] { return Mit(Gelaufen(), Kopf::Fangzeile, 26); } },
    { "zeilenfang_offen_in_zeile_26",
        [] {
            const std::string S = Mit(Gelaufen(), Kopf::Fangzeile, 26);
            return Mit(S, Kopf::Schalter, SchalterVon(S) | TSchalter::Jump);
        } },
    { "zeilenfang_offen_ohne_zeile",
        [] {
            const std::string S = Mit(Gelaufen(), Kopf::Fangzeile, 0);
            return Mit(S, Kopf::Schalter, SchalterVon(S) | TSchalter::Jump);
        } },
    { "register1_9", [] { return Mit(Gelaufen(), Kopf::Register1, 9); } },
    { "register2_200", [] { return Mit(Gelaufen(), Kopf::Register2, 200); } },
    { "speicherregister_9", [] { return Mit(Gelaufen(), Kopf::Speicher, 9); } },
    { "unbekannter_schalter_64",
        [] {
            const std::string S = Gelaufen();
            return Mit(S, Kopf::Schalter, SchalterVon(S) | 64);
        } },
    { "unbekannter_schalter_128",
        [] {
            const std::string S = Gelaufen();
            return Mit(S, Kopf::Schalter, SchalterVon(S) | 128);
        } },
    // Whether the run has opened boxes since its last lds is written only while one waits, and
    // must agree with the boxes it names.
    { "keine_box_gefragt_ohne_wartende_box",
        [] {
            const std::string S = Gelaufen();
            return Mit(S, Kopf::Schalter, SchalterVon(S) | TSchalter::GefragtLeer);
        } },
    { "keine_box_gefragt_und_doch_eine",
        [] {
            const std::string S = Wartend();
            return Mit(S, Kopf::Schalter, SchalterVon(S) | TSchalter::GefragtLeer);
        } },
    // The last byte of the record of boxes has room for bits beyond its states.
    { "box_jenseits_der_zustaende",
        [] {
            const std::string S = Wartend();
            return Mit(S, S.size() - 1, static_cast<std::uint8_t>(S.back()) | 0x80);
        } },
    { "eingabe_mit_acht_zeichen",
        [] {
            return Ersetzt(Gelaufen(),
                "\x07"
                "abcdefg",
                "\x08"
                "abcdefgh");
        } },
    // Numbers in their shortest form only, and none beyond 64 bits.
    { "schritte_nicht_kuerzest",
        [] {
            const TMaschine M = GelaufeneMaschine();
            std::string S = M.Stand();
            return S.replace(SchritteStelle(M), 1, "\x83\x00", 2);
        } },
    { "schritte_ueber_64_bit",
        [] {
            const TMaschine M = GelaufeneMaschine();
            std::string S = M.Stand();
            return S.replace(SchritteStelle(M), 1, std::string(9, '\xff') + '\x02');
        } },
    // A frame as start-up writes it is always left out.
    { "rahmen_ausgeschrieben",
        [] {
            TMaschine M = GelaufeneMaschine();
            M.SetzeZelle(TMaschine::SpalteNummer, 7, "   0x");
            return Ersetzt(M.Stand(), "\x05   0x", "\x05   07");
        } },
};

class StandUnmoeglich : public testing::TestWithParam<TKaputtFall> { };

// Refused, and the machine stays as it was and goes on as one that never saw the bytes.
TEST_P(StandUnmoeglich, WirdAbgelehntUndLaesstDieMaschineWieSieWar)
{
    // Sound bytes of every case load; the change alone is what is refused.
    for (const std::string& Heil : { Wartend(), Gelaufen() })
        EXPECT_NO_THROW(TMaschine().StandLaden(Heil));
    const std::string Bytes = GetParam().Bytes();
    TMaschine M = WartendeMaschine();
    TMaschine Zwilling = WartendeMaschine();
    EXPECT_THROW(M.StandLaden(Bytes), std::invalid_argument);
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Zustand(Zwilling));
    EXPECT_EQ(M.Stand(), Zwilling.Stand());
    M.EingabeBeantworten("xyz");
    Zwilling.EingabeBeantworten("xyz");
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(M), Zustand(Zwilling));
}

INSTANTIATE_TEST_SUITE_P(Faelle, StandUnmoeglich, testing::ValuesIn(KaputtFaelle),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Texts the buttons never write keep to their cells, the frame's too.
TEST(StandFremd, TraegtJedeZelleWieSieGeschriebenWurde)
{
    TMaschine Original = Gestartet();
    Original.SetzeZelle(TMaschine::SpalteNummer, 3, "drei");
    Original.SetzeZelle(TMaschine::SpalteBefehl, 0, "");
    Original.SetzeZelle(TMaschine::SpalteBefehl, 4, "   JMP");
    Original.SetzeZelle(TMaschine::SpalteOperand, 4, "  007");
    Original.SetzeZelle(TMaschine::SpalteZeiger, 4, " <---");
    Original.SetzeZelle(TMaschine::SpalteOperand, 5, "   100");
    TMaschine Geladen;
    Geladen.StandLaden(Original.Stand());
    EXPECT_PRED_FORMAT2(GleicherZustand, Zustand(Geladen), Zustand(Original));
    EXPECT_EQ(Geladen.Stand(), Original.Stand());
}

}
