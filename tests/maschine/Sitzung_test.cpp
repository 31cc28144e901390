// The lesson session as a front end drives it: which actions are undo steps and which are none,
// undo and redo back to whole stands, the slow run's stop rules, and the open exercise with its
// template, its cases and whether its verdict still belongs to the program.
#include "MaschineHilfe.h"
#include "Sitzung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Hilfe;

// A front end without a window: it tells the session around each action what changed, as the
// window does after its redraw, and refuses while Gesperrt, as the window does under a dialog.
struct TVorn {
    TSitzung S;
    TMaschine& M = S.Maschine();
    bool Gesperrt = false;
    std::vector<std::string> Gelaufen;

    static TUmfang Umfang(const TZustand& Vorher, TZustand Nachher)
    {
        if (Vorher == Nachher)
            return TUmfang::Nichts;
        Nachher.Meldung = Vorher.Meldung;
        Nachher.Seitentext = Vorher.Seitentext;
        return Vorher == Nachher ? TUmfang::NurStatus : TUmfang::Mehr;
    }

    bool Ausfuehren(TAktionsart Art, std::string_view Name, const std::function<void()>& Tun)
    {
        if (Gesperrt)
            return false;
        const TZustand Vorher = Zustand(M);
        S.AktionBeginnt(Art);
        Tun();
        S.AktionFertig(Art, Name, Umfang(Vorher, Zustand(M)));
        Gelaufen.emplace_back(Name);
        return true;
    }
    TAusfuehren Ausfuehrer()
    {
        return [this](TAktionsart Art, std::string_view Name, const std::function<void()>& Tun) {
            return Ausfuehren(Art, Name, Tun);
        };
    }
    void Klick(std::string_view Name, std::string_view Skript)
    {
        Ausfuehren(TAktionsart::Klick, Name, [&] { Klicke(M, Skript); });
    }
    void Tippen(std::string_view Text)
    {
        Ausfuehren(TAktionsart::Eingabe, "Eingabe", [&] { M.SetzeEingabeDisplay(Text); });
    }
    bool Rueckgaengig()
    {
        bool Geladen = false;
        Ausfuehren(TAktionsart::Rueckgaengig, TVerlauf::NameRueckgaengig,
            [&] { Geladen = S.Verlauf().Rueckgaengig(); });
        return Geladen;
    }
    bool Wiederholen()
    {
        bool Geladen = false;
        Ausfuehren(TAktionsart::Wiederholen, TVerlauf::NameWiederholen,
            [&] { Geladen = S.Verlauf().Wiederholen(); });
        return Geladen;
    }
};

// --- The history ----------------------------------------------------------------------------

struct TVerlaufsfall {
    const char* Name;
    std::function<void(TVorn&)> Aktionen;
    std::size_t Schritte;
    std::string RueckgaengigText;
};

class Verlaufsregeln : public testing::TestWithParam<TVerlaufsfall> { };

TEST_P(Verlaufsregeln, SchritteUndNamen)
{
    TVorn V;
    V.Ausfuehren(TAktionsart::Programmstart, "Programmstart", [&] { V.M.FormCreate(); });
    GetParam().Aktionen(V);
    EXPECT_EQ(V.S.Verlauf().Schritte(), GetParam().Schritte);
    EXPECT_EQ(V.S.Verlauf().RueckgaengigText(), GetParam().RueckgaengigText);
    EXPECT_EQ(V.S.Verlauf().WiederholenText(), "Wiederholen");
}

auto Datei(TAktionsart Art, std::string_view Name, std::string Zeile)
{
    return
        [Art, Name, Zeile](TVorn& V) { V.Ausfuehren(Art, Name, [&] { V.M.DateiMeldung(Zeile); }); };
}

