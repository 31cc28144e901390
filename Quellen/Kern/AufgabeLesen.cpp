// Reading an exercise file: the keywords, the cases and, through the program file's own line
// reader, the template.
#include "Aufgabe.h"

#include "Lesehilfen.h"
#include "Zeichen.h"

#include <algorithm>

namespace Aufgabe {
namespace {

    namespace PD = Programmdatei;
    using namespace Lesehilfen;

    // The second word is known only so that a program file opened as an exercise gets a message of
    // its own in TLeser::Kopf.
    constexpr std::string_view Aufgabenwort = "Brimlo-Aufgabe";
    constexpr std::string_view Programmwort = "Brimlo-Programm";

    // A keyword as the reader compares it: ASCII lower case, without blanks, no-break spaces
    // (from a word processor) counting as blanks. "Fall  Verborgen" -> "fallverborgen".
    std::string Schluessel(std::string_view T)
    {
        static constexpr std::array<std::string_view, 3> Geschuetzt { "\xC2\xA0", "\xE2\x80\xAF",
            "\xE2\x80\x87" };
        std::string S;
        // The loop head does not advance i, as a step may be several bytes long: a protected blank
        // is skipped as a whole sequence, anything else byte by byte.
        for (std::size_t i = 0; i < T.size();) {
            std::size_t Laenge = 0;
            for (const std::string_view G : Geschuetzt)
                if (T.substr(i).starts_with(G))
                    Laenge = G.size();
            if (Laenge) {
                i += Laenge;
                continue;
            }
            const char c = T[i++];
            // Only A to Z are lowered. The bytes of an umlaut pass through unchanged, so the
            // result does not depend on a locale.
            if (!IstLeer(c))
                S += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return S;
    }

    std::string Zitat(std::string_view T) { return "„" + PD::Harmlos(T) + "“"; }

    // One case line after "Fall:": items separated by blanks, "->" between the two sides.
    class TFallLeser {
    public:
        // Items are stored straight into the given case, so after a failure it may be half filled.
        // TLeser::Fall therefore passes a fresh one and keeps it only on success.
        TFallLeser(TFall& Fall, std::string& Fehler)
            : F(Fall)
            , Fehlertext(Fehler)
        {
        }

        bool Lesen(std::string_view T)
        {
            this->T = T;
            std::size_t i = 0;
            while (true) {
                while (i < T.size() && IstLeer(T[i]))
                    ++i;
                if (i == T.size())
                    break;
                // The arrow is looked for before an item, because Angabe stops in front of one
                // without taking it. That is why "R1=3->R1=5" reads the same as with blanks around
                // the arrow.
                if (Pfeil(i)) {
                    if (Nachher)
                        return Fehler("„->“ steht zweimal im Fall");
                    Nachher = true;
                    i += 2;
                    continue;
                }
                if (!Angabe(i))
                    return false;
            }
            // Only the arrow is required. Either side may be empty, so "Fall: ->" is a valid case.
            if (!Nachher)
                return Fehler("im Fall fehlt „->“ zwischen vorher und nachher (z. B. „Fall: R1=3 "
                              "R2=2 -> R1=5“)");
            return true;
        }

    private:
        bool Pfeil(std::size_t i) const { return T.substr(i).starts_with("->"); }
        bool Fehler(std::string Text)
        {
            Fehlertext = std::move(Text);
            return false;
        }

        // One item from i on; i ends behind it.
        bool Angabe(std::size_t& i)
        {
            // An item is a name, then perhaps "=" and a value. The name ends at a blank, an "=" or
            // an arrow, and i moves along so that Lesen goes on right behind the item.
            const std::size_t Anfang = i;
            while (i < T.size() && !IstLeer(T[i]) && T[i] != '=' && !Pfeil(i))
                ++i;
            const std::string_view Name = T.substr(Anfang, i - Anfang);
            bool MitWert = false;
            bool Zitiert = false;
            std::string Wert;
            if (i < T.size() && T[i] == '=') {
                MitWert = true;
                ++i;
                if (i < T.size() && T[i] == '"') {
                    Zitiert = true;
                    ++i;
                    // Within quotes, blanks and "->" are ordinary text. The end of the line is
                    // tested before each byte is looked at, so a missing closing quote ends in an
                    // error and not in a read past the text.
                    while (true) {
                        if (i == T.size())
                            return Fehler("das Anführungszeichen nach "
                                + Zitat(std::string(Name) + "=") + " wird nicht geschlossen");
                        // Two quotes in a row stand for one quote in the value, a single one
                        // closes it: "a""b" gives a"b.
                        if (T[i] == '"') {
                            if (i + 1 < T.size() && T[i + 1] == '"') {
                                Wert += '"';
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        Wert += T[i++];
                    }
                    // The next item may not touch the closing quote, so Eingabe="ab"R1=3 is
                    // refused. An arrow may follow directly.
                    if (i < T.size() && !IstLeer(T[i]) && !Pfeil(i))
                        return Fehler("nach dem Text von " + Zitat(std::string(Name) + "=")
                            + " fehlt ein Leerzeichen");
                } else {
                    const std::size_t W = i;
                    while (i < T.size() && !IstLeer(T[i]) && !Pfeil(i))
                        ++i;
                    Wert = T.substr(W, i - W);
                }
            }
            // Roh is the whole item as written, value included, so that the message for an unknown
            // item can show what stands in the file.
            const std::string_view Roh = T.substr(Anfang, i - Anfang);
            return Auswerten(Name, Roh, MitWert, Zitiert, Wert);
        }

        bool Lampenzahl(std::string_view Name, bool MitWert, bool Zitiert, const std::string& Wert,
            std::optional<std::uint8_t>& Ziel)
        {
            // The checks run from the general to the exact: named twice, no value, no number, out
            // of range. Kurz gives the messages the usual spelling, so "r1" in the file is
            // reported as R1.
            const std::string N = Klein(Name);
            const std::string Kurz = N == "sr" ? "SR" : N == "r1" ? "R1" : "R2";
            if (Ziel)
                return Fehler(
                    Zitat(Kurz) + " steht zweimal " + (Nachher ? "nach" : "vor") + " „->“");
            if (!MitWert || Wert.empty())
                return Fehler(
                    "bei " + Zitat(Kurz) + " fehlt die Lampenzahl (z. B. " + Kurz + "=3)");
            if (Zitiert || !NurZiffern(Wert))
                return Fehler(
                    "ungültige Lampenzahl " + Zitat(Wert) + " für " + Kurz + " (erwartet 0 bis 8)");
            // The length is tested before std::stoi, which therefore never meets a number too big
            // for it. "08" counts as 8, "9" fails on its value and "008" on its length.
            if (Wert.size() > 2 || std::stoi(Wert) > 8)
                return Fehler("die Lampenzahl " + Zitat(Wert) + " für " + Kurz
                    + " liegt nicht zwischen 0 und 8");
            Ziel = static_cast<std::uint8_t>(std::stoi(Wert));
            return true;
        }

        // Checks the form only: there must be a value and it must be quoted. An empty text in
        // quotes passes, and callers that cannot use one test for it themselves.
        bool Text(std::string_view Anzeige, bool MitWert, bool Zitiert)
        {
            if (!MitWert || !Zitiert)
                return Fehler("der Text von " + Zitat(Anzeige)
                    + " gehört in Anführungszeichen (z. B. " + std::string(Anzeige) + "=\"abc\")");
            return true;
        }

        bool Nur(bool Danach, std::string_view Anzeige)
        {
            // Danach says on which side of the arrow the item belongs, Nachher on which side the
            // reader is now.
            if (Nachher == Danach)
                return true;
            return Fehler(Zitat(Anzeige)
                + (Danach ? " kann nur nach „->“ stehen" : " kann nur vor „->“ stehen"));
        }

        bool EinEnde(TEnde Ende)
        {
            // The test needs EndeGenannt, because Ende is Stp from the start and cannot show
            // whether an ending was written. Even the same ending written twice is refused.
            if (F.EndeGenannt)
                return Fehler("der Fall nennt mehr als ein Ende (stp, Fehler oder Endlosschleife)");
            F.Ende = Ende;
            F.EndeGenannt = true;
            return true;
        }

        bool Auswerten(std::string_view Name, std::string_view Roh, bool MitWert, bool Zitiert,
            std::string& Wert)
        {
            const std::string N = Klein(Name);
            // The index r serves both the names and the lamp arrays, so their orders must agree.
            // The side is chosen here, which lets R1 stand once before and once after the arrow.
            for (std::size_t r = 0; r < 3; ++r)
                if (N == Klein(Kurznamen[r]))
                    return Lampenzahl(
                        Name, MitWert, Zitiert, Wert, Nachher ? F.Nachher[r] : F.Vorher[r]);
            if (N == "eingabe") {
                if (!Nur(false, "Eingabe") || !Text("Eingabe", MitWert, Zitiert))
                    return false;
                if (F.Eingabe)
                    return Fehler("„Eingabe“ steht zweimal im Fall");
                // This limit counts characters, the one for DisplayStore below counts bytes. In
                // UTF-8 an umlaut takes two bytes, so it uses up two of the 21 places there.
                if (Zeichen::Anzahl(Wert) > EingabeZeichen)
                    return Fehler("die Eingabe " + Zitat(Wert)
                        + " hat mehr als 7 Zeichen (so viele fasst das Eingabe Display)");
                F.Eingabe = std::move(Wert);
                return true;
            }
            if (N == "antwort") {
                if (!Nur(false, "Antwort"))
                    return false;
                // Unquoted, abbrechen is stored as an answer without text. Antwort is the one item
                // that may be repeated on its side, each one adding the answer for a further box.
                if (MitWert && !Zitiert && Klein(Wert) == "abbrechen") {
                    F.Antworten.emplace_back(std::nullopt);
                    return true;
                }
                // Caught before the general check so that the message can name both forms. What is
                // left for Text to refuse is an Antwort without any "=".
                if (MitWert && !Zitiert)
                    return Fehler("der Text von „Antwort“ gehört in Anführungszeichen (z. B. "
                                  "Antwort=\"abc\" oder Antwort=abbrechen)");
                if (!Text("Antwort", MitWert, Zitiert))
                    return false;
                F.Antworten.emplace_back(std::move(Wert));
                return true;
            }
            if (N == "displaystore") {
                if (!Nur(true, "DisplayStore") || !Text("DisplayStore", MitWert, Zitiert))
                    return false;
                if (F.DisplayStore)
                    return Fehler("„DisplayStore“ steht zweimal im Fall");
                if (Wert.size() > DisplayStoreBytes)
                    return Fehler("der DisplayStore-Text " + Zitat(Wert)
                        + " ist länger als die 21 Stellen des DisplayStore");
                F.DisplayStore = std::move(Wert);
                return true;
            }
            if (N == "stp" || N == "endlosschleife") {
                const std::string_view Anzeige = N == "stp" ? "stp" : "Endlosschleife";
                if (!Nur(true, Anzeige))
                    return false;
                if (MitWert)
                    return Fehler(Zitat(Anzeige) + " hat keinen Wert");
                return EinEnde(N == "stp" ? TEnde::Stp : TEnde::Endlosschleife);
            }
            if (N == "fehler") {
                if (!Nur(true, "Fehler"))
                    return false;
                if (MitWert && !Text("Fehler", MitWert, Zitiert))
                    return false;
                if (MitWert && Wert.empty())
                    return Fehler("die Meldung von „Fehler=“ ist leer (für jeden Fehler nur "
                                  "„Fehler“ schreiben)");
                // "Fehler" is any failure but the endless-loop cut, so its text can never be
                // the cut's: such a case could pass a program that loops.
                if (MitWert && Wert.starts_with(EndlosMeldung))
                    return Fehler("„Fehler=“ kann keine Endlosschleife sein (dafür "
                                  "„Endlosschleife“ schreiben)");
                // The ending is claimed before the message is stored, so Meldung is set only in a
                // case whose Ende is Fehler.
                if (!EinEnde(TEnde::Fehler))
                    return false;
                if (MitWert)
                    F.Meldung = std::move(Wert);
                return true;
            }
            return Fehler("unbekannte Angabe " + Zitat(Roh)
                + " im Fall (erwartet: R1=, R2=, SR=, Eingabe=, Antwort= vor „->“; R1=, R2=, "
                  "SR=, DisplayStore=, stp, Fehler oder Endlosschleife danach)");
        }

        TFall& F;
        std::string& Fehlertext;
        // A view of the caller's line, of use only while Lesen runs.
        std::string_view T;
        // Turns true at the arrow and never back. It decides which lamp array is filled and which
        // items are allowed.
        bool Nachher = false;
    };

    class TLeser {
    public:
        explicit TLeser(PD::TFehler& Fehler)
            : F(Fehler)
            , Vorlagenleser(Vorlage, Fehler)
        {
        }

        bool Zeile(int Nr, std::string_view Roh)
        {
            // Stored before anything can fail, because Fehler reports this number. The lines have
            // to come in file order from 1 on, as the first is taken for the header.
            this->Nr = Nr;
            if (Nr == 1)
                return Kopf(Roh);
            if (const std::string Grund = PD::Unlesbar(Roh); !Grund.empty())
                return Fehler(Grund);
            // Which kind of line it is, as the program reader sees it; the keyword lines keep
            // their text as written.
            std::string Puffer;
            // Art serves only to tell the kind of line. Puffer is declared outside the call
            // because Art may point into it and is used further down.
            const std::string_view Art = Getrimmt(PD::MitLeerzeichen(Roh, Puffer));
            if (Art.empty() || Art.front() == '#')
                return true;
            const std::size_t ArtDoppelpunkt = Art.find(':');
            // A line such as "01 isz 2" or "Register 1: 3" belongs to the template and goes on
            // with its number and its bytes as they came. The emptiness test above has to come
            // first, since front() needs a character.
            if (IstZiffer(Art.front())
                || (ArtDoppelpunkt != std::string_view::npos
                    && PD::IstLampenname(Art.substr(0, ArtDoppelpunkt))))
                return Vorlagenleser.Zeile(Nr, Roh);
            const std::string_view T = Getrimmt(Roh);
            const std::size_t Doppelpunkt = T.find(':');
            if (Doppelpunkt == std::string_view::npos)
                return Fehler("unverständliche Zeile " + Zitat(T)
                    + " (erwartet: „Titel:“, „Text:“, „Fall:“, eine Programmzeile wie „01 inc 1“ "
                      "oder „Register 1: 2“)");
            const std::string_view Name = T.substr(0, Doppelpunkt);
            // Only the first colon separates, so "Text: Beispiel: 3" keeps "Beispiel: 3" as its
            // value.
            const std::string_view Wert = Getrimmt(T.substr(Doppelpunkt + 1));
            const std::string S = Schluessel(Name);
            if (S == "titel")
                return Titel(Wert);
            if (S == "text")
                return Text(Wert);
            if (S == "befehle")
                return Befehle(Wert);
            if (S == "zeilen")
                return Zeilen(Wert);
            if (S == "schritte")
                return Schritte(Wert);
            if (S == "fall" || S == "fallverborgen")
                return Fall(Wert, S == "fallverborgen");
            return Fehler("unbekannte Angabe " + Zitat(Getrimmt(Name))
                + " (erwartet: Titel, Text, Befehle, Zeilen, Schritte, Fall, Fall verborgen, "
                  "Register 1, Register 2 oder SpeicherRegister)");
        }

        bool Fertig(TAufgabe& Ziel)
        {
            Nr = 0;
            // The last paragraph usually has no empty "Text:" line behind it and would be lost
            // without this call. It has to come before the test for a missing task text.
            AbsatzBeenden();
            if (A.Titel.empty())
                return Fehler("der Titel fehlt (eine Zeile „Titel: …“)");
            if (A.Absaetze.empty())
                return Fehler("der Aufgabentext fehlt (mindestens eine Zeile „Text: …“)");
            if (A.Faelle.empty())
                return Fehler("die Aufgabe hat keinen Fall (mindestens eine Zeile „Fall: … -> …“)");
            // Without this test, an exercise with no template lines would get an empty program as
            // its template instead of none.
            if (Vorlagenleser.Gelesen())
                A.Vorlage = Vorlage;
            // The target is written only here, after the last check, so a failure at any earlier
            // point leaves the caller's exercise alone. A is moved from, so a reader is good for
            // one file.
            Ziel = std::move(A);
            return true;
        }

    private:
        bool Fehler(std::string Text)
        {
            F = { Nr, std::move(Text) };
            return false;
        }

        bool Kopf(std::string_view Roh)
        {
            std::string Puffer;
            const std::string_view T = PD::Kopftext(Roh, Puffer);
            const std::string Erwartet
                = " (die erste Zeile muss „" + std::string(Kopfzeile) + "“ lauten)";
            // Tested before the general case, which would also refuse a program file but could not
            // say what it is.
            if (T.starts_with(Programmwort))
                return Fehler("das ist ein Brimlo-Programm, keine Aufgabe" + Erwartet);
            // The word must be the whole text or be followed by a blank, so "Brimlo-Aufgaben 1" is
            // refused. The size test keeps the index within the text.
            if (!T.starts_with(Aufgabenwort)
                || (T.size() > Aufgabenwort.size() && !IstLeer(T[Aufgabenwort.size()])))
                return Fehler("keine Brimlo-Aufgabe" + Erwartet);
            const std::string_view Version = Getrimmt(T.substr(Aufgabenwort.size()));
            if (Version.empty())
                return Fehler("die Versionsnummer fehlt" + Erwartet);
            // Compared as text and not as a number, so "01" is an unknown version too.
            if (Version != "1")
                return Fehler(
                    "unbekannte Version " + Zitat(Version) + " (dieses Brimlo liest Version 1)");
            return true;
        }

        bool Zweimal(int& Zeile, std::string_view Was)
        {
            // Zeile holds the line where the entry first stood. 0 can mean "not yet seen" because
            // lines count from 1.
            if (Zeile != 0)
                return Fehler(std::string(Was) + " steht schon in Zeile " + std::to_string(Zeile));
            Zeile = Nr;
            return true;
        }

        bool Titel(std::string_view Wert)
        {
            if (!Zweimal(TitelZeile, "der Titel"))
                return false;
            if (Wert.empty())
                return Fehler("der Titel ist leer");
            A.Titel = Wert;
            return true;
        }

        void AbsatzBeenden()
        {
            // Nothing collected means nothing added, so leading or repeated empty "Text:" lines
            // make no empty paragraph. The clear is needed because a moved-from string has no
            // defined content.
            if (!Absatz.empty())
                A.Absaetze.push_back(std::move(Absatz));
            Absatz.clear();
        }

        bool Text(std::string_view Wert)
        {
            if (Wert.empty()) {
                AbsatzBeenden();
                return true;
            }
            // Text lines in a row form one paragraph: "Text: A" and "Text: B" give "A B". Only an
            // empty "Text:" line or the end of the file closes it, not a line of another kind in
            // between.
            if (!Absatz.empty())
                Absatz += ' ';
            Absatz += Wert;
            return true;
        }

        bool Befehle(std::string_view Wert)
        {
            if (!Zweimal(BefehleZeile, "„Befehle:“"))
                return false;
            // One mark per instruction, indexed by its TBefehl value. Building the list from the
            // marks drops repeats and sets the order, so "jmp inc jmp" and "inc jmp" give equal
            // rules.
            std::array<bool, Texte::Befehle.size()> Erlaubt {};
            bool Einer = false;
            for (const std::string_view Wort : Woerter(Wert)) {
                const std::optional<TBefehl> B = BefehlNamens(Wort);
                if (!B)
                    return Fehler("unbekannter Befehl " + Zitat(Wort));
                Erlaubt[static_cast<std::size_t>(*B)] = true;
                Einer = true;
            }
            if (!Einer)
                return Fehler("nach „Befehle:“ fehlen die erlaubten Befehle (z. B. „Befehle: inc "
                              "dec isz jmp stp“)");
            std::vector<TBefehl> Liste;
            for (std::size_t b = 0; b < Erlaubt.size(); ++b)
                if (Erlaubt[b])
                    Liste.push_back(static_cast<TBefehl>(b));
            A.Regeln.Befehle = std::move(Liste);
            return true;
        }

        bool Zeilen(std::string_view Wert)
        {
            if (!Zweimal(ZeilenZeile, "„Zeilen:“"))
                return false;
            if (!NurZiffern(Wert))
                return Fehler("ungültige Zeilenzahl " + Zitat(Wert) + " (erwartet 1 bis 25)");
            // Leading zeros are skipped, so "006" is read as 6. For "0" nothing but zeros is
            // found, and std::min turns npos into the length; substr then gives an empty text,
            // where npos would make it throw.
            const std::size_t Erste = std::min(Wert.find_first_not_of('0'), Wert.size());
            const std::string_view Zahl = Wert.substr(Erste);
            // An empty Zahl stands for zero. Three or more digits are refused before std::stoi,
            // which is left with two at most.
            if (Zahl.empty() || Zahl.size() > 2 || std::stoi(std::string(Zahl)) > 25)
                return Fehler("die Zeilenzahl " + Zitat(Wert) + " liegt nicht zwischen 1 und 25");
            A.Regeln.Zeilen = std::stoi(std::string(Zahl));
            return true;
        }

        bool Schritte(std::string_view Wert)
        {
            if (!Zweimal(SchritteZeile, "„Schritte:“"))
                return false;
            const std::size_t Erste = std::min(Wert.find_first_not_of('0'), Wert.size());
            const std::string_view Zahl = Wert.substr(Erste);
            // The zeros are cut off before the digits are checked here, which does no harm as the
            // whole Wert is tested before std::stoull runs. Nine digits at most always fit.
            if (!NurZiffern(Wert) || Zahl.empty() || Zahl.size() > 9)
                return Fehler("ungültige Schrittzahl " + Zitat(Wert)
                    + " (erwartet eine Zahl von 1 bis 999999999)");
            A.Regeln.Schritte = std::stoull(std::string(Zahl));
            return true;
        }

        bool Fall(std::string_view Wert, bool Verborgen)
        {
            TFall Neu;
            Neu.Verborgen = Verborgen;
            std::string Grund;
            TFallLeser Leser(Neu, Grund);
            // TFallLeser knows only the case's own text. Its reason is passed through Fehler here,
            // which adds the line number.
            if (!Leser.Lesen(Wert))
                return Fehler(std::move(Grund));
            A.Faelle.push_back(std::move(Neu));
            return true;
        }

        PD::TFehler& F;
        // Declared before Vorlagenleser, which is given it in the constructor: members are built
        // in the order of their declaration.
        PD::TProgramm Vorlage;
        PD::TZeilenleser Vorlagenleser;
        TAufgabe A;
        // The paragraph being collected, empty between two paragraphs.
        std::string Absatz;
        int Nr = 0;
        int TitelZeile = 0;
        int BefehleZeile = 0;
        int ZeilenZeile = 0;
        int SchritteZeile = 0;
    };

}

bool Lesen(std::string_view Bytes, TAufgabe& Aufgabe, Programmdatei::TFehler& Fehler)
{
    // The bytes as a whole are checked first, then each line in order, and the first fault ends
    // the reading. What can be judged only at the end, such as a missing title, is left to Fertig,
    // so it must run after the last line.
    if (!PD::DateiLesbar(Bytes, Fehler))
        return false;
    TLeser Leser(Fehler);
    PD::TZeilen Zeilen(Bytes);
    std::string_view Zeile;
    while (Zeilen.Naechste(Zeile))
        if (!Leser.Zeile(Zeilen.Nr(), Zeile))
            return false;
    return Leser.Fertig(Aufgabe);
}

}
