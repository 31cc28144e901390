// Exercise files: the example of the format reads to what it says and writes back to an equal
// exercise, its template is read as a program file is (same errors, same line numbers), and a
// wrong file is refused with one message naming its first wrong line.
#include "Aufgabe.h"

#include <gtest/gtest.h>

namespace {

namespace PD = Programmdatei;
using namespace Aufgabe;

// The commands stand in a different order here than in the list the first test expects. Its two
// Text lines form one paragraph, and a comment stands in front of the template lines. The third
// case names R2=0 on its right side while the first leaves R2 out there, so one text covers both a
// demanded zero and a register that isn't checked.
const std::string Beispiel = "Brimlo-Aufgabe 1\n"
                             "Titel: Addieren\n"
                             "Text: Zähle Register 2 zu Register 1 dazu.\n"
                             "Text: Am Ende stehen in Register 1 so viele Lampen wie vorher in "
                             "beiden Registern zusammen.\n"
                             "Befehle: isz jmp dec inc stp\n"
                             "Zeilen: 6\n"
                             "Schritte: 60\n"
                             "# Vorlage: wie in einer Programmdatei\n"
                             "Register 1: 3\n"
                             "Register 2: 2\n"
                             "01 isz 2\n"
                             "Fall: R1=3 R2=2 -> R1=5\n"
                             "Fall: R1=0 R2=0 -> R1=0\n"
                             "Fall: R1=0 R2=4 -> R1=4 R2=0\n"
                             "Fall verborgen: R1=4 R2=4 -> R1=8\n";

// EXPECT rather than ASSERT, since a function that returns a value can't use ASSERT. After a
// failed read the caller therefore goes on with whatever A holds, which is why tests that index
// into the cases check their count first.
TAufgabe Gelesen(const std::string& Text)
{
    TAufgabe A;
    PD::TFehler F;
    EXPECT_TRUE(Lesen(Text, A, F)) << Aufgabe::FehlerMeldung("x.brimlo-aufgabe", F) << "\n" << Text;
    return A;
}

// Counterpart of Gelesen for texts that must be refused. It hands the error back, so the caller
// can compare line number and wording.
PD::TFehler Fehler(const std::string& Text)
{
    TAufgabe A;
    // A marker value: a refused file must not leave a half-read exercise in the caller's object.
    // If the reader stored the title before it met the wrong line, the marker would be gone.
    A.Titel = "unverändert";
    PD::TFehler F;
    EXPECT_FALSE(Lesen(Text, A, F)) << Text;
    EXPECT_EQ(A.Titel, "unverändert");
    return F;
}

// Round trip of an exercise: written, read and written again. ASSERT_TRUE leaves only this helper,
// not the calling test, and works here because the function returns void.
void WiederGleich(const TAufgabe& A)
{
    const std::string Text = Schreiben(A);
    TAufgabe B;
    PD::TFehler F;
    ASSERT_TRUE(Lesen(Text, B, F)) << Aufgabe::FehlerMeldung("x", F) << "\n" << Text;
    EXPECT_EQ(A, B) << Text;
    // The written text is compared with a second writing and not with the text first read, because
    // comments, line ends and letter case of the source need not survive. What must hold is that
    // writing settles at once on one form.
    EXPECT_EQ(Schreiben(B), Text);
}

TEST(Aufgabe, BeispielDerAnleitung)
{
    const TAufgabe A = Gelesen(Beispiel);
    EXPECT_EQ(A.Titel, "Addieren");
    ASSERT_EQ(A.Absaetze.size(), 1u);
    // Two consecutive Text lines are joined by a single blank.
    EXPECT_EQ(A.Absaetze[0],
        "Zähle Register 2 zu Register 1 dazu. Am Ende stehen in Register 1 so viele Lampen wie "
        "vorher in beiden Registern zusammen.");
    // The file says isz jmp dec inc stp, yet the rules hold jmp dec inc isz stp: the order is
    // fixed and doesn't follow the file. That keeps the sentence from RegelTexte below the same
    // for every spelling of the list.
    const std::vector<TBefehl> Befehle { TBefehl::Jmp, TBefehl::Dec, TBefehl::Inc, TBefehl::Isz,
        TBefehl::Stp };
    EXPECT_EQ(A.Regeln.Befehle, Befehle);
    EXPECT_EQ(A.Regeln.Zeilen, 6);
    EXPECT_EQ(A.Regeln.Schritte, 60u);
    // Must be an ASSERT, as the next lines dereference the optional.
    ASSERT_TRUE(A.Vorlage);
    // The counters stand in the order Register 1, Register 2, SpeicherRegister. The template
    // doesn't name the last one, so it is 0.
    EXPECT_EQ(A.Vorlage->Zaehler, (std::array<std::uint8_t, 3> { 3, 2, 0 }));
    // The index is the program line's number, so "01 isz 2" lands at 1. Command and operand are
    // kept with three blanks in front, and a comparison without them would fail.
    EXPECT_EQ(A.Vorlage->Befehl[1], "   isz");
    EXPECT_EQ(A.Vorlage->Operand[1], "   2");
    ASSERT_EQ(A.Faelle.size(), 4u);
    EXPECT_EQ(A.Faelle[0].Vorher[0], 3);
    // A register the case doesn't name is nullopt and not 0, so "not mentioned" and "no lamps"
    // stay apart. In the third case R1=0 is named and therefore appears in VorherText.
    EXPECT_EQ(A.Faelle[0].Vorher[2], std::nullopt);
    EXPECT_EQ(A.Faelle[0].Nachher[0], 5);
    EXPECT_EQ(A.Faelle[0].Nachher[1], std::nullopt);
    // The case names no end, and that counts as stp.
    EXPECT_EQ(A.Faelle[0].Ende, TEnde::Stp);
    EXPECT_EQ(VorherText(A.Faelle[2]), "R1=0 R2=4");
    EXPECT_EQ(NachherText(A.Faelle[2]), "R1=4 R2=0");
    EXPECT_FALSE(A.Faelle[2].Verborgen);
    EXPECT_TRUE(A.Faelle[3].Verborgen);
    EXPECT_EQ(RegelTexte(A.Regeln),
        (std::vector<std::string> { "Erlaubte Befehle: jmp dec inc isz stp", "Höchstens 6 Zeilen",
            "Höchstens 60 Schritte je Fall" }));
    WiederGleich(A);
}

TEST(Aufgabe, TexteAngabenUndAnfuehrungszeichen)
{
    // One text mixes CRLF, a lone CR and LF, so each must end a line. The byte order mark is a
    // literal of its own because the B after it is a hex digit and would be drawn into the escape
    // \xBF. Keys are accepted in any letter case and with two blanks inside, as in "FALL
    // VERBORGEN".
    const TAufgabe A
        = Gelesen("\xEF\xBB\xBF"
                  "Brimlo-Aufgabe 1\r\n"
                  "  # Kommentar mit Doppelpunkt: Fall: R1=9\r\n"
                  "titel:   Echo # kein Kommentar  \r\n"
                  "Text: Erster Absatz\r\n"
                  "Text:\r\n"
                  "Text:\r\n"
                  "Text: Zweiter # Absatz\r"
                  "Text:    mit zwei Zeilen.\n"
                  "\n"
                  "FALL  VERBORGEN: Eingabe=\"a\"\"b\" Antwort=\"# -> x\" "
                  "Antwort=ABBRECHEN sr=8->displaystore=\"\"\"\" Fehler=\"F: \"\"!\"\"\"\n"
                  "Fall: -> Endlosschleife\n"
                  "Fall: R1=1 -> stp\n"
                  "Fall: -> Fehler\n");
    // In a title or text, # is ordinary text; only a line that begins with it, blanks aside, is a
    // comment here. The blanks around the value are cut off.
    EXPECT_EQ(A.Titel, "Echo # kein Kommentar");
    // An empty Text line separates paragraphs, and two in a row still make one break, with no
    // empty paragraph between them.
    EXPECT_EQ(A.Absaetze,
        (std::vector<std::string> { "Erster Absatz", "Zweiter # Absatz mit zwei Zeilen." }));
    EXPECT_FALSE(A.Vorlage);
    ASSERT_EQ(A.Faelle.size(), 4u);
    const TFall& F = A.Faelle[0];
    EXPECT_TRUE(F.Verborgen);
    // A doubled quotation mark inside quotes stands for one, as "a""b" becomes a"b.
    EXPECT_EQ(F.Eingabe, "a\"b");
    // The arrow and the # inside the quotes belong to the answer and don't split the case. An
    // unquoted abbrechen becomes nullopt, which keeps it apart from an answer consisting of that
    // word.
    EXPECT_EQ(F.Antworten, (std::vector<TAntwort> { "# -> x", std::nullopt }));
    EXPECT_EQ(F.Lampen(TReihe::SpeicherRegister), 8);
    EXPECT_EQ(F.DisplayStore, "\"");
    // The expected display is filled up with blanks to its 21 places: one character and 20 blanks
    // here.
    EXPECT_EQ(F.DisplayStoreErwartet(), "\"" + std::string(20, ' '));
    EXPECT_EQ(F.Ende, TEnde::Fehler);
    EXPECT_EQ(F.Meldung, "F: \"!\"");
    // The output has its own order: SR comes first although the file names Eingabe first, and the
    // keywords get their usual letter case.
    EXPECT_EQ(VorherText(F), "SR=8 Eingabe=\"a\"\"b\" Antwort=\"# -> x\" Antwort=abbrechen");
    EXPECT_EQ(NachherText(F), "DisplayStore=\"\"\"\" Fehler=\"F: \"\"!\"\"\"");
    EXPECT_EQ(A.Faelle[1].Ende, TEnde::Endlosschleife);
    // An stp that is written out is remembered as such, so it is written back. A case without an
    // end also has TEnde::Stp, but its NachherText leaves the word out.
    EXPECT_TRUE(A.Faelle[2].EndeGenannt);
    EXPECT_EQ(NachherText(A.Faelle[2]), "stp");
    // Plain Fehler carries no message, which accepts any error; only Fehler="..." demands a
    // certain one.
    EXPECT_EQ(A.Faelle[3].Meldung, std::nullopt);
    WiederGleich(A);
}

// The template's lines are the program file's: the same error for the same line.
TEST(Aufgabe, VorlageWieEineProgrammdatei)
{
    const std::string Kopf = "Brimlo-Aufgabe 1\nTitel: T\nText: x\nFall: ->\n";
    // The entries with two lines put the offending part on the second, so a line number counted
    // from the template's start would show up. The digit 1 is written \x31 because a plain 1 after
    // \xA0 would extend that escape.
    for (const std::string Zeile : { "01 jmpp", "01 jmp 26", "1 inc 1", "01 inc 1 2",
             "Register 1: 9", "Speicher Register: x", "01 ids 05", "01 inc 1\n01 dec 1",
             "Register 2: 1\nregister 2: 3", "01 inc\xC2\xA0\x31 # ok\n02 \xFF" }) {
        PD::TProgramm P;
        PD::TFehler ErwartetF;
        // Four lines before it in both files.
        ASSERT_FALSE(PD::Lesen("Brimlo-Programm 1\n#\n#\n#\n" + Zeile, P, ErwartetF));
        // The expected error comes from the program reader itself, so a change of its wording
        // needs no change here.
        EXPECT_EQ(Fehler(Kopf + Zeile), ErwartetF) << Zeile;
    }
    // Template lines may also follow the cases. The trailing comment and the blank before the
    // colon are accepted as well.
    const TAufgabe A = Gelesen(Kopf + "03 lds 05 # Kommentar\nSpeicherRegister : 4\n");
    ASSERT_TRUE(A.Vorlage);
    EXPECT_EQ(A.Vorlage->Befehl[3], "   lds");
    EXPECT_EQ(A.Vorlage->Operand[3], "   05");
    EXPECT_EQ(A.Vorlage->Zaehler[2], 4);
    WiederGleich(A);
}

// No-break spaces from a word processor: wherever the program reader takes a template line,
// with them or without, the exercise reader takes it too, and it refuses what that reader
// refuses with the same message.
TEST(Aufgabe, VorlageMitGeschuetztenLeerzeichen)
{
    const std::string Kopf = "Brimlo-Aufgabe 1\nTitel: T\nText: x\nFall: ->\n";
    // In UTF-8 these are the no-break space U+00A0, the narrow one U+202F and the figure space
    // U+2007.
    for (const std::string_view Leer : { "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x87" }) {
        const std::string L(Leer);
        for (const std::string& Zeile :
            { L + "01 inc 1", L + L + "02" + L + "dec" + L + "2", "Register" + L + "1: 2",
                L + "SpeicherRegister" + L + ":" + L + "3" + L, "Register" + L + "2: 9",
                L + "03 jmpp", L + "# nur Kommentar", "04 stp" + L + "# Kommentar" }) {
            PD::TProgramm Erwartet;
            PD::TFehler ErwartetF;
            // Nothing here says which lines are valid: the program reader decides, and the
            // exercise reader must agree in both directions.
            const bool Gut = PD::Lesen("Brimlo-Programm 1\n#\n#\n#\n" + Zeile, Erwartet, ErwartetF);
            TAufgabe A;
            PD::TFehler F;
            EXPECT_EQ(Lesen(Kopf + Zeile, A, F), Gut) << Zeile;
            // A line with nothing but a comment may leave the exercise without a template where
            // the program reader still gives a program. value_or puts an empty program in its
            // place, so the two can be compared.
            if (Gut)
                EXPECT_EQ(A.Vorlage.value_or(PD::TProgramm {}), Erwartet) << Zeile;
            else
                EXPECT_EQ(F, ErwartetF) << Zeile;
        }
    }
}

// The first line takes a comment and no-break spaces as a program's first line does.
TEST(Aufgabe, KopfWieEinProgrammkopf)
{
    for (const std::string Kopf : { "Brimlo-Aufgabe 1 # x", "Brimlo-Aufgabe 1#",
             "\tBrimlo-Aufgabe 1 ", "Brimlo-Aufgabe\xC2\xA0\x31",
             "\xE2\x80\xAF"
             "Brimlo-Aufgabe 1\xE2\x80\x87#" })
        Gelesen(Kopf + "\nTitel: T\nText: x\nFall: ->\n");
    // The 1 in the comment must not be mistaken for the version: it is cut off first, which leaves
    // "2" here and no version at all in the next check.
    EXPECT_EQ(Fehler("Brimlo-Aufgabe 2 # 1\n").Beschreibung,
        "unbekannte Version „2“ (dieses Brimlo liest Version 1)");
    EXPECT_EQ(Fehler("Brimlo-Aufgabe # 1\n").Beschreibung,
        "die Versionsnummer fehlt (die erste Zeile muss „Brimlo-Aufgabe 1“ lauten)");
}

TEST(Aufgabe, FalscheDateien)
{
    const std::string K = "Brimlo-Aufgabe 1\nTitel: T\nText: x\n";
    struct TFallTabelle {
        std::string Text;
        int Zeile;
        std::string Beschreibung;
    };
    const std::vector<TFallTabelle> Tabelle {
        { "", 0, "die Datei ist leer" },
        { "Brimlo-Programm 1\n01 stp\n", 1,
            "das ist ein Brimlo-Programm, keine Aufgabe (die erste Zeile muss „Brimlo-Aufgabe "
            "1“ lauten)" },
        { "Aufgabe\n", 1, "keine Brimlo-Aufgabe (die erste Zeile muss „Brimlo-Aufgabe 1“ lauten)" },
        { "Brimlo-Aufgabe 2\n", 1, "unbekannte Version „2“ (dieses Brimlo liest Version 1)" },
        { "Brimlo-Aufgabe 1\nText: x\nFall: ->\n", 0, "der Titel fehlt (eine Zeile „Titel: …“)" },
        { "Brimlo-Aufgabe 1\nTitel: T\nText:\nFall: ->\n", 0,
            "der Aufgabentext fehlt (mindestens eine Zeile „Text: …“)" },
        { K, 0, "die Aufgabe hat keinen Fall (mindestens eine Zeile „Fall: … -> …“)" },
        { K + "Titel: U\n", 4, "der Titel steht schon in Zeile 2" },
        { K + "Titl: U\n", 4,
            "unbekannte Angabe „Titl“ (erwartet: Titel, Text, Befehle, Zeilen, Schritte, Fall, "
            "Fall verborgen, Register 1, Register 2 oder SpeicherRegister)" },
        { K + "Hallo\n", 4,
            "unverständliche Zeile „Hallo“ (erwartet: „Titel:“, „Text:“, „Fall:“, eine "
            "Programmzeile wie „01 inc 1“ oder „Register 1: 2“)" },
        { K + std::string("Text: a\0b\n", 10), 4,
            "die Zeile enthält ein Nullbyte (ist das eine Textdatei?)" },
        { K + "Text: \xE4\n", 4,
            "die Zeile ist kein gültiges UTF-8 (die Datei wurde wohl in einer anderen Kodierung "
            "gespeichert)" },
        { K + "Befehle: inc mul\n", 4, "unbekannter Befehl „mul“" },
        { K + "Befehle:\n", 4,
            "nach „Befehle:“ fehlen die erlaubten Befehle (z. B. „Befehle: inc dec isz jmp stp“)" },
        { K + "Zeilen: 26\n", 4, "die Zeilenzahl „26“ liegt nicht zwischen 1 und 25" },
        { K + "Zeilen: 0\n", 4, "die Zeilenzahl „0“ liegt nicht zwischen 1 und 25" },
        { K + "Zeilen: sechs\n", 4, "ungültige Zeilenzahl „sechs“ (erwartet 1 bis 25)" },
        { K + "Schritte: 0\n", 4,
            "ungültige Schrittzahl „0“ (erwartet eine Zahl von 1 bis 999999999)" },
        { K + "Schritte: 5\nSchritte: 6\n", 5, "„Schritte:“ steht schon in Zeile 4" },
        { K + "Fall: R1=3 R1=5\n", 4, "„R1“ steht zweimal vor „->“" },
        { K + "Fall: R1=3\n", 4,
            "im Fall fehlt „->“ zwischen vorher und nachher (z. B. „Fall: R1=3 R2=2 -> R1=5“)" },
        { K + "Fall: -> R1=1 -> R1=2\n", 4, "„->“ steht zweimal im Fall" },
        { K + "Fall: R2=9 ->\n", 4, "die Lampenzahl „9“ für R2 liegt nicht zwischen 0 und 8" },
        { K + "Fall: SR=x ->\n", 4, "ungültige Lampenzahl „x“ für SR (erwartet 0 bis 8)" },
        { K + "Fall: R1 ->\n", 4, "bei „R1“ fehlt die Lampenzahl (z. B. R1=3)" },
        { K + "Fall: Eingabe=\"12345678\" ->\n", 4,
            "die Eingabe „12345678“ hat mehr als 7 Zeichen (so viele fasst das Eingabe Display)" },
        { K + "Fall: Eingabe=abc ->\n", 4,
            "der Text von „Eingabe“ gehört in Anführungszeichen (z. B. Eingabe=\"abc\")" },
        { K + "Fall: Eingabe=\"abc ->\n", 4,
            "das Anführungszeichen nach „Eingabe=“ wird nicht geschlossen" },
        { K + "Fall: Eingabe=\"a\"b ->\n", 4,
            "nach dem Text von „Eingabe=“ fehlt ein Leerzeichen" },
        { K + "Fall: Antwort=nein ->\n", 4,
            "der Text von „Antwort“ gehört in Anführungszeichen (z. B. Antwort=\"abc\" oder "
            "Antwort=abbrechen)" },
        { K + "Fall: -> Eingabe=\"a\"\n", 4, "„Eingabe“ kann nur vor „->“ stehen" },
        { K + "Fall: stp ->\n", 4, "„stp“ kann nur nach „->“ stehen" },
        { K + "Fall: -> stp Fehler\n", 4,
            "der Fall nennt mehr als ein Ende (stp, Fehler oder Endlosschleife)" },
        { K + "Fall: -> Fehler=\"\"\n", 4,
            "die Meldung von „Fehler=“ ist leer (für jeden Fehler nur „Fehler“ schreiben)" },
        // "Fehler" is never the endless-loop cut: a case that says so could pass a loop.
        { K + "Fall: -> Fehler=\"Computer: Fehler: Endlosschleife ab Zeile: 01!\"\n", 4,
            "„Fehler=“ kann keine Endlosschleife sein (dafür „Endlosschleife“ schreiben)" },
        { K + "Fall: -> Fehler=\"Computer: Fehler: Endlosschleife\"\n", 4,
            "„Fehler=“ kann keine Endlosschleife sein (dafür „Endlosschleife“ schreiben)" },
        { K + "Fall: -> DisplayStore=\"1234567890123456789012\"\n", 4,
            "der DisplayStore-Text „1234567890123456789…“ ist länger als die 21 Stellen des "
            "DisplayStore" },
        { K + "Fall: -> R1=5 # Kommentar\n", 4,
            "unbekannte Angabe „#“ im Fall (erwartet: R1=, R2=, SR=, Eingabe=, Antwort= vor "
            "„->“; R1=, R2=, SR=, DisplayStore=, stp, Fehler oder Endlosschleife danach)" },
    };
    for (const TFallTabelle& T : Tabelle) {
        const PD::TFehler F = Fehler(T.Text);
        EXPECT_EQ(F.Zeile, T.Zeile) << T.Text;
        EXPECT_EQ(F.Beschreibung, T.Beschreibung) << T.Text;
    }
    // Only the beginning is compared: the prefix with line number and file name, and the start of
    // the description in lower case.
    EXPECT_TRUE(Aufgabe::FehlerMeldung("a.brimlo-aufgabe", Fehler(K + "Titl: U\n"))
                    .starts_with("Datei: Fehler in Zeile 4 von „a.brimlo-aufgabe“: unbekannte"));
}

TEST(Aufgabe, SiebenZeichenWieDasEingabeDisplayZaehlt)
{
    // The input shows six characters but has eight code points, since the thumb carries a skin
    // tone and the e a combining accent. Counting code points would put it over the limit of 7 and
    // refuse the file.
    const TAufgabe A = Gelesen(
        "Brimlo-Aufgabe 1\nTitel: T\nText: x\nFall: Eingabe=\"äöüß👍🏽e\u0301\" ->\n");
    EXPECT_EQ(A.Faelle[0].Eingabe, "äöüß👍🏽e\u0301");
    WiederGleich(A);
}

}
