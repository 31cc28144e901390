#include "Einstellungen.h"

#include <QDir>
#include <QSettings>

namespace Einstellungen {

QString Pfad()
{
    // Only an absolute XDG_CONFIG_HOME counts, as the XDG rule says.
    QString Basis = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (Basis.isEmpty() || QDir::isRelativePath(Basis))
        Basis = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(Basis) + QStringLiteral("/brimlo/brimlo.conf");
}

QVariant Lesen(const QString& Schluessel)
{
    return QSettings(Pfad(), QSettings::IniFormat).value(Schluessel);
}

void Merken(const QString& Schluessel, const QVariant& Wert)
{
    QSettings Datei(Pfad(), QSettings::IniFormat);
    Datei.setValue(Schluessel, Wert);
    Datei.sync();
}

}
