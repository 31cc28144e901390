// The exercise window and the slow run as a screen reader meets them through the toolkit's
// events: entering the list of cases or of verdicts names the current line, so that the first
// step down goes on to the next; „Prüfen“ announces the first failure with the summary; a slow
// run that stops at ids puts the focus into the Eingabe Display. Runs on a real platform whose
// accessibility bridge is active (zugang_sitzung.sh), as zugang_baum_test does.
#include "Aufgaben.h"
#include "Aufgabenfenster.h"
#include "Aufgabenprobe.h"
#include "Langsam.h"

#include <QAccessible>
#include <QDialog>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <vector>

using namespace Fenster;

namespace {

struct TEreignis {
    QAccessible::Event Art = QAccessible::InvalidEvent;
    QObject* Objekt = nullptr;
    int Kind = -1;
    QAccessible::Role Rolle = QAccessible::NoRole;
    QString Name;
};

std::vector<TEreignis> Ereignisse;

void Merken(QAccessibleEvent* Ereignis)
{
    TEreignis E { Ereignis->type(), Ereignis->object(), Ereignis->child() };
    if (QAccessibleInterface* I = Ereignis->accessibleInterface()) {
        E.Rolle = I->role();
        E.Name = I->text(QAccessible::Name);
    }
    Ereignisse.push_back(E);
}

// The lines of a list a reader was told got the focus, by name.
QStringList Fokussiert(QObject* Liste)
{
    QStringList Namen;
    for (const TEreignis& E : Ereignisse)
        if (E.Art == QAccessible::Focus && E.Objekt == Liste && E.Kind >= 0)
            Namen << E.Name;
    return Namen;
}

QStringList Angesagt()
{
    QStringList Texte;
    for (const TEreignis& E : Ereignisse)
        if (E.Art == QAccessible::ObjectShow && E.Rolle == QAccessible::Notification)
            Texte << E.Name;
    return Texte;
}

constexpr int Frist = 60000;

// Shows a hidden window again as the active one, as a window manager does for one that was
// minimised; the test's display has none that would.
void Zurueckholen(QWidget* Fenster)
{
    Fenster->show();
    QApplication::setActiveWindow(Fenster);
}

const QByteArray Addieren = "Brimlo-Aufgabe 1\n"
                            "Titel: Addieren\n"
                            "Text: Zähle Register 2 zu Register 1 dazu.\n"
                            "Fall: R1=3 R2=2 -> R1=5\n"
                            "Fall: R1=0 R2=0 -> R1=0\n"
                            "Fall: R1=1 -> R1=1\n";

}

class ZugangAufgabeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZugangAbhoeren(Merken, Frist); }

    void listenUndUrteil()
    {
        QTemporaryDir Ordner;
        const QString Pfad = AufgabeAnlegen(Ordner, Addieren);
        QVERIFY(!Pfad.isEmpty());
        auto Form = NeuesFenster();
        TAufgaben& Aufgaben = *Form->findChild<TAufgaben*>();
        QVERIFY(Aufgaben.Oeffnen(Pfad));
        TAufgabenfenster* F = Aufgaben.Fenster();
        F->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F, Frist));

        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        Ereignisse.clear();
        Faelle->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(Fokussiert(Faelle).contains(S("Fall 1")), Frist);
        Ereignisse.clear();
        QTest::keyClick(Faelle, Qt::Key_Down);
        QCOMPARE(Fokussiert(Faelle), QStringList { S("Fall 2") });

        // An empty program fails every case; the first one is heard with the summary, the
        // window shows the summary alone.
        Ereignisse.clear();
        QTest::keyClick(F->windowHandle(), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!Angesagt().isEmpty(), Frist);
        QCOMPARE(Angesagt().last(),
            S("0 von 3 Fällen bestanden. Fall 1, endet mit „Computer, Fehler, Kein Befehl in "
              "Zeile 01!“ statt mit stp."));
        QCOMPARE(Finde<QLabel>(F, QStringLiteral("AufgabeZusammenfassung"))->text(),
            S("0 von 3 Fällen bestanden."));

        // „Fall einstellen“ on the case chosen: the status text, then what the case sets.
        Ereignisse.clear();
        QTest::keyClick(Faelle, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(
            Angesagt().contains(S("vorher Register 1 0, Register 2 0")), Frist);
        QVERIFY(Angesagt().contains(S("Aufgabe, Fall 2 eingestellt.")));

        auto* Ergebnis = Finde<QListWidget>(F, QStringLiteral("AufgabeErgebnis"));
        Ereignisse.clear();
        Ergebnis->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(!Fokussiert(Ergebnis).isEmpty(), Frist);
        QVERIFY2(Fokussiert(Ergebnis).last().startsWith(S("Fall 1, ")),
            qPrintable(Fokussiert(Ergebnis).join(u'|')));
        Ereignisse.clear();
        QTest::keyClick(Ergebnis, Qt::Key_Down);
        QCOMPARE(Fokussiert(Ergebnis).size(), 1);
        QVERIFY(Fokussiert(Ergebnis).first().startsWith(S("Fall 2, ")));
    }

    // The slow run stopped at ids: the reader hears where to type and how to go on.
    void langsamBeiIds()
    {
        auto Form = NeuesFenster();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get(), Frist));
        Programmiere(Form.get(), { { 1, "Ids" }, { 2, "Stp" } });
        TLangsam& L = *Form->findChild<TLangsam*>();
        Finde(Form.get(), QStringLiteral("BitBtnStart"))->setFocus();
        Ereignisse.clear();
        L.Starten();
        QVERIFY(!L.Laeuft());
        QCOMPARE(QApplication::focusWidget(), Eingabefeld(Form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(
            Angesagt().contains(S("Eingabe Display, bitte bis zu 7 Zeichen eingeben, dann F8")),
            Frist);
    }

    // Every stop of the slow run is heard once: at once when a key stopped it, and when the
    // window is the active one again after a dialog or its being hidden stopped it.
    void langsamAngehalten_data()
    {
        QTest::addColumn<QString>("Was");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Dialog") << "Dialog";
        QTest::newRow("versteckt") << "versteckt";
    }
    void langsamAngehalten()
    {
        QFETCH(QString, Was);
        const QString Gesagt = S("Langsam ausführen angehalten");
        auto Form = NeuesFenster();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get(), Frist));
        Programmiere(Form.get(), { { 1, "Inc", 1 }, { 2, "Dec", 1 }, { 3, "Jmp", 1 } });
        TLangsam& L = *Form->findChild<TLangsam*>();
        // No step of its own: only what stops it speaks.
        L.SetzeIntervall(24 * 3600 * 1000);
        Finde(Form.get(), QStringLiteral("BitBtnStart"))->setFocus();
        L.Starten();
        QVERIFY(L.Laeuft());
        Ereignisse.clear();

        if (Was == "Escape") {
            QTest::keyClick(Form->windowHandle(), Qt::Key_Escape);
            QVERIFY(!L.Laeuft());
        } else {
            std::unique_ptr<QDialog> Dialog;
            if (Was == "Dialog") {
                Dialog = std::make_unique<QDialog>(Form.get());
                Dialog->setModal(true);
                Dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(Dialog.get(), Frist));
            } else {
                Form->hide();
            }
            QVERIFY(!L.Laeuft());
            // Nothing yet: the reader is with the dialog, or has no window.
            QCoreApplication::processEvents();
            QVERIFY2(!Angesagt().contains(Gesagt), qPrintable(Angesagt().join(u'|')));
            if (Dialog)
                Dialog->close();
            else
                Zurueckholen(Form.get());
            Form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form.get(), Frist));
        }
        QTRY_VERIFY_WITH_TIMEOUT(Angesagt().contains(Gesagt), Frist);
        // Once, also when the window is left and comes back again.
        Form->hide();
        Zurueckholen(Form.get());
        QCoreApplication::processEvents();
        QCOMPARE(Angesagt().count(Gesagt), 1);
    }
};

QTEST_MAIN(ZugangAufgabeTest)
#include "zugang_aufgabe_test.moc"
