// Characters as a reader counts them, in UTF-8 text: a letter with its combining marks, an
// emoji with its modifiers and joined parts, a flag of two regional indicators each count as
// one. Used for the seven-character input display, both when the user types and when ids
// writes the answer of its input box.
#pragma once

#include <cstddef>
#include <string_view>

namespace Zeichen {

// Byte length of the first n characters of Text (all of it when it has fewer). Reads only as
// far as it needs, so a huge text costs no more than its first characters.
std::size_t LaengeDerErsten(std::string_view Text, std::size_t n);

// Number of characters in Text.
std::size_t Anzahl(std::string_view Text);

inline std::string_view Erste(std::string_view Text, std::size_t n)
{
    return Text.substr(0, LaengeDerErsten(Text, n));
}

}
