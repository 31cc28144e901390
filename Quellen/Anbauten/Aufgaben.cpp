/*
 * Connects exercise files, the session's exercise and the window that shows it. Dialog, menu and
 * drop all lead to Oeffnen, which reads and parses the file, hands the exercise to the session and
 * builds a window on a copy of it. Pruefen and FallEinstellen then ask the session and show its
 * answer in that window. Offen and OffenesFenster both stand for the newest window; its
 * destruction hides the actions and closes the session's exercise.
 */
#include "Aufgaben.h"

#include "Ansicht.h"
#include "Aufgabenfenster.h"
#include "Dateiangebot.h"
#include "Dateiarbeit.h"

#include "Aufgabe.h"
#include "Dialoge.h"
#include "Fallsprache.h"
#include "Lektionstexte.h"
#include "Programmdatei.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

using namespace Dateiarbeit;

namespace {

QString Endung() { return Q(Aufgabe::Endung); }

}

TAufgaben::TAufgaben(TFormBrimlo& Form)
    : QObject(&Form)
    , Form(Form)
{
    setObjectName(QStringLiteral("Aufgaben"));
    AktionOeffnen = new QAction(QStringLiteral("Aufgabe öffnen …"), this);
    AktionOeffnen->setObjectName(QStringLiteral("AktionAufgabeOeffnen"));
    connect(AktionOeffnen, &QAction::triggered, this, &TAufgaben::OeffnenMitDialog);

    // No child of the window: it is shown only inside the context menu.
    Aufgabenmenue = new QMenu(QStringLiteral("Aufgaben"));
    Aufgabenmenue->setObjectName(QStringLiteral("Aufgabenmenue"));
    // Filled now so that the menu has entries before it is first opened; aboutToShow then lists
    // the files afresh.
    MenueFuellen();
    connect(Aufgabenmenue, &QMenu::aboutToShow, this, &TAufgaben::MenueFuellen);

    AktionPruefen = new QAction(QStringLiteral("Aufgabe prüfen"), this);
    AktionPruefen->setObjectName(QStringLiteral("AktionAufgabePruefen"));
    AktionPruefen->setShortcut(QKeySequence(Qt::Key_F5));
    // Qt does not fire the shortcut of an invisible action, so hiding it also switches F5 off
    // until Oeffnen shows it.
    AktionPruefen->setVisible(false);
    connect(AktionPruefen, &QAction::triggered, this, &TAufgaben::Pruefen);

    AktionWechseln
        = new QAction(QStringLiteral("Zwischen Hauptfenster und Aufgabe wechseln"), this);
    AktionWechseln->setObjectName(QStringLiteral("AktionAufgabeWechseln"));
    AktionWechseln->setShortcut(QKeySequence(Qt::Key_F6));
    AktionWechseln->setShortcutContext(Qt::WindowShortcut);
    AktionWechseln->setVisible(false);
    connect(AktionWechseln, &QAction::triggered, this, &TAufgaben::Wechseln);
    // A window shortcut works only in windows that hold the action. This one is not registered for
    // the menu, so it is added here by hand, and to the exercise window in Oeffnen.
    Form.addAction(AktionWechseln);

    Form.AktionAnmelden(AktionOeffnen, TBereich::Aufgabe);
    Form.AktionAnmelden(Aufgabenmenue->menuAction(), TBereich::Aufgabe);
    Form.AktionAnmelden(AktionPruefen, TBereich::Aufgabe);

    // The session has heard of the action before the window reports it.
    connect(&Form, &TFormBrimlo::Geaendert, this, [this] {
        // The constructor's parameter hides the member of the same name, hence this->Form. Without
        // a verdict there is nothing that could go out of date.
        if (Offen && this->Form.Sitzung().Uebung().Urteil())
            Offen->UrteilGilt(this->Form.Sitzung().Uebung().UrteilGilt());
    });

    Form.HakenSetzen(TEreignisart::Ziehen, this,
        [this](QWidget*, QEvent* Ereignis) { return Ziehen(Ereignis); });
}

// The menu has no parent to delete it. An open exercise window is the main window's child and is
// left to it.
TAufgaben::~TAufgaben() { delete Aufgabenmenue; }

TAufgabenfenster* TAufgaben::Fenster() const { return Offen; }

