/*
 * Checks how UTF-8 text is counted and cut by what a reader sees as one character, so that
 * accents, joined emoji and flags count with the sign they belong to. A parameterised table drives
 * Anzahl, and the two tests after it drive Erste, the second feeding its result back into Anzahl.
 * Long samples are built by repeating short byte sequences. The rule behind the larger numbers is
 * the cap of 32 code points for a character.
 */
#include "Zeichen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TZeichenFall {
    const char* Name;
    std::string Text;
    std::size_t Anzahl;
    // GoogleTest finds this overload through the argument type and prints the case name; otherwise
    // a failure would dump the parameter as raw bytes.
    friend void PrintTo(const TZeichenFall& Fall, std::ostream* Aus) { *Aus << Fall.Name; }
};

const std::string Akut = "\xCC\x81";
const std::string Mann = "\xF0\x9F\x91\xA8";
const std::string Verbinder = "\xE2\x80\x8D";
// Two code points of four bytes each that count as one character together, so accents put after
// the flag start at code point 3.
const std::string Flagge = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";

std::string Mal(const std::string& Teil, std::size_t n)
{
    std::string Text;
    for (std::size_t i = 0; i < n; ++i)
        Text += Teil;
    return Text;
}

// An "a" under n acute accents.
std::string Akzente(std::size_t n) { return "a" + Mal(Akut, n); }

// n men joined by zero-width joiners, a joiner after each: 2n code points.
std::string Kette(std::size_t n) { return Mal(Mann + Verbinder, n); }

class ZeichenZaehlen : public testing::TestWithParam<TZeichenFall> { };

TEST_P(ZeichenZaehlen, ZaehltWieEinLeser)
{
    EXPECT_EQ(Zeichen::Anzahl(GetParam().Text), GetParam().Anzahl);
}

// Akzente(100000) has 100001 code points; 3125 full characters use 100000 of them and the last
// makes one more, 3126. A lone lead byte still counts as one character. substr(1) drops the "a",
// so the accents join the flag: 2 + 30 is 32 code points, 2 + 31 one too many.
INSTANTIATE_TEST_SUITE_P(Faelle, ZeichenZaehlen,
    testing::Values(TZeichenFall { "leer", "", 0 }, TZeichenFall { "ascii", "HALLO", 5 },
        TZeichenFall { "umlaut", "Grüße", 5 }, TZeichenFall { "umlaut_zerlegt", "u\xCC\x88", 1 },
        TZeichenFall { "emoji", "\xF0\x9F\x98\x80x", 2 },
        TZeichenFall { "hautton", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1 },
        TZeichenFall { "familie",
            "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1 },
        TZeichenFall { "flagge", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 1 },
        TZeichenFall { "kaputt", "\xC3", 1 }, TZeichenFall { "crlf", "\r\n", 1 },
        // At most 32 code points make one character; the 33rd starts the next.
        TZeichenFall { "akzente_31", Akzente(31), 1 },
        TZeichenFall { "akzente_32", Akzente(32), 2 },
        TZeichenFall { "akzente_100000", Akzente(100000), 3126 },
        TZeichenFall { "emoji_kette_32", Kette(16), 1 },
        TZeichenFall { "emoji_kette_33", Kette(16) + Mann, 2 },
        TZeichenFall { "emoji_kette_40", Kette(20), 2 },
        TZeichenFall { "flagge_voller_akzente", Flagge + Akzente(30).substr(1), 1 },
        TZeichenFall { "flagge_voller_akzente_33", Flagge + Akzente(31).substr(1), 2 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Zeichen, ErsteSiebenVonEinemMegabyteLesenNurDenAnfang)
{
    const std::string Riesig(1 << 20, 'x');
    EXPECT_EQ(Zeichen::Erste(Riesig, 7), "xxxxxxx");
    // The cut falls between characters, never inside one: asking for one of the two gives all four
    // bytes of the first.
    const std::string Emojis = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80";
    EXPECT_EQ(Zeichen::Erste(Emojis, 1), "\xF0\x9F\x98\x80");
}

// Seven characters of anything stay a few hundred bytes.
TEST(Zeichen, SiebenZeichenBleibenKleinWasImmerEingefuegtWird)
{
    // Each sample runs from about 786 kilobytes to 1.8 megabytes, and most would be very few
    // characters without the cap.
    const std::string Faelle[] = {
        Akzente(1 << 19), Kette(1 << 18), Mal(Flagge, 1 << 17),
        Mal("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1 << 17), // thumbs with skin tones
        "x" + Mal("\xEF\xB8\x8F", 1 << 18), // variation selectors
        "x" + Mal("\xF3\xA0\x80\xA0", 1 << 18), // tag characters: 4 bytes each
    };
    for (const std::string& Text : Faelle) {
        const std::string_view Sieben = Zeichen::Erste(Text, 7);
        // UTF-8 needs at most four bytes for a code point, so with the cap of 32 the bound is 7 *
        // 32 * 4 = 896 bytes.
        EXPECT_LE(Sieben.size(), 7 * Zeichen::GroessteCodepunkte * 4);
        // Counted on its own, the piece must still give seven; this catches a cut that stops too
        // early, which the size bound alone would let pass.
        EXPECT_EQ(Zeichen::Anzahl(Sieben), 7u);
    }
}
}
