// The editor: the lamp rows, the line buttons and the instruction and register buttons.
#include "MaschineIntern.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace MaschineIntern;

// --- Lamp rows ------------------------------------------------------------------------------

void TMaschine::PlusClick(TReihe Reihe)
{
    Hochzaehlen(Reihe);
    MeldeZaehlung(Reihe);
}

void TMaschine::MinusClick(TReihe Reihe)
{
    Herunterzaehlen(Reihe);
    MeldeZaehlung(Reihe);
}

void TMaschine::Hochzaehlen(TReihe Reihe)
{
    std::uint8_t& Z = Zaehler(Reihe);
    // A counter set past 8 from outside stays.
    if (Z < 8)
        ++Z;
    auto& Reihenlampen = Lampen[Index(Reihe)];
    // Relights the row from its first lamp up to the count, so a counter going from 3 to 4 sets
    // indices 0 to 3. The cap at 8 keeps a larger counter set from outside from writing past the
    // eighth lamp.
    std::fill_n(Reihenlampen.begin(), std::min<std::size_t>(Z, 8), true);
}

void TMaschine::Herunterzaehlen(TReihe Reihe)
{
    std::uint8_t& Z = Zaehler(Reihe);
    if (Z > 0)
        --Z;
    auto& Reihenlampen = Lampen[Index(Reihe)];
    // Clears from the new count onward: after 3 becomes 2, index 2 and the rest go dark. A counter
    // of 12 lowered to 11 starts at the cap of 8, so the first eight lamps stay as they are.
    std::fill(Reihenlampen.begin() + std::min<std::size_t>(Z, 8), Reihenlampen.end(), false);
}

void TMaschine::MeldeZaehlung(TReihe Reihe)
{
    // A count is reported as kind, row and number, not as text built through NeueMeldung. The
    // number is a copy, so this has to run after the counter has changed.
    MeldungsArt = TMeldungsArt::Zaehlung;
    MeldungsWas = static_cast<std::uint8_t>(Reihe);
    MeldungsZahl = Zaehler(Reihe);
    SeitenText.clear();
}

// --- Line selection and line-operand capture ------------------------------------------------

void TMaschine::ButtonZeileClick(std::uint8_t n)
{
    if (!IstProgrammzeile(n))
        throw std::out_of_range("Zeilenknopf " + std::to_string(n) + " gibt es nicht.");
    // After a run past line 25 the old current line is no row of the table.
    if (IstProgrammzeile(Zeilennummer))
        SetzeMarke(Zeilennummer, TMarke::Keine);
    if (IstProgrammzeile(ZeilennummerJump))
        SetzeMarke(ZeilennummerJump, TMarke::Keine);
    // Zeile reads the clicked line from here, so the old line's mark has to be cleared before this
    // overwrites it.
    Zeilennummer = n;
    Zeile();
}

void TMaschine::Zeile()
{
    if (Jumpschalter) {
        SetzeOperand(ZeilennummerJump, TOperand::Sonstig, Zeilennummer);
        Jumpschalter = false;
        Zeilennummer = ZeilennummerJump;
        NeueMeldung().assign("Auswahl: Zeilen-Nr.: ");
        ZweiStellig(MeldungText, Zeilennummer);
        MeldungText.append(" für jmp/lds-Befehl gewählt.");
        SetzeMarke(ZeilennummerJump, TMarke::Pfeil);
        SeitenText.clear();
    } else {
        SetzeMarke(Zeilennummer, TMarke::Pfeil);
        NeueMeldung().assign("Auswahl: Zeilen-Nr.: ");
        ZweiStellig(MeldungText, Zeilennummer);
        MeldungText.append(" gewählt.");
        SeitenText.clear();
    }
}

// --- Instruction and register entry ---------------------------------------------------------

void TMaschine::BefehlClick(TBefehl B)
{
    // Without a current line (after a run past line 25) there is nothing to write into.
    if (!IstProgrammzeile(Zeilennummer))
        return;
    // The table is written first because Befehl builds its message from the cell.
    SetzeBefehl(Zeilennummer, B);
    switch (B) {
    case TBefehl::Dec:
    case TBefehl::Inc:
    case TBefehl::Lod:
    case TBefehl::Sto:
    case TBefehl::Isz:
        Befehl();
        return;
    case TBefehl::Ise:
    case TBefehl::Rex:
    case TBefehl::Ids:
    case TBefehl::Cds:
    case TBefehl::Nop:
    case TBefehl::Stp:
        // Removes an operand that an earlier instruction left in the row.
        SetzeOperand(Zeilennummer, TOperand::Leer);
        Befehl();
        return;
    case TBefehl::Jmp:
    case TBefehl::Lds:
        Jumpschalter = true;
        // Remembers the row to fill, because the next ButtonZeileClick overwrites Zeilennummer
        // with the target.
        ZeilennummerJump = Zeilennummer;
        Melde(B == TBefehl::Jmp
                ? "Auswahl: Befehl: jmp gewählt. Wichtig! Die nächste Auswahl der "
                  "Zeilen-Nr. wird als Sprung in aktueller Zeile eingetragen."
                : "Auswahl: Befehl: lds gewählt. Wichtig! Die nächste Auswahl der "
                  "Zeilen-Nr. wird als Verschiebung in aktueller Zeile eingetragen.",
            "Wähle eine Zeilen-Nr.!");
        return;
    }
}

void TMaschine::Befehl()
{
    // An instruction chosen while jmp or lds still waits for its line ends that wait, so the next
    // line click selects a line again.
    Jumpschalter = false;
    NeueMeldung().assign("Auswahl: Befehl:");
    MeldungText.append(Zelle(SpalteBefehl, Zeilennummer));
    MeldungText.append(" gewählt.");
    SeitenText.clear();
}

void TMaschine::RegisterClick(int k)
{
    if (!IstProgrammzeile(Zeilennummer))
        return;
    // A k other than 1 counts as register 2.
    SetzeOperand(Zeilennummer, k == 1 ? TOperand::Register1 : TOperand::Register2);
    Jumpschalter = false;
    Melde(k == 1 ? "Auswahl: Register: 1 gewählt." : "Auswahl: Register: 2 gewählt.");
}
