// Runs and clicks through the real window, under the offscreen platform: each measurement is a
// mouse click on the button until its handler has returned and the window has painted what
// changed. The longest run is measured in the machine alone as well, for the ratio.
#include "Anwendung.h"
#include "Berichter.h"
#include "Programme.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>

namespace {

constexpr std::string_view Erfolg = "Computer: Programm erfolgreich ausgeführt.";

// Counts the paint events of every widget, so that a measurement can tell it has painted.
class TMalZaehler : public QObject {
public:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::Paint)
            ++Anzahl;
        return QObject::eventFilter(Ziel, Ereignis);
    }
    long long Anzahl = 0;
};
TMalZaehler* MalZaehler = nullptr;

// The widgets were told what changed inside the click; this lets the window paint it.
void Zeigen() { QCoreApplication::processEvents(); }

std::unique_ptr<TFormBrimlo> NeuesFenster()
{
    auto Form = std::make_unique<TFormBrimlo>();
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        std::fprintf(stderr, "Das Fenster wurde nicht sichtbar.\n");
    Zeigen();
    return Form;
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
    for (auto _ : State) {
        // Runs in the box's own event loop, as soon as the box is open.
        QTimer::singleShot(0, [&Beantwortet] {
            auto* Box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QLineEdit* Feld = Box ? Box->findChild<QLineEdit*>() : nullptr;
            if (!Feld) {
                Beantwortet = false;
                if (QWidget* Dialog = QApplication::activeModalWidget())
                    Dialog->close();
                return;
            }
            QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
            Box->accept();
        });
        QTest::mouseClick(Start, Qt::LeftButton);
        Zeigen();
    }
    if (!Beantwortet)
        State.SkipWithError("Die Box war nicht offen.");
    if (Form->Maschine().EingabeDisplay().size() > 1000)
        State.SkipWithError("Die Eingabe hält mehr als sieben Zeichen.");
    State.SetLabel(Riesenname[Art]);
}
BENCHMARK_CAPTURE(EinfuegenIdsBox, Text, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EinfuegenIdsBox, Akzente, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EinfuegenIdsBox, EmojiKette, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Measured offscreen unless a platform is chosen by hand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAnwendung Anwendung(argc, argv);
    TMalZaehler Zaehler;
    MalZaehler = &Zaehler;
    Anwendung.installEventFilter(&Zaehler);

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
    if (const auto S = Berichter.Sekunden("EndlosschleifeSelbstsprung"))
        BudgetZeile("Endlosschleife (jmp auf die eigene Zeile)", *S * 1e3, "ms", "<", 10);
    if (const auto S = Berichter.Sekunden("EndlosschleifeSpaet")) {
        const std::string Was = "Endlosschleife (nach "
            + std::to_string(
                static_cast<long>(Berichter.Schritte("EndlosschleifeSpaet").value_or(0)))
            + " Schritten)";
        BudgetZeile(Was.c_str(), *S * 1e3, "ms", "<", 10);
    }
    if (const auto S = Berichter.Sekunden("Einzelschritt"))
        BudgetZeile("Einzelschritt", *S * 1e3, "ms", "<", 2);
    if (const auto S = Berichter.Sekunden("Zeilenknopf"))
        BudgetZeile("Zeilenknopf", *S * 1e3, "ms", "<", 2);
    if (const auto S = Berichter.Sekunden("Reset"))
        BudgetZeile("Reset", *S * 1e3, "ms", "<", 2);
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
