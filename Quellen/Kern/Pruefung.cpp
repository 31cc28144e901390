/*
 * Checks a program against an exercise and words the result in German. Pruefen loads the program
 * without its lamps into one machine; FallPruefen runs a copy of it for each case, feeds in the
 * answers and lets Abweichung compare the final state with what the case expects. The rules on
 * instructions and lines are checked on the program itself, without running it. PruefenDatei and
 * PruefenMaschine both reach Pruefen through the file reader, while FallEinstellen sets up a case
 * in the caller's machine and checks nothing.
 */
#include "Pruefung.h"

#include <algorithm>

namespace Pruefung {
namespace {

    namespace PD = Programmdatei;
    using Aufgabe::TEnde;
    using Aufgabe::TFall;

    // Both texts have to match the machine's messages exactly, because FallPruefen tells from them
    // how a run ended; a message that matches neither is taken as a fault.
    constexpr std::string_view StpMeldung = "Computer: Programm erfolgreich ausgeführt.";
    constexpr std::string_view EndlosVorsatz = "Computer: Fehler: Endlosschleife ab Zeile: ";
    constexpr std::array<std::string_view, 3> Reihennamen { "Register 1", "Register 2",
        "SpeicherRegister" };

    // The program lines only: the solution's lamp lines are not used.
    PD::TProgramm OhneLampen(PD::TProgramm P)
    {
        P.Zaehler = {};
        return P;
    }

    void LampenUndEingabe(TMaschine& M, const TFall& Fall, bool EingabeImmer)
    {
        // The clicks add to the lamps already lit, so the rows must be empty before; both callers
        // load a program through OhneLampen first.
        for (const TReihe Reihe :
            { TReihe::Register1, TReihe::Register2, TReihe::SpeicherRegister })
            for (int k = 0; k < Fall.Lampen(Reihe); ++k)
                M.PlusClick(Reihe);
        // With EingabeImmer a case without an input sets the display to empty text; otherwise the
        // display is left alone.
        if (Fall.Eingabe || EingabeImmer)
            M.SetzeEingabeDisplay(Fall.Eingabe.value_or(std::string()));
    }

    std::string Zitat(std::string_view T) { return "„" + PD::Harmlos(T, 200) + "“"; }

    std::string Lampen(unsigned n) { return std::to_string(n) + (n == 1 ? " Lampe" : " Lampen"); }

    // The display store as a reader sees it: without the spaces that fill it up at the end.
    std::string Gezeigt(std::string_view Bytes)
    {
        while (!Bytes.empty() && Bytes.back() == ' ')
            Bytes.remove_suffix(1);
        return std::string(Bytes);
    }

    std::string EndlosText(std::uint8_t Zeile)
    {
        return "wird als Endlosschleife abgebrochen (ab Zeile " + ZweiStellig(Zeile) + ")";
    }

    std::string ErwartetesEnde(const TFall& Fall)
    {
        if (Fall.Meldung)
            return "mit " + Zitat(*Fall.Meldung);
        return "mit einem Fehler";
    }

    // What went wrong in a case, without "Fall k: ", or "" when nothing did.
    std::string Abweichung(
        const TFall& Fall, const TFallErgebnis& E, const std::optional<std::uint64_t>& Schritte)
    {
        // Only the first deviation is reported, in the order questions, way of ending, lamps,
        // display, steps. This test leads because such a run was left waiting and has no end to
        // compare.
        if (E.Ende == TLaufende::ZuVieleFragen)
            return "fragt öfter nach einer Eingabe, als der Fall Antworten hat";
        switch (Fall.Ende) {
        case TEnde::Stp:
            if (E.Ende == TLaufende::Endlosschleife)
                return EndlosText(E.Zeile);
            if (E.Ende == TLaufende::Fehler)
                return "endet mit " + Zitat(E.Meldung) + " statt mit stp";
            break;
        case TEnde::Fehler:
            if (E.Ende == TLaufende::Stp)
                return "endet mit stp statt " + ErwartetesEnde(Fall);
            // The cut is never the failure a case expects, whatever text it names.
            if (E.Ende == TLaufende::Endlosschleife)
                return EndlosText(E.Zeile) + " statt " + ErwartetesEnde(Fall) + " zu enden";
            // If the case names a message, the texts must be equal; if not, any fault will do.
            if (Fall.Meldung && E.Meldung == *Fall.Meldung)
                break;
            if (Fall.Meldung)
                return "endet mit " + Zitat(E.Meldung) + " statt " + ErwartetesEnde(Fall);
            break;
        case TEnde::Endlosschleife:
            if (E.Ende == TLaufende::Stp)
                return "endet mit stp statt als Endlosschleife abgebrochen zu werden";
            if (E.Ende == TLaufende::Fehler)
                return "endet mit " + Zitat(E.Meldung)
                    + " statt als Endlosschleife abgebrochen zu werden";
            break;
        }
        // A row the case leaves open is not compared, whereas an expected 0 is.
        for (std::size_t r = 0; r < 3; ++r)
            if (Fall.Nachher[r] && *Fall.Nachher[r] != E.Zaehler[r])
                return std::string(Reihennamen[r]) + " hat " + Lampen(E.Zaehler[r]) + " statt "
                    + std::to_string(*Fall.Nachher[r]);
        // The comparison takes the full expected contents; the sentences show both sides without
        // the blanks at the end.
        if (Fall.DisplayStore && E.DisplayStore != Fall.DisplayStoreErwartet()) {
            const std::string Ist = Gezeigt(E.DisplayStore);
            const std::string Soll = Gezeigt(*Fall.DisplayStore);
            if (Ist.empty())
                return "DisplayStore ist leer statt " + Zitat(Soll);
            if (Soll.empty())
                return "DisplayStore zeigt " + Zitat(Ist) + " statt leer zu sein";
            return "DisplayStore zeigt " + Zitat(Ist) + " statt " + Zitat(Soll);
        }
        // The limit itself is allowed: with a limit of 40, 40 steps pass and 41 fail.
        if (Schritte && E.Schritte > *Schritte)
            return "braucht " + std::to_string(E.Schritte) + " Schritte, erlaubt sind "
                + std::to_string(*Schritte);
        return {};
    }

