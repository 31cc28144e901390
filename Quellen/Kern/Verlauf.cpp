#include "Verlauf.h"

#include "Maschine.h"

namespace {

// Neither is a step: loading a stand is what undo does, and before the creation event there
// is nothing to go back to.
bool OhneSchritt(TAktionsart Art)
{
    return Art == TAktionsart::Programmstart || Art == TAktionsart::Rueckgaengig
        || Art == TAktionsart::Wiederholen;
}

// What a std::string takes on the heap: nothing when it fits into the string itself.
std::size_t Heap(const std::string& S)
{
    return S.capacity() > std::string().capacity() ? S.capacity() + 1 : 0;
}

}

TVerlauf::TVerlauf(TMaschine& Maschine)
    : M(Maschine)
{
}

void TVerlauf::Beginnt(TAktionsart Art)
{
    if (OhneSchritt(Art))
        return;
    if (Art != TAktionsart::Eingabe)
        TippenOffen = false;
    if (Tiefe++ == 0)
        Anfang = std::make_shared<const std::string>(M.Stand());
}

void TVerlauf::Fertig(TAktionsart Art, std::string_view Name, TUmfang Umfang)
{
    if (OhneSchritt(Art) || Tiefe == 0)
        return;
    if (--Tiefe > 0)
        return;
    TStand Vorher = std::move(Anfang);
    if (Umfang == TUmfang::Nichts || !Vorher)
        return;
    // A file saved, one that could not be opened, an exercise without a template opened, or a
    // program opened that is already there: the status bar reports it, but the pupil changed
    // nothing that Strg+Z should take back first.
    if (Umfang == TUmfang::NurStatus && (Art == TAktionsart::Datei || Art == TAktionsart::Vorlage))
        return;
    auto Nachher = std::make_shared<const std::string>(M.Stand());
    if (Art == TAktionsart::Eingabe && TippenOffen && !Zurueck.empty()) {
        // More of the same typing: the step now ends here.
        TSchritt& Letzter = Zurueck.back();
        if (*Letzter.Vorher == *Nachher) {
            // Typed and deleted back to where it began: nothing left to take back.
            Zurueck.pop_back();
            TippenOffen = false;
        } else {
            Letzter.Nachher = std::move(Nachher);
        }
        return;
    }
    // Mostly the stand after the step before: kept once.
    if (!Zurueck.empty() && *Zurueck.back().Nachher == *Vorher)
        Vorher = Zurueck.back().Nachher;
    Zurueck.push_back({ std::string(Name), std::move(Vorher), std::move(Nachher) });
    while (Zurueck.size() > Grenze)
        Zurueck.pop_front();
    Vor.clear();
    TippenOffen = Art == TAktionsart::Eingabe;
}

bool TVerlauf::Rueckgaengig()
{
    if (!KannRueckgaengig())
        return false;
    Vor.push_back(std::move(Zurueck.back()));
    Zurueck.pop_back();
    TippenOffen = false;
    M.StandLaden(*Vor.back().Vorher);
    return true;
}

bool TVerlauf::Wiederholen()
{
    if (!KannWiederholen())
        return false;
    Zurueck.push_back(std::move(Vor.back()));
    Vor.pop_back();
    TippenOffen = false;
    M.StandLaden(*Zurueck.back().Nachher);
    return true;
}

std::string TVerlauf::RueckgaengigText() const
{
    std::string Text(NameRueckgaengig);
    if (!Zurueck.empty())
        Text.append(": ").append(Zurueck.back().Name);
    return Text;
}

std::string TVerlauf::WiederholenText() const
{
    std::string Text(NameWiederholen);
    if (!Vor.empty())
        Text.append(": ").append(Vor.back().Name);
    return Text;
}

std::size_t TVerlauf::Speicherbedarf() const
{
    // A stand shared by two neighbouring steps counts once; make_shared puts the string and
    // its count into one block.
    std::size_t Bytes = 0;
    const std::string* Gezaehlt = nullptr;
    auto Stand = [&](const TStand& S) {
        if (!S || S.get() == Gezaehlt)
            return;
        Gezaehlt = S.get();
        Bytes += sizeof(std::string) + 16 + Heap(*S);
    };
    auto Schritte = [&](const auto& Liste) {
        for (const TSchritt& S : Liste) {
            Bytes += sizeof(TSchritt) + Heap(S.Name);
            Stand(S.Vorher);
            Stand(S.Nachher);
        }
    };
    Schritte(Zurueck);
    Gezaehlt = nullptr;
    Schritte(Vor);
    return Bytes;
}
