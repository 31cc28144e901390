// The page's wire format, which the desktop replayer of the browser tests speaks too: the clicks
// as numbers and the window's state as JSON. Both must give the same bytes, so that a test can
// compare the page with the desktop line by line. Every text and rule comes from the core.
#pragma once

#include "Maschine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Protokoll {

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

}
