// Undo and redo over every action a front end runs: a lamp, a line, an instruction, a
// register, Start, Einzelschritt, Reset, an opened program, typing in the Eingabe Display, an
// exercise's template, Fall einstellen, each under the name it runs by. Each step keeps the
// machine's stand before and after, so that undoing an Einzelschritt steps back one
// instruction and the run goes on from there.
#pragma once

#include "Aktionsart.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TMaschine;

class TVerlauf {
public:
    // Steps kept; the oldest go first.
    static constexpr std::size_t Grenze = 1000;
    // The names undo and redo run by.
    static constexpr std::string_view NameRueckgaengig = "Rückgängig";
    static constexpr std::string_view NameWiederholen = "Wiederholen";

    explicit TVerlauf(TMaschine& Maschine);
    TVerlauf(const TVerlauf&) = delete;
    TVerlauf& operator=(const TVerlauf&) = delete;

    // Around every action the front end runs, nested or not; only the outermost one makes a
    // step, under its name.
    void Beginnt(TAktionsart Art);
    void Fertig(TAktionsart Art, std::string_view Name, TUmfang Umfang);

    // False while an action is running or there is nothing to take back or do again.
    bool KannRueckgaengig() const { return Tiefe == 0 && !Zurueck.empty(); }
    bool KannWiederholen() const { return Tiefe == 0 && !Vor.empty(); }
    // Load the stand before the last step, or after the next one, into the machine. Meant to
    // run inside the front end's action of the kind Rueckgaengig or Wiederholen, so that the
    // window redraws once.
    bool Rueckgaengig();
    bool Wiederholen();

    // „Rückgängig: …“ and „Wiederholen: …“, each naming the step it takes back or does again;
    // the bare word when there is none.
    std::string RueckgaengigText() const;
    std::string WiederholenText() const;

    std::size_t Schritte() const { return Zurueck.size(); }
    std::size_t WiederholbareSchritte() const { return Vor.size(); }
    // The bytes that the kept steps take on the heap, roughly as the allocator counts them.
    std::size_t Speicherbedarf() const;

private:
    using TStand = std::shared_ptr<const std::string>;
    struct TSchritt {
        std::string Name;
        TStand Vorher;
        TStand Nachher;
    };

    TMaschine& M;
    std::deque<TSchritt> Zurueck;
    std::vector<TSchritt> Vor;
    // The stand before the action that is running, and how deep actions are nested in it.
    TStand Anfang;
    int Tiefe = 0;
    // The last step is typing in the Eingabe Display that more typing extends.
    bool TippenOffen = false;
};
