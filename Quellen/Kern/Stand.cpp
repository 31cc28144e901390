// The state as bytes, for undo. Nothing here is kept on disk, so the layout may change freely
// between versions.
#include "MaschineIntern.h"

#include "Standaufbau.h"
#include "Zeichen.h"

#include <stdexcept>

using namespace MaschineIntern;
using namespace Standaufbau;

namespace {

void Laenge(std::string& Ziel, std::uint64_t n)
{
    while (n >= 0x80) {
        Ziel += static_cast<char>(0x80 | (n & 0x7F));
        n >>= 7;
    }
    Ziel += static_cast<char>(n);
}

void Text(std::string& Ziel, std::string_view T)
{
    Laenge(Ziel, T.size());
    Ziel.append(T);
}

template <std::size_t N> void Bits(std::string& Ziel, const std::bitset<N>& B)
{
    for (std::size_t i = 0; i < N; i += 8) {
        unsigned Byte = 0;
        for (std::size_t k = 0; k < 8 && i + k < N; ++k)
            Byte |= static_cast<unsigned>(B.test(i + k)) << k;
        Ziel += static_cast<char>(Byte);
    }
}

class TLeser {
public:
    explicit TLeser(std::string_view B)
        : Bytes(B)
    {
    }

    std::uint8_t Byte()
    {
        if (Stelle >= Bytes.size())
            Kaputt();
        return static_cast<std::uint8_t>(Bytes[Stelle++]);
    }

    // As Laenge writes it: the shortest form, and no bit beyond the 64 of the number.
    std::uint64_t Zahl(unsigned HoechsteVerschiebung)
    {
        std::uint64_t n = 0;
        for (unsigned Verschiebung = 0;; Verschiebung += 7) {
            if (Verschiebung > HoechsteVerschiebung)
                Kaputt();
            const std::uint8_t b = Byte();
            const std::uint64_t Teil = b & 0x7F;
            if (Verschiebung > 0 && (Teil >> (63 - Verschiebung)) > 1)
                Kaputt();
            n |= Teil << Verschiebung;
            if (!(b & 0x80)) {
                if (Verschiebung > 0 && Teil == 0)
                    Kaputt();
                break;
            }
        }
        return n;
    }

    std::string_view Text() { return Stueck(static_cast<std::size_t>(Zahl(28))); }

    std::string_view Stueck(std::size_t n)
    {
        if (n > Bytes.size() - Stelle)
            Kaputt();
        const std::string_view T = Bytes.substr(Stelle, n);
        Stelle += n;
        return T;
    }

    template <std::size_t N> void Bits(std::bitset<N>& B)
    {
        B.reset();
        for (std::size_t i = 0; i < N; i += 8) {
            const std::uint8_t b = Byte();
            for (std::size_t k = 0; k < 8; ++k)
                if (b & (1u << k)) {
                    // Bits writes the bits of the last byte beyond N as zeros.
                    if (i + k >= N)
                        Kaputt();
                    B.set(i + k);
                }
        }
    }

    bool AmEnde() const { return Stelle == Bytes.size(); }

    [[noreturn]] static void Kaputt() { throw std::invalid_argument("Kein Stand der Maschine."); }

private:
    std::string_view Bytes;
    std::size_t Stelle = 0;
};

}

bool TMaschine::HatRahmen() const
{
    for (int Spalte = 0; Spalte < SpaltenAnzahl; ++Spalte)
        if (Zelle(Spalte, 0) != Texte::Kopfzeile[Spalte])
            return false;
    for (int n = 1; n < RowCount; ++n)
        if (Programm[n].Nummer != TNummer::Eigene)
            return false;
    return true;
}

std::string TMaschine::Stand() const
{
    const bool MitRahmen = HatRahmen();
    std::string S;
    S.reserve(256);
    S.resize(Kopf::Display);
    S[Kopf::Zeile] = static_cast<char>(Zeilennummer);
    S[Kopf::Fangzeile] = static_cast<char>(ZeilennummerJump);
    S[Kopf::Register1] = static_cast<char>(Register1Zaehler);
    S[Kopf::Register2] = static_cast<char>(Register2Zaehler);
    S[Kopf::Speicher] = static_cast<char>(SpeicherRegisterZaehler);
    S[Kopf::Schalter]
        = static_cast<char>((Jumpschalter ? Jump : 0) | (Einzelschrittschalter ? Einzelschritt : 0)
            | (Eingabezwang ? Zwang : 0) | (IdsWartet ? Wartet : 0)
            | (IdsWartet && IdsGefragtLeer ? GefragtLeer : 0) | (MitRahmen ? Rahmen : 0));
    for (std::size_t r = 0; r < Lampen.size(); ++r) {
        unsigned Byte = 0;
        for (std::size_t k = 0; k < Lampen[r].size(); ++k)
            Byte |= static_cast<unsigned>(Lampen[r][k]) << k;
        S[Kopf::Lampen + r] = static_cast<char>(Byte);
    }
    S.append(DisplayStoreBytes.data(), DisplayStoreBytes.size());
    Text(S, EingabeDisplayText);
    Text(S, Meldung());
    Text(S, SeitenText);
    Laenge(S, Schritte);
    for (int Zeile = 0; Zeile < RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < SpaltenAnzahl; ++Spalte)
            if (!MitRahmen || (Zeile > 0 && Spalte > 0))
                Text(S, Zelle(Spalte, Zeile));
    // Only a run that waits still needs its loop records; any other run begins them afresh.
    if (IdsWartet) {
        Bits(S, Besucht);
        Bits(S, IdsGefragt);
    }
    S.shrink_to_fit();
    return S;
}

