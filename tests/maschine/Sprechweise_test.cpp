// The spoken forms both front ends give a screen reader. The window's tests hold the table of
// the program's own messages; these are the edges of the rules themselves.
#include "Maschine.h"
#include "Sprechweise.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace Sprechweise;

TEST(Sprechweise, Sprechform)
{
    const std::pair<const char*, const char*> Faelle[] = {
        { "Computer: Fehler: Kein Befehl in Zeile: 01!",
            "Computer, Fehler, Kein Befehl in Zeile 01!" },
        { "Zeile:\t\n 7 und Ende:", "Zeile 7 und Ende" },
        { "a ; , ;b", "a, b" },
        { "Frage (ja/nein)?", "Frage, ja oder nein?" },
        { "Nr.! Nr.? Nr..", "Nr! Nr? Nr.." },
        // Only ASCII white space makes a pause; every kind is trimmed at the ends.
        { "\xC2\xA0\xE3\x80\x80 Gratuliere!   :)   ><> \xE2\x80\xA8", "Gratuliere!" },
        { "a:\xC2\xA0"
          "1",
            "a:\xC2\xA0"
            "1" },
        { "", "" },
    };
    for (const auto& [Text, Gesagt] : Faelle)
        EXPECT_EQ(Sprechform(Text), Gesagt) << Text;
}

TEST(Sprechweise, ZellenZeilenLampen)
{
    EXPECT_EQ(Zellensprache(Texte::Pfeil), "aktuelle Zeile");
    EXPECT_EQ(Zellensprache(Texte::Ausgefuehrt), "ausgeführt");
    EXPECT_EQ(Zeilensprache(2, "isz", "   1"), "Nächste Zeile 02, isz 1");
    EXPECT_EQ(Zeilensprache(25, "stp", ""), "Nächste Zeile 25, stp");
    EXPECT_EQ(Zeilensprache(3, "", ""), "Nächste Zeile 03, ohne Befehl");
    EXPECT_EQ(Lampenstand("Register 1", 2), "Register 1, 2 von 8 Lampen an");
}

// The display store is 21 places; what is said of it is its characters with every run of
// spaces counted, so that "HALLO   WELT" and "HALLO WELT" sound different.
TEST(Sprechweise, Anzeige)
{
    const auto Platz = [](std::string T) {
        T.resize(21, ' ');
        return T;
    };
    const std::pair<std::string, std::string> Ganz[] = {
        { Platz(""), "Anzeige leer" },
        { Platz("HALLO   WELT"), "Anzeige, HALLO, 3 Leerzeichen, WELT" },
        { Platz("HALLO WELT"), "Anzeige, HALLO WELT" },
        { Platz("  A"), "Anzeige, 2 Leerzeichen, A" },
        { Platz(" A"), "Anzeige, 1 Leerzeichen, A" },
        { std::string(21, 'X'), "Anzeige, " + std::string(21, 'X') },
    };
    for (const auto& [Store, Gesagt] : Ganz)
        EXPECT_EQ(Anzeige(Store), Gesagt) << Store;

    // Only the changed places, and each character whole: "ä" is two bytes of which only the
    // second differs from "à".
    const std::tuple<std::string, std::string, std::string> Teile[] = {
        { Platz(""), Platz(""), "" },
        { Platz(""), Platz("HALLO   WELT"), "Anzeige, HALLO, 3 Leerzeichen, WELT" },
        { Platz("HALLO"), Platz("HALLO   WELT"), "Anzeige, WELT" },
        { Platz("HALLO   WELT"), Platz(""), "Anzeige leer" },
        { Platz("AB   CD"), Platz("AB"), "Anzeige, 2 Leerzeichen" },
        { Platz("AB   CD"), Platz("AB     D"), "Anzeige, 2 Leerzeichen, D" },
        { Platz("X\xC3\xA0"), Platz("X\xC3\xA4"), "Anzeige, \xC3\xA4" },
    };
    for (const auto& [Vorher, Nachher, Gesagt] : Teile)
        EXPECT_EQ(AnzeigeGeaendert(Vorher, Nachher), Gesagt) << Vorher << " -> " << Nachher;
}

