#include "Befehlszeile.h"

#include <QCommandLineParser>

namespace {

const QString Hilfe = QString::fromUtf8(
    "Aufruf: brimlo [Optionen] [datei]\n"
    "Brimlo " BRIMLO_VERSION ": ein Registerrechner zum Lernen: Lampen, Zeilen, Befehle.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe\n"
    "  -v, --version  zeigt die Version\n"
    "\n"
    "Argumente:\n"
    "  datei          Brimlo-Programm, das nach dem Start geöffnet wird\n"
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
        if (A == QLatin1String("--help") || A == QLatin1String("--version"))
            continue;
        bool NurKurze = !A.startsWith(QLatin1String("--"));
        for (qsizetype k = 1; NurKurze && k < A.size(); ++k)
            NurKurze = A[k] == QLatin1Char('h') || A[k] == QLatin1Char('v');
        if (!NurKurze)
            return A;
    }
    return {};
}

}

TBefehlszeile BefehlszeileLesen(const QStringList& Argumente)
{
    QCommandLineParser Parser;
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption HilfeOption(
        QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption VersionOption(
        QStringList { QStringLiteral("v"), QStringLiteral("version") });
    Parser.addOption(HilfeOption);
    Parser.addOption(VersionOption);

    TBefehlszeile Ergebnis;
    if (!Parser.parse(Argumente)) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
        const QString Option = Unbekannt(Argumente);
        Ergebnis.Text
            = Fehler(Option.isEmpty() ? QStringLiteral("ungültige Befehlszeile")
                                      : QString::fromUtf8("unbekannte Option „%1“").arg(Option));
        return Ergebnis;
    }
    const QStringList Dateien = Parser.positionalArguments();
    if (Dateien.size() > 1) {
        Ergebnis.Aktion = TBefehlszeile::TAktion::Fehler;
        Ergebnis.Text = Fehler(
            QString::fromUtf8("zu viele Argumente (%1); erwartet wird höchstens eine Datei")
                .arg(Dateien.size()));
        return Ergebnis;
    }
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
