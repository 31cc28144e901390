/*
 * Turns what the machine shows into German sentences for speaking. Sprechform rewrites a text in a
 * fixed chain of replacements and passes, each working on the result of the one before, so their
 * order matters; the cell, line and message functions build on it. Others compare the machine
 * before and after an action and put only the differences into words, using the shared phrases for
 * lamps and display. No state is kept between calls, and an empty string or list means that there
 * is nothing to say.
 */
#include "Sprechweise.h"

#include "Maschine.h"
#include "Zeichen.h"

#include <algorithm>
#include <iterator>

namespace Sprechweise {

namespace {

    // White space as the rules below mean it: the ASCII kind only, so that a no-break space
    // stays where the text put it.
    bool Leer(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    bool Ziffer(char c) { return c >= '0' && c <= '9'; }

    // Every white space a text may end or begin with, the no-break and wide ones too.
    bool Raum(char32_t c)
    {
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
            || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
            || c == 0x205F || c == 0x3000;
    }

    // Inserted text is not searched again, so "," can be replaced by ", " without end trouble. Alt
    // must not be empty, or the search would stay on one spot forever.
    void Ersetzen(std::string& S, std::string_view Alt, std::string_view Neu)
    {
        std::string Aus;
        Aus.reserve(S.size());
        std::size_t i = 0;
        for (std::size_t Fund; (Fund = S.find(Alt, i)) != std::string::npos;
             i = Fund + Alt.size()) {
            Aus.append(S, i, Fund - i);
            Aus += Neu;
        }
        Aus.append(S, i);
        S = std::move(Aus);
    }

    // The steps that look around a character, each as one pass from left to right that never
    // looks at what it has written.
    template <class F> void Durchgang(std::string& S, F&& Schritt)
    {
        // Schritt appends to Aus and returns where to go on. That must lie beyond i or the loop
        // does not end; it may lie beyond the end of S.
        std::string Aus;
        Aus.reserve(S.size());
        for (std::size_t i = 0; i < S.size();)
            i = Schritt(S, i, Aus);
        S = std::move(Aus);
    }

    // Returns i itself when no white space stands there, and the text's size when nothing else
    // follows.
    std::size_t NachLeerraum(const std::string& S, std::size_t i)
    {
        while (i < S.size() && Leer(S[i]))
            ++i;
        return i;
    }

    // Trims by code point, not by byte, because the wide spaces take several bytes in UTF-8.
    std::string Beschnitten(const std::string& S)
    {
        std::size_t Anfang = 0;
        while (Anfang < S.size()) {
            const Zeichen::TCodepunkt P = Zeichen::Lies(S, Anfang);
            if (!Raum(P.Wert))
                break;
            Anfang += P.Laenge;
        }
        std::size_t Ende = S.size();
        while (Ende > Anfang) {
            // The last code point: back over continuation bytes to its first byte.
            std::size_t Start = Ende - 1;
            while (Start > Anfang && (static_cast<unsigned char>(S[Start]) & 0xC0) == 0x80)
                --Start;
            const Zeichen::TCodepunkt P = Zeichen::Lies(S, Start);
            // The code point must end exactly at Ende. Stray continuation bytes fail this test and
            // stay in the text.
            if (Start + P.Laenge != Ende || !Raum(P.Wert))
                break;
            Ende = Start;
        }
        return S.substr(Anfang, Ende - Anfang);
    }

    // 4 becomes "04"; numbers of two or more digits stay as they are.
    std::string ZweiStellen(int Zahl)
    {
        std::string Nummer = std::to_string(Zahl);
        if (Nummer.size() < 2)
            Nummer.insert(0, 2 - Nummer.size(), '0');
        return Nummer;
    }

    bool Folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

    // A piece of the display store said as it is shown: its characters as they are, runs of
    // spaces counted. Only a single space between two characters is left as a pause.
    std::string Anzeigeteil(std::string_view Teil)
    {
        // Gesagt holds the finished pieces, Wort the one still growing. "ab c   d" gives "ab c, 3
        // Leerzeichen, d": the single space stays in the word, the run of three ends it.
        std::string Gesagt;
        std::string Wort;
        const auto Dazu = [&Gesagt](const std::string& Stueck) {
            if (!Gesagt.empty())
                Gesagt += ", ";
            Gesagt += Stueck;
        };
        for (std::size_t i = 0; i < Teil.size();) {
            if (Teil[i] != ' ') {
                Wort += Teil[i++];
                continue;
            }
            std::size_t Ende = i;
            while (Ende < Teil.size() && Teil[Ende] == ' ')
                ++Ende;
            const std::size_t Anzahl = Ende - i;
            // A single space at the beginning or end of the piece has no character on one side, so
            // it is counted as "1 Leerzeichen".
            if (Anzahl == 1 && !Wort.empty() && Ende < Teil.size()) {
                Wort += ' ';
                ++i;
                continue;
            }
            if (!Wort.empty())
                Dazu(Wort);
            Wort.clear();
            Dazu(std::to_string(Anzahl) + " Leerzeichen");
            i = Ende;
        }
        if (!Wort.empty())
            Dazu(Wort);
        return Gesagt;
    }

    constexpr TReihe AlleReihen[]
        = { TReihe::Register1, TReihe::Register2, TReihe::SpeicherRegister };
    // Same order as AlleReihen, since both are read with one index. It is also the order in which
    // the rows are spoken.
    constexpr std::string_view Reihennamen[] = { "Register 1", "Register 2", "SpeicherRegister" };

}

std::string Sprechform(std::string_view Text)
{
    std::string S(Text);
    // Smileys and the fish are decoration.
    Ersetzen(S, ":)", "");
    // Must precede the next line, which would otherwise find "<>" inside the fish and leave a ">"
    // and "ungleich". Likewise ":)" has to go before single brackets are replaced.
    Ersetzen(S, "><>", "");
    Ersetzen(S, "<>", " ungleich ");
    Ersetzen(S, "/", " oder ");
    Ersetzen(S, "&", " und ");
    Ersetzen(S, "\"", "");
    // Only a dash between spaces is a pause; the hyphen in "Input-Box" stays.
    Ersetzen(S, " - ", ", ");
    // Brackets become pauses. The surplus commas this can leave are cleaned up by the later
    // passes.
    Ersetzen(S, "(", ", ");
    Ersetzen(S, ")", ", ");
    Ersetzen(S, ";", ",");
    // A colon before a number is no pause ("Zeile: 01"), before a word or at the end it is.
    Durchgang(S, [](const std::string& T, std::size_t i, std::string& Aus) {
        // "Zeile: 01" becomes "Zeile 01". A colon with no white space after it, as in "12:30", is
        // left alone.
        if (T[i] == ':' && i + 1 < T.size() && Leer(T[i + 1])) {
            const std::size_t Weiter = NachLeerraum(T, i + 1);
            if (Weiter < T.size() && Ziffer(T[Weiter])) {
                Aus += ' ';
                return Weiter;
            }
        }
        Aus += T[i];
        return i + 1;
    });
    // Has to run after the number pass, or "Zeile: 01" would become "Zeile, 01".
    Durchgang(S, [](const std::string& T, std::size_t i, std::string& Aus) {
        if (T[i] == ':' && (i + 1 == T.size() || Leer(T[i + 1]))) {
            Aus += ',';
            if (i + 1 < T.size())
                Aus += T[i + 1];
            // One past the end when the colon was the last character; the loop in Durchgang stops
            // there as well.
            return i + 2;
        }
        Aus += T[i];
        return i + 1;
    });
    // An abbreviation's full stop before "!" or "?" would be read as "Punkt" ("Zeilen-Nr.!").
    Durchgang(S, [](const std::string& T, std::size_t i, std::string& Aus) {
        if (!(T[i] == '.' && i + 1 < T.size() && (T[i + 1] == '!' || T[i + 1] == '?')))
            Aus += T[i];
        return i + 1;
    });
    // Each run of white space, line breaks included, becomes one space. The comma spacing at the
    // end relies on this.
    Durchgang(S, [](const std::string& T, std::size_t i, std::string& Aus) {
        if (!Leer(T[i])) {
            Aus += T[i];
            return i + 1;
        }
        Aus += ' ';
        return NachLeerraum(T, i);
    });
    // Commas with only white space between them are one.
    Durchgang(S, [](const std::string& T, std::size_t i, std::string& Aus) {
        // White space before a comma is dropped with it: "a , , b" becomes "a, b". What follows
        // the last comma is left for the next round.
        std::size_t j = NachLeerraum(T, i);
        if (j >= T.size() || T[j] != ',') {
            Aus += T[i];
            return i + 1;
        }
        ++j;
        for (std::size_t k = NachLeerraum(T, j); k < T.size() && T[k] == ',';
             k = NachLeerraum(T, j))
            j = k + 1;
        Aus += ',';
        return j;
    });
    // A comma at the end of the text is dropped, and one before a closing mark gives way to it:
    // "Zeile, !" becomes "Zeile!".
    Durchgang(S, [](const std::string& T, std::size_t i, std::string& Aus) {
        if (T[i] == ',') {
            const std::size_t k = NachLeerraum(T, i + 1);
            if (k == T.size())
                return k;
            if (T[k] == '.' || T[k] == '!' || T[k] == '?') {
                Aus += T[k];
                return k + 1;
            }
        }
        Aus += T[i];
        return i + 1;
    });
    // Puts exactly one space after each comma. "a,b" is right after the first replacement; "a, b"
    // briefly has two spaces, which the second makes one.
    Ersetzen(S, ",", ", ");
    Ersetzen(S, ",  ", ", ");
    return Beschnitten(S);
}

std::string Zellensprache(std::string_view Zelltext)
{
    // The arrow and the done mark are compared as the whole cell text; inside a longer text they
    // get no special wording.
    if (Zelltext == Texte::Pfeil)
        return "aktuelle Zeile";
    if (Zelltext == Texte::Ausgefuehrt)
        return "ausgeführt";
    return Sprechform(Zelltext);
}

std::string Lampenstand(std::string_view Reihe, int An)
{
    return std::string(Reihe) + ", " + std::to_string(An) + " von 8 Lampen an";
}

std::string Zeilensprache(int Zeile, std::string_view Befehl, std::string_view Operand)
{
    std::string Text = "Nächste Zeile " + ZweiStellen(Zeile) + ", ";
    const std::string B = Zellensprache(Befehl);
    if (B.empty())
        return Text + "ohne Befehl";
    Text += B;
    if (const std::string O = Zellensprache(Operand); !O.empty())
        Text += ' ' + O;
    return Text;
}

std::string Anzeige(std::string_view DisplayStore)
{
    // Spaces at the end are not spoken, those at the front are counted: "  AB   " gives "Anzeige,
    // 2 Leerzeichen, AB".
    std::size_t Ende = DisplayStore.size();
    while (Ende > 0 && DisplayStore[Ende - 1] == ' ')
        --Ende;
    if (Ende == 0)
        return "Anzeige leer";
    return "Anzeige, " + Anzeigeteil(DisplayStore.substr(0, Ende));
}

// Cuts off what both texts share at the front and back and speaks the rest. From "HALLO" to
// "HALXO", Anfang is 3 and Ende 4, which gives "Anzeige, X".
std::string AnzeigeGeaendert(std::string_view Vorher, std::string_view Nachher)
{
    std::size_t Anfang = 0;
    while (Anfang < Vorher.size() && Anfang < Nachher.size() && Vorher[Anfang] == Nachher[Anfang])
        ++Anfang;
    if (Anfang == Nachher.size() && Vorher.size() == Nachher.size())
        return {};
    // Tested before the cut, so that a cleared display is called empty instead of being read as a
    // count of spaces.
    if (Nachher.find_first_not_of(' ') == std::string_view::npos)
        return "Anzeige leer";
    std::size_t Ende = Nachher.size();
    // Bytes at the back can be compared by the same index only when both lengths agree; otherwise
    // everything from Anfang on is spoken.
    if (Vorher.size() == Nachher.size())
        while (Ende > Anfang && Vorher[Ende - 1] == Nachher[Ende - 1])
            --Ende;
    // Whole characters: back to the first byte of the one the change begins in, on past the
    // last byte of the one it ends in.
    while (Anfang > 0 && Anfang < Nachher.size() && Folgebyte(Nachher[Anfang]))
        --Anfang;
    while (Ende < Nachher.size() && Folgebyte(Nachher[Ende]))
        ++Ende;
    // Reached when the new text is just the old one cut short: no new characters are there to
    // speak.
    if (Ende <= Anfang)
        return {};
    return "Anzeige, " + Anzeigeteil(Nachher.substr(Anfang, Ende - Anfang));
}

std::string Reihenstand(const TMaschine& M, TReihe Reihe)
{
    // The place found in AlleReihen picks the name; a row not listed there gives an empty string.
    const auto* Stelle = std::find(std::begin(AlleReihen), std::end(AlleReihen), Reihe);
    if (Stelle == std::end(AlleReihen))
        return {};
    return Lampenstand(Reihennamen[Stelle - std::begin(AlleReihen)], M.Zaehler(Reihe));
}

std::vector<std::string> Register(const TMaschine& M)
{
    std::vector<std::string> Gesagt;
    for (std::size_t r = 0; r < std::size(AlleReihen); ++r)
        Gesagt.push_back(Lampenstand(Reihennamen[r], M.Zaehler(AlleReihen[r])));
    return Gesagt;
}

std::vector<std::string> RegisterGeaendert(const TMaschine& Vorher, const TMaschine& Nachher)
{
    std::vector<std::string> Gesagt;
    for (std::size_t r = 0; r < std::size(AlleReihen); ++r) {
        const TReihe Reihe = AlleReihen[r];
        bool Anders = Vorher.Zaehler(Reihe) != Nachher.Zaehler(Reihe);
        // The same count can sit on other lamps, for instance after rex closes gaps. That counts
        // as a change, though the sentence names only the count.
        for (int k = 1; k <= 8 && !Anders; ++k)
            Anders = Vorher.Lampe(Reihe, k) != Nachher.Lampe(Reihe, k);
        if (Anders)
            Gesagt.push_back(Lampenstand(Reihennamen[r], Nachher.Zaehler(Reihe)));
    }
    return Gesagt;
}

std::vector<std::string> Aenderungen(const TMaschine& Vorher, const TMaschine& Nachher)
{
    // Registers come first, the display last.
    std::vector<std::string> Gesagt = RegisterGeaendert(Vorher, Nachher);
    if (std::string A = AnzeigeGeaendert(Vorher.DisplayStore(), Nachher.DisplayStore()); !A.empty())
        Gesagt.push_back(std::move(A));
    return Gesagt;
}

// Message and new page come first, then the additions, then the closing sentence. The additions
// are taken as ready for speaking; the others pass through Sprechform, and whatever is empty is
// left out.
std::vector<std::string> Nachaktion(std::string_view Meldung, std::string_view NeueSeite,
    const std::vector<std::string>& Dazu, std::string_view Nachsatz)
{
    std::vector<std::string> Gesagt;
    const auto Sagen = [&Gesagt](std::string Text) {
        if (!Text.empty())
            Gesagt.push_back(std::move(Text));
    };
    Sagen(Sprechform(Meldung));
    Sagen(Sprechform(NeueSeite));
    for (const std::string& Text : Dazu)
        Sagen(Text);
    // Compared in its raw form, so a closing sentence already among the additions is not spoken
    // twice.
    if (std::find(Dazu.begin(), Dazu.end(), Nachsatz) == Dazu.end())
        Sagen(Sprechform(Nachsatz));
    return Gesagt;
}

std::string NaechsteZeile(const TMaschine& M)
{
    // Silent outside a single-step run, and also when the last step has moved beyond the last
    // line, where there is no cell to read.
    if (!M.Einzelschrittschalter || M.Zeilennummer < 1 || M.Zeilennummer > TMaschine::LetzteZeile)
        return {};
    return Zeilensprache(M.Zeilennummer, M.Zelle(TMaschine::SpalteBefehl, M.Zeilennummer),
        M.Zelle(TMaschine::SpalteOperand, M.Zeilennummer));
}

// Two digits, as Zeilensprache says its line numbers: 4 gives "Sprungziel 04".
std::string Sprungziel(int Zeile) { return "Sprungziel " + ZweiStellen(Zeile); }

std::string Groesse(int Prozent) { return "Größe " + std::to_string(Prozent) + " Prozent"; }

std::string Kontrast(bool An) { return An ? "Hoher Kontrast an" : "Hoher Kontrast aus"; }

}
