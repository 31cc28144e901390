// Undo and redo through the real window, under the offscreen platform: from the call until the
// window has painted the state brought back; and the memory that a thousand kept steps take.
#include "Berichter.h"
#include "Fensterbank.h"
#include "Programme.h"
#include "Rueckgaengig.h"
#include "Unit1.h"
#include "Zusammenbau.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

TMalZaehler* MalZaehler = nullptr;

struct TFenster {
    std::unique_ptr<TFormBrimlo> Form;
    TRueckgaengig* Rueckgaengig = nullptr;
};

TFenster NeuesFenster()
{
    TFenster F;
    F.Form = std::make_unique<TFormBrimlo>();
    F.Rueckgaengig = AnbautenErzeugen(*F.Form).Rueckgaengig;
    F.Form->show();
    if (!QTest::qWaitForWindowExposed(F.Form.get()))
        std::fprintf(stderr, "Das Fenster wurde nicht sichtbar.\n");
    Zeigen();
    return F;
}

QPushButton* Knopf(TFormBrimlo& Form, const QString& Name)
{
    auto* K = Form.findChild<QPushButton*>(Name);
    if (!K) {
        std::fprintf(stderr, "Kein Knopf %s\n", qPrintable(Name));
        std::exit(1);
    }
    return K;
}

void Klicken(TFormBrimlo& Form, const char* Name)
{
    QTest::mouseClick(Knopf(Form, QLatin1String(Name)), Qt::LeftButton);
    Zeigen();
}

// The program written through the window, so that every line is an undo step as well.
void Programm(TFenster& F)
{
    TMaschine& M = F.Form->Maschine();
    F.Form->Ausfuehren(TAktionsart::Klick, QStringLiteral("Programm"), [&M] {
        Messprogramm::Schreibe(M, Messprogramm::Gemischt());
        M.SetzeEingabeDisplay(Messprogramm::GemischtEingabe);
    });
    Zeigen();
}

// Never inlined, so that a profile can be limited to it.
[[gnu::noinline]] bool UndZeigen(bool Zurueck, TRueckgaengig& R, long long& Gemalt)
{
    const long long Vorher = MalZaehler->Anzahl;
    const bool Gelungen = Zurueck ? R.Rueckgaengig() : R.Wiederholen();
    Zeigen();
    Gemalt += MalZaehler->Anzahl - Vorher;
    return Gelungen;
}

void Abschliessen(benchmark::State& State, long long Gemalt, bool Gelungen)
{
    if (!Gelungen)
        State.SkipWithError("Nichts rückgängig zu machen.");
    else if (Gemalt == 0)
        State.SkipWithError("Das Fenster hat nichts gemalt.");
    State.counters["Malereignisse"]
        = benchmark::Counter(static_cast<double>(Gemalt), benchmark::Counter::kAvgIterations);
}

// Each iteration measures one undo (or redo) until painted; the redo (or undo) that brings the
// window back for the next iteration is not measured.
void Messen(benchmark::State& State, TFenster& F, bool Zurueck)
{
    long long Gemalt = 0;
    long long Nebenbei = 0;
    bool Gelungen = true;
    for (auto _ : State) {
        Gelungen = UndZeigen(Zurueck, *F.Rueckgaengig, Gemalt) && Gelungen;
        State.PauseTiming();
        Gelungen = UndZeigen(!Zurueck, *F.Rueckgaengig, Nebenbei) && Gelungen;
        State.ResumeTiming();
    }
    Abschliessen(State, Gemalt, Gelungen);
}

// Taking back one Einzelschritt of a run of the mixed program, and doing it again: the pointer
// moves back a line or two, the lamps and the status texts change.
void Einzelschritt(benchmark::State& State, bool Zurueck)
{
    TFenster F = NeuesFenster();
    Programm(F);
    for (int i = 0; i < 9; ++i)
        Klicken(*F.Form, "BitBtnEinzelschritt");
    if (!Zurueck)
        F.Rueckgaengig->Rueckgaengig();
    Zeigen();
    Messen(State, F, Zurueck);
}

