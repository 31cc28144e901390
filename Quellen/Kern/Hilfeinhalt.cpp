/*
 * Builds the rows of the key list and the text of the guide for a front end to lay out. Zeilen
 * sends the menu's actions through Sammeln, which walks submenus recursively and appends finished
 * rows, then adds window actions whose keys are not shown yet, and last the fixed keys if asked.
 * The keys of a row travel as one joined string, which Einzeln takes apart again for that
 * comparison. Anleitung holds the guide's wording, and AnleitungAlsText flattens the same
 * sections, so a change of wording is made once. Apart from constant tables there is no shared
 * state.
 */
#include "Hilfeinhalt.h"

#include <algorithm>

namespace Hilfeinhalt {

namespace {

    // Verbunden joins with this and Einzeln splits at it, so both must use the same text. A key
    // whose own spelling contained it would come back as two keys.
    constexpr std::string_view Oder = " oder ";

    std::string Verbunden(const std::vector<std::string>& Tasten)
    {
        std::string Text;
        for (std::size_t i = 0; i < Tasten.size(); ++i) {
            if (i)
                Text += Oder;
            Text += Tasten[i];
        }
        return Text;
    }

    // Whether an action or any entry below it has a key.
    bool HatTasten(const TAktion& A)
    {
        if (!A.Tasten.empty())
            return true;
        // Goes down through all levels; an action with neither keys nor entries ends the recursion
        // with false.
        return std::any_of(A.Untermenue.begin(), A.Untermenue.end(), HatTasten);
    }

    void Sammeln(
        const TAktion& A, const std::string& Pfad, bool Zusammen, std::vector<TZeile>& Liste)
    {
        if (A.Trenner)
            return;
        // A hidden entry is listed only for its keys, which are there all the same.
        if (!A.Sichtbar && !HatTasten(A))
            return;
        // The path grows by one level per call: the entry "150 %" below "&Größe" becomes "Größe ›
        // 150 %".
        const std::string Name
            = Pfad.empty() ? OhneKuerzel(A.Text) : Pfad + " › " + OhneKuerzel(A.Text);
        if (A.IstMenue) {
            // A list of names, such as the examples, teaches nothing key by key.
            if (Zusammen && !HatTasten(A)) {
                // An empty submenu gets no row at all, while one with 12 entries and no keys
                // becomes a single row ending in "12 Einträge".
                if (!A.Untermenue.empty())
                    Liste.push_back({ Name + " › "
                            + (A.Untermenue.size() == 1
                                    ? std::string("1 Eintrag")
                                    : std::to_string(A.Untermenue.size()) + " Einträge"),
                        "", "" });
                return;
            }
            for (const TAktion& Eintrag : A.Untermenue)
                Sammeln(Eintrag, Name, Zusammen, Liste);
            return;
        }
        std::string Wann;
        // The note explains why a listed key does nothing now, so a disabled action without keys
        // is listed with no note.
        if ((!A.Sichtbar || !A.Moeglich) && !A.Tasten.empty())
            Wann = Hinweis(A.Name);
        Liste.push_back({ Name, Verbunden(A.Tasten), Wann });
    }

    // The keys of a row one by one, as they were joined.
    std::vector<std::string> Einzeln(const std::string& Tasten)
    {
        std::vector<std::string> Teile;
        std::size_t Anfang = 0;
        for (;;) {
            const std::size_t Ende = Tasten.find(Oder, Anfang);
            // For "F5 oder Strg+P" the separator is found at 2, which gives "F5", and the next
            // search starts at 8. At the last key find returns npos, and substr cuts the oversized
            // length at the end of the string. An empty input gives one empty piece, not an empty
            // list.
            Teile.push_back(Tasten.substr(Anfang, Ende - Anfang));
            if (Ende == std::string::npos)
                return Teile;
            Anfang = Ende + Oder.size();
        }
    }

    // Name is compared exactly with the action's name. A Text that is not empty wins over the note
    // for Wann.
    struct TNotiz {
        std::string_view Name;
        TWann Wann;
        std::string_view Text;
    };

