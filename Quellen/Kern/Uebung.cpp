#include "Uebung.h"

#include "Maschine.h"

#include <utility>

namespace {

// Cell by cell, the counters first, and no whole program built: this runs after every action,
// each step of a slow run included, while a verdict is shown.
bool WieGeprueft(const TMaschine& M, const Programmdatei::TProgramm& P)
{
    if (P.Zaehler[0] != M.Register1Zaehler || P.Zaehler[1] != M.Register2Zaehler
        || P.Zaehler[2] != M.SpeicherRegisterZaehler)
        return false;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
        if (M.Zelle(TMaschine::SpalteBefehl, n) != P.Befehl[n]
            || M.Zelle(TMaschine::SpalteOperand, n) != P.Operand[n])
            return false;
    return true;
}

}

TUebung::TUebung(TMaschine& Maschine)
    : M(Maschine)
{
}

bool TUebung::Oeffnen(
    Aufgabe::TAufgabe Neu, std::string_view Meldung, const TAusfuehren& Ausfuehren)
{
    const bool Angenommen
        = Ausfuehren(TAktionsart::Vorlage, "Aufgabe öffnen", [this, &Neu, Meldung] {
              if (Neu.Vorlage)
                  M.ProgrammLaden(*Neu.Vorlage);
              M.DateiMeldung(Meldung);
          });
    if (!Angenommen)
        return false;
    Aufgabe_ = std::move(Neu);
    Urteil_.reset();
    Gilt = false;
    return true;
}

void TUebung::Schliessen()
{
    Aufgabe_.reset();
    Urteil_.reset();
    Gilt = false;
}

bool TUebung::FallEinstellen(int Nummer, const TAusfuehren& Ausfuehren)
{
    if (!Aufgabe_ || Nummer < 1 || Nummer > static_cast<int>(Aufgabe_->Faelle.size()))
        return false;
    const Aufgabe::TFall Fall = Aufgabe_->Faelle[static_cast<std::size_t>(Nummer - 1)];
    if (Fall.Verborgen)
        return false;
    return Ausfuehren(TAktionsart::FallEinstellen, "Fall einstellen",
        [this, &Fall, Nummer] { Pruefung::FallEinstellen(M, Fall, Nummer); });
}

const Pruefung::TErgebnis& TUebung::Pruefen()
{
    if (!Aufgabe_) {
        static const Pruefung::TErgebnis Keins;
        return Keins;
    }
    // The program as a file, read back as the command line reads a solution.
    Geprueft = Programmdatei::AusMaschine(M);
    const std::string Datei = Programmdatei::Schreiben(Geprueft);
    Urteil_ = Pruefung::PruefenDatei(*Aufgabe_, {}, Datei);
    Gilt = true;
    ++Nummer;
    return *Urteil_;
}

void TUebung::Geaendert(TUmfang Umfang)
{
    // Undoing back to the program checked makes the verdict its own again. The lamps count
    // too: a pupil who changed them has a machine other than the one the verdict was shown for.
    // A status text alone changes neither.
    if (Urteil_ && Umfang == TUmfang::Mehr)
        Gilt = WieGeprueft(M, Geprueft);
}
