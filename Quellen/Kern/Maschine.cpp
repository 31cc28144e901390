/*
 * Holds the machine's state outside of a run: the program table, lamps, counters, displays and
 * messages, together with start-up and Reset. Cell texts written through SetzeZelle are turned
 * into compact values, and Zelle spells them out again; a text with no value of its own is kept
 * word for word in Fremdtexte. Messages work in a similar way, since Meldung builds a pending one
 * when it is read. FormCreate puts the table, counters and lamps into their starting state, and
 * Reset is the same with another message.
 */
#include "MaschineIntern.h"

#include "Zeichen.h"

#include <stdexcept>

namespace {

// Shares its name with a method of TMaschine, which is why Meldung has to write ::Erledigt to
// reach this text.
constexpr std::string_view Erledigt = " abgearbeitet.";

// Indexed by the TReihe value kept in MeldungsWas, so the order must follow that enum.
constexpr std::array<std::string_view, 3> ReihenVorsatz { "Register: Im Register 1 sind ",
    "Register: Im Register 2 sind ", "Register: Im SpeicherRegister sind " };

}

using namespace MaschineIntern;

// Appends to Ziel without clearing it. 7 gives "07"; 105 first writes "1" and goes on with 5 as
// "05", which makes "105". The digits come out right for numbers below 1000.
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

// Zahl is written only on success, so a caller's starting value survives a text that is no number.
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
    // Catches the empty text, blanks alone and a sign with no digits after it.
    if (i == Text.size())
        return false;
    long long Wert = 0;
    for (; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c < '0' || c > '9')
            return false;
        // Checked before the multiplication, so Wert cannot overflow: from 100000000000 one more
        // digit gives at most 1000000000009. Longer numbers count as no number.
        if (Wert > 100000000000LL)
            return false;
        Wert = Wert * 10 + (c - '0');
    }
    Zahl = Negativ ? -Wert : Wert;
    return true;
}

TMaschine::TMaschine()
{
    // Without this the store would hold zero bytes rather than blanks until FormCreate runs.
    DisplayStoreBytes.fill(' ');
    // Reserved once, so that no step of a run allocates for its message.
    MeldungText.reserve(160);
    SeitenText.reserve(64);
}

void TMaschine::PruefeZelle(int Spalte, int Zeile)
{
    if (Spalte < 0 || Spalte >= SpaltenAnzahl || Zeile < 0 || Zeile >= RowCount)
        throw std::out_of_range("Zelle außerhalb der Programmtabelle: Spalte "
            + std::to_string(Spalte) + ", Zeile " + std::to_string(Zeile));
}

std::string TMaschine::Zelle(int Spalte, int Zeile) const
{
    // Must come before the references below, since the arrays are indexed unchecked.
    PruefeZelle(Spalte, Zeile);
    const TZeile& Z = Programm[Zeile];
    const std::string& Fremd = Fremdtexte[Zeile][Spalte];
    switch (Spalte) {
    case SpalteNummer:
        if (Z.Nummer == TNummer::Leer)
            return {};
        if (Z.Nummer == TNummer::Fremd)
            return Fremd;
        return Zeile == 0 ? std::string(Texte::Kopfzeile[SpalteNummer]) : Zeilentext(Zeile);
    case SpalteBefehl:
        if (Z.Befehl == KeinBefehl)
            return {};
        if (Z.Befehl == UnbekannterBefehl)
            return Fremd;
        return std::string(Texte::Befehle[static_cast<std::size_t>(Z.Befehl)]);
    case SpalteOperand:
        switch (Z.Operand) {
        case TOperand::Leer:
            return {};
        case TOperand::Register1:
            return std::string(Texte::Register1);
        case TOperand::Register2:
            return std::string(Texte::Register2);
        case TOperand::Sonstig:
            break;
        }
        // A line number is spelled from its value, 7 as "   07"; a foreign operand comes back as
        // it was written, whatever number was read from it.
        return Z.OperandFremd ? Fremd : Zeilentext(Z.Zahl);
    default:
        switch (Z.Marke) {
        case TMarke::Keine:
            return {};
        case TMarke::Pfeil:
            return std::string(Texte::Pfeil);
        case TMarke::Ausgefuehrt:
            return std::string(Texte::Ausgefuehrt);
        case TMarke::Fremd:
            break;
        }
        return Fremd;
    }
}

