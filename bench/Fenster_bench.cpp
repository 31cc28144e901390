// Runs and clicks through the real window, under the offscreen platform: each measurement is a
// mouse click on the button until its handler has returned and the window has painted what
// changed. The longest run is measured in the machine alone as well, for the ratio.
#include "Berichter.h"
#include "Dateien.h"
#include "Dialoge.h"
#include "Fensterbank.h"
#include "Programmdatei.h"
#include "Programme.h"
#include "Unit1.h"
#include "Zusammenbau.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

namespace {

constexpr std::string_view Erfolg = "Computer: Programm erfolgreich ausgeführt.";

TMalZaehler* MalZaehler = nullptr;

std::unique_ptr<TFormBrimlo> NeuesFenster()
{
    auto Form = std::make_unique<TFormBrimlo>();
    AnbautenErzeugen(*Form);
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        std::fprintf(stderr, "Das Fenster wurde nicht sichtbar.\n");
    Zeigen();
    return Form;
}

TDateien& Dateien(TFormBrimlo& Form) { return *Form.findChild<TDateien*>(); }

// The dialogs as main shows them, each answered from the bench in its own event loop as soon
// as that runs, instead of by a timer.
class TDialogAntwort : public TQtDialoge {
public:
    std::function<void(QDialog*)> Antwort;

protected:
    int Zeigen(QDialog& Dialog) override
    {
        QMetaObject::invokeMethod(
            &Dialog,
            [this, &Dialog] {
                if (Antwort)
                    Antwort(&Dialog);
                if (Dialog.isVisible())
                    Dialog.reject();
            },
            Qt::QueuedConnection);
        return Dialog.exec();
    }
};

QPushButton* Knopf(TFormBrimlo& Form, const QString& Name)
{
    auto* K = Form.findChild<QPushButton*>(Name);
    if (!K) {
        std::fprintf(stderr, "Kein Knopf %s\n", qPrintable(Name));
        std::exit(1);
    }
    return K;
}

// A click and the frame that shows it; the paints it caused are added to Gemalt. Never inlined,
// so that a profile can be limited to it (valgrind --toggle-collect='*KlickenUndZeigen*').
[[gnu::noinline]] void KlickenUndZeigen(QPushButton* K, long long& Gemalt)
{
    const long long Vorher = MalZaehler->Anzahl;
    QTest::mouseClick(K, Qt::LeftButton);
    Zeigen();
    Gemalt += MalZaehler->Anzahl - Vorher;
}

void Abschliessen(benchmark::State& State, long long Gemalt, double Schritte = 1)
{
    if (Gemalt == 0)
        State.SkipWithError("Das Fenster hat nichts gemalt.");
    State.counters["Malereignisse"]
        = benchmark::Counter(static_cast<double>(Gemalt), benchmark::Counter::kAvgIterations);
    State.counters["Schritte"] = benchmark::Counter(Schritte);
}

// The steps of a run of the longest program, counted by running it step by step.
int ZaehlenSchritte()
{
    TMaschine M;
    M.FormCreate();
    Messprogramm::Schreibe(M, Messprogramm::Zaehlen());
    Messprogramm::ZaehlenVorbereiten(M);
    M.Zeilennummer = 1;
    M.Einzelschrittschalter = true;
    M.Eingabezwang = true;
    int n = 0;
    do {
        M.Computer();
        ++n;
    } while (M.Einzelschrittschalter && n < 100000);
    return M.Meldung() == Erfolg ? n : -1;
}

// The steps before the late endless loop repeats a state (line, three counters).
int SpaetSchritte()
{
    TMaschine M;
    M.FormCreate();
    Messprogramm::Schreibe(M, Messprogramm::Zaehlen(true));
    Messprogramm::ZaehlenVorbereiten(M);
    M.Zeilennummer = 1;
    M.Einzelschrittschalter = true;
    std::set<std::tuple<int, int, int, int>> Gesehen;
    int n = 0;
    while (M.Einzelschrittschalter
        && Gesehen
               .emplace(M.Zeilennummer, M.Register1Zaehler, M.Register2Zaehler,
                   M.SpeicherRegisterZaehler)
               .second) {
        M.Computer();
        ++n;
    }
    return n;
}

void LaengsterLaufMaschine(benchmark::State& State)
{
    TMaschine M;
    M.FormCreate();
    Messprogramm::Schreibe(M, Messprogramm::Zaehlen());
    for (auto _ : State) {
        State.PauseTiming();
        Messprogramm::ZaehlenVorbereiten(M);
        State.ResumeTiming();
        M.BitBtnStartClick();
    }
    if (M.Meldung() != Erfolg)
        State.SkipWithError(M.Meldung().c_str());
    State.counters["Schritte"] = benchmark::Counter(ZaehlenSchritte());
}
BENCHMARK(LaengsterLaufMaschine)->Unit(benchmark::kMicrosecond)->UseRealTime();

void LaengsterLaufFenster(benchmark::State& State)
{
    auto Form = NeuesFenster();
    TMaschine& M = Form->Maschine();
    Messprogramm::Schreibe(M, Messprogramm::Zaehlen());
    QPushButton* Start = Knopf(*Form, QStringLiteral("BitBtnStart"));
    long long Gemalt = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // What the user does before: light the SpeicherRegister; the window shows it.
        Messprogramm::ZaehlenVorbereiten(M);
        Form->Neuzeichnen();
        Zeigen();
        State.ResumeTiming();
        KlickenUndZeigen(Start, Gemalt);
    }
    if (M.Meldung() != Erfolg)
        State.SkipWithError(M.Meldung().c_str());
    Abschliessen(State, Gemalt, ZaehlenSchritte());
}
BENCHMARK(LaengsterLaufFenster)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From the click on Start until the endless-loop failure is on screen.
void Endlosschleife(benchmark::State& State, const Messprogramm::TProgramm& Programm,
    bool Zaehlregister, double Schritte)
{
    auto Form = NeuesFenster();
    TMaschine& M = Form->Maschine();
    Messprogramm::Schreibe(M, Programm);
    QPushButton* Start = Knopf(*Form, QStringLiteral("BitBtnStart"));
    QPushButton* Zeile05 = Knopf(*Form, QStringLiteral("ButtonZeile05"));
    long long Gemalt = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Something else on screen before, as after any other click.
        if (Zaehlregister)
            Messprogramm::ZaehlenVorbereiten(M);
        long long Davor = 0;
        KlickenUndZeigen(Zeile05, Davor);
        State.ResumeTiming();
        KlickenUndZeigen(Start, Gemalt);
    }
    if (M.Meldung().rfind("Computer: Fehler: ", 0) != 0 || M.Einzelschrittschalter)
        State.SkipWithError(("Keine Fehlermeldung: " + M.Meldung()).c_str());
    State.SetLabel(M.Meldung());
    Abschliessen(State, Gemalt, Schritte);
}

