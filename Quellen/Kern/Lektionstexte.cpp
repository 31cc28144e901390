/*
 * Builds the German sentences and titles for programs, exercises and cases as plain strings, and
 * turns file bytes into a program or exercise plus its message. The two readers hand the bytes to
 * Programmdatei or Aufgabe and return either content with an opening message or a refusal message
 * alone. The title functions look into the bytes first and fall back to the file name. Nothing is
 * kept between calls, and text cut out as views is copied into a string before it is returned.
 */
#include "Lektionstexte.h"

#include <utility>

namespace Lektionstexte {

namespace {

    // The white space a file's first comment may be padded with.
    bool Leer(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    // Moves only the ends of the view, so the result points into the caller's text; a text of
    // nothing but white space comes back empty.
    std::string_view Beschnitten(std::string_view T)
    {
        while (!T.empty() && Leer(T.front()))
            T.remove_prefix(1);
        while (!T.empty() && Leer(T.back()))
            T.remove_suffix(1);
        return T;
    }

    // "03-addieren.brimlo" -> "03-addieren": up to the last dot.
    std::string_view OhneEndung(std::string_view Dateiname)
    {
        // Only the last dot counts: "a.b.brimlo" gives "a.b", and a name without a dot stays
        // whole.
        const std::size_t Punkt = Dateiname.rfind('.');
        return Punkt == std::string_view::npos ? Dateiname : Dateiname.substr(0, Punkt);
    }

    // The name of a file without the folders it is in.
    std::string_view Blatt(std::string_view Dateiname)
    {
        const std::size_t Strich = Dateiname.rfind('/');
        return Strich == std::string_view::npos ? Dateiname : Dateiname.substr(Strich + 1);
    }

    // The quotation marks are added as strings, not as single chars, because each takes several
    // bytes in UTF-8.
    std::string Zitiert(std::string_view Vorn, std::string_view Name, std::string_view Hinten)
    {
        std::string T(Vorn);
        T += "„";
        T += Name;
        T += "“";
        T += Hinten;
        return T;
    }

}

std::string Anzeigename(std::string_view Dateiname)
{
    return Programmdatei::Harmlos(Dateiname, 60);
}

std::string ProgrammGeoeffnet(TQuelle Quelle, std::string_view Name)
{
    // Datei leaves the switch for the general sentence below it; Sicherung has a fixed sentence
    // that ignores Name.
    switch (Quelle) {
    case TQuelle::Beispiel:
        return Zitiert("Datei: Beispiel ", Name, " geöffnet.");
    case TQuelle::Sicherung:
        return "Datei: Letztes Programm wiederhergestellt.";
    case TQuelle::Datei:
        break;
    }
    return Zitiert("Datei: Programm ", Name, " geöffnet.");
}

std::string ProgrammGespeichert(std::string_view Name)
{
    return Zitiert("Datei: Programm in ", Name, " gespeichert.");
}

std::string AufgabeGeoeffnet(std::string_view Name, bool MitVorlage)
{
    return Zitiert("Datei: Aufgabe ", Name,
        MitVorlage ? " geöffnet, ihre Vorlage ist geladen." : " geöffnet.");
}

std::string NichtGelesen(std::string_view Name, std::string_view Grund)
{
    // The full stop is added here, so Grund has to come without one.
    return Zitiert("Datei: Fehler: ", Name, " kann nicht gelesen werden: ") + std::string(Grund)
        + '.';
}

std::string NichtGespeichert(std::string_view Name, std::string_view Grund)
{
    return Zitiert("Datei: Fehler: ", Name, " kann nicht gespeichert werden: ") + std::string(Grund)
        + '.';
}

TProgrammGelesen ProgrammLesen(std::string_view Bytes, std::string_view Name, TQuelle Quelle)
{
    // G.Programm stays empty until reading has succeeded, so a caller can tell a refusal from the
    // missing value and need not look at the message.
    TProgrammGelesen G;
    Programmdatei::TProgramm Programm;
    Programmdatei::TFehler Fehler;
    if (!Programmdatei::Lesen(Bytes, Programm, Fehler)) {
        G.Meldung = Programmdatei::FehlerMeldung(Name, Fehler);
        return G;
    }
    G.Programm = std::move(Programm);
    G.Meldung = ProgrammGeoeffnet(Quelle, Name);
    return G;
}

TAufgabeGelesen AufgabeLesen(std::string_view Bytes, std::string_view Name)
{
    TAufgabeGelesen G;
    Aufgabe::TAufgabe A;
    Programmdatei::TFehler Fehler;
    if (!Aufgabe::Lesen(Bytes, A, Fehler)) {
        G.Meldung = Aufgabe::FehlerMeldung(Name, Fehler);
        return G;
    }
    // The message has to be made before the move below, which may leave A.Vorlage without its
    // content.
    G.Meldung = AufgabeGeoeffnet(Name, A.Vorlage.has_value());
    G.Aufgabe = std::move(A);
    return G;
}

std::string Beispieltitel(std::string_view Bytes, std::string_view Dateiname)
{
    // The search for a title covers at most the first 4096 bytes; a line that crosses this limit
    // is judged by the part before it.
    std::string_view Rest = Bytes.substr(0, 4096);
    while (!Rest.empty()) {
        const std::size_t Ende = Rest.find('\n');
        std::string_view Zeile = Beschnitten(Rest.substr(0, Ende));
        // The last line may have no line break; Rest then becomes empty, which ends the loop.
        Rest = Ende == std::string_view::npos ? std::string_view() : Rest.substr(Ende + 1);
        if (Zeile.empty() || Zeile.front() != '#')
            continue;
        // "# Addieren: Register 1" becomes " Addieren" after the cut at the colon and "Addieren"
        // after the second trim.
        Zeile.remove_prefix(1);
        // A colon right after "#" belongs to the title.
        if (const std::size_t Doppelpunkt = Zeile.find(':');
            Doppelpunkt != std::string_view::npos && Doppelpunkt > 0)
            Zeile = Zeile.substr(0, Doppelpunkt);
        Zeile = Beschnitten(Zeile);
        // A comment with no text left, such as a bare "#", does not end the search; the next
        // comment line gets its turn.
        if (!Zeile.empty())
            return Programmdatei::Harmlos(Zeile, 60);
    }
    // "03-zwei_zahlen.brimlo" loses its folders, its ending and the leading "03-", then "_" turns
    // into a blank: "zwei zahlen".
    const std::string_view Ganz = Blatt(Dateiname);
    std::string_view Name = OhneEndung(Ganz);
    while (!Name.empty()
        && ((Name.front() >= '0' && Name.front() <= '9') || Name.front() == '-'
            || Name.front() == '_'))
        Name.remove_prefix(1);
    std::string Titel;
    for (const char c : Name)
        Titel += c == '-' || c == '_' ? ' ' : c;
    Titel = std::string(Beschnitten(Titel));
    // A name of digits and dashes alone has nothing left by now, so "12.brimlo" is shown whole,
    // ending included.
    return Titel.empty() ? std::string(Ganz) : Titel;
}

std::string Aufgabentitel(std::string_view Bytes, std::string_view Dateiname)
{
    Aufgabe::TAufgabe A;
    Programmdatei::TFehler Fehler;
    if (Aufgabe::Lesen(Bytes, A, Fehler))
        return Programmdatei::Harmlos(A.Titel, 60);
    // Unlike Beispieltitel, this keeps a leading number: "03-summe.txt" gives "03-summe".
    return std::string(OhneEndung(Blatt(Dateiname)));
}

std::string Fenstertitel(const Aufgabe::TAufgabe& A) { return "Aufgabe: " + A.Titel; }

std::string FallName(int Nummer) { return "Fall " + std::to_string(Nummer); }

TFalltexte Falltexte(const Aufgabe::TFall& Fall, int Nummer)
{
    // Both texts start as "verborgen" and are replaced only for an open case, so a hidden case's
    // contents do not get into the result.
    TFalltexte T { FallName(Nummer), "verborgen", "verborgen" };
    if (!Fall.Verborgen) {
        T.Vorher = Aufgabe::VorherText(Fall);
        T.Erwartet = Aufgabe::NachherText(Fall);
        if (T.Vorher.empty())
            T.Vorher = "alle Lampen aus";
        // Nothing named after the run is the default ending.
        if (T.Erwartet.empty())
            T.Erwartet = "stp";
    }
    return T;
}

std::string FallEinstellenBeschreibung(int Nummer)
{
    return Nummer > 0 ? "Stellt " + FallName(Nummer) + " im Hauptfenster ein."
                      : "Ein verborgener Fall lässt sich nicht einstellen.";
}

std::string_view Urteil(bool Bestanden) { return Bestanden ? "bestanden" : "nicht bestanden"; }

std::vector<TPruefzeile> Pruefzeilen(const Pruefung::TErgebnis& E)
{
    // The order is the reading error, then broken rules, then cases. The first two kinds are
    // listed as not passed; a case brings its own verdict.
    std::vector<TPruefzeile> Zeilen;
    if (!E.Lesbar)
        Zeilen.push_back({ E.Lesefehler, false });
    for (const std::string& Satz : E.Regelverstoesse)
        Zeilen.push_back({ Satz, false });
    for (const Pruefung::TFallErgebnis& F : E.Faelle)
        Zeilen.push_back({ Pruefung::FensterSatz(F), F.Bestanden });
    return Zeilen;
}

}
