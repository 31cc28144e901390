#include "Langsamlauf.h"

#include "Maschine.h"

#include <algorithm>

bool TLangsamlauf::IstTempo(int Schritte)
{
    return std::find(Tempi.begin(), Tempi.end(), Schritte) != Tempi.end();
}

std::string TLangsamlauf::Tempotext(int Schritte)
{
    return Schritte == 1 ? std::string("1 Schritt pro Sekunde")
                         : std::to_string(Schritte) + " Schritte pro Sekunde";
}

TLangsamlauf::TLangsamlauf(TMaschine& Maschine)
    : M(Maschine)
{
}

bool TLangsamlauf::SetzeTempo(int Schritte)
{
    if (!IstTempo(Schritte))
        return false;
    SchritteJeSekunde = Schritte;
    return true;
}

bool TLangsamlauf::Starten()
{
    if (Aktiv)
        return false;
    GeschluckteTaste = 0;
    BeiIds = false;
    Aktiv = true;
    return true;
}

void TLangsamlauf::Anhalten() { Aktiv = false; }

void TLangsamlauf::Takt(const TAusfuehren& Ausfuehren)
{
    if (!Aktiv)
        return;
    // The line the click runs: a click without a run in progress begins at line 1.
    const int Zeile = M.Einzelschrittschalter ? M.Zeilennummer : 1;
    const bool Ids = Zeile >= 1 && Zeile <= TMaschine::LetzteZeile
        && M.Zelle(TMaschine::SpalteBefehl, Zeile) == TMaschine::BefehlsText(TBefehl::Ids);
    if (!Ausfuehren(
            TAktionsart::Klick, "Einzelschritt", [this] { M.BitBtnEinzelschrittClick(); })) {
        Anhalten();
        return;
    }
    // After ids the pupil types into the Eingabe Display before the run goes on.
    BeiIds = Ids && M.Einzelschrittschalter;
    if (!M.Einzelschrittschalter || Ids)
        Anhalten();
}

bool TLangsamlauf::Taste(int Code, bool Vorab, bool Wiederholt)
{
    if (GeschluckteTaste) {
        if (Code == GeschluckteTaste) {
            // The key that stopped the run: no shortcut (F8 would start it again) and no
            // typing.
            if (!Vorab)
                GeschluckteTaste = 0;
            return true;
        }
        GeschluckteTaste = 0;
    }
    if (!Aktiv || Wiederholt)
        return false;
    if (Vorab)
        GeschluckteTaste = Code;
    Anhalten();
    return true;
}

void TLangsamlauf::Mausklick() { Anhalten(); }

void TLangsamlauf::Verdeckt() { Anhalten(); }
