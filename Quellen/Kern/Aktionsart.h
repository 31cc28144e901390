// What a front end tells the lesson session about each action it runs on the machine. The kind
// is a value of its own: undo must not tell typing or a file message from a click by the name
// the menu shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

enum class TAktionsart : std::uint8_t {
    Programmstart, // the creation event: there is nothing before it to go back to
    Klick, // a button of the window, or an addition's change run as one
    Eingabe, // typing in the Eingabe Display: a row of it is one step
    Datei, // a program opened, or only a file message in the status bar
    Vorlage, // an exercise opened, its template (if it has one) loaded
    FallEinstellen,
    Rueckgaengig, // loading the stand before a step: no step of its own
    Wiederholen, // loading the stand after a step: no step of its own
};

// How much an action changed, as the front end saw it after its redraw.
enum class TUmfang : std::uint8_t {
    Nichts,
    NurStatus, // only the status texts
    Mehr,
};

// How a front end runs a change to the machine as a click does (its errors shown, one redraw,
// the session told before and after). False when it refuses, as while a dialog is open.
using TAusfuehren = std::function<bool(
    TAktionsart Art, std::string_view Name, const std::function<void()>& Aenderung)>;
