// The slow run: F8 and the context menu run one Einzelschritt after another, each its own undo
// step, until the run ends, an ids step has run, or the user does anything in the window.
// The steps come from the test itself or from a timer without delay: nothing waits for time.
#include "Einstellungen.h"
#include "FensterHilfe.h"
#include "Langsam.h"
#include "Rueckgaengig.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

using namespace Fenster;
using TProgramm = QList<Fenster::TProgrammzeile>;

namespace {

TLangsam& Langsam(TFormBrimlo& Form) { return *Form.findChild<TLangsam*>(); }

const TProgramm MitIds { { 1, "Nop" }, { 2, "Ids" }, { 3, "Inc", 1 }, { 4, "Stp" } };

void Taste(TFormBrimlo& Form, Qt::Key T, Qt::KeyboardModifiers Umschalter = Qt::NoModifier)
{
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(Form.windowHandle(), T, Umschalter);
}

// A window whose slow run steps only when the test says so.
std::unique_ptr<TFormBrimlo> VonHand(const TProgramm& Programm)
{
    auto Form = NeuesFenster();
    Programmiere(Form.get(), Programm);
    Langsam(*Form).SetzeIntervall(24 * 3600 * 1000);
    return Form;
}

}

class LangsamTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tempo is written: into a settings folder of this test alone.
        QVERIFY(Ordner.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Ordner.path()));
        AnwendungEinrichten();
    }

    // F8 runs step after step to the end; each step is an Einzelschritt of its own, so undo
    // walks back through them.
    void laeuftBisZumEnde()
    {
        auto Form = NeuesFenster();
        Programmiere(Form.get(), { { 1, "Inc", 1 }, { 2, "Inc", 1 }, { 3, "Stp" } });
        TLangsam& L = Langsam(*Form);
        TRueckgaengig& R = *Form->findChild<TRueckgaengig*>();
        const std::string Vorher = Form->Maschine().Stand();
        const std::size_t Schritte = R.Schritte();
        L.SetzeIntervall(0);
        Taste(*Form, Qt::Key_F8);
        QTRY_VERIFY(!L.Laeuft());
        QCOMPARE(Status(Form.get(), 0), S("Computer: Programm erfolgreich ausgeführt."));
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger("..<"));
        QCOMPARE(R.Schritte(), Schritte + 3);
        QCOMPARE(R.AktionRueckgaengig->text(), S("Rückgängig: Einzelschritt"));
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger("..<"));
        QCOMPARE(Status(Form.get(), 0), S("Computer: Befehl Nr: 02 inc abgearbeitet."));
        QVERIFY(R.Rueckgaengig());
        QVERIFY(R.Rueckgaengig());
        QCOMPARE(Form->Maschine().Stand(), Vorher);
    }

    // A failing step ends the run, and with it the slow run.
    void haeltBeimFehler()
    {
        auto Form = NeuesFenster();
        Programmiere(Form.get(), { { 1, "Inc", 1 }, { 2, "Dec", 2 }, { 3, "Stp" } });
        TLangsam& L = Langsam(*Form);
        const std::size_t Schritte = Form->findChild<TRueckgaengig*>()->Schritte();
        L.SetzeIntervall(0);
        Taste(*Form, Qt::Key_F8);
        QTRY_VERIFY(!L.Laeuft());
        QVERIFY(!Form->Maschine().Einzelschrittschalter);
        QCOMPARE(Status(Form.get(), 0).left(16), S("Computer: Fehler"));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        QCOMPARE(Form->findChild<TRueckgaengig*>()->Schritte(), Schritte + 2);
    }

    // Right after an ids step it stops without a box, so that the pupil can type, with the
    // focus in the Eingabe Display; F8 goes on from the next line.
    void haeltNachIds()
    {
        auto Form = VonHand(MitIds);
        TLangsam& L = Langsam(*Form);
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        Grid->setFocus();
        Taste(*Form, Qt::Key_F8);
        QVERIFY(L.Laeuft());
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger(".<"));
        QCOMPARE(QApplication::focusWidget(), Grid);
        L.Schritt();
        QVERIFY(!L.Laeuft());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger("..<"));
        QCOMPARE(
            Status(Form.get(), 0), S("Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!"));
        QCOMPARE(QApplication::focusWidget(), Eingabefeld(Form.get()));
        L.Schritt();
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger("..<"));

        Form->findChild<QAction*>(QStringLiteral("AktionLangsam"))->trigger();
        QVERIFY(L.Laeuft());
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger("...<"));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        L.Schritt();
        QVERIFY(!L.Laeuft());
        QCOMPARE(Status(Form.get(), 0), S("Computer: Programm erfolgreich ausgeführt."));
    }

    // Anything the user does in the window stops it, after the first step and before the
    // second; a key does nothing else, a click goes on to where it was aimed.
    void haeltBeiJederBedienung_data()
    {
        QTest::addColumn<QString>("Was");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Taste im Eingabe Display") << "a";
        QTest::newRow("F8") << "F8";
        QTest::newRow("Strg+Z") << "Strg+Z";
        QTest::newRow("Klick auf einen Zeilenknopf") << "Zeile";
        QTest::newRow("Klick auf eine freie Stelle") << "frei";
        QTest::newRow("Dialog") << "Dialog";
    }
    void haeltBeiJederBedienung()
    {
        QFETCH(QString, Was);
        auto Form = VonHand(MitIds);
        TLangsam& L = Langsam(*Form);
        QLineEdit* Feld = Eingabefeld(Form.get());
        Feld->setFocus();
        Taste(*Form, Qt::Key_F8);
        QVERIFY(L.Laeuft());
        QCOMPARE(Zeigerspalte(Form.get()), Zeiger(".<"));

        std::unique_ptr<QDialog> Dialog;
        if (Was == "Escape") {
            Taste(*Form, Qt::Key_Escape);
        } else if (Was == "a") {
            Taste(*Form, Qt::Key_A);
            QCOMPARE(Feld->text(), QString());
        } else if (Was == "F8") {
            Taste(*Form, Qt::Key_F8);
        } else if (Was == "Strg+Z") {
            // Stops, and takes nothing back: the key does nothing else.
            Taste(*Form, Qt::Key_Z, Qt::ControlModifier);
        } else if (Was == "Zeile") {
            Klicke(Form.get(), QStringLiteral("ButtonZeile04"));
            // As the line button does: the old pointer and the line of the capture emptied.
            QCOMPARE(Zeigerspalte(Form.get()), Zeiger("---<"));
        } else if (Was == "frei") {
            QTest::mouseClick(Finde<QWidget>(Form.get(), QStringLiteral("PanelBefehle")),
                Qt::LeftButton, {}, QPoint(100, 600));
        } else {
            Dialog = std::make_unique<QDialog>(Form.get());
            Dialog->setModal(true);
            Dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(Dialog.get()));
        }
        QVERIFY(!L.Laeuft());
        L.Schritt();
        if (Dialog)
            Dialog->close();
        if (Was != "Zeile")
            QCOMPARE(Zeigerspalte(Form.get()), Zeiger(".<"));
        QCOMPARE(Zeigerspalte(Form.get()).count(QLatin1Char('.')), Was == "Zeile" ? 0 : 1);

        // The key that stopped it started nothing, and the next key is an ordinary one again.
        Feld->setFocus();
        Taste(*Form, Qt::Key_B);
        QCOMPARE(Feld->text(), QStringLiteral("b"));
        QVERIFY(!L.Laeuft());
    }

    // While a box is open it does not start.
    void startetNichtUnterEinemDialog()
    {
        auto Form = VonHand(MitIds);
        TLangsam& L = Langsam(*Form);
        const std::string Vorher = Form->Maschine().Stand();
        QDialog Dialog(Form.get());
        Dialog.setModal(true);
        Dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
        L.Starten();
        QVERIFY(!L.Laeuft());
        QCOMPARE(Form->Maschine().Stand(), Vorher);
    }

    // The submenu offers four tempos; the choice is kept for the next start, and a broken or
    // strange settings file means the default.
    void tempoGemerkt()
    {
        const QString Pfad = Einstellungen::Pfad();
        QVERIFY(Pfad.startsWith(Ordner.path()));
        QFile::remove(Pfad);
        {
            auto Form = NeuesFenster();
            TLangsam& L = Langsam(*Form);
            QCOMPARE(L.Tempo(), TLangsam::StandardTempo);
            QStringList Texte;
            for (QAction* A : L.Tempomenue->actions())
                Texte << A->text() + (A->isChecked() ? "*" : "");
            QCOMPARE(Texte,
                (QStringList { S("1 Schritt pro Sekunde"), S("2 Schritte pro Sekunde*"),
                    S("5 Schritte pro Sekunde"), S("10 Schritte pro Sekunde") }));
            QCOMPARE(L.Tempomenue->title(), S("Tempo"));
            QStringList Angemeldet;
            for (QAction* A : Form->AngemeldeteAktionen())
                Angemeldet << A->text();
            QVERIFY(Angemeldet.contains(S("Langsam ausführen")));
            QVERIFY(Angemeldet.contains(S("Tempo")));
            Langsam(*Form)
                .Tempomenue->findChild<QAction*>(QStringLiteral("AktionTempo5"))
                ->trigger();
            QCOMPARE(L.Tempo(), 5);
        }
        {
            auto Form = NeuesFenster();
            QCOMPARE(Langsam(*Form).Tempo(), 5);
            QVERIFY(Langsam(*Form)
                        .Tempomenue->findChild<QAction*>(QStringLiteral("AktionTempo5"))
                        ->isChecked());
        }
        for (const QByteArray& Inhalt : { QByteArray("[Langsam]\nTempo=7\n"),
                 QByteArray("[Langsam]\nTempo=schnell\n"), QByteArray("\xff\xfe[[[\0\n=", 8) }) {
            QFile Datei(Pfad);
            QVERIFY(Datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            Datei.write(Inhalt);
            Datei.close();
            auto Form = NeuesFenster();
            QCOMPARE(Langsam(*Form).Tempo(), TLangsam::StandardTempo);
        }
    }

private:
    QTemporaryDir Ordner;
};

QTEST_MAIN(LangsamTest)
#include "Langsam_test.moc"
