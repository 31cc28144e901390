#include "Sprechform.h"

#include "Bausteine.h"
#include "Maschine.h"

#include <QRegularExpression>

QString Zugang::Sprechform(const QString& Text)
{
    QString S = Text;
    // Smileys and the fish are decoration.
    S.replace(QStringLiteral(":)"), QString());
    S.replace(QStringLiteral("><>"), QString());
    S.replace(QStringLiteral("<>"), QStringLiteral(" ungleich "));
    S.replace(QLatin1Char('/'), QStringLiteral(" oder "));
    S.replace(QLatin1Char('&'), QStringLiteral(" und "));
    S.replace(QLatin1Char('"'), QString());
    S.replace(QStringLiteral(" - "), QStringLiteral(", "));
    S.replace(QLatin1Char('('), QStringLiteral(", "));
    S.replace(QLatin1Char(')'), QStringLiteral(", "));
    S.replace(QLatin1Char(';'), QLatin1Char(','));
    // A colon before a number is no pause ("Zeile: 01"), before a word or at the end it is.
    static const QRegularExpression VorZahl(QStringLiteral(":\\s+(?=\\d)"));
    S.replace(VorZahl, QStringLiteral(" "));
    static const QRegularExpression Doppelpunkt(QStringLiteral(":(\\s|$)"));
    S.replace(Doppelpunkt, QStringLiteral(",\\1"));
    // An abbreviation's full stop before "!" or "?" would be read as "Punkt" ("Zeilen-Nr.!").
    static const QRegularExpression PunktVorSatzzeichen(QStringLiteral("\\.(?=[!?])"));
    S.remove(PunktVorSatzzeichen);
    static const QRegularExpression Leerraum(QStringLiteral("\\s+"));
    S.replace(Leerraum, QStringLiteral(" "));
    static const QRegularExpression Kommas(QStringLiteral("\\s*,(\\s*,)*"));
    S.replace(Kommas, QStringLiteral(","));
    static const QRegularExpression KommaVorSatzende(QStringLiteral(",\\s*([.!?]|$)"));
    S.replace(KommaVorSatzende, QStringLiteral("\\1"));
    S.replace(QStringLiteral(","), QStringLiteral(", "));
    S.replace(QStringLiteral(",  "), QStringLiteral(", "));
    return S.trimmed();
}

QString Zugang::Zellensprache(const QString& Zelltext)
{
    static const QString Pfeil = Bausteine::Q(Texte::Pfeil);
    static const QString Ausgefuehrt = Bausteine::Q(Texte::Ausgefuehrt);
    if (Zelltext == Pfeil)
        return QStringLiteral("aktuelle Zeile");
    if (Zelltext == Ausgefuehrt)
        return QStringLiteral("ausgeführt");
    return Sprechform(Zelltext);
}
