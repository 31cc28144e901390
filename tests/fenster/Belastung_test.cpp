// What a careless or mischievous user does to the window: pastes a megabyte, emoji, accents,
// right-to-left and control characters; clicks Start while the ids box is open; closes the
// window at awkward moments; ends the process with a signal while the box is open. The signal
// cases run this same executable as a child process ("--kind"), so that the real exit code
// and error output can be checked.
#include "FensterHilfe.h"

#include <QClipboard>
#include <QPointer>
#include <QProcess>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace Fenster;
using TProgramm = QList<TProgrammzeile>;

Q_DECLARE_METATYPE(TProgramm)

namespace {

const QString Erfolg = QStringLiteral("Computer: Programm erfolgreich ausgeführt.");
const QString KeineZeichen
    = QStringLiteral("Computer: Fehler: Keine Zeichen in \"Eingabe Display\"!");

// The display store after lds 01 of Text onto 21 spaces: its first bytes, up to 21.
std::string NachLds(const QString& Text)
{
    std::string Bytes = Text.toStdString().substr(0, TMaschine::AnzahlFeldElemente);
    Bytes.resize(TMaschine::AnzahlFeldElemente, ' ');
    return Bytes;
}

// The programs a child process runs.
const QList<TProgramm> KindProgramme {
    { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Stp" } },
    // A box after every answer while Register 1 still grows.
    { { 1, "Ids" }, { 2, "Inc", 1 }, { 3, "Jmp", 0, 1 } },
    { { 1, "Inc", 1 }, { 2, "Inc", 1 }, { 3, "Stp" } },
};

class TBoxZaehler : public QObject {
public:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::Show && qobject_cast<QInputDialog*>(Ziel)) {
            ++Anzahl;
            std::printf("offen\n");
            std::fflush(stdout);
            if (BeimOeffnen)
                QMetaObject::invokeMethod(this, BeimOeffnen, Qt::QueuedConnection);
        }
        return QObject::eventFilter(Ziel, Ereignis);
    }
    int Anzahl = 0;
    std::function<void()> BeimOeffnen;
};

