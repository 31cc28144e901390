// The programs the benchmarks run, written into a machine the way a user writes them: a line
// button, an instruction button, then a register button or (for jmp and lds) a line button.
#pragma once

#include "Maschine.h"

#include <cstdint>
#include <vector>

namespace Messprogramm {

struct TZeile {
    TBefehl Befehl;
    // Register 1 or 2 for the register instructions, the line for jmp and lds, else unused.
    int Operand = 0;
};

using TProgramm = std::vector<TZeile>;

inline bool BrauchtRegister(TBefehl B)
{
    return B == TBefehl::Dec || B == TBefehl::Inc || B == TBefehl::Lod || B == TBefehl::Sto
        || B == TBefehl::Isz;
}

// Starts from Reset, so every lamp is out and the pointer column empty but for line 1.
inline void Schreibe(TMaschine& M, const TProgramm& Programm)
{
    M.BitBtnResetClick();
    for (std::size_t i = 0; i < Programm.size(); ++i) {
        const TZeile& Z = Programm[i];
        M.ButtonZeileClick(static_cast<std::uint8_t>(i + 1));
        M.BefehlClick(Z.Befehl);
        if (Z.Befehl == TBefehl::Jmp || Z.Befehl == TBefehl::Lds)
            M.ButtonZeileClick(static_cast<std::uint8_t>(Z.Operand));
        else if (BrauchtRegister(Z.Befehl))
            M.RegisterClick(Z.Operand);
    }
}

// Every instruction but ids, both outcomes of isz and ise, 17 steps from line 1 to stp. It
// ends with Register 1 and 2 at 0 and the SpeicherRegister at 1, whatever they held before, so
// it can be run again and again from line 1.
inline TProgramm Gemischt()
{
    using enum TBefehl;
    return {
        { Inc, 1 }, // 1: R1 = 1
        { Inc, 2 }, // 2: R2 = 1
        { Sto, 1 }, // 3: S = 1
        { Ise }, // 4: equal, skips 5
        { Nop }, // 5
        { Rex }, // 6
        { Isz, 2 }, // 7: not zero
        { Dec, 2 }, // 8: R2 = 0
        { Ise }, // 9: unequal
        { Isz, 2 }, // 10: zero, skips 11
        { Nop }, // 11
        { Dec, 1 }, // 12: R1 = 0
        { Lod, 2 }, // 13: R2 = 1
        { Dec, 2 }, // 14: R2 = 0
        { Lds, 3 }, // 15
        { Cds }, // 16
        { Jmp, 19 }, // 17
        { Nop }, // 18
        { Nop }, // 19
        { Stp }, // 20
    };
}
inline constexpr int GemischtSchritte = 17;
// What lds copies into the display store.
inline constexpr const char* GemischtEingabe = "HALLO";

// The longest run we found: three nested countdowns. With the SpeicherRegister at s on line 1,
// Register 2 counts down from s to 0, and for each of its values Register 1 counts down from s
// to 0 through the thirteen lines 3 to 13 and 22, 23; then s goes down by one, and the run ends
// at stp when s reaches 0. From s = 8 the innermost loop passes 284 counter states. A program
// that ends never passes a state (line, three counters) twice, so the endless-loop check lets
// it run to the end. The jumps that go back sit at the end of the program, so that a loop is
// entered from above without a jump over its decrement.
// Expects the SpeicherRegister at 8 (Register 1 and 2 are loaded from it); leaves all three at 0.
inline TProgramm Zaehlen(bool StattStpSchleife = false)
{
    using enum TBefehl;
    TProgramm P {
        { Lod, 2 }, // 1: outer loop, R2 = S
        { Lod, 1 }, // 2: middle loop, R1 = S
    };
    for (int i = 3; i <= 11; ++i)
        P.push_back({ Nop }); // inner loop
    P.insert(P.end(),
        {
            { Isz, 1 }, // 12
            { Jmp, 22 }, // 13
            { Isz, 2 }, // 14
            { Jmp, 24 }, // 15
            { Lod, 1 }, // 16: S = S - 1 through R1
            { Dec, 1 }, // 17
            { Sto, 1 }, // 18
            { Isz, 1 }, // 19
            { Jmp, 1 }, // 20
            // Back to line 19 with every counter at 0 repeats the state of the step before:
            // the endless loop that is found only at the very end.
            StattStpSchleife ? TZeile { Jmp, 19 } : TZeile { Stp }, // 21
            { Dec, 1 }, // 22
            { Jmp, 3 }, // 23
            { Dec, 2 }, // 24
            { Jmp, 2 }, // 25
        });
    return P;
}

// The registers Zaehlen expects at line 1.
inline void ZaehlenVorbereiten(TMaschine& M)
{
    while (M.Register1Zaehler > 0)
        M.ButtonRegister1MinusClick();
    while (M.Register2Zaehler > 0)
        M.ButtonRegister2MinusClick();
    while (M.SpeicherRegisterZaehler < 8)
        M.ButtonSpeicherRegisterPlusClick();
}


// Gemischt in the machine of a new window, with the text lds copies in the input display.
inline TMaschine GemischteMaschine()
{
    TMaschine M;
    M.FormCreate();
    Schreibe(M, Gemischt());
    M.SetzeEingabeDisplay(GemischtEingabe);
    return M;
}

// One instruction step; a run that has ended starts again at line 1, as a new run does, but
// without clearing the pointer column: only the step is measured.
inline void Schritt(TMaschine& M)
{
    if (!M.Einzelschrittschalter) {
        M.Zeilennummer = 1;
        M.Einzelschrittschalter = true;
    }
    M.Computer();
}

}
