// Undo and redo through the window: every kind of action taken back to the whole state before
// it and done again to the whole state after it, with the keys a user presses.
#include "Dateien.h"
#include "FensterHilfe.h"
#include "Aufgabe.h"
#include "Programmdatei.h"
#include "Pruefung.h"
#include "Rueckgaengig.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

using namespace Fenster;
using TProgramm = QList<Fenster::TProgrammzeile>;

namespace {

// The form must have a TRueckgaengig among its children, because the result of findChild is
// dereferenced at once.
TRueckgaengig& Rueck(TFormBrimlo& Form) { return *Form.findChild<TRueckgaengig*>(); }

// Looks an action up by its object name, which stays the same while the visible text changes with
// the step to be undone. An unknown name gives null, and the callers dereference the result
// directly.
QAction* Aktion(TFormBrimlo& Form, const char* Name)
{
    return Form.findChild<QAction*>(QLatin1String(Name));
}

// Everything the window shows of the machine, from the widgets.
QString Bild(QWidget* F)
{
    // The pieces are joined in a fixed order, so two pictures can be compared as plain strings and
    // a difference in a single cell, lamp row or status panel makes them unequal.
    QStringList Teile;
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
            Teile << Zelle(F, Spalte, Zeile);
    for (const char* Reihe : { "BitBtnRegister10", "BitBtnRegister20", "BitBtnSpeicherRegister0" })
        Teile << Lampenreihe(F, Reihe);
    Teile << Finde<QLabel>(F, QStringLiteral("PanelDisplay"))->text() << Eingabefeld(F)->text()
          << Status(F, 0) << Status(F, 1);
    return Teile.join(QLatin1Char('|'));
}

// The machine's whole state and what the window shows of it.
struct TStand {
    // Both halves are compared: an undo that restored the machine but left a widget showing the
    // old value would match here and differ in Fenster.
    std::string Maschine;
    QString Fenster;
    bool operator==(const TStand&) const = default;
};

// Taken before and after an action, so that the tests can compare whole states instead of picking
// the fields an action is expected to touch.
TStand Stand(TFormBrimlo& Form) { return { Form.Maschine().Stand(), Bild(&Form) }; }

// A key as the user presses it, into the widget that has the focus.
void Taste(TFormBrimlo& Form, Qt::Key T, Qt::KeyboardModifiers Umschalter = Qt::ControlModifier)
{
    // The key goes to the window handle, not to a chosen widget, so Qt decides between a shortcut
    // and the focused widget as it does for real input. That needs an active window, hence the
    // wait.
    Form.activateWindow();
    // A failed QVERIFY returns from this helper alone; the calling test runs on to its own checks.
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(Form.windowHandle(), T, Umschalter);
}

// Moves the focus out of the Eingabe Display, which handles Strg+Z itself. Without this the case
// that types text would undo inside the field and never reach the window's undo.
void FokusAufTabelle(TFormBrimlo& Form)
{
    auto* Grid = Finde<QTableWidget>(&Form, QStringLiteral("StringGridComputer"));
    Form.activateWindow();
    Grid->setFocus();
}

// Created in initTestCase and deleted in cleanupTestCase. The lambdas in Faelle read the pointer
// when they run, so they may be run only between those two.
QTemporaryDir* Ordner = nullptr;

// One row of jedeAktion. Programm is entered first, then Vorher brings the window to the starting
// state, and Aktion must then add exactly one undo step.
struct TFall {
    const char* Name;
    const char* Aktionsname; // as the menu names it
    TProgramm Programm;
    // May be left empty; jedeAktion tests it before the call. Aktion has no such test and must be
    // set, since calling an empty std::function throws.
    std::function<void(TFormBrimlo&)> Vorher;
    std::function<void(TFormBrimlo&)> Aktion;
};

void KlickeKnoepfe(TFormBrimlo& Form, const QStringList& Knoepfe)
{
    for (const QString& K : Knoepfe)
        Klicke(&Form, K);
}

// The names are captured by copy, because the returned function is stored in the static case list
// and runs long after the argument is gone.
std::function<void(TFormBrimlo&)> Knoepfe(const QStringList& Namen)
{
    return [Namen](TFormBrimlo& Form) { KlickeKnoepfe(Form, Namen); };
}

// Three times inc on register 1, then stp. Four single steps take it from the start to the end of
// the run, which schrittZurueckUndWeiter counts on.
const TProgramm Zaehlen { { 1, "Inc", 1 }, { 2, "Inc", 1 }, { 3, "Inc", 1 }, { 4, "Stp" } };

// The list is built on the first call and lives until the program ends, so jedeAktion can hold a
// reference to a case and the data function can pass plain indexes.
const QList<TFall>& Faelle()
{
    // Vorher gives the action something to change. For "Lampe weg", two clicks on plus come first,
    // so the minus click takes one of two lamps away. In the case that ends the run, the nop is
    // stepped beforehand and the measured step is the stp.
    static const QList<TFall> Liste {
        { "Lampe", "Lampe dazu (Register 1)", {}, {}, Knoepfe({ "ButtonRegister1Plus" }) },
        { "Lampe weg", "Lampe weg (Register 2)", {},
            Knoepfe({ "ButtonRegister2Plus", "ButtonRegister2Plus" }),
            Knoepfe({ "ButtonRegister2Minus" }) },
        { "Zeile", "Zeile 07", Zaehlen, {}, Knoepfe({ "ButtonZeile07" }) },
        { "Zeilenfang", "Zeile 05", {}, Knoepfe({ "ButtonZeile03", "ButtonJmp" }),
            Knoepfe({ "ButtonZeile05" }) },
        { "Befehl", "Befehl inc", {}, Knoepfe({ "ButtonZeile02" }), Knoepfe({ "ButtonInc" }) },
        { "Befehl mit Zeilenfang", "Befehl lds", {}, Knoepfe({ "ButtonZeile02" }),
            Knoepfe({ "ButtonLds" }) },
        { "Register", "Register 2", {}, Knoepfe({ "ButtonZeile02", "ButtonInc" }),
            Knoepfe({ "ButtonRegister2" }) },
        { "Start", "Start", Zaehlen, Knoepfe({ "ButtonSpeicherRegisterPlus" }),
            Knoepfe({ "BitBtnStart" }) },
        { "Start mit ids-Box", "Start", { { 1, "Ids" }, { 2, "Lds", 0, 3 }, { 3, "Stp" } }, {},
            [](TFormBrimlo& Form) {
                // The answer must be arranged before the click, because the click on Start does
                // not return until the ids box has been dealt with.
                IdsBeantworten(QStringLiteral("HALLO"));
                Klicke(&Form, QStringLiteral("BitBtnStart"));
            } },
        { "Einzelschritt", "Einzelschritt", Zaehlen,
            Knoepfe({ "BitBtnEinzelschritt", "BitBtnEinzelschritt" }),
            Knoepfe({ "BitBtnEinzelschritt" }) },
        { "Einzelschritt, der den Lauf beginnt", "Einzelschritt", Zaehlen,
            Knoepfe({ "BitBtnStart" }), Knoepfe({ "BitBtnEinzelschritt" }) },
        { "Einzelschritt, der den Lauf beendet", "Einzelschritt", { { 1, "Nop" }, { 2, "Stp" } },
            Knoepfe({ "BitBtnEinzelschritt" }), Knoepfe({ "BitBtnEinzelschritt" }) },
        { "Einzelschritt mit Fehler", "Einzelschritt", { { 1, "Dec", 2 } }, {},
            Knoepfe({ "BitBtnEinzelschritt" }) },
        { "Reset", "Reset", Zaehlen,
            Knoepfe({ "ButtonRegister2Plus", "BitBtnEinzelschritt", "ButtonZeile09", "ButtonJmp" }),
            Knoepfe({ "BitBtnReset" }) },
        { "Programm öffnen", "Programm öffnen", {},
            Knoepfe({ "ButtonRegister1Plus", "ButtonZeile04", "ButtonNop" }),
            [](TFormBrimlo& Form) {
                // The file differs from the window prepared by Vorher in program and counters, so
                // opening it has to replace both and undo has to bring both back.
                Programmdatei::TProgramm P;
                P.Befehl[1] = "   dec";
                P.Operand[1] = "   2";
                P.Befehl[2] = "   stp";
                P.Zaehler = { 0, 3, 1 };
                const QString Pfad = Ordner->filePath(QStringLiteral("geoeffnet.brimlo"));
                QFile Datei(Pfad);
                QVERIFY(Datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // The content comes from Programmdatei::Schreiben, so the test follows the file
                // format without spelling it out.
                Datei.write(QByteArray::fromStdString(Programmdatei::Schreiben(P)));
                // Closing flushes the buffered bytes; Oeffnen reads the file by its path and could
                // otherwise find it incomplete.
                Datei.close();
                QVERIFY(Fenster::Dateien(Form).Oeffnen(Pfad));
            } },
        // The exercise window changes the machine through Ausfuehren as every addition does:
        // its two actions are steps under their own names.
        { "Fall einstellen", "Fall einstellen", Zaehlen,
            Knoepfe({ "ButtonRegister1Plus", "BitBtnEinzelschritt", "ButtonZeile06" }),
            [](TFormBrimlo& Form) {
                Aufgabe::TFall Fall;
                Fall.Vorher = { 3, 2, std::nullopt };
                Fall.Eingabe = "ab";
                // Fall and Form are captured by reference. That holds because Ausfuehren has run
                // the function by the time it returns, as the status check right after it
                // requires.
                Form.Ausfuehren(TAktionsart::FallEinstellen, QStringLiteral("Fall einstellen"),
                    [&Form, &Fall] { Pruefung::FallEinstellen(Form.Maschine(), Fall, 2); });
                QCOMPARE(Status(&Form, 0), S("Aufgabe: Fall 2 eingestellt."));
            } },
        { "Aufgabe mit Vorlage öffnen", "Aufgabe öffnen", Zaehlen,
            Knoepfe({ "ButtonRegister2Plus", "BitBtnEinzelschritt" }),
            [](TFormBrimlo& Form) {
                Programmdatei::TProgramm Vorlage;
                Vorlage.Befehl[1] = "   isz";
                Vorlage.Operand[1] = "   1";
                Vorlage.Zaehler = { 1, 0, 0 };
                // Loading the template and reporting it happen inside one Ausfuehren, so together
                // they make one step and undo restores the old status text along with the old
                // program.
                Form.Ausfuehren(TAktionsart::Vorlage, QStringLiteral("Aufgabe öffnen"), [&Form, &Vorlage] {
                    Form.Maschine().ProgrammLaden(Vorlage);
                    Form.Maschine().DateiMeldung("Datei: Aufgabe geöffnet.");
                });
            } },
        { "Eingabe", "Eingabe", {}, Knoepfe({ "ButtonRegister1Plus" }),
            [](TFormBrimlo& Form) {
                QLineEdit* Feld = Eingabefeld(&Form);
                Feld->setFocus();
                QTest::keyClicks(Feld, QStringLiteral("abc"));
                // The cursor moves from behind c to between b and c, so Backspace removes the b
                // and "abc" becomes "ac". Typing, moving and deleting must still add up to a
                // single step.
                QTest::keyClick(Feld, Qt::Key_Left);
                QTest::keyClick(Feld, Qt::Key_Backspace);
                QCOMPARE(Feld->text(), QStringLiteral("ac"));
            } },
    };
    return Liste;
}

}

// Each test works on a window of its own from NeuesFenster, so no steps carry over from one to the
// next. What they share is the folder in Ordner and the environment set up at the start.
class RueckgaengigTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Ordner = new QTemporaryDir;
        QVERIFY(Ordner->isValid());
        // The recovery copy this test reads is its own, not one of a test running beside it.
        qputenv("XDG_STATE_HOME", QFile::encodeName(Ordner->path()));
        // Comes after the environment variable is set, so neither the setup nor a window created
        // later can pick up the former state folder.
        AnwendungEinrichten();
    }
    // Destroying the QTemporaryDir also removes the folder with the files the tests wrote into it.
    void cleanupTestCase() { delete Ordner; }

    // Every kind of action: Strg+Z brings back the whole state before it, Strg+Y and
    // Strg+Umschalt+Z the whole state after it; the menu names the action.
    void jedeAktion_data()
    {
        QTest::addColumn<int>("Fall");
        // The row carries the index as an int, which Qt's test data can hold without registering
        // TFall as a type of its own.
        for (int i = 0; i < Faelle().size(); ++i)
            QTest::newRow(Faelle()[i].Name) << i;
    }
    void jedeAktion()
    {
        QFETCH(int, Fall);
        const TFall& F = Faelle()[Fall];
        auto Form = NeuesFenster();
        Programmiere(Form.get(), F.Programm);
        if (F.Vorher)
            F.Vorher(*Form);
        TRueckgaengig& R = Rueck(*Form);
        // Counted only now, because entering the program and running Vorher leave steps of their
        // own; the action is measured against this number.
        const std::size_t Schritte = R.Schritte();
        const TStand Vorher = Stand(*Form);
        F.Aktion(*Form);
        const TStand Nachher = Stand(*Form);
        // Guards the checks below: if the action changed nothing, comparing the states after undo
        // and redo would prove nothing.
        QVERIFY(Nachher != Vorher);
        // At the limit the oldest step makes room for the new one, so the count stays at Grenze
        // instead of growing by one.
        QCOMPARE(R.Schritte(), std::min(Schritte + 1, TRueckgaengig::Grenze));
        QCOMPARE(Aktion(*Form, "AktionRueckgaengig")->text(), S("Rückgängig: ") + S(F.Aktionsname));

        FokusAufTabelle(*Form);
        Taste(*Form, Qt::Key_Z);
        QCOMPARE(Stand(*Form), Vorher);
        QCOMPARE(Aktion(*Form, "AktionWiederholen")->text(), S("Wiederholen: ") + S(F.Aktionsname));
        Taste(*Form, Qt::Key_Y);
        QCOMPARE(Stand(*Form), Nachher);
        // This second undo is called directly. It shows that the step redone with Strg+Y can be
        // undone again, and sets up the redo by the other key combination.
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Stand(*Form), Vorher);
        Taste(*Form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Stand(*Form), Nachher);
        // The only step undone here has been done again, so nothing may be left to redo.
        QCOMPARE(R.WiederholbareSchritte(), std::size_t(0));
    }

    // Undoing an Einzelschritt steps back one instruction; the next one goes on from there as
    // if the undone step had never happened.
    void schrittZurueckUndWeiter()
    {
        auto Form = NeuesFenster();
        Programmiere(Form.get(), Zaehlen);
        TRueckgaengig& R = Rueck(*Form);
        // Staende[0] is the state before the first step and Staende[n] the state after n steps,
        // which lets the loops below use the step count as index.
        QList<TStand> Staende { Stand(*Form) };
        for (int i = 0; i < 4; ++i) {
            Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
            Staende << Stand(*Form);
        }
        QCOMPARE(Status(Form.get(), 0), S("Computer: Programm erfolgreich ausgeführt."));
        // Walks back from the finished run through the states after three, two and one steps, and
        // stops there with one inc carried out.
        for (int i = 3; i >= 1; --i) {
            QVERIFY(R.Rueckgaengig());
            QCOMPARE(Stand(*Form), Staende[i]);
        }
        // One instruction has run, so the pointer stands in the second line and register 1 shows
        // one lamp.
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger(".<"));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
        // Stepping again from the state after one instruction must give exactly the state that two
        // steps gave the first time, status text included.
        QCOMPARE(Stand(*Form), Staende[2]);
        QCOMPARE(Status(Form.get(), 0), S("Computer: Befehl Nr: 02 inc abgearbeitet."));
        // The new step dropped what could be done again.
        QCOMPARE(R.WiederholbareSchritte(), std::size_t(0));
        QVERIFY(!Aktion(*Form, "AktionWiederholen")->isEnabled());
        QCOMPARE(Aktion(*Form, "AktionWiederholen")->text(), S("Wiederholen"));
    }

    // A click that changes nothing is no step; undo and redo with nothing to do are off.
    void nichtsGeaendertKeinSchritt()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        QCOMPARE(R.Schritte(), std::size_t(0));
        QVERIFY(!Aktion(*Form, "AktionRueckgaengig")->isEnabled());
        QCOMPARE(Aktion(*Form, "AktionRueckgaengig")->text(), S("Rückgängig"));
        // The first click changes the machine and makes a step. The second one below leaves
        // everything as it was, so the count stays at one.
        Klicke(Form.get(), QStringLiteral("ButtonSpeicherRegisterMinus"));
        QCOMPARE(R.Schritte(), std::size_t(1));
        const TStand Nach = Stand(*Form);
        Klicke(Form.get(), QStringLiteral("ButtonSpeicherRegisterMinus"));
        QCOMPARE(R.Schritte(), std::size_t(1));
        // With nothing to redo the call returns false and leaves the state alone.
        QVERIFY(!R.Wiederholen());
        QCOMPARE(Stand(*Form), Nach);
        // Saving only reports in the status bar: Strg+Z still takes back the lamp click.
        QVERIFY(Fenster::Dateien(*Form).SpeichernNach(Ordner->filePath("gespeichert.brimlo")));
        // Compares just the six characters of the prefix, so the rest of the message is left open.
        QCOMPARE(Status(Form.get(), 0).left(6), S("Datei:"));
        // A file that does not exist makes Oeffnen return false, and the failed attempt must not
        // count as a step either.
        QVERIFY(!Fenster::Dateien(*Form).Oeffnen(Ordner->filePath("fehlt.brimlo")));
        QCOMPARE(R.Schritte(), std::size_t(1));
        // The program just saved, opened again; an exercise without a template opened, as the
        // exercise window reports it: only the status bar changes.
        QVERIFY(Fenster::Dateien(*Form).Oeffnen(Ordner->filePath("gespeichert.brimlo")));
        // Even an action run through Ausfuehren makes no step when the status message is all it
        // changes.
        Form->Ausfuehren(TAktionsart::Vorlage, QStringLiteral("Aufgabe öffnen"),
            [&Form] { Form->Maschine().DateiMeldung("Datei: Aufgabe „Leeren“ geöffnet."); });
        QCOMPARE(R.Schritte(), std::size_t(1));
        // The single step is the lamp click. Undoing it also brings back the status text from
        // before it, although several messages have replaced that text since.
        QVERIFY(R.Rueckgaengig());
        QVERIFY(!R.Rueckgaengig());
        QCOMPARE(Status(Form.get(), 0), S("Brimlo gestartet."));
    }

    // A new action after an undo drops the redo list.
    void neueAktionVerwirftWiederholen()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        QVERIFY(R.Rueckgaengig());
        // The state with one lamp is where the new action starts, so undoing that action must lead
        // back here and not to the two lamps that were undone earlier.
        const TStand NachEins = Stand(*Form);
        QCOMPARE(R.WiederholbareSchritte(), std::size_t(1));
        Klicke(Form.get(), QStringLiteral("ButtonRegister2Plus"));
        QCOMPARE(R.WiederholbareSchritte(), std::size_t(0));
        QVERIFY(!R.Wiederholen());
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Stand(*Form), NachEins);
    }

    // Typing in a row is one step; any other action between makes two.
    void tippenIstEinSchritt()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        QLineEdit* Feld = Eingabefeld(Form.get());
        Feld->setFocus();
        // Typing ab, deleting the b and typing cd leaves "acd" as the first step. The lamp click
        // is the second, and the e typed after it starts a third.
        QTest::keyClicks(Feld, QStringLiteral("ab"));
        QTest::keyClick(Feld, Qt::Key_Backspace);
        QTest::keyClicks(Feld, QStringLiteral("cd"));
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        // The click may have taken the focus. Setting it back this way does not select the text,
        // so the e is appended and the field reads "acde".
        Feld->setFocus();
        QTest::keyClicks(Feld, QStringLiteral("e"));
        QCOMPARE(Feld->text(), QStringLiteral("acde"));
        QCOMPARE(R.Schritte(), std::size_t(3));
        QCOMPARE(Aktion(*Form, "AktionRueckgaengig")->text(), S("Rückgängig: Eingabe"));
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Feld->text(), QStringLiteral("acd"));
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(0));
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Feld->text(), QString());
        // The machine keeps its own copy of the input, so it must be empty as well as the field.
        QCOMPARE(Form->Maschine().EingabeDisplay(), std::string());
        // Typed and deleted back to where it began: no step is left.
        QTest::keyClicks(Feld, QStringLiteral("x"));
        // After x and Backspace the state equals the one before the typing, so the step begun by
        // the x has to disappear again.
        QTest::keyClick(Feld, Qt::Key_Backspace);
        QCOMPARE(R.Schritte(), std::size_t(0));
    }

    // In the Eingabe Display Strg+Z and Strg+Y are the field's own; the window's undo is in
    // the context menu, and takes back the typing as one step.
    void tastenImEingabeDisplay()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        // This lamp is the witness: if the window's undo took the key instead of the field, the
        // lamp would go out.
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        QLineEdit* Feld = Eingabefeld(Form.get());
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Feld->setFocus();
        QTest::keyClicks(Feld, QStringLiteral("abc"));
        Taste(*Form, Qt::Key_Z);
        // Asks only for a change, since how much one Strg+Z takes back is decided by the field.
        // The next check makes sure the machine has followed it.
        QVERIFY(Feld->text() != QStringLiteral("abc"));
        QCOMPARE(QString::fromStdString(Form->Maschine().EingabeDisplay()), Feld->text());
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> Wieder { { Qt::Key_Y,
                                                                        Qt::ControlModifier },
            { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier } };
        // Both usual redo keys are tried. In the first round the text has already been undone
        // once, and a single redo must still bring back the whole "abc".
        for (const auto& [T, Umschalter] : Wieder) {
            Taste(*Form, Qt::Key_Z);
            Taste(*Form, T, Umschalter);
            QCOMPARE(Feld->text(), QStringLiteral("abc"));
        }
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        QVERIFY(Feld->hasFocus());
        // The field keeps its own text menu.
        QCOMPARE(Feld->contextMenuPolicy(), Qt::DefaultContextMenu);

        // The window's undo, from its context menu.
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        Form->KontextmenueZeigen(Grid, QPoint(20, 100));
        QMenu* Menue = Grid->findChild<QMenu*>(QStringLiteral("Kontextmenue"));
        QVERIFY(Menue);
        QStringList Texte;
        for (QAction* A : Menue->actions())
            Texte << A->text();
        QVERIFY2(Texte.contains(S("Rückgängig: Eingabe")), qPrintable(Texte.join(", ")));
        // Without an action name, because the window has nothing to redo: undo and redo inside the
        // field do not fill the window's redo list.
        QVERIFY(Texte.contains(S("Wiederholen")));
        Menue->close();
        // The field's own undo and redo have changed the text several times, yet it all counts as
        // one Eingabe step. This trigger empties the field and the next one takes the lamp.
        R.AktionRueckgaengig->trigger();
        QCOMPARE(Feld->text(), QString());
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        R.AktionRueckgaengig->trigger();
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(0));
    }

    // Outside the Eingabe Display the keys are the window's, wherever the focus is.
    void tastenUeberall_data()
    {
        QTest::addColumn<QString>("Fokus");
        // A table, a text box and several buttons: kinds of widget that treat keys differently and
        // could keep them from the window.
        for (const char* Name : { "StringGridComputer", "MemoAnleitung", "ButtonZeile07",
                 "BitBtnEinzelschritt", "ButtonRegister1Plus" })
            QTest::newRow(Name) << QString::fromLatin1(Name);
    }
    void tastenUeberall()
    {
        QFETCH(QString, Fokus);
        auto Form = NeuesFenster();
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        // The focus is set directly, not by a click, so the buttons are not pressed and the lamp
        // click stays the latest step.
        Finde<QWidget>(Form.get(), Fokus)->setFocus();
        Taste(*Form, Qt::Key_Z);
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(0));
        Taste(*Form, Qt::Key_Y);
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        QVERIFY(Finde<QWidget>(Form.get(), Fokus)->hasFocus());
    }

    // While the ids box is open nothing is taken back; afterwards the run is one step.
    void gesperrtWaehrendDerIdsBox()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        Programmiere(Form.get(), { { 1, "Ids" }, { 2, "Stp" } });
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        const std::size_t Schritte = R.Schritte();
        bool Geprueft = false;
        // Registered before the click on Start, which opens the box and returns after it is
        // closed. The checks therefore run in the middle of the program run.
        BeimNaechstenDialog([&](QWidget* Dialog) {
            std::string Jetzt = Form->Maschine().Stand();
            QVERIFY(Form->Beschaeftigt());
            QVERIFY(!R.Rueckgaengig());
            R.AktionRueckgaengig->trigger();
            // The key is sent to both windows, because either the blocked form or the box in front
            // of it could let it through to the undo.
            QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(Dialog->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(Form->Maschine().Stand(), Jetzt);
            QVERIFY(Form->Maschine().Lampe(TReihe::Register1, 1));
            // Reached only if the checks above passed, since a failed QVERIFY leaves this function
            // alone. The test looks at the flag after the click, which also shows that a dialog
            // appeared at all.
            Geprueft = true;
            if (auto* Box = qobject_cast<QInputDialog*>(Dialog)) {
                Box->setTextValue(QStringLiteral("ok"));
                Box->accept();
            } else {
                Dialog->close();
            }
        });
        Klicke(Form.get(), QStringLiteral("BitBtnStart"));
        QVERIFY(Geprueft);
        QCOMPARE(R.Schritte(), Schritte + 1);
        QCOMPARE(Eingabefeld(Form.get())->text(), QStringLiteral("ok"));
        // Undoing the run takes the answer "ok" back out of the field, while the lamp stays on
        // because it belongs to the step before.
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Eingabefeld(Form.get())->text(), QString());
        QVERIFY(Form->Maschine().Lampe(TReihe::Register1, 1));
    }

    // Under any other dialog neither undo nor redo does anything, by key, menu or call.
    void gesperrtUnterEinemDialog()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        Klicke(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        // Two clicks and one undo leave one step on each side. Both undo and redo could then
        // really do something, so it is the dialog that stops them and not an empty list.
        QVERIFY(R.Rueckgaengig());
        const std::string Jetzt = Form->Maschine().Stand();
        QDialog Dialog(Form.get());
        Dialog.setModal(true);
        // Shown with show instead of exec, which would block here; the test has to go on while the
        // modal dialog is open.
        Dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
        QVERIFY(Form->Beschaeftigt());
        QVERIFY(!R.Rueckgaengig());
        QVERIFY(!R.Wiederholen());
        R.AktionRueckgaengig->trigger();
        R.AktionWiederholen->trigger();
        for (QWindow* Fenster : { Form->windowHandle(), Dialog.windowHandle() }) {
            QTest::keyClick(Fenster, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(Fenster, Qt::Key_Y, Qt::ControlModifier);
        }
        QCOMPARE(Form->Maschine().Stand(), Jetzt);
        QCOMPARE(R.Schritte(), std::size_t(1));
        QCOMPARE(R.WiederholbareSchritte(), std::size_t(1));
        Dialog.close();
        // Once the dialog is closed, redo works again and the second lamp returns, so the lock
        // ends with the dialog and has lost no step.
        QVERIFY(R.Wiederholen());
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(2));
    }

    // The recovery copy follows undo and redo.
    void sicherungFolgt()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        Programmiere(Form.get(), Zaehlen);
        auto Kopie = [&] {
            // Waits for the pending copy first; reading at once could find the previous one. A
            // file that cannot be opened gives an empty string, which fails the comparisons below.
            Fenster::Dateien(*Form).SicherungAbwarten();
            QFile Datei(Fenster::Dateien(*Form).Sicherungspfad());
            return Datei.open(QIODevice::ReadOnly) ? Datei.readAll().toStdString() : std::string();
        };
        const std::string Soll
            = Programmdatei::Schreiben(Programmdatei::AusMaschine(Form->Maschine()));
        QCOMPARE(Kopie(), Soll);
        QVERIFY(R.Rueckgaengig()); // the stp
        const std::string Ohne
            = Programmdatei::Schreiben(Programmdatei::AusMaschine(Form->Maschine()));
        // Makes sure the undo changed the program text, so a copy that was never rewritten cannot
        // pass the next check.
        QVERIFY(Ohne != Soll);
        QCOMPARE(Kopie(), Ohne);
        QVERIFY(R.Wiederholen());
        QCOMPARE(Kopie(), Soll);
    }

    // At least a thousand steps are kept, the oldest going first, in bounded memory.
    void tausendSchritte()
    {
        auto Form = NeuesFenster();
        TRueckgaengig& R = Rueck(*Form);
        Programmiere(Form.get(), Zaehlen);
        TMaschine& M = Form->Maschine();
        QList<std::string> Staende;
        // The number of rounds must be larger than Grenze. Otherwise no old step would be dropped
        // and the index used further down would be negative.
        for (int i = 0; i < 1100; ++i) {
            Form->Ausfuehren(TAktionsart::Klick, QStringLiteral("Lampe"), [&M, i] {
                // Eight rounds add and the next eight remove, going through three rows in turn:
                // rounds 0 to 7 add to rows 0, 1, 2, 0, 1, 2, 0, 1 and round 8 takes from row 2.
                // The rows thus keep changing without filling up.
                if (i % 16 < 8)
                    M.PlusClick(TReihe(i % 3));
                else
                    M.MinusClick(TReihe(i % 3));
            });
            Staende << M.Stand();
        }
        QCOMPARE(R.Schritte(), TRueckgaengig::Grenze);
        QVERIFY2(R.Speicherbedarf() < 1'000'000, qPrintable(QString::number(R.Speicherbedarf())));
        for (std::size_t i = 0; i < TRueckgaengig::Grenze; ++i)
            QVERIFY(R.Rueckgaengig());
        QVERIFY(!R.Rueckgaengig());
        // Staende[i] is the state after round i, so the last one is Staende[1099]. Going back
        // Grenze steps from there leads to 1099 - Grenze; with a limit of 1000 that would be
        // Staende[99].
        QCOMPARE(M.Stand(), Staende[1100 - 1 - int(TRueckgaengig::Grenze)]);
        // Wiederholen returns false when nothing is left, which ends the loop at the newest state.
        while (R.Wiederholen()) { }
        QCOMPARE(M.Stand(), Staende.last());
    }
};

QTEST_MAIN(RueckgaengigTest)
#include "Rueckgaengig_test.moc"
