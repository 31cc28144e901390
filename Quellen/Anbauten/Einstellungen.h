// The settings the additions remember between starts (zoom, contrast, tempo, ...): one file,
// brimlo/brimlo.conf in the user's configuration folder. A missing, unreadable or broken file
// reads as the defaults, and a file that cannot be written only loses the setting.
#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace Einstellungen {

// $XDG_CONFIG_HOME/brimlo/brimlo.conf, else ~/.config/brimlo/brimlo.conf.
QString Pfad();
std::unique_ptr<QSettings> Oeffnen();

}
