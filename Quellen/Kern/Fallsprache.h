// What a screen reader hears of an exercise's cases and of a check: the cases without the
// file's symbols („Register 1 3“ for R1=3, quotes and equals signs left out), and the verdict
// with the first thing that failed. Both front ends speak them as they are here.
#pragma once

#include "Aufgabe.h"
#include "Pruefung.h"

#include <string>

namespace Fallsprache {

// A case's side before the run, e.g. „vorher Register 1 3, Register 2 2, Eingabe HALLO“, and
// after it, e.g. „erwartet Register 2 5, DisplayStore HALLO, 3 Leerzeichen, WELT“. A hidden
// case says „verborgen“ on either side.
std::string Vorher(const Aufgabe::TFall& Fall);
std::string Erwartet(const Aufgabe::TFall& Fall);

// The whole case as its line in the list: „Fall 1, vorher Register 1 3, Register 2 2,
// erwartet Register 1 0, Register 2 5“ (Nummer from 1).
std::string Fall(const Aufgabe::TFall& Fall, int Nummer);

// What the pupil hears after „Prüfen“: the summary the window shows, and when it failed, the
// first failure as the window lists it: „2 von 5 Fällen bestanden. Fall 1, Register 1 hat
// 2 Lampen statt 0.“ A hidden case is named as the window names it, never spelt out.
std::string Urteil(const Pruefung::TErgebnis& Ergebnis);

}
