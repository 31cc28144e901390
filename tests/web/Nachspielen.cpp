// Plays a sequence of clicks on the machine as the desktop window does and prints, after every
// step, what the window shows, as one JSON line: the browser tests play the same sequence on
// the web page and compare. Steps, one a line (texts in hex, so that any bytes pass):
//     klick WAS WERT        as the page's brimlo_klick (0 Start ... 7 register button)
//     eingabe CURSOR HEX    the input display's text after an edit, the cursor in UTF-16 units
//     antwort HEX           the ids box confirmed with this text
//     abbrechen             the ids box cancelled
//     oeffnen NAME_HEX HEX  a program file opened
// With --pruefen AUFGABE, the exercise is opened first as the desktop opens it, and it prints
// instead, after the last step, the lines the exercise window lists for "Prüfen" and its
// summary, as one JSON object. Everything runs through the lesson session as the desktop's
// additions call it.
// While a run waits in the ids box, the line shows the window behind the box, as the desktop
// draws it before the box opens.
#include "Aufgabe.h"
#include "Eingabe.h"
#include "Lektionstexte.h"
#include "Maschine.h"
#include "Programmdatei.h"
#include "Protokoll.h"
#include "Pruefung.h"
#include "Sitzung.h"

#include <fstream>
#include <iterator>

#include <QString>

#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Protokoll::Json;

struct TSchritt {
    std::string Art;
    int a = 0;
    int b = 0;
    std::string Text;
    std::string Text2;
};

std::string AusHex(const std::string& Hex)
{
    std::string Bytes;
    for (std::size_t i = 0; i + 1 < Hex.size(); i += 2)
        Bytes += static_cast<char>(std::stoi(Hex.substr(i, 2), nullptr, 16));
    return Bytes;
}

// What the window shows; the display store decoded by the toolkit, as the desktop draws it.
std::string Zustand(const TMaschine& M, bool Wartet)
{
    std::string A;
    const std::string_view D = M.DisplayStore();
    Protokoll::Zustand(
        A, M, QString::fromUtf8(D.data(), static_cast<qsizetype>(D.size())).toStdString(), Wartet);
    return A + '}';
}

// The desktop's box answers from the steps that follow the click on Start; each box first
// shows the window as the run has left it.
class TListenPort : public TEingabePort {
public:
    TMaschine* M = nullptr;
    std::vector<TSchritt>* Schritte = nullptr;
    std::size_t* Naechster = nullptr;

    std::string Eingabe(std::string_view, std::string_view, std::string_view Vorgabe) override
    {
        std::cout << Zustand(*M, true) << '\n';
        if (*Naechster >= Schritte->size())
            throw std::runtime_error("ids-Box ohne Antwort");
        const TSchritt& S = (*Schritte)[(*Naechster)++];
        if (S.Art == "antwort")
            return S.Text;
        if (S.Art == "abbrechen")
            return std::string(Vorgabe);
        throw std::runtime_error("ids-Box offen, aber Schritt " + S.Art);
    }
};

}

std::string PruefZeilen(TUebung& Uebung)
{
    const Pruefung::TErgebnis& E = Uebung.Pruefen();
    std::string Aus = "{\"zeilen\":[";
    bool Erste = true;
    for (const Lektionstexte::TPruefzeile& Zeile : Lektionstexte::Pruefzeilen(E)) {
        if (!Erste)
            Aus += ',';
        Erste = false;
        Json(Aus, Zeile.Text);
    }
    Aus += "],\"zusammenfassung\":";
    Json(Aus, Pruefung::Zusammenfassung(E));
    return Aus + "}";
}

