// Run control: Start, Einzelschritt and the rule that cuts an endless loop.
#include "MaschineIntern.h"

using namespace MaschineIntern;

// --- Run control ----------------------------------------------------------------------------

void TMaschine::ZeigerspalteLeeren()
{
    for (int n = 1; n <= LetzteZeile; ++n)
        Programm[n].Marke = TMarke::Keine;
}

std::size_t TMaschine::ZustandsNummer() const
{
    if (Zeilennummer >= BesuchtZeilen || Register1Zaehler > 8 || Register2Zaehler > 8
        || SpeicherRegisterZaehler > 8)
        return KeinZustand;
    return ((Zeilennummer * 9u + Register1Zaehler) * 9u + Register2Zaehler) * 9u
        + SpeicherRegisterZaehler;
}

bool TMaschine::SchonBesucht()
{
    // Between two ids boxes the path of a program depends only on its line and the three
    // counters, so a state seen twice in that stretch can never reach stp. The answer of a box
    // may change the path (through lds), so each box starts the record afresh (Ids).
    const std::size_t Zustand = ZustandsNummer();
    if (Zustand == KeinZustand)
        return false;
    if (Besucht.test(Zustand))
        return true;
    Besucht.set(Zustand);
    return false;
}

void TMaschine::BitBtnStartClick()
{
    StartBeginnen();
    Weiterlaufen();
}

void TMaschine::StartBeginnen()
{
    ZeigerspalteLeeren();
    Zeilennummer = 1;
    Einzelschrittschalter = true;
    Eingabezwang = true;
    IdsWartet = false;
    Schritte = 0;
    Besucht.reset();
    IdsGefragt.reset();
    IdsGefragtLeer = true;
}

void TMaschine::Weiterlaufen()
{
    if (IdsWartet)
        return;
    while (Einzelschrittschalter) {
        if (SchonBesucht()) {
            Endlosschleife();
        } else {
            ++Schritte;
            Computer();
        }
        if (IdsWartet) {
            if (!EingabePort.Zeiger)
                return;
            std::string Antwort;
            try {
                Antwort = EingabePort->Eingabe(Texte::IdsTitel, Texte::IdsAufforderung, {});
            } catch (...) {
                // The run is given up where it is, as if the box had never answered.
                IdsWartet = false;
                throw;
            }
            IdsAbschliessen(Antwort);
        }
        ZeigerSetzen();
    }
}

void TMaschine::EingabeBeantworten(std::string_view Antwort)
{
    if (!IdsWartet)
        return;
    IdsAbschliessen(Antwort);
    ZeigerSetzen();
    Weiterlaufen();
}

void TMaschine::BitBtnEinzelschrittClick()
{
    IdsWartet = false;
    if (!Einzelschrittschalter) {
        ZeigerspalteLeeren();
        Zeilennummer = 1;
        Einzelschrittschalter = true;
    }
    Eingabezwang = false;
    Computer();
    ZeigerSetzen();
}
