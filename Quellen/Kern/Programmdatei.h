// The program file: a small text file that holds what the buttons can put into the program
// table and the three lamp rows, so that a pupil keeps a program and a teacher can hand one out.
// Reads and writes bytes only; opening and saving files is the window's business.
//
//     Brimlo-Programm 1
//     # Zählt Register 1 bis 0 herunter.
//     Register 1: 2
//     Register 2: 0
//     SpeicherRegister: 0
//     01 dec 1
//     02 isz 1
//     03 jmp 01
//     04 stp
//
// The exact grammar is in the handbook (docs/handbuch.md, „Das Format“) and in brimlo(5).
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

// The checks every text file of Brimlo's passes as a whole (size, UTF-16 or -32, empty); a leading
// byte order mark is dropped from Bytes. False with Fehler (line 0) when the file is refused.
bool DateiLesbar(std::string_view& Bytes, TFehler& Fehler);

// The lines of a text file: LF, CRLF or a lone CR end a line. Nr() is the line just returned.
class TZeilen {
public:
    explicit TZeilen(std::string_view Bytes);
    bool Naechste(std::string_view& Zeile);
    int Nr() const { return ZeilenNr; }

private:
    std::string_view Text;
    std::size_t Pos = 0;
    std::size_t CR;
    std::size_t LF;
    int ZeilenNr = 0;
};

// Why a line of a text file cannot be read (a null byte, no UTF-8), or "" when it can.
std::string Unlesbar(std::string_view Zeile);

// The line with each no-break space (U+00A0, U+202F, U+2007) as a blank; Puffer holds the
// result when one had to be replaced.
std::string_view MitLeerzeichen(std::string_view Roh, std::string& Puffer);
// The line up to its comment ("#"), without the blanks around it.
std::string_view OhneKommentar(std::string_view T);
// The first line as both file kinds compare it: no-break spaces as blanks, the comment and the
// blanks around it dropped; "" when the line is unreadable (Unlesbar).
std::string_view Kopftext(std::string_view Roh, std::string& Puffer);

// Whether Name, as before the colon of a lamp line, names one of the three rows.
bool IstLampenname(std::string_view Name);

// Reads the lines after the first one into a program: lamp lines, program lines, comments and
// blank lines. The exercise file reads its template with it, so that both know the same lines
// and give the same errors.
class TZeilenleser {
public:
    TZeilenleser(TProgramm& Ziel, TFehler& Fehler)
        : P(Ziel)
        , F(Fehler)
    {
    }
    // False with the error when the line is wrong. Nr is the line of the file.
    bool Zeile(int Nr, std::string_view Roh);
    // Whether a lamp or program line has been read.
    bool Gelesen() const { return EtwasGelesen; }

private:
    std::string_view MitLeerzeichen(std::string_view Roh);
    bool Fehler(std::string Text);
    bool Lampenzeile(std::string_view Name, std::string_view Wert);
    bool Programmzeile(std::string_view Text);

    TProgramm& P;
    TFehler& F;
    std::string Puffer;
    int Nr = 0;
    bool EtwasGelesen = false;
    std::array<int, 3> LampenZeile {};
    std::array<int, 26> ProgrammZeile {};
};

// False when the bytes are no valid program file: Fehler then names the first fault, and
// Programm is left exactly as it was. On success Programm holds only what the buttons can
// put into the table.
bool Lesen(std::string_view Bytes, TProgramm& Programm, TFehler& Fehler);

// The canonical form: the first line, the three lamp lines, then the lines that are not empty
// in ascending order; LF line ends, UTF-8.
std::string Schreiben(const TProgramm& Programm);

TProgramm AusMaschine(const TMaschine& M);

// e.g. "Datei: Fehler in Zeile 7 von „aufgabe.brimlo“: unbekannter Befehl „jmpp“."
std::string FehlerMeldung(std::string_view Dateiname, const TFehler& Fehler);

// Whether the buttons can leave this pair of cells in one line of the table: a line operand
// only after jmp, dec, inc, lod, sto, isz or lds (the instructions whose buttons keep the
// operand), a register operand anywhere, and either cell may be empty.
bool Eingebbar(std::string_view Befehl, std::string_view Operand);

// Text from outside (a file, a file name) made fit for one line of the status bar: at most
// HoechstensZeichen characters (longer text ends in "…", cut between two characters),
// control characters as their visible symbols (␉, ␍, ...), bytes that are no UTF-8 and
// characters that would reorder or break the line as "�".
std::string Harmlos(std::string_view Text, std::size_t HoechstensZeichen = 20);

}
