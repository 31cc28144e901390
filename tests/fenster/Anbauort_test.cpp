// What the window offers its additions: one report after every action, naming it and what
// changed; actions in its context menu with their shortcuts; the events of its widgets handed
// to hooks; and a guard while a box is open.
#include "FensterHilfe.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>

using namespace Fenster;

namespace {

struct TBericht {
    QStringList Begonnen;
    QList<QPair<TAenderungen, QString>> Geaendert;
};

void Mithoeren(TFormBrimlo& Form, TBericht& B)
{
    QObject::connect(&Form, &TFormBrimlo::AktionBeginnt, &Form,
        [&B](const QString& Name) { B.Begonnen << Name; });
    QObject::connect(
        &Form, &TFormBrimlo::Geaendert, &Form, [&B](TAenderungen Was, const QString& Name) {
            B.Geaendert.append({ Was, Name });
        });
}

}

class AnbauortTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    // Each click is reported once, before and after, with what it changed; a click that
    // changes nothing but the message reports only that.
    void meldetJedeAktion_data()
    {
        QTest::addColumn<QString>("Knopf");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Was");
        using A = TAenderung;
        QTest::newRow("plus") << "ButtonRegister1Plus"
                              << "Lampe dazu (Register 1)"
                              << int(TAenderungen(A::Lampen | A::Status));
        QTest::newRow("minus ohne Lampe") << "ButtonSpeicherRegisterMinus"
                                          << "Lampe weg (SpeicherRegister)" << int(A::Status);
        QTest::newRow("zeile") << "ButtonZeile03"
                               << "Zeile 03" << int(TAenderungen(A::Zeiger | A::Status));
        QTest::newRow("befehl") << "ButtonInc"
                                << "Befehl inc" << int(TAenderungen(A::Programm | A::Status));
        // On the empty program both fail at once on line 01, so the pointer stays; only Start
        // leaves its continuous mode behind.
        QTest::newRow("einzelschritt") << "BitBtnEinzelschritt"
                                       << "Einzelschritt" << int(A::Status);
        QTest::newRow("start") << "BitBtnStart"
                               << "Start" << int(TAenderungen(A::Lauf | A::Status));
        QTest::newRow("reset") << "BitBtnReset"
                               << "Reset" << int(A::Status);
    }
    void meldetJedeAktion()
    {
        QFETCH(QString, Knopf);
        QFETCH(QString, Name);
        QFETCH(int, Was);
        auto Form = NeuesFenster();
        TBericht B;
        Mithoeren(*Form, B);
        Klicke(Form.get(), Knopf);
        QCOMPARE(B.Begonnen, QStringList { Name });
        QCOMPARE(B.Geaendert.size(), 1);
        QCOMPARE(B.Geaendert[0].second, Name);
        QCOMPARE(int(B.Geaendert[0].first), Was);
    }

    // Typing into the Eingabe Display is an action of its own; Ausfuehren is one like a click.
    void eingabeUndAusfuehren()
    {
        auto Form = NeuesFenster();
        TBericht B;
        Mithoeren(*Form, B);
        QLineEdit* Feld = Eingabefeld(Form.get());
        Feld->setFocus();
        QTest::keyClick(Feld, Qt::Key_A);
        QCOMPARE(B.Geaendert.size(), 1);
        QCOMPARE(B.Geaendert[0].second, QStringLiteral("Eingabe"));
        QCOMPARE(int(B.Geaendert[0].first), int(TAenderung::Eingabe));

        Form->Ausfuehren(TAktionsart::Klick, QStringLiteral("Von außen"),
            [&] { Form->Maschine().PlusClick(TReihe::Register2); });
        QCOMPARE(B.Begonnen.last(), QStringLiteral("Von außen"));
        QVERIFY(B.Geaendert.last().first.testFlag(TAenderung::Lampen));
        // The redraw came with it.
        QVERIFY(Finde<QPushButton>(Form.get(), QStringLiteral("BitBtnRegister201"))->isEnabled());
    }

    // A key that leaves the Eingabe Display as it was (an eighth character) is still an action,
    // reported as changing nothing.
    void eingabeOhneAenderung()
    {
        auto Form = NeuesFenster();
        QLineEdit* Feld = Eingabefeld(Form.get());
        Feld->setFocus();
        QTest::keyClicks(Feld, QStringLiteral("abcdefg"));
        TBericht B;
        Mithoeren(*Form, B);
        QTest::keyClick(Feld, Qt::Key_H);
        QCOMPARE(Feld->text(), QStringLiteral("abcdefg"));
        QCOMPARE(Form->Maschine().EingabeDisplay(), std::string("abcdefg"));
        QCOMPARE(B.Geaendert.size(), 1);
        QCOMPARE(B.Geaendert[0].second, QStringLiteral("Eingabe"));
        QCOMPARE(int(B.Geaendert[0].first), 0);
    }

    // An addition's action: in the context menu in the order of its section, its shortcut on
    // the whole window; without any action there is no context menu at all.
    void aktionenImKontextmenue()
    {
        TFormBrimlo Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        auto* Grid = Finde<QTableWidget>(&Form, QStringLiteral("StringGridComputer"));
        QCOMPARE(Grid->contextMenuPolicy(), Qt::DefaultContextMenu);

        auto* Spaet = new QAction(QStringLiteral("Hilfe"), &Form);
        auto* Frueh = new QAction(QStringLiteral("Öffnen"), &Form);
        int Ausgeloest = 0;
        Frueh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        connect(Frueh, &QAction::triggered, &Form, [&] { ++Ausgeloest; });
        Form.AktionAnmelden(Spaet, TBereich::Hilfe);
        Form.AktionAnmelden(Frueh, TBereich::Datei);
        QCOMPARE(Form.AngemeldeteAktionen(), (QList<QAction*> { Frueh, Spaet }));

        const QPoint Stelle = Grid->visualItemRect(Grid->item(2, 1)).center();
        QContextMenuEvent Ereignis(
            QContextMenuEvent::Mouse, Stelle, Grid->viewport()->mapToGlobal(Stelle));
        QApplication::sendEvent(Grid->viewport(), &Ereignis);
        QMenu* Menue = Grid->findChild<QMenu*>(QStringLiteral("Kontextmenue"));
        QVERIFY(Menue);
        QCOMPARE(Menue->actions().size(), 3);
        QCOMPARE(Menue->actions()[0], Frueh);
        QVERIFY(Menue->actions()[1]->isSeparator());
        QCOMPARE(Menue->actions()[2], Spaet);
        Menue->close();

        Finde<QPushButton>(&Form, QStringLiteral("ButtonZeile05"))->setFocus();
        QTest::keyClick(&Form, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(Ausgeloest, 1);
    }

    // The reports name the action's kind; Ausfuehren refuses under a modal dialog, running and
    // reporting nothing. Registered actions are found by their id, or else by object name.
    void artSperreUndIds()
    {
        TFormBrimlo Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        QList<TAktionsart> Arten;
        connect(&Form, &TFormBrimlo::AktionBeginnt, &Form,
            [&](const QString&, TAktionsart Art) { Arten << Art; });
        connect(&Form, &TFormBrimlo::Geaendert, &Form,
            [&](TAenderungen, const QString&, TAktionsart Art) { Arten << Art; });
        QVERIFY(Form.Ausfuehren(TAktionsart::FallEinstellen, QStringLiteral("Von außen"),
            [&] { Form.Maschine().PlusClick(TReihe::Register2); }));
        Klicke(&Form, QStringLiteral("ButtonRegister1Plus"));
        QCOMPARE(Arten,
            (QList<TAktionsart> { TAktionsart::FallEinstellen, TAktionsart::FallEinstellen,
                TAktionsart::Klick, TAktionsart::Klick }));

        QDialog Dialog(&Form);
        Dialog.setModal(true);
        Dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
        bool Gelaufen = false;
        QVERIFY(!Form.Ausfuehren(
            TAktionsart::Klick, QStringLiteral("Gesperrt"), [&] { Gelaufen = true; }));
        QVERIFY(!Gelaufen);
        QCOMPARE(Arten.size(), 4);
        Dialog.close();

        auto* Benannt = new QAction(&Form);
        Benannt->setObjectName(QStringLiteral("AktionBenannt"));
        auto* MitId = new QAction(&Form);
        Form.AktionAnmelden(Benannt, TBereich::Hilfe);
        Form.AktionAnmelden(MitId, TBereich::Datei, QStringLiteral("mit-id"));
        QCOMPARE(Form.AngemeldeteAktion(QStringLiteral("AktionBenannt")), Benannt);
        QCOMPARE(Form.AngemeldeteAktion(QStringLiteral("mit-id")), MitId);
        QCOMPARE(Form.AngemeldeteAktion(QStringLiteral("fehlt")), nullptr);
    }

    // A hook sees the events of every widget of the window before the widget does, a disabled
    // lamp's too, the newest hook first; one that takes an event keeps it from the widget.
    // Widgets of a dialog of the window are no part of it.
    void hakenSehenJedesWidget()
    {
        TFormBrimlo Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        auto* Feld = Form.EingabeFeld();
        QCOMPARE(Feld, Finde<QLineEdit>(&Form, QStringLiteral("EditDisplayEingabe")));
        QStringList Gesehen;
        auto Sehen = [&Gesehen](const QString& Wer, bool Nehmen) {
            return [&Gesehen, Wer, Nehmen](QWidget* Ziel, QEvent* Ereignis) {
                if (Ereignis->type() == QEvent::KeyPress || Ereignis->type() == QEvent::ContextMenu
                    || Ereignis->type() == QEvent::MouseButtonPress)
                    Gesehen << Wer + QLatin1Char(' ') + Ziel->objectName();
                return Nehmen;
            };
        };
        QObject Alt;
        auto Neu = std::make_unique<QObject>();
        Form.HakenSetzen(TEreignisart::Taste, &Alt, Sehen(QStringLiteral("alt"), true));
        Form.HakenSetzen(TEreignisart::Taste, Neu.get(), Sehen(QStringLiteral("neu"), false));
        Form.HakenSetzen(TEreignisart::Mausklick, &Alt, Sehen(QStringLiteral("alt"), false));
        Form.HakenSetzen(TEreignisart::Kontextmenue, &Alt, Sehen(QStringLiteral("alt"), true));
        Feld->setFocus();
        QTest::keyClick(Feld, Qt::Key_A);
        QCOMPARE(Gesehen,
            (QStringList { QStringLiteral("neu EditDisplayEingabe"),
                QStringLiteral("alt EditDisplayEingabe") }));
        QCOMPARE(Feld->text(), QString());

        Gesehen.clear();
        Neu.reset();
        auto* Lampe = Finde<QPushButton>(&Form, QStringLiteral("BitBtnRegister101"));
        QVERIFY(!Lampe->isEnabled());
        QTest::mouseClick(Lampe, Qt::LeftButton);
        auto* Panel = Finde<QWidget>(&Form, QStringLiteral("PanelBefehle"));
        QContextMenuEvent Menue(
            QContextMenuEvent::Mouse, QPoint(5, 5), Panel->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QApplication::sendEvent(Panel, &Menue));
        QCOMPARE(Gesehen,
            (QStringList {
                QStringLiteral("alt BitBtnRegister101"), QStringLiteral("alt PanelBefehle") }));

        Gesehen.clear();
        QDialog Dialog(&Form);
        auto* Fremd = new QLineEdit(&Dialog);
        Dialog.show();
        QTest::keyClick(Fremd, Qt::Key_B);
        QCOMPARE(Fremd->text(), QStringLiteral("b"));
        Form.HakenLoesen(TEreignisart::Taste, &Alt);
        QTest::keyClick(Feld, Qt::Key_C);
        QCOMPARE(Feld->text(), QStringLiteral("c"));
        QCOMPARE(Gesehen, QStringList());
    }

    // While the ids box of a run is open the window is busy, and the run is still going.
    void beschaeftigtWaehrendDerBox()
    {
        auto Form = NeuesFenster();
        Programmiere(Form.get(), { { 1, "Ids" }, { 2, "Stp" } });
        bool WarBeschaeftigt = false;
        BeimNaechstenDialog([&](QWidget* Box) {
            WarBeschaeftigt = Form->Beschaeftigt();
            qobject_cast<QDialog*>(Box)->reject();
        });
        QVERIFY(!Form->Beschaeftigt());
        Klicke(Form.get(), QStringLiteral("BitBtnStart"));
        QVERIFY(WarBeschaeftigt);
        QVERIFY(!Form->Beschaeftigt());
    }
};

QTEST_MAIN(AnbauortTest)
#include "Anbauort_test.moc"
