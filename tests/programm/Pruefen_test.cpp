// brimlo --pruefen as a teacher runs it, without a display: a folder of right, wrong and broken
// solutions gives the documented lines, CSV and exit codes; a wrong command line or exercise
// gives 2 and a German reason on stderr.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Addieren.h"
#include "Programmlauf.h"

namespace {

using Programmlauf::TLauf;

// The folder is a parameter because csvOhneFormeln starts the program inside a subfolder, the
// other tests in the root.
TLauf Starte(const QStringList& Argumente, const QString& Ordner)
{
    return Programmlauf::Starte(Argumente, {}, Ordner);
}

QString S(const char* Text) { return QString::fromUtf8(Text); }

// Datei is flushed and closed when it goes out of scope, so a program started afterwards reads the
// full contents. A failed open marks the test as failed but returns only from here.
void Schreibe(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile Datei(Pfad);
    QVERIFY(Datei.open(QIODevice::WriteOnly));
    Datei.write(Inhalt);
}

using Addieren::Aufgabe;
using Addieren::Richtig;

}

// The tests share what initTestCase writes. A test that needs more solutions puts them in a folder
// of its own, as formel and reihe, because the expected lines and counts for klasse hold for its
// five files.
class PruefenTest : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;

private slots:
    void initTestCase()
    {
        QVERIFY(Ordner.isValid());
        QDir D(Ordner.path());
        // A folder with the extension of a solution: it must not be taken for one, and being empty
        // it gives no line. mkpath makes klasse along the way.
        QVERIFY(D.mkpath(QStringLiteral("klasse/unterordner.brimlo")));
        QVERIFY(D.mkpath(QStringLiteral("leer")));
        Schreibe(D.filePath(S("addieren.brimlo-aufgabe")), Aufgabe);
        Schreibe(D.filePath(S("kaputt.brimlo-aufgabe")), "Brimlo-Aufgabe 1\nTitel: A\nTitl: B\n");
        Schreibe(D.filePath(S("klasse/anna.brimlo")), Richtig);
        // Breaks a rule and also fails cases 1 and 3, whereas case 2 happens to pass.
        Schreibe(D.filePath(S("klasse/ben.brimlo")), "Brimlo-Programm 1\n01 rex\n02 stp\n");
        // The semicolon and the quotes in the name are for the CSV, where both need quoting.
        Schreibe(D.filePath(S("klasse/c;\"d\".brimlo")), "Brimlo-Programm 1\n01 jmpp\n");
        Schreibe(D.filePath(S("klasse/.versteckt.brimlo")), "kein Programm");
        Schreibe(D.filePath(S("klasse/notiz.txt")), "kein Programm");
    }

    // Every file of the folder has its line, hidden and foreign ones too, named relative to the
    // folder and sorted by the pupil's name; the end counts the cases the class failed.
    void ordnerAlsText()
    {
        const TLauf L = Starte({ "--pruefen", "addieren.brimlo-aufgabe", "klasse" }, Ordner.path());
        QCOMPARE(L.Fehler, QString());
        QCOMPARE(L.Code, 1);
        // Of the five files notiz.txt is no solution, which leaves 4, and anna alone passes. Only
        // anna and ben can be run, hence "von 2" per case. Case 2 has no line because nobody
        // failed it. The leading dot does not count in sorting, so .versteckt comes last, under v.
        QCOMPARE(L.Aus,
            S("Aufgabe „Addieren“: 3 Fälle\n"
              "anna.brimlo: bestanden (3 von 3)\n"
              "ben.brimlo: nicht bestanden (1 von 3): Zeile 01: Befehl „rex“ ist in "
              "dieser Aufgabe nicht erlaubt.\n"
              "c;\"d\".brimlo: Fehler: Datei: Fehler in Zeile 2 von „c;\"d\".brimlo“: "
              "unbekannter Befehl „jmpp“.\n"
              "notiz.txt: nicht geprüft: keine Brimlo-Datei\n"
              ".versteckt.brimlo: Fehler: Datei: Fehler in Zeile 1 von „.versteckt.brimlo“: kein "
              "Brimlo-Programm (die erste Zeile muss „Brimlo-Programm 1“ lauten).\n"
              "1 von 4 Lösungen bestanden.\n"
              "Fall 1: 1 von 2 nicht bestanden\n"
              "Fall 3 (verborgen): 1 von 2 nicht bestanden\n"));
    }

    void ordnerAlsCsv()
    {
        const TLauf L
            = Starte({ "--csv", "--pruefen", "addieren.brimlo-aufgabe", "klasse" }, Ordner.path());
        QCOMPARE(L.Code, 1);
        // A field with a semicolon or a quote is put in quotes and its own quotes are doubled:
        // c;"d" becomes "c;""d""". In ben's row the 1 of 3 agrees with nein;ja;nein, and the 6
        // steps fit three runs of his two lines. The closing counts of the text form are absent.
        QCOMPARE(L.Aus,
            S("\xEF\xBB\xBFName;Datei;Ergebnis;Bestanden;Fälle;Schritte;Regeln;Meldung;Fall 1;Fall "
              "2;Fall 3 (verborgen)\n"
              "anna;anna.brimlo;bestanden;3;3;36;eingehalten;;ja;ja;ja\n"
              "ben;ben.brimlo;nicht bestanden;1;3;6;Zeile 01: Befehl „rex“ ist in dieser Aufgabe "
              "nicht erlaubt.;Zeile 01: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt.;nein;ja;"
              "nein\n"
              "\"c;\"\"d\"\"\";\"c;\"\"d\"\".brimlo\";Fehler;0;3;;;\"Datei: Fehler in Zeile 2 von "
              "„c;\"\"d\"\".brimlo“: unbekannter Befehl „jmpp“.\";;;\n"
              "notiz;notiz.txt;nicht geprüft;0;3;;;keine Brimlo-Datei;;;\n"
              ".versteckt;.versteckt.brimlo;Fehler;0;3;;;Datei: Fehler in Zeile 1 von "
              "„.versteckt.brimlo“: kein Brimlo-Programm (die erste Zeile muss „Brimlo-Programm 1“ "
              "lauten).;;;\n"));
    }

    // A name a spreadsheet would run as a formula stays text.
    void csvOhneFormeln()
    {
        QDir D(Ordner.path());
        QVERIFY(D.mkpath(QStringLiteral("formel")));
        Schreibe(D.filePath(S("formel/=1+1.brimlo")), Richtig);
        // Started inside formel so that the argument itself begins with "=". From the root it
        // would be formel/=1+1.brimlo, and the Datei column would begin with a harmless letter.
        const TLauf L
            = Starte({ "--pruefen", "../addieren.brimlo-aufgabe", "--csv", "=1+1.brimlo" },
                D.filePath(S("formel")));
        QCOMPARE(L.Code, 0);
        // Both fields that begin with "=" get the apostrophe, the name as well as the file.
        QVERIFY2(L.Aus.endsWith(S("\n'=1+1;'=1+1.brimlo;bestanden;3;3;36;eingehalten;;ja;ja;ja\n")),
            qPrintable(L.Aus));
    }

    // As a German reader sorts: case folded, an umlaut beside its base letter, numbers by value.
    void deutscheReihenfolge()
    {
        QDir D(Ordner.path());
        QVERIFY(D.mkpath(QStringLiteral("reihe")));
        // Written in a mixed order, so that neither the order of creation nor that of the bytes
        // gives the expected list.
        for (const char* Name :
            { "Zoe", "schueler-10", "Äpfel", "schueler-2", "Bernd", "apfel", "Ödön", "Oma" })
            Schreibe(D.filePath(S("reihe/%1.brimlo").arg(S(Name))), Richtig);
        const TLauf L = Starte({ "--pruefen", "addieren.brimlo-aufgabe", "reihe" }, Ordner.path());
        QCOMPARE(L.Code, 0);
        // Ödön stands before Oma because Ö counts as o and then d comes before m. By characters
        // alone, schueler-10 would precede schueler-2 and the umlauts would follow Zoe. With no
        // failed case the lines per case are missing.
        QCOMPARE(L.Aus,
            S("Aufgabe „Addieren“: 3 Fälle\n"
              "apfel.brimlo: bestanden (3 von 3)\n"
              "Äpfel.brimlo: bestanden (3 von 3)\n"
              "Bernd.brimlo: bestanden (3 von 3)\n"
              "Ödön.brimlo: bestanden (3 von 3)\n"
              "Oma.brimlo: bestanden (3 von 3)\n"
              "schueler-2.brimlo: bestanden (3 von 3)\n"
              "schueler-10.brimlo: bestanden (3 von 3)\n"
              "Zoe.brimlo: bestanden (3 von 3)\n"
              "8 von 8 Lösungen bestanden.\n"));
    }

    void eineLoesungMitAllenSaetzen()
    {
        const TLauf L = Starte(
            { "--pruefen", "addieren.brimlo-aufgabe", "klasse/anna.brimlo" }, Ordner.path());
        QCOMPARE(L.Code, 0);
        // A single solution named as a file gets a sentence for each case, which a folder's files
        // do not. Its name is shown as given, with klasse/, and the last line uses the singular.
        QCOMPARE(L.Aus,
            S("Aufgabe „Addieren“: 3 Fälle\n"
              "klasse/anna.brimlo: bestanden (3 von 3)\n"
              "  Fall 1: bestanden.\n"
              "  Fall 2: bestanden.\n"
              "  Fall 3 (verborgen): bestanden.\n"
              "1 von 1 Lösung bestanden.\n"));
        const TLauf B = Starte(
            { "--pruefen", "addieren.brimlo-aufgabe", "klasse/ben.brimlo" }, Ordner.path());
        QCOMPARE(B.Code, 1);
        // The broken rule is said first and does not keep the cases from being run and reported.
        QVERIFY2(B.Aus.contains(S("\n  Zeile 01: Befehl „rex“ ist in dieser Aufgabe nicht "
                                  "erlaubt.\n  Fall 1: Register 1 hat 2 Lampen statt 5.\n")),
            qPrintable(B.Aus));
        // On the teacher's output the hidden case gives its full reason.
        QVERIFY2(B.Aus.contains(S("\n  Fall 3 (verborgen): Register 1 hat 4 Lampen statt 8.\n")),
            qPrintable(B.Aus));
    }

    void dateienUndOrdnerGemischt()
    {
        // An empty folder beside other solutions is passed over without a word, and a missing file
        // is a failed solution. So the total is 2, anna and fehlt, and the exit code 1.
        const TLauf L = Starte({ "--pruefen", "addieren.brimlo-aufgabe", "klasse/anna.brimlo",
                                   "leer", "fehlt.brimlo" },
            Ordner.path());
        QCOMPARE(L.Code, 1);
        QVERIFY2(L.Aus.endsWith(S("fehlt.brimlo: Fehler: Datei: „fehlt.brimlo“ lässt sich nicht "
                                  "lesen (nicht gefunden).\n1 von 2 Lösungen bestanden.\n")),
            qPrintable(L.Aus));
    }

    // Each row is a call that must be refused as a whole; the texts are compared to the last
    // character, line end included.
    void falscherAufruf_data()
    {
        QTest::addColumn<QStringList>("Argumente");
        QTest::addColumn<QString>("Fehler");
        QTest::newRow("Aufgabe fehlt")
            << QStringList { "--pruefen", "gibtsnicht.brimlo-aufgabe", "klasse" }
            << S("brimlo: die Aufgabe „gibtsnicht.brimlo-aufgabe“ lässt sich nicht lesen (nicht "
                 "gefunden)\n");
        QTest::newRow("Aufgabe fehlerhaft")
            << QStringList { "--pruefen", "kaputt.brimlo-aufgabe", "klasse" }
            << S("brimlo: Datei: Fehler in Zeile 3 von „kaputt.brimlo-aufgabe“: unbekannte "
                 "Angabe „Titl“ (erwartet: Titel, Text, Befehle, Zeilen, Schritte, Fall, Fall "
                 "verborgen, Register 1, Register 2 oder SpeicherRegister).\n");
        // A valid file of the wrong kind: the message names what it is instead of merely rejecting
        // the first line.
        QTest::newRow("Programm statt Aufgabe")
            << QStringList { "--pruefen", "klasse/anna.brimlo", "klasse" }
            << S("brimlo: Datei: Fehler in Zeile 1 von „klasse/anna.brimlo“: das ist ein "
                 "Brimlo-Programm, keine Aufgabe (die erste Zeile muss „Brimlo-Aufgabe 1“ "
                 "lauten).\n");
        QTest::newRow("keine Lösung genannt")
            << QStringList { "--pruefen", "addieren.brimlo-aufgabe" }
            << S("brimlo: „--pruefen“ braucht eine Aufgabe und mindestens eine Lösung. Hilfe: "
                 "brimlo --help\n");
        // The same folder that is passed over in dateienUndOrdnerGemischt is an error when nothing
        // else is named, since there is nothing to grade.
        QTest::newRow("leerer Ordner")
            << QStringList { "--pruefen", "addieren.brimlo-aufgabe", "leer" }
            << S("brimlo: keine Lösung gefunden (kein Brimlo-Programm „*.brimlo“ in den "
                 "genannten Ordnern)\n");
        QTest::newRow("--rueckmeldung allein")
            << QStringList { "--rueckmeldung", "rueck", "klasse" }
            << S("brimlo: „--rueckmeldung“ gilt nur zusammen mit „--pruefen“. Hilfe: brimlo "
                 "--help\n");
        // Neither the first nor the last folder wins; a repeated option is refused.
        QTest::newRow("zwei Rückmeldungsordner") << QStringList { "--pruefen",
            "addieren.brimlo-aufgabe", "klasse", "--rueckmeldung", "a", "--rueckmeldung",
            "b" } << S("brimlo: „--rueckmeldung“ nimmt nur einen Ordner. Hilfe: brimlo --help\n");
        QTest::newRow("--csv allein")
            << QStringList { "--csv", "klasse" }
            << S("brimlo: „--csv“ gilt nur zusammen mit „--pruefen“. Hilfe: brimlo --help\n");
    }

    void falscherAufruf()
    {
        QFETCH(QStringList, Argumente);
        QFETCH(QString, Fehler);
        const TLauf L = Starte(Argumente, Ordner.path());
        QCOMPARE(L.Code, 2);
        QCOMPARE(L.Fehler, Fehler);
        // Nothing on stdout, so a script that collects the results cannot mistake a refused call
        // for a grading.
        QCOMPARE(L.Aus, QString());
    }

    void hilfeNenntPruefen()
    {
        const TLauf L = Starte({ "--help" }, Ordner.path());
        QCOMPARE(L.Code, 0);
        // Looks for single parts, so that the rest of the help can change without touching this
        // test.
        for (const char* Teil : { "--pruefen AUFGABE LÖSUNG...", "--csv", "*.brimlo",
                 "--rueckmeldung ORDNER", "brimlo --pruefen AUFGABE -- -olaf.brimlo",
                 "Optionen dürfen vor und nach den Dateien stehen." })
            QVERIFY2(L.Aus.contains(S(Teil)), Teil);
    }
};

// Runs without a GUI application, so the test itself needs no display either.
QTEST_GUILESS_MAIN(PruefenTest)
#include "Pruefen_test.moc"
