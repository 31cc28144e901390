// A window smaller than its frame scrolls its content instead of hiding the run buttons under
// the status bar; at the frame's size and larger there is nothing to scroll.
#include "FensterHilfe.h"

#include <QScrollBar>
#include <QWheelEvent>

using namespace Fenster;

namespace {

const QStringList Rollend { "PanelComputer", "PanelBefehle", "PanelAnleitung", "LabelComputer",
    "LabelAuswahl", "LabelAnleitung" };

QMap<QString, QPoint> Orte(QWidget* Form)
{
    QMap<QString, QPoint> O;
    for (const QString& Name : Rollend)
        O.insert(Name, Finde(Form, Name)->pos());
    return O;
}

void GroesseSetzen(QWidget* Form, QSize Groesse)
{
    Form->resize(Groesse);
    QTRY_COMPARE(Form->size(), Groesse);
    QCoreApplication::processEvents();
}

// The part of the window that the content shows in: left of the vertical bar, above the
// horizontal bar and the status bar.
QRect Sichtflaeche(QWidget* Form)
{
    auto* Senk = Finde<QScrollBar>(Form, QStringLiteral("BildlaufSenkrecht"));
    auto* Waag = Finde<QScrollBar>(Form, QStringLiteral("BildlaufWaagrecht"));
    const int Breite = Form->width() - (Senk->isVisible() ? Senk->width() : 0);
    const int Hoehe = Form->height() - 21 - (Waag->isVisible() ? Waag->height() : 0);
    return { 0, 0, Breite, Hoehe };
}

// Where a widget inside the window is on screen, and whether a user's click at its middle
// reaches it (nothing lies on top of it).
bool Erreichbar(QWidget* Form, const QString& Name)
{
    QWidget* W = Finde(Form, Name);
    const QRect Lage(W->mapTo(Form, QPoint(0, 0)), W->size());
    QWidget* Oben = Form->childAt(Lage.center());
    return Sichtflaeche(Form).contains(Lage) && (Oben == W || W->isAncestorOf(Oben));
}

}

class BildlaufTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormBrimlo> Form;
    QScrollBar* Senk = nullptr;
    QScrollBar* Waag = nullptr;
    QMap<QString, QPoint> Anfang;

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    void init()
    {
        Form = NeuesFenster();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Senk = Finde<QScrollBar>(Form.get(), QStringLiteral("BildlaufSenkrecht"));
        Waag = Finde<QScrollBar>(Form.get(), QStringLiteral("BildlaufWaagrecht"));
        QVERIFY(Senk && Waag);
        Anfang = Orte(Form.get());
    }

    void cleanup() { Form.reset(); }

    void leistenJeNachGroesse_data()
    {
        QTest::addColumn<QSize>("Groesse");
        QTest::addColumn<bool>("Senkrecht");
        QTest::addColumn<bool>("Waagrecht");
        QTest::newRow("Rahmen") << QSize(1108, 735) << false << false;
        QTest::newRow("groesser") << QSize(1400, 900) << false << false;
        QTest::newRow("niedriger") << QSize(1108, 600) << true << false;
        QTest::newRow("ein Pixel niedriger") << QSize(1108, 734) << true << false;
        QTest::newRow("ein Pixel schmaler") << QSize(1107, 900) << false << true;
        // The horizontal bar takes height, so the content no longer fits upright either.
        QTest::newRow("schmaler") << QSize(1000, 735) << true << true;
        QTest::newRow("schmaler, hoeher") << QSize(1000, 800) << false << true;
        QTest::newRow("winzig") << QSize(300, 200) << true << true;
    }

    void leistenJeNachGroesse()
    {
        QFETCH(QSize, Groesse);
        QFETCH(bool, Senkrecht);
        QFETCH(bool, Waagrecht);
        GroesseSetzen(Form.get(), Groesse);
        QCOMPARE(Senk->isVisible(), Senkrecht);
        QCOMPARE(Waag->isVisible(), Waagrecht);
        // Nothing moves until the user scrolls; the status bar stays along the bottom.
        QCOMPARE(Orte(Form.get()), Anfang);
        QCOMPARE(Finde(Form.get(), QStringLiteral("StatusBar"))->geometry(),
            QRect(0, Groesse.height() - 21, Groesse.width(), 21));
        for (QScrollBar* Bar : { Senk, Waag }) {
            QCOMPARE(Bar->focusPolicy(), Qt::NoFocus);
            if (Bar->isVisible())
                QVERIFY(
                    QRect(0, 0, Groesse.width(), Groesse.height() - 21).contains(Bar->geometry()));
        }
    }

    void startknopfErreichbar()
    {
        GroesseSetzen(Form.get(), { 1108, 600 });
        QVERIFY(!Erreichbar(Form.get(), QStringLiteral("BitBtnStart")));
        Senk->setValue(Senk->maximum());
        for (const char* Name : { "BitBtnStart", "BitBtnEinzelschritt", "BitBtnReset" })
            QVERIFY2(Erreichbar(Form.get(), QLatin1String(Name)), Name);
        // The whole frame scrolled together, by the bar's offset.
        for (const QString& Name : Rollend)
            QCOMPARE(Finde(Form.get(), Name)->pos(), Anfang[Name] - QPoint(0, Senk->value()));

        // A user's click there reaches the button, not the status bar.
        Programmiere(Form.get(), { { 1, "Stp" } });
        KlickeAlsNutzer(Form.get(), QStringLiteral("BitBtnStart"));
        QCOMPARE(Status(Form.get(), 0), S("Computer: Programm erfolgreich ausgeführt."));
    }

    void nichtsScheintDurchDieStatusleiste()
    {
        GroesseSetzen(Form.get(), { 1108, 600 });
        // PanelComputer lies beneath the status bar here; only the bar's own colour shows.
        const QImage Bild = Form->grab().toImage();
        const QColor Fensterfarbe = Form->palette().color(QPalette::Window);
        for (int x : { 300, 470, 600, 880 })
            QCOMPARE(Bild.pixelColor(x, 600 - 10), Fensterfarbe);
    }

    void zurueckAufRahmengroesse()
    {
        GroesseSetzen(Form.get(), { 300, 200 });
        Senk->setValue(Senk->maximum());
        Waag->setValue(Waag->maximum());
        QVERIFY(Orte(Form.get()) != Anfang);
        GroesseSetzen(Form.get(), { 1108, 735 });
        QVERIFY(!Senk->isVisible() && !Waag->isVisible());
        QCOMPARE(Orte(Form.get()), Anfang);
    }

    void waagrechtBisZumRand()
    {
        GroesseSetzen(Form.get(), { 700, 735 });
        Waag->setValue(Waag->maximum());
        QVERIFY(Erreichbar(Form.get(), QStringLiteral("MemoAnleitung")));
        QVERIFY(Erreichbar(Form.get(), QStringLiteral("ButtonRegister2")));
    }

    void mausrad()
    {
        GroesseSetzen(Form.get(), { 1108, 600 });
        // Between two panels; over a button the wheel comes the same way, as the buttons leave
        // it to their parents.
        const QPointF Spalt(484, 300);
        QWheelEvent Runter(Spalt, Form->mapToGlobal(Spalt), {}, { 0, -120 }, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form.get(), &Runter);
        QVERIFY(Senk->value() > 0);
        QCOMPARE(Finde(Form.get(), QStringLiteral("PanelBefehle"))->pos(),
            Anfang["PanelBefehle"] - QPoint(0, Senk->value()));

        // At the frame's size the wheel does nothing to the frame.
        GroesseSetzen(Form.get(), { 1108, 735 });
        QApplication::sendEvent(Form.get(), &Runter);
        QCOMPARE(Orte(Form.get()), Anfang);
    }

    void fokusRolltInSicht()
    {
        GroesseSetzen(Form.get(), { 1108, 600 });
        QVERIFY(!Erreichbar(Form.get(), QStringLiteral("BitBtnStart")));
        // Tab from the program table to the first run button.
        Finde(Form.get(), QStringLiteral("StringGridComputer"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtnStart"));
        QVERIFY(Erreichbar(Form.get(), QStringLiteral("BitBtnStart")));
        // And back up to the table's top with Shift+Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        auto* Tabelle = Finde(Form.get(), QStringLiteral("StringGridComputer"));
        QCOMPARE(QApplication::focusWidget(), Tabelle);
        QVERIFY(Tabelle->mapTo(Form.get(), QPoint(0, 0)).y() >= 0);
        // A click moves the focus where the user already looks: nothing scrolls.
        const int Vorher = Senk->value();
        KlickeAlsNutzer(Form.get(), QStringLiteral("ButtonZeile01"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonZeile01"));
        QCOMPARE(Senk->value(), Vorher);
    }
};

QTEST_MAIN(BildlaufTest)
#include "Bildlauf_test.moc"