    // Actions whose keys work only at some moments, by the name the desktop gives them.
    constexpr TNotiz Notizen[] = {
        { "AktionAufgabePruefen", TWann::AufgabeOffen, "" },
        { "AktionAufgabeWechseln", TWann::AufgabeOffen, "" },
        { "AktionRueckgaengig", TWann::Immer, "(erst nach einem Schritt)" },
        { "AktionWiederholen", TWann::Immer, "(erst nach Rückgängig)" },
    };

}

std::string Hinweis(TWann Wann)
{
    switch (Wann) {
    case TWann::AufgabeOffen:
        return "(erst wenn eine Aufgabe offen ist)";
    case TWann::Immer:
        break;
    }
    // Immer ends here too: a key without a special moment that is still blocked gets this general
    // note.
    return "(gerade nicht möglich)";
}

std::string Hinweis(std::string_view Name)
{
    for (const TNotiz& N : Notizen)
        if (N.Name == Name)
            return N.Text.empty() ? Hinweis(N.Wann) : std::string(N.Text);
    // A name missing from Notizen, the empty one included, gets the general note.
    return Hinweis(TWann::Immer);
}

std::string OhneKuerzel(std::string_view Text)
{
    std::string T;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        // "&Öffnen" becomes "Öffnen" and "A && B" becomes "A & B". For a double mark the inner i++
        // and the loop's own step together pass both characters, so the second is not taken for a
        // new mark.
        if (Text[i] != '&')
            T += Text[i];
        else if (i + 1 < Text.size() && Text[i + 1] == '&')
            T += Text[i++];
    }
    return T;
}

std::vector<TZeile> Zeilen(
    const std::vector<TAktion>& Menue, const std::vector<TAktion>& Fenster, const TLage& Lage)
{
    std::vector<TZeile> Liste;
    for (const TAktion& A : Menue)
        Sammeln(A, std::string(), Lage.NamenAlsEineZeile, Liste);
    // Collects single keys instead of joined strings, so that a window action with "F5" is
    // recognised when a menu row shows "F5 oder Strg+P".
    std::vector<std::string> Gezeigt;
    for (const TZeile& Z : Liste)
        for (std::string& Taste : Einzeln(Z.Tasten))
            Gezeigt.push_back(std::move(Taste));
    for (const TAktion& A : Fenster) {
        std::vector<TZeile> Eigene;
        Sammeln(A, std::string(), Lage.NamenAlsEineZeile, Eigene);
        for (const TZeile& Z : Eigene) {
            const std::vector<std::string> Tasten = Einzeln(Z.Tasten);
            // A window row is dropped when it has no keys or when all of them are shown already.
            // One new key is enough to keep it, and then the row lists its known keys as well. Its
            // keys join Gezeigt at once, so a later window action with the same keys is dropped
            // too.
            if (Z.Tasten.empty()
                || std::all_of(Tasten.begin(), Tasten.end(), [&](const std::string& T) {
                       return std::find(Gezeigt.begin(), Gezeigt.end(), T) != Gezeigt.end();
                   }))
                continue;
            Liste.push_back(Z);
            Gezeigt.insert(Gezeigt.end(), Tasten.begin(), Tasten.end());
        }
    }
    if (!Lage.MitEigentasten)
        return Liste;
    for (const TTaste& T : Eigentasten) {
        // These rows are not compared with Gezeigt, so Esc may appear several times with different
        // meanings. A key for an open exercise stays in the list without one, but carries its
        // note.
        const bool Jetzt
            = T.Wann == TWann::Immer || (T.Wann == TWann::AufgabeOffen && Lage.AufgabeOffen);
        Liste.push_back(
            { std::string(T.Was), std::string(T.Tasten), Jetzt ? "" : Hinweis(T.Wann) });
    }
    return Liste;
}

