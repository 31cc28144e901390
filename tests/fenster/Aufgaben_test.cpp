// Exercises in the window: opened from the context menu, its dialog, the command line and a
// drop; the template loaded or not; Strg+S after a template; "Prüfen" with F5 from either window,
// its lines and the untouched main window; "Fall einstellen".
#include "Ansicht.h"
#include "Aufgaben.h"
#include "Aufgabenfenster.h"
#include "Dateien.h"
#include "FensterHilfe.h"
#include "Hilfe.h"
#include "Programmdatei.h"
#include "Pruefung.h"
#include "Rueckgaengig.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <cmath>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

using namespace Fenster;

namespace {

// The exercise of the issue, with a template that is only its first line.
const QByteArray Addieren = "Brimlo-Aufgabe 1\n"
                            "Titel: Addieren\n"
                            "Text: Zähle Register 2 zu Register 1 dazu.\n"
                            "Text: Am Ende stehen in Register 1 so viele Lampen wie vorher in "
                            "beiden Registern zusammen.\n"
                            "Befehle: isz jmp dec inc stp\n"
                            "Zeilen: 6\n"
                            "Schritte: 60\n"
                            "# Vorlage: wie in einer Programmdatei\n"
                            "Register 1: 3\n"
                            "Register 2: 2\n"
                            "01 isz 2\n"
                            "Fall: R1=3 R2=2 -> R1=5\n"
                            "Fall: R1=0 R2=0 -> R1=0\n"
                            "Fall: R1=0 R2=4 -> R1=4 R2=0\n"
                            "Fall verborgen: R1=4 R2=4 -> R1=8\n";

// Without a template; its first case sets every part of the state a case can set.
const QByteArray Echo = "Brimlo-Aufgabe 1\n"
                        "Titel: Echo\n"
                        "Text: Zeige die Eingabe im DisplayStore.\n"
                        "Fall: R1=2 SR=3 Eingabe=\"ab\" -> DisplayStore=\"ab\"\n"
                        "Fall verborgen: Eingabe=\"x\" -> DisplayStore=\"x\"\n";

// Adds Register 2 to Register 1 within the rules.
const QList<TProgrammzeile> Loesung = { { 1, "Isz", 2 }, { 2, "Jmp", 0, 4 }, { 3, "Stp" },
    { 4, "Dec", 2 }, { 5, "Inc", 1 }, { 6, "Jmp", 0, 1 } };

const QByteArray Programm = "Brimlo-Programm 1\n"
                            "Register 1: 1\n"
                            "Register 2: 0\n"
                            "SpeicherRegister: 0\n"
                            "01 inc 1\n"
                            "02 stp\n";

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

TAufgaben& Aufgaben(TFormBrimlo& Form) { return *Form.findChild<TAufgaben*>(); }

TAufgabenfenster* Offen(TFormBrimlo& Form) { return Aufgaben(Form).Fenster(); }

// Everything of the machine and of the widgets that show it, as one text.
QString Zustand(TFormBrimlo& Form)
{
    const TMaschine& M = Form.Maschine();
    QStringList T;
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
            T << QString::fromStdString(M.Zelle(Spalte, Zeile));
    for (const TReihe Reihe : { TReihe::Register1, TReihe::Register2, TReihe::SpeicherRegister }) {
        T << QString::number(M.Zaehler(Reihe));
        for (int k = 1; k <= 8; ++k)
            T << QString::number(M.Lampe(Reihe, k));
    }
    T << QString::fromStdString(std::string(M.DisplayStore()))
      << QString::fromStdString(M.EingabeDisplay()) << QString::fromStdString(M.Meldung())
      << QString::fromStdString(M.Seitentext())
      << QStringLiteral("%1 %2 %3 %4 %5 %6")
             .arg(M.Zeilennummer)
             .arg(M.ZeilennummerJump)
             .arg(M.Jumpschalter)
             .arg(M.Einzelschrittschalter)
             .arg(M.Eingabezwang)
             .arg(M.WartetAufEingabe());
    T << Status(&Form, 0) << Status(&Form, 1) << Eingabefeld(&Form)->text()
      << Lampenreihe(&Form, "BitBtnRegister10") << Lampenreihe(&Form, "BitBtnRegister20")
      << Lampenreihe(&Form, "BitBtnSpeicherRegister0") << Zeigerspalte(&Form);
    return T.join(u'|');
}

QStringList Ergebniszeilen(TAufgabenfenster* F)
{
    QStringList Zeilen;
    auto* Liste = Finde<QListWidget>(F, QStringLiteral("AufgabeErgebnis"));
    for (int i = 0; Liste && i < Liste->count(); ++i)
        Zeilen << Liste->item(i)->text();
    return Zeilen;
}

QString Zusammenfassung(TAufgabenfenster* F)
{
    auto* Label = Finde<QLabel>(F, QStringLiteral("AufgabeZusammenfassung"));
    return Label ? Label->text() : QString();
}

QMenu* Kontextmenue(TFormBrimlo& Form)
{
    auto* Grid = Finde<QTableWidget>(&Form, QStringLiteral("StringGridComputer"));
    const QPoint Stelle = Grid->visualItemRect(Grid->item(3, 1)).center();
    QContextMenuEvent Ereignis(
        QContextMenuEvent::Mouse, Stelle, Grid->viewport()->mapToGlobal(Stelle));
    QApplication::sendEvent(Grid->viewport(), &Ereignis);
    for (QMenu* Menue : Grid->findChildren<QMenu*>(QStringLiteral("Kontextmenue")))
        if (Menue->isVisible())
            return Menue;
    return nullptr;
}

QAction* Eintrag(const QMenu* Menue, const QString& Text)
{
    for (QAction* A : Menue->actions())
        if (A->text() == Text)
            return A;
    return nullptr;
}

// A key as the window system delivers it to the window in front: shortcuts first.
void Taste(QWidget* F, Qt::Key Taste, Qt::KeyboardModifiers Umschalter = {})
{
    F->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(F));
    QTest::keyClick(F->windowHandle(), Taste, Umschalter);
}

