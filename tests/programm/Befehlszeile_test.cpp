// Starts the installed program's binary with a controlled environment and checks exit code and
// output. None of these cases may open a window, so none needs a display.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Programmlauf.h"

#include <utility>

namespace {

using Programmlauf::Starte;
using Programmlauf::TLauf;

// The literals hold umlauts and German quotation marks in UTF-8; read as Latin-1, each of their
// bytes would become a character of its own and no comparison would match.
QString S(const char* Text) { return QString::fromUtf8(Text); }

}

// Qt Test runs the private slots as tests. A slot named like another with _data added fills a
// table first, and the test slot then runs once for each row, fetching the columns by name with
// QFETCH. A name or type that differs between the two slots fails at run time, not when compiling.
class BefehlszeileTest : public QObject {
    Q_OBJECT

private slots:
    // Erwartet is the whole output for a version row but just the first line for a help row; the
    // test slot tells the two apart by how the text starts.
    void hilfeUndVersion_data()
    {
        QTest::addColumn<QStringList>("Argumente");
        QTest::addColumn<QString>("Erwartet");
        // BRIMLO_VERSION must be a string literal, since it is joined to its neighbours at compile
        // time.
        const QString Version = QStringLiteral("Brimlo " BRIMLO_VERSION "\n");
        const QString Hilfe = S("Aufruf: brimlo [Optionen] [datei]\n");
        QTest::newRow("--version") << QStringList { "--version" } << Version;
        QTest::newRow("-v") << QStringList { "-v" } << Version;
        QTest::newRow("--help") << QStringList { "--help" } << Hilfe;
        QTest::newRow("-h") << QStringList { "-h" } << Hilfe;
        // Help wins whatever the order: -v stands first here and is still not answered.
        QTest::newRow("Hilfe vor Version") << QStringList { "-v", "--help" } << Hilfe;
        // Nothing in this test creates a.brimlo, so the version has to be answered without needing
        // the file.
        QTest::newRow("mit Datei") << QStringList { "--version", "a.brimlo" } << Version;
        QTest::newRow("mit Größe") << QStringList { "--zoom", "150", "--version" } << Version;
        QTest::newRow("Größe mit =") << QStringList { "--zoom=200", "-v" } << Version;
        // A percent sign after the number is accepted, so "125%" is as good a size as "125".
        QTest::newRow("Größe mit %") << QStringList { "--zoom", "125%", "-v" } << Version;
        QTest::newRow("mit Kontrast") << QStringList { "--kontrast", "--version" } << Version;
        // The display options are taken together with the word after them, and the answer comes
        // without a display being reached: the row passes no DISPLAY.
        QTest::newRow("mit -platform")
            << QStringList { "-platform", "xcb", "--version" } << Version;
        QTest::newRow("mit -display") << QStringList { "-display", ":59", "-h" } << Hilfe;
    }

    void hilfeUndVersion()
    {
        QFETCH(QStringList, Argumente);
        QFETCH(QString, Erwartet);
        const TLauf Lauf = Starte(Argumente);
        QCOMPARE(Lauf.Code, 0);
        QCOMPARE(Lauf.Fehler, QString());
        // Version texts begin with "Brimlo " and the help with "Aufruf:", so this prefix picks the
        // exact comparison for the one and the comparison of the start for the other.
        if (Erwartet.startsWith(QLatin1String("Brimlo ")))
            QCOMPARE(Lauf.Aus, Erwartet);
        else
            QVERIFY2(Lauf.Aus.startsWith(Erwartet), qPrintable(Lauf.Aus));
    }

    // The table above looks at the first line of the help; this looks for the options and hints in
    // the rest of it.
    void hilfeIstDeutschUndVollstaendig()
    {
        const QString Aus = Starte({ "--help" }).Aus;
        // The fragment is also the failure message. QVERIFY2 leaves the function at the first one
        // missing, so later ones are not reported in the same run.
        for (const char* Teil : { "-h, --help", "-v, --version", "--zoom N", "--kontrast", "datei",
                 "Brimlo-Programm oder Aufgabe (.brimlo-aufgabe), die nach dem Start",
                 "xvfb-run -a brimlo" })
            QVERIFY2(Aus.contains(S(Teil)), Teil);
        // The toolkit's own option texts stay out of it.
        for (const char* Englisch : { "Usage", "Displays", "Options:", "Arguments:" })
            QVERIFY2(!Aus.contains(QLatin1String(Englisch)), Englisch);
    }

