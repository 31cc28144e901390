// The error box: an error that escapes a handler is shown, and the user either goes on with
// the state the handler left or ends the program at once.
#include "FensterHilfe.h"

#include <QProcess>

#include <cstdio>
#include <stdexcept>

using Fenster::Eingabefeld;
using Fenster::Finde;
using Fenster::Klicke;
using Fenster::Lampen;
using Fenster::Lampenreihe;
using Fenster::Status;
using Fenster::Zeiger;
using Fenster::Zeigerspalte;

namespace {

const char* const KindVariable = "BRIMLO_FEHLERBOX_KIND";

// An input box that breaks: the ids of a continuous run is the one place where the machine
// calls out of itself, so this makes the Start handler throw in the middle of a run.
class TKaputteEingabe : public TEingabePort {
public:
    explicit TKaputteEingabe(bool Standardfehler)
        : Standardfehler(Standardfehler)
    {
    }
    std::string Eingabe(std::string_view, std::string_view, std::string_view) override
    {
        if (Standardfehler)
            throw std::runtime_error("Eingabebox kaputt: äöü");
        throw 42;
    }

private:
    bool Standardfehler;
};

// A button outside the window's own handlers: its error reaches the application object.
class TWerfenderKnopf : public QPushButton {
public:
    explicit TWerfenderKnopf(bool Standardfehler)
    {
        setObjectName(QStringLiteral("Werfer"));
        connect(this, &QPushButton::clicked, this, [Standardfehler] {
            if (Standardfehler)
                throw std::logic_error("Knopf kaputt");
            throw 42;
        });
    }
};

// What the error box showed and what the window showed behind it.
struct TGesehen {
    bool Offen = false;
    QString Name, Titel, Text, Meldung, Zeigerbild;
    QStringList Knoepfe;
    bool Modal = false;
    QString Register2NachKlick;
};

// Looks at the next error box, then leaves it the way Antwort says: "Weiter", "Programm
// beenden", "Escape" or "Schliessen".
void FehlerboxBeantworten(TGesehen& Gesehen, QWidget* Form, const QString& Antwort)
{
    Fenster::BeimNaechstenDialog([&Gesehen, Form, Antwort](QWidget* Dialog) {
        auto* Box = qobject_cast<QMessageBox*>(Dialog);
        Gesehen.Offen = Box != nullptr;
        Gesehen.Name = Dialog->objectName();
        Gesehen.Titel = Dialog->windowTitle();
        Gesehen.Modal = Dialog->isModal();
        if (Box) {
            Gesehen.Text = Box->text();
            for (QAbstractButton* Knopf : Box->buttons())
                Gesehen.Knoepfe << Knopf->text();
        }
        if (Form) {
            Gesehen.Meldung = Status(Form, 0);
            Gesehen.Zeigerbild = Zeigerspalte(Form);
            Fenster::KlickeAlsNutzer(Form, QStringLiteral("ButtonRegister2Plus"));
            Gesehen.Register2NachKlick = Lampenreihe(Form, "BitBtnRegister20");
        }
        if (!Box) {
            Dialog->close();
            return;
        }
        if (Antwort == QLatin1String("Escape"))
            QTest::keyClick(Box, Qt::Key_Escape);
        else if (Antwort == QLatin1String("Schliessen"))
            Box->close();
        else
            for (QAbstractButton* Knopf : Box->buttons())
                if (Knopf->text() == Antwort) {
                    if (qEnvironmentVariableIsSet(KindVariable)) {
                        std::puts("Fehlerbox: Knopf gedrückt");
                        std::fflush(stdout);
                    }
                    QTest::mouseClick(Knopf, Qt::LeftButton);
                    return;
                }
        if (Dialog->isVisible())
            Dialog->close();
    });
}

const Fenster::TProgrammzeile IncIdsStp[] = { { 1, "Inc", 1 }, { 2, "Ids" }, { 3, "Stp" } };

// The child process: the error box is answered with "Programm beenden" (or the answer in the
// variable's value after the mode, "fenster:Weiter"), so the process must end inside it.
int Kind()
{
    const QString Wert = qEnvironmentVariable(KindVariable);
    const QString Art = Wert.section(QLatin1Char(':'), 0, 0);
    const QString Antwort = Wert.section(QLatin1Char(':'), 1);
    TGesehen Gesehen;
    if (Art == QLatin1String("fenster")) {
        TKaputteEingabe Port(true);
        auto Form = Fenster::NeuesFenster();
        Form->Maschine().SetzeEingabePort(&Port);
        Fenster::Programmiere(Form.get(), { std::begin(IncIdsStp), std::end(IncIdsStp) });
        FehlerboxBeantworten(Gesehen, nullptr, Antwort);
        Klicke(Form.get(), QStringLiteral("BitBtnStart"));
    } else {
        TWerfenderKnopf Knopf(true);
        Knopf.show();
        FehlerboxBeantworten(Gesehen, nullptr, Antwort);
        QTest::mouseClick(Knopf.windowHandle(), Qt::LeftButton);
    }
    std::puts(Gesehen.Offen ? "Fehlerbox: zurück im Handler" : "Fehlerbox: nicht geöffnet");
    std::fflush(stdout);
    return 0;
}

}

