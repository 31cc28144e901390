// Checking a solution against an exercise. Every case runs on a machine of its own, started as
// a click on Start does, so that a verdict is exactly what the window would show; the machine
// a caller holds is never touched.
#pragma once

#include "Aufgabe.h"
#include "Maschine.h"
#include "Programmdatei.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pruefung {

// How a case's run ended.
enum class TLaufende : std::uint8_t {
    Stp,
    Fehler, // a failure of the run; Meldung holds its message panel text
    Endlosschleife, // cut as endless; Zeile is where it loops
    ZuVieleFragen, // an ids box found no answer left; the run was stopped there
};

struct TFallErgebnis {
    int Nummer = 0; // 1..m, as in "Fall 3"
    bool Verborgen = false;
    bool Bestanden = false;
    // One German sentence: "Fall 1: Register 1 hat 4 Lampen statt 5." or "Fall 1: bestanden."
    // Spells out hidden cases too (for the teacher); the window shows FensterSatz instead.
    std::string Satz;
    std::uint64_t Schritte = 0; // every instruction step executed, stp included

    // The machine after the run.
    TLaufende Ende = TLaufende::Stp;
    std::string Meldung; // message panel
    std::uint8_t Zeile = 0; // Zeilennummer after the run (the loop's line when cut as endless)
    std::array<std::uint8_t, 3> Zaehler {}; // Register 1, Register 2, SpeicherRegister
    std::string DisplayStore; // its 21 bytes
};

struct TErgebnis {
    // False when the solution file was refused by the program file's reader: Lesefehler then
    // holds the reader's message (Programmdatei::FehlerMeldung) and no case ran.
    bool Lesbar = true;
    std::string Lesefehler;

    // Sentences of broken rules (Befehle:, Zeilen:), in line order, e.g.
    // "Zeile 04: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt." or "7 Zeilen, erlaubt sind 6."
    std::vector<std::string> Regelverstoesse;
    std::vector<TFallErgebnis> Faelle; // all cases, in order; empty when not Lesbar
    int FaelleBestanden = 0;
    std::uint64_t Schritte = 0; // summed over all cases

    // Every case passed and no rule is broken.
    bool Bestanden = false;

    // The first failure: the reader's message, else the first broken rule, else the first
    // failed case's sentence; "" when passed.
    std::string ErsterFehler() const;
};

// Checks a program as read from a solution file (its lamp lines are not used).
TErgebnis Pruefen(const Aufgabe::TAufgabe& Aufgabe, const Programmdatei::TProgramm& Loesung);

// Checks the bytes of a solution file; a file the reader refuses is "Fehler" with its message,
// which names the file as Dateiname.
TErgebnis PruefenDatei(
    const Aufgabe::TAufgabe& Aufgabe, std::string_view Dateiname, std::string_view Bytes);

// Checks the program that a machine holds, exactly as the command line would check it saved as
// a program file. The window's "Prüfen" uses this with its own machine.
TErgebnis PruefenMaschine(const Aufgabe::TAufgabe& Aufgabe, const TMaschine& Maschine);

// "3 von 4 Fällen bestanden." or "Alle 4 Fälle bestanden: Aufgabe gelöst!" (a broken rule never
// says solved).
std::string Zusammenfassung(const TErgebnis& Ergebnis);

// What the window shows for a case: the sentence, except a hidden case, which shows only
// "Fall 4 (verborgen): nicht bestanden" or "Fall 4 (verborgen): bestanden".
std::string FensterSatz(const TFallErgebnis& Fall);

// "Fall einstellen": puts the machine into the state a check of this case starts from. A
// pending single-step run and line capture end, the marks, the display store and the pointer
// are as after start-up, the program stays, the case's lamps are lit as the plus buttons do
// and its Eingabe Display is set. The message panel says "Aufgabe: Fall 2 eingestellt."
// (Nummer is the case's number, for that message).
void FallEinstellen(TMaschine& Maschine, const Aufgabe::TFall& Fall, int Nummer);

}
