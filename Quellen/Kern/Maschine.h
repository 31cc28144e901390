// The register machine without any window: program table, lamp rows, display store, input
// display, status texts and the handlers that change them. The window (Unit1) only creates the
// widgets, calls these handlers and copies the state back into the widgets.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Programmdatei {
struct TProgramm;
}

// The only way out of the machine: the input box of ids. A continuous run that reaches an ids
// box asks the port at once when it has one; without a port it stops there and waits for
// EingabeBeantworten, so that a caller that cannot block (a browser) answers later. Both go the
// same way through the machine.
class TEingabePort {
public:
    virtual ~TEingabePort() = default;
    // Returns the edited text when the user confirms, the initial text when the box is
    // cancelled or closed.
    virtual std::string Eingabe(
        std::string_view Titel, std::string_view Aufforderung, std::string_view Vorgabe)
        = 0;
};

enum class TReihe : std::uint8_t { Register1, Register2, SpeicherRegister };

enum class TBefehl : std::uint8_t {
    Jmp,
    Dec,
    Inc,
    Lod,
    Sto,
    Isz,
    Ise,
    Rex,
    Ids,
    Lds,
    Cds,
    Nop,
    Stp
};

namespace Texte {
inline constexpr std::string_view Pfeil = "<---";
inline constexpr std::string_view Ausgefuehrt = "   .";
inline constexpr std::string_view Vorsatz = "   ";
inline constexpr std::string_view Register1 = "   1";
inline constexpr std::string_view Register2 = "   2";
inline constexpr std::array<std::string_view, 4> Kopfzeile { "Zeilen-Nr.", "Befehl", "Reg./Zeile",
    "Zeiger" };
// In the order in which the instruction step compares them.
inline constexpr std::array<std::string_view, 13> Befehle { "   jmp", "   dec", "   inc", "   lod",
    "   sto", "   isz", "   ise", "   rex", "   ids", "   lds", "   cds", "   nop", "   stp" };
inline constexpr std::string_view IdsTitel = "Notwendige Unterbrechung im Start-Betrieb   :)";
inline constexpr std::string_view IdsAufforderung = "Gib max. 7 Zeichen ein.";
}

class TMaschine {
public:
    static constexpr int SpaltenAnzahl = 4;
    static constexpr int RowCount = 26;
    static constexpr int LetzteZeile = RowCount - 1;
    static constexpr std::size_t AnzahlFeldElemente = 21;
    static constexpr std::size_t EingabeMaxZeichen = 7;

    enum Spalte : int { SpalteNummer = 0, SpalteBefehl = 1, SpalteOperand = 2, SpalteZeiger = 3 };

    // The globals. Read and written directly, as every handler of the window does.
    std::uint8_t Zeilennummer = 0;
    std::uint8_t ZeilennummerJump = 0;
    std::uint8_t Register1Zaehler = 0;
    std::uint8_t Register2Zaehler = 0;
    std::uint8_t SpeicherRegisterZaehler = 0;
    bool Jumpschalter = false;
    bool Einzelschrittschalter = false;
    bool Eingabezwang = false;

    TMaschine();

    // The program table. Column 0..3, row 0..25; anything else throws std::out_of_range. The
    // machine keeps each line as values and spells a cell out only when it is read; any text
    // may be written, and one the buttons never write reads back as it was written.
    std::string Zelle(int Spalte, int Zeile) const;
    void SetzeZelle(int Spalte, int Zeile, std::string_view Text);

    // Lamp k (1..8) of a row; lit means the lamp button is enabled.
    bool Lampe(TReihe Reihe, int k) const;
    void SetzeLampe(TReihe Reihe, int k, bool An);
    std::uint8_t& Zaehler(TReihe Reihe);
    std::uint8_t Zaehler(TReihe Reihe) const;

    // Exactly 21 bytes, not necessarily valid UTF-8 (lds may cut a character).
    std::string_view DisplayStore() const
    {
        return { DisplayStoreBytes.data(), DisplayStoreBytes.size() };
    }
    const std::string& EingabeDisplay() const { return EingabeDisplayText; }
    // Keeps the first seven characters as a reader counts them.
    void SetzeEingabeDisplay(std::string_view Text);

    const std::string& Meldung() const;
    const std::string& Seitentext() const { return SeitenText; }

    // The port belongs to whoever set it, not to the state: a copy of the machine starts
    // without one, and assigning another state to a machine keeps its port.
    void SetzeEingabePort(TEingabePort* Port) { EingabePort.Zeiger = Port; }

    // A continuous run that stopped at an ids box because no port answered it.
    bool WartetAufEingabe() const { return IdsWartet; }
    // Goes on with the run that waits: the answer as the box's OK gives it, or the cancel,
    // which gives the box's initial text (empty). Does nothing when no run waits.
    void EingabeBeantworten(std::string_view Antwort);
    void EingabeAbbrechen() { EingabeBeantworten({}); }

