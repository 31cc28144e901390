// Shared by the machine tests: a snapshot of the whole machine that says what differs, programs
// written into the table as the buttons leave them, a short click script, and an ids box that
// answers from a list.
#pragma once

#include "Maschine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Hilfe {

inline const std::string R1(Texte::Register1);
inline const std::string R2(Texte::Register2);

// A line operand as line-operand capture writes it: three spaces and two digits.
inline std::string L(unsigned n) { return std::string(Texte::Vorsatz) + ZweiStellig(n); }

inline std::string Leerzeichen(std::size_t n) { return std::string(n, ' '); }

// Bytes outside printable ASCII as \xNN, so that a display store with a cut character still
// prints unambiguously.
inline std::string Zitat(std::string_view Text)
{
    std::string Aus = "\"";
    for (const char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\') {
            char Puffer[8];
            std::snprintf(Puffer, sizeof Puffer, "\\x%02X", b);
            Aus += Puffer;
        } else {
            Aus += c;
        }
    }
    return Aus + "\"";
}

// --- Programs -------------------------------------------------------------------------------

// One program line. Befehl is the mnemonic ("dec"); the cell gets the three leading spaces the
// instruction buttons write. Operand is the exact cell text (R1, R2, L(5), or anything).
struct TProgrammzeile {
    int Nr;
    std::string Befehl;
    std::string Operand {};
    bool operator==(const TProgrammzeile&) const = default;
    friend void PrintTo(const TProgrammzeile& Z, std::ostream* Aus)
    {
        *Aus << Z.Nr << ": " << (Z.Befehl.empty() ? "-" : Z.Befehl) << " " << Zitat(Z.Operand);
    }
};
using TProgramm = std::vector<TProgrammzeile>;

inline std::string BefehlsZelle(const std::string& Mnemonik)
{
    return Mnemonik.empty() ? std::string() : std::string(Texte::Vorsatz) + Mnemonik;
}

inline void Schreibe(TMaschine& M, const TProgramm& Programm)
{
    for (const auto& Z : Programm) {
        M.SetzeZelle(TMaschine::SpalteBefehl, Z.Nr, BefehlsZelle(Z.Befehl));
        M.SetzeZelle(TMaschine::SpalteOperand, Z.Nr, Z.Operand);
    }
}

// The lines whose instruction or operand cell holds something, as Schreibe takes them.
inline TProgramm ProgrammIn(const TMaschine& M)
{
    TProgramm P;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const std::string& B = M.Zelle(TMaschine::SpalteBefehl, n);
        const std::string& O = M.Zelle(TMaschine::SpalteOperand, n);
        if (B.empty() && O.empty())
            continue;
        std::string Mnemonik = B;
        if (B.starts_with(Texte::Vorsatz))
            Mnemonik = B.substr(Texte::Vorsatz.size());
        else if (!B.empty())
            Mnemonik = "?" + B; // not as a button writes it
        P.push_back({ n, Mnemonik, O });
    }
    return P;
}

// The pointer column of lines 1..25 as one character per line: ' ' empty, '.' executed mark,
// '<' pointer mark, '?' anything else; trailing blanks dropped. "...<" means lines 1 to 3
// executed and the pointer mark on line 4.
inline std::string Zeiger(const TMaschine& M)
{
    std::string Z;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const std::string& T = M.Zelle(TMaschine::SpalteZeiger, n);
        Z += T.empty() ? ' ' : T == Texte::Ausgefuehrt ? '.' : T == Texte::Pfeil ? '<' : '?';
    }
    Z.erase(Z.find_last_not_of(' ') + 1);
    return Z;
}

// Sets a register with its own plus and minus buttons, so that lamps and counter agree.
inline void SetzeRegister(TMaschine& M, TReihe Reihe, int n)
{
    while (M.Zaehler(Reihe) > 0)
        M.MinusClick(Reihe);
    for (int i = 0; i < n; ++i)
        M.PlusClick(Reihe);
}

