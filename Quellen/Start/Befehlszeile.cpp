/*
 * Turns the program's argument list into a TBefehlszeile: an action, its texts and the option
 * values. A first pass takes out the display options for the toolkit and rewrites a --pruefen
 * without a value; QCommandLineParser then reads the rest. The checks that follow run in a fixed
 * order, and the first fault returns at once with the action Fehler and a German message. The
 * small word tests serve both the first pass and Unbekannt(), which finds the option to quote
 * after a failed parse.
 */
#include "Befehlszeile.h"

#include <QCommandLineParser>

#include <algorithm>
#include <iterator>

namespace {

// BRIMLO_VERSION must be a string literal, since it is joined to its neighbours at compile time.
// Options and zoom sizes are listed here by hand and have to be kept in step with
// BefehlszeileLesen.
const QString Hilfe = QString::fromUtf8(
    "Aufruf: brimlo [Optionen] [datei]\n"
    "        brimlo --pruefen AUFGABE LÖSUNG... [--csv] [--rueckmeldung ORDNER]\n"
    "Brimlo " BRIMLO_VERSION ": ein Registerrechner zum Lernen: Lampen, Zeilen, Befehle.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe\n"
    "  -v, --version  zeigt die Version\n"
    "  --zoom N       Fenstergröße für diesen Start: 100, 125, 150, 175 oder 200 %\n"
    "  --kontrast     hoher Kontrast für diesen Start\n"
    "  -platform NAME, -display NAME\n"
    "                 wählen die grafische Oberfläche, wie in jedem Qt-Programm\n"
    "  --pruefen AUFGABE LÖSUNG...\n"
    "                 prüft jede LÖSUNG (ein Brimlo-Programm oder ein Ordner: alle\n"
    "                 *.brimlo darin und in seinen Unterordnern) mit den Fällen der\n"
    "                 AUFGABE (.brimlo-aufgabe) und zeigt je Datei das Ergebnis, ohne\n"
    "                 Fenster und ohne Bildschirm; jede andere Datei im Ordner steht als\n"
    "                 „nicht geprüft“ da. Rückgabewert: 0 alle bestanden, 1 nicht alle,\n"
    "                 2 Aufgabe, Befehlszeile oder Ausgabe fehlerhaft\n"
    "  --csv          mit --pruefen: eine Tabelle (durch ; getrennt, UTF-8) für die\n"
    "                 Tabellenkalkulation statt des Textes\n"
    "  --rueckmeldung ORDNER\n"
    "                 mit --pruefen: je Lösung eine Textdatei mit ihrem Ergebnis in\n"
    "                 ORDNER (nicht im geprüften Ordner)\n"
    "  --             danach ist jedes Argument eine Datei, auch eine, die mit „-“\n"
    "                 beginnt (brimlo --pruefen AUFGABE -- -olaf.brimlo)\n"
    "\n"
    "Optionen dürfen vor und nach den Dateien stehen.\n"
    "\n"
    "Argumente:\n"
    "  datei          Brimlo-Programm oder Aufgabe (.brimlo-aufgabe), die nach dem Start\n"
    "                 geöffnet wird\n"
    "\n"
    "Ohne grafische Oberfläche starte es so: xvfb-run -a brimlo\n");

// Brimlo's long options, those that stand alone and those that take the next word as value.
constexpr const char* Schalter[] = { "--help", "--version", "--kontrast", "--csv" };
// An option with a value belongs here as well as in the parser. If it were missing, the first pass
// would examine its value as a word of its own, and Unbekannt() could quote the option as unknown.
constexpr const char* MitWert[] = { "--zoom", "--pruefen", "--rueckmeldung" };

bool IstSchalter(const QString& A)
{
    return std::any_of(std::begin(Schalter), std::end(Schalter),
        [&](const char* O) { return A == QLatin1String(O); });
}

bool IstMitWert(const QString& A)
{
    return std::any_of(std::begin(MitWert), std::end(MitWert),
        [&](const char* O) { return A == QLatin1String(O); });
}

// "--zoom=150": the value in the same word.
bool IstMitWertImWort(const QString& A)
{
    return std::any_of(std::begin(MitWert), std::end(MitWert),
        [&](const char* O) { return A.startsWith(QLatin1String(O) + QLatin1Char('=')); });
}

// Brimlo's own options: after "--pruefen" such a word is an option, any other word the
// exercise ("--pruefen -display" grades an exercise named "-display").
bool EigeneOption(const QString& A)
{
    return IstSchalter(A) || IstMitWert(A) || IstMitWertImWort(A) || A == QLatin1String("--")
        || A == QLatin1String("-h") || A == QLatin1String("-v");
}

QString Fehler(const QString& Was)
{
    return QStringLiteral("brimlo: %1. Hilfe: brimlo --help\n").arg(Was);
}

// The parser names an unknown option without its dashes, and splits "-xyz" into letters; the
// user recognises what they typed.
QString Unbekannt(const QStringList& Argumente)
{
    // Starts at 1 because the first entry is the program name.
    for (qsizetype i = 1; i < Argumente.size(); ++i) {
        const QString& A = Argumente[i];
        if (A == QLatin1String("--"))
            break;
        if (!A.startsWith(QLatin1Char('-')) || A == QLatin1String("-"))
            continue;
        if (IstSchalter(A) || IstMitWertImWort(A))
            continue;
        if (IstMitWert(A)) {
            // Skips the value, so in "--zoom -5" the "-5" is not reported as an unknown option.
            ++i;
            continue;
        }
        // A single-dash word passes when it consists of h and v alone: "-hv" is accepted, while
        // "-hx" is returned whole, as typed.
        bool NurKurze = !A.startsWith(QLatin1String("--"));
        for (qsizetype k = 1; NurKurze && k < A.size(); ++k)
            NurKurze = A[k] == QLatin1Char('h') || A[k] == QLatin1Char('v');
        if (!NurKurze)
            return A;
    }
    // Empty when no word is unknown, for example when a final "--rueckmeldung" lacks its value;
    // the caller then uses a general message.
    return {};
}

}

