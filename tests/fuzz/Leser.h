// Reads a fuzzer's bytes as a script: small numbers and texts, zero once the bytes run out.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TLeser {
public:
    TLeser(const std::uint8_t* Daten, std::size_t Groesse)
        : Daten(Daten)
        , Groesse(Groesse)
    {
    }

    bool Ende() const { return Pos >= Groesse; }

    std::uint8_t Byte() { return Pos < Groesse ? Daten[Pos++] : 0; }

    // Either up to 63 bytes as they stand, or one of the pieces that break text handling,
    // repeated: long runs of accents, emoji chains, right-to-left text. Up to 256 times mostly,
    // and now and then up to 65,536 times (a megabyte), which is slow enough to be kept rare.
    std::string Text()
    {
        const std::uint8_t Art = Byte();
        if (Art < 0xC0) {
            const std::size_t n = std::min<std::size_t>(Art & 0x3F, Groesse - Pos);
            std::string T(reinterpret_cast<const char*>(Daten + Pos), n);
            Pos += n;
            return T;
        }
        const std::string_view Stueck = Stuecke[Art % Stuecke.size()];
        const std::size_t Mal = Art >= 0xF0 ? 1024u * (1 + Byte() % 64) : 1u + Byte();
        // By doubling: a loop per piece would cost the fuzzer more than the machine does.
        const std::size_t Laenge = Stueck.size() * Mal;
        std::string T(Stueck);
        T.reserve(Laenge);
        while (T.size() * 2 <= Laenge)
            T.append(T);
        T.append(T, 0, Laenge - T.size());
        return T;
    }

private:
    static constexpr std::array<std::string_view, 16> Stuecke {
        "a",
        "\xCC\x81", // combining acute accent
        "e\xCC\x81\xCC\xA3",
        "\xF0\x9F\x98\x80", // grinning face
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", // family
        "\xE2\x80\x8D", // zero-width joiner
        "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", // flag: two regional indicators
        "\xF0\x9F\x87\xA9", // a lone regional indicator
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", // Hebrew, right to left
        "\xE2\x80\xAE", // right-to-left override
        "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", // umlauts
        "\xFF\xFE\x80", // no UTF-8 at all
        "\xE2\x82", // a cut character
        "\xED\xA0\x80", // an encoded surrogate
        std::string_view("\0\t\r\n", 4),
        "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", // thumbs up with skin tone
    };

    const std::uint8_t* Daten;
    std::size_t Groesse;
    std::size_t Pos = 0;
};
