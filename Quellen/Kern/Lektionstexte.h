// The sentences a lesson shows around the machine: what the status bar says when a program or
// an exercise is opened or saved, the titles of the examples and exercises in the menus, the
// texts of an exercise's cases and the lines of "Prüfen". Both front ends show them as they
// are here; neither writes one of its own.
#pragma once

#include "Aufgabe.h"
#include "Programmdatei.h"
#include "Pruefung.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lektionstexte {

// A file's name as the messages show it: one line, cut when very long.
std::string Anzeigename(std::string_view Dateiname);

// Where an opened program came from.
enum class TQuelle { Datei, Beispiel, Sicherung };

// Each takes the name as Anzeigename gives it.
std::string ProgrammGeoeffnet(TQuelle Quelle, std::string_view Name);
std::string ProgrammGespeichert(std::string_view Name);
std::string AufgabeGeoeffnet(std::string_view Name, bool MitVorlage);
std::string NichtGelesen(std::string_view Name, std::string_view Grund);
std::string NichtGespeichert(std::string_view Name, std::string_view Grund);
inline constexpr std::string_view KeineSicherung
    = "Datei: Es gibt kein gespeichertes letztes Programm.";

// A file's bytes read as a program or an exercise, and what the status bar says: that it was
// opened, or why it was refused (then nothing was read).
struct TProgrammGelesen {
    std::optional<Programmdatei::TProgramm> Programm;
    std::string Meldung;
};
TProgrammGelesen ProgrammLesen(std::string_view Bytes, std::string_view Name, TQuelle Quelle);
struct TAufgabeGelesen {
    std::optional<Aufgabe::TAufgabe> Aufgabe;
    std::string Meldung;
};
TAufgabeGelesen AufgabeLesen(std::string_view Bytes, std::string_view Name);

// The first comment of an example names it, up to its colon ("# Addieren: Register 1 := ...");
// without one, the file name without its number and extension. Bytes may be empty when the
// file could not be read.
std::string Beispieltitel(std::string_view Bytes, std::string_view Dateiname);
// An exercise is named by its title; when it cannot be read, by its file name without the
// extension.
std::string Aufgabentitel(std::string_view Bytes, std::string_view Dateiname);
// The title of the exercise window.
std::string Fenstertitel(const Aufgabe::TAufgabe& A);

// A case as the list of cases shows it (Nummer from 1).
struct TFalltexte {
    std::string Name;
    std::string Vorher;
    std::string Erwartet;
};
std::string FallName(int Nummer);
TFalltexte Falltexte(const Aufgabe::TFall& Fall, int Nummer);
inline constexpr std::string_view VorherVorsatz = "Vorher: ";
inline constexpr std::string_view ErwartetVorsatz = "Erwartet: ";
inline constexpr std::string_view ErgebnisVorsatz = "Ergebnis: ";
inline constexpr std::string_view NochNichtGeprueft = "Noch nicht geprüft.";
// What the button "Fall einstellen" says it will do for the chosen case (0: none can be).
std::string FallEinstellenBeschreibung(int Nummer);

// A case's verdict in the list of cases.
std::string_view Urteil(bool Bestanden);

// The lines the exercise window lists for "Prüfen", in its order, each with whether it passed.
struct TPruefzeile {
    std::string Text;
    bool Bestanden = false;
};
std::vector<TPruefzeile> Pruefzeilen(const Pruefung::TErgebnis& E);

}
