// The keyboard's way through the window: the Tab key visits the machine's widgets, then the
// editor's, then the instructions, each panel in its own order, and passes over out lamps.
#include "FensterHilfe.h"

#include <QPlainTextEdit>

using namespace Fenster;

namespace {

struct TStopp {
    QString Name;
    int Reihenfolge;
};

// The tab orders within each panel, by number.
QList<TStopp> PanelComputer(int Lit1, int Lit2, int LitSpeicher)
{
    QList<TStopp> S { { "StringGridComputer", 0 }, { "BitBtnStart", 1 }, { "BitBtnReset", 2 },
        { "BitBtnEinzelschritt", 3 }, { "ButtonRegister1Minus", 4 }, { "ButtonRegister1Plus", 5 },
        { "ButtonRegister2Plus", 14 }, { "ButtonRegister2Minus", 15 },
        { "ButtonSpeicherRegisterMinus", 16 }, { "ButtonSpeicherRegisterPlus", 17 },
        { "EditDisplayEingabe", 35 } };
    // Only a lit lamp is a stop. The display store's panel (34) never is.
    for (int k = 1; k <= 8; ++k) {
        if (k <= Lit1)
            S.append({ "BitBtnRegister10" + QString::number(k), 5 + k });
        if (k <= Lit2)
            S.append({ "BitBtnRegister20" + QString::number(k), 17 + k });
        if (k <= LitSpeicher)
            S.append({ "BitBtnSpeicherRegister0" + QString::number(k), 25 + k });
    }
    return S;
}

QList<TStopp> PanelBefehle()
{
    QList<TStopp> S { { "ButtonJmp", 10 }, { "ButtonDec", 11 }, { "ButtonInc", 12 },
        { "ButtonLod", 13 }, { "ButtonSto", 14 }, { "ButtonIsz", 15 }, { "ButtonIse", 24 },
        { "ButtonRex", 25 }, { "ButtonIds", 38 }, { "ButtonLds", 32 }, { "ButtonCds", 31 },
        { "ButtonNop", 39 }, { "ButtonStp", 16 }, { "ButtonRegister1", 17 },
        { "ButtonRegister2", 18 } };
    const int ReihenAnfang[] = { 0, 5, 19, 26, 33 };
    for (int n = 1; n <= 25; ++n)
        S.append({ "ButtonZeile" + Zweistellig(n), ReihenAnfang[(n - 1) / 5] + (n - 1) % 5 });
    return S;
}

QStringList Geordnet(QList<TStopp> Stopps)
{
    std::stable_sort(Stopps.begin(), Stopps.end(),
        [](const TStopp& a, const TStopp& b) { return a.Reihenfolge < b.Reihenfolge; });
    QStringList Namen;
    for (const TStopp& S : Stopps)
        Namen << S.Name;
    return Namen;
}

// The panels in their own order (Computer 0, Befehle 1, Anleitung 3).
QStringList Kette(int Lit1, int Lit2, int LitSpeicher)
{
    return Geordnet(PanelComputer(Lit1, Lit2, LitSpeicher)) + Geordnet(PanelBefehle())
        + QStringList { "MemoAnleitung" };
}

QString Fokus()
{
    QWidget* W = QApplication::focusWidget();
    return W ? W->objectName() : QStringLiteral("<niemand>");
}

}

class TabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    void tabReihenfolge_data()
    {
        QTest::addColumn<int>("Lit1");
        QTest::addColumn<int>("Lit2");
        QTest::addColumn<int>("LitSpeicher");
        QTest::newRow("alle_lampen_aus") << 0 << 0 << 0;
        QTest::newRow("einige_an") << 2 << 1 << 3;
        QTest::newRow("alle_an") << 8 << 8 << 8;
    }

    void tabReihenfolge()
    {
        QFETCH(int, Lit1);
        QFETCH(int, Lit2);
        QFETCH(int, LitSpeicher);
        auto Form = NeuesFenster();
        QWidget* W = Form.get();
        W->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W));
        for (int i = 0; i < Lit1; ++i)
            Klicke(W, QStringLiteral("ButtonRegister1Plus"));
        for (int i = 0; i < Lit2; ++i)
            Klicke(W, QStringLiteral("ButtonRegister2Plus"));
        for (int i = 0; i < LitSpeicher; ++i)
            Klicke(W, QStringLiteral("ButtonSpeicherRegisterPlus"));
        const QStringList Erwartet = Kette(Lit1, Lit2, LitSpeicher);

        Finde(W, Erwartet.first())->setFocus(Qt::TabFocusReason);
        QCOMPARE(Fokus(), Erwartet.first());

        // Forwards with Tab, once round and back to the start.
        QStringList Vor { Fokus() };
        for (int i = 0; i < Erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Vor << Fokus();
        }
        QCOMPARE(Vor, Erwartet + QStringList { Erwartet.first() });

        // Backwards with Shift+Tab the same way in reverse.
        QStringList Zurueck { Fokus() };
        for (int i = 0; i < Erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            Zurueck << Fokus();
        }
        QStringList Umgekehrt(Erwartet.crbegin(), Erwartet.crend());
        QCOMPARE(Zurueck, QStringList { Erwartet.first() } + Umgekehrt);

        // Walking the window's focus chain as Qt does: same stops.
        QStringList Glied;
        QWidget* Start = Finde(W, Erwartet.first());
        for (QWidget* Naechstes = Start->nextInFocusChain(); Naechstes != Start;
             Naechstes = Naechstes->nextInFocusChain())
            if ((Naechstes->focusPolicy() & Qt::TabFocus) && Naechstes->isEnabled()
                && Naechstes->isVisibleTo(W) && Naechstes->window() == W
                && !Naechstes->focusProxy())
                Glied << Naechstes->objectName();
        QCOMPARE(QStringList { Erwartet.first() } + Glied, Erwartet);
    }

    // Typing Tab in the widgets that take text moves on instead of writing a tab.
    void tabSchreibtNichts()
    {
        auto Form = NeuesFenster();
        QWidget* W = Form.get();
        W->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(W));
        QLineEdit* Feld = Eingabefeld(W);
        Feld->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Feld, Qt::Key_Tab);
        QCOMPARE(Feld->text(), QString());
        QCOMPARE(Fokus(), QStringLiteral("ButtonZeile01"));
        auto* Memo = Finde(W, QStringLiteral("MemoAnleitung"));
        const QString Text = qobject_cast<QPlainTextEdit*>(Memo)->toPlainText();
        Memo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Memo, Qt::Key_Tab);
        QCOMPARE(Fokus(), QStringLiteral("StringGridComputer"));
        QCOMPARE(qobject_cast<QPlainTextEdit*>(Memo)->toPlainText(), Text);
        // In the program table Tab leaves the table instead of walking its cells.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Fokus(), QStringLiteral("BitBtnStart"));
    }
};

QTEST_MAIN(TabTest)
#include "Tab_test.moc"
