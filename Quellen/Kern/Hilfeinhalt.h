// The content of the help „Tastatur und Maus“ as data that a front end lays out: its title, a
// short guide for the lesson, the paragraph before the list, the list's headings, and the list
// itself, made from the actions of the context menu and the window's own keys, which the front
// end hands over as it has them, and from the keys that belong to no action.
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
inline constexpr std::string_view AnleitungName = "Anleitung";
inline constexpr std::string_view ListeName = "Befehle und Tasten";

// Where a front end keeps what the guide's last section talks about, in words a pupil can
// follow: a folder's full path on the desktop, the browser's storage on the page.
struct TOrte {
    std::string Kopien;
    std::string Einstellungen;
};

// One section of the guide: a heading and its paragraphs.
struct TAbschnitt {
    std::string Ueberschrift;
    std::vector<std::string> Absaetze;
};

// How to work the machine and an exercise, and where work is kept.
std::vector<TAbschnitt> Anleitung(const TOrte& Orte);

// The guide as plain text, headings on lines of their own, sections apart by an empty line.
std::string AnleitungAlsText(const TOrte& Orte);

// When a key can be used. A key that cannot be used now is still listed, with its note.
enum class TWann {
    Immer,
    AufgabeOffen, // an exercise window is open
};

// What a front end tells about the moment the list is made, and how it wants the list.
struct TLage {
    bool AufgabeOffen = false;
    bool NamenAlsEineZeile = false; // a submenu whose entries have no keys is one row
    bool MitEigentasten = false; // the keys of Eigentasten come last
};

// An action as a menu has it: its text with the accelerator mark ("&Öffnen", "&&" for a
// written ampersand), its keys as the front end spells them, and a submenu's entries.
struct TAktion {
    std::string Text;
    std::vector<std::string> Tasten;
    bool IstMenue = false; // it opens Untermenue and has no row of its own
    std::vector<TAktion> Untermenue;
    bool Trenner = false;
    bool Sichtbar = true;
    bool Moeglich = true; // enabled
    std::string Name; // the front end's name for it, which picks the note when it is not possible
};

// One row of the list.
struct TZeile {
    std::string Aktion; // the menu path, e.g. „Größe › 150 %“
    std::string Tasten; // its keys, several joined by „ oder “; empty when it has none
    std::string Hinweis; // empty when it can be used now, else when it can, e.g. „erst wenn …“
};

// A key that belongs to no action of the menu: a widget or a window takes it itself. Add a new
// one here, and the help of every front end lists it.
struct TTaste {
    std::string_view Was;
    std::string_view Tasten;
    TWann Wann = TWann::Immer;
};

inline constexpr TTaste Eigentasten[] = {
    { "Zum nächsten oder vorigen Knopf", "Tab oder Umschalt+Tab" },
    { "Knopf drücken", "Leertaste oder Eingabetaste" },
    { "In der Auswahl zum Nachbarknopf", "Pfeiltasten" },
    { "In der Programmtabelle die Zeile wählen", "Eingabetaste" },
    { "Kontextmenü öffnen", "Umschalt+F10 oder Menütaste" },
    { "Langsamen Lauf anhalten", "Esc oder jede andere Taste" },
    { "Diese Hilfe schließen", "Esc" },
    { "Fall einstellen im Aufgabenfenster", "Eingabetaste", TWann::AufgabeOffen },
    { "Vom Aufgabenfenster zum Hauptfenster", "Esc", TWann::AufgabeOffen },
};

// The note of a key that cannot be used now, in brackets.
std::string Hinweis(TWann Wann);
std::string Hinweis(std::string_view Name);

// The text without its accelerator mark.
std::string OhneKuerzel(std::string_view Text);

// Every visible action of the menu, submenus included, in its order, and a hidden or disabled
// one that has keys, with its note; as Lage asks, a submenu whose entries have no keys is one
// row. Then the window's keys that have no entry in the menu, unless an entry shows them
// already, and last, as Lage asks, the keys of Eigentasten.
std::vector<TZeile> Zeilen(
    const std::vector<TAktion>& Menue, const std::vector<TAktion>& Fenster, const TLage& Lage = {});

}