QList<TAufgaben::TEintrag> TAufgaben::Mitgelieferte()
{
    QList<TEintrag> Liste;
    const QFileInfoList Dateien
        = Dateiangebot::Mitgeliefert(QStringLiteral(BRIMLO_AUFGABEN_INSTALLIERT),
            QStringLiteral(BRIMLO_AUFGABEN_QUELLE), Endung());
    for (const QFileInfo& Datei : Dateien) {
        const QString Pfad = Datei.absoluteFilePath();
        const TGelesen Gelesen = DateiLesen(Pfad);
        // A file that cannot be read is still listed: its title is then made from empty text and
        // the file name.
        Liste.append({ Q(Lektionstexte::Aufgabentitel(
                           Gelesen.Grund.isEmpty() ? Gelesen.Text() : std::string_view(),
                           Datei.fileName().toStdString())),
            Pfad });
    }
    return Liste;
}

bool TAufgaben::IstAufgabendatei(const QString& Pfad)
{
    if (Pfad.endsWith(Endung(), Qt::CaseInsensitive))
        return true;
    if (Pfad.endsWith(Q(Programmdatei::Endung), Qt::CaseInsensitive))
        return false;
    const TGelesen Gelesen = DateiLesen(Pfad);
    // The two known extensions have decided without reading; only other names get here. A byte
    // order mark would stand before the header line and is cut off, which leaves 61 of the 64
    // bytes to compare.
    QByteArray Anfang = Gelesen.Bytes.left(64);
    if (Anfang.startsWith("\xef\xbb\xbf"))
        Anfang.remove(0, 3);
    return Anfang.startsWith(
        QByteArray(Aufgabe::Kopfzeile.data(), static_cast<qsizetype>(Aufgabe::Kopfzeile.size())));
}

QString TAufgaben::AufgabenDatei(const QMimeData* Daten)
{
    return Dateiangebot::AbgelegteDatei(Daten, Endung());
}

bool TAufgaben::Ziehen(QEvent* Ereignis)
{
    return Dateiangebot::Ziehen(
        Ereignis, Endung(), [this] { return !Form.Beschaeftigt(); },
        [this](const QString& Pfad) { Oeffnen(Pfad); });
}

void TAufgaben::MenueFuellen()
{
    Dateiangebot::MenueFuellen(Aufgabenmenue, Mitgelieferte(),
        QStringLiteral("Keine Aufgaben gefunden"), this,
        [this](const QString& Pfad) { Oeffnen(Pfad); });
}

void TAufgaben::Melden(const QString& Text) { Dateiangebot::Melden(Form, Text); }

void TAufgaben::OeffnenMitDialog()
{
    if (Form.Beschaeftigt())
        return;
    const QString Pfad = Dialogport().Oeffnen(&Form, QStringLiteral("Aufgabe öffnen"),
        LetzterOrdner.isEmpty() ? QDir::homePath() : LetzterOrdner,
        QStringLiteral("Brimlo-Aufgaben (*.brimlo-aufgabe)"));
    if (Pfad.isEmpty())
        return;
    // Only a file that opened moves the starting folder of the next dialog, which until then is
    // the home directory.
    if (Oeffnen(Pfad))
        LetzterOrdner = QFileInfo(Pfad).absolutePath();
}

