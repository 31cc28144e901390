// Small things a user meets at the keyboard and mouse: hints over an inactive window, the
// whole of a seven-character answer in view, Return and Enter on a focused button.
#include "FensterHilfe.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QToolTip>

using namespace Fenster;

namespace {

// What a user sees change after pressing a button.
QStringList Zustand(QWidget* Form)
{
    return { Status(Form, 0), Status(Form, 1), Lampenreihe(Form, "BitBtnRegister10"),
        Zeigerspalte(Form), Zelle(Form, TMaschine::SpalteBefehl, 1) };
}

}

class BedienungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    void hinweisAuchUeberInaktivemFenster()
    {
        auto Form = NeuesFenster();
        QWidget Anderes;
        Anderes.resize(200, 100);
        Anderes.show();
        Anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Anderes));
        QVERIFY(!Form->isActiveWindow());

        // Resting the mouse: the toolkit's own way from a mouse move to the hint.
        auto* Knopf = Finde<QPushButton>(Form.get(), QStringLiteral("ButtonJmp"));
        QTest::mouseMove(Knopf, Knopf->rect().center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), S("Sprung in Zeile - Achtung! Zeile wählen"));
        QToolTip::hideText();
    }

    void siebenZeichenGanzZuSehen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::newRow("Ziffern") << QStringLiteral("1234567");
        QTest::newRow("breite Grossbuchstaben") << QStringLiteral("BRIMLO2");
    }

    void siebenZeichenGanzZuSehen()
    {
        QFETCH(QString, Text);
        auto Form = NeuesFenster();
        QLineEdit* Feld = Eingabefeld(Form.get());
        QCOMPARE(Feld->size(), QSize(60, 25));
        Feld->setFocus();
        QTest::keyClicks(Feld, Text);
        QCOMPARE(Feld->text(), Text);
        // The field works out how far it scrolls when it paints.
        Feld->repaint();
        // With the cursor behind the last character, the first one is still where an empty
        // field would start: nothing scrolled out of view on the left.
        const int Ende = Feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        Feld->setCursorPosition(0);
        Feld->repaint();
        const int Anfang = Feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        QCOMPARE(Ende - Anfang, Feld->fontMetrics().horizontalAdvance(Text));
        // The cursor (the middle of that rectangle) stays inside the field.
        const int Mitte = Feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().width() / 2;
        QVERIFY(Anfang + Mitte >= 0);
        QVERIFY(Ende + Mitte < Feld->width());
    }

    void returnUndEnterDrueckenDenKnopf_data()
    {
        QTest::addColumn<QString>("Knopf");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Umschalter");
        QTest::newRow("Zeile Return") << ZeilenKnopf(5) << int(Qt::Key_Return) << 0;
        QTest::newRow("Zeile Enter")
            << ZeilenKnopf(5) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Plus Return")
            << QStringLiteral("ButtonRegister1Plus") << int(Qt::Key_Return) << 0;
        QTest::newRow("Befehl Enter")
            << QStringLiteral("ButtonInc") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Start Return") << QStringLiteral("BitBtnStart") << int(Qt::Key_Return) << 0;
    }

    void returnUndEnterDrueckenDenKnopf()
    {
        QFETCH(QString, Knopf);
        QFETCH(int, Taste);
        QFETCH(int, Umschalter);
        // The same small program in two windows: one gets a click, the other the key.
        auto Geklickt = NeuesFenster();
        auto Getastet = NeuesFenster();
        for (TFormBrimlo* Form : { Geklickt.get(), Getastet.get() }) {
            Klicke(Form, QStringLiteral("ButtonRegister1Plus"));
            Programmiere(Form, { { 1, "Dec", 1 }, { 2, "Stp" } });
            Klicke(Form, ZeilenKnopf(1));
        }
        Klicke(Geklickt.get(), Knopf);

        Getastet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Getastet.get()));
        auto* Ziel = Finde<QPushButton>(Getastet.get(), Knopf);
        Ziel->setFocus(Qt::TabFocusReason);
        const QStringList Vorher = Zustand(Getastet.get());
        // Down with the key, clicked when it comes up.
        QTest::keyPress(Ziel, Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
        QVERIFY(Ziel->isDown());
        QCOMPARE(Zustand(Getastet.get()), Vorher);
        QTest::keyRelease(Ziel, Qt::Key(Taste), Qt::KeyboardModifiers(Umschalter));
        QVERIFY(!Ziel->isDown());
        QVERIFY(Zustand(Getastet.get()) != Vorher);
        QCOMPARE(Zustand(Getastet.get()), Zustand(Geklickt.get()));

        // A held key presses once, as Space does.
        QKeyEvent Wiederholt(
            QEvent::KeyPress, Taste, Qt::KeyboardModifiers(Umschalter), QString(), true);
        QApplication::sendEvent(Ziel, &Wiederholt);
        QCOMPARE(Zustand(Getastet.get()), Zustand(Geklickt.get()));
    }

    void returnLosgelassenWoandersKlicktNicht()
    {
        auto Form = NeuesFenster();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        auto* Knopf = Finde<QPushButton>(Form.get(), QStringLiteral("ButtonRegister1Plus"));
        Knopf->setFocus(Qt::TabFocusReason);
        const QStringList Vorher = Zustand(Form.get());
        QTest::keyPress(Knopf, Qt::Key_Return);
        QTest::keyClick(Knopf, Qt::Key_Tab);
        QVERIFY(!Knopf->hasFocus());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Zustand(Form.get()), Vorher);
        QVERIFY(!Knopf->isDown());
    }

    void returnBestaetigtDieIdsBox()
    {
        auto Form = NeuesFenster();
        Programmiere(Form.get(), { { 1, "Ids" } });
        BeimNaechstenDialog([](QWidget* Dialog) {
            auto* Feld = Dialog->findChild<QLineEdit*>();
            QVERIFY(Feld);
            Feld->setText(QStringLiteral("HALLO"));
            QTest::keyClick(Feld, Qt::Key_Return);
        });
        Klicke(Form.get(), QStringLiteral("BitBtnStart"));
        QCOMPARE(Eingabefeld(Form.get())->text(), QStringLiteral("HALLO"));
    }
};

QTEST_MAIN(BedienungTest)
#include "Bedienung_test.moc"
