// The console report as usual, and beside it the medians of every benchmark, so that a run can
// end with ratios and a line per budget.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

// One line of the closing summary: the figure, its budget and whether it keeps it.
inline void BudgetZeile(
    const char* Was, double Wert, const char* Einheit, const char* Vergleich, double Grenze)
{
    const bool Gehalten = std::string(Vergleich) == "<" ? Wert < Grenze : Wert <= Grenze;
    std::printf("%-46s %10.3f %-3s  Budget %s %.3f %-3s  %s\n", Was, Wert, Einheit, Vergleich,
        Grenze, Einheit, Gehalten ? "gehalten" : "ÜBERSCHRITTEN");
}

class TBerichter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own report does.
    TBerichter()
        : benchmark::ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& Laeufe) override
    {
        benchmark::ConsoleReporter::ReportRuns(Laeufe);
        for (const Run& Lauf : Laeufe) {
            if (Lauf.error_occurred) {
                Fehlgeschlagen = true;
                continue;
            }
            TWerte& W = Werte[Lauf.run_name.function_name];
            const double Sekunden
                = Lauf.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Lauf.time_unit);
            const auto Schritte = Lauf.counters.find("Schritte");
            const double JeLauf = Schritte == Lauf.counters.end() ? 1.0 : Schritte->second.value;
            if (Lauf.run_type == Run::RT_Aggregate) {
                if (Lauf.aggregate_name == "median") {
                    W.MedianSekunden = Sekunden;
                    W.MedianSchritte = JeLauf;
                }
            } else {
                W.Sekunden.push_back(Sekunden);
                W.Schritte.push_back(JeLauf);
            }
        }
    }

    // Median real time of one iteration in seconds; nothing when the benchmark did not run.
    std::optional<double> Sekunden(const std::string& Name) const
    {
        const auto Es = Werte.find(Name);
        if (Es == Werte.end())
            return std::nullopt;
        if (Es->second.MedianSekunden)
            return Es->second.MedianSekunden;
        return Median(Es->second.Sekunden);
    }

    // Steps per iteration (the benchmark's counter "Schritte"), 1 when it has none.
    std::optional<double> Schritte(const std::string& Name) const
    {
        const auto Es = Werte.find(Name);
        if (Es == Werte.end())
            return std::nullopt;
        if (Es->second.MedianSchritte)
            return Es->second.MedianSchritte;
        return Median(Es->second.Schritte);
    }

    // The budget line of a benchmark's median in milliseconds; none when it did not run.
    void BudgetMs(
        const std::string& Name, const char* Was, const char* Vergleich, double Grenze) const
    {
        if (const auto S = Sekunden(Name))
            BudgetZeile(Was, *S * 1e3, "ms", Vergleich, Grenze);
    }

    // A benchmark that stopped with an error: the run as a whole has failed.
    bool Fehlgeschlagen = false;

private:
    struct TWerte {
        std::vector<double> Sekunden;
        std::vector<double> Schritte;
        std::optional<double> MedianSekunden;
        std::optional<double> MedianSchritte;
    };

    static std::optional<double> Median(std::vector<double> Zahlen)
    {
        if (Zahlen.empty())
            return std::nullopt;
        std::sort(Zahlen.begin(), Zahlen.end());
        const std::size_t Mitte = Zahlen.size() / 2;
        return Zahlen.size() % 2 ? Zahlen[Mitte] : (Zahlen[Mitte - 1] + Zahlen[Mitte]) / 2;
    }

    std::map<std::string, TWerte> Werte;
};
