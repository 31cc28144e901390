// A class's folder as a learning platform exports it, made at run time: one subfolder per pupil,
// upper-case extensions, names in Latin-1, a file beginning with "-", broken and endless
// solutions, a file that is no Brimlo file and a pipe. Every file is accounted for, in German
// order, and the feedback folder gets one file per solution; nothing blocks, and a failed
// write is never taken for success.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Addieren.h"
#include "Programmlauf.h"

#include <cstring>
#include <filesystem>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Programmlauf::TLauf;

// The literals are UTF-8, so umlauts and the marks „ “ must be decoded as such before they are
// compared with the program's output.
QString S(const char* Text) { return QString::fromUtf8(Text); }

// Raw bytes as the name: Qt's names are Unicode.
bool SchreibeRoh(const QByteArray& Pfad, const QByteArray& Inhalt)
{
    // The bytes go to the system as given: a lone \xfc is not valid UTF-8 and would not survive
    // the way through a UTF-8 QString and back.
    FILE* Datei = std::fopen(Pfad.constData(), "wb");
    if (!Datei)
        return false;
    // With items of size 1 the return value is a count of bytes, so a short write shows as a
    // smaller number. Empty contents give 0 on both sides and count as written.
    const bool Gut = std::fwrite(Inhalt.constData(), 1, Inhalt.size(), Datei)
        == static_cast<std::size_t>(Inhalt.size());
    // fclose stands first in the condition so that the file is closed even after a short write. It
    // also flushes the buffer, so a full disk may show only here.
    return std::fclose(Datei) == 0 && Gut;
}

// Asks by raw bytes, so that the two Müller folders, which look the same when shown, can be told
// apart.
bool Gibt(const QByteArray& Pfad) { return ::access(Pfad.constData(), F_OK) == 0; }

// A feedback file's text; empty, and the test failed, when it cannot be opened.
void Lies(const QByteArray& Pfad, QString& Text)
{
    // A failing QVERIFY leaves this helper but not the test that called it. The caller then goes
    // on with an empty text, not with that of an earlier file. QVERIFY also needs a function
    // returning void, hence the result through a parameter.
    Text.clear();
    QFile Datei(QFile::decodeName(Pfad));
    QVERIFY(Datei.open(QIODevice::ReadOnly));
    Text = QString::fromUtf8(Datei.readAll());
}

using Addieren::Aufgabe;
using Addieren::Richtig;

// Through a shell, so that a name's bytes reach the program as they are.
TLauf Shell(const QString& Befehl, const QString& Ordner, const QString& Ausgabedatei = {})
{
    QProcess P;
    P.setWorkingDirectory(Ordner);
    // Once output goes to a file, the QProcess has none to read, so Aus comes back empty.
    if (!Ausgabedatei.isEmpty())
        P.setStandardOutputFile(Ausgabedatei);
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    // The program's path travels in a variable, so that a command can write "$BRIMLO" in quotes
    // and a space in the path does not split it.
    Umgebung.insert(QStringLiteral("BRIMLO"), QStringLiteral(BRIMLO_PROGRAMM));
    P.setProcessEnvironment(Umgebung);
    P.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), Befehl });
    // The shell hands on the exit code of the command it ran, so Code reads as it does after
    // Starte. A program that hangs gives -1 here, which no test expects.
    return Programmlauf::Abwarten(P);
}

}

