// "Prüfen" in the exercise window, under the offscreen platform: a click on the button until
// the verdict of every case is painted, for an exercise of 100 cases and the solution the main
// window holds.
#include "Aufgaben.h"
#include "Aufgabenfenster.h"
#include "Berichter.h"
#include "Fensterbank.h"
#include "Programmdatei.h"
#include "Unit1.h"
#include "Zusammenbau.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

TMalZaehler* MalZaehler = nullptr;
QTemporaryDir* Dateiordner = nullptr;

constexpr int Faelle = 100;

// Adding Register 1 to Register 2, every sum up to 8 in turn, every tenth case hidden.
QByteArray HundertFaelle()
{
    std::string Text = "Brimlo-Aufgabe 1\n"
                       "Titel: Addieren\n"
                       "Text: Zähle Register 1 zu Register 2 dazu.\n"
                       "Befehle: isz jmp dec inc stp\n"
                       "Zeilen: 6\n";
    int a = 0;
    int b = 0;
    for (int k = 0; k < Faelle; ++k) {
        Text += k % 10 == 9 ? "Fall verborgen: " : "Fall: ";
        Text += "R1=" + std::to_string(a) + " R2=" + std::to_string(b)
            + " -> R1=0 R2=" + std::to_string(a + b) + "\n";
        if (++b + a > 8) {
            b = 0;
            a = (a + 1) % 9;
        }
    }
    return QByteArray::fromStdString(Text);
}

const char* const Loesung = "Brimlo-Programm 1\n"
                            "Register 1: 0\n"
                            "Register 2: 0\n"
                            "SpeicherRegister: 0\n"
                            "01 isz 1\n"
                            "02 jmp 04\n"
                            "03 stp\n"
                            "04 dec 1\n"
                            "05 inc 2\n"
                            "06 jmp 01\n";

void PruefenHundertFaelle(benchmark::State& State)
{
    auto Form = std::make_unique<TFormBrimlo>();
    const TAnbauten Anbauten = AnbautenErzeugen(*Form);
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get())) {
        State.SkipWithError("Das Fenster wurde nicht sichtbar.");
        return;
    }
    Programmdatei::TProgramm Programm;
    Programmdatei::TFehler Fehler;
    Programmdatei::Lesen(Loesung, Programm, Fehler);
    Form->Ausfuehren(TAktionsart::Datei, QStringLiteral("Programm öffnen"),
        [&] { Form->Maschine().ProgrammLaden(Programm); });
    const QString Pfad = Dateiordner->filePath(QStringLiteral("hundert.brimlo-aufgabe"));
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::WriteOnly) || Datei.write(HundertFaelle()) < 0) {
        State.SkipWithError("Die Aufgabe ließ sich nicht schreiben.");
        return;
    }
    Datei.close();
    if (!Anbauten.Aufgaben->Oeffnen(Pfad)) {
        State.SkipWithError("Die Aufgabe ließ sich nicht öffnen.");
        return;
    }
    TAufgabenfenster* Fenster = Anbauten.Aufgaben->Fenster();
    if (!QTest::qWaitForWindowExposed(Fenster)) {
        State.SkipWithError("Das Aufgabenfenster wurde nicht sichtbar.");
        return;
    }
    QCoreApplication::processEvents();
    auto* Knopf = Fenster->findChild<QPushButton*>(QStringLiteral("KnopfPruefen"));
    auto* Liste = Fenster->findChild<QListWidget*>(QStringLiteral("AufgabeErgebnis"));

    long long Gemalt = 0;
    for (auto _ : State) {
        const long long Vorher = MalZaehler->Anzahl;
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QCoreApplication::processEvents();
        Gemalt += MalZaehler->Anzahl - Vorher;
    }
    if (Gemalt == 0 || !Liste || Liste->count() != Faelle)
        State.SkipWithError("Das Ergebnis wurde nicht gezeigt.");
    State.counters["Malereignisse"]
        = benchmark::Counter(static_cast<double>(Gemalt), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PruefenHundertFaelle)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The exercise file is written into the run's folder too.
    TFensterbank Bank(argc, argv);
    if (!Bank.Gueltig())
        return 1;
    Dateiordner = &Bank.Ordner;
    MalZaehler = &Bank.Zaehler;

    TBerichter Berichter;
    benchmark::RunSpecifiedBenchmarks(&Berichter);
    benchmark::Shutdown();

    std::printf("\nMediane durch das Aufgabenfenster (Klick bis gemalt):\n");
    if (const auto S = Berichter.Sekunden("PruefenHundertFaelle"))
        BudgetZeile("Prüfen, 100 Fälle", *S * 1e3, "ms", "<", 50);
    return Berichter.Fehlgeschlagen ? 1 : 0;
}
