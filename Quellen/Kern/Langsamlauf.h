// The slow run: one Einzelschritt after another at a chosen tempo, so that a class sees the
// pointer move line by line without forty clicks. Each step runs through the front end as a
// click on Einzelschritt and so is an undo step of its own. The front end keeps the timer and
// ticks Takt; the run stops at its end, right after an ids step, on any key or click in the
// window and when a dialog opens or the window goes.
#pragma once

#include "Aktionsart.h"

#include <array>
#include <string>

class TMaschine;

class TLangsamlauf {
public:
    // Steps per second a front end offers.
    static constexpr std::array<int, 4> Tempi { 1, 2, 5, 10 };
    static constexpr int StandardTempo = 2;
    static bool IstTempo(int Schritte);
    // „1 Schritt pro Sekunde“, „5 Schritte pro Sekunde“.
    static std::string Tempotext(int Schritte);

    explicit TLangsamlauf(TMaschine& Maschine);
    TLangsamlauf(const TLangsamlauf&) = delete;
    TLangsamlauf& operator=(const TLangsamlauf&) = delete;

    int Tempo() const { return SchritteJeSekunde; }
    // False, and the tempo unchanged, for one that is not offered.
    bool SetzeTempo(int Schritte);
    // Milliseconds between two ticks.
    int Intervall() const { return 1000 / SchritteJeSekunde; }

    bool Laeuft() const { return Aktiv; }
    // False when it runs already. Then the front end starts its timer and ticks at once: the
    // first step comes as a click would make it.
    bool Starten();
    void Anhalten();
    // One step, run through the front end; stops the run where a click would end it, and when
    // the front end refuses the step.
    void Takt(const TAusfuehren& Ausfuehren);

    // A key in the window, first as the front end's shortcuts see it (Vorab), then as it is
    // pressed. True: the front end takes the key from everything else. A key stops the run
    // and does nothing else, up to its release; one held down since before the start does not
    // stop it.
    bool Taste(int Code, bool Vorab, bool Wiederholt);
    // A click in the window stops the run; the click itself goes on to where it was aimed.
    void Mausklick();
    // A dialog blocks the window, or it is hidden.
    void Verdeckt();
    // Whether the front end still has to pass keys and clicks in.
    bool HoertZu() const { return Aktiv || GeschluckteTaste != 0; }
    // Whether the run stopped right after an ids step, which waits for the pupil to type into
    // the Eingabe Display and go on with F8; until the next start.
    bool AnIds() const { return BeiIds; }

private:
    TMaschine& M;
    bool Aktiv = false;
    bool BeiIds = false;
    int SchritteJeSekunde = StandardTempo;
    // The key that stopped the run does nothing else, up to its release.
    int GeschluckteTaste = 0;
};
