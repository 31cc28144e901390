// Writing an exercise back in its canonical form, and its parts as the window shows them.
#include "Aufgabe.h"

namespace Aufgabe {
namespace {

    namespace PD = Programmdatei;

    // In quotes, a quote doubled.
    std::string InAnfuehrung(std::string_view T)
    {
        // The text a"b becomes "a""b", which TFallLeser::Angabe turns back into a"b when the file
        // is read.
        std::string S = "\"";
        for (const char c : T) {
            if (c == '"')
                S += '"';
            S += c;
        }
        S += '"';
        return S;
    }

    // One more item of a case's side, a blank before it unless it is the first.
    void Wort(std::string& S, std::string_view T)
    {
        // An empty S is the only sign that an item is the first, so each side has to start from an
        // empty string.
        if (!S.empty())
            S += ' ';
        S += T;
    }

    // The counters a side names: "R1=3 SR=0".
    void Zaehlerwoerter(std::string& S, const std::array<std::optional<std::uint8_t>, 3>& Zaehler)
    {
        // A counter that is not named is left out, while a named 0 is written, so "SR=0" stays
        // different from no SR at all.
        for (std::size_t r = 0; r < Zaehler.size(); ++r)
            if (Zaehler[r])
                Wort(S, std::string(Kurznamen[r]) + "=" + std::to_string(*Zaehler[r]));
    }

}

std::string TFall::DisplayStoreErwartet() const
{
    std::string S = DisplayStore.value_or(std::string());
    // The resize fills up to 21 bytes: "abc" is followed by 18 spaces, and an empty text becomes
    // 21 spaces.
    S.resize(DisplayStoreBytes, ' ');
    return S;
}

std::string VorherText(const TFall& Fall)
{
    std::string S;
    const auto Dazu = [&S](std::string_view T) { Wort(S, T); };
    Zaehlerwoerter(S, Fall.Vorher);
    if (Fall.Eingabe)
        Dazu("Eingabe=" + InAnfuehrung(*Fall.Eingabe));
    // A cancelled box is written as the bare word abbrechen. In quotes it would read back as the
    // typed text "abbrechen".
    for (const TAntwort& A : Fall.Antworten)
        Dazu(A ? "Antwort=" + InAnfuehrung(*A) : std::string("Antwort=abbrechen"));
    return S;
}

std::string NachherText(const TFall& Fall)
{
    std::string S;
    const auto Dazu = [&S](std::string_view T) { Wort(S, T); };
    Zaehlerwoerter(S, Fall.Nachher);
    if (Fall.DisplayStore)
        Dazu("DisplayStore=" + InAnfuehrung(*Fall.DisplayStore));
    // An ending that was not named is not written, though Ende then holds Stp. Adding "stp" here
    // would set EndeGenannt on reading back, and the two cases would no longer be equal.
    if (Fall.EndeGenannt) {
        switch (Fall.Ende) {
        case TEnde::Stp:
            Dazu("stp");
            break;
        case TEnde::Fehler:
            Dazu(Fall.Meldung ? "Fehler=" + InAnfuehrung(*Fall.Meldung) : std::string("Fehler"));
            break;
        case TEnde::Endlosschleife:
            Dazu("Endlosschleife");
            break;
        }
    }
    return S;
}

std::vector<std::string> RegelTexte(const TRegeln& Regeln)
{
    std::vector<std::string> Texte;
    if (Regeln.Befehle) {
        std::string S = "Erlaubte Befehle:";
        for (const TBefehl B : *Regeln.Befehle)
            S.append(" ").append(TMaschine::Mnemonik(B));
        Texte.push_back(std::move(S));
    }
    if (Regeln.Zeilen)
        Texte.push_back("Höchstens " + std::to_string(*Regeln.Zeilen)
            + (*Regeln.Zeilen == 1 ? " Zeile" : " Zeilen"));
    if (Regeln.Schritte)
        Texte.push_back("Höchstens " + std::to_string(*Regeln.Schritte)
            + (*Regeln.Schritte == 1 ? " Schritt je Fall" : " Schritte je Fall"));
    return Texte;
}

std::string Schreiben(const TAufgabe& Aufgabe)
{
    std::string S(Kopfzeile);
    S += "\nTitel: " + Aufgabe.Titel + "\n";
    for (std::size_t i = 0; i < Aufgabe.Absaetze.size(); ++i) {
        // The reader joins Text lines that follow each other with a blank, so an empty "Text:"
        // line has to part two paragraphs. Without it, "A" and "B" would come back as the one
        // paragraph "A B".
        if (i > 0)
            S += "Text:\n";
        S += "Text: " + Aufgabe.Absaetze[i] + "\n";
    }
    if (Aufgabe.Regeln.Befehle) {
        S += "Befehle:";
        for (const TBefehl B : *Aufgabe.Regeln.Befehle)
            S.append(" ").append(TMaschine::Mnemonik(B));
        S += "\n";
    }
    if (Aufgabe.Regeln.Zeilen)
        S += "Zeilen: " + std::to_string(*Aufgabe.Regeln.Zeilen) + "\n";
    if (Aufgabe.Regeln.Schritte)
        S += "Schritte: " + std::to_string(*Aufgabe.Regeln.Schritte) + "\n";
    if (Aufgabe.Vorlage) {
        // Everything up to and including the first line feed of the program text is cut off,
        // because the exercise already has its own first line. Only the lines after it go in.
        const std::string Programm = PD::Schreiben(*Aufgabe.Vorlage);
        S += Programm.substr(Programm.find('\n') + 1);
    }
    for (const TFall& Fall : Aufgabe.Faelle) {
        S += Fall.Verborgen ? "Fall verborgen:" : "Fall:";
        const std::string Vorher = VorherText(Fall);
        const std::string Nachher = NachherText(Fall);
        // The arrow is written even when a side is empty, since the reader refuses a case without
        // one. Two empty sides give "Fall: ->".
        if (!Vorher.empty())
            S += " " + Vorher;
        S += " ->";
        if (!Nachher.empty())
            S += " " + Nachher;
        S += "\n";
    }
    return S;
}

}
