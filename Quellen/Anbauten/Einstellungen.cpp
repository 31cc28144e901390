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

std::unique_ptr<QSettings> Oeffnen()
{
    return std::make_unique<QSettings>(Pfad(), QSettings::IniFormat);
}

}
