// The page's way into the lesson: a few C functions over one session, as the desktop's. The page
// draws what Zustand() says and forwards clicks; every rule and sentence stays in the core.
#include "Anleitung.h"
#include "Aufgabe.h"
#include "Eingabe.h"
#include "Fallsprache.h"
#include "Hilfeinhalt.h"
#include "Langsamlauf.h"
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

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// Sentences for the page's live region, as a JSON array.
const char* Saetze(const std::vector<std::string>& Gesagt)
{
    std::string A = "[";
    for (const std::string& T : Gesagt) {
        if (A.size() > 1)
            A += ',';
        Json(A, AlsText(T));
    }
    A += ']';
    Ausgabe = std::move(A);
    return Ausgabe.c_str();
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

// How much an action changed, told to the session as the desktop's window tells it: the status
// texts alone, or more.
TUmfang Umfang(const TMaschine& Vorher, const TMaschine& Nachher)
{
    bool Mehr = Vorher.Zeilennummer != Nachher.Zeilennummer
        || Vorher.ZeilennummerJump != Nachher.ZeilennummerJump
        || Vorher.Jumpschalter != Nachher.Jumpschalter
        || Vorher.DisplayStore() != Nachher.DisplayStore()
        || Vorher.EingabeDisplay() != Nachher.EingabeDisplay()
        || Vorher.Einzelschrittschalter != Nachher.Einzelschrittschalter
        || Vorher.Eingabezwang != Nachher.Eingabezwang
        || Vorher.WartetAufEingabe() != Nachher.WartetAufEingabe();
    for (int Zeile = 1; !Mehr && Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; !Mehr && Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
            Mehr = Vorher.Zelle(Spalte, Zeile) != Nachher.Zelle(Spalte, Zeile);
    for (const TReihe Reihe : { TReihe::Register1, TReihe::Register2, TReihe::SpeicherRegister }) {
        Mehr = Mehr || Vorher.Zaehler(Reihe) != Nachher.Zaehler(Reihe);
        for (int k = 1; !Mehr && k <= 8; ++k)
            Mehr = Vorher.Lampe(Reihe, k) != Nachher.Lampe(Reihe, k);
    }
    if (Mehr)
        return TUmfang::Mehr;
    return Vorher.Meldung() != Nachher.Meldung() || Vorher.Seitentext() != Nachher.Seitentext()
        ? TUmfang::NurStatus
        : TUmfang::Nichts;
}

// What a screen reader hears after the actions since it last heard anything, as the desktop's
// status bar says it: the machine before them, a step name said first (undo, redo), what is
// said last (the next line, a row's lamps, a jump target) and what follows it (a case's
// lamps). The page's live region speaks it.
struct TAnsage {
    std::optional<TMaschine> Vorher;
    std::string Vorweg;
    std::string Nachsatz;
    std::string Danach;
};
TAnsage Offen;
std::string GesagteSeite;

void AnsageBeginnt()
{
    if (!Offen.Vorher)
        Offen.Vorher = M;
}

// A run that stopped at the ids box is one action with the answers given in it, as on the
// desktop, where the box opens inside the click: it ends when the run no longer waits.
struct TOffeneAktion {
    TAktionsart Art;
    std::string Name;
    TMaschine Vorher;
};
std::optional<TOffeneAktion> Laufend;

void Abschliessen()
{
    if (!Laufend || M.WartetAufEingabe())
        return;
    const TOffeneAktion A = std::move(*Laufend);
    Laufend.reset();
    S.AktionFertig(A.Art, A.Name, Umfang(A.Vorher, M));
}

// Every change runs here, with the session told before and after it.
void Handlung(TAktionsart Art, std::string_view Name, const std::function<void()>& Aenderung)
{
    Laufend = TOffeneAktion { Art, std::string(Name), M };
    AnsageBeginnt();
    S.AktionBeginnt(Art);
    Klick(Aenderung);
    Abschliessen();
}

// How the page runs the session's changes: as a click, refused while the ids box is open.
bool Ausfuehren(TAktionsart Art, std::string_view Name, const std::function<void()>& Aenderung)
{
    if (M.WartetAufEingabe())
        return false;
    Handlung(Art, Name, Aenderung);
    return true;
}

// The names undo and redo show for a click, as the desktop's window names its buttons.
std::string Klickname(int Was, int Wert)
{
    static constexpr std::string_view Reihen[] = { "Register 1", "Register 2", "SpeicherRegister" };
    const std::string Reihe(Wert >= 0 && Wert < 3 ? Reihen[Wert] : "");
    switch (Was) {
    case 0:
        return "Start";
    case 1:
        return "Einzelschritt";
    case 2:
        return "Reset";
    case 3:
        return "Lampe dazu (" + Reihe + ")";
    case 4:
        return "Lampe weg (" + Reihe + ")";
    case 5:
        return std::string("Zeile ") + (Wert < 10 ? "0" : "") + std::to_string(Wert);
    case 6:
        return Wert >= 0 && Wert < static_cast<int>(Texte::Befehle.size())
            ? "Befehl " + std::string(TMaschine::Mnemonik(static_cast<TBefehl>(Wert)))
            : std::string();
    default:
        return "Register " + std::to_string(Wert);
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
    const char* Aktion = Art == 1 ? "Beispiel öffnen"
        : Art == 2                ? "Letztes Programm wiederherstellen"
                                  : "Programm öffnen";
    Handlung(TAktionsart::Datei, G.Programm ? Aktion : "Datei", [&] {
        if (G.Programm)
            M.ProgrammLaden(*G.Programm);
        M.DateiMeldung(G.Meldung);
    });
    return G.Programm.has_value();
}

bool AufgabeLaden(std::string_view Bytes, std::string_view Name)
{
    Lektionstexte::TAufgabeGelesen G
        = Lektionstexte::AufgabeLesen(Bytes, Lektionstexte::Anzeigename(Name));
    if (!G.Aufgabe) {
        Handlung(TAktionsart::Datei, "Datei", [&] { M.DateiMeldung(G.Meldung); });
        return false;
    }
    return Uebung.Oeffnen(std::move(*G.Aufgabe), G.Meldung, Ausfuehren);
}

}

extern "C" {

EMSCRIPTEN_KEEPALIVE void brimlo_start()
{
    Handlung(TAktionsart::Programmstart, "Programmstart", [] { M.FormCreate(); });
    // The start-up texts a reader meets with the page; only its message is said.
    Offen = {};
    GesagteSeite = M.Seitentext();
}

// Was: 0 Start, 1 Einzelschritt, 2 Reset, 3 plus (Wert: row 0..2), 4 minus, 5 line button
// (1..25), 6 instruction button (TBefehl), 7 register button (1, 2).
EMSCRIPTEN_KEEPALIVE void brimlo_klick(int Was, int Wert)
{
    // A line that completes a jmp or lds: the status names the edited line, the pupil also
    // hears the target.
    const int Ziel = Was == 5 && M.Jumpschalter ? Wert : 0;
    if (!Ausfuehren(TAktionsart::Klick, Klickname(Was, Wert),
            [Was, Wert] { Protokoll::Klicken(M, Was, Wert); }))
        return;
    if (Ziel)
        Offen.Nachsatz = Sprechweise::Sprungziel(Ziel);
    else if (Was == 1)
        Offen.Nachsatz = Sprechweise::NaechsteZeile(M);
    else if ((Was == 3 || Was == 4) && Wert >= 0 && Wert < 3)
        Offen.Nachsatz = Sprechweise::Reihenstand(M, static_cast<TReihe>(Wert));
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
    Abschliessen();
}

// The field's text after an edit and its cursor (bytes); returns the cursor after the rule.
EMSCRIPTEN_KEEPALIVE int brimlo_eingabe(const char* Neu, int Cursor)
{
    if (M.WartetAufEingabe())
        return Cursor;
    const Eingabe::TErgebnis E = Eingabe::Bearbeiten(
        M.EingabeDisplay(), Neu, static_cast<std::size_t>(Cursor), TMaschine::EingabeMaxZeichen);
    Handlung(TAktionsart::Eingabe, "Eingabe", [&] { M.SetzeEingabeDisplay(E.Text); });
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
        Handlung(TAktionsart::Datei, "Datei", [&] {
            M.DateiMeldung(Lektionstexte::ProgrammGespeichert(Lektionstexte::Anzeigename(Name)));
        });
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
        Handlung(TAktionsart::Datei, "Datei",
            [] { M.DateiMeldung(std::string(Lektionstexte::KeineSicherung)); });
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
        // As a reader hears it: the summary and the first case that failed.
        A += ",\"ansage\":";
        Json(A, Fallsprache::Urteil(E));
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
    // The case's lamps and Eingabe after what the window shows of it.
    if (Uebung.FallEinstellen(n, Ausfuehren))
        Offen.Danach
            = Fallsprache::Vorher(Uebung.Aufgabe().Faelle[static_cast<std::size_t>(n - 1)]);
}

// The instructions text beside the instruction buttons.
EMSCRIPTEN_KEEPALIVE const char* brimlo_anleitung()
{
    Ausgabe = Anleitung::Text();
    return Ausgabe.c_str();
}

// What a reader hears after the actions since it last heard anything, as a JSON array of
// sentences; they count as said then.
EMSCRIPTEN_KEEPALIVE const char* brimlo_ansage()
{
    const std::string Seite = M.Seitentext();
    const bool SeiteNeu = Seite != GesagteSeite && !Seite.empty();
    GesagteSeite = Seite;
    std::vector<std::string> Gesagt;
    if (std::string V = Sprechweise::Sprechform(Offen.Vorweg); !V.empty())
        Gesagt.push_back(std::move(V));
    const std::vector<std::string> Dazu
        = Offen.Vorher ? Sprechweise::Aenderungen(*Offen.Vorher, M) : std::vector<std::string>();
    for (std::string& T : Sprechweise::Nachaktion(
             M.Meldung(), SeiteNeu ? Seite : std::string(), Dazu, Offen.Nachsatz))
        Gesagt.push_back(std::move(T));
    if (!Offen.Danach.empty())
        Gesagt.push_back(Offen.Danach);
    Offen = {};
    return Saetze(Gesagt);
}

// What the page's own keys and settings have a reader hear, as a JSON array: 0 the display
// store, 1 the lamp rows, 2 the size (Wert in percent), 3 high contrast (Wert 1 on), 4 the slow
// run stopped by the pupil.
EMSCRIPTEN_KEEPALIVE const char* brimlo_vorlesen(int Was, int Wert)
{
    std::vector<std::string> Gesagt;
    switch (Was) {
    case 0:
        Gesagt.push_back(Sprechweise::Anzeige(M.DisplayStore()));
        break;
    case 1:
        Gesagt = Sprechweise::Register(M);
        break;
    case 2:
        Gesagt.push_back(Sprechweise::Groesse(Wert));
        break;
    case 3:
        Gesagt.push_back(Sprechweise::Kontrast(Wert != 0));
        break;
    case 4:
        Gesagt.emplace_back(Sprechweise::LangsamAngehalten);
        break;
    default:
        break;
    }
    return Saetze(Gesagt);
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
    const TVerlauf& V = S.Verlauf();
    A += ",\"rueckgaengig\":";
    Json(A, V.RueckgaengigText());
    A += ",\"wiederholen\":";
    Json(A, V.WiederholenText());
    A += ",\"kannRueckgaengig\":";
    A += V.Schritte() > 0 ? "true" : "false";
    A += ",\"kannWiederholen\":";
    A += V.WiederholbareSchritte() > 0 ? "true" : "false";
    A += ",\"langsam\":";
    A += S.Langsamlauf().Laeuft() ? "true" : "false";
    A += '}';
    return A.c_str();
}

// Undo and redo, as the desktop runs them: through the page as a click, so that it redraws once
// and the recovery copy follows. 1 when a stand was loaded.
EMSCRIPTEN_KEEPALIVE int brimlo_rueckgaengig(int Vor)
{
    TVerlauf& V = S.Verlauf();
    if (M.WartetAufEingabe() || !(Vor ? V.KannWiederholen() : V.KannRueckgaengig()))
        return 0;
    // A reader hears first which step goes, then what the page shows after it.
    const std::string Schritt = Vor ? V.WiederholenText() : V.RueckgaengigText();
    bool Geladen = false;
    AnsageBeginnt();
    Offen.Vorweg = Schritt;
    Handlung(Vor ? TAktionsart::Wiederholen : TAktionsart::Rueckgaengig,
        Vor ? TVerlauf::NameWiederholen : TVerlauf::NameRueckgaengig,
        [&] { Geladen = Vor ? V.Wiederholen() : V.Rueckgaengig(); });
    return Geladen ? 1 : 0;
}

// The slow run. The page keeps the timer: after a start it ticks at once and then every
// brimlo_intervall() milliseconds while brimlo_takt() says it still runs.
EMSCRIPTEN_KEEPALIVE int brimlo_langsam_starten()
{
    return !M.WartetAufEingabe() && S.Langsamlauf().Starten() ? 1 : 0;
}

// 1 while it runs on, 0 once it stopped, 2 when it stopped at ids: then the page puts the
// focus into the Eingabe Display, and a reader hears what to do there after the step.
EMSCRIPTEN_KEEPALIVE int brimlo_takt()
{
    S.Langsamlauf().Takt(Ausfuehren);
    if (S.Langsamlauf().Laeuft())
        return 1;
    if (!S.Langsamlauf().AnIds())
        return 0;
    Offen.Danach = Sprechweise::BeiIds;
    return 2;
}

EMSCRIPTEN_KEEPALIVE int brimlo_intervall() { return S.Langsamlauf().Intervall(); }

EMSCRIPTEN_KEEPALIVE int brimlo_tempo() { return S.Langsamlauf().Tempo(); }

// 1 when the tempo is one of those offered.
EMSCRIPTEN_KEEPALIVE int brimlo_tempo_setzen(int Schritte)
{
    return S.Langsamlauf().SetzeTempo(Schritte) ? 1 : 0;
}

// The tempi offered, with the texts the menu shows.
EMSCRIPTEN_KEEPALIVE const char* brimlo_tempi()
{
    std::string A = "[";
    for (const int T : TLangsamlauf::Tempi) {
        A += A.size() > 1 ? ",[" : "[";
        A += std::to_string(T) + ',';
        Json(A, TLangsamlauf::Tempotext(T));
        A += ']';
    }
    A += ']';
    Ausgabe = std::move(A);
    return Ausgabe.c_str();
}

// A key in the page while the slow run may hear it (Vorab: before the page's shortcuts); 1 when
// the page takes it from everything else.
EMSCRIPTEN_KEEPALIVE int brimlo_langsam_taste(int Code, int Vorab, int Wiederholt)
{
    return S.Langsamlauf().Taste(Code, Vorab != 0, Wiederholt != 0) ? 1 : 0;
}

// A click in the page (0) or a dialog over it or the page hidden (1): the run stops.
EMSCRIPTEN_KEEPALIVE int brimlo_langsam_halt(int Verdeckt)
{
    if (Verdeckt)
        S.Langsamlauf().Verdeckt();
    else
        S.Langsamlauf().Mausklick();
    return S.Langsamlauf().HoertZu() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int brimlo_langsam_hoert() { return S.Langsamlauf().HoertZu() ? 1 : 0; }

// „Tastatur und Maus“: the page hands over its menu and its own keys, one entry a line, its
// fields apart by US: "E" and the text, the desktop's name of the action, "s" when it is shown and
// "m" when it can be used now, then its keys; "M" and the text open a submenu up to its line "U";
// "T" is a separator.
EMSCRIPTEN_KEEPALIVE const char* brimlo_hilfe(
    const char* Menue, const char* Fenster, int AufgabeOffen)
{
    const auto Lesen = [](std::string_view Text) {
        std::vector<Hilfeinhalt::TAktion> Wurzel;
        std::vector<std::vector<Hilfeinhalt::TAktion>*> Stapel { &Wurzel };
        std::size_t i = 0;
        while (i < Text.size()) {
            std::size_t Ende = Text.find('\n', i);
            if (Ende == std::string_view::npos)
                Ende = Text.size();
            const std::string_view Zeile = Text.substr(i, Ende - i);
            i = Ende + 1;
            if (Zeile.empty())
                continue;
            std::vector<std::string> Felder;
            for (std::size_t a = 1;;) {
                const std::size_t b = Zeile.find('\x1f', a);
                Felder.emplace_back(Zeile.substr(a, b == std::string_view::npos ? b : b - a));
                if (b == std::string_view::npos)
                    break;
                a = b + 1;
            }
            Felder.resize(std::max<std::size_t>(Felder.size(), 3));
            Hilfeinhalt::TAktion A;
            A.Text = Felder[0];
            A.Name = Felder[1];
            A.Sichtbar = Felder[2].find('s') != std::string::npos;
            A.Moeglich = Felder[2].find('m') != std::string::npos;
            for (std::size_t f = 3; f < Felder.size(); ++f)
                if (!Felder[f].empty())
                    A.Tasten.push_back(Felder[f]);
            switch (Zeile[0]) {
            case 'T':
                A.Trenner = true;
                Stapel.back()->push_back(std::move(A));
                break;
            case 'M':
                A.IstMenue = true;
                Stapel.back()->push_back(std::move(A));
                Stapel.push_back(&Stapel.back()->back().Untermenue);
                break;
            case 'U':
                if (Stapel.size() > 1)
                    Stapel.pop_back();
                break;
            default:
                Stapel.back()->push_back(std::move(A));
                break;
            }
        }
        return Wurzel;
    };
    // Where the page keeps work and choices, in words a pupil can follow.
    const Hilfeinhalt::TOrte Orte { "im Speicher dieses Browsers", "im Speicher dieses Browsers" };
    std::string A = "{\"titel\":";
    Json(A, Hilfeinhalt::Titel);
    A += ",\"anleitungName\":";
    Json(A, Hilfeinhalt::AnleitungName);
    A += ",\"anleitung\":[";
    bool Erster = true;
    for (const Hilfeinhalt::TAbschnitt& Abschnitt : Hilfeinhalt::Anleitung(Orte)) {
        A += Erster ? "[" : ",[";
        Erster = false;
        Json(A, Abschnitt.Ueberschrift);
        for (const std::string& Absatz : Abschnitt.Absaetze) {
            A += ',';
            Json(A, Absatz);
        }
        A += ']';
    }
    A += "],\"vorweg\":";
    Json(A, Hilfeinhalt::Vorweg);
    A += ",\"listeName\":";
    Json(A, Hilfeinhalt::ListeName);
    A += ",\"spalten\":[";
    Json(A, Hilfeinhalt::SpalteBefehl);
    A += ',';
    Json(A, Hilfeinhalt::SpalteTasten);
    A += "],\"schliessen\":";
    Json(A, Hilfeinhalt::Schliessen);
    A += ",\"zeilen\":[";
    // The list as the desktop's help shows it.
    Hilfeinhalt::TLage Lage;
    Lage.NamenAlsEineZeile = true;
    Lage.MitEigentasten = true;
    Lage.AufgabeOffen = AufgabeOffen != 0;
    Erster = true;
    // The keys that read out the display store and the lamps, as the desktop's window has them.
    std::vector<Hilfeinhalt::TAktion> Eigene = Lesen(Fenster);
    for (const auto& [Text, Taste] : { std::pair { Sprechweise::DisplayStoreVorlesen, "Strg+D" },
             std::pair { Sprechweise::LampenVorlesen, "Strg+L" } }) {
        Hilfeinhalt::TAktion V;
        V.Text = Text;
        V.Tasten.emplace_back(Taste);
        Eigene.push_back(std::move(V));
    }
    for (const Hilfeinhalt::TZeile& Z : Hilfeinhalt::Zeilen(Lesen(Menue), Eigene, Lage)) {
        A += Erster ? "[" : ",[";
        Erster = false;
        Json(A, Z.Aktion);
        A += ',';
        Json(A, Z.Tasten);
        A += ',';
        Json(A, Z.Hinweis);
        A += ']';
    }
    A += "]}";
    Ausgabe = std::move(A);
    return Ausgabe.c_str();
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