inline void SetzeRegister(TMaschine& M, int R1Wert, int R2Wert, int SRWert)
{
    SetzeRegister(M, TReihe::Register1, R1Wert);
    SetzeRegister(M, TReihe::Register2, R2Wert);
    SetzeRegister(M, TReihe::SpeicherRegister, SRWert);
}

// The display store can only be written by lds, so fill it with lds steps on line 1 and put
// line 1, the current line, the run flag and the input display back as they were. Text is 21
// bytes; the status texts are left as the last lds wrote them.
inline void DisplayStoreVorbelegen(TMaschine& M, std::string_view Text)
{
    const std::array<std::string, 3> Zeile1 { M.Zelle(1, 1), M.Zelle(2, 1), M.Zelle(3, 1) };
    const auto Zeilennummer = M.Zeilennummer;
    const bool Lauf = M.Einzelschrittschalter;
    const std::string Eingabe = M.EingabeDisplay();
    M.SetzeZelle(TMaschine::SpalteBefehl, 1, "   lds");
    for (std::size_t Pos = 0; Pos < Text.size(); Pos += 7) {
        M.SetzeZelle(TMaschine::SpalteOperand, 1, L(static_cast<unsigned>(Pos + 1)));
        M.SetzeEingabeDisplay(Text.substr(Pos, 7));
        M.Zeilennummer = 1;
        M.Einzelschrittschalter = true;
        M.Computer();
    }
    for (int Spalte = 1; Spalte <= 3; ++Spalte)
        M.SetzeZelle(Spalte, 1, Zeile1[Spalte - 1]);
    M.Zeilennummer = Zeilennummer;
    M.Einzelschrittschalter = Lauf;
    M.SetzeEingabeDisplay(Eingabe);
}

// A row of clicks, separated by blanks: "Z07" line button 7, "jmp" .. "stp" instruction
// buttons, "R1"/"R2" register buttons, "+1" "-1" "+2" "-2" "+S" "-S" plus and minus buttons,
// "Start", "Schritt" (BitBtnEinzelschritt), "Reset".
inline void Klicke(TMaschine& M, std::string_view Skript)
{
    std::istringstream Ein { std::string(Skript) };
    std::string Wort;
    while (Ein >> Wort) {
        if (Wort.size() == 3 && Wort[0] == 'Z') {
            M.ButtonZeileClick(static_cast<std::uint8_t>(std::stoi(Wort.substr(1))));
            continue;
        }
        bool Befehl = false;
        for (std::size_t i = 0; i < Texte::Befehle.size(); ++i)
            if (Texte::Befehle[i].substr(Texte::Vorsatz.size()) == Wort) {
                M.BefehlClick(static_cast<TBefehl>(i));
                Befehl = true;
            }
        if (Befehl)
            continue;
        if (Wort == "R1")
            M.ButtonRegister1Click();
        else if (Wort == "R2")
            M.ButtonRegister2Click();
        else if (Wort == "+1")
            M.ButtonRegister1PlusClick();
        else if (Wort == "-1")
            M.ButtonRegister1MinusClick();
        else if (Wort == "+2")
            M.ButtonRegister2PlusClick();
        else if (Wort == "-2")
            M.ButtonRegister2MinusClick();
        else if (Wort == "+S")
            M.ButtonSpeicherRegisterPlusClick();
        else if (Wort == "-S")
            M.ButtonSpeicherRegisterMinusClick();
        else if (Wort == "Start")
            M.BitBtnStartClick();
        else if (Wort == "Schritt")
            M.BitBtnEinzelschrittClick();
        else if (Wort == "Reset")
            M.BitBtnResetClick();
        else
            ADD_FAILURE() << "unbekannter Klick im Testskript: " << Wort;
    }
}

// --- The whole machine ----------------------------------------------------------------------

