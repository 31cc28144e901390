#include "Befehlszeile.h"

#include <QCommandLineParser>

namespace {

const QString Hilfe = QString::fromUtf8(
    "Aufruf: brimlo [Optionen] [datei]\n"
    "        brimlo --pruefen AUFGABE LÖSUNG... [--csv]\n"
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
    "                 *.brimlo darin) mit den Fällen der AUFGABE (.brimlo-aufgabe) und\n"
    "                 zeigt je Lösung das Ergebnis, ohne Fenster und ohne Bildschirm.\n"
    "                 Rückgabewert: 0 alle bestanden, 1 nicht alle, 2 Aufgabe oder\n"
    "                 Befehlszeile fehlerhaft\n"
    "  --csv          mit --pruefen: eine Tabelle (durch ; getrennt, UTF-8) für die\n"
    "                 Tabellenkalkulation statt des Textes\n"
    "\n"
    "Argumente:\n"
    "  datei          Brimlo-Programm oder Aufgabe (.brimlo-aufgabe), die nach dem Start\n"
    "                 geöffnet wird\n"
    "\n"
    "Ohne grafische Oberfläche starte es so: xvfb-run -a brimlo\n");

QString Fehler(const QString& Was)
{
    return QStringLiteral("brimlo: %1. Hilfe: brimlo --help\n").arg(Was);
}

// The parser names an unknown option without its dashes, and splits "-xyz" into letters; the
// user recognises what they typed.
QString Unbekannt(const QStringList& Argumente)
{
    for (qsizetype i = 1; i < Argumente.size(); ++i) {
        const QString& A = Argumente[i];
        if (A == QLatin1String("--"))
            break;
        if (!A.startsWith(QLatin1Char('-')) || A == QLatin1String("-"))
            continue;
        if (A == QLatin1String("--help") || A == QLatin1String("--version")
            || A == QLatin1String("--kontrast") || A.startsWith(QLatin1String("--zoom="))
            || A.startsWith(QLatin1String("--pruefen=")) || A == QLatin1String("--csv"))
            continue;
        if (A == QLatin1String("--zoom") || A == QLatin1String("--pruefen")) {
            ++i;
            continue;
        }
        bool NurKurze = !A.startsWith(QLatin1String("--"));
        for (qsizetype k = 1; NurKurze && k < A.size(); ++k)
            NurKurze = A[k] == QLatin1Char('h') || A[k] == QLatin1Char('v');
        if (!NurKurze)
            return A;
    }
    return {};
}

}

TBefehlszeile BefehlszeileLesen(const QStringList& Alle)
{
    // The toolkit's own two options that choose the display, taken out here, since the parser
    // would read "-platform" as letters. Any other single-dash word stays unknown, after "--"
    // everything is a file name, and the word after "--pruefen" or "--zoom" is always its value.
    TBefehlszeile Ergebnis;
    QStringList Argumente;
    for (qsizetype i = 0; i < Alle.size(); ++i) {
        const QString& A = Alle[i];
        if (A == QLatin1String("--")) {
            Argumente << Alle.mid(i);
            break;
        }
        if (i > 0 && (A == QLatin1String("--pruefen") || A == QLatin1String("--zoom"))) {
            Argumente << Alle.mid(i, 2);
            ++i;
            continue;
        }
        if (i == 0 || (A != QLatin1String("-platform") && A != QLatin1String("-display"))) {
            Argumente << A;
            continue;
        }
        if (i + 1 == Alle.size()) {
            Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
            Ergebnis.Text = Fehler(QString::fromUtf8("„%1“ braucht einen Namen").arg(A));
            return Ergebnis;
        }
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
    Parser.addOption(HilfeOption);
    Parser.addOption(VersionOption);
    Parser.addOption(ZoomOption);
    Parser.addOption(KontrastOption);
    Parser.addOption(PruefenOption);
    Parser.addOption(CsvOption);

    const QString Groessen = QStringLiteral("100, 125, 150, 175 oder 200");
    if (!Parser.parse(Argumente)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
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
    const QStringList Dateien = Parser.positionalArguments();
    const bool Pruefen = Parser.isSet(PruefenOption);
    if (!Pruefen && Parser.isSet(CsvOption)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
        Ergebnis.Text = Fehler(QString::fromUtf8("„--csv“ gilt nur zusammen mit „--pruefen“"));
        return Ergebnis;
    }
    if (Parser.isSet(ZoomOption)) {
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
    if (Pruefen && !Parser.isSet(HilfeOption) && !Parser.isSet(VersionOption)) {
        if (Parser.values(PruefenOption).size() > 1 || Dateien.isEmpty()) {
            Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
            Ergebnis.Text = Fehler(Dateien.isEmpty()
                    ? QString::fromUtf8("„--pruefen“ braucht eine Aufgabe und mindestens eine "
                                        "Lösung")
                    : QString::fromUtf8("„--pruefen“ nimmt nur eine Aufgabe"));
            return Ergebnis;
        }
        Ergebnis.Aktion = TBefehlszeile::TAktion::Pruefen;
        Ergebnis.Aufgabe = Parser.value(PruefenOption);
        Ergebnis.Loesungen = Dateien;
        Ergebnis.Csv = Parser.isSet(CsvOption);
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