// The tests share one folder tree that initTestCase builds. Feedback goes to rueck and rueck2
// beside abgabe, not into it, because the expected lines and counts hold for exactly the files
// made at the start.
class KlasseTest : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;
    // The root in the file system's own encoding, so that names which are not Unicode can be
    // appended byte by byte.
    QByteArray Wurzel;

    QByteArray Pfad(const QByteArray& Teil) const { return Wurzel + "/" + Teil; }

    // The program runs inside the temporary folder, so arguments stay relative and the expected
    // messages do not contain its random name.
    TLauf Starte(const QStringList& Argumente)
    {
        return Programmlauf::Starte(Argumente, {}, Ordner.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Ordner.isValid());
        Wurzel = QFile::encodeName(Ordner.path());
        // mkdir makes one level at a time, so a parent must stand before its children, as zoe,
        // zoe/tief, zoe/tief/unten. Müller comes twice, in UTF-8 and in Latin-1: two folders with
        // one shown name. A hex escape swallows every hex digit after it, so a name with a letter
        // from a to f behind the umlaut needs a split literal.
        for (const QByteArray& Unter :
            { QByteArray("abgabe"), QByteArray("abgabe/Anna Schmidt"), QByteArray("abgabe/ben"),
                QByteArray("abgabe/J\xfcrgen"), QByteArray("abgabe/M\xc3\xbcller"),
                QByteArray("abgabe/M\xfcller"), QByteArray("abgabe/-olaf"),
                QByteArray("abgabe/kaputt"), QByteArray("abgabe/yara"), QByteArray("abgabe/zoe"),
                QByteArray("abgabe/zoe/tief"), QByteArray("abgabe/zoe/tief/unten") })
            QCOMPARE(::mkdir(Pfad(Unter), 0700), 0);
        // Beside abgabe, not in it: inside, the exercise would be one more file to account for.
        QVERIFY(SchreibeRoh(Pfad("addieren.brimlo-aufgabe"), Aufgabe));
        QVERIFY(SchreibeRoh(Pfad("abgabe/Anna Schmidt/L\xc3\xb6sung.brimlo"), Richtig));
        // Passes every case, but nop is not allowed.
        QVERIFY(SchreibeRoh(Pfad("abgabe/ben/ADDIEREN.BRIMLO"), Richtig + "07 nop\n"));
        QVERIFY(SchreibeRoh(Pfad("abgabe/J\xfcrgen/a.brimlo"), Richtig));
        // One of the two solutions that run and fail cases: in case 1 it leaves 4 lamps where 5
        // are wanted.
        QVERIFY(SchreibeRoh(
            Pfad("abgabe/M\xc3\xbcller/a.brimlo"), "Brimlo-Programm 1\n01 inc 1\n02 stp\n"));
        QVERIFY(SchreibeRoh(Pfad("abgabe/M\xfcller/a.brimlo"), Richtig));
        QVERIFY(SchreibeRoh(Pfad("abgabe/-olaf/-olaf.brimlo"), "Brimlo-Programm 1\n01 jmp 01\n"));
        QVERIFY(SchreibeRoh(Pfad("abgabe/kaputt/k.brimlo"), "Brimlo-Programm 1\n01 jmpp\n"));
        QVERIFY(SchreibeRoh(Pfad("abgabe/yara/yara.brimlo.txt"), Richtig));
        QVERIFY(SchreibeRoh(Pfad("abgabe/zoe/tief/unten/z.brimlo"), Richtig));
        QVERIFY(SchreibeRoh(Pfad("J\xfcrgen.brimlo"), Richtig));
        QVERIFY(SchreibeRoh(Pfad("-olaf.brimlo"), Richtig));
        // Opening a pipe for reading normally waits for a writer, and none ever comes here. A
        // program that simply opened it would hang until Frist.
        QCOMPARE(::mkfifo(Pfad("abgabe/rohr.brimlo"), 0600), 0);
        QCOMPARE(::mkfifo(Pfad("rohr.brimlo-aufgabe"), 0600), 0);
        // A link to itself: following it can only end in the system's error for too many links.
        QCOMPARE(::symlink("schleife.brimlo", Pfad("schleife.brimlo").constData()), 0);
        {
            const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un Adresse {};
            Adresse.sun_family = AF_UNIX;
            const QByteArray Name = Pfad("steckdose.brimlo");
            // sun_path is a short fixed array. Strictly less leaves room for the closing zero,
            // which comes from the initialisation with {}; a very long temporary path fails here
            // instead of being cut off.
            QVERIFY(static_cast<std::size_t>(Name.size()) < sizeof Adresse.sun_path);
            std::memcpy(Adresse.sun_path, Name.constData(), Name.size());
            // bind is what creates the file. It stays after close, so gruendeAufDeutsch finds a
            // socket nobody listens on.
            QCOMPARE(::bind(Fd, reinterpret_cast<sockaddr*>(&Adresse), sizeof Adresse), 0);
            ::close(Fd);
        }
    }

    // Qt's own removal cannot name the Latin-1 files.
    void cleanupTestCase()
    {
        // The error goes into F instead of being thrown, so trouble while clearing up fails no
        // test. If the folder was not valid, Wurzel is still empty and nothing is removed.
        std::error_code F;
        std::filesystem::remove_all(Wurzel.toStdString(), F);
    }

    void jedeDateiGezaehlt()
    {
        const TLauf L = Starte({ "--pruefen", "addieren.brimlo-aufgabe", "abgabe" });
        // Unreadable and broken solutions belong to the result on stdout; stderr stays empty.
        QCOMPARE(L.Fehler, QString());
        QCOMPARE(L.Code, 1);
        // How the counts arise: abgabe holds 10 files, and yara's is no Brimlo file, which leaves
        // 9 solutions. kaputt and rohr never run, which leaves 7 per case. The UTF-8 Müller and
        // -olaf fail every case, hence 2 of 7; ben passes his cases but breaks a rule, so 4 of 9
        // pass. The sorting passes over the "-" of -olaf, and equal shown names get their bytes in
        // brackets.
        QCOMPARE(L.Aus,
            S("Aufgabe „Addieren“: 3 Fälle\n"
              "Anna Schmidt/Lösung.brimlo: bestanden (3 von 3)\n"
              "ben/ADDIEREN.BRIMLO: nicht bestanden (3 von 3): Zeile 07: Befehl „nop“ ist in "
              "dieser Aufgabe nicht erlaubt.\n"
              "Jürgen/a.brimlo: bestanden (3 von 3)\n"
              "kaputt/k.brimlo: Fehler: Datei: Fehler in Zeile 2 von „kaputt/k.brimlo“: "
              "unbekannter Befehl „jmpp“.\n"
              "Müller/a.brimlo [M\\xC3\\xBCller/a.brimlo]: nicht bestanden (0 von 3): Fall 1: "
              "Register 1 hat 4 Lampen statt 5.\n"
              "Müller/a.brimlo [M\\xFCller/a.brimlo]: bestanden (3 von 3)\n"
              "-olaf/-olaf.brimlo: nicht bestanden (0 von 3): Fall 1: wird als Endlosschleife "
              "abgebrochen (ab Zeile 01).\n"
              "rohr.brimlo: Fehler: Datei: „rohr.brimlo“ lässt sich nicht lesen (das ist keine "
              "gewöhnliche Datei).\n"
              "yara/yara.brimlo.txt: nicht geprüft: keine Brimlo-Datei\n"
              "zoe/tief/unten/z.brimlo: bestanden (3 von 3)\n"
              "4 von 9 Lösungen bestanden.\n"
              "Fall 1: 2 von 7 nicht bestanden\n"
              "Fall 2: 2 von 7 nicht bestanden\n"
              "Fall 3 (verborgen): 2 von 7 nicht bestanden\n"));
    }

    void tabelleMitNamenUndRegeln()
    {
        // The folder and --csv stand before --pruefen here, so this also checks that the order of
        // options and files is free.
        const TLauf L = Starte({ "abgabe", "--csv", "--pruefen", "addieren.brimlo-aufgabe" });
        QCOMPARE(L.Code, 1);
        const QStringList Zeilen = L.Aus.split(QLatin1Char('\n'));
        QCOMPARE(Zeilen.size(), 12); // the header, 10 files, the empty end
        // The output starts with the UTF-8 byte order mark, by which spreadsheets recognise the
        // encoding. The literal may run on after \xBF only because N is no hex digit.
        QCOMPARE(Zeilen[0],
            S("\xEF\xBB\xBFName;Datei;Ergebnis;Bestanden;Fälle;Schritte;Regeln;Meldung;Fall 1;"
              "Fall 2;Fall 3 (verborgen)"));
        // The pupil's name is the top folder, not the file. The empty field after "eingehalten" is
        // the message.
        QCOMPARE(Zeilen[1],
            S("Anna Schmidt;Anna Schmidt/Lösung.brimlo;bestanden;3;3;36;eingehalten;;ja;ja;ja"));
        // A broken rule fills both Regeln and Meldung, while the three cases still say ja: 3 of 3
        // passed and yet "nicht bestanden".
        QCOMPARE(Zeilen[2],
            S("ben;ben/ADDIEREN.BRIMLO;nicht bestanden;3;3;36;Zeile 07: Befehl „nop“ ist in "
              "dieser Aufgabe nicht erlaubt.;Zeile 07: Befehl „nop“ ist in dieser Aufgabe nicht "
              "erlaubt.;ja;ja;ja"));
        // Row 7 follows from the sorting: Anna, ben, Jürgen, kaputt, Müller twice, then -olaf. The
        // apostrophe keeps a spreadsheet from reading the leading "-" as a formula.
        QCOMPARE(Zeilen[7].section(QLatin1Char(';'), 0, 3),
            S("'-olaf;'-olaf/-olaf.brimlo;nicht bestanden;0"));
        // A file that was not graded keeps its row with 0 of 3, but steps, rules and the single
        // cases stay empty.
        QCOMPARE(
            Zeilen[9], S("yara;yara/yara.brimlo.txt;nicht geprüft;0;3;;;keine Brimlo-Datei;;;"));
    }

    // From the command line a name's bytes open as in a folder, and a file beginning with "-"
    // is graded after "--".
    void namenAufDerBefehlszeile()
    {
        // printf turns the octal 374, which is 0xFC, into the single Latin-1 byte for ü. The
        // command itself stays ASCII, so no conversion on the way can change the name.
        const TLauf L = Shell(S("\"$BRIMLO\" --pruefen addieren.brimlo-aufgabe "
                                "\"$(printf 'J\\374rgen.brimlo')\" -- -olaf.brimlo"),
            Ordner.path());
        QCOMPARE(L.Fehler, QString());
        QCOMPARE(L.Code, 0);
        QCOMPARE(L.Aus,
            S("Aufgabe „Addieren“: 3 Fälle\nJürgen.brimlo: bestanden (3 von 3)\n"
              "-olaf.brimlo: bestanden (3 von 3)\n2 von 2 Lösungen bestanden.\n"));
        // Without "--" the same name is taken for an option, and the whole call is refused before
        // anything is graded.
        const TLauf O = Starte({ "--pruefen", "--csv", "addieren.brimlo-aufgabe", "-olaf.brimlo" });
        QCOMPARE(O.Code, 2);
        QCOMPARE(O.Fehler, S("brimlo: unbekannte Option „-olaf.brimlo“. Hilfe: brimlo --help\n"));
        const TLauf C
            = Starte({ "--pruefen", "--csv", "addieren.brimlo-aufgabe", "--", "-olaf.brimlo" });
        QCOMPARE(C.Code, 0);
        // The newline in front makes this a match of the complete last row. For a file named
        // directly the Name column is the file name without its extension.
        QVERIFY2(
            C.Aus.endsWith(S("\n'-olaf;'-olaf.brimlo;bestanden;3;3;36;eingehalten;;ja;ja;ja\n")),
            qPrintable(C.Aus));
    }

    // A pipe never holds the grading, neither as the exercise nor as a solution.
    void rohrBlockiertNicht()
    {
        // If the program waited for a writer, Abwarten would kill it and Code would be -1, so the
        // comparison with 2 also proves that it did not block.
        const TLauf A = Starte({ "--pruefen", "rohr.brimlo-aufgabe", "abgabe" });
        QCOMPARE(A.Code, 2);
        QCOMPARE(A.Fehler,
            S("brimlo: die Aufgabe „rohr.brimlo-aufgabe“ lässt sich nicht lesen (das ist keine "
              "gewöhnliche Datei)\n"));
        // The same kind of file as a solution is one failed entry and ends in 1; as the exercise
        // it leaves nothing to grade by and ends in 2.
        const TLauf L = Starte({ "--pruefen", "addieren.brimlo-aufgabe", "abgabe/rohr.brimlo" });
        QCOMPARE(L.Code, 1);
        QVERIFY2(L.Aus.contains(S("lässt sich nicht lesen (das ist keine gewöhnliche Datei).\n")),
            qPrintable(L.Aus));
    }

    // The system's failures in German, as the window says them.
    void gruendeAufDeutsch_data()
    {
        QTest::addColumn<QByteArray>("Loesung");
        QTest::addColumn<QString>("Grund");
        QTest::newRow("Schleife") << QByteArray("schleife.brimlo")
                                  << S("zu viele symbolische Verknüpfungen");
        // The first part of the path is a regular file made in initTestCase, so the system cannot
        // go through it.
        QTest::newRow("durch eine Datei")
            << QByteArray("J\xfcrgen.brimlo/a.brimlo") << S("ein Teil des Pfads ist kein Ordner");
        // With the extension the name has 307 bytes, more than the 255 that usual file systems
        // allow.
        QTest::newRow("zu lang") << QByteArray(300, 'x') + ".brimlo" << S("der Name ist zu lang");
        QTest::newRow("Steckdose")
            << QByteArray("steckdose.brimlo") << S("das ist keine gewöhnliche Datei");
        // Reading /dev/null succeeds and gives nothing, so no system error would stop it; the
        // reason must come from the kind of file.
        QTest::newRow("Gerät") << QByteArray("/dev/null") << S("das ist keine gewöhnliche Datei");
    }

    void gruendeAufDeutsch()
    {
        QFETCH(QByteArray, Loesung);
        QFETCH(QString, Grund);
        // The name becomes printf's format, with the one Latin-1 byte written as an octal escape.
        // A new row must therefore hold no percent sign, quote or backslash, nor another byte
        // outside ASCII.
        const TLauf L
            = Shell(S("\"$BRIMLO\" --pruefen addieren.brimlo-aufgabe \"$(printf '%1')\"")
                        .arg(QString::fromLatin1(QByteArray(Loesung).replace("\xfc", "\\374"))),
                Ordner.path());
        QCOMPARE(L.Code, 1);
        QVERIFY2(
            L.Aus.contains(S(" lässt sich nicht lesen (%1).\n").arg(Grund)), qPrintable(L.Aus));
    }

    void volleAusgabe()
    {
        // On Linux every write to /dev/full fails as if the disk were full. The grading alone
        // would end in 1, so 2 shows that the lost output was noticed.
        const TLauf L = Shell(S("\"$BRIMLO\" --pruefen addieren.brimlo-aufgabe abgabe --csv"),
            Ordner.path(), QStringLiteral("/dev/full"));
        QCOMPARE(L.Code, 2);
        QCOMPARE(L.Fehler,
            S("brimlo: die Ausgabe lässt sich nicht schreiben (der Datenträger ist voll); die "
              "Bewertung ist unvollständig\n"));
    }

    void rueckmeldungJeLoesung()
    {
        const TLauf L = Starte(
            { "--pruefen", "addieren.brimlo-aufgabe", "abgabe", "--rueckmeldung", "rueck" });
        QCOMPARE(L.Code, 1);
        QCOMPARE(L.Fehler, QString());
        // Nine files for the nine solutions, including those that could not be read or run. The
        // raw names keep the two Müller folders apart here too.
        for (const char* Teil : { "Anna Schmidt/L\xc3\xb6sung.brimlo.txt",
                 "ben/ADDIEREN.BRIMLO.txt", "J\xfcrgen/a.brimlo.txt", "M\xc3\xbcller/a.brimlo.txt",
                 "M\xfcller/a.brimlo.txt", "-olaf/-olaf.brimlo.txt", "kaputt/k.brimlo.txt",
                 "rohr.brimlo.txt", "zoe/tief/unten/z.brimlo.txt" })
            QVERIFY2(Gibt(Pfad("rueck/") + Teil), Teil);
        // For a file that is no solution not even the folder is made.
        QVERIFY(!Gibt(Pfad("rueck/yara")));
        QString Text;
        Lies(Pfad("rueck/ben/ADDIEREN.BRIMLO.txt"), Text);
        QCOMPARE(Text,
            S("Aufgabe „Addieren“\n"
              "Lösung: ben/ADDIEREN.BRIMLO\n"
              "Ergebnis: nicht bestanden. 3 von 3 Fällen bestanden.\n"
              "Zeile 07: Befehl „nop“ ist in dieser Aufgabe nicht erlaubt.\n"
              "Fall 1: bestanden.\n"
              "Fall 2: bestanden.\n"
              "Fall 3 (verborgen): bestanden.\n"));
        Lies(Pfad("rueck/-olaf/-olaf.brimlo.txt"), Text);
        // For the hidden case the pupil learns that it failed but not why, while the open cases
        // give their reason.
        QCOMPARE(Text,
            S("Aufgabe „Addieren“\n"
              "Lösung: -olaf/-olaf.brimlo\n"
              "Ergebnis: nicht bestanden. 0 von 3 Fällen bestanden.\n"
              "Fall 1: wird als Endlosschleife abgebrochen (ab Zeile 01).\n"
              "Fall 2: wird als Endlosschleife abgebrochen (ab Zeile 01).\n"
              "Fall 3 (verborgen): nicht bestanden.\n"));
    }

    // A feedback file that cannot be written is said and ends in 2; the grades still come.
    void rueckmeldungScheitert()
    {
        QVERIFY(QDir().mkpath(Ordner.filePath(QStringLiteral("rueck2"))));
        // A regular file where the folder ben would have to be: the path below it cannot be made,
        // whatever rights the test runs with.
        QVERIFY(SchreibeRoh(Pfad("rueck2/ben"), "im Weg"));
        const TLauf L = Starte(
            { "--pruefen", "addieren.brimlo-aufgabe", "abgabe", "--rueckmeldung", "rueck2" });
        // The failed write outweighs the 1 that the failed solutions would give.
        QCOMPARE(L.Code, 2);
        QCOMPARE(L.Fehler,
            S("brimlo: die Rückmeldung „rueck2/ben/ADDIEREN.BRIMLO.txt“ lässt sich nicht "
              "schreiben (ein Teil des Pfads ist kein Ordner)\n"));
        QVERIFY2(
            L.Aus.endsWith(S("Fall 3 (verborgen): 2 von 7 nicht bestanden\n")), qPrintable(L.Aus));
        // zoe comes after ben in the order, so this file shows that writing went on after the
        // failure.
        QVERIFY(Gibt(Pfad("rueck2/zoe/tief/unten/z.brimlo.txt")));
    }

    // Nothing is written into a folder being graded, nor beside a solution named.
    void rueckmeldungNieBeiDenLoesungen_data()
    {
        QTest::addColumn<QStringList>("Argumente");
        QTest::addColumn<QString>("Fehler");
        // A path that must not exist afterwards; empty where the folder named was there before the
        // start.
        QTest::addColumn<QString>("Ordner");
        QTest::newRow("im geprüften Ordner")
            << QStringList { "--pruefen", "addieren.brimlo-aufgabe", "abgabe", "--rueckmeldung",
                   "abgabe/ben/rueck" }
            << S("brimlo: der Ordner für die Rückmeldungen „abgabe/ben/rueck“ liegt im geprüften "
                 "Ordner „abgabe“; bitte einen Ordner außerhalb nennen\n")
            << S("abgabe/ben/rueck");
        // The trailing slash makes the two spellings differ, so comparing the arguments as text
        // would not find them equal.
        QTest::newRow("der geprüfte Ordner")
            << QStringList { "--pruefen", "addieren.brimlo-aufgabe", "--rueckmeldung", "abgabe/",
                   "abgabe" }
            << S("brimlo: der Ordner für die Rückmeldungen „abgabe/“ liegt im geprüften Ordner "
                 "„abgabe“; bitte einen Ordner außerhalb nennen\n")
            << QString();
        QTest::newRow("neben einer Lösung")
            << QStringList { "--pruefen", "addieren.brimlo-aufgabe",
                   "abgabe/zoe/tief/unten/z.brimlo", "--rueckmeldung", "abgabe/zoe/tief/unten" }
            << S("brimlo: der Ordner für die Rückmeldungen „abgabe/zoe/tief/unten“ enthält die "
                 "Lösung „abgabe/zoe/tief/unten/z.brimlo“; bitte einen eigenen Ordner nennen\n")
            << QString();
    }

    void rueckmeldungNieBeiDenLoesungen()
    {
        QFETCH(QStringList, Argumente);
        QFETCH(QString, Fehler);
        // This local hides the member of the same name, hence this->Ordner below.
        QFETCH(QString, Ordner);
        const TLauf L = Starte(Argumente);
        QCOMPARE(L.Code, 2);
        QCOMPARE(L.Fehler, Fehler);
        // Refused before the grading starts: no line of a result may appear.
        QCOMPARE(L.Aus, QString());
        if (!Ordner.isEmpty())
            QVERIFY(!QFileInfo::exists(this->Ordner.filePath(Ordner)));
        QVERIFY(!Gibt(Pfad("abgabe/zoe/tief/unten/z.brimlo.txt")));
    }
};

// A main without a GUI application, so no display is needed. The .moc file is included because the
// class with Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(KlasseTest)
#include "Klasse_test.moc"
