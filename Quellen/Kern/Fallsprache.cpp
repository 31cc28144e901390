/*
 * Turns an exercise case and the result of a check into German phrases to be spoken. Vorher and
 * Erwartet collect the stated parts of their side through Dazu, which joins them with commas, and
 * fall back on the wording of Lektionstexte when nothing was collected. Fall puts both sides
 * behind the case's name, while Urteil works from a check result instead. The functions share no
 * changing state, so they need no order of calls.
 */
#include "Fallsprache.h"

#include "Lektionstexte.h"
#include "Sprechweise.h"

namespace Fallsprache {

namespace {

    constexpr std::string_view Reihennamen[] = { "Register 1", "Register 2", "SpeicherRegister" };

    void Dazu(std::string& S, std::string_view Teil)
    {
        if (!S.empty())
            S += ", ";
        S += Teil;
    }

    // A text of the case (Eingabe, an answer, the display store) as it is typed or shown:
    // its characters as they are, a run of more than one space counted, so that it is heard.
    std::string Woertlich(std::string_view T)
    {
        if (T.empty())
            return "leer";
        std::string S;
        std::string Wort;
        for (std::size_t i = 0; i < T.size();) {
            if (T[i] != ' ') {
                Wort += T[i++];
                continue;
            }
            std::size_t Ende = i;
            while (Ende < T.size() && T[Ende] == ' ')
                ++Ende;
            const std::size_t Anzahl = Ende - i;
            // A single space between two words stays inside the piece, so "A B" is spoken as it
            // is. Other spaces end the piece and are counted: "HALLO   WELT" gives "HALLO, 3
            // Leerzeichen, WELT", and " A" gives "1 Leerzeichen, A".
            if (Anzahl == 1 && !Wort.empty() && Ende < T.size()) {
                Wort += ' ';
                i = Ende;
                continue;
            }
            if (!Wort.empty())
                Dazu(S, Wort);
            Wort.clear();
            Dazu(S,
                Anzahl == 1 ? std::string("1 Leerzeichen")
                            : std::to_string(Anzahl) + " Leerzeichen");
            i = Ende;
        }
        if (!Wort.empty())
            Dazu(S, Wort);
        return S;
    }

    void Zaehler(std::string& S, const std::array<std::optional<std::uint8_t>, 3>& Z)
    {
        // A counter without a value is left out, but a 0 is spoken, as in "Register 1 0". The
        // index also picks the name, so Reihennamen must keep the order of the counters.
        for (std::size_t r = 0; r < Z.size(); ++r)
            if (Z[r])
                Dazu(S, std::string(Reihennamen[r]) + ' ' + std::to_string(*Z[r]));
    }

}

std::string Vorher(const Aufgabe::TFall& Fall)
{
    // Has to come first, so that nothing of a hidden case's content gets into the text.
    if (Fall.Verborgen)
        return "vorher verborgen";
    std::string S;
    Zaehler(S, Fall.Vorher);
    if (Fall.Eingabe)
        Dazu(S, "Eingabe " + Woertlich(*Fall.Eingabe));
    // An answer without a value means that the box is cancelled, which differs from an empty
    // answer, spoken as "leer".
    for (const Aufgabe::TAntwort& A : Fall.Antworten)
        Dazu(S, A ? "Antwort " + Woertlich(*A) : std::string("Antwort abbrechen"));
    // As the list says it.
    if (S.empty())
        S = Lektionstexte::Falltexte(Fall, 1).Vorher;
    return "vorher " + S;
}

std::string Erwartet(const Aufgabe::TFall& Fall)
{
    if (Fall.Verborgen)
        return "erwartet verborgen";
    std::string S;
    Zaehler(S, Fall.Nachher);
    if (Fall.DisplayStore)
        Dazu(S, "DisplayStore " + Woertlich(*Fall.DisplayStore));
    if (Fall.EndeGenannt) {
        switch (Fall.Ende) {
        case Aufgabe::TEnde::Stp:
            Dazu(S, "stp");
            break;
        case Aufgabe::TEnde::Fehler:
            Dazu(S,
                Fall.Meldung ? "Fehler " + Sprechweise::Sprechform(*Fall.Meldung)
                             : std::string("Fehler"));
            break;
        case Aufgabe::TEnde::Endlosschleife:
            Dazu(S, "Endlosschleife");
            break;
        }
    }
    if (S.empty())
        S = Lektionstexte::Falltexte(Fall, 1).Erwartet;
    return "erwartet " + S;
}

std::string Fall(const Aufgabe::TFall& F, int Nummer)
{
    return Lektionstexte::FallName(Nummer) + ", " + Vorher(F) + ", " + Erwartet(F);
}

std::string Urteil(const Pruefung::TErgebnis& E)
{
    std::string S = Pruefung::Zusammenfassung(E);
    if (!E.Bestanden) {
        // The first line the window lists as failed.
        for (const Lektionstexte::TPruefzeile& Z : Lektionstexte::Pruefzeilen(E))
            if (!Z.Bestanden) {
                // One failed line is enough; Sprechform then goes over summary and line together.
                S += ' ' + Z.Text;
                break;
            }
    }
    return Sprechweise::Sprechform(S);
}

}
