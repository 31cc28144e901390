// The page's way into the machine: a few C functions over one TMaschine. The page draws what
// Zustand() says and forwards clicks; every rule stays in the machine.
#include "Anzeige.h"
#include "Aufgabe.h"
#include "Eingabe.h"
#include "Maschine.h"
#include "Programmdatei.h"
#include "Pruefung.h"
#include "Zeichen.h"

#include <emscripten/emscripten.h>

#include "Aufgaben.h"
#include "Beispiele.h"

#include <memory>

#include <exception>
#include <string>

namespace {

using Anzeige::Json;

// No port: a continuous run stops at an ids box, and the page answers when its box closes.
TMaschine M;
// The exercise the page shows, once one is open.
std::unique_ptr<Aufgabe::TAufgabe> Offen;
std::string Fehler;
std::string Ausgabe;

// As the desktop shows bytes that are no UTF-8: every byte that starts no valid sequence is one
// replacement character.
std::string AlsText(std::string_view Bytes)
{
    std::string Text;
    for (std::size_t i = 0; i < Bytes.size();) {
        const Zeichen::TCodepunkt P = Zeichen::Lies(Bytes, i);
        if (P.Wert == Zeichen::Ungueltig)
            Text += "\xEF\xBF\xBD";
        else
            Text.append(Bytes.substr(i, P.Laenge));
        i += P.Laenge;
    }
    return Text;
}

template <class F> void Klick(F&& Handler)
{
    Fehler.clear();
    try {
        Handler();
    } catch (const std::exception& Ausnahme) {
        Fehler = Ausnahme.what();
    } catch (...) {
        Fehler = "Unbekannter Fehler.";
    }
}

bool AufgabeLaden(std::string_view Bytes, std::string_view Name)
{
    Aufgabe::TAufgabe A;
    Programmdatei::TFehler Fehlerbild;
    const std::string Anzeige = Programmdatei::Harmlos(Name, 60);
    if (!Aufgabe::Lesen(Bytes, A, Fehlerbild)) {
        M.DateiMeldung(Aufgabe::FehlerMeldung(Anzeige, Fehlerbild));
        return false;
    }
    // Without a template the pupil's program stays: the exercise may be about it.
    if (A.Vorlage)
        M.ProgrammLaden(*A.Vorlage);
    M.DateiMeldung(A.Vorlage ? "Datei: Aufgabe „" + Anzeige + "“ geöffnet, ihre Vorlage ist geladen."
                             : "Datei: Aufgabe „" + Anzeige + "“ geöffnet.");
    Offen = std::make_unique<Aufgabe::TAufgabe>(std::move(A));
    return true;
}

}