    // Meldung is all that stderr may hold, including the line end, so a second line of any kind
    // fails the row.
    void falscheBefehlszeile_data()
    {
        QTest::addColumn<QStringList>("Argumente");
        QTest::addColumn<QString>("Meldung");
        // The option goes into the message exactly as it was typed, dashes and value included.
        const auto Unbekannt = [](const char* Option) {
            return S("brimlo: unbekannte Option „%1“. Hilfe: brimlo --help\n").arg(S(Option));
        };
        QTest::newRow("lang") << QStringList { "--x" } << Unbekannt("--x");
        QTest::newRow("kurz") << QStringList { "-x" } << Unbekannt("-x");
        // A valid letter in a group does not rescue it: the whole word "-hx" is refused and no
        // help is printed for the h.
        QTest::newRow("kurz mit gueltiger") << QStringList { "-hx" } << Unbekannt("-hx");
        // The toolkit takes -platform and -display; its other options stay unknown here, so
        // that a file named like one of them is never taken for it.
        QTest::newRow("andere Option des Toolkits")
            << QStringList { "-reverse" } << Unbekannt("-reverse");
        // The word at the end has nothing after it to take as its name; the file before it does
        // not count as one.
        QTest::newRow("-platform ohne Namen") << QStringList { "a.brimlo",
            "-platform" } << S("brimlo: „-platform“ braucht einen Namen. Hilfe: brimlo --help\n");
        QTest::newRow("-display ohne Namen")
            << QStringList { "-display" }
            << S("brimlo: „-display“ braucht einen Namen. Hilfe: brimlo --help\n");
        // "offscreen" is used up as the name of the platform, so the complaint is about -x and not
        // about a stray file.
        QTest::newRow("-platform neben unbekannter")
            << QStringList { "-platform", "offscreen", "-x" } << Unbekannt("-x");
        // A switch takes no value, so with one attached it counts as unknown under its full text.
        QTest::newRow("Wert an Schalter")
            << QStringList { "--version=3" } << Unbekannt("--version=3");
        // A mistake outweighs a request for help, even when --help comes first: the exit code is 2
        // and stdout stays empty.
        QTest::newRow("neben --help")
            << QStringList { "--help", "--gibtsnicht" } << Unbekannt("--gibtsnicht");
        const auto Groesse = [](const char* Wert) {
            return S("brimlo: ungültige Größe „%1“ für --zoom; erlaubt sind 100, 125, 150, 175 "
                     "oder 200. Hilfe: brimlo --help\n")
                .arg(S(Wert));
        };
        // Sizes are not rounded to a neighbour: 130 lies between the steps 125 and 150 and is
        // refused.
        QTest::newRow("Größe zwischen den Stufen")
            << QStringList { "--zoom", "130" } << Groesse("130");
        QTest::newRow("Größe zu klein") << QStringList { "--zoom", "50" } << Groesse("50");
        QTest::newRow("Größe zu groß") << QStringList { "--zoom=300" } << Groesse("300");
        QTest::newRow("Größe keine Zahl") << QStringList { "--zoom", "groß" } << Groesse("groß");
        // An equals sign with nothing behind it is a value that is empty, so the message quotes
        // nothing between its marks. Leaving the value out altogether has a message of its own,
        // tested further down.
        QTest::newRow("Größe leer") << QStringList { "--zoom=" } << Groesse("");
        // One parser for every option: a wrong size is refused beside the grading too.
        QTest::newRow("Größe neben --pruefen") << QStringList { "--pruefen", "a.brimlo-aufgabe",
            "b.brimlo", "--zoom", "130" } << Groesse("130");
        // The size is valid here, so the refusal can come only from --csv.
        QTest::newRow("--csv ohne --pruefen")
            << QStringList { "--zoom", "150", "--csv" }
            << S("brimlo: „--csv“ gilt nur zusammen mit „--pruefen“. Hilfe: brimlo --help\n");
        QTest::newRow("Größe fehlt")
            << QStringList { "--kontrast", "--zoom" }
            << S("brimlo: --zoom braucht eine Größe: 100, 125, 150, 175 oder 200. Hilfe: brimlo "
                 "--help\n");
        QTest::newRow("Wert an Kontrast")
            << QStringList { "--kontrast=1" } << Unbekannt("--kontrast=1");
        // The number in brackets counts the file arguments, and it is reported before either name
        // has to exist.
        QTest::newRow("zwei Dateien")
            << QStringList { "a.brimlo", "b.brimlo" }
            << S("brimlo: zu viele Argumente (2); erwartet wird höchstens eine Datei. Hilfe: "
                 "brimlo --help\n");
        // After "--" the option and its name are two plain file names, hence the count of 2;
        // without the dashes they would have been taken as the platform.
        QTest::newRow("-platform nach --")
            << QStringList { "--", "-platform", "offscreen" }
            << S("brimlo: zu viele Argumente (2); erwartet wird höchstens eine Datei. Hilfe: "
                 "brimlo --help\n");
        QTest::newRow("nach --") << QStringList { "--", "-a", "-b" }
                                 << S("brimlo: zu viele Argumente (2); erwartet wird höchstens "
                                      "eine Datei. Hilfe: brimlo --help\n");
    }

