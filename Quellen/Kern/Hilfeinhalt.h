// The content of the help „Tastatur und Maus“ as data that a front end lays out: its title, the
// paragraph before the list, the list's headings, and the list itself, made from the actions
// of the context menu and the window's own keys, which the front end hands over as it has them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Hilfeinhalt {

inline constexpr std::string_view Menuepunkt = "Tastatur und Maus …";
inline constexpr std::string_view Titel = "Tastatur und Maus";
inline constexpr std::string_view Vorweg
    = "Alle Knöpfe gehen mit der Maus und mit der Tastatur: Tab und Umschalt+Tab wandern von "
      "Knopf zu Knopf, Leertaste oder Eingabetaste drücken ihn.\n"
      "Die rechte Maustaste, die Menütaste oder Umschalt+F10 öffnen das Kontextmenü mit diesen "
      "Befehlen:";
inline constexpr std::string_view SpalteBefehl = "Befehl";
inline constexpr std::string_view SpalteTasten = "Tasten";
inline constexpr std::string_view Schliessen = "Schließen";

// An action as a menu has it: its text with the accelerator mark ("&Öffnen", "&&" for a
// written ampersand), its keys as the front end spells them, and a submenu's entries.
struct TAktion {
    std::string Text;
    std::vector<std::string> Tasten;
    bool IstMenue = false; // it opens Untermenue and has no row of its own
    std::vector<TAktion> Untermenue;
    bool Trenner = false;
    bool Sichtbar = true;
};

// One row of the list.
struct TZeile {
    std::string Aktion; // the menu path, e.g. „Größe › 150 %“
    std::string Tasten; // its keys, several joined by „ oder “; empty when it has none
};

// The text without its accelerator mark.
std::string OhneKuerzel(std::string_view Text);

// Every visible action of the menu, submenus included, in its order; then the window's keys
// that have no entry in the menu, unless an entry shows them already.
std::vector<TZeile> Zeilen(const std::vector<TAktion>& Menue, const std::vector<TAktion>& Fenster);

}