extern "C" {

EMSCRIPTEN_KEEPALIVE void brimlo_start()
{
    Klick([] { M.FormCreate(); });
}

// Was: 0 Start, 1 Einzelschritt, 2 Reset, 3 plus (Wert: row 0..2), 4 minus, 5 line button
// (1..25), 6 instruction button (TBefehl), 7 register button (1, 2).
EMSCRIPTEN_KEEPALIVE void brimlo_klick(int Was, int Wert)
{
    if (M.WartetAufEingabe())
        return;
    Klick([Was, Wert] { Anzeige::Klicken(M, Was, Wert); });
}

EMSCRIPTEN_KEEPALIVE int brimlo_wartet() { return M.WartetAufEingabe() ? 1 : 0; }

// The ids box closed: with its text, or cancelled (Text is then ignored).
EMSCRIPTEN_KEEPALIVE void brimlo_antwort(const char* Text, int Abgebrochen)
{
    if (!M.WartetAufEingabe())
        return;
    const std::string Antwort = Abgebrochen ? std::string() : std::string(Text);
    Klick([&] {
        if (Abgebrochen)
            M.EingabeAbbrechen();
        else
            M.EingabeBeantworten(Antwort);
    });
}

// The field's text after an edit and its cursor (bytes); returns the cursor after the rule.
EMSCRIPTEN_KEEPALIVE int brimlo_eingabe(const char* Neu, int Cursor)
{
    if (M.WartetAufEingabe())
        return Cursor;
    const Eingabe::TErgebnis E = Eingabe::Bearbeiten(M.EingabeDisplay(), Neu,
        static_cast<std::size_t>(Cursor), TMaschine::EingabeMaxZeichen);
    M.SetzeEingabeDisplay(E.Text);
    return static_cast<int>(E.Cursor);
}

// Art: 0 a file of the user's, 1 an example, 2 the recovery copy. 1 when it opened.
EMSCRIPTEN_KEEPALIVE int brimlo_oeffnen(const char* Bytes, int Laenge, const char* Name, int Art)
{
    if (M.WartetAufEingabe())
        return 0;
    bool Geoeffnet = false;
    const std::string_view Inhalt(Bytes, static_cast<std::size_t>(Laenge));
    Klick([&] { Geoeffnet = Anzeige::DateiLaden(M, Inhalt, Name, Art); });
    return Geoeffnet ? 1 : 0;
}

// The program as a file's text; with a name, the status bar says it was saved under it.
EMSCRIPTEN_KEEPALIVE const char* brimlo_programm(const char* Name)
{
    Ausgabe = Programmdatei::Schreiben(Programmdatei::AusMaschine(M));
    if (Name && *Name && !M.WartetAufEingabe())
        M.DateiMeldung("Datei: Programm in „" + Programmdatei::Harmlos(Name, 60) + "“ gespeichert.");
    return Ausgabe.c_str();
}

// The largest file, program or exercise, that the core reads.
EMSCRIPTEN_KEEPALIVE int brimlo_groesste_datei() { return static_cast<int>(Programmdatei::GroessteDatei); }

EMSCRIPTEN_KEEPALIVE void brimlo_keine_sicherung()
{
    if (!M.WartetAufEingabe())
        M.DateiMeldung("Datei: Es gibt kein gespeichertes letztes Programm.");
}

// The examples of beispiele/, built in.
EMSCRIPTEN_KEEPALIVE int brimlo_beispiel_anzahl() { return static_cast<int>(Beispiele.size()); }

// The first comment names an example, up to its colon; without one, its file name.
EMSCRIPTEN_KEEPALIVE const char* brimlo_beispiel_titel(int i)
{
    const TBeispiel& B = Beispiele.at(static_cast<std::size_t>(i));
    Ausgabe = B.Datei;
    std::string_view Rest = B.Text;
    while (!Rest.empty()) {
        const std::size_t Ende = Rest.find('\n');
        std::string_view Zeile = Rest.substr(0, Ende);
        Rest = Ende == std::string_view::npos ? std::string_view() : Rest.substr(Ende + 1);
        while (!Zeile.empty() && (Zeile.front() == ' ' || Zeile.front() == '\t'))
            Zeile.remove_prefix(1);
        if (Zeile.empty() || Zeile.front() != '#')
            continue;
        Zeile.remove_prefix(1);
        if (const std::size_t Doppelpunkt = Zeile.find(':'); Doppelpunkt != std::string_view::npos)
            Zeile = Zeile.substr(0, Doppelpunkt);
        while (!Zeile.empty() && (Zeile.front() == ' ' || Zeile.front() == '\t'))
            Zeile.remove_prefix(1);
        while (!Zeile.empty() && (Zeile.back() == ' ' || Zeile.back() == '\t' || Zeile.back() == '\r'))
            Zeile.remove_suffix(1);
        if (!Zeile.empty()) {
            Ausgabe = Programmdatei::Harmlos(Zeile, 60);
            break;
        }
    }
    return Ausgabe.c_str();
}

EMSCRIPTEN_KEEPALIVE void brimlo_beispiel(int i)
{
    if (M.WartetAufEingabe() || i < 0 || static_cast<std::size_t>(i) >= Beispiele.size())
        return;
    const TBeispiel& B = Beispiele[static_cast<std::size_t>(i)];
    Klick([&] { Anzeige::DateiLaden(M, B.Text, B.Datei, 1); });
}

// Exercises: a file of the user's, or one of aufgaben/, built in. 1 when it opened.
EMSCRIPTEN_KEEPALIVE int brimlo_aufgabe_oeffnen(const char* Bytes, int Laenge, const char* Name)
{
    if (M.WartetAufEingabe())
        return 0;
    bool Geoeffnet = false;
    const std::string_view Inhalt(Bytes, static_cast<std::size_t>(Laenge));
    Klick([&] { Geoeffnet = AufgabeLaden(Inhalt, Name); });
    return Geoeffnet ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int brimlo_aufgaben_anzahl() { return static_cast<int>(Aufgaben.size()); }

EMSCRIPTEN_KEEPALIVE const char* brimlo_aufgaben_titel(int i)
{
    Aufgabe::TAufgabe A;
    Programmdatei::TFehler F;
    const TBeispiel& B = Aufgaben.at(static_cast<std::size_t>(i));
    Ausgabe = Aufgabe::Lesen(B.Text, A, F) ? A.Titel : std::string(B.Datei);
    return Ausgabe.c_str();
}

EMSCRIPTEN_KEEPALIVE int brimlo_aufgaben_oeffnen(int i)
{
    if (M.WartetAufEingabe() || i < 0 || static_cast<std::size_t>(i) >= Aufgaben.size())
        return 0;
    const TBeispiel& B = Aufgaben[static_cast<std::size_t>(i)];
    bool Geoeffnet = false;
    Klick([&] { Geoeffnet = AufgabeLaden(B.Text, B.Datei); });
    return Geoeffnet ? 1 : 0;
}

// The open exercise as its window shows it.
EMSCRIPTEN_KEEPALIVE const char* brimlo_aufgabe()
{
    std::string A = "{";
    if (Offen) {
        A += "\"titel\":";
        Json(A, "Aufgabe: " + Offen->Titel);
        A += ",\"absaetze\":[";
        for (std::size_t i = 0; i < Offen->Absaetze.size(); ++i) {
            if (i)
                A += ',';
            Json(A, Offen->Absaetze[i]);
        }
        A += "],\"regeln\":[";
        const std::vector<std::string> Regeln = Aufgabe::RegelTexte(Offen->Regeln);
        for (std::size_t i = 0; i < Regeln.size(); ++i) {
            if (i)
                A += ',';
            Json(A, Regeln[i]);
        }
        A += "],\"faelle\":[";
        for (std::size_t i = 0; i < Offen->Faelle.size(); ++i) {
            const Aufgabe::TFall& F = Offen->Faelle[i];
            std::string Vorher = "verborgen";
            std::string Nachher = Vorher;
            if (!F.Verborgen) {
                Vorher = Aufgabe::VorherText(F);
                Nachher = Aufgabe::NachherText(F);
                if (Vorher.empty())
                    Vorher = "alle Lampen aus";
                if (Nachher.empty())
                    Nachher = "stp";
            }
            A += i ? ",{" : "{";
            A += "\"name\":";
            Json(A, "Fall " + std::to_string(i + 1));
            A += ",\"vorher\":";
            Json(A, Vorher);
            A += ",\"erwartet\":";
            Json(A, Nachher);
            A += ",\"verborgen\":";
            A += F.Verborgen ? "true" : "false";
            A += '}';
        }
        A += ']';
    }
    A += '}';
    Ausgabe = std::move(A);
    return Ausgabe.c_str();
}

// "Prüfen": the program in the window against every case; the lines as the exercise window
// lists them.
EMSCRIPTEN_KEEPALIVE const char* brimlo_pruefen()
{
    std::string A = "{";
    if (Offen && !M.WartetAufEingabe()) {
        const Pruefung::TErgebnis E = Pruefung::PruefenMaschine(*Offen, M);
        A += "\"zeilen\":[";
        bool Erste = true;
        for (const auto& [Text, Gut] : Anzeige::PruefZeilen(E)) {
            A += Erste ? "{" : ",{";
            Erste = false;
            A += "\"text\":";
            Json(A, Text);
            A += ",\"bestanden\":";
            A += Gut ? "true" : "false";
            A += '}';
        }
        A += "],\"faelle\":[";
        for (std::size_t i = 0; i < E.Faelle.size(); ++i) {
            if (i)
                A += ',';
            A += E.Faelle[i].Bestanden ? "true" : "false";
        }
        A += "],\"zusammenfassung\":";
        Json(A, Pruefung::Zusammenfassung(E));
        A += ",\"bestanden\":";
        A += E.Bestanden ? "true" : "false";
    }
    A += '}';
    Ausgabe = std::move(A);
    return Ausgabe.c_str();
}

// "Fall einstellen": the machine as a check of case n (from 1) starts.
EMSCRIPTEN_KEEPALIVE void brimlo_fall_einstellen(int n)
{
    if (!Offen || M.WartetAufEingabe() || n < 1 || static_cast<std::size_t>(n) > Offen->Faelle.size()
        || Offen->Faelle[static_cast<std::size_t>(n - 1)].Verborgen)
        return;
    Klick([n] { Pruefung::FallEinstellen(M, Offen->Faelle[static_cast<std::size_t>(n - 1)], n); });
}

EMSCRIPTEN_KEEPALIVE const char* brimlo_zustand()
{
    std::string& A = Ausgabe;
    A.clear();
    Anzeige::Zustand(A, M, AlsText(M.DisplayStore()), M.WartetAufEingabe());
    A += ",\"fehler\":";
    Json(A, Fehler);
    A += ",\"idsTitel\":";
    Json(A, Texte::IdsTitel);
    A += ",\"idsAufforderung\":";
    Json(A, Texte::IdsAufforderung);
    A += '}';
    return A.c_str();
}

}
