// The program file: a small text file that holds what the buttons can put into the program
// table and the three lamp rows, so that a pupil keeps a program and a teacher can hand one out.
// Reads and writes bytes only; opening and saving files is the window's business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TMaschine;

namespace Programmdatei {

inline constexpr std::size_t GroessteDatei = 64 * 1024; // bytes; larger files are refused
inline constexpr std::string_view Kopfzeile = "Brimlo-Programm 1";
inline constexpr std::string_view Endung = ".brimlo";

// What a program file holds: exactly what the buttons can put into the table, and the lamps.
struct TProgramm {
    std::array<std::string, 26> Befehl; // rows 1..25: instruction cell text exactly as in the
                                        // table ("" or "   jmp" ...); index 0 unused
    std::array<std::string, 26> Operand; // rows 1..25: "" , "   1", "   2", "   01" .. "   25"
    std::array<std::uint8_t, 3> Zaehler {}; // Register 1, Register 2, SpeicherRegister, 0..8

    bool operator==(const TProgramm&) const = default;
};

struct TFehler {
    int Zeile = 0; // line of the file, from 1; 0 when it concerns the whole file
    std::string Beschreibung; // German, e.g. "unbekannter Befehl „jmpp“"

    bool operator==(const TFehler&) const = default;
};

// False when the bytes are no valid program file: Fehler then names the first fault, and
// Programm is left as it was.
bool Lesen(std::string_view Bytes, TProgramm& Programm, TFehler& Fehler);
// The canonical form, LF line ends, UTF-8.
std::string Schreiben(const TProgramm& Programm);
TProgramm AusMaschine(const TMaschine& M);
// e.g. "Datei: Fehler in Zeile 7 von „aufgabe.brimlo“: unbekannter Befehl „jmpp“."
std::string FehlerMeldung(std::string_view Dateiname, const TFehler& Fehler);

}