INSTANTIATE_TEST_SUITE_P(Sitzung, Verlaufsregeln,
    testing::Values(TVerlaufsfall { "Programmstart", [](TVorn&) {}, 0, "Rückgängig" },
        TVerlaufsfall { "Klick", [](TVorn& V) { V.Klick("Lampe dazu (Register 1)", "+1"); }, 1,
            "Rückgängig: Lampe dazu (Register 1)" },
        TVerlaufsfall { "NichtsGeaendert",
            [](TVorn& V) {
                V.Klick("a", "-S");
                V.Klick("b", "-S");
            },
            1, "Rückgängig: a" },
        TVerlaufsfall { "DateimeldungAllein",
            [](TVorn& V) {
                V.Klick("Lampe", "+1");
                Datei(TAktionsart::Datei, "Datei", "Datei: Programm in „x“ gespeichert.")(V);
            },
            1, "Rückgängig: Lampe" },
        TVerlaufsfall { "AufgabeOhneVorlage",
            [](TVorn& V) {
                Datei(TAktionsart::Vorlage, "Aufgabe öffnen", "Datei: Aufgabe „A“ geöffnet.")(V);
            },
            0, "Rückgängig" },
        // Only file actions are none when they change only the status bar.
        TVerlaufsfall { "FallNurStatus",
            [](TVorn& V) {
                Datei(TAktionsart::FallEinstellen, "Fall einstellen", "Aufgabe: Fall 1.")(V);
            },
            1, "Rückgängig: Fall einstellen" },
        TVerlaufsfall { "KlickNurStatus",
            [](TVorn& V) { Datei(TAktionsart::Klick, "Datei", "Datei: x")(V); }, 1,
            "Rückgängig: Datei" },
        TVerlaufsfall { "TippenIstEinSchritt",
            [](TVorn& V) {
                V.Tippen("a");
                V.Tippen("ab");
                V.Tippen("abc");
            },
            1, "Rückgängig: Eingabe" },
        TVerlaufsfall { "TippenZurueckZumAnfang",
            [](TVorn& V) {
                V.Klick("Lampe", "+1");
                V.Tippen("x");
                V.Tippen("");
            },
            1, "Rückgängig: Lampe" },
        TVerlaufsfall { "TippenNachKlick",
            [](TVorn& V) {
                V.Tippen("a");
                V.Klick("Lampe", "+1");
                V.Tippen("ab");
            },
            3, "Rückgängig: Eingabe" },
        TVerlaufsfall { "Verschachtelt",
            [](TVorn& V) {
                V.Ausfuehren(TAktionsart::Klick, "außen", [&] {
                    V.Klick("innen", "+2");
                    Klicke(V.M, "+1");
                });
            },
            1, "Rückgängig: außen" }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Undo brings back the whole stand before a step, redo the one after; an Einzelschritt taken
// back lets the run go on from there, and a new step drops what could be done again.
TEST(Sitzung, RueckgaengigUndWiederholen)
{
    TVorn V;
    Schreibe(V.M, { { 1, "inc", R1 }, { 2, "inc", R1 }, { 3, "stp" } });
    std::vector<std::string> Staende { V.M.Stand() };
    for (int i = 0; i < 3; ++i) {
        V.Klick("Einzelschritt", "Schritt");
        Staende.push_back(V.M.Stand());
    }
    EXPECT_EQ(V.M.Meldung(), "Computer: Programm erfolgreich ausgeführt.");
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(V.Rueckgaengig());
        EXPECT_EQ(V.M.Stand(), Staende[i]);
    }
    EXPECT_FALSE(V.Rueckgaengig());
    EXPECT_EQ(V.S.Verlauf().WiederholenText(), "Wiederholen: Einzelschritt");
    ASSERT_TRUE(V.Wiederholen());
    EXPECT_EQ(V.M.Stand(), Staende[1]);
    V.Klick("Einzelschritt", "Schritt");
    EXPECT_EQ(V.M.Stand(), Staende[2]);
    EXPECT_EQ(V.S.Verlauf().WiederholbareSchritte(), 0u);
    EXPECT_FALSE(V.Wiederholen());
}

// While an action runs (a run waiting for its ids box), its step is not complete: nothing is
// taken back inside it.
TEST(Sitzung, KeinRueckgaengigWaehrendEinerAktion)
{
    TVorn V;
    V.Klick("Lampe", "+1");
    V.Ausfuehren(TAktionsart::Klick, "Start", [&] {
        EXPECT_FALSE(V.S.Verlauf().KannRueckgaengig());
        EXPECT_FALSE(V.S.Verlauf().Rueckgaengig());
        Klicke(V.M, "+2");
    });
    EXPECT_EQ(V.S.Verlauf().Schritte(), 2u);
    EXPECT_TRUE(V.S.Verlauf().KannRueckgaengig());
}

TEST(Sitzung, TausendSchritteInBegrenztemSpeicher)
{
    TVorn V;
    std::vector<std::string> Staende;
    for (int i = 0; i < 1100; ++i) {
        V.Klick("Lampe dazu (Register 1)", i % 16 < 8 ? "+1" : "-1");
        Staende.push_back(V.M.Stand());
    }
    const TVerlauf& H = V.S.Verlauf();
    EXPECT_EQ(H.Schritte(), TVerlauf::Grenze);
    EXPECT_LT(H.Speicherbedarf(), 1'000'000u);
    while (V.Rueckgaengig()) { }
    EXPECT_EQ(V.M.Stand(), Staende[1100 - 1 - TVerlauf::Grenze]);
    while (V.Wiederholen()) { }
    EXPECT_EQ(V.M.Stand(), Staende.back());
}

// --- The slow run ---------------------------------------------------------------------------

struct TLauffall {
    const char* Name;
    TProgramm Programm;
    int Takte; // ticks given at most
    int Schritte; // Einzelschritte run
    bool LaeuftNoch;
};

class Langsamregeln : public testing::TestWithParam<TLauffall> { };

TEST_P(Langsamregeln, HaeltWoEinKlickEndet)
{
    const TLauffall& F = GetParam();
    TVorn V;
    Schreibe(V.M, F.Programm);
    TLangsamlauf& L = V.S.Langsamlauf();
    ASSERT_TRUE(L.Starten());
    EXPECT_FALSE(L.Starten());
    for (int i = 0; i < F.Takte; ++i)
        L.Takt(V.Ausfuehrer());
    EXPECT_EQ(static_cast<int>(V.Gelaufen.size()), F.Schritte);
    EXPECT_EQ(V.S.Verlauf().Schritte(), static_cast<std::size_t>(F.Schritte));
    EXPECT_EQ(L.Laeuft(), F.LaeuftNoch);
}

INSTANTIATE_TEST_SUITE_P(Sitzung, Langsamregeln,
    testing::Values(
        // Three steps and stp: the end of the run.
        TLauffall {
            "BisZumEnde", { { 1, "inc", R1 }, { 2, "inc", R1 }, { 3, "stp" } }, 10, 3, false },
        TLauffall { "Unterwegs", { { 1, "inc", R1 }, { 2, "jmp", L(1) } }, 5, 5, true },
        // Right after the ids step the pupil types before the run goes on.
        TLauffall { "NachIds", { { 1, "inc", R1 }, { 2, "ids" }, { 3, "stp" } }, 10, 2, false },
        TLauffall { "IdsZuerst", { { 1, "ids" }, { 2, "stp" } }, 10, 1, false },
        // A failing step ends the run as a click does.
        TLauffall { "Fehler", { { 1, "dec", R2 } }, 10, 1, false }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Sitzung, LangsamHaeltWennDerSchrittAbgelehntWird)
{
    TVorn V;
    Schreibe(V.M, { { 1, "inc", R1 }, { 2, "jmp", L(1) } });
    TLangsamlauf& L = V.S.Langsamlauf();
    ASSERT_TRUE(L.Starten());
    L.Takt(V.Ausfuehrer());
    V.Gesperrt = true;
    L.Takt(V.Ausfuehrer());
    EXPECT_FALSE(L.Laeuft());
    V.Gesperrt = false;
    L.Takt(V.Ausfuehrer());
    EXPECT_EQ(V.Gelaufen.size(), 1u);
}

// A key stops the run and does nothing else up to its release, as the shortcut (F8 would start
// it again) nor as typing; a key held since before the start, or one pressed while nothing
// runs, passes.
TEST(Sitzung, LangsamTasten)
{
    TVorn V;
    TLangsamlauf& L = V.S.Langsamlauf();
    constexpr int F8 = 1000, A = 65;
    EXPECT_FALSE(L.Taste(A, true, false));
    EXPECT_FALSE(L.HoertZu());

    ASSERT_TRUE(L.Starten());
    EXPECT_FALSE(L.Taste(A, true, true));
    EXPECT_TRUE(L.Laeuft());
    EXPECT_TRUE(L.Taste(F8, true, false));
    EXPECT_FALSE(L.Laeuft());
    EXPECT_TRUE(L.HoertZu());
    EXPECT_TRUE(L.Taste(F8, true, false));
    EXPECT_TRUE(L.Taste(F8, false, false));
    EXPECT_FALSE(L.HoertZu());
    EXPECT_FALSE(L.Taste(F8, true, false));

    // Another key after the stopping one passes, and the stopping one is free again.
    ASSERT_TRUE(L.Starten());
    EXPECT_TRUE(L.Taste(A, true, false));
    EXPECT_FALSE(L.Taste(F8, true, false));
    EXPECT_FALSE(L.HoertZu());

    // A key pressed without its shortcut stage stops the run and is taken, nothing more.
    ASSERT_TRUE(L.Starten());
    EXPECT_TRUE(L.Taste(A, false, false));
    EXPECT_FALSE(L.Laeuft());
    EXPECT_FALSE(L.HoertZu());

    for (auto Halt : { &TLangsamlauf::Mausklick, &TLangsamlauf::Verdeckt }) {
        ASSERT_TRUE(L.Starten());
        (L.*Halt)();
        EXPECT_FALSE(L.Laeuft());
    }
}

TEST(Sitzung, LangsamTempo)
{
    TVorn V;
    TLangsamlauf& L = V.S.Langsamlauf();
    EXPECT_EQ(L.Tempo(), 2);
    EXPECT_EQ(L.Intervall(), 500);
    for (const int T : { 0, 3, -1, 1000 })
        EXPECT_FALSE(L.SetzeTempo(T)) << T;
    EXPECT_EQ(L.Tempo(), 2);
    ASSERT_TRUE(L.SetzeTempo(10));
    EXPECT_EQ(L.Intervall(), 100);
    EXPECT_EQ(TLangsamlauf::Tempotext(1), "1 Schritt pro Sekunde");
    EXPECT_EQ(TLangsamlauf::Tempotext(5), "5 Schritte pro Sekunde");
}

// --- The open exercise ----------------------------------------------------------------------

const std::string Addieren = "Brimlo-Aufgabe 1\n"
                             "Titel: Addieren\n"
                             "Text: Zähle Register 2 zu Register 1 dazu.\n"
                             "Fall: R1=3 R2=2 -> R1=5\n"
                             "Fall: R1=0 R2=4 Eingabe=\"ab\" -> R1=4 R2=0\n"
                             "Fall verborgen: R1=4 R2=4 -> R1=8\n";

const std::string Vorlage = "01 isz 2\n02 jmp 04\n03 stp\n";

Aufgabe::TAufgabe Lies(const std::string& Text)
{
    Aufgabe::TAufgabe A;
    Programmdatei::TFehler F;
    EXPECT_TRUE(Aufgabe::Lesen(Text, A, F)) << Programmdatei::FehlerMeldung("x", F);
    return A;
}

TEST(Sitzung, AufgabeMitVorlageIstEinSchritt)
{
    TVorn V;
    V.Klick("Lampe", "+1");
    Schreibe(V.M, { { 5, "inc", R1 } });
    const std::string Vorher = V.M.Stand();
    TUebung& U = V.S.Uebung();
    ASSERT_TRUE(
        U.Oeffnen(Lies(Addieren + Vorlage), "Datei: Aufgabe „A“ geöffnet.", V.Ausfuehrer()));
    EXPECT_TRUE(U.Offen());
    EXPECT_EQ(U.Aufgabe().Titel, "Addieren");
    EXPECT_EQ(V.M.Zelle(TMaschine::SpalteBefehl, 1), "   isz");
    EXPECT_EQ(V.M.Zelle(TMaschine::SpalteBefehl, 5), "");
    EXPECT_EQ(V.M.Meldung(), "Datei: Aufgabe „A“ geöffnet.");
    EXPECT_EQ(V.S.Verlauf().RueckgaengigText(), "Rückgängig: Aufgabe öffnen");
    ASSERT_TRUE(V.Rueckgaengig());
    EXPECT_EQ(V.M.Stand(), Vorher);
}

TEST(Sitzung, AufgabeOhneVorlageLaesstDasProgramm)
{
    TVorn V;
    Schreibe(V.M, { { 1, "inc", R1 } });
    TUebung& U = V.S.Uebung();
    V.Gesperrt = true;
    EXPECT_FALSE(U.Oeffnen(Lies(Addieren), "Datei: x", V.Ausfuehrer()));
    EXPECT_FALSE(U.Offen());
    V.Gesperrt = false;
    ASSERT_TRUE(U.Oeffnen(Lies(Addieren), "Datei: x", V.Ausfuehrer()));
    EXPECT_EQ(V.M.Zelle(TMaschine::SpalteBefehl, 1), "   inc");
    EXPECT_EQ(V.S.Verlauf().Schritte(), 0u);
    U.Schliessen();
    EXPECT_FALSE(U.Offen());
}

TEST(Sitzung, FallEinstellen)
{
    TVorn V;
    TUebung& U = V.S.Uebung();
    EXPECT_FALSE(U.FallEinstellen(1, V.Ausfuehrer()));
    EXPECT_TRUE(U.Pruefen().Faelle.empty());
    EXPECT_FALSE(U.UrteilGilt());
    ASSERT_TRUE(U.Oeffnen(Lies(Addieren), "Datei: x", V.Ausfuehrer()));
    // No such case, and a hidden one: nothing runs.
    for (const int Nummer : { 0, 4, -1, 3 })
        EXPECT_FALSE(U.FallEinstellen(Nummer, V.Ausfuehrer())) << Nummer;
    EXPECT_EQ(V.Gelaufen.size(), 1u);
    ASSERT_TRUE(U.FallEinstellen(2, V.Ausfuehrer()));
    EXPECT_EQ(V.M.Meldung(), "Aufgabe: Fall 2 eingestellt.");
    EXPECT_EQ(V.M.Zaehler(TReihe::Register2), 4);
    EXPECT_EQ(V.M.EingabeDisplay(), "ab");
    EXPECT_EQ(V.S.Verlauf().RueckgaengigText(), "Rückgängig: Fall einstellen");
    V.Gesperrt = true;
    EXPECT_FALSE(U.FallEinstellen(1, V.Ausfuehrer()));
}

// The verdict belongs to the instructions and operands it was given for: lamps do not count,
// another line does, and undoing back to the checked program makes it its own again.
TEST(Sitzung, UrteilGehoertZumProgramm)
{
    TVorn V;
    TUebung& U = V.S.Uebung();
    ASSERT_TRUE(U.Oeffnen(Lies(Addieren), "Datei: x", V.Ausfuehrer()));
    EXPECT_FALSE(U.UrteilGilt());
    V.Ausfuehren(TAktionsart::Datei, "Programm öffnen", [&] {
        Schreibe(V.M,
            { { 1, "isz", R2 }, { 2, "jmp", L(4) }, { 3, "stp" }, { 4, "dec", R2 },
                { 5, "inc", R1 }, { 6, "jmp", L(1) } });
    });
    const std::string Stand = V.M.Stand();
    const Pruefung::TErgebnis& E = U.Pruefen();
    EXPECT_TRUE(E.Bestanden);
    EXPECT_EQ(V.M.Stand(), Stand);
    EXPECT_EQ(U.Urteilsnummer(), 1u);
    EXPECT_TRUE(U.UrteilGilt());
    V.Klick("Lampe", "+1 +S");
    EXPECT_TRUE(U.UrteilGilt());
    V.Ausfuehren(TAktionsart::Klick, "Befehl inc", [&] { Schreibe(V.M, { { 7, "inc", R1 } }); });
    EXPECT_FALSE(U.UrteilGilt());
    ASSERT_TRUE(V.Rueckgaengig());
    EXPECT_TRUE(U.UrteilGilt());
    EXPECT_TRUE(U.Pruefen().Bestanden);
    EXPECT_EQ(U.Urteilsnummer(), 2u);
    ASSERT_TRUE(U.Oeffnen(Lies(Addieren), "Datei: y", V.Ausfuehrer()));
    EXPECT_FALSE(U.Urteil());
    EXPECT_FALSE(U.UrteilGilt());
}

}
