/*
 * Runs a small register machine whose program is a table of text cells and whose three counters
 * show as rows of eight lamps. SetzeZelle decodes an instruction or operand cell as it is written,
 * and Computer() executes the current line from that decoded form. BitBtnStartClick repeats this
 * until stp, an error or a detected endless loop, while BitBtnEinzelschrittClick does one line per
 * click. Both share Zeilennummer as program counter and Einzelschrittschalter as the mark of a run
 * in progress, which stp and step errors clear. Messages of finished steps and lamp counts are
 * stored as numbers and worded when Meldung() is called.
 */
#include "Maschine.h"

#include "Zeichen.h"

#include <stdexcept>

namespace {

constexpr std::string_view Erledigt = " abgearbeitet.";

// Indexed by the TReihe value that MeldeZaehlung stores in MeldungsWas, so the order must stay
// Register1, Register2, SpeicherRegister.
constexpr std::array<std::string_view, 3> ReihenVorsatz { "Register: Im Register 1 sind ",
    "Register: Im Register 2 sind ", "Register: Im SpeicherRegister sind " };

constexpr std::size_t Index(TReihe Reihe) { return static_cast<std::size_t>(Reihe); }

// Row 0 holds the headings, and after a run Zeilennummer can lie past the last row, so both ends
// are checked.
bool IstProgrammzeile(unsigned Zeile) { return Zeile >= 1 && Zeile <= TMaschine::LetzteZeile; }

}

// Appends at least two digits: 7 gives "07", while 123 first adds '1' and then the remaining 23.
// Zahl must be below 1000, since 1000 / 100 is 10 and '0' + 10 is no digit.
void ZweiStellig(std::string& Ziel, unsigned Zahl)
{
    if (Zahl >= 100) {
        Ziel += static_cast<char>('0' + Zahl / 100);
        Zahl %= 100;
    }
    Ziel += static_cast<char>('0' + Zahl / 10);
    Ziel += static_cast<char>('0' + Zahl % 10);
}

std::string ZweiStellig(unsigned Zahl)
{
    std::string Text;
    ZweiStellig(Text, Zahl);
    return Text;
}

// Accepts leading blanks or tabs, one optional sign, then digits up to the end: "   07" gives 7,
// while "7 " and "-" fail. Zahl is written on success alone; Dekodiere relies on that to keep its
// 0.
bool ZahlLesen(std::string_view Text, long long& Zahl)
{
    std::size_t i = 0;
    while (i < Text.size() && (Text[i] == ' ' || Text[i] == '\t'))
        ++i;
    bool Negativ = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        Negativ = Text[i] == '-';
        ++i;
    }
    if (i == Text.size())
        return false;
    long long Wert = 0;
    for (; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c < '0' || c > '9')
            return false;
        // Tested before the multiplication: past this check Wert is at most 100000000000, so the
        // next value is at most 1000000000009 and long long cannot overflow.
        if (Wert > 100000000000LL)
            return false;
        Wert = Wert * 10 + (c - '0');
    }
    Zahl = Negativ ? -Wert : Wert;
    return true;
}

TMaschine::TMaschine()
{
    DisplayStoreBytes.fill(' ');
    // Reserved once, so that no step of a run allocates for its message.
    MeldungText.reserve(160);
    SeitenText.reserve(64);
}

const std::string& TMaschine::Zelle(int Spalte, int Zeile) const
{
    if (Spalte < 0 || Spalte >= SpaltenAnzahl || Zeile < 0 || Zeile >= RowCount)
        throw std::out_of_range("Zelle außerhalb der Programmtabelle: Spalte "
            + std::to_string(Spalte) + ", Zeile " + std::to_string(Zeile));
    return Zellen[Zeile][Spalte];
}

