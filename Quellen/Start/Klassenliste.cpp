#include "Klassenliste.h"

#include "Lesezugriff.h"
#include "Programmdatei.h"
#include "Zeichen.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <numeric>

#include <dirent.h>
#include <sys/stat.h>

namespace Klassenliste {
namespace {

    namespace PD = Programmdatei;

    // Far deeper than any export of a learning platform; a folder that mounts its own parent
    // must not run the listing into the ground.
    constexpr int TiefsteEbene = 100;

    bool EndetAufBrimlo(std::string_view Name)
    {
        const std::string_view E = PD::Endung;
        if (Name.size() < E.size())
            return false;
        const std::string_view Ende = Name.substr(Name.size() - E.size());
        return std::equal(Ende.begin(), Ende.end(), E.begin(), [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
        });
    }

    void Utf8(std::string& Ziel, char32_t c)
    {
        if (c < 0x80) {
            Ziel += static_cast<char>(c);
        } else {
            Ziel += static_cast<char>(0xC0 | (c >> 6));
            Ziel += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // The bytes of a name in brackets where a byte is no visible ASCII: "M\xFCller.brimlo".
    std::string Bytefolge(std::string_view Bytes)
    {
        static constexpr char Hex[] = "0123456789ABCDEF";
        std::string S;
        for (const char c : Bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x20 && b < 0x7F && b != '\\' && b != ']') {
                S += c;
            } else {
                S += "\\x";
                S += Hex[b >> 4];
                S += Hex[b & 15];
            }
        }
        return S;
    }

    // Base letters of U+00C0 to U+00FF, as a German index files them ("" for no letter).
    constexpr const char* Grundbuchstaben[64] = { "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e",
        "e", "e", "i", "i", "i", "i", "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u",
        "u", "y", "th", "ss", "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i",
        "i", "i", "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y" };

    // The text's primary key: equal for texts a German reader files in the same place. Case
    // folded, an umlaut (and any accented Latin letter) beside its base letter, ß as ss, runs of
    // digits by their value, blanks and ASCII punctuation passed over.
    std::string Schluessel(std::string_view T)
    {
        std::string K;
        K.reserve(T.size());
        for (std::size_t i = 0; i < T.size();) {
            if (T[i] >= '0' && T[i] <= '9') {
                std::size_t Ende = i;
                while (Ende < T.size() && T[Ende] >= '0' && T[Ende] <= '9')
                    ++Ende;
                std::size_t Erste = i;
                while (Erste + 1 < Ende && T[Erste] == '0')
                    ++Erste;
                // A marker below every letter, the number of digits, then the digits: the
                // bytes then compare as the values do.
                K += '0';
                K += static_cast<char>(std::min<std::size_t>(Ende - Erste, 255));
                K.append(T.substr(Erste, Ende - Erste));
                i = Ende;
                continue;
            }
            const Zeichen::TCodepunkt C = Zeichen::Lies(T, i);
            const std::string_view Roh = T.substr(i, C.Laenge);
            i += C.Laenge;
            const char32_t c = C.Wert;
            if (c >= 'A' && c <= 'Z')
                K += static_cast<char>(c - 'A' + 'a');
            else if (c < 0x80 && !(c >= 'a' && c <= 'z'))
                continue; // blanks and punctuation: "-olaf" files under o, "Müller, Lena" as one
            else if (c >= 0xC0 && c <= 0xFF && *Grundbuchstaben[c - 0xC0])
                K += Grundbuchstaben[c - 0xC0];
            else if (c == 0x152 || c == 0x153)
                K += "oe";
            else if (c >= 0x300 && c <= 0x36F)
                continue; // a combining accent files with its letter
            else
                K.append(Roh);
        }
        return K;
    }

    std::string Ordnergrund(int Fehlernummer)
    {
        return Fehlernummer == ENOENT ? std::string("den Ordner gibt es nicht")
                                      : Lesezugriff::LeseGrund(Fehlernummer);
    }

    class TSammler {
    public:
        explicit TSammler(TListe& L)
            : Liste(L)
        {
        }

        void Datei(const std::string& Pfad, std::size_t Gezeigt, std::size_t Relativ, int Tiefe,
            TArt Art, const std::string& Grund = {})
        {
            TEintrag E;
            E.Anfang = static_cast<std::uint32_t>(Liste.Bytes.size());
            E.Laenge = static_cast<std::uint32_t>(Pfad.size());
            E.Gezeigt = static_cast<std::uint32_t>(Gezeigt);
            E.Relativ = static_cast<std::uint32_t>(Relativ);
            E.Tiefe = static_cast<std::uint8_t>(std::min(Tiefe, 255));
            E.Art = Art;
            if (!Grund.empty()) {
                E.Grund = static_cast<std::uint32_t>(Liste.Gruende.size());
                Liste.Gruende.push_back(Grund);
            }
            Liste.Bytes += Pfad;
            Liste.Eintraege.push_back(E);
        }

        // Every entry of the folder, then its subfolders; hidden ones too, since a pupil's file
        // may begin with a dot and nothing may be passed over without a word.
        void Ordner(const std::string& Pfad, std::size_t Gezeigt, std::size_t Relativ, int Tiefe)
        {
            DIR* D = ::opendir(Pfad.c_str());
            if (!D) {
                Datei(Pfad, Gezeigt, Relativ, Tiefe, TArt::Unlesbar,
                    "lässt sich nicht lesen (" + Ordnergrund(errno) + ")");
                return;
            }
            // Files are listed while the folder is read, only subfolders wait for the end: a
            // folder of 100,000 files costs no second list of names.
            std::vector<std::string> Unterordner;
            errno = 0;
            while (const dirent* Eintrag = ::readdir(D)) {
                const std::string_view N = Eintrag->d_name;
                if (N == "." || N == "..")
                    continue;
                const std::string Voll = Pfad + "/" + std::string(N);
                const unsigned char Typ = Eintrag->d_type;
                bool IstOrdner = Typ == DT_DIR;
                if (Typ == DT_LNK || Typ == DT_UNKNOWN) {
                    struct stat Status { };
                    IstOrdner = ::stat(Voll.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode);
                    if (IstOrdner && Typ == DT_LNK) {
                        // A link may lead back up: the folder behind it is not searched.
                        Datei(Voll, Gezeigt, Relativ, Tiefe, TArt::Fremd,
                            "Verknüpfung auf einen Ordner, wird nicht durchsucht");
                        IstOrdner = false;
                        errno = 0;
                        continue;
                    }
                }
                if (IstOrdner)
                    Unterordner.emplace_back(N);
                else
                    Datei(Voll, Gezeigt, Relativ, Tiefe,
                        EndetAufBrimlo(N) ? TArt::Brimlo : TArt::Fremd);
                errno = 0;
            }
            const int Fehler = errno;
            ::closedir(D);
            if (Fehler != 0)
                Datei(Pfad, Gezeigt, Relativ, Tiefe, TArt::Unlesbar,
                    "lässt sich nicht ganz lesen (" + Ordnergrund(Fehler) + ")");
            for (const std::string& Name : Unterordner) {
                const std::string Voll = Pfad + "/" + Name;
                if (Tiefe + 1 >= TiefsteEbene)
                    Datei(Voll, Gezeigt, Relativ, Tiefe, TArt::Unlesbar,
                        "wird nicht durchsucht (zu tief verschachtelt)");
                else
                    Ordner(Voll, Gezeigt, Relativ, Tiefe + 1);
            }
        }

    private:
        TListe& Liste;
    };

    std::string GezeigterPfad(std::string_view P)
    {
        std::string S;
        for (std::size_t i = 0; i <= P.size();) {
            const std::size_t Ende = std::min(P.find('/', i), P.size());
            S += Gezeigt(P.substr(i, Ende - i));
            if (Ende < P.size())
                S += '/';
            i = Ende + 1;
        }
        return S;
    }

}

std::string Gezeigt(std::string_view Bytes)
{
    // A name holds no null byte: what the reader finds unreadable in it is no UTF-8.
    if (PD::Unlesbar(Bytes).empty())
        return PD::Harmlos(Bytes, 1000);
    std::string Latin1;
    for (const char c : Bytes)
        Utf8(Latin1, static_cast<unsigned char>(c));
    return PD::Harmlos(Latin1, 1000);
}

// A folder named that cannot be read is listed under its own path.
std::string_view TListe::Unterpfad(const TEintrag& E) const
{
    return Pfad(E).substr(E.Relativ <= E.Laenge ? E.Relativ : 0);
}

std::string_view TListe::Gezeigt(const TEintrag& E) const
{
    return Pfad(E).substr(E.Gezeigt <= E.Laenge ? E.Gezeigt : 0);
}

std::string TListe::Datei(const TEintrag& E) const
{
    const std::string_view P = Gezeigt(E);
    std::string S = GezeigterPfad(P);
    if (E.Mehrdeutig)
        S += " [" + Bytefolge(P) + "]";
    return S;
}

std::string TListe::Name(const TEintrag& E) const
{
    std::string_view U = Unterpfad(E);
    if (E.Tiefe > 0)
        return Klassenliste::Gezeigt(U.substr(0, U.find('/')));
    if (const std::size_t Schraeg = U.rfind('/'); Schraeg != std::string_view::npos)
        U.remove_prefix(Schraeg + 1);
    if (const std::size_t Punkt = U.rfind('.'); Punkt != std::string_view::npos && Punkt > 0)
        U = U.substr(0, Punkt);
    return Klassenliste::Gezeigt(U);
}

TListe Auflisten(const std::vector<std::string>& Argumente)
{
    TListe L;
    TSammler Sammler(L);
    const bool Einzeln = Argumente.size() == 1;
    for (const std::string& A : Argumente) {
        struct stat Status { };
        if (::stat(A.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode)) {
            std::string Basis = A;
            while (Basis.size() > 1 && Basis.back() == '/')
                Basis.pop_back();
            L.Ordner.push_back(A);
            const std::size_t Unter = Basis == "/" ? 1 : Basis.size() + 1;
            if (Basis == "/")
                Basis.clear();
            Sammler.Ordner(Basis.empty() ? "/" : Basis, Einzeln ? Unter : 0, Unter, 0);
            continue;
        }
        const std::size_t Schraeg = A.rfind('/');
        Sammler.Datei(A, 0, Schraeg == std::string::npos ? 0 : Schraeg + 1, 0, TArt::Brimlo);
        L.Eintraege.back().Genannt = true;
    }

    // Different bytes that show as the same text (a Latin-1 "ü" and a UTF-8 one) are shown
    // with their bytes, so that the teacher can tell the files apart.
    std::vector<std::pair<std::size_t, std::uint32_t>> Streuwerte;
    Streuwerte.reserve(L.Eintraege.size());
    for (std::uint32_t i = 0; i < L.Eintraege.size(); ++i)
        Streuwerte.emplace_back(std::hash<std::string> {}(L.Datei(L.Eintraege[i])), i);
    std::sort(Streuwerte.begin(), Streuwerte.end());
    for (std::size_t a = 0; a < Streuwerte.size();) {
        std::size_t b = a + 1;
        while (b < Streuwerte.size() && Streuwerte[b].first == Streuwerte[a].first)
            ++b;
        for (std::size_t i = a; i < b; ++i)
            for (std::size_t k = i + 1; k < b; ++k) {
                TEintrag& X = L.Eintraege[Streuwerte[i].second];
                TEintrag& Y = L.Eintraege[Streuwerte[k].second];
                if (L.Gezeigt(X) != L.Gezeigt(Y) && L.Datei(X) == L.Datei(Y))
                    X.Mehrdeutig = Y.Mehrdeutig = true;
            }
        a = b;
    }
    std::vector<std::pair<std::size_t, std::uint32_t>>().swap(Streuwerte);

    // Sorted by keys built once, in one block; the lists' spare room goes first, so that the
    // keys fit where it was.
    L.Bytes.shrink_to_fit();
    L.Eintraege.shrink_to_fit();
    std::string Schluesselbytes;
    Schluesselbytes.reserve(L.Bytes.size() + L.Bytes.size() / 2);
    std::vector<std::uint32_t> Anfang { 0 };
    Anfang.reserve(L.Eintraege.size() + 1);
    for (const TEintrag& E : L.Eintraege) {
        Schluesselbytes += Schluessel(L.Name(E));
        Schluesselbytes += '\0';
        Schluesselbytes += Schluessel(L.Datei(E));
        Anfang.push_back(static_cast<std::uint32_t>(Schluesselbytes.size()));
    }
    const auto Schl = [&](std::uint32_t i) {
        return std::string_view(Schluesselbytes).substr(Anfang[i], Anfang[i + 1] - Anfang[i]);
    };
    std::vector<std::uint32_t> Reihe(L.Eintraege.size());
    std::iota(Reihe.begin(), Reihe.end(), 0);
    // Equal keys are rare ("Anna" and "anna"): only then are the shown names built.
    std::stable_sort(Reihe.begin(), Reihe.end(), [&](std::uint32_t a, std::uint32_t b) {
        const std::string_view A = Schl(a);
        const std::string_view B = Schl(b);
        if (A != B)
            return A < B;
        return L.Datei(L.Eintraege[a]) < L.Datei(L.Eintraege[b]);
    });
    std::string().swap(Schluesselbytes);
    std::vector<std::uint32_t>().swap(Anfang);
    std::vector<TEintrag> Sortiert;
    Sortiert.reserve(Reihe.size());
    for (const std::uint32_t i : Reihe)
        Sortiert.push_back(L.Eintraege[i]);
    L.Eintraege = std::move(Sortiert);
    return L;
}

}
