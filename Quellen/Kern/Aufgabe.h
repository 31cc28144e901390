// The exercise file: a task for pupils that a teacher writes in any text editor, with the cases
// that check a solution. Reads and writes bytes only; opening files is somebody else's business.
//
//     Brimlo-Aufgabe 1
//     Titel: Addieren
//     Text: Zähle Register 2 zu Register 1 dazu.
//     Befehle: isz jmp dec inc stp
//     Zeilen: 6
//     Schritte: 60
//     # Vorlage: wie in einer Programmdatei
//     Register 1: 3
//     01 isz 2
//     Fall: R1=3 R2=2 -> R1=5
//     Fall verborgen: R1=4 R2=4 -> R1=8
//
// Lamp and program lines (the template) are read by the program file's own line reader, with
// its errors. Keywords and item names are matched without regard to case.
#pragma once

#include "Maschine.h"
#include "Programmdatei.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Aufgabe {

inline constexpr std::string_view Kopfzeile = "Brimlo-Aufgabe 1";
inline constexpr std::string_view Endung = ".brimlo-aufgabe";
inline constexpr std::size_t GroessteDatei = Programmdatei::GroessteDatei;
inline constexpr std::size_t DisplayStoreBytes = TMaschine::AnzahlFeldElemente;
inline constexpr std::size_t EingabeZeichen = TMaschine::EingabeMaxZeichen;
// The registers as a case names them, indexed by TReihe.
inline constexpr std::array<std::string_view, 3> Kurznamen { "R1", "R2", "SR" };

// How the message panel begins when a run is cut as endless; no Fehler="…" may begin so.
inline constexpr std::string_view EndlosMeldung = "Computer: Fehler: Endlosschleife";

// How a case's run is to end.
enum class TEnde : std::uint8_t {
    Stp, // "stp", also when no ending is named
    Fehler, // "Fehler": any failure except the endless-loop cut; with Meldung, that exact text
    Endlosschleife, // "Endlosschleife": cut as endless, whatever its line
};

// One answer to an ids box: the text typed, or nothing for "abbrechen" (the box returns its
// initial text, "").
using TAntwort = std::optional<std::string>;

struct TFall {
    bool Verborgen = false; // "Fall verborgen:"
    // Before the run. Lamps indexed by TReihe (Register 1, Register 2, SpeicherRegister); a
    // missing one means 0, a missing Eingabe the empty text. Kept as written so that the window
    // shows the case as the teacher wrote it.
    std::array<std::optional<std::uint8_t>, 3> Vorher {};
    std::optional<std::string> Eingabe; // at most 7 characters
    std::vector<TAntwort> Antworten; // in the order the boxes take them

    // After the run: only what is named is compared.
    std::array<std::optional<std::uint8_t>, 3> Nachher {};
    std::optional<std::string> DisplayStore; // at most 21 bytes; compared filled with spaces
    TEnde Ende = TEnde::Stp;
    bool EndeGenannt = false; // whether the file names the ending ("stp" written out)
    std::optional<std::string> Meldung; // only with TEnde::Fehler: Fehler="…"

    std::uint8_t Lampen(TReihe Reihe) const
    {
        return Vorher[static_cast<std::size_t>(Reihe)].value_or(0);
    }
    // The 21 bytes the display store must hold (only when DisplayStore is set).
    std::string DisplayStoreErwartet() const;

    bool operator==(const TFall&) const = default;
};

struct TRegeln {
    // Instructions a solution may use, without repeats and in the order of Texte::Befehle.
    std::optional<std::vector<TBefehl>> Befehle;
    std::optional<int> Zeilen; // at most this many non-empty program lines, 1..25
    std::optional<std::uint64_t> Schritte; // at most this many steps in every case, from 1

    bool operator==(const TRegeln&) const = default;
};

struct TAufgabe {
    std::string Titel; // never empty
    std::vector<std::string> Absaetze; // the task text: at least one paragraph, none empty
    TRegeln Regeln;
    // Present when the file has at least one lamp or program line; loads as a program file does.
    std::optional<Programmdatei::TProgramm> Vorlage;
    std::vector<TFall> Faelle; // at least one; "Fall k" is Faelle[k - 1]

    bool operator==(const TAufgabe&) const = default;
};

// False when the bytes are no valid exercise file: Fehler then names the first fault (its line
// of the file, or 0 for the whole file) and Aufgabe is left exactly as it was.
bool Lesen(std::string_view Bytes, TAufgabe& Aufgabe, Programmdatei::TFehler& Fehler);

// The canonical form: reads back to an equal exercise. LF line ends, UTF-8.
std::string Schreiben(const TAufgabe& Aufgabe);

// A case's two sides in the file's own notation, e.g. "R1=3 R2=2" and "R1=5"; an empty side is
// "". Hidden or not, the case is spelt out in full (hiding is the caller's business).
std::string VorherText(const TFall& Fall);
std::string NachherText(const TFall& Fall);

// The rules in German, one line each, e.g. "Erlaubte Befehle: isz jmp dec inc stp",
// "Höchstens 6 Zeilen", "Höchstens 60 Schritte je Fall". Empty when there is no rule.
std::vector<std::string> RegelTexte(const TRegeln& Regeln);

// e.g. "Datei: Fehler in Zeile 7 von „addieren.brimlo-aufgabe“: unbekannte Angabe „Titl“."
// (the program file's form).
inline std::string FehlerMeldung(std::string_view Dateiname, const Programmdatei::TFehler& F)
{
    return Programmdatei::FehlerMeldung(Dateiname, F);
}

}