void EndlosschleifeSelbstsprung(benchmark::State& State)
{
    Endlosschleife(State, { { TBefehl::Jmp, 1 } }, false, 1);
}
BENCHMARK(EndlosschleifeSelbstsprung)->Unit(benchmark::kMicrosecond)->UseRealTime();

void EndlosschleifeSpaet(benchmark::State& State)
{
    Endlosschleife(State, Messprogramm::Zaehlen(true), true, SpaetSchritte());
}
BENCHMARK(EndlosschleifeSpaet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Einzelschritt(benchmark::State& State)
{
    auto Form = NeuesFenster();
    TMaschine& M = Form->Maschine();
    Messprogramm::Schreibe(M, Messprogramm::Gemischt());
    M.SetzeEingabeDisplay(Messprogramm::GemischtEingabe);
    Form->Neuzeichnen();
    Zeigen();
    QPushButton* K = Knopf(*Form, QStringLiteral("BitBtnEinzelschritt"));
    long long Gemalt = 0;
    // Whole runs of the program, the step that starts a run included.
    for (auto _ : State)
        KlickenUndZeigen(K, Gemalt);
    if (M.Meldung().find("Fehler") != std::string::npos)
        State.SkipWithError(M.Meldung().c_str());
    Abschliessen(State, Gemalt);
}
BENCHMARK(Einzelschritt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Zeilenknopf(benchmark::State& State)
{
    auto Form = NeuesFenster();
    Messprogramm::Schreibe(Form->Maschine(), Messprogramm::Gemischt());
    Form->Neuzeichnen();
    Zeigen();
    std::vector<QPushButton*> Knoepfe;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
        Knoepfe.push_back(
            Knopf(*Form, QStringLiteral("ButtonZeile%1").arg(n, 2, 10, QLatin1Char('0'))));
    long long Gemalt = 0;
    std::size_t i = 0;
    // Every click moves the pointer mark to another line.
    for (auto _ : State)
        KlickenUndZeigen(Knoepfe[i++ % Knoepfe.size()], Gemalt);
    Abschliessen(State, Gemalt);
}
BENCHMARK(Zeilenknopf)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Reset(benchmark::State& State)
{
    auto Form = NeuesFenster();
    TMaschine& M = Form->Maschine();
    QPushButton* K = Knopf(*Form, QStringLiteral("BitBtnReset"));
    long long Gemalt = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // A written program after a run: Reset has the whole table to clear.
        Messprogramm::Schreibe(M, Messprogramm::Gemischt());
        M.SetzeEingabeDisplay(Messprogramm::GemischtEingabe);
        M.BitBtnStartClick();
        Form->Neuzeichnen();
        Zeigen();
        State.ResumeTiming();
        KlickenUndZeigen(K, Gemalt);
    }
    if (M.Meldung() != "Computer: Reset ausgeführt.")
        State.SkipWithError(M.Meldung().c_str());
    Abschliessen(State, Gemalt);
}
BENCHMARK(Reset)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Files of the benchmarks, and the recovery copies the clicks write (XDG_STATE_HOME).
QTemporaryDir* Dateiordner = nullptr;

// All 25 lines in use and every lamp row lit to another count; the two differ in every line,
// so that each open rewrites the whole table.
Programmdatei::TProgramm VollesProgramm(bool Zweites)
{
    Programmdatei::TProgramm P;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const bool Gerade = n % 2 == 0;
        char Zeile[8];
        std::snprintf(Zeile, sizeof Zeile, "   %02d", (n % 25) + 1);
        P.Befehl[n] = Zweites ? (Gerade ? "   lds" : "   dec") : (Gerade ? "   jmp" : "   inc");
        P.Operand[n] = Gerade ? std::string(Zeile) : std::string(Zweites ? "   2" : "   1");
    }
    P.Zaehler = Zweites ? std::array<std::uint8_t, 3> { 0, 8, 2 }
                        : std::array<std::uint8_t, 3> { 3, 5, 1 };
    return P;
}

