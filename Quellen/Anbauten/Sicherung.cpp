#include "Sicherung.h"

#include "Programmdatei.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sicherung {

namespace {

    // A copy is a program file like any other.
    const QString Endung = Dateiarbeit::Q(Programmdatei::Endung);
    const QString Sperrendung = QStringLiteral(".sperre");

    QString Zustandsordner()
    {
        // Qt 6.4 has no QStandardPaths::StateLocation.
        return Dateiarbeit::XdgOrdner("XDG_STATE_HOME", "/.local/state")
            + QStringLiteral("/brimlo");
    }

    QByteArray N(const QString& Pfad) { return QFile::encodeName(Pfad); }

    // A lock file opened to try its lock, never followed to another file nor waited for.
    int SperreOeffnen(const QString& Pfad)
    {
        return ::open(N(Pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }

    // The session a file of the folder belongs to: its name up to the first dot. Files whose name
    // starts with a dot are a lock being made (below) and belong to nobody yet.
    QString IdVon(const QString& Name)
    {
        const qsizetype Punkt = Name.indexOf(u'.');
        return Punkt > 0 ? Name.left(Punkt) : QString();
    }

    // Whether session Id has ended: its lock file is gone, or nobody holds its lock. A session
    // that is still running holds it from before its first copy on (a crash or kill -9 frees it
    // with the process), so a live copy is never taken for an ended one.
    bool Beendet(const QString& Ordner, const QString& Id)
    {
        const int Fd = SperreOeffnen(Ordner + u'/' + Id + Sperrendung);
        if (Fd < 0)
            return errno == ENOENT;
        const bool Frei = ::flock(Fd, LOCK_EX | LOCK_NB) == 0;
        ::close(Fd);
        return Frei;
    }

    struct TKopie {
        QString Pfad;
        qint64 Zeit = 0;
    };

    // The ended sessions' copies, newest first, and the files of ended owners that are no copy
    // (temporary files of a write that was cut, locks left behind).
    void Lesen(const QString& Ordner, std::vector<TKopie>& Kopien, QStringList& Reste)
    {
        const QDir Verzeichnis(Ordner);
        const QFileInfoList Dateien = Verzeichnis.entryInfoList(QDir::Files | QDir::System);
        std::map<QString, bool> Ende;
        for (const QFileInfo& Datei : Dateien) {
            const QString Id = IdVon(Datei.fileName());
            if (Id.isEmpty())
                continue;
            auto Stelle = Ende.find(Id);
            if (Stelle == Ende.end())
                Stelle = Ende.emplace(Id, Beendet(Ordner, Id)).first;
            if (!Stelle->second)
                continue;
            if (Datei.fileName() == Id + Endung && Datei.isFile() && !Datei.isSymLink())
                Kopien.push_back(
                    { Datei.absoluteFilePath(), Datei.lastModified().toMSecsSinceEpoch() });
            else if (Datei.fileName() != Id + Sperrendung)
                Reste << Datei.absoluteFilePath();
        }
        std::sort(Kopien.begin(), Kopien.end(), [](const TKopie& A, const TKopie& B) {
            return A.Zeit != B.Zeit ? A.Zeit > B.Zeit : A.Pfad > B.Pfad;
        });
    }

}

QString Ordner() { return Zustandsordner() + QStringLiteral("/sitzungen"); }

void Aufraeumen()
{
    const QString Alt = Zustandsordner();
    const QString Neu = Ordner();
    // The one-file layout: its copies become ended sessions of the time they were written, so
    // that the newest of them is the one restored first.
    // Of two copies of the same time, the later name is taken for the newer.
    for (const char* Name : { "1-voriges.brimlo", "2-letztes.brimlo" }) {
        const QFileInfo Datei(Alt + u'/' + QLatin1String(Name + 2));
        if (!Datei.isFile() || Datei.isSymLink() || Dateiarbeit::PrivatenOrdnerAnlegen(Neu) != 0)
            continue;
        const QString Ziel = QStringLiteral("%1/alt-%2-%3")
                                 .arg(Neu)
                                 .arg(Datei.lastModified().toMSecsSinceEpoch())
                                 .arg(QString::fromLatin1(Name));
        if (!QFileInfo::exists(Ziel))
            std::rename(N(Datei.absoluteFilePath()).constData(), N(Ziel).constData());
    }
    if (!QFileInfo(Neu).isDir())
        return;
    std::vector<TKopie> Kopien;
    QStringList Reste;
    Lesen(Neu, Kopien, Reste);
    for (const QString& Rest : Reste)
        QFile::remove(Rest);
    // A lock a start-up was cut in making before it could name it; its owner, if it still
    // runs, holds it.
    const QStringList Halbe = QDir(Neu).entryList(
        { QStringLiteral(".*") + Sperrendung }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& Halb : Halbe) {
        const QString Pfad = Neu + u'/' + Halb;
        const int Fd = SperreOeffnen(Pfad);
        if (Fd >= 0 && ::flock(Fd, LOCK_EX | LOCK_NB) == 0)
            QFile::remove(Pfad);
        if (Fd >= 0)
            ::close(Fd);
    }
    for (std::size_t i = Behalten; i < Kopien.size(); ++i) {
        const QString Id = IdVon(QFileInfo(Kopien[i].Pfad).fileName());
        // Deleted with its lock held, so that no other start-up takes it for a free one.
        const int Fd = SperreOeffnen(Neu + u'/' + Id + Sperrendung);
        if (Fd >= 0 && ::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(Fd);
            continue;
        }
        QFile::remove(Kopien[i].Pfad);
        if (Fd >= 0) {
            QFile::remove(Neu + u'/' + Id + Sperrendung);
            ::close(Fd);
        }
    }
}

QStringList BeendeteKopien()
{
    std::vector<TKopie> Kopien;
    QStringList Reste;
    Lesen(Ordner(), Kopien, Reste);
    // A copy of the one-file layout that start-up could not take in (a read-only folder) is
    // still found where it lies.
    for (const char* Name : { "letztes.brimlo", "voriges.brimlo" }) {
        const QFileInfo Datei(Zustandsordner() + u'/' + QLatin1String(Name));
        if (Datei.isFile())
            Kopien.push_back(
                { Datei.absoluteFilePath(), Datei.lastModified().toMSecsSinceEpoch() });
    }
    // Newest first; of two of the same time, letztes before voriges.
    std::stable_sort(Kopien.begin(), Kopien.end(),
        [](const TKopie& A, const TKopie& B) { return A.Zeit > B.Zeit; });
    QStringList Pfade;
    for (const TKopie& Kopie : Kopien)
        Pfade << Kopie.Pfad;
    return Pfade;
}

TSitzung::TSitzung()
{
    // Start time first, so that the names sort by age; the process id and a count of the
    // windows of this process make it unique.
    static int Fenster = 0;
    Id = QStringLiteral("%1-%2-%3")
             .arg(QDateTime::currentMSecsSinceEpoch())
             .arg(::getpid())
             .arg(++Fenster);
}

TSitzung::~TSitzung()
{
    if (Sperre >= 0)
        ::close(Sperre);
}

QString TSitzung::Kopiepfad() const { return Ordner() + u'/' + Id + Endung; }

int TSitzung::Sperren()
{
    if (Sperre >= 0)
        return 0;
    const QString Verzeichnis = Ordner();
    if (const int Fehler = Dateiarbeit::PrivatenOrdnerAnlegen(Verzeichnis))
        return Fehler;
    // Locked under a name nobody looks at, then renamed: the lock file never shows unlocked,
    // so no other start-up takes this session for an ended one.
    const QString Neu = Verzeichnis + QStringLiteral("/.") + Id + Sperrendung;
    const int Fd
        = ::open(N(Neu).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Fd < 0)
        return errno;
    if (::flock(Fd, LOCK_EX | LOCK_NB) != 0
        || ::rename(N(Neu).constData(), N(Verzeichnis + u'/' + Id + Sperrendung).constData())
            != 0) {
        const int Fehler = errno;
        ::unlink(N(Neu).constData());
        ::close(Fd);
        return Fehler ? Fehler : -1;
    }
    Sperre = Fd;
    return 0;
}

}