// Sorts the text into the value of its column and ends by storing or clearing the word-for-word
// copy, so writing a known text also removes an older foreign one.
void TMaschine::SetzeZelle(int Spalte, int Zeile, std::string_view Text)
{
    PruefeZelle(Spalte, Zeile);
    TZeile& Z = Programm[Zeile];
    bool Fremd = false;
    switch (Spalte) {
    case SpalteNummer:
        Fremd = !Text.empty()
            && Text != (Zeile == 0 ? Texte::Kopfzeile[SpalteNummer] : Zeilentext(Zeile));
        Z.Nummer = Text.empty() ? TNummer::Leer : Fremd ? TNummer::Fremd : TNummer::Eigene;
        break;
    case SpalteBefehl:
        if (Text.empty()) {
            Z.Befehl = KeinBefehl;
        } else {
            // The comparison is exact, leading blanks and case included, so "jmp" without its
            // blanks is foreign. With no match Nr stops at UnbekannterBefehl, one past the last
            // index.
            std::int8_t Nr = 0;
            while (Nr < UnbekannterBefehl && Text != Texte::Befehle[static_cast<std::size_t>(Nr)])
                ++Nr;
            Z.Befehl = Nr;
            Fremd = Nr == UnbekannterBefehl;
        }
        break;
    case SpalteOperand: {
        // A line number as the line buttons write it: three blanks and two digits.
        const bool Zeilenzahl = Text.size() == 5 && Text.starts_with(Texte::Vorsatz)
            && Text[3] >= '0' && Text[3] <= '9' && Text[4] >= '0' && Text[4] <= '9';
        // The length separates registers from lines: "   1" is register 1, while "   01" is line
        // number 1. Two digits beyond the table, such as "   99", are still taken as a line number
        // here.
        if (Text.empty())
            SetzeOperand(Zeile, TOperand::Leer);
        else if (Text == Texte::Register1)
            SetzeOperand(Zeile, TOperand::Register1);
        else if (Text == Texte::Register2)
            SetzeOperand(Zeile, TOperand::Register2);
        else if (Zeilenzahl)
            SetzeOperand(Zeile, TOperand::Sonstig,
                static_cast<std::uint8_t>((Text[3] - '0') * 10 + (Text[4] - '0')));
        else {
            Fremd = true;
            long long Zahl = 0;
            Z.Operand = TOperand::Sonstig;
            // A foreign operand can still act as a number: "300" is kept as 300 & 0xFF = 44 and
            // "-1" as 255. If the text is no number, Zahl stays 0 and IstZahl is false.
            Z.IstZahl = ZahlLesen(Text, Zahl);
            Z.Zahl = static_cast<std::uint8_t>(Zahl & 0xFF);
            Z.OperandFremd = true;
        }
        break;
    }
    default:
        Fremd = !Text.empty() && Text != Texte::Pfeil && Text != Texte::Ausgefuehrt;
        Z.Marke = Text.empty()     ? TMarke::Keine
            : Text == Texte::Pfeil ? TMarke::Pfeil
            : Fremd                ? TMarke::Fremd
                                   : TMarke::Ausgefuehrt;
        break;
    }
    std::string& Ablage = Fremdtexte[Zeile][Spalte];
    if (Fremd)
        Ablage.assign(Text);
    else
        Ablage.clear();
}

void TMaschine::SetzeOperand(int Zeile, TOperand Operand, std::uint8_t Zahl)
{
    PruefeZelle(SpalteOperand, Zeile);
    TZeile& Z = Programm[Zeile];
    Z.Operand = Operand;
    Z.IstZahl = Operand != TOperand::Leer;
    // A register operand also counts as the number 1 or 2, and the Zahl passed in is then ignored.
    Z.Zahl = Operand == TOperand::Register1 ? 1 : Operand == TOperand::Register2 ? 2 : Zahl;
    // Makes Zelle ignore any text still lying in Fremdtexte, which is not cleared here.
    Z.OperandFremd = false;
}

