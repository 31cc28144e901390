// "Prüfen" in the exercise window, under the offscreen platform: the first click on the button
// after the exercise was opened, in a window of its own each time, until the verdict of every
// case is painted, for the solution the main window holds and exercises of 25 to 1,000 cases.
// The first click is the one a pupil waits for; later ones reuse what the first laid out.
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

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

TMalZaehler* MalZaehler = nullptr;
QTemporaryDir* Dateiordner = nullptr;

// Adding Register 1 to Register 2, every sum up to 8 in turn, every tenth case hidden.
QByteArray Aufgabentext(int Faelle)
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

void PruefenErsterKlick(benchmark::State& State, int Anzahl)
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
    const QString Pfad
        = Dateiordner->filePath(QStringLiteral("faelle-%1.brimlo-aufgabe").arg(Anzahl));
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::WriteOnly) || Datei.write(Aufgabentext(Anzahl)) < 0) {
        State.SkipWithError("Die Aufgabe ließ sich nicht schreiben.");
        return;
    }
    Datei.close();

    long long Gemalt = 0;
    for (auto _ : State) {
        // Opening is not measured: a new window each time, shown and laid out as a pupil gets it.
        if (!Anbauten.Aufgaben->Oeffnen(Pfad)) {
            State.SkipWithError("Die Aufgabe ließ sich nicht öffnen.");
            return;
        }
        TAufgabenfenster* Fenster = Anbauten.Aufgaben->Fenster();
        if (!QTest::qWaitForWindowExposed(Fenster)) {
            State.SkipWithError("Das Aufgabenfenster wurde nicht sichtbar.");
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        auto* Knopf = Fenster->findChild<QPushButton*>(QStringLiteral("KnopfPruefen"));
        auto* Liste = Fenster->findChild<QListWidget*>(QStringLiteral("AufgabeErgebnis"));

        const long long Vorher = MalZaehler->Anzahl;
        const auto Anfang = std::chrono::steady_clock::now();
        QTest::mouseClick(Knopf, Qt::LeftButton);
        QCoreApplication::processEvents();
        State.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count());
        Gemalt += MalZaehler->Anzahl - Vorher;
        if (!Liste || Liste->count() != Anzahl) {
            State.SkipWithError("Das Ergebnis wurde nicht gezeigt.");
            return;
        }
    }
    if (Gemalt == 0)
        State.SkipWithError("Das Ergebnis wurde nicht gemalt.");
    State.counters["Malereignisse"]
        = benchmark::Counter(static_cast<double>(Gemalt), benchmark::Counter::kAvgIterations);
}

constexpr int Groessen[] = { 25, 50, 100, 200, 1000 };

std::string Name(int Anzahl) { return "PruefenErsterKlick" + std::to_string(Anzahl); }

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

    for (const int Anzahl : Groessen)
        benchmark::RegisterBenchmark(Name(Anzahl).c_str(),
            [Anzahl](benchmark::State& State) { PruefenErsterKlick(State, Anzahl); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();

    TBerichter Berichter;
    benchmark::RunSpecifiedBenchmarks(&Berichter);
    benchmark::Shutdown();

    std::printf("\nMediane durch das Aufgabenfenster (erster Klick bis gemalt):\n");
    Berichter.BudgetMs(Name(100), "Prüfen, 100 Fälle, erster Klick", "<", 50);
    Berichter.BudgetMs(Name(200), "Prüfen, 200 Fälle, erster Klick", "<", 100);
    Berichter.BudgetMs(Name(1000), "Prüfen, 1000 Fälle, erster Klick", "<", 500);
    // No faster than linear: ten times the cases may take at most about ten times as long.
    const auto Hundert = Berichter.Sekunden(Name(100));
    const auto Tausend = Berichter.Sekunden(Name(1000));
    if (Hundert && Tausend && *Hundert > 0)
        BudgetZeile("Prüfen, 1000 zu 100 Fällen", *Tausend / *Hundert, "x", "<", 15);
    return Berichter.Fehlgeschlagen ? 1 : 0;
}