int main(int argc, char** argv)
{
    std::optional<Lektionstexte::TAufgabeGelesen> Zupruefen;
    if (argc == 3 && std::string_view(argv[1]) == "--pruefen") {
        std::ifstream Datei(argv[2], std::ios::binary);
        const std::string Bytes((std::istreambuf_iterator<char>(Datei)), {});
        const std::string_view Pfad = argv[2];
        const std::size_t Strich = Pfad.rfind('/');
        Zupruefen = Lektionstexte::AufgabeLesen(Bytes,
            Lektionstexte::Anzeigename(
                Strich == std::string_view::npos ? Pfad : Pfad.substr(Strich + 1)));
        if (!Zupruefen->Aufgabe) {
            std::cerr << Zupruefen->Meldung << '\n';
            return 1;
        }
    }
    std::vector<TSchritt> Schritte;
    for (std::string Zeile; std::getline(std::cin, Zeile);) {
        std::istringstream Teile(Zeile);
        TSchritt S;
        Teile >> S.Art;
        if (S.Art.empty())
            continue;
        if (S.Art == "klick")
            Teile >> S.a >> S.b;
        else if (S.Art == "eingabe") {
            std::string Hex;
            Teile >> S.a >> Hex;
            S.Text = AusHex(Hex);
        } else if (S.Art == "antwort") {
            std::string Hex;
            Teile >> Hex;
            S.Text = AusHex(Hex);
        } else if (S.Art == "oeffnen") {
            std::string Name, Hex;
            Teile >> Name >> Hex;
            S.Text2 = AusHex(Name);
            S.Text = AusHex(Hex);
        }
        Schritte.push_back(S);
    }

    TSitzung Sitzung;
    TMaschine& M = Sitzung.Maschine();
    std::size_t Naechster = 0;
    TListenPort Port;
    Port.M = &M;
    Port.Schritte = &Schritte;
    Port.Naechster = &Naechster;
    M.SetzeEingabePort(&Port);
    M.FormCreate();
    // The window's changes as the desktop runs them, its history told before and after.
    const TAusfuehren Ausfuehren
        = [&](TAktionsart Art, std::string_view Name, const std::function<void()>& Aenderung) {
              Sitzung.AktionBeginnt(Art);
              Aenderung();
              Sitzung.AktionFertig(Art, Name, TUmfang::Mehr);
              return true;
          };
    if (Zupruefen)
        Sitzung.Uebung().Oeffnen(std::move(*Zupruefen->Aufgabe), Zupruefen->Meldung, Ausfuehren);
    else
        std::cout << Zustand(M, false) << '\n';
    while (Naechster < Schritte.size()) {
        const TSchritt S = Schritte[Naechster++];
        if (S.Art == "klick") {
            Protokoll::Klicken(M, S.a, S.b);
        } else if (S.Art == "eingabe") {
            // The cursor comes in the field's UTF-16 units, as the window's field counts.
            const QString Neu
                = QString::fromUtf8(S.Text.data(), static_cast<qsizetype>(S.Text.size()));
            const std::size_t Cursor = static_cast<std::size_t>(Neu.left(S.a).toUtf8().size());
            const Eingabe::TErgebnis E = Eingabe::Bearbeiten(
                M.EingabeDisplay(), Neu.toStdString(), Cursor, TMaschine::EingabeMaxZeichen);
            M.SetzeEingabeDisplay(E.Text);
        } else if (S.Art == "oeffnen") {
            // As the desktop opens a file of the user's: read, then loaded with its message, or
            // only the message why it was refused.
            const Lektionstexte::TProgrammGelesen G = Lektionstexte::ProgrammLesen(
                S.Text, Lektionstexte::Anzeigename(S.Text2), Lektionstexte::TQuelle::Datei);
            if (G.Programm)
                M.ProgrammLaden(*G.Programm);
            M.DateiMeldung(G.Meldung);
        } else {
            std::cerr << "unerwarteter Schritt " << S.Art << '\n';
            return 1;
        }
        if (!Zupruefen)
            std::cout << Zustand(M, false) << '\n';
    }
    if (Zupruefen)
        std::cout << PruefZeilen(Sitzung.Uebung()) << '\n';
    return 0;
}