void RueckgaengigEinzelschritt(benchmark::State& State) { Einzelschritt(State, true); }
BENCHMARK(RueckgaengigEinzelschritt)->Unit(benchmark::kMicrosecond)->UseRealTime();
void WiederholenEinzelschritt(benchmark::State& State) { Einzelschritt(State, false); }
BENCHMARK(WiederholenEinzelschritt)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The largest change one step can take back: a Reset after a run through a full program, so
// that the whole table, the lamps and the display store come back.
void Reset(benchmark::State& State, bool Zurueck)
{
    TFenster F = NeuesFenster();
    Programm(F);
    Klicken(*F.Form, "BitBtnStart");
    Klicken(*F.Form, "BitBtnReset");
    if (!Zurueck)
        F.Rueckgaengig->Rueckgaengig();
    Zeigen();
    Messen(State, F, Zurueck);
}

void RueckgaengigReset(benchmark::State& State) { Reset(State, true); }
BENCHMARK(RueckgaengigReset)->Unit(benchmark::kMicrosecond)->UseRealTime();
void WiederholenReset(benchmark::State& State) { Reset(State, false); }
BENCHMARK(WiederholenReset)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The machine's part alone: the stand taken after an action and loaded by undo, with a full
// program mid-run.
void StandNehmenUndLaden(benchmark::State& State)
{
    TMaschine M;
    M.FormCreate();
    Messprogramm::Schreibe(M, Messprogramm::Gemischt());
    M.SetzeEingabeDisplay(Messprogramm::GemischtEingabe);
    for (int i = 0; i < 9; ++i)
        M.BitBtnEinzelschrittClick();
    TMaschine Ziel;
    std::size_t Bytes = 0;
    for (auto _ : State) {
        const std::string S = M.Stand();
        Ziel.StandLaden(S);
        Bytes = S.size();
        benchmark::DoNotOptimize(Ziel);
    }
    if (Ziel.Stand() != M.Stand())
        State.SkipWithError("Der geladene Stand ist ein anderer.");
    State.counters["Bytes"] = benchmark::Counter(static_cast<double>(Bytes));
}
BENCHMARK(StandNehmenUndLaden)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A thousand steps of a lesson (the program written line by line, then Einzelschritt after
// Einzelschritt with a lamp now and then) and what they take: as undo counts it, and as the
// allocator saw the heap grow.
void TausendSchritte(benchmark::State& State)
{
    double Gezaehlt = 0;
    double Heap = 0;
    double Schritte = 0;
    for (auto _ : State) {
        TFenster F = NeuesFenster();
        const std::size_t Vorher = mallinfo2().uordblks;
        const auto& Programm = Messprogramm::Gemischt();
        for (std::size_t n = 0; n < Programm.size(); ++n) {
            const QString Zeile
                = QStringLiteral("ButtonZeile%1").arg(n + 1, 2, 10, QLatin1Char('0'));
            QTest::mouseClick(Knopf(*F.Form, Zeile), Qt::LeftButton);
            F.Form->Ausfuehren(TAktionsart::Klick, QStringLiteral("Befehl"), [&F, &Programm, n] {
                const Messprogramm::TZeile& Z = Programm[n];
                F.Form->Maschine().BefehlClick(Z.Befehl);
                if (Messprogramm::BrauchtRegister(Z.Befehl))
                    F.Form->Maschine().RegisterClick(Z.Operand);
                else if (Z.Befehl == TBefehl::Jmp || Z.Befehl == TBefehl::Lds)
                    F.Form->Maschine().ButtonZeileClick(static_cast<std::uint8_t>(Z.Operand));
            });
        }
        QPushButton* Einzelschritt = Knopf(*F.Form, QStringLiteral("BitBtnEinzelschritt"));
        QPushButton* Plus = Knopf(*F.Form, QStringLiteral("ButtonSpeicherRegisterPlus"));
        for (int i = 0; F.Rueckgaengig->Schritte() < TRueckgaengig::Grenze; ++i)
            QTest::mouseClick(i % 10 == 9 ? Plus : Einzelschritt, Qt::LeftButton);
        Zeigen();
        Heap = static_cast<double>(mallinfo2().uordblks - Vorher);
        Gezaehlt = static_cast<double>(F.Rueckgaengig->Speicherbedarf());
        Schritte = static_cast<double>(F.Rueckgaengig->Schritte());
    }
    State.counters["Schritte"] = benchmark::Counter(Schritte);
    State.counters["Bytes"] = benchmark::Counter(Gezaehlt);
    State.counters["HeapBytes"] = benchmark::Counter(Heap);
}
BENCHMARK(TausendSchritte)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The counters of the last run of a benchmark, for the summary.
class TZaehlerBerichter : public TBerichter {
public:
    void ReportRuns(const std::vector<Run>& Laeufe) override
    {
        TBerichter::ReportRuns(Laeufe);
        for (const Run& Lauf : Laeufe) {
            // Of repetitions, the median; the other aggregates are no figures of a run.
            if (Lauf.run_type == Run::RT_Aggregate && Lauf.aggregate_name != "median")
                continue;
            for (const auto& [Name, Zaehler] : Lauf.counters)
                Zaehler_[Lauf.run_name.function_name + "/" + Name] = Zaehler.value;
        }
    }
    std::optional<double> Zaehler(const std::string& Name) const
    {
        const auto Es = Zaehler_.find(Name);
        return Es == Zaehler_.end() ? std::nullopt : std::optional<double>(Es->second);
    }

private:
    std::map<std::string, double> Zaehler_;
};

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TFensterbank Bank(argc, argv);
    if (!Bank.Gueltig())
        return 1;
    MalZaehler = &Bank.Zaehler;

    TZaehlerBerichter Berichter;
    benchmark::RunSpecifiedBenchmarks(&Berichter);
    benchmark::Shutdown();

    std::printf("\nMediane durch das Fenster (Aufruf bis gemalt):\n");
    const std::pair<const char*, const char*> Messungen[] = {
        { "RueckgaengigEinzelschritt", "Rückgängig: Einzelschritt" },
        { "WiederholenEinzelschritt", "Wiederholen: Einzelschritt" },
        { "RueckgaengigReset", "Rückgängig: Reset (ganze Tabelle)" },
        { "WiederholenReset", "Wiederholen: Reset (ganze Tabelle)" },
    };
    for (const auto& [Name, Was] : Messungen)
        Berichter.BudgetMs(Name, Was, "<", 2);
    if (const auto S = Berichter.Sekunden("StandNehmenUndLaden"))
        std::printf("%-46s %10.3f ms  (%.0f Bytes je Stand)\n", "davon Stand nehmen und laden",
            *S * 1e3, Berichter.Zaehler("StandNehmenUndLaden/Bytes").value_or(0));
    if (const auto Bytes = Berichter.Zaehler("TausendSchritte/Bytes")) {
        const double Schritte = Berichter.Zaehler("TausendSchritte/Schritte").value_or(0);
        const std::string Was
            = "Rückgängig, " + std::to_string(static_cast<long>(Schritte)) + " Schritte gezählt";
        BudgetZeile(Was.c_str(), *Bytes / 1024, "KB", "<", 1024);
        if (const auto Heap = Berichter.Zaehler("TausendSchritte/HeapBytes"))
            std::printf("%-46s %10.1f KB  (malloc, mit allem, was die Klicks sonst anlegen)\n",
                "  davon auf dem Heap gewachsen", *Heap / 1024);
    }
    return Berichter.Fehlgeschlagen ? 1 : 0;
}
