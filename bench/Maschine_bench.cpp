// The instruction step alone, and beside it the fastest a step can be on this machine: the same
// program decoded once into numbers and run by a bare switch, with no texts and no messages.
#include "Berichter.h"
#include "Programme.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// Steps per benchmark iteration: many, so that the loop of the benchmark itself does not count.
constexpr int Block = 1000;

// Gemischt, ready to be stepped from line 1.
TMaschine GemischteMaschine()
{
    TMaschine M = Messprogramm::GemischteMaschine();
    M.Zeilennummer = 1;
    M.Einzelschrittschalter = true;
    return M;
}

void Schritt(benchmark::State& State)
{
    TMaschine M = GemischteMaschine();
    for (auto _ : State) {
        for (int i = 0; i < Block; ++i)
            Messprogramm::Schritt(M);
        // Makes the machine count as used, so that the compiler cannot drop the steps whose
        // results nobody reads.
        benchmark::DoNotOptimize(M);
    }
    if (M.Meldung().find("Fehler") != std::string::npos)
        State.SkipWithError(M.Meldung().c_str());
    State.counters["Schritte"] = benchmark::Counter(Block);
    // Rate and inversion together give seconds per step: 20 iterations in 1 ms are 20,000 steps,
    // 2e7 per second, inverted 5e-8 s or 50 ns.
    State.counters["je_Schritt"]
        = benchmark::Counter(static_cast<double>(State.iterations()) * Block,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Schritt)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The reference: one number per instruction and operand, the same checks, counters, lamps,
// display store and executed marks as the step, and nothing else.
struct TReferenz {
    struct TCode {
        std::uint8_t Befehl; // index into Texte::Befehle, 255 for an empty line
        std::uint8_t Operand; // register 1 or 2 (0 for another text), or the line or position
        // Kept apart from the number, because 0 in Operand also stands for a text that could not
        // be used; jmp and lds ask whether there was a text at all.
        bool HatOperand;
    };
    // Indexed by line number from 1, as the table is; the constructor leaves entry 0 at its zeros.
    std::array<TCode, TMaschine::RowCount> Code {};
    std::uint8_t Zeile = 1;
    bool Laeuft = true;
    bool Fehler = false;
    // Index 0 and 1 are registers 1 and 2, index 2 the SpeicherRegister. Lampen uses the same
    // order, and GleichePruefen casts the index to TReihe, so the three must agree.
    std::array<std::uint8_t, 3> Zaehler {};
    std::array<std::array<bool, 8>, 3> Lampen {};
    std::array<char, TMaschine::AnzahlFeldElemente> Display {};
    std::array<bool, TMaschine::RowCount> Ausgefuehrt {};
    std::string Eingabe;

    explicit TReferenz(const TMaschine& M)
    {
        for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
            const std::string& Befehl = M.Zelle(TMaschine::SpalteBefehl, n);
            const std::string& Operand = M.Zelle(TMaschine::SpalteOperand, n);
            TCode& C = Code[n];
            C.Befehl = 255;
            // The position found here is later cast to TBefehl, so the texts must stand in the
            // order of the enumerators. A text that is not found keeps 255 and ends in the
            // Fehlschlag after the switch.
            for (std::size_t b = 0; b < Texte::Befehle.size(); ++b)
                if (Befehl == Texte::Befehle[b])
                    C.Befehl = static_cast<std::uint8_t>(b);
            C.HatOperand = !Operand.empty();
            long long Zahl = 0;
            // The low 8 bits are kept, so 258 becomes 2. A text that is no number leaves the 0
            // from the initializer.
            if (C.HatOperand && ZahlLesen(Operand, Zahl))
                C.Operand = static_cast<std::uint8_t>(Zahl & 0xFF);
            // Settles the register check while decoding: for these instructions, any text but the
            // two register names becomes 0, and a step then tests one number instead of comparing
            // strings.
            if (Messprogramm::BrauchtRegister(static_cast<TBefehl>(C.Befehl))
                && Operand != Texte::Register1 && Operand != Texte::Register2)
                C.Operand = 0;
        }
        Zaehler = { M.Register1Zaehler, M.Register2Zaehler, M.SpeicherRegisterZaehler };
        Display.fill(' ');
        Eingabe = M.EingabeDisplay();
    }

    // Fehler is never cleared again, although Referenz switches Laeuft back on; a failure in any
    // step is therefore still seen after the loop.
    void Fehlschlag()
    {
        Fehler = true;
        Laeuft = false;
    }
    void Weiter()
    {
        // An ise on the last line with equal counters has already moved Zeile past the table,
        // where there is no line to mark. The next step then fails on its first check.
        if (Zeile <= TMaschine::LetzteZeile)
            Ausgefuehrt[Zeile] = true;
        ++Zeile;
    }
    // Lights the lamps from the first one up to the count: a counter of 3 gives lamps 0 to 2 on
    // and 3 to 7 off.
    void Neu(int r)
    {
        for (int k = 0; k < 8; ++k)
            Lampen[r][k] = k < Zaehler[r];
    }

    void Schritt()
    {
        if (Zeile > TMaschine::LetzteZeile)
            return Fehlschlag();
        const TCode C = Code[Zeile];
        // This is -1 when the operand is 0, so every case that indexes with r has to test the
        // operand first.
        const int r = C.Operand - 1;
        switch (static_cast<TBefehl>(C.Befehl)) {
        case TBefehl::Jmp:
            if (!C.HatOperand)
                return Fehlschlag();
            // Marks by hand instead of calling Weiter, which would add one to the target line.
            Ausgefuehrt[Zeile] = true;
            Zeile = C.Operand;
            return;
        case TBefehl::Dec:
            if (C.Operand == 0 || Zaehler[r] == 0)
                return Fehlschlag();
            // The counter drops first and then names the lamp: from 3 to 2, and lamp index 2 goes
            // dark. Inc works the other way round, lighting index 2 and then counting to 3.
            Lampen[r][--Zaehler[r]] = false;
            return Weiter();
        case TBefehl::Inc:
            if (C.Operand == 0 || Zaehler[r] == 8)
                return Fehlschlag();
            Lampen[r][Zaehler[r]++] = true;
            return Weiter();
        case TBefehl::Lod:
        case TBefehl::Sto: {
            if (C.Operand == 0)
                return Fehlschlag();
            const bool Laden = static_cast<TBefehl>(C.Befehl) == TBefehl::Lod;
            const int Quelle = Laden ? 2 : r;
            const int Ziel = Laden ? r : 2;
            Lampen[Ziel] = Lampen[Quelle];
            Zaehler[Ziel] = Zaehler[Quelle];
            return Weiter();
        }
        case TBefehl::Isz:
            if (C.Operand == 0)
                return Fehlschlag();
            Ausgefuehrt[Zeile] = true;
            if (Zaehler[r] == 0)
                ++Zeile;
            ++Zeile;
            return;
        case TBefehl::Ise:
            if (Zaehler[0] == Zaehler[1]) {
                Ausgefuehrt[Zeile] = true;
                ++Zeile;
            }
            return Weiter();
        case TBefehl::Rex:
            std::swap(Zaehler[0], Zaehler[1]);
            Neu(0);
            Neu(1);
            return Weiter();
        case TBefehl::Lds: {
            if (!C.HatOperand || Eingabe.empty() || C.Operand < 1
                || C.Operand > TMaschine::AnzahlFeldElemente)
                return Fehlschlag();
            // The operand is a position counted from 1. "ABC" with operand 2 fills indices 1 to 3;
            // the other places keep their characters, and input beyond the end of the display is
            // cut off.
            for (std::size_t I = 0, J = C.Operand - 1u; I < Eingabe.size() && J < Display.size();)
                Display[J++] = Eingabe[I++];
            return Weiter();
        }
        case TBefehl::Cds:
            Display.fill(' ');
            return Weiter();
        case TBefehl::Ids: // not in the measured program; no box here
        case TBefehl::Nop:
            return Weiter();
        case TBefehl::Stp:
            // Zeile stays on the stp line; whoever steps on must set it back to 1.
            Ausgefuehrt[Zeile] = true;
            Laeuft = false;
            return;
        }
        Fehlschlag(); // an empty line
    }
};

