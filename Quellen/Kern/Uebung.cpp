#include "Uebung.h"

#include "Maschine.h"

#include <utility>

namespace {

bool GleichesProgramm(const Programmdatei::TProgramm& A, const Programmdatei::TProgramm& B)
{
    return A.Befehl == B.Befehl && A.Operand == B.Operand;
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
    // Undoing back to the program checked makes the verdict its own again.
    if (Urteil_ && Umfang != TUmfang::Nichts)
        Gilt = GleichesProgramm(Programmdatei::AusMaschine(M), Geprueft);
}