    // The whole state in a few hundred bytes, for undo: a copy of the machine takes kilobytes,
    // most of them the loop records of a continuous run, which every run begins afresh and so
    // are kept only while a run waits for its ids answer. A machine that loads a stand shows
    // and does from then on exactly what the one it was taken from did; the port stays its own.
    // Two stands are equal exactly when the states are.
    std::string Stand() const;
    // Throws std::invalid_argument for bytes that Stand did not give.
    void StandLaden(std::string_view Bytes);

    // Start-up and Reset.
    void FormCreate();
    void BitBtnResetClick();

    // Program files (Programmdatei.h). Loading is a Reset (pointer on line 1, marks gone, a
    // single-step run ended, display store cleared, input display kept), then the cells, the
    // counters and lamps 1 to the counter lit. A line the buttons could not have written stays
    // empty and a counter above 8 counts as 8, so that no caller can load an unclickable state.
    void ProgrammLaden(const Programmdatei::TProgramm& P);
    // The one line a file action ends with: message panel := Text, side panel := "".
    void DateiMeldung(std::string_view Text);

    // Lamp rows.
    void PlusClick(TReihe Reihe);
    void MinusClick(TReihe Reihe);
    void ButtonRegister1PlusClick() { PlusClick(TReihe::Register1); }
    void ButtonRegister1MinusClick() { MinusClick(TReihe::Register1); }
    void ButtonRegister2PlusClick() { PlusClick(TReihe::Register2); }
    void ButtonRegister2MinusClick() { MinusClick(TReihe::Register2); }
    void ButtonSpeicherRegisterPlusClick() { PlusClick(TReihe::SpeicherRegister); }
    void ButtonSpeicherRegisterMinusClick() { MinusClick(TReihe::SpeicherRegister); }

    // Line buttons 1..25.
    void ButtonZeileClick(std::uint8_t n);
    void Zeile();

    // Instruction and register buttons.
    void BefehlClick(TBefehl B);
    void RegisterClick(int k);
    void Befehl();
    void ButtonJmpClick() { BefehlClick(TBefehl::Jmp); }
    void ButtonDecClick() { BefehlClick(TBefehl::Dec); }
    void ButtonIncClick() { BefehlClick(TBefehl::Inc); }
    void ButtonLodClick() { BefehlClick(TBefehl::Lod); }
    void ButtonStoClick() { BefehlClick(TBefehl::Sto); }
    void ButtonIszClick() { BefehlClick(TBefehl::Isz); }
    void ButtonIseClick() { BefehlClick(TBefehl::Ise); }
    void ButtonRexClick() { BefehlClick(TBefehl::Rex); }
    void ButtonIdsClick() { BefehlClick(TBefehl::Ids); }
    void ButtonLdsClick() { BefehlClick(TBefehl::Lds); }
    void ButtonCdsClick() { BefehlClick(TBefehl::Cds); }
    void ButtonNopClick() { BefehlClick(TBefehl::Nop); }
    void ButtonStpClick() { BefehlClick(TBefehl::Stp); }
    void ButtonRegister1Click() { RegisterClick(1); }
    void ButtonRegister2Click() { RegisterClick(2); }

    // One instruction step on the current line, as Einzelschritt and the run take it: the
    // line's instruction is carried out, the line marked executed and the next one made
    // current, or the step's error is reported and the run ended. The pointer is the caller's
    // to set after the step, and the endless-loop rule the run's. With Eingabezwang set, as in
    // a continuous run, an ids line only opens its box: the machine waits (WartetAufEingabe)
    // with the line neither marked nor left, and the answer (EingabeBeantworten, or the port
    // in a run) finishes the step. While a box waits, Computer does nothing.
    void Computer();

    // Run control. BitBtnStartClick is StartBeginnen and then Weiterlaufen: the run goes on
    // until it ends or, with no port, until an ids box waits for its answer.
    void BitBtnStartClick();
    void BitBtnEinzelschrittClick();
    void StartBeginnen();
    void Weiterlaufen();
    // Instruction steps the current or last continuous run executed, stp and a failing step
    // included (the endless-loop cut is no step).
    std::uint64_t LaufSchritte() const { return Schritte; }

