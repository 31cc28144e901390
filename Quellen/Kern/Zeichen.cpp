/*
 * Splits UTF-8 text into characters as a reader sees them, so that counting and cutting never
 * separate a letter from its accent or split a flag pair. Lies decodes one code point, EinZeichen
 * gathers the code points that belong together, and LaengeDerErsten and Anzahl walk the text with
 * it from the start. Broken bytes count as one character each, so a walk advances at least one
 * byte per turn and ends on any input. No state is kept between calls.
 */
#include "Zeichen.h"

#include <cstdint>

namespace Zeichen {

// Pos must lie inside Text, as the first byte is read unchecked. Every refusal has length 1, so
// the caller resumes at the very next byte.
TCodepunkt Lies(std::string_view Text, std::size_t Pos)
{
    const auto b0 = static_cast<unsigned char>(Text[Pos]);
    if (b0 < 0x80)
        return { b0, 1 };
    std::size_t Laenge;
    char32_t Wert;
    char32_t Kleinster;
    if ((b0 & 0xE0) == 0xC0) {
        Laenge = 2;
        Wert = b0 & 0x1F;
        Kleinster = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        Laenge = 3;
        Wert = b0 & 0x0F;
        Kleinster = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        Laenge = 4;
        Wert = b0 & 0x07;
        Kleinster = 0x10000;
    } else {
        return { Ungueltig, 1 };
    }
    // Must come before the loop, which reads the following bytes without a bounds check.
    if (Pos + Laenge > Text.size())
        return { Ungueltig, 1 };
    for (std::size_t i = 1; i < Laenge; ++i) {
        const auto b = static_cast<unsigned char>(Text[Pos + i]);
        if ((b & 0xC0) != 0x80)
            return { Ungueltig, 1 };
        // Each following byte adds six bits: E2 82 AC goes from 0x02 over 0x82 to 0x20AC.
        Wert = (Wert << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below 0x80), surrogates and values past the end
    // of Unicode.
    if (Wert < Kleinster || Wert > 0x10FFFF || (Wert >= 0xD800 && Wert <= 0xDFFF))
        return { Ungueltig, 1 };
    return { Wert, Laenge };
}

namespace {

    bool Zwischen(char32_t c, char32_t a, char32_t b) { return c >= a && c <= b; }

    // Marks that belong to the character before them.
    bool IstAnhang(char32_t c)
    {
        // Shortcut for ASCII and Latin letters, which lie below the first range.
        if (c < 0x0300)
            return false;
        return Zwischen(c, 0x0300, 0x036F) || Zwischen(c, 0x0483, 0x0489)
            || Zwischen(c, 0x0591, 0x05BD) || Zwischen(c, 0x05BF, 0x05C7)
            || Zwischen(c, 0x0610, 0x061A) || Zwischen(c, 0x064B, 0x065F) || c == 0x0670
            || Zwischen(c, 0x06D6, 0x06DC) || Zwischen(c, 0x06DF, 0x06E4)
            || Zwischen(c, 0x06E7, 0x06E8) || Zwischen(c, 0x06EA, 0x06ED)
            || Zwischen(c, 0x0900, 0x0903) || Zwischen(c, 0x093A, 0x094F)
            || Zwischen(c, 0x0951, 0x0957) || Zwischen(c, 0x0962, 0x0963) || c == 0x0E31
            || Zwischen(c, 0x0E34, 0x0E3A) || Zwischen(c, 0x0E47, 0x0E4E)
            || Zwischen(c, 0x1AB0, 0x1AFF) || Zwischen(c, 0x1DC0, 0x1DFF)
            || Zwischen(c, 0x200C, 0x200D) || Zwischen(c, 0x20D0, 0x20FF)
            || Zwischen(c, 0x3099, 0x309A) || Zwischen(c, 0xFE00, 0xFE0F)
            || Zwischen(c, 0xFE20, 0xFE2F) || Zwischen(c, 0x1F3FB, 0x1F3FF)
            || Zwischen(c, 0xE0020, 0xE007F) || Zwischen(c, 0xE0100, 0xE01EF);
    }

    bool IstBildzeichen(char32_t c)
    {
        return c == 0x00A9 || c == 0x00AE || Zwischen(c, 0x2100, 0x2BFF) || c == 0x3030
            || c == 0x303D || c == 0x3297 || c == 0x3299 || Zwischen(c, 0x1F000, 0x1FAFF);
    }

    bool IstRegionalzeichen(char32_t c) { return Zwischen(c, 0x1F1E6, 0x1F1FF); }

    // Byte length of the character that starts at Pos.
    std::size_t EinZeichen(std::string_view Text, std::size_t Pos)
    {
        const TCodepunkt Erster = Lies(Text, Pos);
        std::size_t Ende = Pos + Erster.Laenge;
        std::size_t Codepunkte = 1;
        if (Erster.Wert == Ungueltig)
            return Erster.Laenge;
        if (Erster.Wert == U'\r') {
            if (Ende < Text.size() && Text[Ende] == '\n')
                ++Ende;
            return Ende - Pos;
        }
        // Control characters take no marks: an accent after a line feed is a character of its own.
        if (Erster.Wert < 0x20 || Erster.Wert == 0x7F)
            return Erster.Laenge;
        // Only pairs are joined, so three regional indicators give one flag and a single one.
        if (IstRegionalzeichen(Erster.Wert) && Ende < Text.size()) {
            const TCodepunkt Zweiter = Lies(Text, Ende);
            if (IstRegionalzeichen(Zweiter.Wert)) {
                Ende += Zweiter.Laenge;
                ++Codepunkte;
            }
        }
        // The cap bounds a character however many marks are stacked; those beyond it start the
        // next one.
        while (Ende < Text.size() && Codepunkte < GroessteCodepunkte) {
            const TCodepunkt Naechster = Lies(Text, Ende);
            if (Naechster.Wert == Ungueltig || !IstAnhang(Naechster.Wert))
                break;
            Ende += Naechster.Laenge;
            ++Codepunkte;
            // A zero-width joiner glues the next pictograph on (family and profession emoji).
            if (Naechster.Wert == 0x200D && Ende < Text.size() && Codepunkte < GroessteCodepunkte) {
                const TCodepunkt Verbunden = Lies(Text, Ende);
                if (IstBildzeichen(Verbunden.Wert)) {
                    Ende += Verbunden.Laenge;
                    ++Codepunkte;
                }
            }
        }
        return Ende - Pos;
    }

}

// Returns bytes, not characters; the whole size when Text holds fewer than n.
std::size_t LaengeDerErsten(std::string_view Text, std::size_t n)
{
    std::size_t Pos = 0;
    for (std::size_t i = 0; i < n && Pos < Text.size(); ++i)
        Pos += EinZeichen(Text, Pos);
    return Pos;
}

std::size_t Anzahl(std::string_view Text)
{
    std::size_t Zahl = 0;
    for (std::size_t Pos = 0; Pos < Text.size(); ++Zahl)
        Pos += EinZeichen(Text, Pos);
    return Zahl;
}

}