// Instruction and operand cells must be written through here, because Computer() runs the decoded
// Code and not the text. The number and pointer columns need no decoding, so the run writes the
// pointer column directly.
void TMaschine::SetzeZelle(int Spalte, int Zeile, std::string_view Text)
{
    if (Spalte < 0 || Spalte >= SpaltenAnzahl || Zeile < 0 || Zeile >= RowCount)
        throw std::out_of_range("Zelle außerhalb der Programmtabelle: Spalte "
            + std::to_string(Spalte) + ", Zeile " + std::to_string(Zeile));
    Zellen[Zeile][Spalte].assign(Text);
    if (Spalte == SpalteBefehl || Spalte == SpalteOperand)
        Dekodiere(Zeile);
}

void TMaschine::Dekodiere(int Zeile)
{
    TZeilenCode& C = Code[Zeile];
    const std::string& Befehlstext = Zellen[Zeile][SpalteBefehl];
    if (Befehlstext.empty()) {
        C.Befehl = KeinBefehl;
    } else {
        // UnbekannterBefehl is both the end of the search and its result when no text matches.
        // Computer() casts the index found to TBefehl, so Texte::Befehle must keep the order of
        // that enum.
        std::int8_t Nr = 0;
        while (Nr < UnbekannterBefehl && Befehlstext != Texte::Befehle[Nr])
            ++Nr;
        C.Befehl = Nr;
    }
    const std::string& Operand = Zellen[Zeile][SpalteOperand];
    C.Operand = Operand.empty()       ? TOperand::Leer
        : Operand == Texte::Register1 ? TOperand::Register1
        : Operand == Texte::Register2 ? TOperand::Register2
                                      : TOperand::Sonstig;
    // Parsed whatever the kind of operand, since jmp and lds want a number where other
    // instructions want a register. Unreadable text leaves Zahl at 0 and IstZahl false.
    long long Zahl = 0;
    C.IstZahl = ZahlLesen(Operand, Zahl);
    C.Zahl = static_cast<std::uint8_t>(Zahl & 0xFF);
}

const std::string& TMaschine::Meldung() const
{
    switch (MeldungsArt) {
    case TMeldungsArt::Fertig:
        return MeldungText;
    case TMeldungsArt::Erledigt:
        MeldungText.assign("Computer: Befehl Nr: ");
        ZweiStellig(MeldungText, MeldungsZahl);
        MeldungText += ' ';
        MeldungText.append(
            BefehlsText(static_cast<TBefehl>(MeldungsWas)).substr(Texte::Vorsatz.size()));
        // The leading :: is needed: inside the class, plain Erledigt names the member function.
        MeldungText.append(::Erledigt);
        break;
    case TMeldungsArt::Zaehlung:
        MeldungText.assign(ReihenVorsatz[MeldungsWas]);
        ZweiStellig(MeldungText, MeldungsZahl);
        MeldungText.append(" Lampen gezündet.");
        break;
    }
    MeldungsArt = TMeldungsArt::Fertig;
    return MeldungText;
}

// k counts from 1. For k = 0 the index -1 turns into a huge unsigned number, so at() throws
// std::out_of_range, as it does past the end of the row.
bool TMaschine::Lampe(TReihe Reihe, int k) const { return Lampen.at(Index(Reihe)).at(k - 1); }

// Switches one lamp and leaves the counter alone, so a row can show a pattern its counter does not
// describe.
void TMaschine::SetzeLampe(TReihe Reihe, int k, bool An) { Lampen.at(Index(Reihe)).at(k - 1) = An; }

std::uint8_t& TMaschine::Zaehler(TReihe Reihe)
{
    switch (Reihe) {
    case TReihe::Register1:
        return Register1Zaehler;
    case TReihe::Register2:
        return Register2Zaehler;
    case TReihe::SpeicherRegister:
        break;
    }
    return SpeicherRegisterZaehler;
}

std::uint8_t TMaschine::Zaehler(TReihe Reihe) const
{
    // The cast lets both overloads share one switch; the value is returned as a copy and nothing
    // is written.
    return const_cast<TMaschine*>(this)->Zaehler(Reihe);
}