    void falscheBefehlszeile()
    {
        QFETCH(QStringList, Argumente);
        QFETCH(QString, Meldung);
        // A usable platform is given on purpose. Without one, a command line wrongly accepted
        // would end in the missing display message, also with code 2, and the failure would point
        // at the wrong cause.
        const TLauf Lauf = Starte(Argumente, { "QT_QPA_PLATFORM=offscreen" });
        QCOMPARE(Lauf.Code, 2);
        QCOMPARE(Lauf.Fehler, Meldung);
        QCOMPARE(Lauf.Aus, QString());
    }

    // Env holds NAME=value entries for the started process. Each message names the settings that
    // led to the failure, so the rows differ mainly in which of them are present.
    void ohneNutzbarenBildschirm_data()
    {
        QTest::addColumn<QStringList>("Argumente");
        QTest::addColumn<QStringList>("Env");
        QTest::addColumn<QString>("Meldung");
        // The same ending closes all the messages, with the line end in it, so it has to be added
        // last.
        const QString Hinweis = S("; ohne Bildschirm starte es so: xvfb-run -a brimlo\n");
        // With neither variable set and no platform chosen there is nothing that could be
        // unreachable, so this case has a wording of its own.
        QTest::newRow("keiner gesetzt")
            << QStringList {} << QStringList {}
            << S("Brimlo braucht eine grafische Oberfläche (weder DISPLAY noch WAYLAND_DISPLAY "
                 "ist gesetzt)")
                + Hinweis;
        QTest::newRow("X nicht erreichbar")
            << QStringList {} << QStringList { "DISPLAY=:59" }
            << S("Brimlo: die grafische Oberfläche ist nicht erreichbar (DISPLAY=:59)") + Hinweis;
        QTest::newRow("Wayland nicht erreichbar")
            << QStringList {} << QStringList { "WAYLAND_DISPLAY=wayland-59" }
            << S("Brimlo: die grafische Oberfläche ist nicht erreichbar "
                 "(WAYLAND_DISPLAY=wayland-59)")
                + Hinweis;
        // A platform asked for through the environment is named too, ahead of the display variable
        // that goes with it.
        QTest::newRow("Wayland als Plattform verlangt")
            << QStringList {}
            << QStringList { "QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-59" }
            << S("Brimlo: die grafische Oberfläche ist nicht erreichbar (QT_QPA_PLATFORM=wayland, "
                 "WAYLAND_DISPLAY=wayland-59)")
                + Hinweis;
        // No display variable is set here either, but a platform was asked for, so the message is
        // the unreachable one and repeats the option instead of naming the unset variables.
        QTest::newRow("-platform xcb ohne X")
            << QStringList { "-platform", "xcb" } << QStringList {}
            << S("Brimlo: die grafische Oberfläche ist nicht erreichbar (-platform xcb)") + Hinweis;
        // Both options are repeated as they were typed, and no DISPLAY is mentioned because the
        // display came from the command line.
        QTest::newRow("-display nicht erreichbar")
            << QStringList { "-platform", "xcb", "-display", ":59" } << QStringList {}
            << S("Brimlo: die grafische Oberfläche ist nicht erreichbar (-platform xcb -display "
                 ":59)")
                + Hinweis;
        // A platform name that does not exist is reported like one that cannot be reached.
        QTest::newRow("unbekannte Plattform")
            << QStringList { "-platform", "gibtsnicht" } << QStringList {}
            << S("Brimlo: die grafische Oberfläche ist nicht erreichbar (-platform gibtsnicht)")
                + Hinweis;
        // A file argument does not change how a missing display is reported.
        QTest::newRow("mit Datei")
            << QStringList { "aufgabe.brimlo" } << QStringList { "DISPLAY=:59" }
            << S("Brimlo: die grafische Oberfläche ist nicht erreichbar "
                 "(DISPLAY=:59)")
                + Hinweis;
    }

