#include "Hilfeinhalt.h"

#include <algorithm>

namespace Hilfeinhalt {

namespace {

    constexpr std::string_view Oder = " oder ";

    void Sammeln(const TAktion& A, const std::string& Pfad, std::vector<TZeile>& Liste)
    {
        if (A.Trenner || !A.Sichtbar)
            return;
        const std::string Name
            = Pfad.empty() ? OhneKuerzel(A.Text) : Pfad + " › " + OhneKuerzel(A.Text);
        if (A.IstMenue) {
            for (const TAktion& Eintrag : A.Untermenue)
                Sammeln(Eintrag, Name, Liste);
            return;
        }
        std::string Tasten;
        for (std::size_t i = 0; i < A.Tasten.size(); ++i) {
            if (i)
                Tasten += Oder;
            Tasten += A.Tasten[i];
        }
        Liste.push_back({ Name, Tasten });
    }

    // The keys of a row one by one, as they were joined.
    std::vector<std::string> Einzeln(const std::string& Tasten)
    {
        std::vector<std::string> Teile;
        std::size_t Anfang = 0;
        for (;;) {
            const std::size_t Ende = Tasten.find(Oder, Anfang);
            Teile.push_back(Tasten.substr(Anfang, Ende - Anfang));
            if (Ende == std::string::npos)
                return Teile;
            Anfang = Ende + Oder.size();
        }
    }

}

std::string OhneKuerzel(std::string_view Text)
{
    std::string T;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '&')
            T += Text[i];
        else if (i + 1 < Text.size() && Text[i + 1] == '&')
            T += Text[i++];
    }
    return T;
}

std::vector<TZeile> Zeilen(const std::vector<TAktion>& Menue, const std::vector<TAktion>& Fenster)
{
    std::vector<TZeile> Liste;
    for (const TAktion& A : Menue)
        Sammeln(A, std::string(), Liste);
    std::vector<std::string> Gezeigt;
    for (const TZeile& Z : Liste)
        for (std::string& Taste : Einzeln(Z.Tasten))
            Gezeigt.push_back(std::move(Taste));
    for (const TAktion& A : Fenster) {
        std::vector<TZeile> Eigene;
        Sammeln(A, std::string(), Eigene);
        for (const TZeile& Z : Eigene) {
            const std::vector<std::string> Tasten = Einzeln(Z.Tasten);
            if (Z.Tasten.empty()
                || std::all_of(Tasten.begin(), Tasten.end(), [&](const std::string& T) {
                       return std::find(Gezeigt.begin(), Gezeigt.end(), T) != Gezeigt.end();
                   }))
                continue;
            Liste.push_back(Z);
            Gezeigt.insert(Gezeigt.end(), Tasten.begin(), Tasten.end());
        }
    }
    return Liste;
}

}