// The child: writes a program, then either runs it with Start and says "offen" once its ids box
// is open, or takes one single step and closes its window. At the end it reports how many
// boxes it opened.
int Kind(int argc, char** argv, const char* Art, int Programm)
{
    TAnwendung Anwendung(argc, argv);
    TFormBrimlo Form;
    Form.show();
    Programmiere(&Form, KindProgramme.value(Programm));
    // Counts every box that is shown, even one whose event loop would end at once.
    TBoxZaehler Boxen;
    Anwendung.installEventFilter(&Boxen);
    if (std::strcmp(Art, "start_schliessen") == 0)
        Boxen.BeimOeffnen = [&Form] { Form.windowHandle()->close(); };
    if (std::strncmp(Art, "start", 5) == 0) {
        QMetaObject::invokeMethod(
            &Form, [&Form] { Klicke(&Form, QStringLiteral("BitBtnStart")); }, Qt::QueuedConnection);
    } else if (std::strcmp(Art, "schritt") == 0) {
        QMetaObject::invokeMethod(
            &Form,
            [&Form] {
                Klicke(&Form, QStringLiteral("BitBtnEinzelschritt"));
                Form.windowHandle()->close();
            },
            Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            &Form,
            [] {
                std::printf("bereit\n");
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }
    const int Ergebnis = QApplication::exec();
    std::printf("Boxen %d\n", Boxen.Anzahl);
    return Ergebnis;
}

}

class BelastungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    // Whatever is pasted, into the input display or into the ids box's field, the input
    // display keeps its first seven characters (a character at most 32 code points), the
    // machine holds exactly what the field shows, and lds copies its bytes.
    void einfuegen_data()
    {
        QTest::addColumn<bool>("InDieBox");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Erwartet");

        const QString Akut(QChar(0x0301));
        const QString Mann = S("👨\u200D");
        const struct {
            const char* Name;
            QString Text;
            QString Erwartet;
        } Faelle[] = {
            { "megabyte", QString(1 << 20, QLatin1Char('x')), QStringLiteral("xxxxxxx") },
            { "akzente", QStringLiteral("a") + Akut.repeated(500000),
                QStringLiteral("a") + Akut.repeated(7 * 32 - 1) },
            { "emoji_kette", Mann.repeated(150000), Mann.repeated(7 * 16) },
            { "emoji", S("😀").repeated(10), S("😀").repeated(7) },
            { "rechts_nach_links", S("שלום עולם"), S("שלום עו") },
            { "steuerzeichen",
                QString::fromLatin1("A\0B\nC\tD\x1B"
                                    "E",
                    9),
                QString::fromLatin1("A\0B\nC\tD", 7) },
            { "escape_folge", QStringLiteral("\x1B[31mrot"), QStringLiteral("\x1B[31mro") },
            { "umkehrung", S("\u202Eabc\u202C"), S("\u202Eabc\u202C") },
        };
        for (const auto& Fall : Faelle) {
            QTest::addRow("eingabe_%s", Fall.Name) << false << Fall.Text << Fall.Erwartet;
            QTest::addRow("box_%s", Fall.Name) << true << Fall.Text << Fall.Erwartet;
        }
    }

    void einfuegen()
    {
        QFETCH(bool, InDieBox);
        QFETCH(QString, Text);
        QFETCH(QString, Erwartet);
        auto Form = NeuesFenster();
        QWidget* F = Form.get();
        QLineEdit* Feld = Eingabefeld(F);
        QVERIFY(Feld);
        QApplication::clipboard()->setText(Text);
        bool BoxOffen = false;
        if (InDieBox) {
            Programmiere(F, { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Stp" } });
            BeimNaechstenDialog([&BoxOffen](QWidget* Dialog) {
                auto* Box = qobject_cast<QInputDialog*>(Dialog);
                QLineEdit* BoxFeld = Box ? Box->findChild<QLineEdit*>() : nullptr;
                BoxOffen = BoxFeld != nullptr;
                if (!BoxOffen) {
                    Dialog->close();
                    return;
                }
                QTest::keyClick(BoxFeld, Qt::Key_V, Qt::ControlModifier);
                Box->accept();
            });
        } else {
            Programmiere(F, { { 1, "Lds", 0, 1 }, { 2, "Stp" } });
            Feld->setFocus();
            QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(Feld->text(), Erwartet);
        }
        Klicke(F, QStringLiteral("BitBtnStart"));
        QCOMPARE(BoxOffen, InDieBox);

        QCOMPARE(Feld->text(), Erwartet);
        QCOMPARE(Form->Maschine().EingabeDisplay(), Erwartet.toStdString());
        QVERIFY(Form->Maschine().EingabeDisplay().size() <= 7 * 32 * 4);
        QCOMPARE(Status(F, 0), Erfolg);
        QCOMPARE(std::string(Form->Maschine().DisplayStore()), NachLds(Erwartet));
    }

    // While the ids box is open the main window takes no click: Start clicked again and again
    // starts no second run. An X11 window manager's close request is refused then, but where
    // a close reaches the window all the same (as on this platform), it closes the box with
    // it, and the run goes no further: no second box, no later line. Left alone, the box
    // stayed open without its window and the click never returned.
    void startUndSchliessenWaehrendDerBox()
    {
        auto Form = NeuesFenster();
        QWidget* F = Form.get();
        Programmiere(F, { { 1, "Inc", 1 }, { 2, "Ids" }, { 3, "Inc", 1 }, { 4, "Jmp", 0, 1 } });
        int Boxen = 0;
        bool Geschlossen = false;
        QPointer<QWidget> Box;
        std::function<void(QWidget*)> Antwort = [&](QWidget* Dialog) {
            ++Boxen;
            Box = Dialog;
            for (int i = 0; i < 20; ++i)
                KlickeAlsNutzer(F, QStringLiteral("BitBtnStart"));
            BeimNaechstenDialog(Antwort);
            Geschlossen = F->windowHandle()->close();
        };
        BeimNaechstenDialog(Antwort);
        Klicke(F, QStringLiteral("BitBtnStart"));
        // No second box: its answer is still waiting.
        QCOMPARE(Skript().Offen(), 1);

        QCOMPARE(Boxen, 1);
        QVERIFY(Geschlossen);
        QVERIFY(!F->isVisible());
        QVERIFY(!Box || !Box->isVisible());
        QCOMPARE(Lampenreihe(F, "BitBtnRegister10"), Lampen(1));
        QCOMPARE(Zeigerspalte(F), Zeiger(".<"));
    }

    // The signals a session or a terminal sends (SIGHUP when the terminal is closed) end the
    // program cleanly, also while the ids box is open and a run waits for it: exit code 0, no
    // further box, no error output. Closing the window while the box is open, or between two
    // single steps, ends it the same way.
    void beenden_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::addColumn<int>("Programm");
        QTest::addColumn<int>("Signal");
        QTest::addColumn<int>("Boxen");

        QTest::newRow("sigterm_ohne_box") << "warten" << 0 << SIGTERM << 0;
        QTest::newRow("sigterm_in_der_box") << "start" << 0 << SIGTERM << 1;
        QTest::newRow("sigterm_in_der_box_vor_weiteren") << "start" << 1 << SIGTERM << 1;
        QTest::newRow("sigint_in_der_box") << "start" << 1 << SIGINT << 1;
        QTest::newRow("sighup_ohne_box") << "warten" << 0 << SIGHUP << 0;
        QTest::newRow("sighup_in_der_box") << "start" << 1 << SIGHUP << 1;
        QTest::newRow("schliessen_in_der_box") << "start_schliessen" << 1 << 0 << 1;
        QTest::newRow("schliessen_zwischen_schritten") << "schritt" << 2 << 0 << 0;
    }

    void beenden()
    {
        QFETCH(QString, Art);
        QFETCH(int, Programm);
        QFETCH(int, Signal);
        QFETCH(int, Boxen);
        QProcess Kind;
        Kind.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--kind"), Art, QString::number(Programm) });
        QVERIFY(Kind.waitForStarted(Fenster::Kindfrist));
        QByteArray Aus;
        if (Signal) {
            const QByteArray Warten = Art == QLatin1String("start") ? "offen\n" : "bereit\n";
            while (!Aus.contains(Warten) && Kind.state() == QProcess::Running)
                if (Kind.waitForReadyRead(Fenster::Kindfrist))
                    Aus += Kind.readAllStandardOutput();
                else
                    break;
            QVERIFY2(Aus.contains(Warten), Aus.constData());
            QVERIFY(::kill(static_cast<pid_t>(Kind.processId()), Signal) == 0);
        }
        QVERIFY2(Kind.waitForFinished(Fenster::Kindfrist), "Das Programm hat sich nicht beendet.");
        Aus += Kind.readAllStandardOutput();
        QCOMPARE(Kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Kind.exitCode(), 0);
        QVERIFY2(Aus.endsWith(QStringLiteral("Boxen %1\n").arg(Boxen).toLatin1()), Aus.constData());
        // The offscreen platform's own notice about window size hints is no error of ours.
        QByteArrayList Fehler;
        for (const QByteArray& Zeile : Kind.readAllStandardError().split('\n'))
            if (!Zeile.isEmpty() && Zeile != "This plugin does not support propagateSizeHints()")
                Fehler << Zeile;
        QVERIFY2(Fehler.isEmpty(), Fehler.join('\n').constData());
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--kind") == 0)
        return Kind(argc, argv, argv[2], std::atoi(argv[3]));
    QApplication Anwendung(argc, argv);
    BelastungTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "Belastung_test.moc"
