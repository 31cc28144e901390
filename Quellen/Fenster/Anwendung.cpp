#include "Anwendung.h"

#include "Bilder.h"
#include "Dialoge.h"

#include <QLibraryInfo>
#include <QPixmap>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool Beenden = false;
int Signalrohr[2] = { -1, -1 };

void BeiSignal(int)
{
    // Only what is safe in a signal handler: the event loop does the rest.
    const int Fehler = errno;
    const char Byte = 1;
    [[maybe_unused]] const auto Geschrieben = write(Signalrohr[1], &Byte, 1);
    errno = Fehler;
}

// A desktop session ends its programs with SIGTERM, a terminal with SIGINT, and a terminal that
// is closed with SIGHUP: each leaves every event loop, an open ids box's included, so that the
// program ends as if its window had been closed, with exit code 0 and its recovery copy written.
void SignaleEinrichten(QObject* Eltern)
{
    if (Signalrohr[0] >= 0 || pipe2(Signalrohr, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* Melder = new QSocketNotifier(Signalrohr[0], QSocketNotifier::Read, Eltern);
    QObject::connect(Melder, &QSocketNotifier::activated, Melder, [] {
        char Byte;
        while (read(Signalrohr[0], &Byte, 1) > 0) { }
        Beenden = true;
        QCoreApplication::exit(0);
    });
    struct sigaction Aktion { };
    Aktion.sa_handler = BeiSignal;
    sigemptyset(&Aktion.sa_mask);
    Aktion.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &Aktion, nullptr);
    sigaction(SIGINT, &Aktion, nullptr);
    sigaction(SIGHUP, &Aktion, nullptr);
}

}

bool BeendenAngefordert() { return Beenden; }

void AnwendungEinrichten()
{
    QApplication::setApplicationName(QStringLiteral("Brimlo"));
    // Wayland desktops find the menu entry, and with it the icon, only by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.brimlo.Brimlo"));
    // One style everywhere, so that the window looks the same on every desktop and in tests.
    if (QStyle* Stil = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(Stil);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Bilder::Symbol())));
    // The program speaks German whatever the desktop's language, so the toolkit's own buttons
    // and menus do too. Without the translations it still runs, with the toolkit's English.
    QCoreApplication* App = QCoreApplication::instance();
    const QString Name = QStringLiteral("DeutscheStandardtexte");
    if (App && !App->findChild<QTranslator*>(Name, Qt::FindDirectChildrenOnly)) {
        auto* Uebersetzung = new QTranslator(App);
        Uebersetzung->setObjectName(Name);
        if (!Uebersetzung->load(
                QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || !QCoreApplication::installTranslator(Uebersetzung))
            delete Uebersetzung;
    }
}

TAnwendung::TAnwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
    AnwendungEinrichten();
    SignaleEinrichten(this);
}

bool TAnwendung::notify(QObject* Empfaenger, QEvent* Ereignis)
{
    try {
        return QApplication::notify(Empfaenger, Ereignis);
    } catch (const std::exception& Fehler) {
        FehlerZeigen(activeWindow(), QString::fromUtf8(Fehler.what()));
    } catch (...) {
        FehlerZeigen(activeWindow(), QStringLiteral("Unbekannter Fehler."));
    }
    return false;
}

void FehlerZeigen(QWidget* Eltern, const QString& Text)
{
    if (!Dialogport().Fehler(Eltern, Text)) {
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}
