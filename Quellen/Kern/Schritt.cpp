// One instruction step and what it reports.
#include "MaschineIntern.h"

using namespace MaschineIntern;

// --- The instruction step -------------------------------------------------------------------

void TMaschine::SchrittFehler(std::string_view Text)
{
    // A failed step leaves Zeilennummer where it is, so the failing line stays the current one.
    // Clearing the switch ends a single-step run.
    NeueMeldung().assign(Text);
    SeitenText.clear();
    Einzelschrittschalter = false;
}

// Builds the text in three pieces. The first replaces the old message, the number and Hinten are
// appended to it, so the order must stay.
void TMaschine::SchrittFehlerMitZeile(
    std::string_view Vorn, std::uint8_t Zeile, std::string_view Hinten)
{
    NeueMeldung().assign(Vorn);
    ZweiStellig(MeldungText, Zeile);
    MeldungText.append(Hinten);
    SeitenText.clear();
    Einzelschrittschalter = false;
}

void TMaschine::Endlosschleife()
{
    // Zeilennummer has not moved yet when this is called from Ids, so the line named is that of
    // the ids command itself.
    SchrittFehlerMitZeile("Computer: Fehler: Endlosschleife ab Zeile: ", Zeilennummer, "!");
}

// Stores the report as kind, command and line number instead of a finished text. The line is
// passed in because isz and ise have moved Zeilennummer before they report.
void TMaschine::MeldeErledigt(std::uint8_t EigeneZeile, TBefehl B)
{
    MeldungsArt = TMeldungsArt::Erledigt;
    MeldungsWas = static_cast<std::uint8_t>(B);
    MeldungsZahl = EigeneZeile;
    SeitenText.clear();
}

// Marks the line at Zeilennummer, which need not be EigeneZeile: ise moves on first so that the
// skipped line gets the mark.
void TMaschine::Erledigt(std::uint8_t EigeneZeile, TBefehl B)
{
    MeldeErledigt(EigeneZeile, B);
    // After a skipping ise on the last line, Zeilennummer is already LetzteZeile + 1, where no
    // line can be marked.
    if (Zeilennummer <= LetzteZeile)
        Programm[Zeilennummer].Marke = TMarke::Ausgefuehrt;
    // This may run past the last line. That is no error yet; the next call of Computer reports it.
    ++Zeilennummer;
}

// Executes the one line at Zeilennummer. The commands' own methods read Zeilennummer again, so it
// must still be this line when they are called.
void TMaschine::Computer()
{
    // An open input box blocks every further step until IdsAbschliessen has taken the answer.
    if (IdsWartet)
        return;
    if (Zeilennummer > LetzteZeile) {
        SchrittFehler("Computer: Fehler: Zeilenüberlauf - Programmende nicht erreicht!");
        return;
    }
    // Kept because Zeilennummer moves before some commands report or mark their own line.
    const std::uint8_t Eigene = Zeilennummer;
    const TZeile& C = Programm[Eigene];
    // The two special values for an empty and an unknown command must be caught before the cast
    // below, since the switch has no branch for them.
    if (C.Befehl == KeinBefehl) {
        SchrittFehlerMitZeile("Computer: Fehler: Kein Befehl in Zeile: ", Eigene, "!");
        return;
    }
    if (C.Befehl == UnbekannterBefehl) {
        SchrittFehlerMitZeile("Computer: Fehler: Unbekannter Befehl in Zeile: ", Eigene, "!");
        return;
    }

    switch (static_cast<TBefehl>(C.Befehl)) {
    case TBefehl::Jmp:
        if (C.Operand == TOperand::Leer) {
            SchrittFehler("Computer: Fehler: Keine Zeile in jmp-Befehl!");
            return;
        }
        if (!C.IstZahl) {
            SchrittFehler("Computer: Fehler: Keine gültige Zeile in jmp-Befehl!");
            return;
        }
        Erledigt(Eigene, TBefehl::Jmp);
        Zeilennummer = C.Zahl;
        return;
    case TBefehl::Dec:
        Dec(C.Operand);
        return;
    case TBefehl::Inc:
        Inc(C.Operand);
        return;
    case TBefehl::Lod:
        LodSto(C.Operand, TBefehl::Lod);
        return;
    case TBefehl::Sto:
        LodSto(C.Operand, TBefehl::Sto);
        return;
    case TBefehl::Isz: {
        if (C.Operand == TOperand::Leer) {
            SchrittFehler("Computer: Fehler: Kein Register in isz-Befehl!");
            return;
        }
        if (C.Operand == TOperand::Sonstig) {
            SchrittFehler("Computer: Fehler: Kein gültiges Register in isz-Befehl!");
            return;
        }
        const std::uint8_t Wert
            = C.Operand == TOperand::Register1 ? Register1Zaehler : Register2Zaehler;
        // Only the isz line is marked; the skipped line is not.
        Programm[Eigene].Marke = TMarke::Ausgefuehrt;
        if (Wert == 0)
            ++Zeilennummer;
        // Not Erledigt, which would mark the line that Zeilennummer has just moved to.
        MeldeErledigt(Eigene, TBefehl::Isz);
        ++Zeilennummer;
        return;
    }
    case TBefehl::Ise:
        // Unlike isz, the skipped line is marked too: the done ending marks it.
        if (Register1Zaehler == Register2Zaehler) {
            Programm[Eigene].Marke = TMarke::Ausgefuehrt;
            ++Zeilennummer;
        }
        Erledigt(Eigene, TBefehl::Ise);
        return;
    case TBefehl::Rex:
        Rex();
        return;
    case TBefehl::Ids:
        Ids();
        return;
    case TBefehl::Lds:
        Lds(C);
        return;
    case TBefehl::Cds:
        DisplayStoreBytes.fill(' ');
        Erledigt(Eigene, TBefehl::Cds);
        return;
    case TBefehl::Nop:
        Erledigt(Eigene, TBefehl::Nop);
        return;
    case TBefehl::Stp:
        // stp does not advance: Zeilennummer stays on its line, and the closing message takes the
        // place of the usual step report.
        Einzelschrittschalter = false;
        Programm[Eigene].Marke = TMarke::Ausgefuehrt;
        Melde("Computer: Programm erfolgreich ausgeführt.", "Gratuliere!   :)   ><>");
        return;
    }
}

