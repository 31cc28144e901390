// The sentences and titles both front ends show: the menus' titles of examples and exercises,
// what opening and saving say, and a case's texts.
#include "Lektionstexte.h"

#include <gtest/gtest.h>

namespace {

using namespace Lektionstexte;

struct TTitelfall {
    const char* Wozu;
    std::string Bytes;
    const char* Datei;
    const char* Titel;
};

TEST(Lektionstexte, BeispieltitelAusKommentarOderDateiname)
{
    // The comment begins only after 4100 blanks and a line break, past the first 4096 bytes, so
    // the last case must fall back to the file name: 09-weit.brimlo gives "weit".
    const std::string Weit = std::string(4100, ' ') + "\n# Zu spät: nie gelesen\n";
    // Blanks around a title go, and a comment that leaves nothing, such as "# :", is passed over
    // for the next one. With no usable comment the name serves, without folder, number and ending
    // and with _ and - as blanks: 03_-x-y.brimlo gives "x y".
    const TTitelfall Faelle[] = {
        { "Kommentar bis zum Doppelpunkt", "Brimlo-Programm 1\n# Addieren: R1 := R1 + R2\n",
            "02-addieren.brimlo", "Addieren" },
        { "Leerraum und CR ringsum", "\t#   Zählen \t: x\r\n", "a.brimlo", "Zählen" },
        { "leerer Kommentar zählt nicht", "#\n# :\n#  Zweiter\n", "a.brimlo", "Zweiter" },
        { "Doppelpunkt gleich nach # bleibt", "#: Lied\n", "a.brimlo", ": Lied" },
        { "ohne Kommentar: Name ohne Nummer", "01 inc 1\n", "/o/07-text_anzeigen.brimlo",
            "text anzeigen" },
        { "unlesbar", "", "03_-x-y.brimlo", "x y" },
        { "nur Nummer: der ganze Name", "", "12-.brimlo", "12-.brimlo" },
        { "nur die ersten 4096 Bytes", Weit, "09-weit.brimlo", "weit" },
    };
    // EXPECT lets the loop run on after a mismatch, and Wozu in the output tells which row it was.
    for (const TTitelfall& F : Faelle)
        EXPECT_EQ(Beispieltitel(F.Bytes, F.Datei), F.Titel) << F.Wozu;
    // A long title is cut as the status bar cuts names.
    EXPECT_EQ(Beispieltitel("# " + std::string(70, 'x'), "a.brimlo"),
        Programmdatei::Harmlos(std::string(70, 'x'), 60));
}

TEST(Lektionstexte, AufgabentitelUndFenstertitel)
{
    const std::string Aufgabe = "Brimlo-Aufgabe 1\nTitel: Leeren\nText: t\nFall: R1=1 -> R1=0\n";
    EXPECT_EQ(Aufgabentitel(Aufgabe, "/x/01-leeren.brimlo-aufgabe"), "Leeren");
    // The fallback drops folder and ending but keeps the number, unlike Beispieltitel, which turns
    // 09-weit.brimlo into "weit".
    EXPECT_EQ(Aufgabentitel("kaputt", "/x/01-leeren.brimlo-aufgabe"), "01-leeren");
    const TAufgabeGelesen G = AufgabeLesen(Aufgabe, "a.brimlo-aufgabe");
    // ASSERT, because the next check dereferences G.Aufgabe, which is empty when the text can't be
    // read.
    ASSERT_TRUE(G.Aufgabe);
    EXPECT_EQ(Fenstertitel(*G.Aufgabe), "Aufgabe: Leeren");
    EXPECT_EQ(G.Meldung, "Datei: Aufgabe „a.brimlo-aufgabe“ geöffnet.");
    // The program line "01 stp" ahead of the Fall line is the template; it is what adds the second
    // half of the message.
    const TAufgabeGelesen Vorlage
        = AufgabeLesen("Brimlo-Aufgabe 1\nTitel: T\nText: t\n01 stp\nFall: R1=1 -> R1=1\n", "v");
    EXPECT_EQ(Vorlage.Meldung, "Datei: Aufgabe „v“ geöffnet, ihre Vorlage ist geladen.");
    EXPECT_FALSE(AufgabeLesen("kaputt", "k").Aufgabe);
}

TEST(Lektionstexte, MeldungenDesOeffnensUndSpeicherns)
{
    const std::string Programm = "Brimlo-Programm 1\n01 stp\n";
    EXPECT_EQ(ProgrammLesen(Programm, "a.brimlo", TQuelle::Datei).Meldung,
        "Datei: Programm „a.brimlo“ geöffnet.");
    EXPECT_EQ(
        ProgrammLesen(Programm, "b", TQuelle::Beispiel).Meldung, "Datei: Beispiel „b“ geöffnet.");
    EXPECT_EQ(ProgrammLesen(Programm, "c", TQuelle::Sicherung).Meldung,
        "Datei: Letztes Programm wiederhergestellt.");
    const TProgrammGelesen Kaputt = ProgrammLesen("Unsinn", "k.brimlo", TQuelle::Datei);
    EXPECT_FALSE(Kaputt.Programm);
    // Only the start is compared here; the reason after the colon is checked word for word in
    // Programmdatei_test.cpp.
    EXPECT_TRUE(Kaputt.Meldung.starts_with("Datei: Fehler in Zeile 1 von „k.brimlo“: "))
        << Kaputt.Meldung;
    EXPECT_EQ(ProgrammGespeichert("s.brimlo"), "Datei: Programm in „s.brimlo“ gespeichert.");
    EXPECT_EQ(NichtGelesen("n", "Zugriff verweigert"),
        "Datei: Fehler: „n“ kann nicht gelesen werden: Zugriff verweigert.");
    EXPECT_EQ(NichtGespeichert("n", "Datenträger voll"),
        "Datei: Fehler: „n“ kann nicht gespeichert werden: Datenträger voll.");
    EXPECT_EQ(Anzeigename("a\nb"), Programmdatei::Harmlos("a\nb", 60));
}

TEST(Lektionstexte, TexteEinesFalls)
{
    const TAufgabeGelesen G = AufgabeLesen("Brimlo-Aufgabe 1\nTitel: T\nText: t\n"
                                           "Fall: R1=2 -> R1=0\nFall: -> R2=1\n"
                                           "Fall verborgen: R1=5 -> R1=0\n",
        "a");
    ASSERT_TRUE(G.Aufgabe);
    const auto& F = G.Aufgabe->Faelle;
    // The second argument is the number shown, counted from 1, while Faelle is indexed from 0, so
    // F[0] goes with 1.
    const TFalltexte Offen = Falltexte(F[0], 1);
    EXPECT_EQ(Offen.Name, "Fall 1");
    EXPECT_EQ(Offen.Vorher, Aufgabe::VorherText(F[0]));
    // The second Fall line has nothing before its arrow, which reads as all lamps off, not as an
    // error.
    EXPECT_EQ(Falltexte(F[1], 2).Vorher, "alle Lampen aus");
    const TFalltexte Verborgen = Falltexte(F[2], 3);
    EXPECT_EQ(Verborgen.Vorher, "verborgen");
    EXPECT_EQ(Verborgen.Erwartet, "verborgen");
    EXPECT_EQ(FallEinstellenBeschreibung(2), "Stellt Fall 2 im Hauptfenster ein.");
    // 0 stands for a hidden case; the numbers shown start at 1, so the two can't clash.
    EXPECT_EQ(FallEinstellenBeschreibung(0), "Ein verborgener Fall lässt sich nicht einstellen.");
}

}
