// Characters as a reader counts them, in UTF-8 text: a letter with its combining marks, an
// emoji with its modifiers and joined parts, a flag of two regional indicators each count as
// one, up to a length no real text reaches. Used for the seven-character input display, both
// when the user types and when ids writes the answer of its input box.
#pragma once

#include <cstddef>
#include <string_view>

namespace Zeichen {

struct TCodepunkt {
    char32_t Wert;
    std::size_t Laenge;
};

inline constexpr char32_t Ungueltig = 0xFFFFFFFF;

// One code point at Pos (< Text.size()) and its length in bytes. A byte that starts no valid
// sequence (overlong, surrogate, beyond U+10FFFF, cut short) is Ungueltig of length 1, so that
// text from anywhere can be read without getting stuck.
TCodepunkt Lies(std::string_view Text, std::size_t Pos);

// The most code points one character carries; the next one starts a new character. More than
// a letter with all its accents or the longest family emoji needs, and it keeps seven
// characters to a few hundred bytes whatever is pasted (a letter under a million accents, an
// endless chain of joined emoji).
inline constexpr std::size_t GroessteCodepunkte = 32;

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