void TMaschine::SetzeEingabeDisplay(std::string_view Text)
{
    // The limit counts characters, not bytes: an "ä" of two bytes counts once and is not split.
    EingabeDisplayText.assign(Zeichen::Erste(Text, EingabeMaxZeichen));
}

void TMaschine::Melde(std::string_view Meldung, std::string_view Seite)
{
    NeueMeldung().assign(Meldung);
    SeitenText.assign(Seite);
}

// --- Start-up and Reset ---------------------------------------------------------------------

void TMaschine::FormCreate()
{
    for (int Spalte = 0; Spalte < SpaltenAnzahl; ++Spalte)
        SetzeZelle(Spalte, 0, Texte::Kopfzeile[Spalte]);
    for (int n = 1; n <= RowCount - 1; ++n) {
        // Clearing through SetzeZelle also resets the decoded line to KeinBefehl and an empty
        // operand, so no old instruction can run after a reset.
        SetzeZelle(SpalteBefehl, n, {});
        SetzeZelle(SpalteOperand, n, {});
        SetzeZelle(SpalteZeiger, n, {});
    }
    std::string Nummer;
    for (int n = 1; n <= RowCount - 1; ++n) {
        Nummer.assign(Texte::Vorsatz);
        ZweiStellig(Nummer, n);
        SetzeZelle(SpalteNummer, n, Nummer);
    }
    DisplayStoreBytes.fill(' ');
    Zeilennummer = 1;
    ZeilennummerJump = 1;
    SetzeZelle(SpalteZeiger, Zeilennummer, Texte::Pfeil);
    Register1Zaehler = 0;
    Register2Zaehler = 0;
    SpeicherRegisterZaehler = 0;
    for (auto& Reihe : Lampen)
        Reihe.fill(false);
    // Drops a pending line choice and ends a started single-step run.
    Jumpschalter = false;
    Einzelschrittschalter = false;
    Melde("Brimlo gestartet.", "Achte auf die StatusZeile!");
}

void TMaschine::BitBtnResetClick()
{
    FormCreate();
    // Has to follow FormCreate, which sets its own start message.
    Melde("Computer: Reset ausgeführt.");
}

// --- Lamp rows ------------------------------------------------------------------------------

void TMaschine::PlusClick(TReihe Reihe)
{
    // At 8 the counter stays as it is. Going from 2 to 3 lights lamps 1 to 3, not just lamp 3,
    // which also closes gaps left by SetzeLampe.
    std::uint8_t& Z = Zaehler(Reihe);
    if (Z < 8)
        ++Z;
    for (int k = 1; k <= 8; ++k)
        if (Z >= k)
            Lampen[Index(Reihe)][k - 1] = true;
    MeldeZaehlung(Reihe);
}

// From 3 to 2 this puts out lamps 8 down to 3 and leaves 1 and 2 as they are. At 0 the counter
// stays.
void TMaschine::MinusClick(TReihe Reihe)
{
    std::uint8_t& Z = Zaehler(Reihe);
    if (Z > 0)
        --Z;
    for (int k = 8; k >= 1; --k)
        if (Z < k)
            Lampen[Index(Reihe)][k - 1] = false;
    MeldeZaehlung(Reihe);
}

// Stores the count as it is now and leaves the wording to Meldung(), so it must run after the
// counter has changed.
void TMaschine::MeldeZaehlung(TReihe Reihe)
{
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
        SetzeZelle(SpalteZeiger, Zeilennummer, {});
    if (IstProgrammzeile(ZeilennummerJump))
        SetzeZelle(SpalteZeiger, ZeilennummerJump, {});
    // With a jmp or lds pending, this is for a moment the chosen target and not the current line;
    // Zeile() puts the old line back.
    Zeilennummer = n;
    Zeile();
}

