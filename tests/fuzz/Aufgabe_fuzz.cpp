// Any bytes opened as an exercise file: either they give an exercise that writes back to an
// equal one and can check a solution without hanging, or they give one short error with a line
// of the file and change nothing.
#include "Aufgabe.h"
#include "Pruefung.h"
#include "Versprechen.h"
#include "Zeichen.h"

#include <algorithm>
#include <string>

namespace {

// Counts the lines as an upper bound for reported line numbers. LF, CRLF and a lone CR each end a
// line, and an unterminated tail counts as one more: "a\r\nb" gives 2, "a\n" gives 1, empty input
// gives 0.
int Zeilenzahl(std::string_view Bytes)
{
    int Zeilen = 0;
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        // Step onto the LF of a CRLF pair so that the pair is counted once, not twice.
        if (Bytes[i] == '\r' && i + 1 < Bytes.size() && Bytes[i + 1] == '\n')
            ++i;
        if (Bytes[i] == '\r' || Bytes[i] == '\n')
            ++Zeilen;
    }
    const bool OffenesEnde = !Bytes.empty() && Bytes.back() != '\n' && Bytes.back() != '\r';
    return Zeilen + (OffenesEnde ? 1 : 0);
}

// A solution that asks, shows, counts and loops, so that the cases reach every ending.
const Programmdatei::TProgramm& Loesung()
{
    // Static, so the text is parsed on the first call only and later inputs share the same
    // program.
    static const Programmdatei::TProgramm P = [] {
        Programmdatei::TProgramm L;
        Programmdatei::TFehler F;
        Programmdatei::Lesen("Brimlo-Programm 1\n01 ids\n02 lds 03\n03 isz 1\n04 jmp 06\n05 stp\n"
                             "06 dec 1\n07 inc 2\n08 jmp 01\n",
            L, F);
        return L;
    }();
    return P;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    const std::string_view Bytes(reinterpret_cast<const char*>(Daten), Groesse);
    Aufgabe::TAufgabe A;
    // A title that is not the default, so that a refused read which clears or partly fills the
    // target shows up in the comparison with Vorher.
    A.Titel = "unberührt";
    const Aufgabe::TAufgabe Vorher = A;
    Programmdatei::TFehler Fehler;

    if (!Aufgabe::Lesen(Bytes, A, Fehler)) {
        if (!(A == Vorher))
            Versprechen::Gebrochen("abgelehnte Aufgabe hat das Ziel verändert");
        if (Fehler.Beschreibung.empty() || Fehler.Beschreibung.size() > 300)
            Versprechen::Gebrochen("Fehlerbeschreibung leer oder lang", Fehler.Beschreibung);
        if (Zeichen::Anzahl(Fehler.Beschreibung) == 0)
            Versprechen::Gebrochen("Fehlerbeschreibung leer");
        if (Fehler.Zeile < 0 || Fehler.Zeile > std::max(Zeilenzahl(Bytes), 1))
            Versprechen::Gebrochen("Fehlerzeile außerhalb der Datei", std::to_string(Fehler.Zeile));
        return 0;
    }

    if (A.Titel.empty() || A.Absaetze.empty() || A.Faelle.empty())
        Versprechen::Gebrochen("Aufgabe ohne Titel, Text oder Fall");
    for (const std::string& Absatz : A.Absaetze)
        if (Absatz.empty())
            Versprechen::Gebrochen("leerer Absatz");
    for (const Aufgabe::TFall& Fall : A.Faelle) {
        // Lamp counts are optional: an absent one passes as 0, a present one may be at most 8.
        for (std::size_t r = 0; r < 3; ++r)
            if (Fall.Vorher[r].value_or(0) > 8 || Fall.Nachher[r].value_or(0) > 8)
                Versprechen::Gebrochen("Lampenzahl über 8");
        if (Fall.Eingabe && Zeichen::Anzahl(*Fall.Eingabe) > Aufgabe::EingabeZeichen)
            Versprechen::Gebrochen("Eingabe länger als sieben Zeichen", *Fall.Eingabe);
        if (Fall.DisplayStore && Fall.DisplayStore->size() > Aufgabe::DisplayStoreBytes)
            Versprechen::Gebrochen("DisplayStore-Text länger als 21 Bytes", *Fall.DisplayStore);
        // A message can only be expected of a case that ends in an error; with any other ending it
        // would contradict the case.
        if (Fall.Meldung && Fall.Ende != Aufgabe::TEnde::Fehler)
            Versprechen::Gebrochen("Meldung ohne Fehler als Ende");
    }

    const std::string Text = Aufgabe::Schreiben(A);
    Aufgabe::TAufgabe Wieder;
    // Text written from an accepted exercise must be accepted again, so a refusal here is a broken
    // promise, unlike a refusal of the fuzzer's own bytes.
    if (!Aufgabe::Lesen(Text, Wieder, Fehler))
        Versprechen::Gebrochen(
            "eigene Aufgabe nicht lesbar", Programmdatei::FehlerMeldung("a", Fehler) + "\n" + Text);
    if (!(Wieder == A))
        Versprechen::Gebrochen("Aufgabe kommt anders zurück", Text);
    // Equal exercises must also give equal bytes, so saving an opened file again leaves it
    // unchanged.
    if (Aufgabe::Schreiben(Wieder) != Text)
        Versprechen::Gebrochen("Schreiben nicht stabil", Text);

    // The exercise comes from arbitrary bytes, so the solution will often fail its cases. That is
    // fine: only the form of the result is checked, and that the call returns.
    const Pruefung::TErgebnis E = Pruefung::Pruefen(A, Loesung());
    if (E.Faelle.size() != A.Faelle.size())
        Versprechen::Gebrochen("nicht jeder Fall geprüft");
    // The verdict is held twice, as a flag and as the sentence's ending ": bestanden.", and the
    // two must agree in both directions.
    for (const Pruefung::TFallErgebnis& F : E.Faelle)
        if (F.Satz.empty() || F.Bestanden != (F.Satz.ends_with(": bestanden.")))
            Versprechen::Gebrochen("Urteil und Satz passen nicht", F.Satz);
    // The whole passes exactly when there is no first error to show.
    if (E.Bestanden != E.ErsterFehler().empty())
        Versprechen::Gebrochen("Ergebnis und erster Fehler passen nicht", E.ErsterFehler());
    return 0;
}