void TMaschine::StandLaden(std::string_view Bytes)
{
    // Read whole before anything changes, so that broken bytes leave the machine as it was.
    // Refused is whatever no machine can have given: besides bytes that are cut short or left
    // over, a value or a combination that none of the machine's own actions produce, so that a
    // loaded state can do nothing a clicked one could not. The cells may hold any text, as
    // SetzeZelle writes any.
    TLeser L(Bytes);
    TMaschine Neu;
    const std::string_view K = L.Stueck(Kopf::Display);
    const auto KopfByte = [K](std::size_t Stelle) { return static_cast<std::uint8_t>(K[Stelle]); };
    Neu.Zeilennummer = KopfByte(Kopf::Zeile);
    Neu.ZeilennummerJump = KopfByte(Kopf::Fangzeile);
    Neu.Register1Zaehler = KopfByte(Kopf::Register1);
    Neu.Register2Zaehler = KopfByte(Kopf::Register2);
    Neu.SpeicherRegisterZaehler = KopfByte(Kopf::Speicher);
    const std::uint8_t Schalter = KopfByte(Kopf::Schalter);
    Neu.Jumpschalter = Schalter & Jump;
    Neu.Einzelschrittschalter = Schalter & Einzelschritt;
    Neu.Eingabezwang = Schalter & Zwang;
    Neu.IdsWartet = Schalter & Wartet;
    // The capture line is one the line buttons set (0 only before start-up); a box waits on
    // the ids line it opened on, or on a line chosen while it waits, and only in a run; the
    // counters stop at 8.
    if (Schalter & ~(Jump | Einzelschritt | Zwang | Wartet | GefragtLeer | Rahmen)
        || ((Schalter & GefragtLeer) && !Neu.IdsWartet) || Neu.ZeilennummerJump > LetzteZeile
        || (Neu.Jumpschalter && !IstProgrammzeile(Neu.ZeilennummerJump))
        || (Neu.IdsWartet && (!Neu.Eingabezwang || Neu.Zeilennummer > LetzteZeile))
        || Neu.Register1Zaehler > 8 || Neu.Register2Zaehler > 8 || Neu.SpeicherRegisterZaehler > 8)
        TLeser::Kaputt();
    for (std::size_t r = 0; r < Neu.Lampen.size(); ++r) {
        const std::uint8_t Byte = KopfByte(Kopf::Lampen + r);
        for (std::size_t k = 0; k < Neu.Lampen[r].size(); ++k)
            Neu.Lampen[r][k] = Byte & (1u << k);
    }
    const std::string_view Display = L.Stueck(AnzahlFeldElemente);
    std::copy(Display.begin(), Display.end(), Neu.DisplayStoreBytes.begin());
    const std::string_view Eingabe = L.Text();
    if (Zeichen::Erste(Eingabe, EingabeMaxZeichen).size() != Eingabe.size())
        TLeser::Kaputt();
    Neu.EingabeDisplayText.assign(Eingabe);
    Neu.NeueMeldung().assign(L.Text());
    Neu.SeitenText.assign(L.Text());
    Neu.Schritte = L.Zahl(63);
    for (int Zeile = 0; Zeile < RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < SpaltenAnzahl; ++Spalte)
            if (!(Schalter & Rahmen) || (Zeile > 0 && Spalte > 0))
                Neu.SetzeZelle(Spalte, Zeile, L.Text());
            else if (Zeile == 0)
                Neu.SetzeZelle(Spalte, Zeile, Texte::Kopfzeile[Spalte]);
            else
                Neu.Programm[Zeile].Nummer = TNummer::Eigene;
    // Stand leaves the frame out whenever it is there.
    if (!(Schalter & Rahmen) && Neu.HatRahmen())
        TLeser::Kaputt();
    if (Neu.IdsWartet) {
        L.Bits(Neu.Besucht);
        L.Bits(Neu.IdsGefragt);
        Neu.IdsGefragtLeer = Schalter & GefragtLeer;
        if (Neu.IdsGefragtLeer != Neu.IdsGefragt.none())
            TLeser::Kaputt();
    }
    if (!L.AmEnde())
        TLeser::Kaputt();

    // Field by field rather than one assignment, which would copy the loop records of both
    // machines; those of this machine stay when the stand has none, as no run can read them
    // before it begins them afresh.
    Zeilennummer = Neu.Zeilennummer;
    ZeilennummerJump = Neu.ZeilennummerJump;
    Register1Zaehler = Neu.Register1Zaehler;
    Register2Zaehler = Neu.Register2Zaehler;
    SpeicherRegisterZaehler = Neu.SpeicherRegisterZaehler;
    Jumpschalter = Neu.Jumpschalter;
    Einzelschrittschalter = Neu.Einzelschrittschalter;
    Eingabezwang = Neu.Eingabezwang;
    IdsWartet = Neu.IdsWartet;
    Schritte = Neu.Schritte;
    Lampen = Neu.Lampen;
    DisplayStoreBytes = Neu.DisplayStoreBytes;
    EingabeDisplayText.swap(Neu.EingabeDisplayText);
    NeueMeldung().swap(Neu.MeldungText);
    SeitenText.swap(Neu.SeitenText);
    Programm = Neu.Programm;
    Fremdtexte.swap(Neu.Fremdtexte);
    if (IdsWartet) {
        Besucht = Neu.Besucht;
        IdsGefragt = Neu.IdsGefragt;
        IdsGefragtLeer = Neu.IdsGefragtLeer;
    }
}