QString VolleDatei(bool Zweites)
{
    const QString Pfad = Dateiordner->filePath(
        Zweites ? QStringLiteral("voll-2.brimlo") : QStringLiteral("voll-1.brimlo"));
    const std::string Text = Programmdatei::Schreiben(VollesProgramm(Zweites));
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || Datei.write(Text.data(), static_cast<qint64>(Text.size()))
            != static_cast<qint64>(Text.size())) {
        std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(Pfad));
        std::exit(1);
    }
    return Pfad;
}

// Never inlined, so that a profile can be limited to it, as KlickenUndZeigen.
[[gnu::noinline]] bool OeffnenUndZeigen(TFormBrimlo& Form, const QString& Pfad, long long& Gemalt)
{
    const long long Vorher = MalZaehler->Anzahl;
    const bool Gelungen = Dateien(Form).Oeffnen(Pfad);
    Zeigen();
    Gemalt += MalZaehler->Anzahl - Vorher;
    return Gelungen;
}

// A full program file opened as a drop or the command line opens it, until it is painted: read,
// check, load like Reset, redraw, and the recovery copy of the new program.
void OeffnenVoll(benchmark::State& State)
{
    auto Form = NeuesFenster();
    const std::array<QString, 2> Pfade { VolleDatei(false), VolleDatei(true) };
    long long Gemalt = 0;
    std::size_t i = 0;
    bool Gelungen = true;
    for (auto _ : State)
        Gelungen = OeffnenUndZeigen(*Form, Pfade[i++ % 2], Gemalt) && Gelungen;
    if (!Gelungen || Form->Maschine().Meldung().rfind("Datei: Programm „voll-", 0) != 0)
        State.SkipWithError(Form->Maschine().Meldung().c_str());
    Abschliessen(State, Gemalt);
}
BENCHMARK(OeffnenVoll)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Saving a full program, atomically and to the disk, until the message is painted; two file
// names in turn, so that every save changes the message.
void SpeichernVoll(benchmark::State& State)
{
    auto Form = NeuesFenster();
    Dateien(*Form).Oeffnen(VolleDatei(false));
    Zeigen();
    const std::array<QString, 2> Pfade { Dateiordner->filePath(
                                             QStringLiteral("gespeichert-1.brimlo")),
        Dateiordner->filePath(QStringLiteral("gespeichert-2.brimlo")) };
    long long Gemalt = 0;
    std::size_t i = 0;
    bool Gelungen = true;
    for (auto _ : State) {
        const long long Vorher = MalZaehler->Anzahl;
        Gelungen = Dateien(*Form).SpeichernNach(Pfade[i++ % 2]) && Gelungen;
        Zeigen();
        Gemalt += MalZaehler->Anzahl - Vorher;
    }
    if (!Gelungen)
        State.SkipWithError(Form->Maschine().Meldung().c_str());
    Abschliessen(State, Gemalt);
}
BENCHMARK(SpeichernVoll)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A click that changes a lamp, with a full program in the table: every click hands a recovery
// copy to its writer (compare Zeilenknopf, which makes none).
void KlickMitSicherung(benchmark::State& State)
{
    auto Form = NeuesFenster();
    Dateien(*Form).Oeffnen(VolleDatei(false));
    Zeigen();
    QPushButton* Plus = Knopf(*Form, QStringLiteral("ButtonRegister1Plus"));
    QPushButton* Minus = Knopf(*Form, QStringLiteral("ButtonRegister1Minus"));
    const QString Kopie = Dateien(*Form).Sicherungspfad();
    long long Gemalt = 0;
    std::size_t i = 0;
    for (auto _ : State)
        KlickenUndZeigen(i++ % 2 ? Minus : Plus, Gemalt);
    Dateien(*Form).SicherungAbwarten();
    QFile Datei(Kopie);
    if (!Datei.open(QIODevice::ReadOnly) || !Datei.readAll().contains("Register 1: "))
        State.SkipWithError("Keine Sicherungskopie geschrieben.");
    Abschliessen(State, Gemalt);
}
BENCHMARK(KlickMitSicherung)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The writer's part, which no click waits for: the copy of a full program written atomically
// and synced to the disk.
void SicherungSchreiben(benchmark::State& State)
{
    auto Form = NeuesFenster();
    Dateien(*Form).Oeffnen(VolleDatei(false));
    Dateien(*Form).SicherungAbwarten();
    TMaschine& M = Form->Maschine();
    std::size_t i = 0;
    for (auto _ : State) {
        State.PauseTiming();
        if (i++ % 2)
            M.ButtonRegister1MinusClick();
        else
            M.ButtonRegister1PlusClick();
        State.ResumeTiming();
        Dateien(*Form).NachKlick();
        Dateien(*Form).SicherungAbwarten();
    }
}
BENCHMARK(SicherungSchreiben)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a pupil may paste: about a megabyte of ordinary text, of accents on one letter, of
// emoji joined by zero-width joiners.
QString Riesentext(int Art)
{
    switch (Art) {
    case 0:
        return QString::fromUtf8("äb😀").repeated(350000);
    case 1:
        return QStringLiteral("a") + QString(500000, QChar(0x0301));
    default:
        return QString::fromUtf8("👨‍").repeated(150000);
    }
}
const char* const Riesenname[] = { "Text", "Akzente", "EmojiKette" };