    void ohneNutzbarenBildschirm()
    {
        QFETCH(QStringList, Argumente);
        QFETCH(QStringList, Env);
        QFETCH(QString, Meldung);
        const TLauf Lauf = Starte(Argumente, Env);
        // One German line and nothing of the toolkit's English explanation or its abort.
        QCOMPARE(Lauf.Fehler, Meldung);
        // The same code as for a wrong command line; a caller tells the two apart by the text. It
        // is compared after the text, so that a failing row shows the message first.
        QCOMPARE(Lauf.Code, 2);
        QCOMPARE(Lauf.Aus, QString());
    }

    // Grading needs no display, whatever display options stand beside it; after "--" and after
    // "--pruefen" a word like an option is a file.
    void pruefenNebenAnzeigeoptionen_data()
    {
        QTest::addColumn<QStringList>("Argumente");
        QTest::addColumn<int>("Code");
        QTest::addColumn<QString>("Ausgabe"); // the start of stdout
        QTest::addColumn<QString>("Meldung"); // all of stderr
        // One case, because the exercise written by the test slot has a single Fall line.
        const QString Text = S("Aufgabe „Addieren“: 1 Fall\n");
        // The heading has one column for each case of the exercise at its end, here just "Fall 1".
        const QString Csv
            = S("\xEF\xBB\xBFName;Datei;Ergebnis;Bestanden;Fälle;Schritte;Regeln;Meldung;Fall 1\n");
        QTest::newRow("-platform davor")
            << QStringList { "-platform", "offscreen", "--pruefen", "a.brimlo-aufgabe", "l.brimlo" }
            << 0 << Text << QString();
        // The pair "-display :59" is taken out from between exercise and solution, so l.brimlo is
        // still read as the solution, and --csv counts even at the very end.
        QTest::newRow("-display dazwischen, --csv danach") << QStringList { "--pruefen",
            "a.brimlo-aufgabe", "-display", ":59", "l.brimlo", "--csv" }
                                                           << 0 << Csv << QString();
        // The expected output goes on to the result line here, to show that the file named
        // "-platform" was really graded and passed.
        QTest::newRow("Lösung nach --")
            << QStringList { "--pruefen", "a.brimlo-aufgabe", "--", "-platform" } << 0
            << S("Aufgabe „Addieren“: 1 Fall\n-platform: bestanden") << QString();
        // The word right after --pruefen is the exercise whatever it looks like. The solution has
        // no such privilege and needs the "--" before it.
        QTest::newRow("Aufgabe namens -display")
            << QStringList { "--pruefen", "-display", "--", "-platform" } << 0 << Text << QString();
        // Neither the exercise nor the solution is graded when the command line is wrong: stdout
        // stays empty although both files exist.
        QTest::newRow("-platform ohne Namen am Ende")
            << QStringList { "--pruefen", "a.brimlo-aufgabe", "l.brimlo", "-platform" } << 2
            << QString() << S("brimlo: „-platform“ braucht einen Namen. Hilfe: brimlo --help\n");
        QTest::newRow("--csv mit -platform, ohne --pruefen")
            << QStringList { "-platform", "offscreen", "--csv" } << 2 << QString()
            << S("brimlo: „--csv“ gilt nur zusammen mit „--pruefen“. Hilfe: brimlo --help\n");
        // Only the word directly after --pruefen escapes being read as an option; this one comes
        // second and is refused.
        QTest::newRow("unbekannte Option neben --pruefen")
            << QStringList { "--pruefen", "a.brimlo-aufgabe", "-reverse", "l.brimlo" } << 2
            << QString() << S("brimlo: unbekannte Option „-reverse“. Hilfe: brimlo --help\n");
    }

