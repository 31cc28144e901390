// What the page and the desktop replayer of the browser tests share: the clicks as numbers, a
// program file opened, and the window's state and the lines of "Prüfen" as JSON. Both must
// give the same bytes, so that a test can compare the page with the desktop line by line.
#pragma once

#include "Maschine.h"
#include "Programmdatei.h"
#include "Pruefung.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Anzeige {

inline void Json(std::string& Aus, std::string_view Text)
{
    Aus += '"';
    for (const char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            Aus += '\\';
            Aus += c;
        } else if (b < 0x20) {
            static const char Hex[] = "0123456789abcdef";
            Aus += "\\u00";
            Aus += Hex[b >> 4];
            Aus += Hex[b & 15];
        } else {
            Aus += c;
        }
    }
    Aus += '"';
}

// Was: 0 Start, 1 Einzelschritt, 2 Reset, 3 plus (Wert: row 0..2), 4 minus, 5 line button
// (1..25), 6 instruction button (TBefehl), 7 register button (1, 2); anything else does nothing.
inline void Klicken(TMaschine& M, int Was, int Wert)
{
    switch (Was) {
    case 0:
        M.BitBtnStartClick();
        break;
    case 1:
        M.BitBtnEinzelschrittClick();
        break;
    case 2:
        M.BitBtnResetClick();
        break;
    case 3:
        M.PlusClick(static_cast<TReihe>(Wert));
        break;
    case 4:
        M.MinusClick(static_cast<TReihe>(Wert));
        break;
    case 5:
        M.ButtonZeileClick(static_cast<std::uint8_t>(Wert));
        break;
    case 6:
        M.BefehlClick(static_cast<TBefehl>(Wert));
        break;
    case 7:
        M.RegisterClick(Wert);
        break;
    default:
        break;
    }
}

// Art: 0 a file of the user's, 1 an example, 2 the recovery copy. False when the file was refused.
inline bool DateiLaden(TMaschine& M, std::string_view Bytes, std::string_view Name, int Art)
{
    Programmdatei::TProgramm Programm;
    Programmdatei::TFehler Fehlerbild;
    const std::string Anzeige = Programmdatei::Harmlos(Name, 60);
    if (!Programmdatei::Lesen(Bytes, Programm, Fehlerbild)) {
        M.DateiMeldung(Programmdatei::FehlerMeldung(Anzeige, Fehlerbild));
        return false;
    }
    M.ProgrammLaden(Programm);
    if (Art == 0)
        M.DateiMeldung("Datei: Programm „" + Anzeige + "“ geöffnet.");
    else if (Art == 1)
        M.DateiMeldung("Datei: Beispiel „" + Anzeige + "“ geöffnet.");
    else
        M.DateiMeldung("Datei: Letztes Programm wiederhergestellt.");
    return true;
}

// The window's state, from "{" up to the field "wartet"; the caller adds its own fields and
// the closing brace. Display is the display store as text, decoded as the caller draws it.
inline void Zustand(std::string& A, const TMaschine& M, std::string_view Display, bool Wartet)
{
    A += "{\"zellen\":[";
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile) {
        A += Zeile ? ",[" : "[";
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte) {
            if (Spalte)
                A += ',';
            Json(A, M.Zelle(Spalte, Zeile));
        }
        A += ']';
    }
    A += "],\"lampen\":[";
    for (int r = 0; r < 3; ++r) {
        A += r ? ",[" : "[";
        for (int k = 1; k <= 8; ++k) {
            if (k > 1)
                A += ',';
            A += M.Lampe(static_cast<TReihe>(r), k) ? "true" : "false";
        }
        A += ']';
    }
    A += "],\"display\":";
    Json(A, Display);
    A += ",\"eingabe\":";
    Json(A, M.EingabeDisplay());
    A += ",\"meldung\":";
    Json(A, M.Meldung());
    A += ",\"seite\":";
    Json(A, M.Seitentext());
    A += ",\"wartet\":";
    A += Wartet ? "true" : "false";
}

// The lines the exercise window lists for "Prüfen", in its order, each with whether it passed.
inline std::vector<std::pair<std::string, bool>> PruefZeilen(const Pruefung::TErgebnis& E)
{
    std::vector<std::pair<std::string, bool>> Zeilen;
    if (!E.Lesbar)
        Zeilen.emplace_back(E.Lesefehler, false);
    for (const std::string& Satz : E.Regelverstoesse)
        Zeilen.emplace_back(Satz, false);
    for (const Pruefung::TFallErgebnis& F : E.Faelle)
        Zeilen.emplace_back(Pruefung::FensterSatz(F), F.Bestanden);
    return Zeilen;
}

}
