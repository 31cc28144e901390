// Where a stand keeps what. Stand writes by this and StandLaden reads by it; nothing is kept on
// disk, so it may change freely between versions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Standaufbau {

// The head, byte by byte. After it come the display store's bytes, the texts, the step count,
// the cells and, while a box waits, the loop records.
struct Kopf {
    enum : std::size_t {
        Zeile,
        Fangzeile, // the line that waits for its jmp or lds operand
        Register1,
        Register2,
        Speicher,
        Schalter, // TSchalter
        Lampen, // three bytes, one a row, lamp k in bit k - 1
        Display = Lampen + 3,
    };
};

enum TSchalter : std::uint8_t {
    Jump = 1,
    Einzelschritt = 2,
    Zwang = 4,
    Wartet = 8,
    GefragtLeer = 16,
    // Header row and line numbers as start-up writes them: left out, since nearly every stand
    // has them.
    Rahmen = 32,
};

}