// inc and dec count as the register's plus and minus buttons do, and then report the step
// instead of the count.
void TMaschine::Inc(TOperand Operand)
{
    if (Operand == TOperand::Leer)
        return SchrittFehler("Computer: Fehler: Kein Register in inc-Befehl!");
    // Eight lamps are the limit. From 7 inc reaches 8; at 8 it fails and changes neither count nor
    // line.
    if (Operand == TOperand::Register1 && Register1Zaehler == 8)
        return SchrittFehler("Computer: Fehler: Register 1: Überschreitung durch inc-Befehl!");
    if (Operand == TOperand::Register2 && Register2Zaehler == 8)
        return SchrittFehler("Computer: Fehler: Register 2: Übererschreitung durch inc-Befehl!");
    if (Operand == TOperand::Sonstig)
        return SchrittFehler("Computer: Fehler: Kein gültiges Register in inc-Befehl!");
    // Empty and invalid operands have returned by now, so whatever is not Register 1 is Register
    // 2.
    Hochzaehlen(Operand == TOperand::Register1 ? TReihe::Register1 : TReihe::Register2);
    Erledigt(Zeilennummer, TBefehl::Inc);
}

void TMaschine::Dec(TOperand Operand)
{
    if (Operand == TOperand::Leer)
        return SchrittFehler("Computer: Fehler: Kein Register in dec-Befehl!");
    // The lower limit: dec on 1 leaves 0, and the next dec fails with the count unchanged.
    if (Operand == TOperand::Register1 && Register1Zaehler == 0)
        return SchrittFehler("Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!");
    if (Operand == TOperand::Register2 && Register2Zaehler == 0)
        return SchrittFehler("Computer: Fehler: Register 2: Unterschreitung durch dec-Befehl!");
    if (Operand == TOperand::Sonstig)
        return SchrittFehler("Computer: Fehler: Kein gültiges Register in dec-Befehl!");
    Herunterzaehlen(Operand == TOperand::Register1 ? TReihe::Register1 : TReihe::Register2);
    Erledigt(Zeilennummer, TBefehl::Dec);
}

// Both commands copy one row over another and differ only in direction: lod from the
// SpeicherRegister into the register, sto back. The source row is left as it is.
void TMaschine::LodSto(TOperand Operand, TBefehl B)
{
    const bool Laden = B == TBefehl::Lod;
    if (Operand == TOperand::Leer)
        return SchrittFehler(Laden ? "Computer: Fehler: Kein Register in lod-Befehl!"
                                   : "Computer: Fehler: Kein Register in sto-Befehl!");
    if (Operand == TOperand::Sonstig)
        return SchrittFehler(Laden ? "Computer: Fehler: Kein gültiges Register in lod-Befehl!"
                                   : "Computer: Fehler: Kein gültiges Register in sto-Befehl!");
    const TReihe Register = Operand == TOperand::Register1 ? TReihe::Register1 : TReihe::Register2;
    const TReihe Quelle = Laden ? TReihe::SpeicherRegister : Register;
    const TReihe Ziel = Laden ? Register : TReihe::SpeicherRegister;
    // The source row's lamps as they are, then its counter.
    Lampen[Index(Ziel)] = Lampen[Index(Quelle)];
    // Lamps and counter hold the same row twice and must change together. Copying the lamps keeps
    // their pattern, gaps included, unlike Rex.
    Zaehler(Ziel) = Zaehler(Quelle);
    Erledigt(Zeilennummer, B);
}

