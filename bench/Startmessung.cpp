// Starts Brimlo as main does, shows the window and quits once its first frame is painted, so that
// the start-up and the memory it takes can be measured as a whole process (bench/messen.sh).
// Prints the milliseconds from process start (BRIMLO_STARTZEIT_NS, the wall clock in
// nanoseconds taken just before the process was started) and from main to the first frame.
#include "Anwendung.h"
#include "Unit1.h"
#include "Zusammenbau.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long long JetztNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Quits at the end of the window's first paint: the zero timer runs after the paint event and
// the flush of the frame that carries it.
class TErstesBild : public QObject {
public:
    explicit TErstesBild(QElapsedTimer& AbMain)
        : AbMain(AbMain)
    {
    }

    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::Paint && !Gemalt) {
            Gemalt = true;
            QTimer::singleShot(0, [this] {
                Fertig = JetztNs();
                MsAbMain = static_cast<double>(AbMain.nsecsElapsed()) / 1e6;
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(Ziel, Ereignis);
    }

    QElapsedTimer& AbMain;
    bool Gemalt = false;
    long long Fertig = 0;
    double MsAbMain = 0;
};

}

int main(int argc, char** argv)
{
    QElapsedTimer AbMain;
    AbMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAnwendung Anwendung(argc, argv);
    TFormBrimlo Fenster;
    AnbautenErzeugen(Fenster);
    TErstesBild Beobachter(AbMain);
    Fenster.installEventFilter(&Beobachter);
    Fenster.show();
    // A window that never paints is a failure, not a hang.
    QTimer::singleShot(10000, [] {
        std::fputs("Startmessung: kein Bild nach 10 s\n", stderr);
        std::exit(1);
    });
    Anwendung.exec();
    if (!Beobachter.Fertig)
        return 1;
    std::printf("ab main: %.3f ms\n", Beobachter.MsAbMain);
    if (const char* Start = std::getenv("BRIMLO_STARTZEIT_NS"); Start && *Start)
        std::printf("ab Prozessstart: %.3f ms\n",
            static_cast<double>(Beobachter.Fertig - std::atoll(Start)) / 1e6);
    return 0;
}