// Const for the caller, though it may fill the mutable text. The returned reference shows the
// machine's own buffer, so a later message changes what it refers to.
const std::string& TMaschine::Meldung() const
{
    switch (MeldungsArt) {
    case TMeldungsArt::Fertig:
        return MeldungText;
    case TMeldungsArt::Erledigt:
        MeldungText.assign("Computer: Befehl Nr: ");
        ZweiStellig(MeldungText, MeldungsZahl);
        MeldungText += ' ';
        MeldungText.append(Mnemonik(static_cast<TBefehl>(MeldungsWas)));
        MeldungText.append(::Erledigt);
        break;
    case TMeldungsArt::Zaehlung:
        MeldungText.assign(ReihenVorsatz[MeldungsWas]);
        ZweiStellig(MeldungText, MeldungsZahl);
        MeldungText.append(" Lampen gezündet.");
        break;
    }
    // Marks the text as built, so further reads return it without spelling it again.
    MeldungsArt = TMeldungsArt::Fertig;
    return MeldungText;
}

// A k of 0 becomes a huge index after the subtraction, so at() throws for it just as for 9.
bool TMaschine::Lampe(TReihe Reihe, int k) const { return Lampen.at(Index(Reihe)).at(k - 1); }

void TMaschine::SetzeLampe(TReihe Reihe, int k, bool An) { Lampen.at(Index(Reihe)).at(k - 1) = An; }

// Gives the counter itself for writing; the lamps of the row are not adjusted by this.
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
    // The cast only lets both versions share one switch; the counter is returned as a copy and not
    // changed.
    return const_cast<TMaschine*>(this)->Zaehler(Reihe);
}

void TMaschine::SetzeEingabeDisplay(std::string_view Text)
{
    EingabeDisplayText.assign(Zeichen::Erste(Text, EingabeMaxZeichen));
}

void TMaschine::Melde(std::string_view Meldung, std::string_view Seite)
{
    // NeueMeldung drops a pending step message first; otherwise the next Meldung would spell that
    // one over this text. Leaving out Seite empties the side panel.
    NeueMeldung().assign(Meldung);
    SeitenText.assign(Seite);
}

// --- Start-up and Reset ---------------------------------------------------------------------

void TMaschine::FormCreate()
{
    // The header goes through SetzeZelle because "Befehl", "Reg./Zeile" and "Zeiger" are foreign
    // texts in their columns and need their copies in Fremdtexte.
    for (int Spalte = 0; Spalte < SpaltenAnzahl; ++Spalte)
        SetzeZelle(Spalte, 0, Texte::Kopfzeile[Spalte]);
    for (int n = 1; n <= RowCount - 1; ++n) {
        Programm[n] = TZeile {};
        Programm[n].Nummer = TNummer::Eigene;
        for (std::string& Fremd : Fremdtexte[n])
            Fremd.clear();
    }
    DisplayStoreBytes.fill(' ');
    Zeilennummer = 1;
    ZeilennummerJump = 1;
    SetzeMarke(Zeilennummer, TMarke::Pfeil);
    Register1Zaehler = 0;
    Register2Zaehler = 0;
    SpeicherRegisterZaehler = 0;
    for (auto& Reihe : Lampen)
        Reihe.fill(false);
    Jumpschalter = false;
    // With this and IdsWartet false, a run waiting at an ids box is over: a late answer to
    // EingabeBeantworten does nothing.
    Einzelschrittschalter = false;
    IdsWartet = false;
    Melde("Brimlo gestartet.", "Achte auf die StatusZeile!");
}

void TMaschine::BitBtnResetClick()
{
    FormCreate();
    // Comes after FormCreate, whose start-up message and side text it replaces.
    Melde("Computer: Reset ausgeführt.");
}
