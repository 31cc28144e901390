// The settings the additions remember between starts (zoom, contrast, tempo, ...): one file,
// brimlo/brimlo.conf in the user's configuration folder. A missing, unreadable or broken file
// reads as the defaults, and so does one that is no plain file or is larger than a settings
// file can be (one line on stderr says so); a file that cannot be written only loses the
// setting. Saving never writes through a symbolic link: the link is replaced by a file.
#pragma once

#include <QString>
#include <QVariant>

namespace Einstellungen {

// $XDG_CONFIG_HOME/brimlo/brimlo.conf, else ~/.config/brimlo/brimlo.conf.
QString Pfad();
// The value kept under Schluessel, invalid when there is none.
QVariant Lesen(const QString& Schluessel);
// Written at once; a file that cannot be written only loses the value.
void Merken(const QString& Schluessel, const QVariant& Wert);

}
