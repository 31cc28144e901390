#include "MaschineIntern.h"

#include "Zeichen.h"

#include <stdexcept>

namespace {

constexpr std::string_view Erledigt = " abgearbeitet.";

constexpr std::array<std::string_view, 3> ReihenVorsatz { "Register: Im Register 1 sind ",
    "Register: Im Register 2 sind ", "Register: Im SpeicherRegister sind " };

}

using namespace MaschineIntern;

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
        MeldungText.append(Mnemonik(static_cast<TBefehl>(MeldungsWas)));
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

bool TMaschine::Lampe(TReihe Reihe, int k) const { return Lampen.at(Index(Reihe)).at(k - 1); }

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
    return const_cast<TMaschine*>(this)->Zaehler(Reihe);
}

void TMaschine::SetzeEingabeDisplay(std::string_view Text)
{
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
        SetzeZelle(SpalteBefehl, n, {});
        SetzeZelle(SpalteOperand, n, {});
        SetzeZelle(SpalteZeiger, n, {});
    }
    for (int n = 1; n <= RowCount - 1; ++n)
        SetzeZelle(SpalteNummer, n, Zeilentext(n));
    DisplayStoreBytes.fill(' ');
    Zeilennummer = 1;
    ZeilennummerJump = 1;
    SetzeZelle(SpalteZeiger, Zeilennummer, Texte::Pfeil);
    Register1Zaehler = 0;
    Register2Zaehler = 0;
    SpeicherRegisterZaehler = 0;
    for (auto& Reihe : Lampen)
        Reihe.fill(false);
    Jumpschalter = false;
    Einzelschrittschalter = false;
    IdsWartet = false;
    Melde("Brimlo gestartet.", "Achte auf die StatusZeile!");
}

void TMaschine::BitBtnResetClick()
{
    FormCreate();
    Melde("Computer: Reset ausgeführt.");
}
