/*
 * Sets up name, style, icon and German toolkit texts for the whole program, and keeps an exception
 * from an event handler from ending it unasked. The application object runs the setup once its
 * base exists; after that its notify passes events on and turns what they throw into an error box,
 * where the user continues or quits.
 */
#include "Anwendung.h"

#include "Bilder.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <exception>

void AnwendungEinrichten()
{
    QApplication::setApplicationName(QStringLiteral("Brimlo"));
    // One style everywhere, so that the window looks the same on every desktop and in tests.
    if (QStyle* Stil = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(Stil);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Bilder::Symbol())));
    // The program speaks German whatever the desktop's language, so the toolkit's own buttons
    // and menus do too. Without the translations it still runs, with the toolkit's English.
    QCoreApplication* App = QCoreApplication::instance();
    const QString Name = QStringLiteral("DeutscheStandardtexte");
    // A translator found under this name means an earlier call succeeded, so a repeated call
    // installs no second one. One that failed is deleted below, so a later call tries again.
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
    // The event whose handler threw counts as not handled.
    return false;
}

void FehlerZeigen(QWidget* Eltern, const QString& Text)
{
    QMessageBox Box(QMessageBox::Critical, QApplication::applicationName(), Text,
        QMessageBox::NoButton, Eltern);
    Box.setObjectName(QStringLiteral("FehlerBox"));
    QPushButton* Weiter = Box.addButton(QStringLiteral("Weiter"), QMessageBox::AcceptRole);
    Weiter->setObjectName(QStringLiteral("FehlerBoxWeiter"));
    QPushButton* Beenden
        = Box.addButton(QStringLiteral("Programm beenden"), QMessageBox::DestructiveRole);
    Beenden->setObjectName(QStringLiteral("FehlerBoxBeenden"));
    Box.setDefaultButton(Weiter);
    // Escape or closing the box means going on; ending the program takes a deliberate choice of
    // the other button.
    Box.setEscapeButton(Weiter);
    Box.exec();
    if (Box.clickedButton() == Beenden) {
        // _Exit runs no destructors and need not flush streams, so buffered output is written
        // first.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}
