// The help's list from the actions a front end hands over: menu paths, accelerators, hidden
// and disabled entries with their notes, lists of names as one row, the window's own keys only
// where the menu does not show them, and the keys that belong to no action; and the guide.
#include "Hilfeinhalt.h"

#include <gtest/gtest.h>

namespace {

using namespace Hilfeinhalt;

TAktion Aktion(std::string Text, std::vector<std::string> Tasten = {})
{
    TAktion A;
    A.Text = std::move(Text);
    A.Tasten = std::move(Tasten);
    return A;
}

using TTripel = std::tuple<std::string, std::string, std::string>;

std::vector<TTripel> AlsTripel(const std::vector<TZeile>& Z, std::size_t Ohne = 0)
{
    std::vector<TTripel> Ist;
    for (std::size_t i = 0; i + Ohne < Z.size(); ++i)
        Ist.emplace_back(Z[i].Aktion, Z[i].Tasten, Z[i].Hinweis);
    return Ist;
}

constexpr std::size_t AnzahlEigentasten = std::size(Eigentasten);

TEST(Hilfeinhalt, ZeilenAusMenueUndFenstertasten)
{
    TAktion Groesse = Aktion("&Größe");
    Groesse.IstMenue = true;
    Groesse.Untermenue = { Aktion("150 %", { "Ctrl++", "Ctrl+=" }), Aktion("&&Klein") };
    TAktion Leer = Aktion("Leer");
    Leer.IstMenue = true;
    TAktion Trenner;
    Trenner.Trenner = true;
    TAktion Versteckt = Aktion("Prüfen", { "F5" });
    Versteckt.Sichtbar = false;
    Versteckt.Name = "AktionAufgabePruefen";
    TAktion VerstecktOhneTaste = Aktion("Keine Kopie");
    VerstecktOhneTaste.Sichtbar = false;
    TAktion Gesperrt = Aktion("Zurück", { "Ctrl+Z" });
    Gesperrt.Moeglich = false;
    Gesperrt.Name = "AktionRueckgaengig";
    TAktion Unbekannt = Aktion("Irgendwas", { "F11" });
    Unbekannt.Moeglich = false;
    TAktion Namen = Aktion("Beispiele");
    Namen.IstMenue = true;
    Namen.Untermenue = { Aktion("Zählen"), Aktion("Addieren"), Aktion("Echo") };
    TAktion Einer = Aktion("Aufgaben");
    Einer.IstMenue = true;
    Einer.Untermenue = { Aktion("Leeren") };
    const std::vector<TAktion> Menue = { Aktion("&Öffnen", { "Ctrl+O" }), Trenner, Groesse, Leer,
        Versteckt, VerstecktOhneTaste, Gesperrt, Unbekannt, Namen, Einer };
    const std::vector<TAktion> Fenster = { Aktion("Doppelt", { "Ctrl+O" }),
        Aktion("Teils", { "Ctrl+=", "F9" }), Aktion("Ohne Taste"), Aktion("Nochmal", { "F9" }),
        Aktion("Schon gesperrt", { "Ctrl+Z" }) };
    TLage Lage;
    Lage.NamenAlsEineZeile = true;
    Lage.MitEigentasten = true;
    const std::vector<TZeile> Z = Zeilen(Menue, Fenster, Lage);
    const std::vector<TTripel> Erwartet = {
        { "Öffnen", "Ctrl+O", "" },
        { "Größe › 150 %", "Ctrl++ oder Ctrl+=", "" },
        { "Größe › &Klein", "", "" },
        { "Prüfen", "F5", "(erst wenn eine Aufgabe offen ist)" },
        { "Zurück", "Ctrl+Z", "(erst nach einem Schritt)" },
        { "Irgendwas", "F11", "(gerade nicht möglich)" },
        { "Beispiele › 3 Einträge", "", "" },
        { "Aufgaben › 1 Eintrag", "", "" },
        { "Teils", "Ctrl+= oder F9", "" },
    };
    ASSERT_EQ(Z.size(), Erwartet.size() + AnzahlEigentasten);
    EXPECT_EQ(AlsTripel(Z, AnzahlEigentasten), Erwartet);

    // Unasked, a list of names stays entry by entry and the keys of no action stay out.
    const std::vector<TTripel> Einzeln = AlsTripel(Zeilen({ Namen }, {}));
    EXPECT_EQ(Einzeln,
        (std::vector<TTripel> { { "Beispiele › Zählen", "", "" },
            { "Beispiele › Addieren", "", "" }, { "Beispiele › Echo", "", "" } }));
}

// The keys that no action has come last, every one of them, and those of the exercise window
// say so while no exercise is open.
TEST(Hilfeinhalt, EigentastenMitIhrerLage)
{
    for (const bool Offen : { false, true }) {
        TLage Lage;
        Lage.AufgabeOffen = Offen;
        Lage.MitEigentasten = true;
        const std::vector<TZeile> Z = Zeilen({}, {}, Lage);
        ASSERT_EQ(Z.size(), AnzahlEigentasten);
        bool FallGesehen = false;
        for (std::size_t i = 0; i < Z.size(); ++i) {
            EXPECT_EQ(Z[i].Aktion, Eigentasten[i].Was);
            EXPECT_FALSE(Z[i].Tasten.empty());
            const bool Jetzt = Eigentasten[i].Wann == TWann::Immer || Offen;
            EXPECT_EQ(Z[i].Hinweis, Jetzt ? "" : "(erst wenn eine Aufgabe offen ist)")
                << Z[i].Aktion;
            FallGesehen |= Eigentasten[i].Wann == TWann::AufgabeOffen;
        }
        EXPECT_TRUE(FallGesehen);
    }
}

// The guide covers what a first lesson needs and names the places it is given.
TEST(Hilfeinhalt, AnleitungNenntDieOrte)
{
    const TOrte Orte { "im Ordner /k/sitzungen", "in der Datei /e/brimlo.conf" };
    const std::string Text = AnleitungAlsText(Orte);
    for (const char* Stelle : { "Lampen zünden\n", "„+“", "Register 1", "Zeile (01 bis 25)",
             "„Wähle eine Zeilen-Nr.!“", "„Start“", "„Einzelschritt“", "Notwendige Unterbrechung",
             "Eingabe Display", "„Prüfen“ (F5)", "„Fall einstellen“", "verborgener Fall",
             "„Letztes Programm wiederherstellen“", "Sicherungskopie ab, im Ordner /k/sitzungen.",
             "Tempo merkt sich Brimlo in der Datei /e/brimlo.conf." })
        EXPECT_NE(Text.find(Stelle), std::string::npos) << Stelle;
    for (const TAbschnitt& A : Anleitung(Orte)) {
        EXPECT_FALSE(A.Ueberschrift.empty());
        EXPECT_FALSE(A.Absaetze.empty()) << A.Ueberschrift;
    }
}

}
