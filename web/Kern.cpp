// The page's way into the lesson: a few C functions over one session, as the desktop's. The page
// draws what Zustand() says and forwards clicks; every rule and sentence stays in the core.
#include "Anleitung.h"
#include "Aufgabe.h"
#include "Eingabe.h"
#include "Lektionstexte.h"
#include "Maschine.h"
#include "Programmdatei.h"
#include "Protokoll.h"
#include "Pruefung.h"
#include "Sitzung.h"
#include "Sprechweise.h"
#include "Zeichen.h"

#include <emscripten/emscripten.h>

#include "Aufgaben.h"
#include "Beispiele.h"

#include <exception>
#include <functional>
#include <string>

namespace {

using Protokoll::Json;

// The lesson as the desktop's, with its machine and the open exercise. No port: a continuous
// run stops at an ids box, and the page answers when its box closes.
TSitzung S;
TMaschine& M = S.Maschine();
TUebung& Uebung = S.Uebung();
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

// Art: 0 a file of the user's, 1 an example, 2 the recovery copy. False when it was refused.
bool ProgrammLaden(std::string_view Bytes, std::string_view Name, int Art)
{
    const Lektionstexte::TQuelle Quelle = Art == 1 ? Lektionstexte::TQuelle::Beispiel
        : Art == 2                                 ? Lektionstexte::TQuelle::Sicherung
                                                   : Lektionstexte::TQuelle::Datei;
    const Lektionstexte::TProgrammGelesen G
        = Lektionstexte::ProgrammLesen(Bytes, Lektionstexte::Anzeigename(Name), Quelle);
    if (G.Programm)
        M.ProgrammLaden(*G.Programm);
    M.DateiMeldung(G.Meldung);
    return G.Programm.has_value();
}

// How the page runs the session's changes: as a click, refused while the ids box is open. The
// page keeps no history, so the session hears of no step.
bool Ausfuehren(TAktionsart, std::string_view, const std::function<void()>& Aenderung)
{
    if (M.WartetAufEingabe())
        return false;
    Klick(Aenderung);
    return true;
}

bool AufgabeLaden(std::string_view Bytes, std::string_view Name)
{
    Lektionstexte::TAufgabeGelesen G
        = Lektionstexte::AufgabeLesen(Bytes, Lektionstexte::Anzeigename(Name));
    if (!G.Aufgabe) {
        M.DateiMeldung(G.Meldung);
        return false;
    }
    return Uebung.Oeffnen(std::move(*G.Aufgabe), G.Meldung, Ausfuehren);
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
    Klick([Was, Wert] { Protokoll::Klicken(M, Was, Wert); });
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
    const Eingabe::TErgebnis E = Eingabe::Bearbeiten(
        M.EingabeDisplay(), Neu, static_cast<std::size_t>(Cursor), TMaschine::EingabeMaxZeichen);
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
    Klick([&] { Geoeffnet = ProgrammLaden(Inhalt, Name, Art); });
    return Geoeffnet ? 1 : 0;
}

// The program as a file's text; with a name, the status bar says it was saved under it.
EMSCRIPTEN_KEEPALIVE const char* brimlo_programm(const char* Name)
{
    Ausgabe = Programmdatei::Schreiben(Programmdatei::AusMaschine(M));
    if (Name && *Name && !M.WartetAufEingabe())
        M.DateiMeldung(Lektionstexte::ProgrammGespeichert(Lektionstexte::Anzeigename(Name)));
    return Ausgabe.c_str();
}

// The largest file, program or exercise, that the core reads.
EMSCRIPTEN_KEEPALIVE int brimlo_groesste_datei()
{
    return static_cast<int>(Programmdatei::GroessteDatei);
}

EMSCRIPTEN_KEEPALIVE void brimlo_keine_sicherung()
{
    if (!M.WartetAufEingabe())
        M.DateiMeldung(std::string(Lektionstexte::KeineSicherung));
}

// The examples of beispiele/, built in.
EMSCRIPTEN_KEEPALIVE int brimlo_beispiel_anzahl() { return static_cast<int>(Beispiele.size()); }

// As the desktop's menu names it.
EMSCRIPTEN_KEEPALIVE const char* brimlo_beispiel_titel(int i)
{
    const TBeispiel& B = Beispiele.at(static_cast<std::size_t>(i));
    Ausgabe = Lektionstexte::Beispieltitel(B.Text, B.Datei);
    return Ausgabe.c_str();
}

EMSCRIPTEN_KEEPALIVE void brimlo_beispiel(int i)
{
    if (M.WartetAufEingabe() || i < 0 || static_cast<std::size_t>(i) >= Beispiele.size())
        return;
    const TBeispiel& B = Beispiele[static_cast<std::size_t>(i)];
    Klick([&] { ProgrammLaden(B.Text, B.Datei, 1); });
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
    const TBeispiel& B = Aufgaben.at(static_cast<std::size_t>(i));
    Ausgabe = Lektionstexte::Aufgabentitel(B.Text, B.Datei);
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
    if (Uebung.Offen()) {
        const Aufgabe::TAufgabe& Auf = Uebung.Aufgabe();
        A += "\"titel\":";
        Json(A, Lektionstexte::Fenstertitel(Auf));
        A += ",\"zusammenfassung\":";
        Json(A, Lektionstexte::NochNichtGeprueft);
        A += ",\"absaetze\":[";
        for (std::size_t i = 0; i < Auf.Absaetze.size(); ++i) {
            if (i)
                A += ',';
            Json(A, Auf.Absaetze[i]);
        }
        A += "],\"regeln\":[";
        const std::vector<std::string> Regeln = Aufgabe::RegelTexte(Auf.Regeln);
        for (std::size_t i = 0; i < Regeln.size(); ++i) {
            if (i)
                A += ',';
            Json(A, Regeln[i]);
        }
        A += "],\"faelle\":[";
        for (std::size_t i = 0; i < Auf.Faelle.size(); ++i) {
            const Aufgabe::TFall& F = Auf.Faelle[i];
            const Lektionstexte::TFalltexte T
                = Lektionstexte::Falltexte(F, static_cast<int>(i) + 1);
            A += i ? ",{" : "{";
            A += "\"name\":";
            Json(A, T.Name);
            A += ",\"vorher\":";
            Json(A, T.Vorher);
            A += ",\"erwartet\":";
            Json(A, T.Erwartet);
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

// "Prüfen": the program in the window against every case, as the desktop's session checks it;
// the lines as the exercise window lists them.
EMSCRIPTEN_KEEPALIVE const char* brimlo_pruefen()
{
    std::string A = "{";
    if (Uebung.Offen() && !M.WartetAufEingabe()) {
        const Pruefung::TErgebnis& E = Uebung.Pruefen();
        A += "\"zeilen\":[";
        bool Erste = true;
        for (const Lektionstexte::TPruefzeile& Z : Lektionstexte::Pruefzeilen(E)) {
            A += Erste ? "{" : ",{";
            Erste = false;
            A += "\"text\":";
            Json(A, Z.Text);
            A += ",\"bestanden\":";
            A += Z.Bestanden ? "true" : "false";
            A += '}';
        }
        A += "],\"faelle\":[";
        for (std::size_t i = 0; i < E.Faelle.size(); ++i) {
            if (i)
                A += ',';
            A += E.Faelle[i].Bestanden ? "true" : "false";
        }
        A += "],\"urteile\":[";
        for (std::size_t i = 0; i < E.Faelle.size(); ++i) {
            if (i)
                A += ',';
            Json(A, Lektionstexte::Urteil(E.Faelle[i].Bestanden));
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
EMSCRIPTEN_KEEPALIVE void brimlo_fall_einstellen(int n) { Uebung.FallEinstellen(n, Ausfuehren); }

// The instructions text beside the instruction buttons.
EMSCRIPTEN_KEEPALIVE const char* brimlo_anleitung()
{
    Ausgabe = Anleitung::Text();
    return Ausgabe.c_str();
}

// Text as a screen reader should hear it.
EMSCRIPTEN_KEEPALIVE const char* brimlo_sprechform(const char* Text)
{
    Ausgabe = Sprechweise::Sprechform(Text);
    return Ausgabe.c_str();
}

// What a screen reader hears of the window besides its texts: its name, the lamps'
// descriptions and the hints by the id of the element they belong to.
EMSCRIPTEN_KEEPALIVE const char* brimlo_zugangstexte()
{
    std::string A = "{\"fenster\":";
    Json(A, Sprechweise::Fenstername);
    A += ",\"lampeAn\":";
    Json(A, Sprechweise::LampeAn);
    A += ",\"lampeAus\":";
    Json(A, Sprechweise::LampeAus);
    A += ",\"beschreibungen\":{";
    bool Erste = true;
    for (const Sprechweise::TBeschreibung& B : Sprechweise::Beschreibungen) {
        if (!Erste)
            A += ',';
        Erste = false;
        Json(A, B.Name);
        A += ':';
        Json(A, B.Text);
    }
    A += "}}";
    Ausgabe = std::move(A);
    return Ausgabe.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* brimlo_zustand()
{
    std::string& A = Ausgabe;
    A.clear();
    Protokoll::Zustand(A, M, AlsText(M.DisplayStore()), M.WartetAufEingabe());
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

// What a link needs: the file of a built-in exercise, and whether an exercise would load its
// template over the program (the page asks first when that program was changed).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* brimlo_aufgaben_text(int i)
{
    Ausgabe = i < 0 || static_cast<std::size_t>(i) >= Aufgaben.size()
        ? std::string()
        : std::string(Aufgaben[static_cast<std::size_t>(i)].Text);
    return Ausgabe.c_str();
}

EMSCRIPTEN_KEEPALIVE int brimlo_aufgabe_hat_vorlage(const char* Bytes, int Laenge)
{
    const Lektionstexte::TAufgabeGelesen G
        = Lektionstexte::AufgabeLesen(std::string_view(Bytes, static_cast<std::size_t>(Laenge)), "");
    return G.Aufgabe && G.Aufgabe->Vorlage ? 1 : 0;
}
}