class FehlerboxTest : public QObject {
    Q_OBJECT

private slots:
    void ausDemFenster_data()
    {
        QTest::addColumn<bool>("Standardfehler");
        QTest::addColumn<QString>("Antwort");
        QTest::addColumn<QString>("Text");

        const QString Kaputt = QStringLiteral("Eingabebox kaputt: äöü");
        QTest::newRow("Weiter") << true << QStringLiteral("Weiter") << Kaputt;
        QTest::newRow("Escape heißt weiter") << true << QStringLiteral("Escape") << Kaputt;
        QTest::newRow("Schließen heißt weiter") << true << QStringLiteral("Schliessen") << Kaputt;
        QTest::newRow("kein std::exception")
            << false << QStringLiteral("Weiter") << QStringLiteral("Unbekannter Fehler.");
    }

    // The Start handler throws in line 2, after line 1 has lit a lamp.
    void ausDemFenster()
    {
        QFETCH(bool, Standardfehler);
        QFETCH(QString, Antwort);
        TKaputteEingabe Port(Standardfehler);
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Form->Maschine().SetzeEingabePort(&Port);
        Fenster::Programmiere(F, { std::begin(IncIdsStp), std::end(IncIdsStp) });
        EingabeTippen(F, QStringLiteral("abc"));

        TGesehen Gesehen;
        FehlerboxBeantworten(Gesehen, F, Antwort);
        Klicke(F, QStringLiteral("BitBtnStart"));

        QVERIFY(Gesehen.Offen);
        QCOMPARE(Gesehen.Name, QStringLiteral("FehlerBox"));
        QCOMPARE(Gesehen.Titel, QStringLiteral("Brimlo"));
        QTEST(Gesehen.Text, "Text");
        QCOMPARE(Gesehen.Knoepfe.size(), 2);
        QVERIFY(Gesehen.Knoepfe.contains(QStringLiteral("Weiter")));
        QVERIFY(Gesehen.Knoepfe.contains(QStringLiteral("Programm beenden")));
        QVERIFY(Gesehen.Modal);
        // Behind the box the window shows what the handler had done when it broke, and takes
        // no clicks.
        QCOMPARE(Gesehen.Meldung,
            QStringLiteral("Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!"));
        QCOMPARE(Gesehen.Zeigerbild, Zeiger(".<"));
        QCOMPARE(Gesehen.Register2NachKlick, Lampen(0));

        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Lampenreihe(F, "BitBtnRegister10"), Lampen(1));
        QCOMPARE(Zeigerspalte(F), Zeiger(".<"));
        QCOMPARE(Status(F, 1), QStringLiteral("Im Start-Betrieb: Input-Box."));
        QCOMPARE(Eingabefeld(F)->text(), QStringLiteral("abc"));

