// The file actions through the real window: the shortcuts and the real file dialog, the table's
// context menu, a dropped file, the command line, failing disks, and the recovery copy, also
// after the process has been killed.
#include "Dateiarbeit.h"
#include "Dateien.h"
#include "FensterHilfe.h"
#include "Sicherung.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include <csignal>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Fenster::Finde;
using Fenster::Klicke;
using Fenster::Lampen;
using Fenster::Lampenreihe;
using Fenster::S;
using Fenster::Status;
using Fenster::Zeiger;
using Fenster::Zeigerspalte;

namespace {

const char* const KindVariable = "BRIMLO_DATEIEN_KIND";

// The program of the help text: counts Register 1 down from 2.
const QByteArray Herunterzaehlen = "Brimlo-Programm 1\n"
                                   "# Zählt Register 1 bis 0 herunter.\n"
                                   "Register 1: 2\n"
                                   "Register 2: 0\n"
                                   "SpeicherRegister: 0\n"
                                   "01 dec 1\n"
                                   "02 isz 1\n"
                                   "03 jmp 01\n"
                                   "04 stp\n";

const Fenster::TProgrammzeile HerunterzaehlenZeilen[]
    = { { 1, "Dec", 1 }, { 2, "Isz", 1 }, { 3, "Jmp", 0, 1 }, { 4, "Stp" } };

// Everything a file action may change or must leave alone: the program, the lamps, the pointer
// column and the message panel.
QString Zustand(QWidget* F)
{
    QStringList Teile;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const QString Befehl = Fenster::Zelle(F, TMaschine::SpalteBefehl, n);
        const QString Operand = Fenster::Zelle(F, TMaschine::SpalteOperand, n);
        if (!Befehl.isEmpty() || !Operand.isEmpty())
            Teile << QStringLiteral("%1:%2|%3").arg(n).arg(Befehl.trimmed(), Operand.trimmed());
    }
    Teile << Lampenreihe(F, "BitBtnRegister10") << Lampenreihe(F, "BitBtnRegister20")
          << Lampenreihe(F, "BitBtnSpeicherRegister0") << Zeigerspalte(F);
    return Teile.join(u' ');
}

QString HerunterzaehlenZustand()
{
    return QStringLiteral("1:dec|1 2:isz|1 3:jmp|01 4:stp| ") + Lampen(2) + u' ' + Lampen(0) + u' '
        + Lampen(0) + u' ' + Zeiger("<");
}

bool Schreibe(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile Datei(Pfad);
    return Datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && Datei.write(Inhalt) == Inhalt.size();
}

QByteArray Lies(const QString& Pfad)
{
    QFile Datei(Pfad);
    return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
}

// Turns down any message box that shows while it exists and keeps its text: the question a
// file dialog may ask on top of itself, outside the dialog port.
class TNachfrageAblehnen : public QObject {
public:
    explicit TNachfrageAblehnen(QString& Text)
        : Text(Text)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        if (auto* Frage = qobject_cast<QMessageBox*>(Ziel);
            Frage && Ereignis->type() == QEvent::Show) {
            Text = Frage->text();
            QMetaObject::invokeMethod(Frage, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString& Text;
};

// What the file dialog looked like when it opened.
struct TDialog {
    bool Offen = false;
    QString Titel;
    QStringList Filter;
    QFileDialog::AcceptMode Modus = QFileDialog::AcceptOpen;
    QString Nachfrage;
};

// Answers the next file dialog: types Name (a path or a bare name) into its file name field and
// presses Return, or cancels when Name is null.
void DateiWaehlen(TDialog& Gesehen, const QString& Name)
{
    Fenster::BeimNaechstenDialog([&Gesehen, Name](QWidget* Dialog) {
        auto* Datei = qobject_cast<QFileDialog*>(Dialog);
        if (!Datei) {
            Dialog->close();
            return;
        }
        Gesehen.Offen = true;
        Gesehen.Titel = Datei->windowTitle();
        Gesehen.Filter = Datei->nameFilters();
        Gesehen.Modus = Datei->acceptMode();
        auto* Feld = Datei->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (Name.isNull() || !Feld) {
            Datei->reject();
            return;
        }
        // The folder first, then the name into the field, as a user would type it (typing
        // key by key would race the completer). The dialog reads its folder in a thread of
        // its own; like a user, wait until it lets the name be taken.
        Datei->setDirectory(QFileInfo(Name).absolutePath());
        const QString Dateiname = QFileInfo(Name).fileName();
        QPushButton* Annehmen = nullptr;
        if (auto* Knoepfe = Datei->findChild<QDialogButtonBox*>())
            for (QAbstractButton* Knopf : Knoepfe->buttons())
                if (Knoepfe->buttonRole(Knopf) == QDialogButtonBox::AcceptRole)
                    Annehmen = qobject_cast<QPushButton*>(Knopf);
        const bool Bereit = QTest::qWaitFor([&] {
            // What the dialog suggested is no longer chosen.
            for (QAbstractItemView* Ansicht : Datei->findChildren<QAbstractItemView*>())
                if (Ansicht->selectionModel())
                    Ansicht->selectionModel()->clearSelection();
            if (Feld->text() != Dateiname)
                Feld->setText(Dateiname);
            return Annehmen && Annehmen->isEnabled();
        });
        if (!Bereit)
            qWarning("Dateidialog nimmt den Namen nicht");
        // A question the dialog asks on top (replace an existing file?) is a fault here: it is
        // turned down as soon as it shows and remembered, so that the test fails instead of
        // hanging.
        TNachfrageAblehnen Ablehnen(Gesehen.Nachfrage);
        QTest::keyClick(Feld, Qt::Key_Return);
        if (Datei->isVisible())
            Datei->reject();
    });
}

// A key press as the window system delivers it: to the focused widget, shortcuts first.
void Taste(QWidget* F, Qt::Key Taste, Qt::KeyboardModifiers Umschalter)
{
    // The user types into the window in front; the offscreen platform does not bring it back
    // to the front by itself when a dialog closes.
    F->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(F));
    QTest::keyClick(F->windowHandle(), Taste, Umschalter);
}

QTableWidget* Tabelle(QWidget* F)
{
    return Finde<QTableWidget>(F, QStringLiteral("StringGridComputer"));
}

// A right click into the program table, as the window system reports it.
QMenu* KontextmenueOeffnen(QWidget* F)
{
    QTableWidget* Grid = Tabelle(F);
    if (!Grid)
        return nullptr;
    const QPoint Stelle = Grid->visualItemRect(Grid->item(3, 1)).center();
    QContextMenuEvent Ereignis(
        QContextMenuEvent::Mouse, Stelle, Grid->viewport()->mapToGlobal(Stelle));
    QApplication::sendEvent(Grid->viewport(), &Ereignis);
    for (QMenu* Menue : Grid->findChildren<QMenu*>(QStringLiteral("Kontextmenue")))
        if (Menue->isVisible())
            return Menue;
    return nullptr;
}

// The entries of a menu, without its separators.
QStringList Eintraege(const QMenu* Menue)
{
    QStringList Texte;
    for (const QAction* A : Menue->actions())
        if (!A->isSeparator())
            Texte << A->text();
    return Texte;
}

QAction* Eintrag(const QMenu* Menue, const QString& Text)
{
    for (QAction* A : Menue->actions())
        if (A->text() == Text)
            return A;
    return nullptr;
}

void Waehlen(QMenu* Menue, QAction* A)
{
    QVERIFY(A);
    QTest::mouseClick(Menue, Qt::LeftButton, {}, Menue->actionGeometry(A).center());
}

// Drags the urls onto the window at the point of the widget Ziel (the window itself when
// empty) and drops them there, the way the window system delivers a drag: to the window, which
// hands it to the widget under the mouse. Returns the action the drop was accepted with.
Qt::DropAction Fallenlassen(QWidget* F, const QString& Ziel, const QList<QUrl>& Urls,
    Qt::DropActions Moeglich = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)
{
    QWidget* Unter = Ziel.isEmpty() ? F : Finde<QWidget>(F, Ziel);
    if (!Unter)
        return Qt::IgnoreAction;
    // A point of the window's own background unless a widget is named.
    const QPoint Stelle = Ziel.isEmpty() ? QPoint(5, 5) : Unter->mapTo(F, Unter->rect().center());
    // File managers offer the paths as text as well, which the input display would insert.
    QMimeData Daten;
    Daten.setUrls(Urls);
    QStringList Pfade;
    for (const QUrl& Url : Urls)
        Pfade << (Url.isLocalFile() ? Url.toLocalFile() : Url.toString());
    Daten.setText(Pfade.join(u'\n'));
    QWindow* Fensterchen = F->windowHandle();
    QDragEnterEvent Betreten(Stelle, Moeglich, &Daten, Qt::LeftButton, {});
    QApplication::sendEvent(Fensterchen, &Betreten);
    if (!Betreten.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent Bewegen(Stelle, Moeglich, &Daten, Qt::LeftButton, {});
    QApplication::sendEvent(Fensterchen, &Bewegen);
    if (!Bewegen.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent Ablegen(Stelle, Moeglich, &Daten, Qt::LeftButton, {});
    QApplication::sendEvent(Fensterchen, &Ablegen);
    return Ablegen.isAccepted() ? Ablegen.dropAction() : Qt::IgnoreAction;
}

// Undoes a test's change to the system when the test ends, also when it fails.
struct TAufraeumen {
    std::function<void()> Tun;
    ~TAufraeumen()
    {
        if (Tun)
            Tun();
    }
};

// The recovery copies of all sessions in the state folder, by name.
QStringList Kopien()
{
    QStringList Pfade;
    const QDir Ordner(Sicherung::Ordner());
    for (const QString& Name : Ordner.entryList({ QStringLiteral("*.brimlo") }, QDir::Files))
        Pfade << Ordner.filePath(Name);
    return Pfade;
}

QByteArray Programm(int Lampen)
{
    return QByteArray("Brimlo-Programm 1\nRegister 1: ") + QByteArray::number(Lampen)
        + "\n01 inc 1\n02 stp\n";
}

// A copy of an ended session, written Vor seconds ago.
QString EndeteKopie(const QString& Id, const QByteArray& Inhalt, int Vor)
{
    QDir().mkpath(Sicherung::Ordner());
    const QString Pfad = Sicherung::Ordner() + u'/' + Id + QStringLiteral(".brimlo");
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::WriteOnly) || Datei.write(Inhalt) != Inhalt.size() || !Datei.flush())
        return {};
    // After the last write, which would set the time anew.
    Datei.setFileTime(
        QDateTime::currentDateTime().addSecs(-Vor), QFileDevice::FileModificationTime);
    return Pfad;
}

// The real program, started with its own program file, as a pupil starts it: its copy shows
// that program once it is up.
struct TProgramm {
    std::unique_ptr<QProcess> P = std::make_unique<QProcess>();
    QString Kopie;
};

TProgramm Starten(const QString& Arbeitsordner, const QString& Datei)
{
    TProgramm Programm;
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Umgebung.insert(QStringLiteral("XDG_STATE_HOME"), qEnvironmentVariable("XDG_STATE_HOME"));
    Programm.P->setProcessEnvironment(Umgebung);
    Programm.P->setWorkingDirectory(Arbeitsordner);
    Programm.P->start(QStringLiteral(BRIMLO_PROGRAMM), { Datei });
    return Programm;
}

// The copy holding Teil, waited for until a hang is certain; empty when none came.
QString KopieMit(const QByteArray& Teil)
{
    QString Gefunden;
    [[maybe_unused]] const bool Da = QTest::qWaitFor(
        [&] {
            for (const QString& Kopie : Kopien())
                if (Lies(Kopie).contains(Teil))
                    Gefunden = Kopie;
            return !Gefunden.isEmpty();
        },
        Fenster::Kindfrist);
    return Gefunden;
}

// What the copy of Programm(Lampen) holds.
QByteArray Lampenzahl(int Lampen)
{
    return QByteArray("Register 1: ") + QByteArray::number(Lampen) + '\n';
}

// The child of the crash test: clicks a program in, reports, and waits to be killed.
int Kind()
{
    auto Form = Fenster::NeuesFenster();
    Fenster::Programmiere(
        Form.get(), { std::begin(HerunterzaehlenZeilen), std::end(HerunterzaehlenZeilen) });
    Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
    Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
    std::puts("bereit");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 0;
}

}

class DateienTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(Ordner->isValid());
        Zustandsordner = std::make_unique<QTemporaryDir>();
        QVERIFY(Zustandsordner->isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(Zustandsordner->path()));
        // The real programs this test starts get settings of their own too.
        qputenv("XDG_CONFIG_HOME",
            QFile::encodeName(Zustandsordner->filePath(QStringLiteral("konfig"))));
    }

    // Strg+S asks for a name the first time, adds the extension and then saves there without
    // asking; Strg+O opens it again after a Reset, through the real dialog each time.
    void speichernUndOeffnen()
    {
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Fenster::Programmiere(
            F, { std::begin(HerunterzaehlenZeilen), std::end(HerunterzaehlenZeilen) });
        Klicke(F, QStringLiteral("ButtonRegister1Plus"));
        Klicke(F, QStringLiteral("ButtonRegister1Plus"));
        Klicke(F, QStringLiteral("ButtonZeile01"));
        const QString Vorher = Zustand(F);
        QCOMPARE(Vorher, HerunterzaehlenZustand());

        TDialog Dialog;
        DateiWaehlen(Dialog, Ordner->filePath(QStringLiteral("aufgabe")));
        Taste(F, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Dialog.Offen);
        QCOMPARE(Dialog.Titel, QStringLiteral("Programm speichern unter"));
        QCOMPARE(Dialog.Filter, QStringList { QStringLiteral("Brimlo-Programme (*.brimlo)") });
        QCOMPARE(Dialog.Modus, QFileDialog::AcceptSave);
        const QString Datei = Ordner->filePath(QStringLiteral("aufgabe.brimlo"));
        QCOMPARE(Status(F, 0), S("Datei: Programm in „aufgabe.brimlo“ gespeichert."));
        QCOMPARE(Status(F, 1), QString());
        QVERIFY(Lies(Datei).startsWith("Brimlo-Programm 1\n"));
        QCOMPARE(Zustand(F), Vorher);

        // The second time no dialog: the same file.
        Klicke(F, QStringLiteral("ButtonSpeicherRegisterPlus"));
        TDialog KeinDialog;
        DateiWaehlen(KeinDialog, QString());
        Taste(F, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Status(F, 0), S("Datei: Programm in „aufgabe.brimlo“ gespeichert."));
        QVERIFY(Lies(Datei).contains("SpeicherRegister: 1"));
        // The answer is still waiting, and goes before the next dialog.
        QCOMPARE(Fenster::Skript().Offen(), 1);
        Fenster::Skript().Leeren();
        QVERIFY(!KeinDialog.Offen);

        Klicke(F, QStringLiteral("BitBtnReset"));
        QVERIFY(Zustand(F) != Vorher);
        TDialog Oeffnen;
        DateiWaehlen(Oeffnen, Datei);
        Taste(F, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Oeffnen.Offen);
        QCOMPARE(Oeffnen.Titel, QStringLiteral("Programm öffnen"));
        QCOMPARE(Oeffnen.Filter, QStringList { QStringLiteral("Brimlo-Programme (*.brimlo)") });
        QCOMPARE(Oeffnen.Modus, QFileDialog::AcceptOpen);
        QCOMPARE(Status(F, 0), S("Datei: Programm „aufgabe.brimlo“ geöffnet."));
        QCOMPARE(Status(F, 1), QString());
        QCOMPARE(Zustand(F),
            QStringLiteral("1:dec|1 2:isz|1 3:jmp|01 4:stp| ") + Lampen(2) + u' ' + Lampen(0) + u' '
                + Lampen(1) + u' ' + Zeiger("<"));

        // And it runs as clicked in.
        Klicke(F, QStringLiteral("BitBtnStart"));
        QCOMPARE(Status(F, 0), S("Computer: Programm erfolgreich ausgeführt."));
        QCOMPARE(Lampenreihe(F, "BitBtnRegister10"), Lampen(0));
    }

    // Strg+Umschalt+S always asks and moves Strg+S to the new file; the old one stays.
    void speichernUnter()
    {
        const QString Alt = Ordner->filePath(QStringLiteral("alt.brimlo"));
        const QString Neu = Ordner->filePath(QStringLiteral("neu.brimlo"));
        QVERIFY(Schreibe(Alt, Herunterzaehlen));
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        QVERIFY(Fenster::Dateien(*Form).Oeffnen(Alt));
        Klicke(F, QStringLiteral("ButtonRegister2Plus"));

        TDialog Dialog;
        DateiWaehlen(Dialog, Neu);
        Taste(F, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Dialog.Offen);
        QCOMPARE(Dialog.Modus, QFileDialog::AcceptSave);
        QCOMPARE(Dialog.Nachfrage, QString());
        QCOMPARE(Status(F, 0), S("Datei: Programm in „neu.brimlo“ gespeichert."));
        QCOMPARE(Lies(Alt), Herunterzaehlen);
        QVERIFY(Lies(Neu).contains("Register 2: 1"));

        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        Taste(F, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Lies(Neu).contains("Register 2: 2"));
        QCOMPARE(Lies(Alt), Herunterzaehlen);
    }

    void kuerzelUeberall_data()
    {
        QTest::addColumn<QString>("Fokus");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Umschalter");
        QTest::addColumn<QString>("Titel");
        const int Strg = Qt::ControlModifier;
        const int StrgUmschalt = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Strg+O in der Tabelle")
            << "StringGridComputer" << int(Qt::Key_O) << Strg << S("Programm öffnen");
        QTest::newRow("Strg+O im Eingabe-Display")
            << "EditDisplayEingabe" << int(Qt::Key_O) << Strg << S("Programm öffnen");
        QTest::newRow("Strg+S in der Anleitung")
            << "MemoAnleitung" << int(Qt::Key_S) << Strg << S("Programm speichern unter");
        QTest::newRow("Strg+S im Eingabe-Display")
            << "EditDisplayEingabe" << int(Qt::Key_S) << Strg << S("Programm speichern unter");
        QTest::newRow("Strg+Umschalt+S auf einem Knopf")
            << "ButtonZeile07" << int(Qt::Key_S) << StrgUmschalt << S("Programm speichern unter");
    }

    // The shortcuts belong to the whole window, whatever has the focus; a cancelled dialog
    // changes nothing, not even the message.
    void kuerzelUeberall()
    {
        QFETCH(QString, Fokus);
        QFETCH(int, Taste);
        QFETCH(int, Umschalter);
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Klicke(F, QStringLiteral("ButtonRegister1Plus"));
        QWidget* Ziel = Finde<QWidget>(F, Fokus);
        QVERIFY(Ziel);
        Ziel->setFocus();
        QVERIFY(Ziel->hasFocus());
        const QString Vorher = Zustand(F);
        const QString Meldung = Status(F, 0);

        TDialog Dialog;
        DateiWaehlen(Dialog, QString());
        ::Taste(F, Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
        QVERIFY(Dialog.Offen);
        QTEST(Dialog.Titel, "Titel");
        QCOMPARE(Zustand(F), Vorher);
        QCOMPARE(Status(F, 0), Meldung);
        QCOMPARE(Finde<QLineEdit>(F, QStringLiteral("EditDisplayEingabe"))->text(), QString());
        QCOMPARE(Fenster::Dateien(*Form).Dateipfad(), QString());
    }

    // The three actions, the examples and the recovery copy from a right click into the table,
    // before the exercises' entries.
    void kontextmenue()
    {
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        QMenu* Menue = KontextmenueOeffnen(F);
        QVERIFY(Menue);
        // The file entries come first, then those of the other additions, in their order.
        QCOMPARE(Eintraege(Menue),
            (QStringList { S("Programm öffnen …"), S("Programm speichern"),
                S("Programm speichern unter …"), S("Beispiele"),
                S("Letztes Programm wiederherstellen"), S("Aufgabe öffnen …"), S("Aufgaben"),
                S("Rückgängig"), S("Wiederholen"), S("Langsam ausführen"), S("Tempo"), S("Größe"),
                S("Hoher Kontrast"), S("Tastatur und Maus …") }));

        // Saving from the menu asks for a name, as Strg+S does the first time.
        TDialog Dialog;
        DateiWaehlen(Dialog, Ordner->filePath(QStringLiteral("menue.brimlo")));
        Waehlen(Menue, Eintrag(Menue, S("Programm speichern")));
        QVERIFY(Dialog.Offen);
        QCOMPARE(Status(F, 0), S("Datei: Programm in „menue.brimlo“ gespeichert."));

        // An example: the first of the folder, by its title.
        const QList<TDateien::TBeispiel> Beispiele = TDateien::Beispiele();
        QVERIFY(!Beispiele.isEmpty());
        Menue = KontextmenueOeffnen(F);
        QVERIFY(Menue);
        QAction* Beispielaktion = Eintrag(Menue, S("Beispiele"));
        QVERIFY(Beispielaktion && Beispielaktion->menu());
        QMenu* Untermenue = Beispielaktion->menu();
        QStringList Titel;
        for (const TDateien::TBeispiel& B : Beispiele)
            Titel << B.Titel;
        QCOMPARE(Eintraege(Untermenue), Titel);
        Menue->setActiveAction(Beispielaktion);
        QTest::keyClick(Menue, Qt::Key_Right);
        QTRY_VERIFY(Untermenue->isVisible());
        Waehlen(Untermenue, Untermenue->actions().constFirst());
        const QString Name = QFileInfo(Beispiele.constFirst().Pfad).fileName();
        QCOMPARE(Status(F, 0), S("Datei: Beispiel „%1“ geöffnet.").arg(Name));
        QVERIFY(Fenster::Zelle(F, TMaschine::SpalteBefehl, 1) != QString());
        // Strg+S does not write into the examples' folder.
        QCOMPARE(Fenster::Dateien(*Form).Dateipfad(), QString());

        // The program of last time: this test's state folder holds none of a session before,
        // only this session's own copies.
        Menue = KontextmenueOeffnen(F);
        QVERIFY(Menue);
        Waehlen(Menue, Eintrag(Menue, S("Letztes Programm wiederherstellen")));
        QCOMPARE(Status(F, 0), S("Datei: Es gibt kein gespeichertes letztes Programm."));
    }

    // Every example of the folder opens without a fault, with its comments telling what it
    // does.
    void alleBeispieleLassenSichOeffnen()
    {
        auto Form = Fenster::NeuesFenster();
        const QList<TDateien::TBeispiel> Beispiele = TDateien::Beispiele();
        QVERIFY(Beispiele.size() >= 6);
        for (const TDateien::TBeispiel& B : Beispiele) {
            QVERIFY2(
                Fenster::Dateien(*Form).BeispielOeffnen(B.Pfad), qPrintable(Status(Form.get(), 0)));
            QVERIFY(!B.Titel.isEmpty());
        }
    }

    void fallenlassen_data()
    {
        QTest::addColumn<QString>("Ziel");
        QTest::addColumn<QString>("Datei");
        QTest::addColumn<bool>("Geoeffnet");
        QTest::newRow("aufs Fenster") << ""
                                      << "fallen.brimlo" << true;
        QTest::newRow("auf ein Panel") << "PanelBefehle"
                                       << "fallen.brimlo" << true;
        QTest::newRow("auf die Tabelle") << "StringGridComputer"
                                         << "fallen.brimlo" << true;
        QTest::newRow("aufs Eingabe-Display") << "EditDisplayEingabe"
                                              << "fallen.brimlo" << true;
        QTest::newRow("auf die Anleitung") << "MemoAnleitung"
                                           << "fallen.brimlo" << true;
        QTest::newRow("Großschreibung") << ""
                                        << "FALLEN.BRIMLO" << true;
        QTest::newRow("keine Programmdatei") << ""
                                             << "fallen.txt" << false;
        QTest::newRow("keine Programmdatei aufs Eingabe-Display") << "EditDisplayEingabe"
                                                                  << "fallen.txt" << false;
    }

    // A program file dropped anywhere on the window opens, always as a copy; the widget under
    // the mouse does not take it.
    void fallenlassen()
    {
        QFETCH(QString, Ziel);
        QFETCH(QString, Datei);
        QFETCH(bool, Geoeffnet);
        const QString Pfad = Ordner->filePath(Datei);
        QVERIFY(Schreibe(Pfad, Herunterzaehlen));
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        const QString Vorher = Zustand(F);
        const QString Meldung = Status(F, 0);

        const Qt::DropAction Aktion = Fallenlassen(
            F, Ziel, { QUrl::fromLocalFile(Pfad), QUrl(QStringLiteral("https://x.de/a.brimlo")) });
        if (Geoeffnet) {
            QCOMPARE(Aktion, Qt::CopyAction);
            QCOMPARE(Zustand(F), HerunterzaehlenZustand());
            QCOMPARE(Status(F, 0), S("Datei: Programm „%1“ geöffnet.").arg(Datei));
            QCOMPARE(Fenster::Dateien(*Form).Dateipfad(), Pfad);
            QCOMPARE(Fenster::Eingabefeld(F)->text(), QString());
        } else {
            // Other things dropped go where they went before (text into the input display).
            QCOMPARE(Zustand(F), Vorher);
            QCOMPARE(Status(F, 0), Meldung);
            QCOMPARE(Fenster::Dateien(*Form).Dateipfad(), QString());
        }
        QCOMPARE(Lies(Pfad), Herunterzaehlen);
    }

    // A source that only offers to move the file is refused: it would delete the file.
    void fallenlassenNurVerschieben()
    {
        const QString Pfad = Ordner->filePath(QStringLiteral("bleibt.brimlo"));
        QVERIFY(Schreibe(Pfad, Herunterzaehlen));
        auto Form = Fenster::NeuesFenster();
        const QString Vorher = Zustand(Form.get());
        QCOMPARE(Fallenlassen(Form.get(), QString(), { QUrl::fromLocalFile(Pfad) }, Qt::MoveAction),
            Qt::IgnoreAction);
        QCOMPARE(Zustand(Form.get()), Vorher);
    }

    // A name that is no UTF-8 (Latin-1 from an old stick) opens by its bytes, from the command
    // line of the real program, dropped and directly; the status bar shows what it cannot as
    // "�". Strg+S then asks for a name, since the toolkit's save cannot spell it.
    void fremdeNamen_data()
    {
        QTest::addColumn<QString>("Weg");
        QTest::addColumn<QByteArray>("Name");
        QTest::addColumn<QString>("Angezeigt");
        QTest::newRow("Latin-1, direkt") << "direkt"
                                         << QByteArray("\xDC"
                                                       "bung.brimlo")
                                         << S("�bung.brimlo");
        QTest::newRow("Latin-1, fallen gelassen") << "fallen"
                                                  << QByteArray("\xDC"
                                                                "bung.brimlo")
                                                  << S("�bung.brimlo");
        QTest::newRow("Latin-1, Befehlszeile") << "befehlszeile"
                                               << QByteArray("\xDC"
                                                             "bung.brimlo")
                                               << QString();
        QTest::newRow("UTF-8, fallen gelassen") << "fallen"
                                                << QByteArray("\xC3\x9C"
                                                              "bung.brimlo")
                                                << S("Übung.brimlo");
        QTest::newRow("halbes UTF-8, direkt")
            << "direkt" << QByteArray("a\xC3.brimlo") << S("a�.brimlo");
    }

    void fremdeNamen()
    {
        QFETCH(QString, Weg);
        QFETCH(QByteArray, Name);
        QFETCH(QString, Angezeigt);
        const QByteArray Pfad = QFile::encodeName(Ordner->path()) + '/' + Name;
        const int Fd = ::open(Pfad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(Fd >= 0);
        QCOMPARE(::write(Fd, Herunterzaehlen.constData(), Herunterzaehlen.size()),
            ssize_t(Herunterzaehlen.size()));
        ::close(Fd);
        // QTemporaryDir cannot spell the name either.
        TAufraeumen Loeschen { [Pfad] { ::unlink(Pfad.constData()); } };

        if (Weg == QLatin1String("befehlszeile")) {
            QProcess Programm;
            QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
            Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            Umgebung.insert(QStringLiteral("XDG_STATE_HOME"), Zustandsordner->path());
            // The bytes as printf's octal escapes, so that the shell hands them over untouched
            // by any conversion.
            QString Oktal;
            for (const char Byte : Name)
                Oktal += QStringLiteral("\\%1").arg(
                    static_cast<unsigned char>(Byte), 3, 8, QLatin1Char('0'));
            Umgebung.insert(QStringLiteral("BRIMLO_NAME"), Oktal);
            Programm.setProcessEnvironment(Umgebung);
            Programm.setWorkingDirectory(Ordner->path());
            Programm.start(QStringLiteral("sh"),
                { QStringLiteral("-c"),
                    QStringLiteral("exec \"$0\" \"$(printf \"$BRIMLO_NAME\")\""),
                    QStringLiteral(BRIMLO_PROGRAMM) });
            QVERIFY(Programm.waitForStarted(Fenster::Kindfrist));
            const QString Kopie = KopieMit("03 jmp 01\n");
            Programm.terminate();
            QVERIFY(Programm.waitForFinished(Fenster::Kindfrist));
            QVERIFY2(!Kopie.isEmpty(), Programm.readAllStandardError().constData());
            QCOMPARE(Programm.exitCode(), 0);
            return;
        }

        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        if (Weg == QLatin1String("fallen")) {
            const QUrl Url = QUrl::fromEncoded("file://" + Pfad.toPercentEncoding("/"));
            QCOMPARE(Fallenlassen(F, QString(), { Url }), Qt::CopyAction);
        } else {
            QVERIFY(Fenster::Dateien(*Form).Oeffnen(Dateiarbeit::NameAusBytes(Pfad)));
        }
        QCOMPARE(Status(F, 0), S("Datei: Programm „%1“ geöffnet.").arg(Angezeigt));
        QCOMPARE(Zustand(F), HerunterzaehlenZustand());
        const bool Utf8 = QString::fromUtf8(Name).toUtf8() == Name
            && !QString::fromUtf8(Name).contains(QChar::ReplacementCharacter);
        QCOMPARE(Fenster::Dateien(*Form).Dateipfad().isEmpty(), !Utf8);
    }

    // Strg+S over a file another program changed since this window opened or saved it asks
    // first, decided by content: a new time alone asks nothing, nor does a file that is gone.
    // „Nein“ saves nothing and leaves the window as it is.
    void speichernUeberGeaendertes_data()
    {
        QTest::addColumn<QString>("Aenderung");
        QTest::addColumn<QString>("Antwort"); // empty: no question expected
        QTest::addColumn<bool>("Gespeichert");
        QTest::newRow("unverändert") << "keine"
                                     << "" << true;
        QTest::newRow("nur die Zeit") << "zeit"
                                      << "" << true;
        QTest::newRow("gelöscht") << "geloescht"
                                  << "" << true;
        QTest::newRow("Inhalt, Größe und Zeit wie vorher, Nein") << "gleich-gross"
                                                                 << "nein" << false;
        QTest::newRow("anderer Inhalt, Nein") << "inhalt"
                                              << "nein" << false;
        QTest::newRow("anderer Inhalt, Ja") << "inhalt"
                                            << "ja" << true;
        QTest::newRow("nach dem eigenen Speichern geändert") << "nach-speichern"
                                                             << "nein" << false;
    }

    void speichernUeberGeaendertes()
    {
        QFETCH(QString, Aenderung);
        QFETCH(QString, Antwort);
        QFETCH(bool, Gespeichert);
        const QString Datei = Ordner->filePath(QStringLiteral("x.brimlo"));
        QVERIFY(Schreibe(Datei, Herunterzaehlen));
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        QVERIFY(Fenster::Dateien(*Form).Oeffnen(Datei));
        if (Aenderung == QLatin1String("nach-speichern")) {
            QVERIFY(Fenster::Dateien(*Form).SpeichernNach(Datei));
            Aenderung = QStringLiteral("inhalt");
        }
        Klicke(F, QStringLiteral("ButtonSpeicherRegisterPlus"));
        const QString Vorher = Zustand(F);
        const QString StatusVorher = Status(F, 0);

        QByteArray Fremd = Lies(Datei);
        const QDateTime Zeit = QFileInfo(Datei).lastModified();
        if (Aenderung == QLatin1String("zeit")) {
            QFile Beruehrt(Datei);
            QVERIFY(Beruehrt.open(QIODevice::ReadWrite));
            QVERIFY(Beruehrt.setFileTime(Zeit.addSecs(30), QFileDevice::FileModificationTime));
        } else if (Aenderung == QLatin1String("geloescht")) {
            QVERIFY(QFile::remove(Datei));
        } else if (Aenderung == QLatin1String("inhalt")) {
            Fremd += "# von einem anderen Programm\n";
            QVERIFY(Schreibe(Datei, Fremd));
        } else if (Aenderung == QLatin1String("gleich-gross")) {
            Fremd.replace("01 dec 1", "01 inc 1");
            QVERIFY(Schreibe(Datei, Fremd));
            QFile Zurueck(Datei);
            QVERIFY(Zurueck.open(QIODevice::ReadWrite));
            QVERIFY(Zurueck.setFileTime(Zeit, QFileDevice::FileModificationTime));
        }

        QString Frage;
        bool Gefragt = false;
        Fenster::BeimNaechstenDialog([&](QWidget* Dialog) {
            auto* Box = qobject_cast<QMessageBox*>(Dialog);
            Gefragt = true;
            if (!Box) {
                Dialog->close();
                return;
            }
            Frage = Box->text();
            Box->button(Antwort == QLatin1String("ja") ? QMessageBox::Yes : QMessageBox::No)
                ->click();
        });
        Taste(F, Qt::Key_S, Qt::ControlModifier);
        // Without a question the answer is still waiting.
        QCOMPARE(Fenster::Skript().Offen(), Antwort.isEmpty() ? 1 : 0);
        Fenster::Skript().Leeren();
        QCOMPARE(Gefragt, !Antwort.isEmpty());
        if (Gefragt)
            QCOMPARE(Frage,
                S("Die Datei „x.brimlo“ wurde inzwischen geändert. Trotzdem überschreiben?"));
        QCOMPARE(Zustand(F), Vorher);
        if (Gespeichert) {
            QVERIFY(Lies(Datei).contains("SpeicherRegister: 1\n"));
            QCOMPARE(Status(F, 0), S("Datei: Programm in „x.brimlo“ gespeichert."));
        } else {
            QCOMPARE(Lies(Datei), Fremd);
            QCOMPARE(Status(F, 0), StatusVorher);
        }
    }

    // The call main makes for `brimlo datei.brimlo`, with a path relative to the working
    // folder.
    void kommandozeile()
    {
        QVERIFY(Schreibe(Ordner->filePath(QStringLiteral("start.brimlo")), Herunterzaehlen));
        const QString Vorher = QDir::currentPath();
        TAufraeumen Zurueck { [Vorher] { QDir::setCurrent(Vorher); } };
        QVERIFY(QDir::setCurrent(Ordner->path()));
        auto Form = Fenster::NeuesFenster();
        QVERIFY(Fenster::Dateien(*Form).Oeffnen(QStringLiteral("start.brimlo")));
        QCOMPARE(Zustand(Form.get()), HerunterzaehlenZustand());
        QCOMPARE(Status(Form.get(), 0), S("Datei: Programm „start.brimlo“ geöffnet."));
        QCOMPARE(
            Fenster::Dateien(*Form).Dateipfad(), Ordner->filePath(QStringLiteral("start.brimlo")));
    }

    // `brimlo aufgabe.brimlo`, the real program: the file is open right after start-up (its
    // recovery copy shows it). Killed, the program leaves a whole copy behind; ended by the
    // session (SIGTERM) or by a closed terminal (SIGHUP), it ends with exit code 0.
    void kommandozeileImProgramm_data()
    {
        QTest::addColumn<int>("Signal");
        QTest::newRow("kill -9") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void kommandozeileImProgramm()
    {
        QFETCH(int, Signal);
        QVERIFY(Schreibe(Ordner->filePath(QStringLiteral("aufgabe.brimlo")), Herunterzaehlen));
        QProcess Programm;
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Umgebung.insert(QStringLiteral("XDG_STATE_HOME"), Zustandsordner->path());
        Programm.setProcessEnvironment(Umgebung);
        Programm.setWorkingDirectory(Ordner->path());
        Programm.start(QStringLiteral(BRIMLO_PROGRAMM), { QStringLiteral("aufgabe.brimlo") });
        QVERIFY(Programm.waitForStarted(Fenster::Kindfrist));
        QString Kopie;
        QTRY_VERIFY_WITH_TIMEOUT(
            Kopien().size() == 1 && Lies(Kopie = Kopien().constFirst()).endsWith("04 stp\n"),
            Fenster::Kindfrist);
        QVERIFY(::kill(static_cast<pid_t>(Programm.processId()), Signal) == 0);
        QVERIFY(Programm.waitForFinished(Fenster::Kindfrist));
        if (Signal == SIGKILL) {
            QCOMPARE(Programm.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(Programm.exitStatus(), QProcess::NormalExit);
            QCOMPARE(Programm.exitCode(), 0);
        }
        const QByteArray Inhalt = Lies(Kopie);
        QVERIFY(Inhalt.startsWith("Brimlo-Programm 1\n"));
        QVERIFY(Inhalt.contains("Register 1: 2\n"));
        QVERIFY(Inhalt.contains("03 jmp 01\n"));
        QCOMPARE(Lies(Ordner->filePath(QStringLiteral("aufgabe.brimlo"))), Herunterzaehlen);
    }

    void lesenScheitert_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Meldung");
        QTest::newRow("fehlt") << "fehlt"
                               << S("Datei: Fehler: „x.brimlo“ kann nicht gelesen werden: die "
                                    "Datei gibt es nicht.");
        QTest::newRow("Ordner") << "ordner"
                                << S("Datei: Fehler: „x.brimlo“ kann nicht gelesen werden: das "
                                     "ist ein Ordner.");
        QTest::newRow("Pipe") << "pipe"
                              << S("Datei: Fehler: „x.brimlo“ kann nicht gelesen werden: das ist "
                                   "keine gewöhnliche Datei.");
        QTest::newRow("keine Leserechte")
            << "rechte"
            << S("Datei: Fehler: „x.brimlo“ kann nicht gelesen werden: keine Berechtigung zum "
                 "Lesen.");
        QTest::newRow("Tippfehler") << "tippfehler"
                                    << S("Datei: Fehler in Zeile 8 von „x.brimlo“: unbekannter "
                                         "Befehl „jmpp“.");
        QTest::newRow("zu groß") << "gross"
                                 << S("Datei: Fehler in „x.brimlo“: die Datei ist größer als 64 "
                                      "KiB.");
        QTest::newRow("Text statt Programm")
            << "text"
            << S("Datei: Fehler in Zeile 1 von „x.brimlo“: kein Brimlo-Programm (die erste Zeile "
                 "muss „Brimlo-Programm 1“ lauten).");
    }

    // A file that cannot be read or is no program leaves program, lamps, the single-step run
    // and Strg+S's file as they were, and says why in one line.
    void lesenScheitert()
    {
        QFETCH(QString, Art);
        QFETCH(QString, Meldung);
        const QString Gut = Ordner->filePath(QStringLiteral("gut.brimlo"));
        QVERIFY(Schreibe(Gut, Herunterzaehlen));
        const QString Pfad = Ordner->filePath(QStringLiteral("x.brimlo"));
        if (Art == QLatin1String("ordner")) {
            QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("x.brimlo")));
        } else if (Art == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(Pfad).constData(), 0600), 0);
        } else if (Art == QLatin1String("rechte")) {
            if (::geteuid() == 0)
                QSKIP("root liest jede Datei");
            QVERIFY(Schreibe(Pfad, Herunterzaehlen));
            QVERIFY(QFile::setPermissions(Pfad, {}));
        } else if (Art == QLatin1String("tippfehler")) {
            QVERIFY(Schreibe(Pfad, QByteArray(Herunterzaehlen).replace("03 jmp 01", "03 jmpp 01")));
        } else if (Art == QLatin1String("gross")) {
            QByteArray Gross = Herunterzaehlen;
            while (Gross.size() <= 64 * 1024)
                Gross += "# Kommentar, damit die Datei zu groß wird.\n";
            QVERIFY(Schreibe(Pfad, Gross));
        } else if (Art == QLatin1String("text")) {
            QVERIFY(Schreibe(Pfad, "Liebe Klasse 7b,\nbitte bis Freitag abgeben.\n"));
        }

        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        QVERIFY(Fenster::Dateien(*Form).Oeffnen(Gut));
        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QVERIFY(Form->Maschine().Einzelschrittschalter);
        const QString Vorher = Zustand(F);

        QVERIFY(!Fenster::Dateien(*Form).Oeffnen(Pfad));
        QCOMPARE(Status(F, 0), Meldung);
        QCOMPARE(Status(F, 1), QString());
        QCOMPARE(Zustand(F), Vorher);
        QCOMPARE(Fenster::Dateien(*Form).Dateipfad(), Gut);
        // The run goes on where it stood.
        QVERIFY(Form->Maschine().Einzelschrittschalter);
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QCOMPARE(Zeigerspalte(F), Zeiger("..<"));
    }

    // Between single steps, opening ends the run like Reset; during the input box of a
    // continuous run nothing opens.
    void oeffnenUndLaeufe()
    {
        const QString Pfad = Ordner->filePath(QStringLiteral("lauf.brimlo"));
        QVERIFY(Schreibe(Pfad, Herunterzaehlen));
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        const Fenster::TProgrammzeile IncIdsStp[] = { { 1, "Inc", 1 }, { 2, "Ids" }, { 3, "Stp" } };
        Fenster::Programmiere(F, { std::begin(IncIdsStp), std::end(IncIdsStp) });
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QVERIFY(Form->Maschine().Einzelschrittschalter);
        QVERIFY(Fenster::Dateien(*Form).Oeffnen(Pfad));
        QVERIFY(!Form->Maschine().Einzelschrittschalter);
        QCOMPARE(Zustand(F), HerunterzaehlenZustand());

        Klicke(F, QStringLiteral("BitBtnReset"));
        Fenster::Programmiere(F, { std::begin(IncIdsStp), std::end(IncIdsStp) });
        bool ImLaufGeoeffnet = true;
        QString ImLauf;
        Fenster::BeimNaechstenDialog([&](QWidget* Dialog) {
            ImLaufGeoeffnet = Fenster::Dateien(*Form).Oeffnen(Pfad)
                || Fallenlassen(F, QString(), { QUrl::fromLocalFile(Pfad) }) != Qt::IgnoreAction;
            ImLauf = Zustand(F);
            if (auto* Box = qobject_cast<QInputDialog*>(Dialog))
                Box->accept();
            else
                Dialog->close();
        });
        Klicke(F, QStringLiteral("BitBtnStart"));
        QVERIFY(!ImLaufGeoeffnet);
        QVERIFY(ImLauf.startsWith(QStringLiteral("1:inc|1 2:ids| 3:stp|")));
        QCOMPARE(Status(F, 0), S("Computer: Programm erfolgreich ausgeführt."));
    }

    void speichernScheitert_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Grund");
        QTest::newRow("Ordner fehlt") << "fehlt" << S("den Ordner gibt es nicht");
        QTest::newRow("Pfad durch eine Datei")
            << "datei" << S("ein Teil des Pfads ist kein Ordner");
        QTest::newRow("Name eines Ordners") << "ordner" << S("das ist ein Ordner");
        QTest::newRow("schreibgeschützter Ordner")
            << "schreibgeschuetzt" << S("keine Berechtigung zum Schreiben in diesen Ordner");
        QTest::newRow("schreibgeschützte Datei")
            << "datei-geschuetzt" << S("die Datei ist schreibgeschützt");
        QTest::newRow("voller Datenträger") << "voll" << S("der Datenträger ist voll");
        QTest::newRow("schreibgeschützter Datenträger")
            << "nur-lesen" << S("der Datenträger ist schreibgeschützt");
        QTest::newRow("Grenze der Dateigröße") << "grenze" << S("die Datei wird zu groß");
        QTest::newRow("/proc") << "proc" << S("in diesem Ordner lassen sich keine Dateien anlegen");
    }

    // A save that fails says why, leaves the old file as it was and Strg+S on the file it had.
    void speichernScheitert()
    {
        QFETCH(QString, Art);
        QFETCH(QString, Grund);
        QString Pfad;
        QString Ziel = Ordner->filePath(QStringLiteral("alt.brimlo"));
        TAufraeumen Aufraeumen;
        if (Art == QLatin1String("fehlt")) {
            Pfad = Ordner->filePath(QStringLiteral("gibtsnicht/x.brimlo"));
        } else if (Art == QLatin1String("datei")) {
            QVERIFY(Schreibe(Ordner->filePath(QStringLiteral("eine-datei")), "x"));
            Pfad = Ordner->filePath(QStringLiteral("eine-datei/x.brimlo"));
        } else if (Art == QLatin1String("ordner")) {
            QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("x.brimlo")));
            Pfad = Ordner->filePath(QStringLiteral("x.brimlo"));
        } else if (Art == QLatin1String("schreibgeschuetzt")) {
            // The old file in a folder nobody may write to, root included.
            const QString Geschuetzt = Ordner->filePath(QStringLiteral("geschuetzt"));
            QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("geschuetzt")));
            Ziel = Geschuetzt + QStringLiteral("/alt.brimlo");
            Pfad = Ziel;
            QVERIFY(Schreibe(Ziel, Herunterzaehlen));
            if (::geteuid() == 0) {
                if (QProcess::execute(
                        QStringLiteral("chattr"), { QStringLiteral("+i"), Geschuetzt })
                    != 0)
                    QSKIP("chattr +i geht hier nicht");
                Aufraeumen.Tun = [Geschuetzt] {
                    QProcess::execute(
                        QStringLiteral("chattr"), { QStringLiteral("-i"), Geschuetzt });
                };
            } else {
                QVERIFY(QFile::setPermissions(Geschuetzt, QFile::ReadOwner | QFile::ExeOwner));
                Aufraeumen.Tun = [Geschuetzt] {
                    QFile::setPermissions(
                        Geschuetzt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                };
            }
        } else if (Art == QLatin1String("datei-geschuetzt")) {
            Pfad = Ziel;
            QVERIFY(Schreibe(Ziel, Herunterzaehlen));
            if (::geteuid() == 0) {
                if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), Ziel })
                    != 0)
                    QSKIP("chattr +i geht hier nicht");
                Aufraeumen.Tun = [Ziel] {
                    QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), Ziel });
                };
            } else {
                QVERIFY(QFile::setPermissions(Ziel, QFile::ReadOwner));
            }
        } else if (Art == QLatin1String("voll")) {
            // A small file system of its own, filled up to the last byte.
            const QString Klein = Ordner->filePath(QStringLiteral("klein"));
            QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("klein")));
            if (::mount("tmpfs", QFile::encodeName(Klein).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("kein eigenes tmpfs (mount braucht root)");
            Aufraeumen.Tun
                = [Klein] { ::umount2(QFile::encodeName(Klein).constData(), MNT_DETACH); };
            Ziel = Klein + QStringLiteral("/alt.brimlo");
            Pfad = Ziel;
            QVERIFY(Schreibe(Ziel, Herunterzaehlen));
            QFile Fuellung(Klein + QStringLiteral("/fuellung"));
            QVERIFY(Fuellung.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray Block(512, 'x');
            while (Fuellung.write(Block) == Block.size()) { }
        } else if (Art == QLatin1String("nur-lesen")) {
            // A stick mounted read-only: the file in it is read-only too, but that is not why.
            const QString Stick = Ordner->filePath(QStringLiteral("stick"));
            QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("stick")));
            const QByteArray Name = QFile::encodeName(Stick);
            if (::mount("tmpfs", Name.constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("kein eigenes tmpfs (mount braucht root)");
            Aufraeumen.Tun = [Name] { ::umount2(Name.constData(), MNT_DETACH); };
            Ziel = Stick + QStringLiteral("/alt.brimlo");
            Pfad = Ziel;
            QVERIFY(Schreibe(Ziel, Herunterzaehlen));
            QCOMPARE(
                ::mount("tmpfs", Name.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
        } else if (Art == QLatin1String("grenze")) {
            // The process may write no file larger than a few bytes: the write breaks off in
            // the middle.
            Ziel = Ordner->filePath(QStringLiteral("alt.brimlo"));
            Pfad = Ziel;
            QVERIFY(Schreibe(Ziel, Herunterzaehlen));
            rlimit Vorher {};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &Vorher), 0);
            const auto AlterSignalweg = std::signal(SIGXFSZ, SIG_IGN);
            rlimit Eng = Vorher;
            Eng.rlim_cur = 20;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &Eng), 0);
            Aufraeumen.Tun = [Vorher, AlterSignalweg] {
                ::setrlimit(RLIMIT_FSIZE, &Vorher);
                std::signal(SIGXFSZ, AlterSignalweg);
            };
        } else if (Art == QLatin1String("proc")) {
            Pfad = QStringLiteral("/proc/brimlo-test.brimlo");
        }
        if (!QFile::exists(Ziel))
            QVERIFY(Schreibe(Ziel, Herunterzaehlen));

        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        QVERIFY(Fenster::Dateien(*Form).Oeffnen(Ziel));
        Klicke(F, QStringLiteral("ButtonSpeicherRegisterPlus"));
        const QString Vorher = Zustand(F);

        QVERIFY(!Fenster::Dateien(*Form).SpeichernNach(Pfad));
        const QString Name = QFileInfo(Pfad).fileName();
        const QString Anfang = S("Datei: Fehler: „%1“ kann nicht gespeichert werden: ").arg(Name);
        QCOMPARE(Status(F, 0), Anfang + Grund + u'.');
        QCOMPARE(Status(F, 1), QString());
        QCOMPARE(Zustand(F), Vorher);
        QCOMPARE(Lies(Ziel), Herunterzaehlen);
        QCOMPARE(Fenster::Dateien(*Form).Dateipfad(), Ziel);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(QFileInfo(Ziel).absolutePath())
                     .entryList({ QStringLiteral("alt.brimlo*") }, QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("alt.brimlo") });
    }

    // The copy is written at the first real change and then only when the program or the lamps
    // change, into this window's own file; the start-up state writes nothing. A copy of the
    // one-file layout is found once, as the newest ended session's.
    void sicherungskopie()
    {
        const QString Alt = Zustandsordner->filePath(QStringLiteral("brimlo/letztes.brimlo"));
        QVERIFY(QDir().mkpath(QFileInfo(Alt).absolutePath()));
        const QString AltVoriges
            = QFileInfo(Alt).absolutePath() + QStringLiteral("/voriges.brimlo");
        QVERIFY(Schreibe(AltVoriges, Programm(5)));
        QVERIFY(Schreibe(Alt, Herunterzaehlen));
        QFile Voriges(AltVoriges);
        QVERIFY(Voriges.open(QIODevice::ReadWrite));
        QVERIFY(Voriges.setFileTime(
            QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        Voriges.close();

        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        const QString Kopie = Fenster::Dateien(*Form).Sicherungspfad();
        QCOMPARE(QFileInfo(Kopie).absolutePath(),
            Zustandsordner->filePath(QStringLiteral("brimlo/sitzungen")));
        QVERIFY(!QFile::exists(Alt));
        QCOMPARE(Kopien().size(), 2);
        Klicke(F, QStringLiteral("BitBtnReset"));
        Klicke(F, QStringLiteral("ButtonZeile05"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        QVERIFY(!QFile::exists(Kopie));
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Status(F, 0), S("Datei: Letztes Programm wiederhergestellt."));
        QCOMPARE(Zustand(F), HerunterzaehlenZustand());
        QCOMPARE(Fenster::Dateien(*Form).Dateipfad(), QString());
        Fenster::Dateien(*Form).SicherungAbwarten();
        QVERIFY(Lies(Kopie).contains("03 jmp 01\n"));

        // A click that changes neither program nor lamps writes nothing.
        QVERIFY(QFile::remove(Kopie));
        Klicke(F, QStringLiteral("ButtonZeile04"));
        QTest::keyClicks(Fenster::Eingabefeld(F), QStringLiteral("abc"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        QVERIFY(!QFile::exists(Kopie));
        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        QVERIFY(Lies(Kopie).contains("Register 2: 1"));
        Klicke(F, QStringLiteral("ButtonIsz"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        QVERIFY(Lies(Kopie).contains("04 isz"));
        // A run changes the lamps.
        Klicke(F, QStringLiteral("ButtonZeile04"));
        Klicke(F, QStringLiteral("ButtonStp"));
        Klicke(F, QStringLiteral("BitBtnStart"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        QVERIFY(Lies(Kopie).contains("Register 1: 0"));
    }

    // A click before restoring must not cost the program of last time, and a window never
    // restores its own copy: the next session finds this one's last state.
    void letztesProgrammNachEinemKlick()
    {
        EndeteKopie(QStringLiteral("1-1-1"), Herunterzaehlen, 60);
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        Klicke(F, QStringLiteral("ButtonZeile03"));
        Klicke(F, QStringLiteral("ButtonNop"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        QVERIFY(Lies(Fenster::Dateien(*Form).Sicherungspfad()).contains("03 nop"));
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Status(F, 0), S("Datei: Letztes Programm wiederhergestellt."));
        QCOMPARE(Zustand(F), HerunterzaehlenZustand());
        Klicke(F, QStringLiteral("ButtonRegister1Plus"));
        Fenster::Dateien(*Form).SicherungAbwarten();

        Form.reset();
        auto Neu = Fenster::NeuesFenster();
        Klicke(Neu.get(), QStringLiteral("ButtonRegister2Plus"));
        Fenster::Dateien(*Neu).SicherungAbwarten();
        Fenster::Dateien(*Neu).LetztesWiederherstellen();
        QCOMPARE(Lampenreihe(Neu.get(), "BitBtnRegister10"), Lampen(3));
        QCOMPARE(Fenster::Zelle(Neu.get(), TMaschine::SpalteBefehl, 4).trimmed(), S("stp"));
    }

    void keinLetztesProgramm()
    {
        auto Form = Fenster::NeuesFenster();
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        // The state folders the window made are the user's alone.
        const QString Kopie = Fenster::Dateien(*Form).Sicherungspfad();
        for (const QString& Ordner : { QFileInfo(Kopie).absolutePath(),
                 QFileInfo(QFileInfo(Kopie).absolutePath()).absolutePath() })
            QCOMPARE(QFileInfo(Ordner).permissions()
                    & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                QFile::Permissions());
        // The window's own copy is a live one: not the program of last time.
        QVERIFY(QFile::exists(Kopie));
        const QString Vorher = Zustand(Form.get());
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Status(Form.get(), 0), S("Datei: Es gibt kein gespeichertes letztes Programm."));
        QCOMPARE(Zustand(Form.get()), Vorher);
    }

    // Restore takes the newest copy it can read: a damaged or unreadable newest copy gives way
    // to the one before, whatever step of writing was cut.
    void wiederherstellenNimmtDieNeuesteLesbare_data()
    {
        QTest::addColumn<QByteArray>("Neueste");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("halb geschrieben") << QByteArray("Brimlo-Programm 1\nRegister 1: ");
        QTest::newRow("kein Programm") << QByteArray("\x7f"
                                                     "ELF");
    }

    void wiederherstellenNimmtDieNeuesteLesbare()
    {
        QFETCH(QByteArray, Neueste);
        EndeteKopie(QStringLiteral("1-1-1"), Herunterzaehlen, 300);
        EndeteKopie(QStringLiteral("2-1-1"), Neueste, 10);
        auto Form = Fenster::NeuesFenster();
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Status(Form.get(), 0), S("Datei: Letztes Programm wiederhergestellt."));
        QCOMPARE(Zustand(Form.get()), HerunterzaehlenZustand());
    }

    // A copy of the one-file layout in a state folder that start-up cannot write to (a
    // read-only medium stopped the move) is restored from where it lies.
    void altesLayoutAufSchreibgeschuetztem()
    {
        const QString Wurzel = Ordner->filePath(QStringLiteral("zustand"));
        QVERIFY(QDir().mkpath(Wurzel));
        const QByteArray Name = QFile::encodeName(Wurzel);
        if (::mount("tmpfs", Name.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("kein eigenes tmpfs (mount braucht root)");
        TAufraeumen Aufraeumen { [Name] { ::umount2(Name.constData(), MNT_DETACH); } };
        QVERIFY(QDir().mkpath(Wurzel + QStringLiteral("/brimlo")));
        QVERIFY(Schreibe(Wurzel + QStringLiteral("/brimlo/voriges.brimlo"), Herunterzaehlen));
        QCOMPARE(::mount("tmpfs", Name.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
        qputenv("XDG_STATE_HOME", Name);
        auto Form = Fenster::NeuesFenster();
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Status(Form.get(), 0), S("Datei: Letztes Programm wiederhergestellt."));
        QCOMPARE(Zustand(Form.get()), HerunterzaehlenZustand());
    }

    // A copy that cannot be written is not silent, but leaves the window's texts alone: the
    // context menu says why while it lasts, stderr once. The click still works.
    void sicherungScheitertNichtStill_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Grund");
        QTest::newRow("Datei statt Ordner") << "datei" << S("ein Teil des Pfads ist kein Ordner");
        QTest::newRow("voller Datenträger") << "voll" << S("der Datenträger ist voll");
        QTest::newRow("schreibgeschützter Datenträger")
            << "nur-lesen" << S("der Datenträger ist schreibgeschützt");
    }

    void sicherungScheitertNichtStill()
    {
        QFETCH(QString, Art);
        QFETCH(QString, Grund);
        const QString Zustand = Ordner->filePath(QStringLiteral("zustand"));
        TAufraeumen Aufraeumen;
        if (Art == QLatin1String("datei")) {
            QVERIFY(Schreibe(Zustand, "x"));
        } else {
            QVERIFY(QDir().mkpath(Zustand));
            const QByteArray Name = QFile::encodeName(Zustand);
            if (::mount("tmpfs", Name.constData(), "tmpfs", 0, "size=16k") != 0)
                QSKIP("kein eigenes tmpfs (mount braucht root)");
            Aufraeumen.Tun = [Name] { ::umount2(Name.constData(), MNT_DETACH); };
            if (Art == QLatin1String("voll")) {
                QVERIFY(QDir().mkpath(Zustand + QStringLiteral("/brimlo/sitzungen")));
                QFile Fuellung(Zustand + QStringLiteral("/fuellung"));
                QVERIFY(Fuellung.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                const QByteArray Block(512, 'x');
                while (Fuellung.write(Block) == Block.size()) { }
            } else {
                QCOMPARE(
                    ::mount("tmpfs", Name.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr),
                    0);
            }
        }
        qputenv("XDG_STATE_HOME", QFile::encodeName(Zustand));

        // What the window writes to stderr, caught in a file.
        QTemporaryFile Fehlerausgabe;
        QVERIFY(Fehlerausgabe.open());
        std::fflush(stderr);
        const int Alt = ::dup(2);
        ::dup2(Fehlerausgabe.handle(), 2);
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        for (int i = 0; i < 3; ++i) {
            Klicke(F, QStringLiteral("ButtonRegister1Plus"));
            Fenster::Dateien(*Form).SicherungAbwarten();
        }
        std::fflush(stderr);
        ::dup2(Alt, 2);
        ::close(Alt);

        QCOMPARE(Status(F, 0), S("Register: Im Register 1 sind 03 Lampen gezündet."));
        QCOMPARE(Lampenreihe(F, "BitBtnRegister10"), Lampen(3));
        QVERIFY(!QApplication::activeModalWidget());
        QAction* Aus = Fenster::Dateien(*Form).AktionSicherungAus;
        QVERIFY(Aus->isVisible());
        QVERIFY(!Aus->isEnabled());
        QCOMPARE(Aus->text(), S("Keine Sicherungskopie: ") + Grund);
        const QByteArray Ausgabe = Lies(Fehlerausgabe.fileName());
        QCOMPARE(Ausgabe.count("Sicherungskopie"), 1);
        QVERIFY2(
            Ausgabe.contains(S("Brimlo: die Sicherungskopie kann nicht geschrieben werden (%1)")
                                 .arg(Grund)
                                 .toUtf8()),
            Ausgabe.constData());
        QVERIFY(Ausgabe.endsWith("bei einem Absturz geht das Programm verloren.\n"));
    }

    // Two windows of two real programs: neither moves, overwrites or restores the other's
    // copy while it runs; once one is killed, the other restores its program.
    void zweiFensterTeilenKeineKopie()
    {
        QVERIFY(Schreibe(Ordner->filePath(QStringLiteral("a.brimlo")), Programm(1)));
        EndeteKopie(QStringLiteral("1-1-1"), Herunterzaehlen, 3600);
        TProgramm A = Starten(Ordner->path(), QStringLiteral("a.brimlo"));
        A.Kopie = KopieMit(Lampenzahl(1));
        QVERIFY(!A.Kopie.isEmpty());

        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        Fenster::Dateien(*Form).SicherungAbwarten();
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Zustand(F), HerunterzaehlenZustand());
        QVERIFY(Lies(A.Kopie).contains(Lampenzahl(1)));

        A.P->kill();
        QVERIFY(A.P->waitForFinished(Fenster::Kindfrist));
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Lampenreihe(F, "BitBtnRegister10"), Lampen(1));
        QVERIFY(Lies(A.Kopie).contains(Lampenzahl(1)));
    }

    // Three real programs with three programs, started together and killed together with
    // kill -9, leave all three; a start-up meanwhile removes none of them.
    void dreiFensterGetoetet()
    {
        std::vector<TProgramm> Laufend;
        for (int i = 1; i <= 3; ++i) {
            const QString Name = QStringLiteral("p%1.brimlo").arg(i);
            QVERIFY(Schreibe(Ordner->filePath(Name), Programm(i)));
            Laufend.push_back(Starten(Ordner->path(), Name));
        }
        for (TProgramm& P : Laufend)
            QVERIFY(P.P->waitForStarted(Fenster::Kindfrist));
        QTRY_COMPARE_WITH_TIMEOUT(Kopien().size(), 3, Fenster::Kindfrist);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!KopieMit(Lampenzahl(i)).isEmpty());
        {
            auto Dazwischen = Fenster::NeuesFenster();
            Fenster::Dateien(*Dazwischen).LetztesWiederherstellen();
            QCOMPARE(Status(Dazwischen.get(), 0),
                S("Datei: Es gibt kein gespeichertes letztes Programm."));
        }
        for (TProgramm& P : Laufend)
            ::kill(static_cast<pid_t>(P.P->processId()), SIGKILL);
        for (TProgramm& P : Laufend)
            QVERIFY(P.P->waitForFinished(Fenster::Kindfrist));
        QCOMPARE(Kopien().size(), 3);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!KopieMit(Lampenzahl(i)).isEmpty());
        auto Form = Fenster::NeuesFenster();
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Status(Form.get(), 0), S("Datei: Letztes Programm wiederhergestellt."));
    }

    // Start-up keeps the ten newest ended copies and removes the older ones and the temporary
    // files of ended owners; a live program's copy and its temporary file stay.
    void aufraeumenBeimStart()
    {
        QVERIFY(Schreibe(Ordner->filePath(QStringLiteral("a.brimlo")), Programm(7)));
        TProgramm A = Starten(Ordner->path(), QStringLiteral("a.brimlo"));
        A.Kopie = KopieMit(Lampenzahl(7));
        QVERIFY(!A.Kopie.isEmpty());
        const QString LebendRest = A.Kopie + QStringLiteral(".Xy12Ab");
        QVERIFY(Schreibe(LebendRest, "halb"));
        QStringList Ende;
        for (int i = 1; i <= 12; ++i)
            Ende << EndeteKopie(QStringLiteral("%1-1-1").arg(i), Programm(i % 8), 1000 - i);
        const QString EndeRest = Ende.constFirst() + QStringLiteral(".Qw34Er");
        QVERIFY(Schreibe(EndeRest, "halb"));
        const QString Fremd = Sicherung::Ordner() + QStringLiteral("/liesmich");
        QVERIFY(Schreibe(Fremd, "x"));
        const QString HalbeSperre = Sicherung::Ordner() + QStringLiteral("/.13-1-1.sperre");
        QVERIFY(Schreibe(HalbeSperre, ""));

        auto Form = Fenster::NeuesFenster();
        QVERIFY(!QFile::exists(Ende[0]));
        QVERIFY(!QFile::exists(Ende[1]));
        for (int i = 2; i < 12; ++i)
            QVERIFY2(QFile::exists(Ende[i]), qPrintable(Ende[i]));
        QVERIFY(!QFile::exists(EndeRest));
        QVERIFY(!QFile::exists(HalbeSperre));
        QVERIFY(QFile::exists(A.Kopie));
        QVERIFY(QFile::exists(LebendRest));
        QVERIFY(QFile::exists(Fremd));
        A.P->kill();
        QVERIFY(A.P->waitForFinished(Fenster::Kindfrist));
    }

    // Killed without warning, the window leaves the program it had; the next start is empty
    // and brings it back.
    void sicherungNachAbsturz()
    {
        QProcess Kindprozess;
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QString::fromLatin1(KindVariable), QStringLiteral("1"));
        Umgebung.insert(QStringLiteral("XDG_STATE_HOME"), Zustandsordner->path());
        Kindprozess.setProcessEnvironment(Umgebung);
        Kindprozess.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(Kindprozess.waitForStarted(Fenster::Kindfrist));
        QByteArray Ausgabe;
        while (!Ausgabe.contains("bereit") && Kindprozess.waitForReadyRead(Fenster::Kindfrist))
            Ausgabe += Kindprozess.readAllStandardOutput();
        QVERIFY2(Ausgabe.contains("bereit"), Ausgabe.constData());
        // The copy follows the clicks within moments; then the process is killed.
        QString Kopie;
        QTRY_VERIFY_WITH_TIMEOUT(
            Kopien().size() == 1 && Lies(Kopie = Kopien().constFirst()).contains("Register 1: 2\n"),
            Fenster::Kindfrist);
        Kindprozess.kill();
        QVERIFY(Kindprozess.waitForFinished(Fenster::Kindfrist));
        QCOMPARE(Kindprozess.exitStatus(), QProcess::CrashExit);

        // The copy and the lock of its session, nothing else.
        const QString Id = QFileInfo(Kopie).completeBaseName();
        QCOMPARE(QDir(Sicherung::Ordner()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({ Id + QStringLiteral(".brimlo"), Id + QStringLiteral(".sperre") }));
        auto Form = Fenster::NeuesFenster();
        QCOMPARE(Status(Form.get(), 0), S("Brimlo gestartet."));
        Fenster::Dateien(*Form).LetztesWiederherstellen();
        QCOMPARE(Zustand(Form.get()), HerunterzaehlenZustand());
    }

private:
    std::unique_ptr<QTemporaryDir> Ordner;
    std::unique_ptr<QTemporaryDir> Zustandsordner;
};

int main(int argc, char** argv)
{
    TAnwendung Anwendung(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(KindVariable))
        return Kind();
    DateienTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "Dateien_test.moc"