TEST(Sprechweise, RegisterUndAenderungen)
{
    TMaschine Vorher;
    Vorher.FormCreate();
    TMaschine Nachher = Vorher;
    EXPECT_TRUE(Aenderungen(Vorher, Nachher).empty());
    for (int i = 0; i < 5; ++i)
        Nachher.PlusClick(TReihe::Register2);
    Nachher.PlusClick(TReihe::SpeicherRegister);
    EXPECT_EQ(Register(Nachher),
        (std::vector<std::string> { "Register 1, 0 von 8 Lampen an",
            "Register 2, 5 von 8 Lampen an", "SpeicherRegister, 1 von 8 Lampen an" }));
    EXPECT_EQ(Aenderungen(Vorher, Nachher),
        (std::vector<std::string> {
            "Register 2, 5 von 8 Lampen an", "SpeicherRegister, 1 von 8 Lampen an" }));
    Nachher.SetzeEingabeDisplay("OK");
    Nachher.ButtonZeileClick(1);
    Nachher.BefehlClick(TBefehl::Lds);
    Nachher.ButtonZeileClick(3);
    Nachher.ButtonZeileClick(1);
    Nachher.BitBtnEinzelschrittClick();
    EXPECT_EQ(Aenderungen(Vorher, Nachher).back(), "Anzeige, OK");

    EXPECT_EQ(Sprungziel(4), "Sprungziel 04");
    EXPECT_EQ(Groesse(125), "Größe 125 Prozent");
    EXPECT_EQ(Kontrast(true), "Hoher Kontrast an");
    EXPECT_EQ(Kontrast(false), "Hoher Kontrast aus");
}

// The order both front ends say an action in, and what is left out: nothing empty, the
// Nachsatz not twice when the changes said it already.
TEST(Sprechweise, Nachaktion)
{
    using TListe = std::vector<std::string>;
    const std::string Reihe = "Register 1, 1 von 8 Lampen an";
    const std::tuple<const char*, const char*, TListe, std::string, TListe> Faelle[] = {
        { "Computer: Programm erfolgreich ausgeführt.", "Gratuliere!   :)   ><>",
            { "Register 2, 1 von 8 Lampen an", "Anzeige, HA, 2 Leerzeichen, LO" }, "",
            { "Computer, Programm erfolgreich ausgeführt.", "Gratuliere!",
                "Register 2, 1 von 8 Lampen an", "Anzeige, HA, 2 Leerzeichen, LO" } },
        { "Register: Im Register 1 sind 01 Lampen gezündet.", "", { Reihe }, Reihe,
            { "Register, Im Register 1 sind 01 Lampen gezündet.", Reihe } },
        // A full row changes nothing: its state is said all the same.
        { "Fehler", "", {}, "Register 1, 8 von 8 Lampen an",
            { "Fehler", "Register 1, 8 von 8 Lampen an" } },
        { "Auswahl: Zeilen-Nr.: 04 für jmp/lds-Befehl gewählt.", "   :)", { "" }, "Sprungziel 04",
            { "Auswahl, Zeilen-Nr. 04 für jmp oder lds-Befehl gewählt.", "Sprungziel 04" } },
        { "", "", {}, "", {} },
    };
    for (const auto& [Meldung, Seite, Dazu, Nachsatz, Erwartet] : Faelle)
        EXPECT_EQ(Nachaktion(Meldung, Seite, Dazu, Nachsatz), Erwartet) << Meldung;

    TMaschine M;
    M.FormCreate();
    EXPECT_EQ(NaechsteZeile(M), "");
    M.ButtonZeileClick(1);
    M.BefehlClick(TBefehl::Inc);
    M.RegisterClick(2);
    M.BitBtnEinzelschrittClick();
    EXPECT_EQ(NaechsteZeile(M), "Nächste Zeile 02, ohne Befehl");
    EXPECT_EQ(Reihenstand(M, TReihe::Register2), "Register 2, 1 von 8 Lampen an");
    EXPECT_EQ(Reihenstand(M, TReihe::SpeicherRegister), "SpeicherRegister, 0 von 8 Lampen an");
}

}