    std::string FallName(const TFallErgebnis& E)
    {
        return "Fall " + std::to_string(E.Nummer) + (E.Verborgen ? " (verborgen)" : "");
    }

    TFallErgebnis FallPruefen(
        const TMaschine& Basis, const TFall& Fall, int Nummer, const Aufgabe::TRegeln& Regeln)
    {
        TFallErgebnis E;
        E.Nummer = Nummer;
        E.Verborgen = Fall.Verborgen;
        // Each case works on its own copy, so lamps and input of one case do not reach the next
        // and the program is loaded just once.
        TMaschine M = Basis;
        LampenUndEingabe(M, Fall, false);
        // The copy has no port: the run stops at each ids box and takes the next answer.
        M.StartBeginnen();
        M.Weiterlaufen();
        std::size_t Naechste = 0;
        bool ZuVieleFragen = false;
        // Each question takes one answer: with two answers, a third question ends the loop and
        // leaves the run waiting. An answer without a value cancels the input. Answers left over
        // do not count against the program.
        while (M.WartetAufEingabe()) {
            if (Naechste == Fall.Antworten.size()) {
                ZuVieleFragen = true;
                break;
            }
            const Aufgabe::TAntwort& A = Fall.Antworten[Naechste++];
            if (A)
                M.EingabeBeantworten(*A);
            else
                M.EingabeAbbrechen();
        }
        E.Schritte = M.LaufSchritte();
        E.Meldung = M.Meldung();
        E.Zeile = M.Zeilennummer;
        E.Zaehler = { M.Register1Zaehler, M.Register2Zaehler, M.SpeicherRegisterZaehler };
        E.DisplayStore = M.DisplayStore();
        // Running out of answers is tested first, as it is known from the loop and not from the
        // message. The endless-loop text is compared by its beginning because the line number
        // follows it.
        E.Ende = ZuVieleFragen                     ? TLaufende::ZuVieleFragen
            : E.Meldung == StpMeldung              ? TLaufende::Stp
            : E.Meldung.starts_with(EndlosVorsatz) ? TLaufende::Endlosschleife
                                                   : TLaufende::Fehler;
        const std::string Fehler = Abweichung(Fall, E, Regeln.Schritte);
        E.Bestanden = Fehler.empty();
        E.Satz = FallName(E) + ": " + (E.Bestanden ? std::string("bestanden") : Fehler) + ".";
        return E;
    }

    std::vector<std::string> Regelverstoesse(const Aufgabe::TRegeln& Regeln, const PD::TProgramm& P)
    {
        std::vector<std::string> Saetze;
        if (Regeln.Befehle) {
            for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
                // A line with an operand but no instruction cannot break this rule, yet it counts
                // as occupied in the next one.
                if (P.Befehl[n].empty())
                    continue;
                const bool Erlaubt = std::any_of(Regeln.Befehle->begin(), Regeln.Befehle->end(),
                    [&](TBefehl B) { return TMaschine::BefehlsText(B) == P.Befehl[n]; });
                if (!Erlaubt)
                    Saetze.push_back("Zeile " + ZweiStellig(static_cast<unsigned>(n)) + ": Befehl „"
                        + P.Befehl[n].substr(Texte::Vorsatz.size())
                        + "“ ist in dieser Aufgabe nicht erlaubt.");
            }
        }
        if (Regeln.Zeilen) {
            int Belegt = 0;
            // A bool adds 0 or 1, so a line with both cells filled counts once.
            for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
                Belegt += !P.Befehl[n].empty() || !P.Operand[n].empty();
            if (Belegt > *Regeln.Zeilen)
                Saetze.push_back(std::to_string(Belegt) + " Zeilen, erlaubt "
                    + (*Regeln.Zeilen == 1 ? "ist " : "sind ") + std::to_string(*Regeln.Zeilen)
                    + ".");
        }
        return Saetze;
    }

}

