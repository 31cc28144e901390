/*
 * Opens, reads and writes files through plain POSIX calls and turns the errno of a failure into a
 * short German reason. Lesen and Pruefen share Oeffnen, which hands out a descriptor for regular
 * files only and leaves closing it to them. LeseGrund and SchreibGrund are fixed tables with a
 * general sentence for unlisted numbers. Nothing is kept between calls: an empty Grund or a 0
 * means success.
 */
#include "Lesezugriff.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lesezugriff {
namespace {

    // Why something that is no plain file is not read: "das ist ein Ordner", "das ist keine
    // gewöhnliche Datei" (a pipe, a device, a socket).
    std::string ArtGrund(unsigned Dateiart)
    {
        return Dateiart == S_IFDIR ? LeseGrund(EISDIR) : "das ist keine gewöhnliche Datei";
    }

    // The descriptor of a plain file opened for reading, or -1 with the reason in Ergebnis.
    int Oeffnen(const std::string& Pfad, TGelesen& Ergebnis, struct stat& Status)
    {
        // O_NONBLOCK lets the open of a pipe without a writer return at once, O_NOCTTY keeps a
        // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
        // programs started later.
        const int Fd = ::open(Pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (Fd < 0) {
            Ergebnis.Fehlernummer = errno;
            Ergebnis.Grund = LeseGrund(Ergebnis.Fehlernummer);
            return -1;
        }
        // Checked on the open descriptor, not on the path, so the file tested is the one read. If
        // fstat fails, the Status zeroed by the callers counts as no folder and the number becomes
        // -1.
        if (::fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode)) {
            const bool Ordner = S_ISDIR(Status.st_mode);
            ::close(Fd);
            Ergebnis.Fehlernummer = Ordner ? EISDIR : -1;
            Ergebnis.Grund = ArtGrund(Status.st_mode & S_IFMT);
            return -1;
        }
        return Fd;
    }

}

std::string LeseGrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOENT:
        return "die Datei gibt es nicht";
    case EACCES:
    case EPERM:
        return "keine Berechtigung zum Lesen";
    case EISDIR:
        return "das ist ein Ordner";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case ELOOP:
        return "zu viele symbolische Verknüpfungen";
    case EIO:
        return "Lesefehler des Datenträgers";
    case ENXIO:
        // A socket, or a device without its driver: nothing a pupil saved.
        return "das ist keine gewöhnliche Datei";
    default:
        return "die Datei lässt sich nicht lesen";
    }
}

std::string SchreibGrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return "der Datenträger ist voll";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case EACCES:
    case EPERM:
        return "keine Berechtigung zum Schreiben in diesen Ordner";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "das ist ein Ordner";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case ELOOP:
        return "zu viele symbolische Verknüpfungen";
    case EFBIG:
        return "die Datei wird zu groß";
    case EIO:
        return "Schreibfehler des Datenträgers";
    case EBADF:
        return "die Ausgabe ist geschlossen";
    case EPIPE:
        return "der Empfänger der Ausgabe hat beendet";
    default:
        return "die Datei lässt sich nicht schreiben";
    }
}

TGelesen Lesen(const std::string& Pfad, std::size_t Hoechstens, std::string& Bytes)
{
    TGelesen Ergebnis;
    Bytes.clear();
    struct stat Status { };
    const int Fd = Oeffnen(Pfad, Ergebnis, Status);
    if (Fd < 0)
        return Ergebnis;
    // A plain file never blocks, so the descriptor's O_NONBLOCK changes nothing below.
    Bytes.resize(Hoechstens);
    std::size_t Gelesen = 0;
    // read may deliver less than asked for, so the loop goes on to the limit or the end of the
    // file. With a limit of 10, a file of 14 bytes stops at 10 without an error.
    while (Gelesen < Hoechstens) {
        const ssize_t n = ::read(Fd, Bytes.data() + Gelesen, Hoechstens - Gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Ergebnis.Fehlernummer = errno;
            // The file was open already, so reasons such as a missing file no longer fit: all but
            // EISDIR are worded as a disk error, while Fehlernummer keeps the true number.
            Ergebnis.Grund = LeseGrund(errno == EISDIR ? EISDIR : EIO);
            Gelesen = 0;
            break;
        }
        if (n == 0)
            break;
        Gelesen += static_cast<std::size_t>(n);
    }
    ::close(Fd);
    Bytes.resize(Gelesen);
    return Ergebnis;
}

int AllesSchreiben(int Fd, std::string_view Text)
{
    while (!Text.empty()) {
        const ssize_t n = ::write(Fd, Text.data(), Text.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing ends the loop as EIO instead of being repeated for ever.
        if (n <= 0)
            return n < 0 ? errno : EIO;
        Text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int OrdnerAnlegen(const std::string& Ordner, unsigned Rechte)
{
    struct stat Status { };
    if (::stat(Ordner.c_str(), &Status) == 0)
        return S_ISDIR(Status.st_mode) ? 0 : ENOTDIR;
    // Parents first: r/5a/x calls itself for r/5a and that for r, which has no slash and is made
    // directly. A slash at position 0 is the root and needs no making.
    const std::size_t Schraeg = Ordner.find_last_of('/');
    if (Schraeg != std::string::npos && Schraeg > 0)
        if (const int F = OrdnerAnlegen(Ordner.substr(0, Schraeg), Rechte); F != 0)
            return F;
    // EEXIST also comes for a name ending in a slash: for a/ the call above has just made a.
    if (::mkdir(Ordner.c_str(), Rechte) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

TGelesen Pruefen(const std::string& Pfad, std::size_t Hoechstens)
{
    TGelesen Ergebnis;
    struct stat Status { };
    const int Fd = Oeffnen(Pfad, Ergebnis, Status);
    if (Fd < 0)
        return Ergebnis;
    ::close(Fd);
    if (static_cast<std::size_t>(Status.st_size) > Hoechstens) {
        Ergebnis.Fehlernummer = EFBIG;
        Ergebnis.Grund = "die Datei ist zu groß";
    }
    return Ergebnis;
}

}
