/*
 * Copies a machine's program and counters into a TProgramm and words a file error as one German
 * sentence.
 */
#include "Programmdatei.h"

#include "Maschine.h"

namespace Programmdatei {

bool Lesen(std::string_view, TProgramm&, TFehler& Fehler)
{
    Fehler = { 0, "noch nicht lesbar" };
    return false;
}

std::string Schreiben(const TProgramm&) { return std::string(Kopfzeile) + '\n'; }

// Takes the cell texts, not the decoded codes, and the counters, not the single lamps, so a
// pattern set through SetzeLampe is not carried over.
TProgramm AusMaschine(const TMaschine& M)
{
    TProgramm P;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        P.Befehl[n] = M.Zelle(TMaschine::SpalteBefehl, n);
        P.Operand[n] = M.Zelle(TMaschine::SpalteOperand, n);
    }
    P.Zaehler = { M.Register1Zaehler, M.Register2Zaehler, M.SpeicherRegisterZaehler };
    return P;
}

std::string FehlerMeldung(std::string_view Dateiname, const TFehler& Fehler)
{
    std::string Text = "Datei: Fehler in ";
    if (Fehler.Zeile > 0)
        Text += "Zeile " + std::to_string(Fehler.Zeile) + " von ";
    Text += "„";
    Text += Dateiname;
    Text += "“: ";
    Text += Fehler.Beschreibung;
    Text += '.';
    return Text;
}

}
