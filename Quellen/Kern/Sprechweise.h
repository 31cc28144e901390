// What a screen reader hears: texts the program shows in their spoken form, the program
// table's cells and the single step's next line as words, and the descriptions of the window's
// widgets, with their symbols said as words. Both front ends speak them as they are here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMaschine;
enum class TReihe : std::uint8_t;

namespace Sprechweise {

// Text as a speech synthesiser should get it: the punctuation it would read out as symbols
// ("Doppelpunkt", "Schrägstrich", brackets, smileys) turned into pauses or words. Text is UTF-8.
std::string Sprechform(std::string_view Text);

// What a reader hears of a program-table cell: its value without the leading spaces, the
// pointer and executed marks as words.
std::string Zellensprache(std::string_view Zelltext);

// The state of a lamp row after plus or minus, e.g. "Register 1, 2 von 8 Lampen an".
std::string Lampenstand(std::string_view Reihe, int An);

// The line a single-step run goes on with, e.g. "Nächste Zeile 02, isz 1".
std::string Zeilensprache(int Zeile, std::string_view Befehl, std::string_view Operand);

// The display store as it is said, e.g. "Anzeige, HALLO, 3 Leerzeichen, WELT": every run of
// spaces between its characters as their number (a single one between two words stays a
// pause), the blank end left out; "Anzeige leer" when it holds nothing.
std::string Anzeige(std::string_view DisplayStore);
// Only the part of the display store an action changed, from its first to its last changed
// place, said as above; empty when nothing changed.
std::string AnzeigeGeaendert(std::string_view Vorher, std::string_view Nachher);

// One row of the machine as Lampenstand says it, by its name.
std::string Reihenstand(const TMaschine& M, TReihe Reihe);

// The lamp rows as Lampenstand says them: all three, or those an action changed.
std::vector<std::string> Register(const TMaschine& M);
std::vector<std::string> RegisterGeaendert(const TMaschine& Vorher, const TMaschine& Nachher);

// What a reader hears after an action besides its status texts: the rows of lamps and the
// part of the display store that it changed, in this order.
std::vector<std::string> Aenderungen(const TMaschine& Vorher, const TMaschine& Nachher);

// What a reader hears after an action, in this order: the message each time, also when it is
// the one shown before, so that pressing a button twice is not met with silence; the side
// panel's text when it is new (empty otherwise); what changed, as it is given; last the
// Nachsatz (a step's next line, a row's lamps, a jump target), unless what changed said it
// already. The message, the side panel and the Nachsatz in their spoken form; nothing empty.
std::vector<std::string> Nachaktion(std::string_view Meldung, std::string_view NeueSeite,
    const std::vector<std::string>& Dazu, std::string_view Nachsatz);

// The line a single-step run goes on with, as Zeilensprache says it; empty when no single
// step is under way.
std::string NaechsteZeile(const TMaschine& M);

// The line a jmp or lds now points to, e.g. "Sprungziel 04".
std::string Sprungziel(int Zeile);

// The view's steps: "Größe 125 Prozent", "Hoher Kontrast an" or "aus".
std::string Groesse(int Prozent);
std::string Kontrast(bool An);

inline constexpr std::string_view LangsamAngehalten = "Langsam ausführen angehalten";

// The keys that read out what no widget offers a reader as text, with the names the help
// lists them by.
inline constexpr std::string_view DisplayStoreVorlesen = "DisplayStore vorlesen";
inline constexpr std::string_view LampenVorlesen = "Lampen vorlesen";

// The window's name as it is said: the title's brackets and version dots would be spelt out.
inline constexpr std::string_view Fenstername = "Vemo's Brimlo, Version 2 Punkt 3";

// When the slow run stops at ids and puts the focus into the Eingabe Display.
inline constexpr std::string_view BeiIds
    = "Eingabe Display, bitte bis zu 7 Zeichen eingeben, dann F8";

// What a reader gives as a lamp's description.
inline constexpr std::string_view LampeAn = "an";
inline constexpr std::string_view LampeAus = "aus";

// The hints as they are said, by the name of the widget they belong to; the tooltips keep
// their symbols.
struct TBeschreibung {
    std::string_view Name;
    std::string_view Text;
};
inline constexpr TBeschreibung Beschreibungen[] = {
    { "EditDisplayEingabe", "Eingabe Zeichen für DisplayStore, höchstens 7" },
    { "PanelDisplay", "höchstens 21 Zeichen" },
    { "ButtonJmp", "Sprung in Zeile. Achtung! Zeile wählen" },
    { "ButtonIsz",
        "Abfrage Register, bei ungleich 0 nächste Zeile, bei gleich 0 übernächste Zeile" },
    { "ButtonIse", "Vergleich Register, bei ungleich nächste Zeile, bei gleich übernächste Zeile" },
    { "ButtonRex", "Tausch Register 1 und 2" },
    { "ButtonLds", "Laden DisplayStore. Achtung! Zeile als Position wählen" },
    { "ButtonIds", "Eingabe höchstens 7 Zeichen" },
    { "LabelRegister1", "1 Lampe gleich 1 Bit, 8 Lampen gleich 1 Byte" },
    { "LabelRegister2", "1 Lampe gleich 1 Bit, 8 Lampen gleich 1 Byte" },
    { "LabelSpeicherRegisterRegister3", "1 Lampe gleich 1 Bit, 8 Lampen gleich 1 Byte" },
};

}
