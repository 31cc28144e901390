// Checking solutions: a right one passes every case, a wrong one fails with the sentence that
// says what was expected and what happened, rules come first, steps are counted as the run
// executes them, ids takes its answers from the case, and the checked machine stays as it was.
#include "MaschineHilfe.h"
#include "Pruefung.h"

#include <gtest/gtest.h>

namespace {

namespace PD = Programmdatei;
using namespace Pruefung;

// The four cases are chosen so that partial solutions pass some of them: 0+0 is already right for
// a program that does nothing, the third also demands an emptied Register 2, and the fourth is
// hidden. The limits of 6 lines and 60 steps, and the short command list, are what the rule tests
// below run into.
const std::string Addieren = "Brimlo-Aufgabe 1\n"
                             "Titel: Addieren\n"
                             "Text: Zähle Register 2 zu Register 1 dazu.\n"
                             "Befehle: isz jmp dec inc stp\n"
                             "Zeilen: 6\n"
                             "Schritte: 60\n"
                             "Fall: R1=3 R2=2 -> R1=5\n"
                             "Fall: R1=0 R2=0 -> R1=0\n"
                             "Fall: R1=0 R2=4 -> R1=4 R2=0\n"
                             "Fall verborgen: R1=4 R2=4 -> R1=8\n";

const std::string Musterloesung = "Brimlo-Programm 1\n"
                                  "Register 1: 7\n" // lamp lines of a solution do not count
                                  "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n06 jmp 01\n";

// Uses EXPECT rather than ASSERT because a gtest ASSERT cannot be used in a function that returns
// a value. On a read error the test is marked failed, with the reader's message, and goes on with
// whatever the exercise holds by then.
Aufgabe::TAufgabe Lies(const std::string& Text)
{
    Aufgabe::TAufgabe A;
    PD::TFehler F;
    EXPECT_TRUE(Aufgabe::Lesen(Text, A, F)) << PD::FehlerMeldung("x", F);
    return A;
}

TErgebnis Pruefe(const std::string& Aufgabe, const std::string& Programmzeilen)
{
    return PruefenDatei(Lies(Aufgabe), "l.brimlo", "Brimlo-Programm 1\n" + Programmzeilen);
}

TEST(Pruefung, MusterloesungBesteht)
{
    const TErgebnis E = PruefenDatei(Lies(Addieren), "l.brimlo", Musterloesung);
    EXPECT_TRUE(E.Bestanden);
    EXPECT_EQ(E.FaelleBestanden, 4);
    // Must be an ASSERT: the checks below index into the list and would read past its end if cases
    // were missing.
    ASSERT_EQ(E.Faelle.size(), 4u);
    // Five steps a lamp, then isz and stp.
    EXPECT_EQ(E.Faelle[0].Schritte, 12u);
    EXPECT_EQ(E.Faelle[1].Schritte, 2u);
    // Sum over all cases, the hidden one included: 2 lamps cost 2*5+2 = 12 steps, none cost 2, and
    // 4 lamps cost 4*5+2 = 22, twice.
    EXPECT_EQ(E.Schritte, 12u + 2 + 22 + 22);
    EXPECT_EQ(E.Faelle[0].Satz, "Fall 1: bestanden.");
    EXPECT_EQ(E.Faelle[3].Satz, "Fall 4 (verborgen): bestanden.");
    // The window's wording of a passed hidden case matches the full sentence except for the
    // closing full stop.
    EXPECT_EQ(FensterSatz(E.Faelle[3]), "Fall 4 (verborgen): bestanden");
    EXPECT_EQ(E.ErsterFehler(), "");
    EXPECT_EQ(Zusammenfassung(E), "Alle 4 Fälle bestanden: Aufgabe gelöst!");
}

TEST(Pruefung, FalscheLoesungenUndIhreSaetze)
{
    struct TFall {
        std::string Aufgabe;
        std::string Programm;
        // Left empty for a solution that should pass; the loop below derives the expected verdict
        // from that.
        std::string ErsterFehler;
        std::string Zusammenfassung;
    };
    // The same exercise with a tighter step limit. The 12 is the length of "Schritte: 60". The
    // sample solution needs 12 steps for the first case, so it breaks the limit there, while 0+0
    // with its 2 steps still passes.
    const std::string Schritte10 = [] {
        std::string A = Addieren;
        A.replace(A.find("Schritte: 60"), 12, "Schritte: 10");
        return A;
    }();
    // Carries no Befehle, Zeilen or Schritte line, so the rows built on it are judged by their
    // cases alone. Each row appends its own case lines.
    const std::string Echo = "Brimlo-Aufgabe 1\nTitel: Echo\nText: x\n";
    // The lds operands are columns: HALLO written at 1, 8 and 15 leaves two blanks between the
    // words, and the three-letter "neu" leaves four. The expected texts below depend on this
    // spacing.
    const std::string TextProgramm = "01 cds\n02 ids\n03 lds 01\n04 lds 08\n05 lds 15\n06 stp\n";
    // The summary counts passed cases even when a rule is broken. The seven-line variant with a
    // spare stp passes 4 of 4 and still fails on its length, and a single rex gets 0+0 and 0+4
    // right although the command is forbidden. The sentences also cover the singular: "1 Lampe",
    // "1 Fall", "Der Fall ist bestanden".
    const std::vector<TFall> Tabelle {
        { Addieren, "01 stp\n", "Fall 1: Register 1 hat 3 Lampen statt 5.",
            "1 von 4 Fällen bestanden." },
        { Addieren, "01 dec 2\n02 inc 1\n03 jmp 01\n",
            "Fall 1: endet mit „Computer: Fehler: Register 2: Unterschreitung durch dec-Befehl!“ "
            "statt mit stp.",
            "0 von 4 Fällen bestanden." },
        { Addieren, "01 jmp 01\n", "Fall 1: wird als Endlosschleife abgebrochen (ab Zeile 01).",
            "0 von 4 Fällen bestanden." },
        { Addieren, "01 rex\n02 stp\n",
            "Zeile 01: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt.",
            "2 von 4 Fällen bestanden." },
        { Addieren, "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n06 jmp 01\n07 stp\n",
            "7 Zeilen, erlaubt sind 6.", "4 von 4 Fällen bestanden." },
        { Schritte10, "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n06 jmp 01\n",
            "Fall 1: braucht 12 Schritte, erlaubt sind 10.", "1 von 4 Fällen bestanden." },
        { Addieren, "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n06 inc 1\n07 jmp 01\n",
            "7 Zeilen, erlaubt sind 6.", "1 von 4 Fällen bestanden." },
        { Echo + "Fall: Antwort=\"HALLO\" -> DisplayStore=\"HALLO\"\n", TextProgramm,
            "Fall 1: DisplayStore zeigt „HALLO  HALLO  HALLO“ statt „HALLO“.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> DisplayStore=\"HALLO\"\n", TextProgramm,
            "Fall 1: fragt öfter nach einer Eingabe, als der Fall Antworten hat.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> DisplayStore=\"HALLO\"\n", "01 stp\n",
            "Fall 1: DisplayStore ist leer statt „HALLO“.", "0 von 1 Fall bestanden." },
        { Echo + "Fall: Eingabe=\"ab\" -> DisplayStore=\"\"\n", "01 lds 03\n02 stp\n",
            "Fall 1: DisplayStore zeigt „  ab“ statt leer zu sein.", "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> Endlosschleife\n", "01 stp\n",
            "Fall 1: endet mit stp statt als Endlosschleife abgebrochen zu werden.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> Endlosschleife\n", "01 dec 1\n",
            "Fall 1: endet mit „Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!“ "
            "statt als Endlosschleife abgebrochen zu werden.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> Fehler\n", "01 stp\n", "Fall 1: endet mit stp statt mit einem Fehler.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> Fehler\n", "01 jmp 01\n",
            "Fall 1: wird als Endlosschleife abgebrochen (ab Zeile 01) statt mit einem Fehler zu "
            "enden.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> Fehler=\"Computer: Fehler: Kein Befehl in Zeile: 02!\"\n", "01 nop\n",
            "", "Der Fall ist bestanden: Aufgabe gelöst!" },
        { Echo + "Fall: -> Fehler=\"Computer: Fehler: Kein Befehl in Zeile: 02!\"\n", "02 nop\n",
            "Fall 1: endet mit „Computer: Fehler: Kein Befehl in Zeile: 01!“ statt mit "
            "„Computer: Fehler: Kein Befehl in Zeile: 02!“.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: -> SR=1\n", "01 stp\n", "Fall 1: SpeicherRegister hat 0 Lampen statt 1.",
            "0 von 1 Fall bestanden." },
        { Echo + "Fall: SR=1 -> R2=0\n", "01 lod 2\n02 stp\n",
            "Fall 1: Register 2 hat 1 Lampe statt 0.", "0 von 1 Fall bestanden." },
        // Cancel returns the box's initial text, which leaves lds nothing to show.
        { Echo
                + "Fall: Antwort=abbrechen -> Fehler=\"Computer: Fehler: Keine Zeichen in "
                  "\"\"Eingabe Display\"\"!\"\n"
                + "Fall: Eingabe=\"alt\" Antwort=\"neu\" Antwort=\"mehr\" -> "
                  "DisplayStore=\"neu    neu    neu\"\n",
            TextProgramm, "", "Alle 2 Fälle bestanden: Aufgabe gelöst!" },
    };
    for (const TFall& F : Tabelle) {
        const TErgebnis E = Pruefe(F.Aufgabe, F.Programm);
        EXPECT_TRUE(E.Lesbar);
        EXPECT_EQ(E.ErsterFehler(), F.ErsterFehler) << F.Programm;
        // A solution passes exactly when there is no first failure to report, so a broken rule
        // alone is enough to fail it. The program text is streamed out to show which row went
        // wrong.
        EXPECT_EQ(E.Bestanden, F.ErsterFehler.empty()) << F.Programm;
        EXPECT_EQ(Zusammenfassung(E), F.Zusammenfassung) << F.Programm;
    }
}

// Every instruction executed counts, stp and a failing one too; a cut counts up to the cut.
TEST(Pruefung, SchritteBisZumEnde)
{
    // The case expects nothing after the arrow and only sets Register 1 to 2, because this test
    // looks at step counts and endings, not at the verdict.
    const std::string A = "Brimlo-Aufgabe 1\nTitel: T\nText: x\nFall: R1=2 -> \n";
    const struct {
        std::string Programm;
        std::uint64_t Schritte;
        TLaufende Ende;
    } Tabelle[] {
        { "01 stp\n", 1, TLaufende::Stp },
        { "01 jmp 01\n", 1, TLaufende::Endlosschleife },
        { "01 nop\n02 jmp 01\n", 2, TLaufende::Endlosschleife },
        { "01 dec 1\n02 jmp 01\n", 5, TLaufende::Fehler },
        { "01 inc 2\n", 2, TLaufende::Fehler },
        { "01 cds\n02 ids\n03 stp\n", 2, TLaufende::ZuVieleFragen },
    };
    for (const auto& F : Tabelle) {
        const TErgebnis E = Pruefe(A, F.Programm);
        ASSERT_EQ(E.Faelle.size(), 1u);
        EXPECT_EQ(E.Faelle[0].Schritte, F.Schritte) << F.Programm;
        EXPECT_EQ(E.Faelle[0].Ende, F.Ende) << F.Programm;
        EXPECT_EQ(E.Schritte, F.Schritte) << F.Programm;
    }
}

TEST(Pruefung, RegelnZuerstFaelleTrotzdemGezaehlt)
{
    // Two rex cancel out, so the registers end as they began and only 0+0 is right.
    const TErgebnis E = Pruefe(Addieren, "01 rex\n02 rex\n03 nop\n04 stp\n");
    // One entry per offending line, in line order; the second rex is reported again rather than
    // merged with the first.
    EXPECT_EQ(E.Regelverstoesse,
        (std::vector<std::string> { "Zeile 01: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt.",
            "Zeile 02: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt.",
            "Zeile 03: Befehl „nop“ ist in dieser Aufgabe nicht erlaubt." }));
    ASSERT_EQ(E.Faelle.size(), 4u);
    EXPECT_EQ(E.FaelleBestanden, 1); // only 0+0 comes out right
    EXPECT_EQ(E.Faelle[0].Satz, "Fall 1: Register 1 hat 3 Lampen statt 5.");
    // Forbidden commands are still executed and counted: rex, rex, nop, stp.
    EXPECT_EQ(E.Faelle[0].Schritte, 4u);
    EXPECT_FALSE(E.Bestanden);
}

TEST(Pruefung, VerborgenerFallImFensterNurAlsUrteil)
{
    const TErgebnis E = Pruefe(Addieren, "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n");
    ASSERT_EQ(E.Faelle.size(), 4u);
    EXPECT_EQ(E.Faelle[3].Satz,
        "Fall 4 (verborgen): endet mit „Computer: Fehler: Kein Befehl in Zeile: 06!“ statt mit "
        "stp.");
    // The window gives only the verdict for a hidden case, so its cause stays in Satz. A visible
    // case shows its full sentence.
    EXPECT_EQ(FensterSatz(E.Faelle[3]), "Fall 4 (verborgen): nicht bestanden");
    EXPECT_EQ(FensterSatz(E.Faelle[0]), E.Faelle[0].Satz);
}

TEST(Pruefung, UnlesbareLoesungIstFehler)
{
    const TErgebnis E = PruefenDatei(Lies(Addieren), "l.brimlo", "Brimlo-Programm 1\n01 jmpp\n");
    EXPECT_FALSE(E.Lesbar);
    EXPECT_FALSE(E.Bestanden);
    // No case is run when the solution cannot be read, so callers must not index into Faelle
    // without looking at Lesbar or the size first.
    EXPECT_TRUE(E.Faelle.empty());
    EXPECT_EQ(E.Lesefehler, "Datei: Fehler in Zeile 2 von „l.brimlo“: unbekannter Befehl „jmpp“.");
    // With neither rule breaches nor cases to report, the read error takes the place of the first
    // failure.
    EXPECT_EQ(E.ErsterFehler(), E.Lesefehler);
}

// A run that keeps asking with answers that change nothing is cut by the machine's own loop
// rule; a long answer list cannot keep it going for ever either.
// An exercise built without the reader (which refuses it) may still expect the cut's own text:
// the cut is never the failure a case expects.
TEST(Pruefung, FehlerTrifftNieDieEndlosschleife)
{
    // The case is read with a bare "Fehler" and gets its expected text by hand afterwards, since
    // the reader would turn that text down.
    Aufgabe::TAufgabe A = Lies("Brimlo-Aufgabe 1\nTitel: T\nText: x\nFall: -> Fehler\n");
    A.Faelle[0].Meldung = "Computer: Fehler: Endlosschleife ab Zeile: 01!";
    const TErgebnis E = PruefenDatei(A, "l.brimlo", "Brimlo-Programm 1\n01 jmp 01\n");
    EXPECT_FALSE(E.Bestanden);
    EXPECT_EQ(E.ErsterFehler(),
        "Fall 1: wird als Endlosschleife abgebrochen (ab Zeile 01) statt mit „Computer: Fehler: "
        "Endlosschleife ab Zeile: 01!“ zu enden.");
}

TEST(Pruefung, FragenOhneEndeHaengtNicht)
{
    std::string A = "Brimlo-Aufgabe 1\nTitel: T\nText: x\nFall:";
    // Every answer is the same, so the machine soon returns to a state it has already been in. The
    // expected ending shows that the cut comes before the 1000 answers run out; otherwise the run
    // would end as ZuVieleFragen.
    for (int i = 0; i < 1000; ++i)
        A += " Antwort=\"x\"";
    A += " -> Endlosschleife\n";
    const TErgebnis E = Pruefe(A, "01 ids\n02 jmp 01\n");
    EXPECT_TRUE(E.Bestanden) << E.ErsterFehler();
    EXPECT_EQ(E.Faelle[0].Ende, TLaufende::Endlosschleife);
}

TEST(Pruefung, FensterBleibtUnveraendert)
{
    TMaschine M = Hilfe::Gestartet();
    Hilfe::Schreibe(M,
        { { 1, "isz", Hilfe::R2 }, { 2, "jmp", Hilfe::L(4) }, { 3, "stp" }, { 4, "dec", Hilfe::R2 },
            { 5, "inc", Hilfe::R1 }, { 6, "jmp", Hilfe::L(1) } });
    // These differ from the start values of every case, so a check that ran on this machine itself
    // would show in the comparison below.
    Hilfe::SetzeRegister(M, 1, 2, 3);
    M.SetzeEingabeDisplay("abc");
    // The two clicks add operating state beyond program, registers and input, which the check has
    // to leave alone as well.
    M.BitBtnEinzelschrittClick();
    M.ButtonJmpClick();
    const Hilfe::TZustand Vorher = Hilfe::Zustand(M);
    const TErgebnis E = PruefenMaschine(Lies(Addieren), M);
    EXPECT_TRUE(E.Bestanden) << E.ErsterFehler();
    EXPECT_EQ(Hilfe::Zustand(M), Vorher);
}

// "Fall einstellen" leaves the machine where the checker starts the case: a click on Start then
// ends exactly as the check did.
TEST(Pruefung, FallEinstellenWieDerPruefer)
{
    const Aufgabe::TAufgabe A = Lies("Brimlo-Aufgabe 1\nTitel: T\nText: x\n"
                                     "Fall: R1=2 SR=5 Eingabe=\"äb\" -> R1=3\n"
                                     "Fall: R2=1 -> R1=3\n");
    TMaschine M = Hilfe::Gestartet();
    Hilfe::Schreibe(M, { { 1, "inc", Hilfe::R1 }, { 2, "lds", Hilfe::L(2) }, { 3, "stp" } });
    // Leftovers that setting the case must clear: Register 2 is not named in the first case and
    // has to become 0, not stay at 1.
    Hilfe::SetzeRegister(M, 7, 1, 1);
    M.SetzeEingabeDisplay("alt");
    M.BitBtnEinzelschrittClick();
    M.ButtonLdsClick(); // line capture pending
    // Makes sure the capture really is pending; without it the comparison below would not show
    // that FallEinstellen ends it.
    ASSERT_TRUE(M.Jumpschalter);
    const TErgebnis E = PruefenMaschine(A, M);

    // The last argument is the number shown in the message, counted from 1, while the list index
    // counts from 0.
    FallEinstellen(M, A.Faelle[0], 1);
    TMaschine Erwartet = Hilfe::Gestartet();
    Hilfe::Schreibe(Erwartet, { { 1, "inc", Hilfe::R1 }, { 2, "lds", Hilfe::L(2) }, { 3, "stp" } });
    Hilfe::SetzeRegister(Erwartet, 2, 0, 5);
    Erwartet.SetzeEingabeDisplay("äb");
    Hilfe::TZustand Soll = Hilfe::Zustand(Erwartet);
    // These two fields are set by hand because they are where the prepared machine is meant to
    // differ from a freshly started one; everything else must match.
    Soll.Meldung = "Aufgabe: Fall 1 eingestellt.";
    Soll.Seitentext = "";
    EXPECT_EQ(Hilfe::Zustand(M), Soll);

    // Runs inc, lds and stp from the prepared state. The results are compared with the check made
    // earlier, not with fixed values, so the two ways of running a case cannot drift apart
    // unnoticed.
    M.BitBtnStartClick();
    EXPECT_EQ(M.Register1Zaehler, E.Faelle[0].Zaehler[0]);
    EXPECT_EQ(M.DisplayStore(), E.Faelle[0].DisplayStore);
    EXPECT_EQ(M.Meldung(), E.Faelle[0].Meldung);
    EXPECT_EQ(M.LaufSchritte(), E.Faelle[0].Schritte);

    // A case without Eingabe empties the display, as the checker's fresh machine has it.
    FallEinstellen(M, A.Faelle[1], 2);
    EXPECT_EQ(M.EingabeDisplay(), "");
    EXPECT_EQ(M.Register2Zaehler, 1);
    // The run before left 3 lamps here; a register the case does not name goes back to 0.
    EXPECT_EQ(M.Register1Zaehler, 0);
}

}
