#include "Pruefen.h"

#include "Aufgabe.h"
#include "Programmdatei.h"
#include "Pruefung.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace Pruefen {
namespace {

    namespace fs = std::filesystem;
    namespace PD = Programmdatei;

    // Names from the file system may hold anything; a terminal or a spreadsheet gets them
    // as visible characters.
    std::string Name(const std::string& Pfad) { return PD::Harmlos(Pfad, 1000); }

    std::string Grund(int Fehlernummer)
    {
        switch (Fehlernummer) {
        case ENOENT:
            return "nicht gefunden";
        case EACCES:
        case EPERM:
            return "keine Leserechte";
        case EISDIR:
            return "ist ein Ordner";
        default:
            return std::strerror(Fehlernummer);
        }
    }

    // At most one byte more than a file may have: a huge file is refused as too large without
    // being read to its end.
    bool DateiLesen(const std::string& Pfad, std::string& Bytes, std::string& Warum)
    {
        errno = 0;
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> Datei(
            std::fopen(Pfad.c_str(), "rb"), &std::fclose);
        if (!Datei) {
            Warum = Grund(errno);
            return false;
        }
        Bytes.resize(PD::GroessteDatei + 1);
        const std::size_t Gelesen = std::fread(Bytes.data(), 1, Bytes.size(), Datei.get());
        if (std::ferror(Datei.get())) {
            Warum = Grund(errno ? errno : EIO);
            return false;
        }
        Bytes.resize(Gelesen);
        return true;
    }

    // A folder stands for the program files directly in it, sorted by name; the shell's "*"
    // passes over hidden files, and so does this.
    bool Aufklappen(const std::string& Pfad, std::vector<std::string>& Dateien, std::string& Fehler)
    {
        std::error_code F;
        if (!fs::is_directory(Pfad, F)) {
            Dateien.push_back(Pfad);
            return true;
        }
        std::vector<std::string> Namen;
        for (fs::directory_iterator It(Pfad, F), Ende; !F && It != Ende; It.increment(F)) {
            const std::string N = It->path().filename().string();
            if (N.starts_with('.') || !N.ends_with(PD::Endung) || N.size() == PD::Endung.size())
                continue;
            std::error_code G;
            if (fs::is_directory(It->path(), G))
                continue;
            Namen.push_back(N);
        }
        if (F) {
            Fehler += "brimlo: der Ordner „" + Name(Pfad) + "“ lässt sich nicht lesen ("
                + Grund(F.value()) + ")\n";
            return false;
        }
        std::sort(Namen.begin(), Namen.end());
        const std::string Vorn = Pfad.ends_with('/') ? Pfad : Pfad + "/";
        for (const std::string& N : Namen)
            Dateien.push_back(Vorn + N);
        return true;
    }

    std::string Anzahl(std::size_t n, const char* Einzahl, const char* Mehrzahl)
    {
        return std::to_string(n) + " " + (n == 1 ? Einzahl : Mehrzahl);
    }

    struct TZeile {
        std::string Datei;
        Pruefung::TErgebnis Ergebnis;
    };

}

std::string CsvFeld(const std::string& Feld)
{
    // A spreadsheet runs a cell that starts like a formula; a file named "=HYPERLINK(…)"
    // must stay a name.
    const std::string Text
        = !Feld.empty() && std::string_view("=+-@").find(Feld.front()) != std::string_view::npos
        ? "'" + Feld
        : Feld;
    if (Text.find_first_of(";\"\r\n") == std::string::npos)
        return Text;
    std::string S = "\"";
    for (const char c : Text) {
        if (c == '"')
            S += '"';
        S += c;
    }
    return S + "\"";
}

