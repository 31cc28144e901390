// The cases and the verdict of an exercise as a screen reader hears them: no symbols of the
// file's notation, the spaces of a text counted, a hidden case never spelt out.
#include "Fallsprache.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Wraps the given case lines in a minimal exercise file and parses it, so the tests use the real
// reader. The list of allowed instructions in the header matters to the test of the verdict: rex
// is not in it.
Aufgabe::TAufgabe Lies(const std::string& Faelle)
{
    Aufgabe::TAufgabe A;
    Programmdatei::TFehler F;
    const std::string Datei
        = "Brimlo-Aufgabe 1\nTitel: T\nText: t\nBefehle: isz jmp dec inc stp\n" + Faelle;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
    // read the caller still gets A, so it has to check before it indexes.
    EXPECT_TRUE(Aufgabe::Lesen(Datei, A, F)) << F.Beschreibung;
    return A;
}

TEST(Fallsprache, Seiten)
{
    // Each entry pairs a case line with its two spoken sides. Runs of spaces are counted, as is a
    // single one at the start of a text; a single space between words stays. Quotes are dropped
    // and a colon becomes a comma. An empty left side means all lamps off, an empty right side
    // just stp.
    const std::pair<const char*, std::pair<const char*, const char*>> Faelle[] = {
        { "Fall: R1=3 R2=2 -> R1=0 R2=5\n",
            { "vorher Register 1 3, Register 2 2", "erwartet Register 1 0, Register 2 5" } },
        { "Fall: -> \n", { "vorher alle Lampen aus", "erwartet stp" } },
        { "Fall: SR=1 Eingabe=\"HALLO\" Antwort=\"a  b\" Antwort=abbrechen -> "
          "DisplayStore=\"HALLO   WELT\" stp\n",
            { "vorher SpeicherRegister 1, Eingabe HALLO, Antwort a, 2 Leerzeichen, b, "
              "Antwort abbrechen",
                "erwartet DisplayStore HALLO, 3 Leerzeichen, WELT, stp" } },
        { "Fall: Eingabe=\"\" -> Fehler=\"Computer: Fehler: Keine Zeichen in \"\"Eingabe "
          "Display\"\"!\"\n",
            { "vorher Eingabe leer",
                "erwartet Fehler Computer, Fehler, Keine Zeichen in Eingabe Display!" } },
        { "Fall: Eingabe=\" x\" -> Endlosschleife\n",
            { "vorher Eingabe 1 Leerzeichen, x", "erwartet Endlosschleife" } },
        { "Fall verborgen: R1=4 -> R1=8\n", { "vorher verborgen", "erwartet verborgen" } },
    };
    for (const auto& [Zeile, Gesagt] : Faelle) {
        const Aufgabe::TAufgabe A = Lies(Zeile);
        ASSERT_EQ(A.Faelle.size(), 1u) << Zeile;
        EXPECT_EQ(Fallsprache::Vorher(A.Faelle[0]), Gesagt.first) << Zeile;
        EXPECT_EQ(Fallsprache::Erwartet(A.Faelle[0]), Gesagt.second) << Zeile;
    }
    // The number comes from the caller: this is the only case of its exercise, yet it is read as
    // Fall 2.
    EXPECT_EQ(Fallsprache::Fall(Lies("Fall: R1=3 -> R1=0\n").Faelle[0], 2),
        "Fall 2, vorher Register 1 3, erwartet Register 1 0");
}

// The summary, then the first line the window lists as failed: a broken rule before any case,
// a hidden case only by its number.
TEST(Fallsprache, Urteil)
{
    Programmdatei::TProgramm Leer;
    Programmdatei::TProgramm Loesung;
    Programmdatei::TFehler F;
    // Moves register 1 to register 2 lamp by lamp: with 2 and 1 it takes two rounds and ends with
    // 0 and 3. Once register 1 is empty, isz skips the jmp and reaches stp.
    ASSERT_TRUE(Programmdatei::Lesen("Brimlo-Programm 1\n01 isz 1\n02 jmp 04\n03 stp\n"
                                     "04 dec 1\n05 inc 2\n06 jmp 01\n",
        Loesung, F));
    ASSERT_TRUE(Programmdatei::Lesen("Brimlo-Programm 1\n01 stp\n", Leer, F));
    Programmdatei::TProgramm Verboten = Leer;
    Verboten.Befehl[1] = "   rex";
    const Aufgabe::TAufgabe A
        = Lies("Fall: R1=0 R2=0 -> R1=0 R2=0\nFall: R1=2 R2=1 -> R1=0 R2=3\n");
    const Aufgabe::TAufgabe Verborgen
        = Lies("Fall: R1=0 -> R2=0\nFall verborgen: R1=2 R2=1 -> R1=0 R2=3\n");
    EXPECT_EQ(Fallsprache::Urteil(Pruefung::Pruefen(A, Loesung)),
        "Alle 2 Fälle bestanden, Aufgabe gelöst!");
    // The program that only stops passes the first case, where nothing has to change. In the
    // second both registers are wrong, but only the first difference is spoken.
    EXPECT_EQ(Fallsprache::Urteil(Pruefung::Pruefen(A, Leer)),
        "1 von 2 Fällen bestanden. Fall 2, Register 1 hat 2 Lampen statt 0.");
    EXPECT_EQ(Fallsprache::Urteil(Pruefung::Pruefen(Verborgen, Leer)),
        "1 von 2 Fällen bestanden. Fall 2, verborgen, nicht bestanden");
    const std::string Regel = Fallsprache::Urteil(Pruefung::Pruefen(A, Verboten));
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the sentence open.
    EXPECT_EQ(Regel.rfind("0 von 2 Fällen bestanden. Zeile 01, Befehl", 0), 0u) << Regel;
}

}
