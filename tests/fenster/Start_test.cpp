/*
 * Checks what a newly built window shows before any click: its exact caption, leading blanks
 * included, two status texts and the arrow in table cell (3, 1).
 */
#include "FensterHilfe.h"

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    void zeigtStarttexte()
    {
        auto Form = Fenster::NeuesFenster();
        QCOMPARE(Form->windowTitle(), QStringLiteral("   Vemo's Brimlo   (V. 2.3)"));
        QCOMPARE(Fenster::Status(Form.get(), 0), QStringLiteral("Brimlo gestartet."));
        QCOMPARE(Fenster::Status(Form.get(), 1), QStringLiteral("Achte auf die StatusZeile!"));
        QCOMPARE(Fenster::Zelle(Form.get(), 3, 1), QStringLiteral("<---"));
    }
};

QTEST_MAIN(StartTest)
#include "Start_test.moc"
