#include "Zeichen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TZeichenFall {
    const char* Name;
    std::string Text;
    std::size_t Anzahl;
    friend void PrintTo(const TZeichenFall& Fall, std::ostream* Aus) { *Aus << Fall.Name; }
};

class ZeichenZaehlen : public testing::TestWithParam<TZeichenFall> { };

TEST_P(ZeichenZaehlen, ZaehltWieEinLeser)
{
    EXPECT_EQ(Zeichen::Anzahl(GetParam().Text), GetParam().Anzahl);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZeichenZaehlen,
    testing::Values(TZeichenFall { "leer", "", 0 }, TZeichenFall { "ascii", "HALLO", 5 },
        TZeichenFall { "umlaut", "Grüße", 5 },
        TZeichenFall { "umlaut_zerlegt", "u\xCC\x88", 1 },
        TZeichenFall { "emoji", "\xF0\x9F\x98\x80x", 2 },
        TZeichenFall { "hautton", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1 },
        TZeichenFall { "familie", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1 },
        TZeichenFall { "flagge", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 1 },
        TZeichenFall { "kaputt", "\xC3", 1 }, TZeichenFall { "crlf", "\r\n", 1 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Zeichen, ErsteSiebenVonEinemMegabyteLesenNurDenAnfang)
{
    const std::string Riesig(1 << 20, 'x');
    EXPECT_EQ(Zeichen::Erste(Riesig, 7), "xxxxxxx");
    const std::string Emojis = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80";
    EXPECT_EQ(Zeichen::Erste(Emojis, 1), "\xF0\x9F\x98\x80");
}

}