// Derives the lamps from the counter, which must be set before. A count of 3 lights lamps 1 to 3
// and puts out 4 to 8, whatever pattern was there.
void TMaschine::ReiheNeuAufbauen(TReihe Reihe)
{
    auto& Reihenlampen = Lampen[Index(Reihe)];
    for (int k = 8; k >= 1; --k)
        Reihenlampen[k - 1] = false;
    for (int k = 1; k <= 8; ++k)
        if (k <= Zaehler(Reihe))
            Reihenlampen[k - 1] = true;
}

// Swaps the counts, not the lamp patterns: both rows are rebuilt from their new counts, so gaps
// between lit lamps close.
void TMaschine::Rex()
{
    const std::uint8_t Registertausch = Register1Zaehler;
    Register1Zaehler = Register2Zaehler;
    Register2Zaehler = Registertausch;
    ReiheNeuAufbauen(TReihe::Register1);
    ReiheNeuAufbauen(TReihe::Register2);
    Erledigt(Zeilennummer, TBefehl::Rex);
}

// With Eingabezwang the step stays unfinished on its line until IdsAbschliessen completes it.
// Without it, the prompt is shown and the step is done at once.
void TMaschine::Ids()
{
    if (Eingabezwang) {
        // An answer reaches the program only through lds, which fails when the box was
        // cancelled. Back in a state where a box was opened, with no lds since, the run goes
        // round the same way whatever the user answers: endless, so no box for it.
        const std::size_t Zustand = ZustandsNummer();
        // A state without a number cannot be remembered, so the box opens without this loop check.
        if (Zustand != KeinZustand) {
            if (IdsGefragt.test(Zustand))
                return Endlosschleife();
            IdsGefragt.set(Zustand);
            // Tells Lds that there are remembered states to clear.
            IdsGefragtLeer = false;
        }
    }
    Melde(
        "Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!", "Im Start-Betrieb: Input-Box.");
    if (Eingabezwang) {
        // The run (Weiterlaufen) asks the port, or stops here until the answer comes.
        IdsWartet = true;
        return;
    }
    // Done by hand because Erledigt would replace the prompt with its step report.
    Programm[Zeilennummer].Marke = TMarke::Ausgefuehrt;
    ++Zeilennummer;
}

// Second half of an ids step: stores the answer, lets Computer run again, and marks and leaves the
// line as Ids does without a box. IdsGefragt stays, since only lds uses the answer.
void TMaschine::IdsAbschliessen(std::string_view Antwort)
{
    IdsWartet = false;
    SetzeEingabeDisplay(Antwort);
    // The user may have changed the path: the states before the box prove no loop.
    Besucht.reset();
    if (Zeilennummer <= LetzteZeile)
        Programm[Zeilennummer].Marke = TMarke::Ausgefuehrt;
    ++Zeilennummer;
}

void TMaschine::Lds(const TZeile& C)
{
    // From here on the last answer counts, so a box opened before may matter again.
    if (!IdsGefragtLeer) {
        // Cleared before the operand is checked, so an lds that then fails clears it too. The flag
        // saves the reset when nothing was set since the last one.
        IdsGefragt.reset();
        IdsGefragtLeer = true;
    }
    if (C.Operand == TOperand::Leer)
        return SchrittFehler("Computer: Fehler: Keine Position in lds-Befehl!");
    if (EingabeDisplayText.empty())
        return SchrittFehler("Computer: Fehler: Keine Zeichen in \"Eingabe Display\"!");
    if (!C.IstZahl)
        return SchrittFehler("Computer: Fehler: Keine gültige Position in lds-Befehl!");
    const std::uint8_t Position = C.Zahl;
    if (Position < 1 || Position > AnzahlFeldElemente)
        return SchrittFehler("Computer: Fehler: Position in lds-Befehl ausserhalb Wertebereich!");
    // Byte by byte: what does not fit behind the position is dropped.
    std::size_t I = 0;
    // Positions count from 1, bytes from 0: lds 3 with "abc" writes bytes 2, 3 and 4 and leaves
    // the others as they were.
    std::size_t J = Position - 1;
    while (I < EingabeDisplayText.size() && J < AnzahlFeldElemente)
        DisplayStoreBytes[J++] = EingabeDisplayText[I++];
    Erledigt(Zeilennummer, TBefehl::Lds);
}