void TMaschine::Zeile()
{
    if (Jumpschalter) {
        std::string Operand(Texte::Vorsatz);
        ZweiStellig(Operand, Zeilennummer);
        SetzeZelle(SpalteOperand, ZeilennummerJump, Operand);
        Jumpschalter = false;
        Zeilennummer = ZeilennummerJump;
        NeueMeldung().assign("Auswahl: Zeilen-Nr.: ");
        ZweiStellig(MeldungText, Zeilennummer);
        MeldungText.append(" für jmp/lds-Befehl gewählt.");
        SetzeZelle(SpalteZeiger, ZeilennummerJump, Texte::Pfeil);
        SeitenText.clear();
    } else {
        SetzeZelle(SpalteZeiger, Zeilennummer, Texte::Pfeil);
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
    SetzeZelle(SpalteBefehl, Zeilennummer, BefehlsText(B));
    switch (B) {
    // These work on a register: the operand cell keeps what it held until RegisterClick fills it.
    case TBefehl::Dec:
    case TBefehl::Inc:
    case TBefehl::Lod:
    case TBefehl::Sto:
    case TBefehl::Isz:
        Befehl();
        return;
    // These take no operand, so one left from an earlier instruction is removed.
    case TBefehl::Ise:
    case TBefehl::Rex:
    case TBefehl::Ids:
    case TBefehl::Cds:
    case TBefehl::Nop:
    case TBefehl::Stp:
        SetzeZelle(SpalteOperand, Zeilennummer, {});
        Befehl();
        return;
    case TBefehl::Jmp:
    case TBefehl::Lds:
        Jumpschalter = true;
        // The next ButtonZeileClick overwrites Zeilennummer, so the line that awaits its operand
        // is remembered here.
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
    // Drops a choice still pending from an earlier jmp or lds; otherwise the next line click would
    // write an operand into that line.
    Jumpschalter = false;
    NeueMeldung().assign("Auswahl: Befehl:");
    MeldungText.append(Zelle(SpalteBefehl, Zeilennummer));
    MeldungText.append(" gewählt.");
    SeitenText.clear();
}

// A k other than 1 means register 2. The register takes the operand cell that a pending jmp or lds
// was waiting to fill, so that wait ends too.
void TMaschine::RegisterClick(int k)
{
    if (!IstProgrammzeile(Zeilennummer))
        return;
    SetzeZelle(SpalteOperand, Zeilennummer, k == 1 ? Texte::Register1 : Texte::Register2);
    Jumpschalter = false;
    Melde(k == 1 ? "Auswahl: Register: 1 gewählt." : "Auswahl: Register: 2 gewählt.");
}

// --- The instruction step -------------------------------------------------------------------

void TMaschine::SchrittFehler(std::string_view Text)
{
    NeueMeldung().assign(Text);
    SeitenText.clear();
    Einzelschrittschalter = false;
}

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
    SchrittFehlerMitZeile("Computer: Fehler: Endlosschleife ab Zeile: ", Zeilennummer, "!");
}

// Records the done message without marking a line or advancing. The isz branch calls it directly
// because it does both itself.
void TMaschine::MeldeErledigt(std::uint8_t EigeneZeile, TBefehl B)
{
    MeldungsArt = TMeldungsArt::Erledigt;
    MeldungsWas = static_cast<std::uint8_t>(B);
    MeldungsZahl = EigeneZeile;
    SeitenText.clear();
}

void TMaschine::Erledigt(std::uint8_t EigeneZeile, TBefehl B)
{
    MeldeErledigt(EigeneZeile, B);
    if (Zeilennummer <= LetzteZeile)
        Zellen[Zeilennummer][SpalteZeiger].assign(Texte::Ausgefuehrt);
    ++Zeilennummer;
}

// Executes one line. Afterwards Zeilennummer is the next line to run, or unchanged after an error
// or stp.
void TMaschine::Computer()
{
    if (Zeilennummer > LetzteZeile) {
        SchrittFehler("Computer: Fehler: Zeilenüberlauf - Programmende nicht erreicht!");
        return;
    }
    const std::uint8_t Eigene = Zeilennummer;
    const TZeilenCode& C = Code[Eigene];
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
        // Must come before the assignment: Erledigt marks the current line and adds 1 to
        // Zeilennummer, which the target then replaces. A target such as 30 passes here and is
        // reported as Zeilenüberlauf by the next step.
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
        Zellen[Eigene][SpalteZeiger].assign(Texte::Ausgefuehrt);
        if (Wert == 0)
            ++Zeilennummer;
        MeldeErledigt(Eigene, TBefehl::Isz);
        ++Zeilennummer;
        return;
    }
    case TBefehl::Ise:
        // Unlike isz, the skipped line is marked too: the done ending marks it.
        if (Register1Zaehler == Register2Zaehler) {
            Zellen[Eigene][SpalteZeiger].assign(Texte::Ausgefuehrt);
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
        // Zeilennummer stays on the stp line, so the arrow drawn by the calling click method
        // replaces the mark set here.
        Einzelschrittschalter = false;
        Zellen[Eigene][SpalteZeiger].assign(Texte::Ausgefuehrt);
        Melde("Computer: Programm erfolgreich ausgeführt.", "Gratuliere!   :)   ><>");
        return;
    }
}