    void pruefenNebenAnzeigeoptionen()
    {
        QFETCH(QStringList, Argumente);
        QFETCH(int, Code);
        QFETCH(QString, Ausgabe);
        QFETCH(QString, Meldung);
        QTemporaryDir Ordner;
        QVERIFY(Ordner.isValid());
        const QByteArray Aufgabe = "Brimlo-Aufgabe 1\nTitel: Addieren\nText: R2 zu R1.\n"
                                   "Fall: R1=1 R2=2 -> R1=3\n";
        const QByteArray Loesung = "Brimlo-Programm 1\n01 isz 2\n02 jmp 04\n03 stp\n"
                                   "04 dec 2\n05 inc 1\n06 jmp 01\n";
        // Exercise and solution are each written twice, under a usual name and under one that
        // looks like an option. The literals decay to const char* in std::pair, which gives the
        // four entries the one type that the list needs.
        for (const auto& [Name, Inhalt] :
            { std::pair { "a.brimlo-aufgabe", Aufgabe }, std::pair { "-display", Aufgabe },
                std::pair { "l.brimlo", Loesung }, std::pair { "-platform", Loesung } }) {
            // The file object ends with each pass and so closes the file; its content is on disk
            // before the program starts.
            QFile Datei(Ordner.filePath(QLatin1String(Name)));
            QVERIFY(Datei.open(QIODevice::WriteOnly) && Datei.write(Inhalt) == Inhalt.size());
        }
        // The folder is the working directory of the run, which is why the rows can use bare file
        // names.
        const TLauf Lauf = Starte(Argumente, {}, Ordner.path());
        QCOMPARE(Lauf.Fehler, Meldung);
        QCOMPARE(Lauf.Code, Code);
        QVERIFY2(Lauf.Aus.startsWith(Ausgabe), qPrintable(Lauf.Aus));
        // Any text starts with an empty one, so for the refused rows the check above proves
        // nothing and stdout is compared exactly.
        if (Ausgabe.isEmpty())
            QCOMPARE(Lauf.Aus, QString());
    }

    // `brimlo -platform offscreen -- -platform` runs without any display variable and opens the
    // file named "-platform": its program reaches the recovery copy.
    void platformOffscreenOeffnetDateiNachStrichen()
    {
        // The program keeps running once its file is open, so this test drives a QProcess itself
        // instead of waiting for a finished run from Starte.
        QTemporaryDir Ordner;
        QVERIFY(Ordner.isValid());
        const QByteArray Programm = "Brimlo-Programm 1\nRegister 1: 3\n01 inc 1\n02 stp\n";
        QFile Datei(Ordner.filePath(QStringLiteral("-platform")));
        QVERIFY(Datei.open(QIODevice::WriteOnly) && Datei.write(Programm) == Programm.size());
        // Datei lives until the end of the test, so without this the buffered text might not be on
        // disk when the program reads it.
        Datei.close();
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        // With these removed, the command line alone decides the platform; a value inherited from
        // the desktop could otherwise hide an ignored option.
        for (const char* Name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            Umgebung.remove(QLatin1String(Name));
        // State and settings go into the temporary folder. This keeps the run away from the user's
        // own data and leaves the recovery copies of this one run where Kopie looks for them.
        Umgebung.insert(QStringLiteral("XDG_STATE_HOME"), Ordner.filePath(QStringLiteral("z")));
        Umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), Ordner.filePath(QStringLiteral("k")));
        // Declared after Ordner and so destroyed before it: if a check leaves the test early, the
        // process is killed first and the folder removed afterwards.
        QProcess Prozess;
        Prozess.setProcessEnvironment(Umgebung);
        Prozess.setWorkingDirectory(Ordner.path());
        Prozess.start(QStringLiteral(BRIMLO_PROGRAMM),
            { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--"),
                QStringLiteral("-platform") });
        QVERIFY(Prozess.waitForStarted(Programmlauf::Frist));
        // Gives an empty array while the folder, the copy or access to it is missing, so it can be
        // called from the start and simply asked again.
        const auto Kopie = [&Ordner] {
            const QDir Sitzungen(Ordner.filePath(QStringLiteral("z/brimlo/sitzungen")));
            const QStringList Namen = Sitzungen.entryList({ QStringLiteral("*.brimlo") });
            QFile Datei(Namen.isEmpty() ? QString() : Sitzungen.filePath(Namen.constFirst()));
            return Datei.open(QIODevice::ReadOnly) ? Datei.readAll() : QByteArray();
        };
        // The expression is evaluated anew until it holds or the time is up. "02 stp" is the last
        // line of the program, so finding it shows that the file was read to its end.
        QTRY_VERIFY_WITH_TIMEOUT(Kopie().contains("02 stp\n"), Programmlauf::Frist);
        // On Unix this sends SIGTERM. A process that merely died of it would be reported as
        // crashed, so the checks below require the program to catch it and leave with code 0.
        Prozess.terminate();
        QVERIFY(Prozess.waitForFinished(Programmlauf::Frist));
        QCOMPARE(Prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Prozess.exitCode(), 0);
    }
};

// The test itself needs no display either: this main creates a QCoreApplication, which is enough
// for QProcess and the timed waiting. The include below brings in the meta-object code that
// Q_OBJECT needs for a class defined in a source file.
QTEST_GUILESS_MAIN(BefehlszeileTest)
#include "Befehlszeile_test.moc"