    static std::string_view BefehlsText(TBefehl B)
    {
        return Texte::Befehle[static_cast<std::size_t>(B)];
    }
    // The instruction's name without the cell's leading blanks: "jmp".
    static std::string_view Mnemonik(TBefehl B)
    {
        return BefehlsText(B).substr(Texte::Vorsatz.size());
    }

private:
    // A line of the program as values: what the instruction step needs of it and what its cells
    // show. A cell holding a text that no button writes (SetzeZelle takes any) keeps that text
    // in Fremdtexte, and the value says so: UnbekannterBefehl, an operand with OperandFremd, the
    // mark or number Fremd. Every text maps to exactly one value and back, so that cells, files
    // and stands stay as they were.
    enum class TOperand : std::uint8_t { Leer, Register1, Register2, Sonstig };
    enum class TMarke : std::uint8_t { Keine, Pfeil, Ausgefuehrt, Fremd };
    // Eigene: the number column as start-up writes it ("Zeilen-Nr.", "   01" .. "   25").
    enum class TNummer : std::uint8_t { Leer, Eigene, Fremd };
    static constexpr std::int8_t KeinBefehl = -1;
    static constexpr std::int8_t UnbekannterBefehl
        = static_cast<std::int8_t>(Texte::Befehle.size());
    struct TZeile {
        std::int8_t Befehl = KeinBefehl; // index into Texte::Befehle
        TOperand Operand = TOperand::Leer;
        bool IstZahl = false;
        std::uint8_t Zahl = 0; // the operand read as a number, low 8 bits
        // Sonstig and not foreign: a line number as the line buttons write it ("   07").
        bool OperandFremd = false;
        TMarke Marke = TMarke::Keine;
        TNummer Nummer = TNummer::Leer;
    };
    // Like SetzeZelle, these throw std::out_of_range for a row outside the table, which a
    // line taken from the globals may be; the step checks its lines itself.
    static void PruefeZelle(int Spalte, int Zeile);
    void SetzeBefehl(int Zeile, TBefehl B)
    {
        PruefeZelle(SpalteBefehl, Zeile);
        Programm[Zeile].Befehl = static_cast<std::int8_t>(B);
    }
    // Leer, a register, or (Sonstig) the line number Zahl.
    void SetzeOperand(int Zeile, TOperand Operand, std::uint8_t Zahl = 0);
    void SetzeMarke(int Zeile, TMarke Marke)
    {
        PruefeZelle(SpalteZeiger, Zeile);
        Programm[Zeile].Marke = Marke;
    }

    // Header row and line numbers as start-up writes them, which a stand leaves out.
    bool HatRahmen() const;

    void Melde(std::string_view Meldung, std::string_view Seite = {});
    void SchrittFehler(std::string_view Text);
    void SchrittFehlerMitZeile(std::string_view Vorn, std::uint8_t Zeile, std::string_view Hinten);
    // A continuous run back in a state it has been in: the current line is where it loops.
    void Endlosschleife();
    void MeldeErledigt(std::uint8_t EigeneZeile, TBefehl B);
    void Erledigt(std::uint8_t EigeneZeile, TBefehl B);
    void ZeigerspalteLeeren();
    void ReiheNeuAufbauen(TReihe Reihe);
    bool SchonBesucht();

    void MeldeZaehlung(TReihe Reihe);
    // The counter one up (to 8 at most) or down (to 0 at least), its lamps to match.
    void Hochzaehlen(TReihe Reihe);
    void Herunterzaehlen(TReihe Reihe);
    void Inc(TOperand Operand);
    void Dec(TOperand Operand);
    void LodSto(TOperand Operand, TBefehl B);
    void Rex();
    void Ids();
    void IdsAbschliessen(std::string_view Antwort);
    void ZeigerSetzen()
    {
        if (Zeilennummer <= LetzteZeile)
            Programm[Zeilennummer].Marke = TMarke::Pfeil;
    }
    void Lds(const TZeile& C);

    std::array<TZeile, RowCount> Programm {};
    std::array<std::array<std::string, SpaltenAnzahl>, RowCount> Fremdtexte;
    std::array<std::array<bool, 8>, 3> Lampen {};
    std::array<char, AnzahlFeldElemente> DisplayStoreBytes {};
    std::string EingabeDisplayText;

    // The message panel. The messages that a run writes at every step are kept as their parts
    // and spelled out only when somebody reads them.
    enum class TMeldungsArt : std::uint8_t { Fertig, Erledigt, Zaehlung };
    mutable TMeldungsArt MeldungsArt = TMeldungsArt::Fertig;
    std::uint8_t MeldungsZahl = 0;
    std::uint8_t MeldungsWas = 0; // the TBefehl of a done message, the TReihe of a count
    mutable std::string MeldungText;
    std::string& NeueMeldung()
    {
        MeldungsArt = TMeldungsArt::Fertig;
        return MeldungText;
    }
    std::string SeitenText;
    struct TPortVerweis {
        TPortVerweis() = default;
        TPortVerweis(const TPortVerweis&) { }
        TPortVerweis& operator=(const TPortVerweis&) { return *this; }
        TEingabePort* operator->() const { return Zeiger; }
        TEingabePort* Zeiger = nullptr;
    };
    TPortVerweis EingabePort;
    bool IdsWartet = false;
    std::uint64_t Schritte = 0;

    // States (line, three counters) that the current continuous run has already been in since
    // its last ids box closed.
    static constexpr std::size_t BesuchtZeilen = 28;
    static constexpr std::size_t KeinZustand = BesuchtZeilen * 9 * 9 * 9;
    std::size_t ZustandsNummer() const;
    std::bitset<KeinZustand> Besucht;
    // States in which the current continuous run opened an ids box since its last lds.
    std::bitset<KeinZustand> IdsGefragt;
    bool IdsGefragtLeer = true;
};

// "00": at least two digits.
void ZweiStellig(std::string& Ziel, unsigned Zahl);
std::string ZweiStellig(unsigned Zahl);

// Reads a number the way the numeric operands are read: leading spaces and tabs skipped, an
// optional sign, decimal digits, nothing after them. False when the text is no number.
bool ZahlLesen(std::string_view Text, long long& Zahl);
