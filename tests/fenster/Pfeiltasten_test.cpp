// Writing by keyboard: the arrow keys among the buttons of the selection panel, each group a
// grid as it is drawn, and Return in the program table, which chooses a line as its button does.
#include "FensterHilfe.h"

#include <QSignalSpy>

using namespace Fenster;

namespace {

QString Fokus()
{
    QWidget* W = QApplication::focusWidget();
    return W ? W->objectName() : QStringLiteral("<niemand>");
}

std::unique_ptr<TFormBrimlo> AktivesFenster()
{
    auto Form = NeuesFenster();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get()))
        qWarning("Fenster nicht aktiv");
    return Form;
}

// Every cell and both status texts.
QStringList Zustand(QWidget* W)
{
    QStringList Z;
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
            Z << Zelle(W, Spalte, Zeile);
    return Z << Status(W, 0) << Status(W, 1);
}

void Druecke(Qt::Key Taste)
{
    QWidget* Ziel = QApplication::focusWidget();
    QVERIFY(Ziel);
    if (Taste == Qt::Key_Backtab)
        QTest::keyClick(Ziel, Taste, Qt::ShiftModifier);
    else
        QTest::keyClick(Ziel, Taste);
}

}

class PfeiltastenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    void nachbarn_data()
    {
        QTest::addColumn<QString>("Von");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<QString>("Nach");
        const auto Zeile = [](const char* Name, const char* Von, Qt::Key Taste, const char* Nach) {
            QTest::newRow(Name) << QString::fromLatin1(Von) << static_cast<int>(Taste)
                                << QString::fromLatin1(Nach);
        };
        // The line buttons, 5 by 5, round at every edge.
        Zeile("rechts", "ButtonZeile01", Qt::Key_Right, "ButtonZeile02");
        Zeile("rechts_am_ende_der_reihe", "ButtonZeile05", Qt::Key_Right, "ButtonZeile01");
        Zeile("links_am_anfang_der_reihe", "ButtonZeile06", Qt::Key_Left, "ButtonZeile10");
        Zeile("runter", "ButtonZeile13", Qt::Key_Down, "ButtonZeile18");
        Zeile("runter_aus_der_letzten_reihe", "ButtonZeile24", Qt::Key_Down, "ButtonZeile04");
        Zeile("hoch_aus_der_ersten_reihe", "ButtonZeile01", Qt::Key_Up, "ButtonZeile21");
        // The instructions in their rows of three and two.
        Zeile("befehl_rechts", "ButtonJmp", Qt::Key_Right, "ButtonDec");
        Zeile("befehl_rechts_rund", "ButtonInc", Qt::Key_Right, "ButtonJmp");
        Zeile("kurze_reihe_rund", "ButtonSto", Qt::Key_Right, "ButtonLod");
        Zeile("befehl_runter", "ButtonJmp", Qt::Key_Down, "ButtonLod");
        Zeile("dritte_spalte_runter", "ButtonInc", Qt::Key_Down, "ButtonRex");
        Zeile("dritte_spalte_rund", "ButtonCds", Qt::Key_Down, "ButtonInc");
        Zeile("befehl_hoch_rund", "ButtonDec", Qt::Key_Up, "ButtonStp");
        // The two registers side by side; up and down have nowhere to go.
        Zeile("register_rechts", "ButtonRegister1", Qt::Key_Right, "ButtonRegister2");
        Zeile("register_links_rund", "ButtonRegister1", Qt::Key_Left, "ButtonRegister2");
        Zeile("register_hoch", "ButtonRegister2", Qt::Key_Up, "ButtonRegister2");
        Zeile("register_runter", "ButtonRegister1", Qt::Key_Down, "ButtonRegister1");
    }

    void nachbarn()
    {
        QFETCH(QString, Von);
        QFETCH(int, Taste);
        QFETCH(QString, Nach);
        auto Form = AktivesFenster();
        const QStringList Vorher = Zustand(Form.get());
        Finde(Form.get(), Von)->setFocus(Qt::TabFocusReason);
        QCOMPARE(Fokus(), Von);
        Druecke(static_cast<Qt::Key>(Taste));
        QCOMPARE(Fokus(), Nach);
        // Moving presses nothing.
        QCOMPARE(Zustand(Form.get()), Vorher);
    }

    // At a larger size the buttons stand elsewhere, in the same rows and columns.
    void nachbarnImGrossenFenster()
    {
        auto Form = AktivesFenster();
        Form->Massstab(1.5);
        Finde(Form.get(), QStringLiteral("ButtonLod"))->setFocus(Qt::TabFocusReason);
        Druecke(Qt::Key_Right);
        QCOMPARE(Fokus(), QStringLiteral("ButtonSto"));
        Druecke(Qt::Key_Down);
        QCOMPARE(Fokus(), QStringLiteral("ButtonIse"));
    }

    // A program of six lines, from the program table to its last operand, by keyboard alone:
    // lines chosen in the table or with their buttons, groups left with Tab and Umschalt+Tab.
    void programmMitTasten()
    {
        auto Form = AktivesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        Grid->setFocus(Qt::TabFocusReason);
        using K = Qt::Key;
        const K Rechts = K::Key_Right, Links = K::Key_Left, Hoch = K::Key_Up, Runter = K::Key_Down;
        const K Tab = K::Key_Tab, Zurueck = K::Key_Backtab, Los = K::Key_Space;
        const QList<K> Tasten { // 01 isz 1
            K::Key_Return, Zurueck, Zurueck, Hoch, Hoch, Los, Tab, Tab, Los,
            // 02 jmp 04
            Tab, Tab, Hoch, Hoch, Rechts, Los, Runter, Links, Links, Tab, Los, Zurueck, Hoch, Links,
            Los,
            // 03 stp
            Links, Los, Runter, Rechts, Rechts, Tab, Hoch, Rechts, Los,
            // 04 dec 1
            Tab, Tab, Tab, Hoch, Hoch, Links, Links, Los, Runter, Rechts, Tab, Rechts, Los, Hoch,
            Tab, Los,
            // 05 inc 2
            Tab, Tab, Hoch, Hoch, Links, Los, Runter, Tab, Links, Los, Links, Hoch, Tab, Rechts,
            Los,
            // 06 jmp 01
            Tab, Hoch, Los, Links, Tab, Los, Zurueck, Hoch, Rechts, Los
        };
        for (const K Taste : Tasten)
            Druecke(Taste);
        const QStringList Erwartet { "   isz", "   1", "   jmp", "   04", "   stp", "", "   dec",
            "   1", "   inc", "   2", "   jmp", "   01" };
        QStringList Programm;
        for (int n = 1; n <= 6; ++n)
            Programm << Zelle(Form.get(), TMaschine::SpalteBefehl, n)
                     << Zelle(Form.get(), TMaschine::SpalteOperand, n);
        QCOMPARE(Programm, Erwartet);
        qInfo("%lld Tasten für sechs Zeilen", static_cast<long long>(Tasten.size()));
    }

    // Return on a line does what the line's button does, in the middle of a jmp too.
    void returnWieZeilenknopf_data()
    {
        QTest::addColumn<bool>("Sprung");
        QTest::newRow("zeile_waehlen") << false;
        QTest::newRow("sprungziel") << true;
    }

    void returnWieZeilenknopf()
    {
        QFETCH(bool, Sprung);
        QList<TProgrammzeile> Vorher { { 1, "Inc", 1 } };
        if (Sprung)
            Vorher.append({ 2, "Jmp" });
        auto Geklickt = AktivesFenster();
        Programmiere(Geklickt.get(), Vorher);
        Klicke(Geklickt.get(), ZeilenKnopf(4));
        const QStringList Erwartet = Zustand(Geklickt.get());
        Geklickt.reset();

        auto Form = AktivesFenster();
        Programmiere(Form.get(), Vorher);
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        Grid->setFocus(Qt::TabFocusReason);
        QCOMPARE(Grid->currentRow(), 1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(Grid, Qt::Key_Down);
        QSignalSpy Aktionen(Form.get(), &TFormBrimlo::Geaendert);
        QTest::keyClick(Grid, Qt::Key_Return);
        QCOMPARE(Zustand(Form.get()), Erwartet);
        QCOMPARE(Aktionen.size(), 1);
        QCOMPARE(Aktionen.at(0).at(1).toString(), QStringLiteral("Zeile 04"));
        QCOMPARE(QApplication::focusWidget(), Grid);
        // The header row is no line; Shift+Return is no choice.
        const QStringList Danach = Zustand(Form.get());
        QTest::keyClick(Grid, Qt::Key_Return, Qt::ShiftModifier);
        Grid->setCurrentCell(0, 0);
        QTest::keyClick(Grid, Qt::Key_Return);
        QCOMPARE(Zustand(Form.get()), Danach);
    }

    // Reached by the keyboard, the table starts on line 01 and the first step down goes to
    // line 02; a click starts where it was made.
    void tabelleBeginntAufZeile01()
    {
        auto Form = AktivesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        Finde(Form.get(), QStringLiteral("MemoAnleitung"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Grid);
        QCOMPARE(Grid->currentRow(), 1);
        QTest::keyClick(Grid, Qt::Key_Down);
        QCOMPARE(Grid->currentRow(), 2);
        QVERIFY(Grid->selectedItems().size() <= 1);
    }
};

QTEST_MAIN(PfeiltastenTest)
#include "Pfeiltasten_test.moc"
