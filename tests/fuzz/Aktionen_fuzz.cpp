// Everything a user can do to the machine, in any order: the bytes are read as a script of
// clicks on every button, text typed into the input display and answers of the ids box. After
// every action the machine must keep its promises (Versprechen.h), and every continuous run
// must end once the box gets no more answers. Undo keeps the machine as its stand, so a stand
// (at the end and at the first box) must load and give itself back; a stand with one byte changed
// is either refused or loads as a machine that gives exactly those bytes and survives being used.
#include "Leser.h"
#include "Maschine.h"
#include "Versprechen.h"
#include "Zeichen.h"

#include <deque>
#include <optional>
#include <stdexcept>

namespace {

void StandPruefen(const TMaschine& M);

// Answers from the script, each once; with none left it cancels, as the user finally does.
class TSkriptBox : public TEingabePort {
public:
    explicit TSkriptBox(const TMaschine& M)
        : Maschine(M)
    {
    }

    std::string Eingabe(std::string_view, std::string_view, std::string_view Vorgabe) override
    {
        // The window is redrawn while the box is open: it must show a sound machine.
        Versprechen::Pruefe(Maschine);
        // A box is open: the stand of a run that waits, once per input, as it is dear.
        if (!StandGeprueft) {
            StandPruefen(Maschine);
            StandGeprueft = true;
        }
        if (!Maschine.Eingabezwang)
            Versprechen::Gebrochen("Box außerhalb des Dauerlaufs");
        if (Antworten.empty()) {
            // Without answers every lds fails, so the run can only pass each ids state once.
            if (++FragenOhneAntwort > TMaschine::LetzteZeile * 9 * 9 * 9 + 1)
                Versprechen::Gebrochen("Dauerlauf endet nicht ohne Antworten");
            return std::string(Vorgabe);
        }
        TAntwort& A = Antworten.front();
        std::string Text = A.Text ? *A.Text : std::string(Vorgabe);
        if (--A.Mal == 0)
            Antworten.pop_front();
        return Text;
    }

    struct TAntwort {
        std::optional<std::string> Text; // std::nullopt: cancel
        int Mal;
    };
    std::deque<TAntwort> Antworten;
    int FragenOhneAntwort = 0;
    bool StandGeprueft = false;

private:
    const TMaschine& Maschine;
};

__attribute__((no_sanitize("coverage"))) void StandPruefen(const TMaschine& M)
{
    static TMaschine Geladen;
    const std::string S = M.Stand();
    try {
        Geladen.StandLaden(S);
    } catch (const std::invalid_argument&) {
        Versprechen::Gebrochen("Stand lässt sich nicht laden");
    }
    if (Geladen.Stand() != S)
        Versprechen::Gebrochen("geladener Stand gibt andere Bytes");
}

void StandVeraendern(const TMaschine& M, std::size_t Stelle, std::uint8_t Wert)
{
    std::string S = M.Stand();
    S[Stelle % S.size()] = static_cast<char>(Wert);
    TMaschine K;
    try {
        K.StandLaden(S);
    } catch (const std::invalid_argument&) {
        return;
    }
    if (K.Stand() != S)
        Versprechen::Gebrochen("veränderter Stand gibt andere Bytes");
    K.EingabeBeantworten("xyz");
    K.ButtonZeileClick(3);
    K.BitBtnEinzelschrittClick();
    K.BitBtnResetClick();
    Versprechen::Pruefe(K);
}

void Eintippen(TMaschine& M, const std::string& Text)
{
    M.SetzeEingabeDisplay(Text);
    const std::string& Ist = M.EingabeDisplay();
    if (!std::string_view(Text).starts_with(Ist))
        Versprechen::Gebrochen("Eingabe Display ist kein Anfang des Getippten", Ist);
    const std::size_t Zeichen = Zeichen::Anzahl(Ist);
    if (Zeichen > TMaschine::EingabeMaxZeichen
        || (Zeichen < TMaschine::EingabeMaxZeichen && Ist.size() != Text.size()))
        Versprechen::Gebrochen("Eingabe Display nicht die ersten 7 Zeichen", Ist);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    TLeser Leser(Daten, Groesse);
    TMaschine M;
    TSkriptBox Box(M);
    M.SetzeEingabePort(&Box);
    M.FormCreate();
    Versprechen::Pruefe(M);

    constexpr std::array<TReihe, 3> Reihen { TReihe::Register1, TReihe::Register2,
        TReihe::SpeicherRegister };
    while (!Leser.Ende()) {
        const std::uint8_t Aktion = Leser.Byte() % 15;
        switch (Aktion) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            if (Aktion % 2 == 0)
                M.PlusClick(Reihen[Aktion / 2]);
            else
                M.MinusClick(Reihen[Aktion / 2]);
            break;
        case 6:
            M.ButtonZeileClick(
                static_cast<std::uint8_t>(1 + Leser.Byte() % TMaschine::LetzteZeile));
            break;
        case 7:
            M.BefehlClick(static_cast<TBefehl>(Leser.Byte() % Texte::Befehle.size()));
            break;
        case 8:
            M.RegisterClick(1 + Leser.Byte() % 2);
            break;
        case 9:
            Box.FragenOhneAntwort = 0;
            M.BitBtnStartClick();
            if (M.Einzelschrittschalter)
                Versprechen::Gebrochen("Dauerlauf zurück, ohne zu enden");
            break;
        case 10:
            M.BitBtnEinzelschrittClick();
            break;
        case 11:
            M.BitBtnResetClick();
            break;
        case 12:
            Eintippen(M, Leser.Text());
            break;
        case 13: {
            const int Mal = 1 + Leser.Byte() % 8;
            const bool Abbrechen = Leser.Byte() % 4 == 0;
            std::optional<std::string> Antwort;
            if (!Abbrechen)
                Antwort = Leser.Text();
            Box.Antworten.push_back({ std::move(Antwort), Mal });
            break;
        }
        case 14: {
            const std::size_t Stelle = Leser.Byte() | (std::size_t { Leser.Byte() } << 8);
            StandVeraendern(M, Stelle, Leser.Byte());
            break;
        }
        }
        Versprechen::Pruefe(M);
    }
    StandPruefen(M);
    return 0;
}
