// Grading a class's folder on the command line: 1, 1,000 and 100,000 solution files against an
// exercise of ten cases, through the command line's own code, reading the files included and
// each line written as it is graded. bench/messen.sh measures the peak memory of the same runs
// of the real program.
#include "Berichter.h"
#include "Pruefen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const Aufgabe = "Brimlo-Aufgabe 1\n"
                            "Titel: Addieren\n"
                            "Text: Zähle Register 2 zu Register 1 dazu.\n"
                            "Befehle: isz jmp dec inc stp\n"
                            "Schritte: 60\n"
                            "Fall: R1=3 R2=2 -> R1=5\n"
                            "Fall: R1=0 R2=0 -> R1=0\n"
                            "Fall: R1=0 R2=4 -> R1=4 R2=0\n"
                            "Fall: R1=4 R2=4 -> R1=8\n"
                            "Fall: R1=8 R2=0 -> R1=8\n"
                            "Fall: R1=0 R2=8 -> R1=8 R2=0\n"
                            "Fall: R1=1 R2=6 -> R1=7\n"
                            "Fall: R1=6 R2=1 -> R1=7\n"
                            "Fall verborgen: R1=2 R2=5 -> R1=7\n"
                            "Fall verborgen: R1=5 R2=3 -> R1=8\n";

// What a class hands in: mostly right, some running into an error, some endless, some broken.
const char* const Abgaben[] = {
    "Brimlo-Programm 1\n# richtig\nRegister 1: 3\nRegister 2: 2\nSpeicherRegister: 0\n"
    "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n06 jmp 01\n",
    "Brimlo-Programm 1\n01 dec 2\n02 inc 1\n03 jmp 01\n",
    "Brimlo-Programm 1\n01 isz 2\n02 jmp 04\n03 stp\n04 inc 1\n05 jmp 01\n",
    "Brimlo-Programm 1\n01 isz 2\n02 jmp 01\n03 stp\n",
    "Brimlo-Programm 1\n01 jmpp 2\n",
};

struct TOrdner {
    fs::path Pfad;
    explicit TOrdner(int Loesungen)
    {
        char Vorlage[] = "/tmp/brimlo-bench-XXXXXX";
        const char* P = mkdtemp(Vorlage);
        if (!P) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        Pfad = P;
        fs::create_directory(Pfad / "klasse");
        std::ofstream(Pfad / "aufgabe.brimlo-aufgabe", std::ios::binary) << Aufgabe;
        for (int i = 0; i < Loesungen; ++i) {
            char Name[32];
            std::snprintf(Name, sizeof Name, "schueler-%06d.brimlo", i);
            // Four in five right, as in a good lesson.
            const int Art = i % 5 == 4 ? 1 + (i / 5) % 4 : 0;
            std::ofstream(Pfad / "klasse" / Name, std::ios::binary) << Abgaben[Art];
        }
    }
    ~TOrdner()
    {
        std::error_code F;
        fs::remove_all(Pfad, F);
    }
};

// Made when first measured, so that a run of only the small classes stays quick.
TOrdner& Ordner(int Loesungen)
{
    static std::map<int, std::unique_ptr<TOrdner>> Alle;
    std::unique_ptr<TOrdner>& O = Alle[Loesungen];
    if (!O)
        O = std::make_unique<TOrdner>(Loesungen);
    return *O;
}

// Counts what would go to stdout: the lines are written one by one, as to a terminal.
class TZaehler : public Pruefen::TAusgabe {
public:
    bool Schreiben(std::string_view Text) override
    {
        Bytes += Text.size();
        ++Zeilen;
        return true;
    }
    std::size_t Bytes = 0;
    std::size_t Zeilen = 0;
};

void Klasse(benchmark::State& State, bool Csv, int Loesungen)
{
    Pruefen::TAuftrag Auftrag;
    Auftrag.Aufgabe = (Ordner(Loesungen).Pfad / "aufgabe.brimlo-aufgabe").string();
    Auftrag.Loesungen = { (Ordner(Loesungen).Pfad / "klasse").string() };
    Auftrag.Csv = Csv;
    for (auto _ : State) {
        TZaehler Aus;
        std::string Fehler;
        const int Code = Pruefen::Ausfuehren(Auftrag, Aus, Fehler);
        if (Code != (Loesungen >= 5 ? 1 : 0) || !Fehler.empty()) {
            State.SkipWithError("unerwartetes Ergebnis");
            break;
        }
        benchmark::DoNotOptimize(Aus.Bytes);
    }
}

BENCHMARK_CAPTURE(Klasse, Text1, false, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Klasse, Text1000, false, 1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Klasse, Csv1000, true, 1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Klasse, Text100000, false, 100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TBerichter Berichter;
    benchmark::RunSpecifiedBenchmarks(&Berichter);
    benchmark::Shutdown();
    std::printf("\nMediane, Lösungen × 10 Fälle, mit Lesen der Dateien:\n");
    Berichter.BudgetMs("Klasse/Text1", "brimlo --pruefen, 1 Lösung", "<", 10);
    Berichter.BudgetMs("Klasse/Text1000", "brimlo --pruefen, 1.000 Lösungen", "<", 1000);
    Berichter.BudgetMs("Klasse/Csv1000", "brimlo --pruefen --csv, 1.000 Lösungen", "<", 1000);
    Berichter.BudgetMs("Klasse/Text100000", "brimlo --pruefen, 100.000 Lösungen", "<", 10000);
    return Berichter.Fehlgeschlagen ? 1 : 0;
}
