#include "Einstellungen.h"

#include "Dateiarbeit.h"
#include "Lesezugriff.h"
#include "Programmdatei.h"

#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace Einstellungen {
namespace {

    // A real settings file holds a few lines; anything larger is no settings file of ours and
    // would freeze each step of the zoom while Qt reads it.
    constexpr std::size_t GroessteDatei = 64 * 1024;

    std::string Name() { return Dateiarbeit::BytesAusName(Pfad()).toStdString(); }

    // The whole path: the user has to find the file.
    std::string Gezeigt(const std::string& Bytes) { return Programmdatei::Harmlos(Bytes, 200); }

    // Once, however often it is asked: every addition reads its settings at the start, and
    // each zoom step reads again.
    void Melden(const std::string& Text)
    {
        static std::string Gemeldet;
        if (Gemeldet == Text)
            return;
        Gemeldet = Text;
        std::fprintf(stderr, "brimlo: %s\n", Text.c_str());
        std::fflush(stderr);
    }

    // Checked without reading and without waiting: a pipe or a device in its place would
    // otherwise hold the start before any window appears. A missing file is the defaults.
    bool Lesbar(const std::string& Datei)
    {
        const Lesezugriff::TGelesen G = Lesezugriff::Pruefen(Datei, GroessteDatei);
        if (G.Grund.empty())
            return true;
        if (G.Fehlernummer != ENOENT)
            Melden("die Einstellungen „" + Gezeigt(Datei) + "“ werden nicht gelesen (" + G.Grund
                + "); es gelten die Voreinstellungen");
        return false;
    }

    // A file of our own in place of a link or of something that is no settings file: written
    // beside it, then renamed over it, so that the link's target is never written and a
    // failure leaves the old entry as it was. The values still readable through it are kept.
    void Ersetzen(const std::string& Datei, const QString& Schluessel, const QVariant& Wert)
    {
        const std::size_t Schraeg = Datei.find_last_of('/');
        std::string Neu
            = (Schraeg == std::string::npos ? std::string(".") : Datei.substr(0, Schraeg))
            + "/.brimlo.conf-XXXXXX";
        const int Fd = ::mkstemp(Neu.data());
        if (Fd < 0)
            return;
        ::close(Fd);
        {
            QSettings Ziel(
                Dateiarbeit::NameAusBytes(QByteArray::fromStdString(Neu)), QSettings::IniFormat);
            if (Lesbar(Datei)) {
                const QSettings Alt(Pfad(), QSettings::IniFormat);
                for (const QString& K : Alt.allKeys())
                    Ziel.setValue(K, Alt.value(K));
            }
            Ziel.setValue(Schluessel, Wert);
            Ziel.sync();
            if (Ziel.status() != QSettings::NoError) {
                ::unlink(Neu.c_str());
                return;
            }
        }
        if (::rename(Neu.c_str(), Datei.c_str()) != 0)
            ::unlink(Neu.c_str());
    }

}

QString Pfad()
{
    return Dateiarbeit::XdgOrdner("XDG_CONFIG_HOME", "/.config")
        + QStringLiteral("/brimlo/brimlo.conf");
}

QVariant Lesen(const QString& Schluessel)
{
    if (!Lesbar(Name()))
        return {};
    return QSettings(Pfad(), QSettings::IniFormat).value(Schluessel);
}

void Merken(const QString& Schluessel, const QVariant& Wert)
{
    const std::string Datei = Name();
    struct stat Status { };
    if (::lstat(Datei.c_str(), &Status) == 0) {
        if (S_ISLNK(Status.st_mode)) {
            Melden("die Einstellungen „" + Gezeigt(Datei)
                + "“ sind eine symbolische Verknüpfung; sie wird durch eine eigene Datei "
                  "ersetzt, ihr Ziel bleibt unverändert");
            Ersetzen(Datei, Schluessel, Wert);
            return;
        }
        if (!S_ISREG(Status.st_mode) || static_cast<std::size_t>(Status.st_size) > GroessteDatei) {
            Lesbar(Datei);
            Ersetzen(Datei, Schluessel, Wert);
            return;
        }
    }
    QSettings Einstellungsdatei(Pfad(), QSettings::IniFormat);
    Einstellungsdatei.setValue(Schluessel, Wert);
    Einstellungsdatei.sync();
}

}
