// The open exercise of a lesson: opening it, its template loaded as one step, „Fall
// einstellen“ and „Prüfen“. Checking runs on copies, so that „Prüfen“ leaves the machine
// exactly as it was; the session keeps whether the verdict last shown still belongs to the
// program, which it no longer does once the pupil changed an instruction or operand.
#pragma once

#include "Aktionsart.h"
#include "Aufgabe.h"
#include "Programmdatei.h"
#include "Pruefung.h"

#include <cstdint>
#include <optional>
#include <string_view>

class TMaschine;

class TUebung {
public:
    explicit TUebung(TMaschine& Maschine);
    TUebung(const TUebung&) = delete;
    TUebung& operator=(const TUebung&) = delete;

    bool Offen() const { return Aufgabe_.has_value(); }
    // The open exercise; only while Offen.
    const Aufgabe::TAufgabe& Aufgabe() const { return *Aufgabe_; }

    // Opens an exercise in place of the one open: one action of the kind Vorlage, which loads
    // its template, if it has one, and puts Meldung into the status bar. Without a template
    // the pupil's program stays: the exercise may be about it. False, and nothing opened,
    // when the front end refuses.
    bool Oeffnen(Aufgabe::TAufgabe Neu, std::string_view Meldung, const TAusfuehren& Ausfuehren);
    void Schliessen();

    // Sets the machine up for case Nummer (from 1) as the checker starts it, as one action.
    // False for no such case, a hidden one, no exercise open, or when the front end refuses.
    bool FallEinstellen(int Nummer, const TAusfuehren& Ausfuehren);

    // Checks the machine's program as the command line checks a saved solution: the verdict
    // is the one a teacher gets for the saved file. Without an exercise, a verdict of no case
    // that is no verdict of the program.
    const Pruefung::TErgebnis& Pruefen();

    // The last verdict, while no other exercise was opened since.
    const std::optional<Pruefung::TErgebnis>& Urteil() const { return Urteil_; }
    // Whether the program is still the one that verdict was given for; false without one.
    bool UrteilGilt() const { return Urteil_ && Gilt; }
    // Counts the verdicts given, so that a front end can tell a new one from the one it shows.
    std::uint64_t Urteilsnummer() const { return Nummer; }

    // After every action the front end ran.
    void Geaendert(TUmfang Umfang);

private:
    TMaschine& M;
    std::optional<Aufgabe::TAufgabe> Aufgabe_;
    std::optional<Pruefung::TErgebnis> Urteil_;
    // The instructions and operands the verdict was given for: its lamp lines are not checked.
    Programmdatei::TProgramm Geprueft;
    bool Gilt = false;
    std::uint64_t Nummer = 0;
};