// The limit is tested before the click method is called, because a program has to fail at 8, where
// PlusClick just leaves the counter unchanged. Erledigt comes last so that its message is the one
// that remains.
void TMaschine::Inc(TOperand Operand)
{
    if (Operand == TOperand::Leer)
        return SchrittFehler("Computer: Fehler: Kein Register in inc-Befehl!");
    if (Operand == TOperand::Register1 && Register1Zaehler == 8)
        return SchrittFehler("Computer: Fehler: Register 1: Überschreitung durch inc-Befehl!");
    if (Operand == TOperand::Register2 && Register2Zaehler == 8)
        return SchrittFehler("Computer: Fehler: Register 2: Übererschreitung durch inc-Befehl!");
    if (Operand == TOperand::Register1)
        ButtonRegister1PlusClick();
    else if (Operand == TOperand::Register2)
        ButtonRegister2PlusClick();
    else
        return SchrittFehler("Computer: Fehler: Kein gültiges Register in inc-Befehl!");
    Erledigt(Zeilennummer, TBefehl::Inc);
}

// Works like Inc with 0 as the limit, where MinusClick would leave the counter unchanged without
// an error.
void TMaschine::Dec(TOperand Operand)
{
    if (Operand == TOperand::Leer)
        return SchrittFehler("Computer: Fehler: Kein Register in dec-Befehl!");
    if (Operand == TOperand::Register1 && Register1Zaehler == 0)
        return SchrittFehler("Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!");
    if (Operand == TOperand::Register2 && Register2Zaehler == 0)
        return SchrittFehler("Computer: Fehler: Register 2: Unterschreitung durch dec-Befehl!");
    if (Operand == TOperand::Register1)
        ButtonRegister1MinusClick();
    else if (Operand == TOperand::Register2)
        ButtonRegister2MinusClick();
    else
        return SchrittFehler("Computer: Fehler: Kein gültiges Register in dec-Befehl!");
    Erledigt(Zeilennummer, TBefehl::Dec);
}

// One copy routine for both directions: lod goes from SpeicherRegister to the register, sto the
// other way. Lamps and counter are both copied, so a pattern such as lamps 2 and 5 arrives
// unchanged instead of being rebuilt from the count.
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
    // Lamp by lamp from the source row, then the counter.
    for (int k = 1; k <= 8; ++k)
        Lampen[Index(Ziel)][k - 1] = Lampen[Index(Quelle)][k - 1];
    Zaehler(Ziel) = Zaehler(Quelle);
    Erledigt(Zeilennummer, B);
}

// Lights a solid block from lamp 1, so a counter of 3 gives lamps 1 to 3. A pattern set through
// SetzeLampe is lost.
void TMaschine::ReiheNeuAufbauen(TReihe Reihe)
{
    auto& Reihenlampen = Lampen[Index(Reihe)];
    for (int k = 8; k >= 1; --k)
        Reihenlampen[k - 1] = false;
    for (int k = 1; k <= 8; ++k)
        if (k <= Zaehler(Reihe))
            Reihenlampen[k - 1] = true;
}

