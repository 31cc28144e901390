// What the machine promises after every action, whatever came before: checked by the fuzz
// targets, which abort on the first broken promise so that libFuzzer keeps the input.
#pragma once

#include "Maschine.h"
#include "Zeichen.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Versprechen {

[[noreturn]] inline void Gebrochen(const char* Was, std::string_view Wert = {})
{
    std::fprintf(stderr, "Versprechen gebrochen: %s [%.*s]\n", Was, static_cast<int>(Wert.size()),
        Wert.data());
    std::abort();
}

inline bool IstZeilenOperand(std::string_view Text)
{
    if (Text.size() != 5 || !Text.starts_with(Texte::Vorsatz))
        return false;
    const char Zehner = Text[3];
    const char Einer = Text[4];
    if (Zehner < '0' || Zehner > '2' || Einer < '0' || Einer > '9')
        return false;
    const int n = (Zehner - '0') * 10 + (Einer - '0');
    return n >= 1 && n <= TMaschine::LetzteZeile;
}

// Only what a button can write: nothing, an instruction, a register or a line.
inline bool IstBefehlszelle(std::string_view Text)
{
    if (Text.empty())
        return true;
    for (const std::string_view B : Texte::Befehle)
        if (Text == B)
            return true;
    return false;
}

inline bool IstOperandenzelle(std::string_view Text)
{
    return Text.empty() || Text == Texte::Register1 || Text == Texte::Register2
        || IstZeilenOperand(Text);
}

inline bool IstZeigerzelle(std::string_view Text)
{
    return Text.empty() || Text == Texte::Ausgefuehrt || Text == Texte::Pfeil;
}

// The lamps, the table, the display store and the two line numbers. Not instrumented for
// coverage: it runs after every action, and its branches tell the fuzzer nothing new.
__attribute__((no_sanitize("coverage"))) inline void Pruefe(const TMaschine& M)
{
    for (const TReihe Reihe : { TReihe::Register1, TReihe::Register2, TReihe::SpeicherRegister }) {
        const int Z = M.Zaehler(Reihe);
        if (Z > 8)
            Gebrochen("Zähler über 8", std::to_string(Z));
        for (int k = 1; k <= 8; ++k)
            if (M.Lampe(Reihe, k) != (k <= Z))
                Gebrochen("Lampe passt nicht zum Zähler",
                    std::to_string(static_cast<int>(Reihe)) + ": Lampe " + std::to_string(k)
                        + ", Zähler " + std::to_string(Z));
    }
    if (M.DisplayStore().size() != TMaschine::AnzahlFeldElemente)
        Gebrochen("DisplayStore nicht 21 Bytes", M.DisplayStore());
    // Seven characters of at most 32 code points of at most 4 bytes, whatever was pasted.
    if (M.EingabeDisplay().size() > TMaschine::EingabeMaxZeichen * Zeichen::GroessteCodepunkte * 4)
        Gebrochen("Eingabe Display größer als sieben Zeichen sein können", M.EingabeDisplay());
    for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
        if (M.Zelle(Spalte, 0) != Texte::Kopfzeile[Spalte])
            Gebrochen("Kopfzeile verändert", M.Zelle(Spalte, 0));
    static const auto Nummern = [] {
        std::array<std::string, TMaschine::RowCount> N;
        for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
            N[n] = std::string(Texte::Vorsatz) + ZweiStellig(n);
        return N;
    }();
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        if (M.Zelle(TMaschine::SpalteNummer, n) != Nummern[n])
            Gebrochen("Zeilennummer verändert", M.Zelle(TMaschine::SpalteNummer, n));
        if (!IstBefehlszelle(M.Zelle(TMaschine::SpalteBefehl, n)))
            Gebrochen("Befehlszelle", M.Zelle(TMaschine::SpalteBefehl, n));
        if (!IstOperandenzelle(M.Zelle(TMaschine::SpalteOperand, n)))
            Gebrochen("Operandenzelle", M.Zelle(TMaschine::SpalteOperand, n));
        if (!IstZeigerzelle(M.Zelle(TMaschine::SpalteZeiger, n)))
            Gebrochen("Zeigerzelle", M.Zelle(TMaschine::SpalteZeiger, n));
    }
    if (M.Zeilennummer < 1 || M.Zeilennummer > TMaschine::LetzteZeile + 2)
        Gebrochen("Zeilennummer außerhalb 1..27", std::to_string(M.Zeilennummer));
    if (M.ZeilennummerJump < 1 || M.ZeilennummerJump > TMaschine::LetzteZeile)
        Gebrochen("ZeilennummerJump außerhalb 1..25", std::to_string(M.ZeilennummerJump));
    if (M.Meldung().empty())
        Gebrochen("Meldung leer");
}

}
