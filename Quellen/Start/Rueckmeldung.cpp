/*
 * Writes one text file per graded solution below a target folder and keeps them apart from the
 * solutions themselves. Einrichten must succeed first: it resolves the target and the graded
 * folders to real paths, remembers the forbidden ones in Gesperrt and Daneben, and creates the
 * target last. Schreiben asks those two lists whenever the subfolder changes, so that a subfolder
 * that is a symbolic link is judged by where it leads. Both return false on failure and append one
 * German line to Fehler.
 */
#include "Rueckmeldung.h"

#include "Lesezugriff.h"
#include "Programmdatei.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Rueckmeldung {
namespace {

    std::string Zitat(std::string_view Pfad) { return "„" + Klassenliste::Gezeigt(Pfad) + "“"; }

    // The real path of a folder that need not exist yet: its deepest existing parent resolved,
    // the rest as written.
    std::string Echt(const std::string& Pfad)
    {
        // realpath fails on a path that does not exist, so the loop moves the last component from
        // Vorn to Hinten until Vorn resolves. With only /a existing, /a/b/c becomes Vorn /a/b and
        // Hinten /c, then Vorn /a and Hinten /b/c.
        std::string Vorn = Pfad.empty() ? "." : Pfad;
        std::string Hinten;
        while (true) {
            if (char* R = ::realpath(Vorn.c_str(), nullptr)) {
                std::string S(R);
                std::free(R);
                return Hinten.empty() ? S : (S == "/" ? "" : S) + Hinten;
            }
            const std::size_t Schraeg = Vorn.find_last_of('/');
            if (Schraeg == std::string::npos) {
                Hinten = "/" + Vorn + Hinten;
                Vorn = ".";
                continue;
            }
            if (Schraeg == 0 && Vorn.size() == 1)
                return Pfad;
            Hinten = Vorn.substr(Schraeg) + Hinten;
            Vorn = Schraeg == 0 ? "/" : Vorn.substr(0, Schraeg);
        }
    }

    bool Innerhalb(const std::string& Pfad, const std::string& Ordner)
    {
        // The character after the prefix has to be a slash: /k/5a1 starts with /k/5a but lies
        // beside it, not inside.
        return Pfad == Ordner
            || (Pfad.starts_with(Ordner) && (Ordner == "/" || Pfad[Ordner.size()] == '/'));
    }

    // Folders for the pupils to read: the usual rights, less the umask.
    int Anlegen(const std::string& Ordner) { return Lesezugriff::OrdnerAnlegen(Ordner, 0777); }

}

bool TOrdner::Einrichten(
    const std::string& Ordner, const Klassenliste::TListe& Liste, std::string& Fehler)
{
    Ziel = Ordner;
    while (Ziel.size() > 1 && Ziel.back() == '/')
        Ziel.pop_back();
    const std::string Wohin = Echt(Ziel);
    for (const std::string& O : Liste.Ordner) {
        Gesperrt.push_back(Echt(O));
        if (Innerhalb(Wohin, Gesperrt.back())) {
            Fehler += "brimlo: der Ordner für die Rückmeldungen " + Zitat(Ordner)
                + " liegt im geprüften Ordner " + Zitat(O)
                + "; bitte einen Ordner außerhalb nennen\n";
            return false;
        }
    }
    for (const Klassenliste::TEintrag& E : Liste.Eintraege) {
        if (!E.Genannt)
            continue;
        const std::string_view P = Liste.Pfad(E);
        // Relativ is where the part after the folder begins, and the slash before it is cut off:
        // h/x.brimlo with Relativ 2 gives h.
        const std::string Dort = Echt(E.Relativ == 0 ? std::string(".")
                : E.Relativ == 1                     ? std::string("/")
                                                     : std::string(P.substr(0, E.Relativ - 1)));
        if (std::find(Daneben.begin(), Daneben.end(), Dort) == Daneben.end())
            Daneben.push_back(Dort);
        if (Dort == Wohin) {
            Fehler += "brimlo: der Ordner für die Rückmeldungen " + Zitat(Ordner)
                + " enthält die Lösung " + Zitat(P) + "; bitte einen eigenen Ordner nennen\n";
            return false;
        }
    }
    // Reached only after the checks above, so a refused folder is not created.
    if (const int F = Anlegen(Ziel); F != 0) {
        Fehler += "brimlo: der Ordner für die Rückmeldungen " + Zitat(Ordner)
            + " lässt sich nicht anlegen (" + Lesezugriff::SchreibGrund(F) + ")\n";
        return false;
    }
    return true;
}

bool TOrdner::Erlaubt(const std::string& Wirklich) const
{
    // Gesperrt bars whole trees, Daneben just the folder itself: a subfolder next to a named
    // solution is allowed.
    for (const std::string& G : Gesperrt)
        if (Innerhalb(Wirklich, G))
            return false;
    return std::find(Daneben.begin(), Daneben.end(), Wirklich) == Daneben.end();
}

bool TOrdner::Schreiben(std::string_view Unterpfad, std::string_view Text, std::string& Fehler)
{
    const std::string Pfad = Ziel + "/" + std::string(Unterpfad) + ".txt";
    const auto Scheitern = [&](const std::string& Grund) {
        Fehler += "brimlo: die Rückmeldung " + Zitat(Pfad) + " lässt sich nicht schreiben (" + Grund
            + ")\n";
        return false;
    };
    // The name counts as used before anything is written, so a second call for it is refused even
    // if the first one failed.
    if (!Geschrieben.insert(std::hash<std::string> {}(Pfad)).second)
        return Scheitern("eine andere Lösung hat dieselbe Rückmeldung");
    const std::string Ordner = Pfad.substr(0, Pfad.find_last_of('/'));
    // The files of one subfolder come one after another: its checks are made once.
    if (Ordner != LetzterOrdner) {
        if (const int F = Anlegen(Ordner); F != 0)
            return Scheitern(Lesezugriff::SchreibGrund(F));
        LetzterOrdner = Ordner;
        LetzterErlaubt = Erlaubt(Echt(Ordner));
    }
    if (!LetzterErlaubt)
        return Scheitern("der Ordner gehört zu den geprüften Lösungen");
    // Beside the file and renamed over it, so that a link in its place is replaced rather than
    // followed, and a failure leaves no half-written text.
    std::string Vorlaeufig = Ordner + "/.brimlo-rueckmeldung-XXXXXX";
    // mkstemp fills in the X's in place and makes the file accessible to its owner alone, hence
    // the chmod further down.
    const int Fd = ::mkstemp(Vorlaeufig.data());
    if (Fd < 0)
        return Scheitern(Lesezugriff::SchreibGrund(errno));
    const int Schreibfehler = Lesezugriff::AllesSchreiben(Fd, Text);
    // close comes first in the condition so that the descriptor is released after a failed write
    // too; the error of the write then takes precedence over that of close.
    if (::close(Fd) != 0 || Schreibfehler != 0) {
        const int F = Schreibfehler != 0 ? Schreibfehler : errno;
        ::unlink(Vorlaeufig.c_str());
        return Scheitern(Lesezugriff::SchreibGrund(F));
    }
    ::chmod(Vorlaeufig.c_str(), 0644);
    if (::rename(Vorlaeufig.c_str(), Pfad.c_str()) != 0) {
        // Kept before unlink, which may overwrite errno.
        const int F = errno;
        ::unlink(Vorlaeufig.c_str());
        return Scheitern(Lesezugriff::SchreibGrund(F));
    }
    return true;
}

}