struct TBericht {
    QStringList Namen;
};

void Mithoeren(TFormBrimlo& Form, TBericht& B)
{
    QObject::connect(&Form, &TFormBrimlo::Geaendert, &Form,
        [&B](TAenderungen, const QString& Name) { B.Namen << Name; });
}

}

class AufgabenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Ordner;

    QString Datei(const QString& Name, const QByteArray& Inhalt)
    {
        const QString Pfad = Ordner->filePath(Name);
        if (!Schreibe(Pfad, Inhalt))
            qWarning("%s nicht geschrieben", qPrintable(Pfad));
        return Pfad;
    }

private slots:
    void initTestCase()
    {
        AnwendungEinrichten();
        Ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(Ordner->isValid());
    }

    // The context menu offers the dialog and every shipped exercise; "Aufgabe prüfen" appears
    // only once an exercise is open.
    void ausDemKontextmenue()
    {
        auto Form = NeuesFenster();
        QMenu* Menue = Kontextmenue(*Form);
        QVERIFY(Menue);
        QVERIFY(Eintrag(Menue, S("Aufgabe öffnen …")));
        QVERIFY(!Eintrag(Menue, S("Aufgabe prüfen")));
        QAction* Untermenue = Eintrag(Menue, S("Aufgaben"));
        QVERIFY(Untermenue && Untermenue->menu());
        const QList<TAufgaben::TEintrag> Mitgeliefert = TAufgaben::Mitgelieferte();
        QVERIFY2(Mitgeliefert.size() >= 10, "zu wenige mitgelieferte Aufgaben");
        emit Untermenue->menu()->aboutToShow();
        QStringList Gezeigt;
        for (const QAction* A : Untermenue->menu()->actions())
            Gezeigt << A->text();
        QStringList Erwartet;
        for (const TAufgaben::TEintrag& E : Mitgeliefert)
            Erwartet << QString(E.Titel).replace(u'&', QStringLiteral("&&"));
        QCOMPARE(Gezeigt, Erwartet);
        Untermenue->menu()->actions().constFirst()->trigger();
        Menue->close();

        TAufgabenfenster* F = Offen(*Form);
        QVERIFY(F && F->isVisible());
        QCOMPARE(F->windowTitle(), QStringLiteral("Aufgabe: ") + Mitgeliefert.constFirst().Titel);
        QVERIFY(F->windowType() == Qt::Window && !F->isModal());
        Menue = Kontextmenue(*Form);
        QVERIFY(Menue && Eintrag(Menue, S("Aufgabe prüfen")));
        Menue->close();
        // The help lists its key always, and says when it works.
        const QString F5 = QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText);
        auto HinweisZuF5 = [&]() -> std::optional<QString> {
            for (const THilfe::TEintrag& E : THilfe::Eintraege(*Form))
                if (E.Aktion == S("Aufgabe prüfen") && E.Tasten == F5)
                    return E.Hinweis;
            return std::nullopt;
        };
        QCOMPARE(HinweisZuF5(), std::optional<QString>(QString()));
        F->close();
        QTRY_VERIFY(!Offen(*Form));
        QVERIFY(!Aufgaben(*Form).AktionPruefen->isVisible());
        QCOMPARE(HinweisZuF5(), std::optional<QString>(S("(erst wenn eine Aufgabe offen ist)")));
    }

    // "Aufgabe öffnen …" asks with a filter for exercise files.
    void mitDemDialog()
    {
        auto Form = NeuesFenster();
        const QString Pfad = Datei(QStringLiteral("echo.brimlo-aufgabe"), Echo);
        QStringList Filter;
        QString Titel;
        BeimNaechstenDialog([&](QWidget* Dialog) {
            auto* D = qobject_cast<QFileDialog*>(Dialog);
            if (!D) {
                Dialog->close();
                return;
            }
            Filter = D->nameFilters();
            Titel = D->windowTitle();
            D->selectFile(Pfad);
            QMetaObject::invokeMethod(D, "accept");
        });
        Aufgaben(*Form).AktionOeffnen->trigger();
        QCOMPARE(Titel, S("Aufgabe öffnen"));
        QCOMPARE(Filter, QStringList { S("Brimlo-Aufgaben (*.brimlo-aufgabe)") });
        QVERIFY(Offen(*Form));
        QCOMPARE(Offen(*Form)->windowTitle(), S("Aufgabe: Echo"));
    }

    // A file named on the command line opens as an exercise by its extension or its first line,
    // anything else as a program, as before.
    void befehlszeile_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::addColumn<bool>("Aufgabe");
        QTest::newRow("Endung") << "a.brimlo-aufgabe" << Echo << true;
        QTest::newRow("Endung groß") << "A.BRIMLO-AUFGABE" << Echo << true;
        QTest::newRow("erste Zeile") << "aufgabe.txt" << Echo << true;
        QTest::newRow("erste Zeile mit BOM") << "bom.txt" << ("\xef\xbb\xbf" + Echo) << true;
        QTest::newRow("Programm") << "p.brimlo" << Programm << false;
        QTest::newRow("Programm ohne Endung") << "p.txt" << Programm << false;
    }
    void befehlszeile()
    {
        QFETCH(QString, Name);
        QFETCH(QByteArray, Inhalt);
        QFETCH(bool, Aufgabe);
        auto Form = NeuesFenster();
        TAnbauten Anbauten;
        Anbauten.Dateien = &Dateien(*Form);
        Anbauten.Aufgaben = &Aufgaben(*Form);
        QVERIFY(DateiOeffnen(Anbauten, Datei(Name, Inhalt)));
        QCOMPARE(Offen(*Form) != nullptr, Aufgabe);
        QCOMPARE(Form->Maschine().Zelle(TMaschine::SpalteBefehl, 1) == "   inc", !Aufgabe);
    }

    // The real program with an exercise on its command line: the template reaches the recovery
    // copy, and the exercise file is left as it was.
    void befehlszeileImProgramm()
    {
        QTemporaryDir Zustand;
        const QString Pfad = Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren);
        QProcess Brimlo;
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Umgebung.insert(QStringLiteral("XDG_STATE_HOME"), Zustand.path());
        Umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), Zustand.path());
        Brimlo.setProcessEnvironment(Umgebung);
        Brimlo.start(QStringLiteral(BRIMLO_PROGRAMM), { Pfad });
        QVERIFY(Brimlo.waitForStarted(Fenster::Kindfrist));
        // The session's own copy, whatever its name.
        const QDir Sitzungen(Zustand.filePath(QStringLiteral("brimlo/sitzungen")));
        auto Kopie = [&] {
            const QStringList Namen = Sitzungen.entryList({ QStringLiteral("*.brimlo") });
            return Namen.size() == 1 ? Lies(Sitzungen.filePath(Namen.constFirst())) : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(Kopie().endsWith("01 isz 2\n"), Fenster::Kindfrist);
        Brimlo.kill();
        QVERIFY(Brimlo.waitForFinished(Fenster::Kindfrist));
        QVERIFY(Kopie().contains("Register 1: 3\nRegister 2: 2\n"));
        QCOMPARE(Lies(Pfad), Addieren);
    }

    // Dropped anywhere, also on the Eingabe Display, an exercise opens and nothing is typed; a
    // program file still opens as a program.
    void fallenlassen_data()
    {
        QTest::addColumn<QString>("Ziel");
        QTest::newRow("Fenster") << QString();
        QTest::newRow("Eingabe Display") << "EditDisplayEingabe";
    }
    void fallenlassen()
    {
        QFETCH(QString, Ziel);
        auto Form = NeuesFenster();
        auto Ablegen = [&](const QString& Pfad) {
            QWidget* Unter = Ziel.isEmpty() ? Form.get() : Finde<QWidget>(Form.get(), Ziel);
            const QPoint Stelle
                = Ziel.isEmpty() ? QPoint(5, 5) : Unter->mapTo(Form.get(), Unter->rect().center());
            QMimeData Daten;
            Daten.setUrls({ QUrl::fromLocalFile(Pfad) });
            Daten.setText(Pfad);
            const Qt::DropActions Moeglich = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent Betreten(Stelle, Moeglich, &Daten, Qt::LeftButton, {});
            QApplication::sendEvent(Form->windowHandle(), &Betreten);
            QDragMoveEvent Bewegen(Stelle, Moeglich, &Daten, Qt::LeftButton, {});
            QApplication::sendEvent(Form->windowHandle(), &Bewegen);
            QDropEvent Fallen(Stelle, Moeglich, &Daten, Qt::LeftButton, {});
            QApplication::sendEvent(Form->windowHandle(), &Fallen);
            return Fallen.isAccepted() ? Fallen.dropAction() : Qt::IgnoreAction;
        };
        QCOMPARE(
            Ablegen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)), Qt::CopyAction);
        QVERIFY(Offen(*Form));
        QCOMPARE(Offen(*Form)->windowTitle(), S("Aufgabe: Addieren"));
        QCOMPARE(Eingabefeld(Form.get())->text(), QString());
        QCOMPARE(Ablegen(Datei(QStringLiteral("p.brimlo"), Programm)), Qt::CopyAction);
        QCOMPARE(Form->Maschine().Zelle(TMaschine::SpalteBefehl, 1), "   inc");
        QCOMPARE(Eingabefeld(Form.get())->text(), QString());
    }

    // An exercise whose name is no UTF-8 (Latin-1 from an old stick) opens by its bytes when
    // dropped, as a program file does; the message shows what it cannot spell as "�".
    void fremderNameFallenGelassen()
    {
        const QByteArray Pfad = QFile::encodeName(Ordner->path())
            + "/\xDC"
              "bung.brimlo-aufgabe";
        const int Fd = ::open(Pfad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(Fd >= 0);
        const bool Geschrieben
            = ::write(Fd, Addieren.constData(), Addieren.size()) == Addieren.size();
        ::close(Fd);
        struct TLoeschen {
            QByteArray Pfad;
            ~TLoeschen() { ::unlink(Pfad.constData()); }
        } Loeschen { Pfad };
        QVERIFY(Geschrieben);
        auto Form = NeuesFenster();
        QMimeData Daten;
        Daten.setUrls({ QUrl::fromEncoded("file://" + Pfad.toPercentEncoding("/")) });
        QDragEnterEvent Betreten(QPoint(5, 5), Qt::CopyAction, &Daten, Qt::LeftButton, {});
        QApplication::sendEvent(Form->windowHandle(), &Betreten);
        QDropEvent Fallen(QPoint(5, 5), Qt::CopyAction, &Daten, Qt::LeftButton, {});
        QApplication::sendEvent(Form->windowHandle(), &Fallen);
        QVERIFY(Fallen.isAccepted());
        QVERIFY(Offen(*Form));
        QCOMPARE(Offen(*Form)->windowTitle(), S("Aufgabe: Addieren"));
        QVERIFY2(Status(Form.get(), 0).contains(S("„�bung.brimlo-aufgabe“")),
            qPrintable(Status(Form.get(), 0)));
    }

    // A template loads as a program file does, as one action; without one the program stays
    // and only the message tells of the exercise.
    void vorlage()
    {
        auto Form = NeuesFenster();
        Programmiere(Form.get(), { { 1, "Inc", 2 }, { 2, "Stp" } });
        Klicke(Form.get(), QStringLiteral("ButtonSpeicherRegisterPlus"));
        Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
        TBericht B;
        Mithoeren(*Form, B);

        QVERIFY(
            Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)));
        QCOMPARE(B.Namen, QStringList { S("Aufgabe öffnen") });
        QCOMPARE(Status(Form.get(), 0),
            S("Datei: Aufgabe „addieren.brimlo-aufgabe“ geöffnet, ihre Vorlage ist geladen."));
        QCOMPARE(Status(Form.get(), 1), QString());
        QCOMPARE(Zelle(Form.get(), TMaschine::SpalteBefehl, 1), QStringLiteral("   isz"));
        QCOMPARE(Zelle(Form.get(), TMaschine::SpalteOperand, 1), QStringLiteral("   2"));
        QCOMPARE(Zelle(Form.get(), TMaschine::SpalteBefehl, 2), QString());
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(3));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister20"), Lampen(2));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnSpeicherRegister0"), Lampen(0));
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger("<"));
        QVERIFY(!Form->Maschine().Einzelschrittschalter);

        // Without a template: everything but the message stays.
        const TMaschine Vorher = Form->Maschine();
        QVERIFY(Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("echo.brimlo-aufgabe"), Echo)));
        QCOMPARE(B.Namen.last(), S("Aufgabe öffnen"));
        QCOMPARE(int(TFormBrimlo::Unterschiede(Vorher, Form->Maschine())), int(TAenderung::Status));
        QCOMPARE(Status(Form.get(), 0), S("Datei: Aufgabe „echo.brimlo-aufgabe“ geöffnet."));
        QCOMPARE(Offen(*Form)->windowTitle(), S("Aufgabe: Echo"));
    }

    // A wrong file is refused with its first wrong line; nothing else changes and no window
    // opens.
    void falscheDatei()
    {
        auto Form = NeuesFenster();
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        const TMaschine Vorher = Form->Maschine();
        QByteArray Kaputt = Echo;
        Kaputt.replace("Fall: R1=2", "Fall: R1=9");
        QVERIFY(!Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("kaputt.brimlo-aufgabe"), Kaputt)));
        QVERIFY(!Offen(*Form));
        QVERIFY2(Status(Form.get(), 0)
                     .startsWith(S("Datei: Fehler in Zeile 4 von „kaputt.brimlo-aufgabe“: ")),
            qPrintable(Status(Form.get(), 0)));
        QCOMPARE(int(TFormBrimlo::Unterschiede(Vorher, Form->Maschine())), int(TAenderung::Status));
        QVERIFY(!Aufgaben(*Form).Oeffnen(Ordner->filePath(QStringLiteral("fehlt.brimlo-aufgabe"))));
        QCOMPARE(Status(Form.get(), 0),
            S("Datei: Fehler: „fehlt.brimlo-aufgabe“ kann nicht gelesen werden: die Datei gibt "
              "es nicht."));
    }

    // After a template Strg+S asks for a name and writes neither the program file opened before
    // nor the exercise; an exercise without a template keeps the file Strg+S writes to.
    void speichernNachVorlage()
    {
        auto Form = NeuesFenster();
        const QString Pfad = Datei(QStringLiteral("meins.brimlo"), Programm);
        QVERIFY(Dateien(*Form).Oeffnen(Pfad));
        QVERIFY(Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("echo.brimlo-aufgabe"), Echo)));
        QCOMPARE(Dateien(*Form).Dateipfad(), QFileInfo(Pfad).absoluteFilePath());

        const QString Aufgabe = Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren);
        QVERIFY(Aufgaben(*Form).Oeffnen(Aufgabe));
        QString Gefragt;
        BeimNaechstenDialog([&](QWidget* Dialog) {
            Gefragt = Dialog->windowTitle();
            qobject_cast<QDialog*>(Dialog)->reject();
        });
        Taste(Form.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(Gefragt, S("Programm speichern unter"));
        QCOMPARE(Lies(Pfad), Programm);
        QCOMPARE(Lies(Aufgabe), Addieren);
    }

    // "Prüfen" shows the broken rules first, then every case, a hidden one only by its verdict,
    // and the summary; the main window stays exactly as it was and reports no action.
    void pruefenZeigtUndAendertNichts()
    {
        auto Form = NeuesFenster();
        QVERIFY(
            Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)));
        TAufgabenfenster* F = Offen(*Form);
        QCOMPARE(Zusammenfassung(F), S("Noch nicht geprüft."));
        // A rex the rules forbid, a run paused between single steps, lamps and typed input.
        Programmiere(Form.get(), { { 2, "Rex" }, { 3, "Stp" } });
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
        QTest::keyClicks(Eingabefeld(Form.get()), QStringLiteral("hallo"));
        TBericht B;
        Mithoeren(*Form, B);
        const QString Vorher = Zustand(*Form);

        Klicke(F, QStringLiteral("KnopfPruefen"));
        QCOMPARE(Zustand(*Form), Vorher);
        QCOMPARE(B.Namen, QStringList());

        const QStringList Zeilen = Ergebniszeilen(F);
        QCOMPARE(Zeilen.size(), 5);
        QCOMPARE(Zeilen[0], S("Zeile 02: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt."));
        // What the checker says of each case, for the saved file.
        const Pruefung::TErgebnis Erwartet = Pruefung::PruefenDatei(F->Aufgabe(), {},
            Programmdatei::Schreiben(Programmdatei::AusMaschine(Form->Maschine())));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(Zeilen[1 + k], QString::fromStdString(Erwartet.Faelle[k].Satz));
        QCOMPARE(Zeilen[4], S("Fall 4 (verborgen): nicht bestanden"));
        // Cases 2 and 3 pass, the rule is broken all the same.
        QCOMPARE(Zusammenfassung(F), S("2 von 4 Fällen bestanden."));
        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        QCOMPARE(Faelle->topLevelItem(1)->text(3), S("bestanden"));
        QCOMPARE(Faelle->topLevelItem(3)->text(3), S("nicht bestanden"));
    }

    // The solution typed in and checked with F5 from the main window, then from the exercise
    // window itself.
    void geloestMitF5()
    {
        auto Form = NeuesFenster();
        QVERIFY(
            Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)));
        TAufgabenfenster* F = Offen(*Form);
        Programmiere(Form.get(), Loesung);
        // The verdict comes into sight even from a window put away.
        F->showMinimized();
        Taste(Form.get(), Qt::Key_F5);
        QVERIFY(!F->isMinimized() && F->isVisible());
        QCOMPARE(Ergebniszeilen(F),
            (QStringList { S("Fall 1: bestanden."), S("Fall 2: bestanden."),
                S("Fall 3: bestanden."), S("Fall 4 (verborgen): bestanden") }));
        QCOMPARE(Zusammenfassung(F), S("Alle 4 Fälle bestanden: Aufgabe gelöst!"));

        Programmiere(Form.get(), { { 3, "Nop" } });
        Taste(F, Qt::Key_F5);
        QVERIFY(Zusammenfassung(F) != S("Alle 4 Fälle bestanden: Aufgabe gelöst!"));
    }

    // A lamp changed after "Prüfen": the verdict lines are greyed under the sentence that asks
    // for a new check; undo brings the verdict back, and the next "Prüfen" gives a fresh one.
    void urteilVeraltet()
    {
        auto Form = NeuesFenster();
        QVERIFY(
            Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)));
        TAufgabenfenster* F = Offen(*Form);
        Programmiere(Form.get(), Loesung);
        Klicke(F, QStringLiteral("KnopfPruefen"));
        const QString Geloest = S("Alle 4 Fälle bestanden: Aufgabe gelöst!");
        QCOMPARE(Zusammenfassung(F), Geloest);
        auto* Liste = Finde<QListWidget>(F, QStringLiteral("AufgabeErgebnis"));
        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        const QColor Gruen = Liste->item(0)->foreground().color();
        const QColor Grau = F->palette().color(QPalette::Disabled, QPalette::Text);
        QVERIFY(Gruen != Grau);
        const QStringList Zeilen = Ergebniszeilen(F);
        auto Gefaerbt = [&](const QColor& Farbe) {
            for (int i = 0; i < Liste->count(); ++i)
                if (Liste->item(i)->foreground().color() != Farbe)
                    return false;
            return Faelle->topLevelItem(0)->foreground(3).color() == Farbe;
        };
        QVERIFY(Gefaerbt(Gruen));

        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        QCOMPARE(Zusammenfassung(F), S("Programm geändert – neu prüfen."));
        QVERIFY(Gefaerbt(Grau));
        QCOMPARE(Ergebniszeilen(F), Zeilen);
        auto* Rueck = Form->findChild<TRueckgaengig*>();
        QVERIFY(Rueck && Rueck->Rueckgaengig());
        QCOMPARE(Zusammenfassung(F), Geloest);
        QVERIFY(Gefaerbt(Gruen));

        Programmiere(Form.get(), { { 3, "Nop" } });
        QCOMPARE(Zusammenfassung(F), S("Programm geändert – neu prüfen."));
        Klicke(F, QStringLiteral("KnopfPruefen"));
        QVERIFY(Zusammenfassung(F) != Geloest);
        QVERIFY(Zusammenfassung(F) != S("Programm geändert – neu prüfen."));
        QVERIFY(Liste->item(0)->foreground().color() != Grau);
    }

    // The cases as written, hidden ones as "verborgen"; a hidden case cannot be set up.
    void faelleUndVerborgene()
    {
        auto Form = NeuesFenster();
        QVERIFY(
            Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)));
        TAufgabenfenster* F = Offen(*Form);
        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        QCOMPARE(Faelle->topLevelItemCount(), 4);
        auto Zeile = [&](int i) {
            QTreeWidgetItem* E = Faelle->topLevelItem(i);
            return QStringList { E->text(0), E->text(1), E->text(2) };
        };
        QCOMPARE(Zeile(2), (QStringList { S("Fall 3"), S("R1=0 R2=4"), S("R1=4 R2=0") }));
        QCOMPARE(Zeile(3), (QStringList { S("Fall 4"), S("verborgen"), S("verborgen") }));
        auto* Knopf = Finde<QPushButton>(F, QStringLiteral("KnopfFallEinstellen"));
        QCOMPARE(Faelle->currentItem(), Faelle->topLevelItem(0));
        QVERIFY(Knopf->isEnabled());
        Faelle->setCurrentItem(Faelle->topLevelItem(3));
        QVERIFY(!Knopf->isEnabled());
        const TMaschine Vorher = Form->Maschine();
        Aufgaben(*Form).FallEinstellen(4);
        QCOMPARE(int(TFormBrimlo::Unterschiede(Vorher, Form->Maschine())), 0);
        QVERIFY(Finde<QLabel>(F, QStringLiteral("AufgabeText"))
                    ->text()
                    .startsWith(S("Zähle Register 2 zu Register 1 dazu.")));
        QCOMPARE(Finde<QLabel>(F, QStringLiteral("AufgabeRegeln"))->text().count(u'\n'), 2);
    }

    // The verdicts' green and red stay readable on the high-contrast look's black, also when
    // it is switched on after "Prüfen", and again when it is switched off.
    void urteilsfarbenImKontrast()
    {
        auto Form = NeuesFenster();
        QVERIFY(
            Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)));
        TAufgabenfenster* F = Offen(*Form);
        // Passes the case of two empty registers only.
        Programmiere(Form.get(), { { 1, "Stp" } });
        Klicke(F, QStringLiteral("KnopfPruefen"));
        auto* Liste = Finde<QListWidget>(F, QStringLiteral("AufgabeErgebnis"));
        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        auto Leuchtdichte = [](const QColor& Farbe) {
            auto Anteil = [](qreal c) {
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * Anteil(Farbe.redF()) + 0.7152 * Anteil(Farbe.greenF())
                + 0.0722 * Anteil(Farbe.blueF());
        };
        auto Kontrast = [&](const QColor& A, const QColor& B) {
            const qreal a = Leuchtdichte(A);
            const qreal b = Leuchtdichte(B);
            return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        };
        // The high-contrast look promises 7:1 for every text, the default look the common 4.5:1.
        auto Lesbar = [&](const char* Wo, qreal Mindestens = 4.5) {
            QCoreApplication::processEvents();
            const QColor Grund = Liste->palette().color(QPalette::Base);
            bool Gruen = false;
            bool Rot = false;
            for (int i = 0; i < Liste->count(); ++i) {
                const QColor Farbe = Liste->item(i)->foreground().color();
                QVERIFY2(Kontrast(Farbe, Grund) >= Mindestens, Wo);
                (Farbe.green() > Farbe.red() ? Gruen : Rot) = true;
            }
            QVERIFY2(Gruen && Rot, Wo);
            const QColor Zelle = Faelle->topLevelItem(0)->foreground(3).color();
            QVERIFY2(Kontrast(Zelle, Faelle->palette().color(QPalette::Base)) >= Mindestens, Wo);
        };
        Lesbar("hell");
        auto* Ansicht = Form->findChild<TAnsicht*>();
        QVERIFY(Ansicht);
        Ansicht->SetzeKontrast(true, false);
        QCOMPARE(Liste->palette().color(QPalette::Base).lightness(), 0);
        Lesbar("Kontrast", 7.0);
        Ansicht->SetzeKontrast(false, false);
        QVERIFY(Liste->palette().color(QPalette::Base).lightness() > 128);
        Lesbar("wieder hell");
    }

    // A long case wraps in its column instead of ending in an ellipsis, also after an "=", and a
    // wider window wraps it anew.
    void langeFaelleUmbrechen()
    {
        auto Form = NeuesFenster();
        const QByteArray Lang = "Brimlo-Aufgabe 1\n"
                                "Titel: Lang\n"
                                "Text: Drei Fälle.\n"
                                "Fall: R1=1 -> R1=1\n"
                                "Fall: Eingabe=\"abcdefg\" Antwort=\"eins zwei\" Antwort=\"drei\" "
                                "Antwort=abbrechen -> DisplayStore=\"eins zwei drei vier\" "
                                "Fehler=\"Computer: Fehler: Register 1: Unterschreitung durch "
                                "dec-Befehl!\"\n"
                                "Fall: Eingabe=\"abcdefg\" -> R1=0\n";
        QVERIFY(Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("lang.brimlo-aufgabe"), Lang)));
        TAufgabenfenster* F = Offen(*Form);
        F->resize(420, 700);
        QVERIFY(QTest::qWaitForWindowExposed(F));
        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        auto Hoehe = [&](int Zeile, int Spalte) {
            QCoreApplication::processEvents();
            return Faelle->visualRect(Faelle->model()->index(Zeile, Spalte)).height();
        };
        const int Kurz = Hoehe(0, 1);
        QVERIFY(Kurz > 0);
        const QString Erwartet = Faelle->topLevelItem(1)->text(2);
        QVERIFY(Faelle->fontMetrics().horizontalAdvance(Erwartet) > Faelle->columnWidth(2));
        const int Schmal = Hoehe(1, 2);
        QVERIFY2(Schmal >= 3 * Kurz, qPrintable(QStringLiteral("%1 %2").arg(Schmal).arg(Kurz)));
        F->resize(1000, 700);
        QTRY_VERIFY(Hoehe(1, 2) < Schmal);

        // A column narrower than Eingabe="abcdefg", but wide enough for either side of its "=":
        // the line breaks after the "=", and nothing is cut off.
        const QString Eingabe = Faelle->topLevelItem(2)->text(1);
        const QFontMetrics Masse = Faelle->fontMetrics();
        const int Ganz = Masse.horizontalAdvance(Eingabe);
        int Teil = 0;
        for (const QString& T : Eingabe.split(u'='))
            Teil = std::max(Teil, Masse.horizontalAdvance(T + u'='));
        bool Passend = false;
        for (int Breite = 1000; Breite >= 250 && !Passend; Breite -= 2) {
            F->resize(Breite, 700);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            Passend = Faelle->columnWidth(1) >= Teil + 16 && Faelle->columnWidth(1) < Ganz;
        }
        QVERIFY2(Passend, qPrintable(QStringLiteral("%1 %2").arg(Teil).arg(Ganz)));
        QStyleOptionViewItem Option;
        Option.initFrom(Faelle);
        Option.widget = Faelle;
        Option.features = QStyleOptionViewItem::WrapText;
        const QSize Bedarf = Faelle->itemDelegate()->sizeHint(Option, Faelle->model()->index(2, 1));
        QVERIFY2(Bedarf.width() <= Faelle->columnWidth(1),
            qPrintable(QStringLiteral("%1 %2").arg(Bedarf.width()).arg(Faelle->columnWidth(1))));
        QVERIFY(Bedarf.height() > Masse.height());
        QCOMPARE(Eingabe, S("Eingabe=\"abcdefg\""));
    }

    // Beside the main window on a side with room for it, else narrowed to a side; where neither
    // side has room for its least width, the main window makes room, moved aside or narrowed:
    // the exercise never covers it. Never off the screen.
    void platzieren_data()
    {
        QTest::addColumn<int>("Links");
        QTest::addColumn<int>("Breite");
        QTest::addColumn<int>("Seite"); // 1 right of the main window, -1 left, 0 room made
        const QRect Frei = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("rechts Platz") << 0 << 300 << 1;
        QTest::newRow("links Platz") << Frei.width() - 300 << 300 << -1;
        QTest::newRow("links knapp") << 380 << Frei.width() - 400 << -1;
        QTest::newRow("rechts knapp") << 100 << Frei.width() - 400 << 1;
        QTest::newRow("kein Platz") << 20 << Frei.width() - 40 << 0;
        QTest::newRow("ganzer Bildschirm") << 0 << Frei.width() << 0;
    }
    void platzieren()
    {
        QFETCH(int, Links);
        QFETCH(int, Breite);
        QFETCH(int, Seite);
        auto Form = NeuesFenster();
        const QRect Frei = Form->screen()->availableGeometry();
        Form->setGeometry(Frei.left() + Links, Frei.top() + 10, Breite, Frei.height() - 100);
        QVERIFY(Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("echo.brimlo-aufgabe"), Echo)));
        TAufgabenfenster* F = Offen(*Form);
        const QRect Haupt = Form->frameGeometry();
        const QRect Neben = F->frameGeometry();
        QVERIFY2(Frei.contains(Neben),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(Neben.x())
                           .arg(Neben.y())
                           .arg(Neben.width())
                           .arg(Neben.height())));
        QCOMPARE(Neben.top(), Haupt.top());
        QVERIFY(Neben.width() >= std::min(F->minimumSizeHint().width(), Frei.width()));
        if (Seite == 1)
            QCOMPARE(Neben.left(), Haupt.right() + 1);
        else if (Seite == -1)
            QCOMPARE(Neben.right(), Haupt.left() - 1);
        else
            QVERIFY(!Neben.intersects(Form->geometry()));
    }

    // Grown by its text or a larger font, as the view's sizes give it, the window stays on the
    // screen.
    void bleibtAufDemBildschirm()
    {
        auto Form = NeuesFenster();
        QVERIFY(Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("echo.brimlo-aufgabe"), Echo)));
        TAufgabenfenster* F = Offen(*Form);
        const QRect Frei = F->screen()->availableGeometry();
        // As low as its hint says, at the bottom of the screen; narrow, its text needs more.
        const QSize Klein = F->minimumSizeHint();
        F->setGeometry(
            Frei.left() + 10, Frei.bottom() + 1 - Klein.height(), Klein.width(), Klein.height());
        QTRY_VERIFY(Frei.contains(F->frameGeometry()));
        QVERIFY(F->frameGeometry().bottom() >= Frei.bottom() - 1);
        QFont Gross = F->font();
        Gross.setPointSizeF(Gross.pointSizeF() * 1.5);
        F->setFont(Gross);
        QTRY_VERIFY(F->height() > Klein.height());
        QVERIFY(F->minimumSizeHint().height() <= Frei.height());
        QTRY_VERIFY2(Frei.contains(F->frameGeometry()),
            qPrintable(
                QStringLiteral("%1 %2").arg(F->frameGeometry().bottom()).arg(Frei.bottom())));
    }

    // The view's sizes grow the exercise window with the main window, also in the high-contrast
    // look, whose style sheet stops a window's font from reaching its widgets: the headings stay
    // bold, the text grows as much as the window's font. Back at 100 % without contrast, the
    // window is where and as large as it was placed.
    void waechstMitDerAnsicht_data()
    {
        QTest::addColumn<int>("Prozent");
        QTest::addColumn<bool>("Kontrast");
        // Opened while the view is already the larger one.
        QTest::addColumn<bool>("Danach");
        QTest::newRow("150 %") << 150 << false << false;
        QTest::newRow("200 %") << 200 << false << false;
        QTest::newRow("Kontrast") << 100 << true << false;
        QTest::newRow("200 % mit Kontrast") << 200 << true << false;
        QTest::newRow("200 % mit Kontrast, danach geöffnet") << 200 << true << true;
        QTest::newRow("150 % mit Kontrast, danach geöffnet") << 150 << true << true;
    }
    void waechstMitDerAnsicht()
    {
        QFETCH(int, Prozent);
        QFETCH(bool, Kontrast);
        QFETCH(bool, Danach);
        auto Form = NeuesFenster();
        auto* Ansicht = Form->findChild<TAnsicht*>();
        QVERIFY(Ansicht);
        const QString Pfad = Datei(QStringLiteral("echo.brimlo-aufgabe"), Echo);
        QVERIFY(Aufgaben(*Form).Oeffnen(Pfad));
        TAufgabenfenster* F = Offen(*Form);
        QVERIFY(QTest::qWaitForWindowExposed(F));
        auto Kopf
            = [&] { return Finde<QLabel>(Offen(*Form), QStringLiteral("AufgabeUeberschrift")); };
        auto Text = [&] { return Finde<QLabel>(Offen(*Form), QStringLiteral("AufgabeText")); };
        QVERIFY(Kopf() && Text());
        const int KopfPixel = QFontInfo(Kopf()->font()).pixelSize();
        const int TextPixel = QFontInfo(Text()->font()).pixelSize();
        QVERIFY(Kopf()->font().bold());
        QRect Vorher = F->geometry();

        if (Danach) {
            F->close();
            QTRY_VERIFY(!Offen(*Form));
        }
        Ansicht->SetzeGroesse(Prozent, false);
        Ansicht->SetzeKontrast(Kontrast, false);
        QCoreApplication::processEvents();
        if (Danach) {
            QVERIFY(Aufgaben(*Form).Oeffnen(Pfad));
            F = Offen(*Form);
            QVERIFY(QTest::qWaitForWindowExposed(F));
        }
        const qreal f = Prozent / 100.0;
        QVERIFY2(std::abs(QFontInfo(Text()->font()).pixelSize() - TextPixel * f) <= 1.0,
            qPrintable(QString::number(QFontInfo(Text()->font()).pixelSize())));
        QVERIFY(std::abs(QFontInfo(Kopf()->font()).pixelSize() - KopfPixel * f) <= 1.0);
        QVERIFY(Kopf()->font().bold());
        QVERIFY(!Text()->font().bold());
        const QRect Frei = F->screen()->availableGeometry();
        if (Prozent > 100 && !Danach)
            QTRY_VERIFY(F->width() > Vorher.width() || F->frameGeometry().width() >= Frei.width());
        const QRect Gross = F->geometry();

        Ansicht->SetzeKontrast(false, false);
        Ansicht->SetzeGroesse(100, false);
        QCoreApplication::processEvents();
        QCOMPARE(QFontInfo(Text()->font()).pixelSize(), TextPixel);
        QCOMPARE(QFontInfo(Kopf()->font()).pixelSize(), KopfPixel);
        QVERIFY(Kopf()->font().bold());
        if (Danach)
            QTRY_VERIFY(F->width() < Gross.width() || Prozent == 100);
        else
            QTRY_COMPARE(F->geometry(), Vorher);
        // Bigger again after the round: the font still passes from the window to its widgets.
        Ansicht->SetzeGroesse(200, false);
        QCoreApplication::processEvents();
        QVERIFY(std::abs(QFontInfo(Text()->font()).pixelSize() - TextPixel * 2.0) <= 1.0);
        Ansicht->SetzeGroesse(100, false);
    }

    // For a screen reader every part has a German name, the summary is a notification, and the
    // cells say which side of a case they show.
    void vorlesen()
    {
        auto Form = NeuesFenster();
        QVERIFY(
            Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("addieren.brimlo-aufgabe"), Addieren)));
        TAufgabenfenster* F = Offen(*Form);
        QAccessibleInterface* Fenster = QAccessible::queryAccessibleInterface(F);
        QCOMPARE(Fenster->role(), QAccessible::Window);
        QCOMPARE(Fenster->text(QAccessible::Name), S("Aufgabe: Addieren"));
        QStringList Namen;
        for (QWidget* W : F->findChildren<QWidget*>()) {
            // What the window is made of, and everything the keyboard reaches in it.
            const bool Teil = W->parentWidget() == F || (W->focusPolicy() & Qt::TabFocus);
            if (!W->isVisible() || qobject_cast<QScrollBar*>(W) || !Teil)
                continue;
            QAccessibleInterface* Zugang = QAccessible::queryAccessibleInterface(W);
            QVERIFY(Zugang);
            QVERIFY2(!Zugang->text(QAccessible::Name).isEmpty(), qPrintable(W->objectName()));
            Namen << Zugang->text(QAccessible::Name);
        }
        QVERIFY(Namen.contains(S("Fälle")));
        QVERIFY(Namen.contains(S("Aufgabe und Regeln")));
        QVERIFY(Namen.contains(S("Erlaubte Befehle: jmp dec inc isz stp\nHöchstens 6 Zeilen\n"
                                 "Höchstens 60 Schritte je Fall")));
        QVERIFY(Namen.contains(S("Ergebnis")));
        QVERIFY(Namen.contains(S("Fall einstellen")));
        QVERIFY(Namen.contains(S("Prüfen")));
        QVERIFY(Namen.contains(S("Noch nicht geprüft.")));
        QAccessibleInterface* Zusammen = QAccessible::queryAccessibleInterface(
            Finde<QLabel>(F, QStringLiteral("AufgabeZusammenfassung")));
        QCOMPARE(Zusammen->role(), QAccessible::Notification);
        Taste(F, Qt::Key_F5);
        // The reader also hears the first failure.
        QCOMPARE(Zusammenfassung(F), S("0 von 4 Fällen bestanden."));
        QCOMPARE(Zusammen->text(QAccessible::Name),
            S("0 von 4 Fällen bestanden. Fall 1, endet mit „Computer, Fehler, Kein Befehl in "
              "Zeile 02!“ statt mit stp."));

        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        QCOMPARE(Faelle->topLevelItem(0)->data(1, Qt::AccessibleTextRole).toString(),
            S("vorher Register 1 3, Register 2 2"));
        QCOMPARE(Faelle->topLevelItem(0)->data(3, Qt::AccessibleTextRole).toString(),
            S("Ergebnis: nicht bestanden"));
    }

    // "Fall einstellen" puts the main window where the checker starts the case: one action, the
    // program kept, the run, capture, marks and display store as after start-up, the case's
    // lamps and input set; the recovery copy follows.
    void fallEinstellen()
    {
        auto Form = NeuesFenster();
        Programmiere(Form.get(), { { 1, "Ids" }, { 2, "Lds", 0, 5 }, { 3, "Stp" } });
        Klicke(Form.get(), QStringLiteral("ButtonRegister2Plus"));
        Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
        Klicke(Form.get(), ZeilenKnopf(7));
        Klicke(Form.get(), QStringLiteral("ButtonJmp"));
        QVERIFY(Form->Maschine().Jumpschalter && Form->Maschine().Einzelschrittschalter);
        QVERIFY(Aufgaben(*Form).Oeffnen(Datei(QStringLiteral("echo.brimlo-aufgabe"), Echo)));
        const std::string Zeile7 = Form->Maschine().Zelle(TMaschine::SpalteBefehl, 7);
        TBericht B;
        Mithoeren(*Form, B);

        TAufgabenfenster* F = Offen(*Form);
        Klicke(F, QStringLiteral("KnopfFallEinstellen"));
        QCOMPARE(B.Namen, QStringList { S("Fall einstellen") });
        const TMaschine& M = Form->Maschine();
        QVERIFY(!M.Einzelschrittschalter && !M.Jumpschalter);
        QCOMPARE(M.Zelle(TMaschine::SpalteBefehl, 1), "   ids");
        QCOMPARE(M.Zelle(TMaschine::SpalteBefehl, 7), Zeile7);
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger("<"));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(2));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister20"), Lampen(0));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnSpeicherRegister0"), Lampen(3));
        QCOMPARE(Eingabefeld(Form.get())->text(), QStringLiteral("ab"));
        QCOMPARE(
            Finde<QLabel>(Form.get(), QStringLiteral("PanelDisplay"))->text().trimmed(), QString());
        QCOMPARE(Status(Form.get(), 0), S("Aufgabe: Fall 1 eingestellt."));
        QCOMPARE(Finde<QLabel>(F, QStringLiteral("AufgabeMeldung"))->text(),
            S("Aufgabe: Fall 1 eingestellt."));

        Dateien(*Form).SicherungAbwarten();
        const QByteArray Kopie = Lies(Dateien(*Form).Sicherungspfad());
        QVERIFY(Kopie.contains("Register 1: 2\nRegister 2: 0\nSpeicherRegister: 3\n"));

        // The pupil steps through it: the ids line takes the Eingabe Display as it was set.
        Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
        Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
        QVERIFY(Finde<QLabel>(Form.get(), QStringLiteral("PanelDisplay"))->text().contains("ab"));
    }
};

QTEST_MAIN(AufgabenTest)
#include "Aufgaben_test.moc"
