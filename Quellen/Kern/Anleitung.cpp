/*
 * Keeps the help text as a fixed table of lines and joins it into one string when asked. It has no
 * state of its own: each call builds a new string, which belongs to the caller.
 */
#include "Anleitung.h"

#include <iterator>
#include <string_view>

namespace Anleitung {

std::string Text()
{
    // The array takes its length from its entries, so a line can be added or removed without
    // changing a count elsewhere. The blanks inside an entry are part of the layout, and an empty
    // entry shows as a blank line.
    static constexpr std::string_view Zeilen[] = {
        " 1. zünde die Lampen in Registern mit + oder -",
        " 2. wähle eine Zeile",
        " 3. wähle einen Befehl für diese Zeile",
        "     - wähle ein Register für diesen Befehl oder",
        "     - für jmp-Befehl eine Zeilen-Nr. als Sprung oder",
        "     - für ids-Befehl Eingabe Display max. 7 Zeichen oder",
        "     - für lds-Befehl eine Zeilen-Nr. als Position ",
        "     - für ise/rex/ids/cds/nop/stp-Befehl keine weitere",
        "       Wahl erforderlich",
        " 4. wähle weitere Zeilen für weitere Befehle",
        " 5. starte Programm mit Start- oder Einzelschritt-",
        "      Button",
        "",
        " Start erfolgt mit 1. Zeile. Achte auf die Statuszeile!",
        " Hüte Dich vor Endlosschleifen!    für Ludo   :)",
        "",
        " Befehle:",
        " jmp xx - Sprung zu Zeilen-Nr. xx",
        " dec x    - Löschen Lampe in Register x",
        " inc x      - Zünden Lampe in Register x ",
        " lod x     - Laden Speicherregister in Register x",
        " sto x     - Speichern Register x in Speicherregister",
        " isz x      - Prüfung Register x nach 0",
        "                   (bei <> 0 Abarbeitung nächster Befehl;",
        "                    bei  0 Abarbeitung übernächster Befehl)",
        " ise          - Prüfung Register 1 & 2 auf Gleichheit",
        "                   (bei ungleich Abarbeitung nächster Befehl;",
        "                    bei gleich Abarbeitung übernächster Befehl)",
        " rex        - Registertausch 1 & 2  ",
        " ids         - Eingabe Display (max. 7 Zeichen)",
        " lds xx   - Laden DisplayStore (Zeilen-Nr.=Position)",
        " cds        - Löschen DisplayStore",
        " nop       - keine Operation",
        " stp        - Programmende ",
        "",
        // Credits.
        " Brimlo, Version 2.3",
        " Ein Registerrechner zum Lernen: Lampen, Zeilen, Befehle.",
    };
    std::string T;
    for (std::size_t i = 0; i < std::size(Zeilen); ++i) {
        // The line feed goes before every entry but the first, so the text does not end with one.
        // An empty entry between two others gives two line feeds in a row.
        if (i)
            T += '\n';
        T += Zeilen[i];
    }
    return T;
}

}