TBefehlszeile BefehlszeileLesen(const QStringList& Alle)
{
    // The toolkit's own two options that choose the display, taken out here, since the parser
    // would read "-platform" as letters. Any other single-dash word stays unknown, after "--"
    // everything is a file name, and the word after "--zoom" or "--rueckmeldung" is always its
    // value, as the one after "--pruefen" unless it is one of Brimlo's own options.
    TBefehlszeile Ergebnis;
    QStringList Argumente;
    for (qsizetype i = 0; i < Alle.size(); ++i) {
        const QString& A = Alle[i];
        if (A == QLatin1String("--")) {
            // Passes on the "--" itself too, so that the parser also treats the words behind it as
            // files.
            Argumente << Alle.mid(i);
            break;
        }
        // "--pruefen --csv AUFGABE ...": the exercise is then the first file.
        if (i > 0 && A == QLatin1String("--pruefen")
            && (i + 1 == Alle.size() || EigeneOption(Alle[i + 1]))) {
            // The explicit empty value keeps the parser from taking the next option as the
            // exercise, or from failing when no word follows.
            Argumente << QStringLiteral("--pruefen=");
            continue;
        }
        if (i > 0 && IstMitWert(A)) {
            // The option and its value are copied together, so a value such as "-platform" or "--"
            // is not examined by the tests of this loop. At the end of the list mid() returns the
            // option alone, and the parser reports the missing value.
            Argumente << Alle.mid(i, 2);
            ++i;
            continue;
        }
        // The program name is passed on unexamined, since the parser expects it as first entry.
        if (i == 0 || (A != QLatin1String("-platform") && A != QLatin1String("-display"))) {
            Argumente << A;
            continue;
        }
        if (i + 1 == Alle.size()) {
            Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
            Ergebnis.Text = Fehler(QString::fromUtf8("„%1“ braucht einen Namen").arg(A));
            return Ergebnis;
        }
        // Takes the option and the following word: "-platform offscreen" adds both to Toolkit and
        // nothing to Argumente.
        Ergebnis.Toolkit << A << Alle[++i];
    }

    QCommandLineParser Parser;
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption HilfeOption(
        QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption VersionOption(
        QStringList { QStringLiteral("v"), QStringLiteral("version") });
    const QCommandLineOption ZoomOption(QStringLiteral("zoom"), QString(), QStringLiteral("N"));
    const QCommandLineOption KontrastOption(QStringLiteral("kontrast"));
    const QCommandLineOption PruefenOption(
        QStringLiteral("pruefen"), {}, QStringLiteral("AUFGABE"));
    const QCommandLineOption CsvOption(QStringLiteral("csv"));
    const QCommandLineOption RueckmeldungOption(
        QStringLiteral("rueckmeldung"), {}, QStringLiteral("ORDNER"));
    Parser.addOption(HilfeOption);
    Parser.addOption(VersionOption);
    Parser.addOption(ZoomOption);
    Parser.addOption(KontrastOption);
    Parser.addOption(PruefenOption);
    Parser.addOption(CsvOption);
    Parser.addOption(RueckmeldungOption);

    const QString Groessen = QStringLiteral("100, 125, 150, 175 oder 200");
    if (!Parser.parse(Argumente)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
        // A final --zoom without a size gets a message listing the sizes, but an unknown option
        // elsewhere is reported first.
        if (Argumente.size() > 1 && Argumente.back() == QLatin1String("--zoom")
            && Unbekannt(Argumente).isEmpty()) {
            Ergebnis.Text
                = Fehler(QString::fromUtf8("--zoom braucht eine Größe: %1").arg(Groessen));
            return Ergebnis;
        }
        const QString Option = Unbekannt(Argumente);
        Ergebnis.Text
            = Fehler(Option.isEmpty() ? QStringLiteral("ungültige Befehlszeile")
                                      : QString::fromUtf8("unbekannte Option „%1“").arg(Option));
        return Ergebnis;
    }
    QStringList Dateien = Parser.positionalArguments();
    const bool Pruefen = Parser.isSet(PruefenOption);
    // This check and the next two run before help and version are looked at, so "--csv --help" is
    // an error too.
    if (!Pruefen && Parser.isSet(RueckmeldungOption)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
        Ergebnis.Text
            = Fehler(QString::fromUtf8("„--rueckmeldung“ gilt nur zusammen mit „--pruefen“"));
        return Ergebnis;
    }
    if (!Pruefen && Parser.isSet(CsvOption)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
        Ergebnis.Text = Fehler(QString::fromUtf8("„--csv“ gilt nur zusammen mit „--pruefen“"));
        return Ergebnis;
    }
    if (Parser.isSet(ZoomOption)) {
        // If --zoom is repeated, the last value counts. One trailing percent sign is allowed, so
        // "150%" gives 150; the error message quotes the value as it was typed.
        QString Wert = Parser.value(ZoomOption).trimmed();
        if (Wert.endsWith(QLatin1Char('%')))
            Wert.chop(1);
        bool Zahl = false;
        const int Prozent = Wert.toInt(&Zahl);
        if (!Zahl
            || (Prozent != 100 && Prozent != 125 && Prozent != 150 && Prozent != 175
                && Prozent != 200)) {
            Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
            Ergebnis.Text = Fehler(QString::fromUtf8("ungültige Größe „%1“ für --zoom; erlaubt "
                                                     "sind %2")
                                       .arg(Parser.value(ZoomOption), Groessen));
            return Ergebnis;
        }
        Ergebnis.Groesse = Prozent;
    }
    // Help and version take precedence over grading, so "--pruefen --help" reaches the help text
    // below instead of failing for a missing exercise.
    if (Pruefen && !Parser.isSet(HilfeOption) && !Parser.isSet(VersionOption)) {
        QString Aufgabe = Parser.value(PruefenOption);
        // Completes the rewriting of the first pass: "--pruefen --csv A B" arrives with an empty
        // value and the files A and B, so A becomes the exercise and B remains as solution. This
        // must happen before the test for an empty file list, which would otherwise count the
        // exercise as a solution.
        if (Aufgabe.isEmpty() && Parser.values(PruefenOption).size() == 1 && !Dateien.isEmpty())
            Aufgabe = Dateien.takeFirst();
        if (Parser.values(PruefenOption).size() > 1 || Dateien.isEmpty()
            || Parser.values(RueckmeldungOption).size() > 1) {
            Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
            // If several faults apply, missing files are named first, then a repeated --pruefen,
            // then a repeated --rueckmeldung.
            Ergebnis.Text = Fehler(Dateien.isEmpty()
                    ? QString::fromUtf8("„--pruefen“ braucht eine Aufgabe und mindestens eine "
                                        "Lösung")
                    : Parser.values(PruefenOption).size() > 1
                    ? QString::fromUtf8("„--pruefen“ nimmt nur eine Aufgabe")
                    : QString::fromUtf8("„--rueckmeldung“ nimmt nur einen Ordner"));
            return Ergebnis;
        }
        // Grading returns from this block, so Kontrast is not taken over, while a valid --zoom has
        // already been stored.
        Ergebnis.Aktion = TBefehlszeile::TAktion::Pruefen;
        Ergebnis.Aufgabe = Aufgabe;
        Ergebnis.Loesungen = Dateien;
        Ergebnis.Csv = Parser.isSet(CsvOption);
        Ergebnis.Rueckmeldung = Parser.value(RueckmeldungOption);
        return Ergebnis;
    }
    if (Dateien.size() > 1) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
        Ergebnis.Text = Fehler(
            QString::fromUtf8("zu viele Argumente (%1); erwartet wird höchstens eine Datei")
                .arg(Dateien.size()));
        return Ergebnis;
    }
    Ergebnis.Kontrast = Parser.isSet(KontrastOption);
    // Help wins over version, and either wins over a file. With a file or no argument, Aktion
    // keeps the default of TBefehlszeile.
    if (Parser.isSet(HilfeOption)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Hilfe;
        Ergebnis.Text = Hilfe;
    } else if (Parser.isSet(VersionOption)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Version;
        Ergebnis.Text = QStringLiteral("Brimlo " BRIMLO_VERSION "\n");
    } else if (!Dateien.isEmpty()) {
        Ergebnis.Datei = Dateien.front();
    }
    return Ergebnis;
}
