// Between the main window and the exercise window by keyboard: F6 from either to the other,
// Escape in the exercise window back to the main window, and F6 in the help's list while an
// exercise is open.
#include "Aufgaben.h"
#include "Aufgabenfenster.h"
#include "Aufgabenprobe.h"
#include "Hilfe.h"

#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Fenster;

namespace {

const QByteArray Addieren = "Brimlo-Aufgabe 1\n"
                            "Titel: Addieren\n"
                            "Text: Zähle Register 2 zu Register 1 dazu.\n"
                            "Fall: R1=3 R2=2 -> R1=5\n"
                            "Fall: R1=0 R2=0 -> R1=0\n";

TAufgaben& Aufgaben(TFormBrimlo& Form) { return *Form.findChild<TAufgaben*>(); }

// A key as the window system delivers it to the active window: shortcuts first.
void Taste(Qt::Key Taste)
{
    QWidget* Aktiv = QApplication::activeWindow();
    QVERIFY(Aktiv);
    QTest::keyClick(Aktiv->windowHandle(), Taste);
}

// Whether the help lists F6 as a key that works now.
bool ImHilfetext(const TFormBrimlo& Form, const QString& Tasten)
{
    for (const THilfe::TEintrag& E : THilfe::Eintraege(Form))
        if (E.Tasten == Tasten && E.Aktion == S("Zwischen Hauptfenster und Aufgabe wechseln"))
            return E.Hinweis.isEmpty();
    return false;
}

}

class AufgabenwechselTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    void wechseln()
    {
        QTemporaryDir Ordner;
        const QString Pfad = AufgabeAnlegen(Ordner, Addieren);
        QVERIFY(!Pfad.isEmpty());

        auto Form = NeuesFenster();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        // Without an exercise F6 is nobody's key.
        QVERIFY(!ImHilfetext(*Form, QStringLiteral("F6")));
        Taste(Qt::Key_F6);
        QCOMPARE(QApplication::activeWindow(), Form.get());

        QVERIFY(Aufgaben(*Form).Oeffnen(Pfad));
        TAufgabenfenster* Aufgabe = Aufgaben(*Form).Fenster();
        QVERIFY(Aufgabe);
        QVERIFY(ImHilfetext(*Form, QStringLiteral("F6")));
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        const QString Vorher = Status(Form.get(), 0);

        Taste(Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(Aufgabe));
        Taste(Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Taste(Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(Aufgabe));
        // Escape from wherever the focus is in the exercise window, the list of cases too.
        Finde<QTreeWidget>(Aufgabe, QStringLiteral("AufgabeFaelle"))->setFocus();
        Taste(Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        // Escape in the main window stays there.
        Taste(Qt::Key_Escape);
        QCOMPARE(QApplication::activeWindow(), Form.get());
        // Going back and forth changes nothing.
        QCOMPARE(Status(Form.get(), 0), Vorher);

        // A closed exercise takes F6 with it.
        Aufgabe->close();
        QTRY_VERIFY(!Aufgaben(*Form).Fenster());
        QVERIFY(!ImHilfetext(*Form, QStringLiteral("F6")));
    }
};

QTEST_MAIN(AufgabenwechselTest)
#include "Aufgabenwechsel_test.moc"
