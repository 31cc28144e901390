// When a continuous run may be cut as an endless loop: only when no answer of the ids box can
// end it. An answer reaches the program only through lds, so a loop over ids and lds asks until
// the box is cancelled, while a loop whose answers nobody reads ends after one box.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

namespace {

using namespace Hilfe;

const std::string Erfolg = "Computer: Programm erfolgreich ausgeführt.";
const std::string KeineZeichen = "Computer: Fehler: Keine Zeichen in \"Eingabe Display\"!";

std::string Endlos(const char* Zeile)
{
    return std::string("Computer: Fehler: Endlosschleife ab Zeile: ") + Zeile + "!";
}

// Three nested countdowns from the SpeicherRegister at 8: 3,804 steps to stp, and never the
// same state twice. With line 21 jumping to 19 instead of stp, the one state repeated is the
// very last.
TProgramm Zaehlen(bool StattStpSchleife)
{
    TProgramm P { { 1, "lod", R2 }, { 2, "lod", R1 } };
    for (int n = 3; n <= 11; ++n)
        P.push_back({ n, "nop" });
    P.insert(P.end(),
        { { 12, "isz", R1 }, { 13, "jmp", L(22) }, { 14, "isz", R2 }, { 15, "jmp", L(24) },
            { 16, "lod", R1 }, { 17, "dec", R1 }, { 18, "sto", R1 }, { 19, "isz", R1 },
            { 20, "jmp", L(1) },
            StattStpSchleife ? TProgrammzeile { 21, "jmp", L(19) } : TProgrammzeile { 21, "stp" },
            { 22, "dec", R1 }, { 23, "jmp", L(3) }, { 24, "dec", R2 }, { 25, "jmp", L(2) } });
    return P;
}

const TProgramm Echo { { 1, "ids" }, { 2, "lds", L(1) }, { 3, "jmp", L(1) } };
// isz skips the lds while Register 1 is 0.
const TProgramm EchoMitWeiche { { 1, "ids" }, { 2, "isz", R1 }, { 3, "lds", L(1) },
    { 4, "jmp", L(1) } };

struct TRegelFall {
    const char* Name;
    TProgramm Programm;
    std::array<int, 3> Register; // R1, R2, SR before the run
    std::vector<std::optional<std::string>> Antworten; // std::nullopt or past the end: cancel
    int Aufrufe;
    std::string Meldung;
    int Zeilennummer;
    std::string DisplayStore = Leerzeichen(21);
    friend void PrintTo(const TRegelFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Schleifenregel : public testing::TestWithParam<TRegelFall> { };

TEST_P(Schleifenregel, Dauerlauf)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    SetzeRegister(M, F.Register[0], F.Register[1], F.Register[2]);
    Schreibe(M, F.Programm);
    M.SetzeEingabeDisplay("abc");
    TSkriptPort Port(M, F.Antworten);
    M.SetzeEingabePort(&Port);

    M.BitBtnStartClick();

    EXPECT_EQ(Port.Aufrufe, F.Aufrufe);
    EXPECT_EQ(M.Meldung(), F.Meldung);
    EXPECT_EQ(M.Zeilennummer, F.Zeilennummer);
    EXPECT_EQ(Zitat(M.DisplayStore()), Zitat(F.DisplayStore));
    EXPECT_FALSE(M.Einzelschrittschalter);
    // A loop is reported before a box opens, never while one is open.
    for (const TZustand& Beim : Port.BeimFragen) {
        EXPECT_EQ(Beim.Zellen[Beim.Zeilennummer][1], "   ids");
        EXPECT_EQ(Beim.Meldung, "Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!");
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schleifenregel,
    testing::Values(TRegelFall { "echo_dreimal_beantwortet_dann_abgebrochen", Echo, { 0, 0, 0 },
                        { "HALLO", "WELT", "!" }, 4, KeineZeichen, 2, "!ELTO" + Leerzeichen(16) },
        TRegelFall {
            "echo_sofort_abgebrochen", Echo, { 0, 0, 0 }, { std::nullopt }, 1, KeineZeichen, 2 },
        // lds before ids in the loop: every answer is read on the next round.
        TRegelFall { "echo_lds_zuerst", { { 1, "lds", L(1) }, { 2, "ids" }, { 3, "jmp", L(1) } },
            { 0, 0, 0 }, { "x", "y" }, 3, KeineZeichen, 1, "ybc" + Leerzeichen(18) },
        TRegelFall { "ids_jmp_fragt_einmal", { { 1, "ids" }, { 2, "jmp", L(1) } }, { 0, 0, 0 },
            { "a", "b", "c" }, 1, Endlos("01"), 1 },
        TRegelFall { "zwei_ids_ohne_lds", { { 1, "ids" }, { 2, "ids" }, { 3, "jmp", L(1) } },
            { 0, 0, 0 }, { "a", "b", "c" }, 2, Endlos("01"), 1 },
        TRegelFall { "lds_auf_einem_zweig_den_die_antwort_nicht_erreicht", EchoMitWeiche,
            { 0, 0, 0 }, { "a", "b" }, 1, Endlos("01"), 1 },
        TRegelFall { "lds_auf_dem_zweig_der_laeuft", EchoMitWeiche, { 1, 0, 0 }, { "a", "b" }, 3,
            KeineZeichen, 3, "b" + Leerzeichen(20) },
        // After the box the loop behind it is found as before.
        TRegelFall { "schleife_hinter_ids", { { 1, "ids" }, { 2, "nop" }, { 3, "jmp", L(2) } },
            { 0, 0, 0 }, { "a" }, 1, Endlos("02"), 2 },
        // Each round comes to the ids with another Register 1: no state repeats.
        TRegelFall { "ids_in_einem_countdown",
            { { 1, "ids" }, { 2, "dec", R1 }, { 3, "isz", R1 }, { 4, "jmp", L(1) }, { 5, "stp" } },
            { 3, 0, 0 }, { "a", "b", "c" }, 3, Erfolg, 5 },
        TRegelFall { "ohne_ids_jmp_auf_sich_selbst", { { 1, "jmp", L(1) } }, { 0, 0, 0 }, {}, 0,
            Endlos("01"), 1 },
        TRegelFall {
            "ohne_ids_zaehlprogramm_endet", Zaehlen(false), { 0, 0, 8 }, {}, 0, Erfolg, 21 },
        TRegelFall { "ohne_ids_zaehlprogramm_schleife_am_ende", Zaehlen(true), { 0, 0, 8 }, {}, 0,
            Endlos("19"), 19 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

}