std::vector<TAbschnitt> Anleitung(const TOrte& Orte)
{
    // Each section is a heading and a list of paragraphs. Neighbouring literals without a comma
    // join into one paragraph, and a comma starts the next, so a lost comma merges two paragraphs
    // without an error. Both texts of Orte are set into the middle of a sentence whose full stop
    // follows here, so they must fit there without one.
    return {
        { "Lampen zünden",
            { "Jedes Register hat die Knöpfe „+“ und „-“: „+“ zündet eine Lampe mehr, „-“ löscht "
              "eine. Es leuchten immer die Lampen von Lampe 1 an, höchstens acht. Register 1 und "
              "Register 2 rechnen, das SpeicherRegister hebt Lampen auf (lod und sto)." } },
        { "Ein Programm schreiben",
            { "Jede Programmzeile entsteht unter „Auswahl“ mit bis zu drei Klicks: erst eine "
              "Zeile (01 bis 25), dann ein Befehl, dann, wenn der Befehl es braucht, ein Register "
              "(„Register 1“ oder „Register 2“) oder eine Zeile. Die Programmtabelle zeigt gleich, "
              "was eingetragen ist, und die Statuszeile sagt, was gewählt wurde.",
                "dec, inc, lod, sto und isz brauchen ein Register. Nach jmp und lds ist der "
                "nächste Klick auf eine Zeile das Sprungziel oder die Stelle im DisplayStore; die "
                "Statuszeile sagt dann „Wähle eine Zeilen-Nr.!“. ise, rex, ids, cds, nop und stp "
                "brauchen nichts weiter. Ein Programm endet mit stp; was jeder Befehl tut, steht "
                "rechts in der Anleitung." } },
        { "Ausführen",
            { "„Start“ lässt das Programm ab Zeile 1 durchlaufen und zeigt gleich das Ergebnis. "
              "Läuft es immer wieder im Kreis, bricht Brimlo es als Endlosschleife ab.",
                "„Einzelschritt“ führt bei jedem Klick einen Befehl aus; der erste Klick beginnt "
                "mit Zeile 1. Der Pfeil „<---“ in der Spalte „Zeiger“ zeigt die Zeile, die als "
                "nächste läuft, ein Punkt die schon ausgeführten. Zwischen zwei Schritten darf man "
                "Lampen ändern oder eine andere Zeile wählen: dort geht es weiter.",
                "„Reset“ löscht Programm, Lampen und DisplayStore. F8 macht einen Einzelschritt "
                "nach dem anderen, Strg+Z nimmt den letzten Schritt zurück." } },
        { "Die ids-Box",
            { "Bei „Start“ hält ids an und öffnet die Box „Notwendige Unterbrechung im "
              "Start-Betrieb“: bis zu 7 Zeichen tippen und mit der Eingabetaste oder „OK“ "
              "bestätigen. Sie stehen dann im Eingabe Display, und der Lauf geht weiter. "
              "Abbrechen lässt das Eingabe Display leer.",
                "Im Einzelschritt öffnet sich keine Box: die Statuszeile bittet um die Zeichen. "
                "Man tippt sie ins Eingabe Display und klickt wieder auf „Einzelschritt“." } },
        { "Aufgaben",
            { "„Aufgabe öffnen …“ oder das Untermenü „Aufgaben“ im Kontextmenü öffnen eine "
              "Aufgabe in einem eigenen Fenster: den Auftrag, die Regeln (erlaubte Befehle, "
              "Zeilen, Schritte) und die Fälle. Ein Fall sagt, mit welchen Lampen und welcher "
              "Eingabe das Programm beginnt und was am Ende herauskommen soll.",
                "„Prüfen“ (F5) lässt das Programm des Hauptfensters jeden Fall durchlaufen und "
                "sagt zu jedem, ob er bestanden ist und warum nicht; am Programm und an den Lampen "
                "ändert es nichts. Ändert man danach das Programm, heißt es „Programm geändert – "
                "neu prüfen.“",
                "„Fall einstellen“ stellt im Hauptfenster die Lampen und das Eingabe Display des "
                "in der Liste gewählten Falls ein (auch mit der Eingabetaste); das Programm "
                "bleibt. Mit „Einzelschritt“ sieht man dann, wo es anders läuft als erwartet.",
                "Ein verborgener Fall zeigt weder seinen Anfang noch sein Ziel, nach dem Prüfen "
                "nur „bestanden“ oder „nicht bestanden“, und lässt sich nicht einstellen. So löst "
                "man die Aufgabe und nicht nur die Fälle, die man sieht." } },
        { "Programme und Kopien",
            { "Strg+S speichert das Programm mit seinen Lampen als Datei mit der Endung "
              ".brimlo, beim ersten Mal an einem Ort eigener Wahl, etwa im eigenen Ordner oder "
              "auf einem Stick; Strg+O öffnet es wieder. Ein Beispiel oder eine Aufgabe wird "
              "dabei nie überschrieben: Strg+S fragt nach einem Namen.",
                "Nach jeder Änderung legt Brimlo von selbst eine Sicherungskopie ab, " + Orte.Kopien
                    + ". Nach einem Absturz oder wenn das Speichern vergessen wurde, holt "
                      "„Letztes Programm wiederherstellen“ im Kontextmenü das Programm des "
                      "zuletzt beendeten Fensters zurück; die zehn neuesten Kopien bleiben.",
                "Größe, Kontrast und Tempo merkt sich Brimlo " + Orte.Einstellungen + "." } },
    };
}

std::string AnleitungAlsText(const TOrte& Orte)
{
    std::string Text;
    for (const TAbschnitt& A : Anleitung(Orte)) {
        // Puts the empty line between sections, not before the first; the text still ends with a
        // line break.
        if (!Text.empty())
            Text += '\n';
        Text += A.Ueberschrift + '\n';
        for (const std::string& Absatz : A.Absaetze)
            Text += Absatz + '\n';
    }
    return Text;
}

}