std::string TErgebnis::ErsterFehler() const
{
    // An unreadable file has no rules or cases to report, and a broken rule goes before a failed
    // case.
    if (!Lesbar)
        return Lesefehler;
    if (!Regelverstoesse.empty())
        return Regelverstoesse.front();
    for (const TFallErgebnis& F : Faelle)
        if (!F.Bestanden)
            return F.Satz;
    return {};
}

TErgebnis Pruefen(const Aufgabe::TAufgabe& Aufgabe, const Programmdatei::TProgramm& Loesung)
{
    TErgebnis E;
    // Loading begins with a Reset, which makes the machine as the window starts it.
    TMaschine Basis;
    Basis.ProgrammLaden(OhneLampen(Loesung));
    E.Regelverstoesse = Regelverstoesse(Aufgabe.Regeln, Loesung);
    E.Faelle.reserve(Aufgabe.Faelle.size());
    for (std::size_t k = 0; k < Aufgabe.Faelle.size(); ++k) {
        E.Faelle.push_back(
            FallPruefen(Basis, Aufgabe.Faelle[k], static_cast<int>(k + 1), Aufgabe.Regeln));
        E.FaelleBestanden += E.Faelle.back().Bestanden;
        E.Schritte += E.Faelle.back().Schritte;
    }
    // A broken rule fails the exercise even when every case passes; with no cases, the rules alone
    // decide.
    E.Bestanden
        = E.Regelverstoesse.empty() && E.FaelleBestanden == static_cast<int>(E.Faelle.size());
    return E;
}

TErgebnis PruefenDatei(
    const Aufgabe::TAufgabe& Aufgabe, std::string_view Dateiname, std::string_view Bytes)
{
    PD::TProgramm P;
    PD::TFehler F;
    if (!PD::Lesen(Bytes, P, F)) {
        TErgebnis E;
        E.Lesbar = false;
        E.Lesefehler = PD::FehlerMeldung(Dateiname, F);
        return E;
    }
    return Pruefen(Aufgabe, P);
}

TErgebnis PruefenMaschine(const Aufgabe::TAufgabe& Aufgabe, const TMaschine& Maschine)
{
    // The detour through the file text puts the table through the reader's checks: a pair the
    // buttons cannot leave is written with "?" and comes back as a read error. "Programm" takes
    // the place of the file name in that message.
    return PruefenDatei(Aufgabe, "Programm", PD::Schreiben(PD::AusMaschine(Maschine)));
}

std::string Zusammenfassung(const TErgebnis& Ergebnis)
{
    const std::size_t m = Ergebnis.Faelle.size();
    const int k = Ergebnis.FaelleBestanden;
    // Bestanden includes the rules, so a broken rule can lead to "3 von 3 Fällen bestanden."
    // below, without the word that the exercise is solved.
    if (Ergebnis.Bestanden)
        return m == 1 ? std::string("Der Fall ist bestanden: Aufgabe gelöst!")
                      : "Alle " + std::to_string(m) + " Fälle bestanden: Aufgabe gelöst!";
    return std::to_string(k) + " von " + std::to_string(m) + (m == 1 ? " Fall" : " Fällen")
        + " bestanden.";
}

std::string FensterSatz(const TFallErgebnis& Fall)
{
    // The full sentence could give away what a hidden case expects, such as a lamp count, so only
    // its number and result are shown.
    if (!Fall.Verborgen)
        return Fall.Satz;
    return FallName(Fall) + (Fall.Bestanden ? ": bestanden" : ": nicht bestanden");
}

void FallEinstellen(TMaschine& Maschine, const Aufgabe::TFall& Fall, int Nummer)
{
    // AusMaschine returns a copy of the cells, so the program survives the reset with which
    // ProgrammLaden begins on the same machine.
    Maschine.ProgrammLaden(OhneLampen(PD::AusMaschine(Maschine)));
    LampenUndEingabe(Maschine, Fall, true);
    Maschine.DateiMeldung("Aufgabe: Fall " + std::to_string(Nummer) + " eingestellt.");
}

}