void Referenz(benchmark::State& State)
{
    const TMaschine M = GemischteMaschine();
    TReferenz R(M);
    for (auto _ : State) {
        for (int i = 0; i < Block; ++i) {
            R.Schritt();
            if (!R.Laeuft) {
                // Counters, lamps and display carry over into the next run, so the program has to
                // be able to start again from what it leaves behind.
                R.Zeile = 1;
                R.Laeuft = true;
            }
        }
        benchmark::DoNotOptimize(R);
    }
    if (R.Fehler)
        State.SkipWithError("Die Referenz ist auf einen Fehler gelaufen.");
    State.counters["Schritte"] = benchmark::Counter(Block);
    State.counters["je_Schritt"]
        = benchmark::Counter(static_cast<double>(State.iterations()) * Block,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Referenz)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A copy of the machine, as the exercise checker takes one per case and undo keeps one per
// step: a full 25-line program, before it ran and after a run of 3,804 steps.
TMaschine VolleMaschine(bool Gelaufen)
{
    TMaschine M;
    M.FormCreate();
    Messprogramm::Schreibe(M, Messprogramm::Zaehlen());
    Messprogramm::ZaehlenVorbereiten(M);
    if (Gelaufen)
        M.BitBtnStartClick();
    return M;
}

void Kopieren(benchmark::State& State, const TMaschine& M)
{
    for (auto _ : State) {
        // The copy dies at the end of each iteration, so its destruction is part of the measured
        // time.
        TMaschine Kopie = M;
        benchmark::DoNotOptimize(Kopie);
        benchmark::ClobberMemory();
    }
}

// The machine is built once, before the timed loop, and the temporary lives until Kopieren
// returns.
void KopieVoll(benchmark::State& State) { Kopieren(State, VolleMaschine(false)); }
BENCHMARK(KopieVoll)->Unit(benchmark::kMicrosecond)->UseRealTime();

void KopieGelaufen(benchmark::State& State) { Kopieren(State, VolleMaschine(true)); }
BENCHMARK(KopieGelaufen)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The two must do the same work, or the ratio says nothing: one cycle of the program on both,
// compared counter by counter, lamp by lamp and mark by mark.
void GleichePruefen()
{
    TMaschine M = GemischteMaschine();
    TReferenz R(M);
    // Three runs in a row, so that the state one run leaves is also compared as the start of the
    // next.
    for (int i = 0; i < 3 * Messprogramm::GemischtSchritte; ++i) {
        M.Computer();
        R.Schritt();
        const bool Gleich = M.Zeilennummer == R.Zeile && M.Einzelschrittschalter == R.Laeuft
            && M.Register1Zaehler == R.Zaehler[0] && M.Register2Zaehler == R.Zaehler[1]
            && M.SpeicherRegisterZaehler == R.Zaehler[2]
            && M.DisplayStore() == std::string_view(R.Display.data(), R.Display.size());
        bool LampenGleich = true;
        // The machine counts its lamps from 1, the reference from 0.
        for (int r = 0; r < 3; ++r)
            for (int k = 1; k <= 8; ++k)
                LampenGleich
                    = LampenGleich && M.Lampe(static_cast<TReihe>(r), k) == R.Lampen[r][k - 1];
        if (!Gleich || !LampenGleich)
            throw std::logic_error("Referenz und Maschine gehen auseinander nach Schritt "
                + std::to_string(i + 1) + ": " + M.Meldung());
        if (!M.Einzelschrittschalter) {
            // The step count that main prints must be true: a run may stop at a multiple of
            // GemischtSchritte and nowhere else.
            if ((i + 1) % Messprogramm::GemischtSchritte != 0)
                throw std::logic_error("Das gemischte Programm endet nach " + std::to_string(i + 1)
                    + " Schritten: " + M.Meldung());
            M.Zeilennummer = R.Zeile = 1;
            M.Einzelschrittschalter = R.Laeuft = true;
        }
    }
    // Compared once at the end, as the reference collects its marks over all runs.
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
        if ((M.Zelle(TMaschine::SpalteZeiger, n) == Texte::Ausgefuehrt) != R.Ausgefuehrt[n])
            throw std::logic_error(
                "Referenz und Maschine markieren Zeile " + std::to_string(n) + " verschieden.");
}

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        // Runs before any measurement, so that a mismatch ends the program without printing
        // figures.
        GleichePruefen();
    } catch (const std::exception& Fehler) {
        std::fprintf(stderr, "%s\n", Fehler.what());
        return 1;
    }
    TBerichter Berichter;
    benchmark::RunSpecifiedBenchmarks(&Berichter);
    benchmark::Shutdown();

    const auto S = Berichter.Sekunden("Schritt");
    const auto R = Berichter.Sekunden("Referenz");
    std::printf("\nMediane je Schritt, gemischtes Programm (%d Schritte von Zeile 1 bis stp):\n",
        Messprogramm::GemischtSchritte);
    // One iteration is Block steps: 50 us / 1000 is 50 ns per step.
    if (S)
        BudgetZeile("Schritt, nur Maschine", *S / Block * 1e9, "ns", "<=", 100);
    if (R)
        std::printf("%-46s %10.3f ns\n", "Referenz (Zahlen und switch)", *R / Block * 1e9);
    // Both medians cover the same number of steps, so Block cancels out.
    if (S && R)
        BudgetZeile("Schritt / Referenz", *S / *R, "x", "<=", 10);
    // One iteration is one copy here, so the median is not divided by Block.
    if (const auto K = Berichter.Sekunden("KopieVoll"))
        BudgetZeile("Kopie der Maschine, volles Programm", *K * 1e6, "us", "<=", 5);
    if (const auto K = Berichter.Sekunden("KopieGelaufen"))
        BudgetZeile("Kopie der Maschine nach einem Lauf", *K * 1e6, "us", "<=", 5);
    // An exceeded budget is printed but leaves the exit code at 0; a benchmark that stopped with
    // an error makes it 1.
    return Berichter.Fehlgeschlagen ? 1 : 0;
}
