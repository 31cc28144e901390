// Typing into the input display: an edit that would make more than seven characters keeps what
// was there and as much of the new text as fits, at the place where it went in.
#include "Eingabe.h"

#include <gtest/gtest.h>

namespace {

struct TFall {
    const char* Name;
    std::string Alt;
    std::string Neu;
    std::size_t Cursor;
    std::string Text;
    std::size_t NeuerCursor;
    bool Gekuerzt;
    friend void PrintTo(const TFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class EingabeRegel : public testing::TestWithParam<TFall> { };

TEST_P(EingabeRegel, BehaeltSiebenZeichen)
{
    const TFall& F = GetParam();
    const Eingabe::TErgebnis E = Eingabe::Bearbeiten(F.Alt, F.Neu, F.Cursor);
    EXPECT_EQ(E.Text, F.Text);
    EXPECT_EQ(E.Cursor, F.NeuerCursor);
    EXPECT_EQ(E.Gekuerzt, F.Gekuerzt);
}

// "ä" and "ö" are two bytes, "€" three, "👍🏽" two code points of four bytes that count as one.
INSTANTIATE_TEST_SUITE_P(Faelle, EingabeRegel,
    testing::Values(TFall { "passt", "abc", "abcd", 4, "abcd", 4, false },
        TFall { "siebtes_zeichen", "abcdef", "abcdefg", 7, "abcdefg", 7, false },
        TFall { "achtes_am_ende", "abcdefg", "abcdefgh", 8, "abcdefg", 7, true },
        TFall { "achtes_vorn", "abcdefg", "xabcdefg", 1, "abcdefg", 0, true },
        TFall { "achtes_in_der_mitte", "abcdefg", "abcXdefg", 4, "abcdefg", 3, true },
        TFall { "einfuegen_gekuerzt", "abc", "abXYZUVWc", 8, "abXYZUc", 6, true },
        TFall { "ersetzt_markiertes", "abcdefg", "aXYZg", 4, "aXYZg", 4, false },
        TFall { "umlaute", "äöüÄÖÜ", "äöüÄÖÜßé", 16, "äöüÄÖÜß", 14, true },
        // The same character typed before its like counts as typed behind it, as for any length limit.
        TFall { "euro_vor_euro", "€€€€€€€", "€€€€€€€€", 3, "€€€€€€€", 21, true },
        TFall { "gleiches_byte_vorn", "ä", "äåäåäåäå", 16, "äåäåäåä", 14, true },
        TFall { "emoji_mit_hautfarbe", "abcdef", "abcdef👍🏽👍🏽", 22, "abcdef👍🏽", 14, true },
        TFall { "akzent_am_letzten", "abcdefg", "abcdefg\xCC\x81", 9, "abcdefg\xCC\x81", 9,
            false },
        TFall { "leer", "abc", "", 0, "", 0, false },
        TFall { "alles_ersetzt_zu_lang", "abc", "123456789", 9, "1234567", 7, true }),
    [](const testing::TestParamInfo<TFall>& Info) { return std::string(Info.param.Name); });

}