        // The program goes on from there: the run still stands on line 2.
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QCOMPARE(Zeigerspalte(F), Zeiger("..<"));
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QCOMPARE(Status(F, 0), QStringLiteral("Computer: Programm erfolgreich ausgeführt."));
        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        QCOMPARE(Lampenreihe(F, "BitBtnRegister20"), Lampen(1));
    }

    void ausEinemEreignis_data()
    {
        QTest::addColumn<bool>("Standardfehler");
        QTest::addColumn<QString>("Text");
        QTest::newRow("std::exception") << true << QStringLiteral("Knopf kaputt");
        QTest::newRow("etwas anderes") << false << QStringLiteral("Unbekannter Fehler.");
    }

    // Errors outside the window's own handlers end in the application object's net.
    void ausEinemEreignis()
    {
        QFETCH(bool, Standardfehler);
        TWerfenderKnopf Knopf(Standardfehler);
        Knopf.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Knopf));
        TGesehen Gesehen;
        FehlerboxBeantworten(Gesehen, nullptr, QStringLiteral("Weiter"));
        QTest::mouseClick(Knopf.windowHandle(), Qt::LeftButton);
        QVERIFY(Gesehen.Offen);
        QCOMPARE(Gesehen.Name, QStringLiteral("FehlerBox"));
        QCOMPARE(Gesehen.Titel, QStringLiteral("Brimlo"));
        QTEST(Gesehen.Text, "Text");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void beenden_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Antwort");
        QTest::addColumn<bool>("Endet");
        QTest::newRow("Fenster, Programm beenden") << "fenster"
                                                   << "Programm beenden" << true;
        QTest::newRow("Ereignis, Programm beenden") << "ereignis"
                                                    << "Programm beenden" << true;
        // The same child without ending: shows that it would report getting back.
        QTest::newRow("Fenster, Weiter") << "fenster"
                                         << "Weiter" << false;
    }

    // "Programm beenden" ends the process inside the box: the handler never gets back.
    void beenden()
    {
        QFETCH(QString, Art);
        QFETCH(QString, Antwort);
        QFETCH(bool, Endet);
        QProcess Kindprozess;
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QString::fromLatin1(KindVariable), Art + QLatin1Char(':') + Antwort);
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Kindprozess.setProcessEnvironment(Umgebung);
        Kindprozess.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(Kindprozess.waitForStarted(Fenster::Kindfrist));
        if (!Kindprozess.waitForFinished(Fenster::Kindfrist)) {
            Kindprozess.kill();
            Kindprozess.waitForFinished();
            QFAIL("Kindprozess hängt");
        }
        const QString Ausgabe = QString::fromUtf8(Kindprozess.readAllStandardOutput());
        QVERIFY2(
            Ausgabe.contains(QStringLiteral("Fehlerbox: Knopf gedrückt")), qPrintable(Ausgabe));
        QCOMPARE(Kindprozess.exitStatus(), QProcess::NormalExit);
        if (Endet) {
            QVERIFY2(!Ausgabe.contains(QStringLiteral("zurück im Handler")), qPrintable(Ausgabe));
            QVERIFY(Kindprozess.exitCode() != 0);
        } else {
            QVERIFY2(Ausgabe.contains(QStringLiteral("zurück im Handler")), qPrintable(Ausgabe));
            QCOMPARE(Kindprozess.exitCode(), 0);
        }
    }

private:
    static void EingabeTippen(QWidget* Form, const QString& Text)
    {
        QLineEdit* Edit = Eingabefeld(Form);
        QVERIFY(Edit);
        QTest::keyClicks(Edit, Text);
    }
};

// The application object of the program itself, so that its net for escaped errors is the
// one under test.
int main(int argc, char** argv)
{
    TAnwendung Anwendung(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(KindVariable))
        return Kind();
    FehlerboxTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "Fehlerbox_test.moc"