struct TZustand {
    std::array<std::array<std::string, TMaschine::SpaltenAnzahl>, TMaschine::RowCount> Zellen;
    std::array<std::array<bool, 8>, 3> Lampen {};
    int Zeilennummer = 0;
    int ZeilennummerJump = 0;
    int Register1Zaehler = 0;
    int Register2Zaehler = 0;
    int SpeicherRegisterZaehler = 0;
    bool Jumpschalter = false;
    bool Einzelschrittschalter = false;
    bool Eingabezwang = false;
    std::string DisplayStore;
    std::string EingabeDisplay;
    std::string Meldung;
    std::string Seitentext;

    bool operator==(const TZustand&) const = default;
};

inline TZustand Zustand(const TMaschine& M)
{
    TZustand Z;
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
            Z.Zellen[Zeile][Spalte] = M.Zelle(Spalte, Zeile);
    for (int r = 0; r < 3; ++r)
        for (int k = 1; k <= 8; ++k)
            Z.Lampen[r][k - 1] = M.Lampe(static_cast<TReihe>(r), k);
    Z.Zeilennummer = M.Zeilennummer;
    Z.ZeilennummerJump = M.ZeilennummerJump;
    Z.Register1Zaehler = M.Register1Zaehler;
    Z.Register2Zaehler = M.Register2Zaehler;
    Z.SpeicherRegisterZaehler = M.SpeicherRegisterZaehler;
    Z.Jumpschalter = M.Jumpschalter;
    Z.Einzelschrittschalter = M.Einzelschrittschalter;
    Z.Eingabezwang = M.Eingabezwang;
    Z.DisplayStore = std::string(M.DisplayStore());
    Z.EingabeDisplay = M.EingabeDisplay();
    Z.Meldung = M.Meldung();
    Z.Seitentext = M.Seitentext();
    return Z;
}

inline std::string LampenText(const std::array<bool, 8>& Reihe)
{
    std::string T;
    for (const bool An : Reihe)
        T += An ? '*' : '.';
    return T;
}

inline void PrintTo(const TZustand& Z, std::ostream* Aus)
{
    static constexpr std::array<const char*, 3> Namen { "R1", "R2", "SR" };
    const std::array<int, 3> Zaehler { Z.Register1Zaehler, Z.Register2Zaehler,
        Z.SpeicherRegisterZaehler };
    *Aus << "\n  Zeilennummer " << Z.Zeilennummer << ", ZeilennummerJump " << Z.ZeilennummerJump
         << ", Jumpschalter " << Z.Jumpschalter << ", Einzelschrittschalter "
         << Z.Einzelschrittschalter << ", Eingabezwang " << Z.Eingabezwang << "\n ";
    for (int r = 0; r < 3; ++r)
        *Aus << " " << Namen[r] << " " << Zaehler[r] << " [" << LampenText(Z.Lampen[r]) << "]";
    *Aus << "\n  DisplayStore " << Zitat(Z.DisplayStore) << ", EingabeDisplay "
         << Zitat(Z.EingabeDisplay) << "\n  Meldung " << Zitat(Z.Meldung) << "\n  Seite "
         << Zitat(Z.Seitentext) << "\n";
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile) {
        const auto& R = Z.Zellen[Zeile];
        const bool Ueblich
            = Zeile > 0 && R[0] == L(Zeile) && R[1].empty() && R[2].empty() && R[3].empty();
        if (!Ueblich)
            *Aus << "  Zeile " << Zeile << ": " << Zitat(R[0]) << " " << Zitat(R[1]) << " "
                 << Zitat(R[2]) << " " << Zitat(R[3]) << "\n";
    }
}