bool TAufgaben::Oeffnen(const QString& Pfad)
{
    if (Form.Beschaeftigt())
        return false;
    const QString Name = Anzeigename(Pfad);
    const TGelesen Gelesen = DateiLesen(Pfad);
    if (!Gelesen.Grund.isEmpty()) {
        Melden(Q(Lektionstexte::NichtGelesen(Name.toStdString(), Gelesen.Grund.toStdString())));
        return false;
    }
    Lektionstexte::TAufgabeGelesen Gelesene
        = Lektionstexte::AufgabeLesen(Gelesen.Text(), Name.toStdString());
    if (!Gelesene.Aufgabe) {
        Melden(Q(Gelesene.Meldung));
        return false;
    }
    Aufgabe::TAufgabe& A = *Gelesene.Aufgabe;

    // Closed only now that the new file is read and parsed, so a bad file leaves the open exercise
    // as it is. The old window deletes itself on close, but Qt does that later, from the event
    // loop.
    if (Offen)
        Offen->close();
    const std::string Zeile = Gelesene.Meldung;
    // Noted before the exercise is moved into the session, after which A must not be asked any
    // more.
    const bool Vorlage = A.Vorlage.has_value();
    TUebung& Uebung = Form.Sitzung().Uebung();
    if (!Uebung.Oeffnen(std::move(A), Zeile, Form.Ausfuehrer()))
        return false;
    if (Vorlage)
        emit VorlageGeladen();

    auto* Neu = new TAufgabenfenster(Aufgabe::TAufgabe(Uebung.Aufgabe()), AktionPruefen, &Form);
    connect(Neu, &TAufgabenfenster::FallEinstellenGewuenscht, this, &TAufgaben::FallEinstellen);
    // The window's own destructor reports it before the pointer to it is cleared, when it is
    // no exercise window any more: so it is compared by its address alone, never read through
    // Offen.
    connect(Neu, &QObject::destroyed, this, [this](QObject* Weg) {
        // With a second exercise opened over a first, the first window is destroyed when both
        // members already name the second: neither test holds, so the actions stay visible and the
        // new exercise stays open. When the second goes, its address matches, and both are ended.
        if (Offen.isNull() || OffenesFenster == Weg) {
            AktionPruefen->setVisible(false);
            AktionWechseln->setVisible(false);
        }
        // Only the newest window's end closes the exercise: an older one may go after it.
        if (OffenesFenster == Weg)
            Form.Sitzung().Uebung().Schliessen();
    });
    Neu->addAction(AktionWechseln);
    auto* Zurueck = new QShortcut(QKeySequence(Qt::Key_Escape), Neu);
    connect(Zurueck, &QShortcut::activated, this, &TAufgaben::ZumHauptfenster);
    Offen = Neu;
    OffenesFenster = Neu;
    AktionPruefen->setVisible(true);
    AktionWechseln->setVisible(true);
    // Passed as a function because the window asks for the measures again when its font changes.
    // At 150 % f is 1.5 and the main window's basic width and height are multiplied by it; without
    // a TAnsicht they stay as they are.
    Neu->Platzieren(Form, [this] {
        const auto* Ansicht = Form.findChild<TAnsicht*>();
        const qreal f = Ansicht ? Ansicht->Groesse() / 100.0 : 1.0;
        return TAufgabenfenster::THauptmasse { Form.Bedienbreite(),
            QSize(qRound(TFormBrimlo::Breite * f), qRound(TFormBrimlo::Hoehe * f)) };
    });
    // Shown after placing, so that it appears where it belongs instead of jumping there.
    Neu->show();
    return true;
}

void TAufgaben::Pruefen()
{
    if (!Offen || Form.Beschaeftigt())
        return;
    // Pressed in the main window, the verdict must be in sight, also when its window was put
    // away, and there before it is announced; the focus stays where it is.
    Offen->setWindowState(Offen->windowState() & ~Qt::WindowMinimized);
    Offen->show();
    Offen->raise();
    Offen->ErgebnisZeigen(Form.Sitzung().Uebung().Pruefen());
}

void TAufgaben::FallEinstellen(int Nummer)
{
    // The session must accept Nummer first: the index further down has no range check of its own.
    // Cases count from 1 and Faelle from 0, so case 3 is Faelle[2].
    if (!Offen || !Form.Sitzung().Uebung().FallEinstellen(Nummer, Form.Ausfuehrer()))
        return;
    // The main window's message repeated where the pupil clicked; a screen reader hears it once,
    // from the main window's status bar, and then what the case set.
    if (Offen)
        Offen->MeldungZeigen(Q(Form.Maschine().Meldung()));
    Form.Ansagen(
        Q(Fallsprache::Vorher(
            Form.Sitzung().Uebung().Aufgabe().Faelle[static_cast<std::size_t>(Nummer - 1)])),
        true);
}

void TAufgaben::Wechseln()
{
    if (!Offen)
        return;
    // With another application in front there is no active window here, so the key's action leads
    // to the exercise window.
    if (QApplication::activeWindow() == Offen) {
        ZumHauptfenster();
        return;
    }
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    Offen->setWindowState(Offen->windowState() & ~Qt::WindowMinimized);
    Offen->show();
    Offen->raise();
    Offen->activateWindow();
}

void TAufgaben::ZumHauptfenster()
{
    Form.setWindowState(Form.windowState() & ~Qt::WindowMinimized);
    Form.raise();
    // raise only changes the stacking; this asks for the keyboard focus as well.
    Form.activateWindow();
}