int Ausfuehren(const TAuftrag& Auftrag, std::string& Ausgabe, std::string& Fehler)
{
    std::string Bytes;
    std::string Warum;
    if (!DateiLesen(Auftrag.Aufgabe, Bytes, Warum)) {
        Fehler += "brimlo: die Aufgabe „" + Name(Auftrag.Aufgabe) + "“ lässt sich nicht lesen ("
            + Warum + ")\n";
        return 2;
    }
    Aufgabe::TAufgabe A;
    PD::TFehler F;
    if (!Aufgabe::Lesen(Bytes, A, F)) {
        Fehler += "brimlo: " + Aufgabe::FehlerMeldung(Auftrag.Aufgabe, F) + "\n";
        return 2;
    }

    std::vector<std::string> Dateien;
    bool Vollstaendig = true;
    for (const std::string& L : Auftrag.Loesungen)
        Vollstaendig = Aufklappen(L, Dateien, Fehler) && Vollstaendig;
    if (Dateien.empty()) {
        Fehler += "brimlo: keine Lösung gefunden (kein Brimlo-Programm „*" + std::string(PD::Endung)
            + "“ in den genannten Ordnern)\n";
        return 2;
    }

    std::vector<TZeile> Zeilen;
    Zeilen.reserve(Dateien.size());
    std::size_t Bestanden = 0;
    for (const std::string& D : Dateien) {
        TZeile Z { Name(D), {} };
        if (DateiLesen(D, Bytes, Warum)) {
            Z.Ergebnis = Pruefung::PruefenDatei(A, D, Bytes);
        } else {
            Z.Ergebnis.Lesbar = false;
            Z.Ergebnis.Lesefehler
                = "Datei: „" + PD::Harmlos(D, 60) + "“ lässt sich nicht lesen (" + Warum + ").";
        }
        Bestanden += Z.Ergebnis.Bestanden;
        Zeilen.push_back(std::move(Z));
    }

    const std::size_t m = A.Faelle.size();
    if (Auftrag.Csv) {
        Ausgabe += "Datei;Ergebnis;Bestanden;Fälle;Schritte;Meldung";
        for (std::size_t k = 1; k <= m; ++k)
            Ausgabe += ";Fall " + std::to_string(k);
        Ausgabe += '\n';
        for (const TZeile& Z : Zeilen) {
            const Pruefung::TErgebnis& E = Z.Ergebnis;
            Ausgabe += CsvFeld(Z.Datei);
            Ausgabe += !E.Lesbar ? ";Fehler" : E.Bestanden ? ";bestanden" : ";nicht bestanden";
            Ausgabe.append(";")
                .append(std::to_string(E.FaelleBestanden))
                .append(";")
                .append(std::to_string(m))
                .append(";");
            if (E.Lesbar)
                Ausgabe += std::to_string(E.Schritte);
            Ausgabe.append(";").append(CsvFeld(E.ErsterFehler()));
            for (std::size_t k = 0; k < m; ++k)
                Ausgabe += !E.Lesbar ? ";" : E.Faelle[k].Bestanden ? ";ja" : ";nein";
            Ausgabe += '\n';
        }
    } else {
        Ausgabe
            += "Aufgabe „" + PD::Harmlos(A.Titel, 200) + "“: " + Anzahl(m, "Fall", "Fälle") + "\n";
        for (const TZeile& Z : Zeilen) {
            const Pruefung::TErgebnis& E = Z.Ergebnis;
            Ausgabe += Z.Datei + ": ";
            if (!E.Lesbar) {
                Ausgabe += "Fehler: " + E.Lesefehler + "\n";
                continue;
            }
            Ausgabe += (E.Bestanden ? "bestanden (" : "nicht bestanden (")
                + std::to_string(E.FaelleBestanden) + " von " + std::to_string(m) + ")";
            if (!E.Bestanden)
                Ausgabe += ": " + E.ErsterFehler();
            Ausgabe += '\n';
            if (Zeilen.size() == 1) {
                for (const std::string& R : E.Regelverstoesse)
                    Ausgabe += "  " + R + "\n";
                for (const Pruefung::TFallErgebnis& Fall : E.Faelle)
                    Ausgabe += "  " + Fall.Satz + "\n";
            }
        }
        Ausgabe += std::to_string(Bestanden) + " von " + Anzahl(Zeilen.size(), "Lösung", "Lösungen")
            + " bestanden.\n";
    }
    return Bestanden == Zeilen.size() && Vollstaendig ? 0 : 1;
}

}
