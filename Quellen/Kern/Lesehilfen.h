// What the readers of program files and exercise files share: blanks, digits and ASCII case.
#pragma once

#include "Maschine.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lesehilfen {

inline bool IstLeer(char c) { return c == ' ' || c == '\t'; }
inline bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
inline bool NurZiffern(std::string_view T)
{
    return !T.empty() && std::all_of(T.begin(), T.end(), IstZiffer);
}

inline std::string_view Getrimmt(std::string_view T)
{
    while (!T.empty() && IstLeer(T.front()))
        T.remove_prefix(1);
    while (!T.empty() && IstLeer(T.back()))
        T.remove_suffix(1);
    return T;
}

// The words of a text, split at blanks.
inline std::vector<std::string_view> Woerter(std::string_view T)
{
    std::vector<std::string_view> W;
    std::size_t i = 0;
    while (i < T.size()) {
        while (i < T.size() && IstLeer(T[i]))
            ++i;
        const std::size_t Anfang = i;
        while (i < T.size() && !IstLeer(T[i]))
            ++i;
        if (i > Anfang)
            W.push_back(T.substr(Anfang, i - Anfang));
    }
    return W;
}

inline std::string Klein(std::string_view T)
{
    std::string S(T);
    for (char& c : S)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return S;
}

// The instruction a file names by its mnemonic, in any case ("INC"); none for an unknown word.
inline std::optional<TBefehl> BefehlNamens(std::string_view Wort)
{
    const std::string K = Klein(Wort);
    for (std::size_t b = 0; b < Texte::Befehle.size(); ++b)
        if (TMaschine::Mnemonik(static_cast<TBefehl>(b)) == K)
            return static_cast<TBefehl>(b);
    return std::nullopt;
}

}
