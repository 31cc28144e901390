#include "Einstellungen.h"

#include "Dateiarbeit.h"

#include <QSettings>

namespace Einstellungen {

QString Pfad()
{
    return Dateiarbeit::XdgOrdner("XDG_CONFIG_HOME", "/.config")
        + QStringLiteral("/brimlo/brimlo.conf");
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