// Each field that differs, one per line.
inline std::string Unterschiede(const TZustand& Ist, const TZustand& Soll)
{
    std::ostringstream Aus;
    auto Zahl = [&](const char* Name, auto a, auto b) {
        if (a != b)
            Aus << "  " << Name << ": ist " << +a << ", soll " << +b << "\n";
    };
    auto Text = [&](const std::string& Name, const std::string& a, const std::string& b) {
        if (a != b)
            Aus << "  " << Name << ": ist " << Zitat(a) << ", soll " << Zitat(b) << "\n";
    };
    Zahl("Zeilennummer", Ist.Zeilennummer, Soll.Zeilennummer);
    Zahl("ZeilennummerJump", Ist.ZeilennummerJump, Soll.ZeilennummerJump);
    Zahl("Register1Zaehler", Ist.Register1Zaehler, Soll.Register1Zaehler);
    Zahl("Register2Zaehler", Ist.Register2Zaehler, Soll.Register2Zaehler);
    Zahl("SpeicherRegisterZaehler", Ist.SpeicherRegisterZaehler, Soll.SpeicherRegisterZaehler);
    Zahl("Jumpschalter", Ist.Jumpschalter, Soll.Jumpschalter);
    Zahl("Einzelschrittschalter", Ist.Einzelschrittschalter, Soll.Einzelschrittschalter);
    Zahl("Eingabezwang", Ist.Eingabezwang, Soll.Eingabezwang);
    static constexpr std::array<const char*, 3> Namen { "Lampen Register 1", "Lampen Register 2",
        "Lampen SpeicherRegister" };
    for (int r = 0; r < 3; ++r)
        Text(Namen[r], LampenText(Ist.Lampen[r]), LampenText(Soll.Lampen[r]));
    Text("DisplayStore", Ist.DisplayStore, Soll.DisplayStore);
    Text("EingabeDisplay", Ist.EingabeDisplay, Soll.EingabeDisplay);
    Text("Meldung", Ist.Meldung, Soll.Meldung);
    Text("Seitentext", Ist.Seitentext, Soll.Seitentext);
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
            Text("Zelle(" + std::to_string(Spalte) + ", " + std::to_string(Zeile) + ")",
                Ist.Zellen[Zeile][Spalte], Soll.Zellen[Zeile][Spalte]);
    return Aus.str();
}

// For EXPECT_PRED_FORMAT2(Hilfe::GleicherZustand, Ist, Soll): names only what differs.
inline testing::AssertionResult GleicherZustand(
    const char* IstAusdruck, const char* SollAusdruck, const TZustand& Ist, const TZustand& Soll)
{
    if (Ist == Soll)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << IstAusdruck << " und " << SollAusdruck << " unterscheiden sich:\n"
        << Unterschiede(Ist, Soll);
}

// A machine right after start-up.
inline TMaschine Gestartet()
{
    TMaschine M;
    M.FormCreate();
    return M;
}

// --- The ids box ----------------------------------------------------------------------------

// Answers each question with the next answer of its list; std::nullopt, or a question beyond
// the list, is the cancel button (the box returns its initial text). Records what it was asked
// and the machine as it stood when the box opened.
class TSkriptPort : public TEingabePort {
public:
    TSkriptPort(const TMaschine& M, std::vector<std::optional<std::string>> Antworten)
        : Maschine(M)
        , Antworten(std::move(Antworten))
    {
    }

    std::string Eingabe(
        std::string_view Titel, std::string_view Aufforderung, std::string_view Vorgabe) override
    {
        Titel_ = Titel;
        Aufforderung_ = Aufforderung;
        Vorgabe_ = Vorgabe;
        BeimFragen.push_back(Zustand(Maschine));
        const std::size_t i = Aufrufe++;
        if (i < Antworten.size() && Antworten[i])
            return *Antworten[i];
        return std::string(Vorgabe);
    }

    int Aufrufe = 0;
    std::string Titel_;
    std::string Aufforderung_;
    std::string Vorgabe_ = "(nie gefragt)";
    std::vector<TZustand> BeimFragen;

private:
    const TMaschine& Maschine;
    std::vector<std::optional<std::string>> Antworten;
};

}