// From Ctrl+V with the whole field selected until the window has painted the result.
void EinfuegenEingabeDisplay(benchmark::State& State, int Art)
{
    auto Form = NeuesFenster();
    auto* Feld = Form->findChild<QLineEdit*>(QStringLiteral("EditDisplayEingabe"));
    const QString Text = Riesentext(Art);
    QApplication::clipboard()->setText(Text);
    Feld->setFocus();
    for (auto _ : State) {
        State.PauseTiming();
        Feld->selectAll();
        State.ResumeTiming();
        QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
        Zeigen();
    }
    if (Form->Maschine().EingabeDisplay().size() > 1000)
        State.SkipWithError("Die Eingabe hält mehr als sieben Zeichen.");
    State.SetLabel(Riesenname[Art]);
    State.counters["Bytes"] = benchmark::Counter(static_cast<double>(Text.toUtf8().size()));
}
BENCHMARK_CAPTURE(EinfuegenEingabeDisplay, Text, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EinfuegenEingabeDisplay, Akzente, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(EinfuegenEingabeDisplay, EmojiKette, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A run of ids / stp: from the click on Start, through the box, the paste into its field and
// OK, until the window has painted the result.
void EinfuegenIdsBox(benchmark::State& State, int Art)
{
    auto Form = NeuesFenster();
    Messprogramm::Schreibe(Form->Maschine(), { { TBefehl::Ids }, { TBefehl::Stp } });
    QPushButton* Start = Knopf(*Form, QStringLiteral("BitBtnStart"));
    const QString Text = Riesentext(Art);
    QApplication::clipboard()->setText(Text);
    bool Beantwortet = true;
    TDialogAntwort Dialoge;
    Dialoge.Antwort = [&Beantwortet](QDialog* Dialog) {
        auto* Box = qobject_cast<QInputDialog*>(Dialog);
        QLineEdit* Feld = Box ? Box->findChild<QLineEdit*>() : nullptr;
        if (!Feld) {
            Beantwortet = false;
            Dialog->close();
            return;
        }
        QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
        Box->accept();
    };
    DialogportSetzen(&Dialoge);
    for (auto _ : State) {
        QTest::mouseClick(Start, Qt::LeftButton);
        Zeigen();
    }
    if (!Beantwortet)
        State.SkipWithError("Die Box war nicht offen.");
    if (Form->Maschine().EingabeDisplay().size() > 1000)
        State.SkipWithError("Die Eingabe hält mehr als sieben Zeichen.");
    DialogportSetzen(nullptr);
    State.SetLabel(Riesenname[Art]);
}
BENCHMARK_CAPTURE(EinfuegenIdsBox, Text, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EinfuegenIdsBox, Akzente, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EinfuegenIdsBox, EmojiKette, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The files the benchmarks save go into the run's folder too.
    TFensterbank Bank(argc, argv);
    if (!Bank.Gueltig())
        return 1;
    Dateiordner = &Bank.Ordner;
    MalZaehler = &Bank.Zaehler;

    TBerichter Berichter;
    benchmark::RunSpecifiedBenchmarks(&Berichter);
    benchmark::Shutdown();

    std::printf("\nMediane durch das Fenster (Klick bis gemalt):\n");
    const auto Maschine = Berichter.Sekunden("LaengsterLaufMaschine");
    const auto Fenster = Berichter.Sekunden("LaengsterLaufFenster");
    if (Maschine)
        std::printf("%-46s %10.3f ms  (%.0f Schritte)\n", "Längster Lauf, nur Maschine",
            *Maschine * 1e3, Berichter.Schritte("LaengsterLaufMaschine").value_or(0));
    if (Maschine && Fenster) {
        BudgetZeile("Längster Lauf, durch das Fenster", *Fenster * 1e3, "ms",
            "<=", 1.5 * *Maschine * 1e3 + 2);
        std::printf("%-46s %10.3f x\n", "Längster Lauf, Fenster / Maschine", *Fenster / *Maschine);
    }
    Berichter.BudgetMs(
        "EndlosschleifeSelbstsprung", "Endlosschleife (jmp auf die eigene Zeile)", "<", 10);
    if (const auto S = Berichter.Sekunden("EndlosschleifeSpaet")) {
        const std::string Was = "Endlosschleife (nach "
            + std::to_string(
                static_cast<long>(Berichter.Schritte("EndlosschleifeSpaet").value_or(0)))
            + " Schritten)";
        BudgetZeile(Was.c_str(), *S * 1e3, "ms", "<", 10);
    }
    Berichter.BudgetMs("Einzelschritt", "Einzelschritt", "<", 2);
    Berichter.BudgetMs("Zeilenknopf", "Zeilenknopf", "<", 2);
    Berichter.BudgetMs("Reset", "Reset", "<", 2);
    Berichter.BudgetMs("OeffnenVoll", "Öffnen, 25 Zeilen", "<", 2);
    Berichter.BudgetMs("SpeichernVoll", "Speichern, 25 Zeilen", "<", 2);
    Berichter.BudgetMs("KlickMitSicherung", "Klick mit Sicherungskopie", "<", 2);
    if (const auto S = Berichter.Sekunden("SicherungSchreiben"))
        std::printf("%-46s %10.3f ms  (im eigenen Thread, kein Klick wartet)\n",
            "Sicherungskopie schreiben und syncen", *S * 1e3);
    for (int Art = 0; Art < 3; ++Art) {
        const std::string Name = std::string("/") + Riesenname[Art];
        if (const auto S = Berichter.Sekunden("EinfuegenEingabeDisplay" + Name)) {
            const std::string Was
                = std::string("Megabyte ins Eingabe Display (") + Riesenname[Art] + ")";
            BudgetZeile(Was.c_str(), *S * 1e3, "ms", "<", 100);
        }
        if (const auto S = Berichter.Sekunden("EinfuegenIdsBox" + Name)) {
            const std::string Was
                = std::string("Megabyte in die ids-Box (") + Riesenname[Art] + ")";
            BudgetZeile(Was.c_str(), *S * 1e3, "ms", "<", 100);
        }
    }
    return Berichter.Fehlgeschlagen ? 1 : 0;
}
