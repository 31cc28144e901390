// What the machine's source files share and nobody outside needs.
#pragma once

#include "Maschine.h"

#include <array>
#include <string_view>

namespace MaschineIntern {

constexpr std::size_t Index(TReihe Reihe) { return static_cast<std::size_t>(Reihe); }

// "   07": a line number as the number column and a jmp or lds operand hold it.
inline std::string Zeilentext(unsigned Zeile)
{
    std::string T(Texte::Vorsatz);
    ZweiStellig(T, Zeile);
    return T;
}

inline bool IstProgrammzeile(unsigned Zeile)
{
    return Zeile >= 1 && Zeile <= TMaschine::LetzteZeile;
}

}