void TMaschine::Rex()
{
    // Swaps the counters first, since ReiheNeuAufbauen reads them to redraw both rows.
    const std::uint8_t Registertausch = Register1Zaehler;
    Register1Zaehler = Register2Zaehler;
    Register2Zaehler = Registertausch;
    ReiheNeuAufbauen(TReihe::Register1);
    ReiheNeuAufbauen(TReihe::Register2);
    Erledigt(Zeilennummer, TBefehl::Rex);
}

void TMaschine::Ids()
{
    if (Eingabezwang) {
        // An answer reaches the program only through lds, which fails when the box was
        // cancelled. Back in a state where a box was opened, with no lds since, the run goes
        // round the same way whatever the user answers: endless, so no box for it.
        const std::size_t Zustand = ZustandsNummer();
        if (Zustand != KeinZustand) {
            if (IdsGefragt.test(Zustand))
                return Endlosschleife();
            IdsGefragt.set(Zustand);
            // Tells Lds that the set holds something, which spares it a reset when no box was
            // recorded.
            IdsGefragtLeer = false;
        }
    }
    Melde(
        "Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!", "Im Start-Betrieb: Input-Box.");
    if (Eingabezwang) {
        // Without an input port the answer stays empty and clears the input display. In single
        // steps this block is skipped, so the display keeps its text.
        std::string Antwort;
        if (EingabePort)
            Antwort = EingabePort->Eingabe(Texte::IdsTitel, Texte::IdsAufforderung, {});
        SetzeEingabeDisplay(Antwort);
        // The user may have changed the path: the states before the box prove no loop.
        Besucht.reset();
    }
    // Marked and advanced without Erledigt, whose message would replace the request to type.
    Zellen[Zeilennummer][SpalteZeiger].assign(Texte::Ausgefuehrt);
    ++Zeilennummer;
}

// Copies the input display into the store from a position counted from 1: position 3 and "abc"
// fill indexes 2, 3 and 4. An "ä" takes two places because bytes are copied. The checks run in
// order, and the first that fails sets the message.
void TMaschine::Lds(const TZeilenCode& C)
{
    // From here on the last answer counts, so a box opened before may matter again.
    if (!IdsGefragtLeer) {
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
    std::size_t J = Position - 1;
    while (I < EingabeDisplayText.size() && J < AnzahlFeldElemente)
        DisplayStoreBytes[J++] = EingabeDisplayText[I++];
    Erledigt(Zeilennummer, TBefehl::Lds);
}

// --- Run control ----------------------------------------------------------------------------

void TMaschine::ZeigerspalteLeeren()
{
    for (int n = 1; n <= LetzteZeile; ++n)
        Zellen[n][SpalteZeiger].clear();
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
    // A state outside the record is left to Computer(), which reports a line past the table
    // itself.
    if (Zustand == KeinZustand)
        return false;
    if (Besucht.test(Zustand))
        return true;
    Besucht.set(Zustand);
    return false;
}

void TMaschine::BitBtnStartClick()
{
    ZeigerspalteLeeren();
    Zeilennummer = 1;
    Einzelschrittschalter = true;
    Eingabezwang = true;
    Besucht.reset();
    IdsGefragt.reset();
    IdsGefragtLeer = true;
    Schritte = 0;
    do {
        if (SchonBesucht()) {
            Endlosschleife();
        } else {
            ++Schritte;
            Computer();
        }
        if (Zeilennummer <= LetzteZeile)
            Zellen[Zeilennummer][SpalteZeiger].assign(Texte::Pfeil);
    } while (Einzelschrittschalter);
}

void TMaschine::BitBtnEinzelschrittClick()
{
    if (!Einzelschrittschalter) {
        ZeigerspalteLeeren();
        Zeilennummer = 1;
        Einzelschrittschalter = true;
    }
    Eingabezwang = false;
    Computer();
    if (Zeilennummer <= LetzteZeile)
        Zellen[Zeilennummer][SpalteZeiger].assign(Texte::Pfeil);
}
