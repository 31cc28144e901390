// The help's list from the actions a front end hands over: menu paths, accelerators, hidden
// entries, and the window's own keys only where the menu does not show them.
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
    const std::vector<TAktion> Menue
        = { Aktion("&Öffnen", { "Ctrl+O" }), Trenner, Groesse, Leer, Versteckt };
    const std::vector<TAktion> Fenster = { Aktion("Doppelt", { "Ctrl+O" }),
        Aktion("Teils", { "Ctrl+=", "F9" }), Aktion("Ohne Taste"), Aktion("Nochmal", { "F9" }) };
    const std::vector<TZeile> Z = Zeilen(Menue, Fenster);
    std::vector<std::pair<std::string, std::string>> Ist;
    for (const TZeile& Zeile : Z)
        Ist.emplace_back(Zeile.Aktion, Zeile.Tasten);
    const std::vector<std::pair<std::string, std::string>> Erwartet = {
        { "Öffnen", "Ctrl+O" },
        { "Größe › 150 %", "Ctrl++ oder Ctrl+=" },
        { "Größe › &Klein", "" },
        { "Teils", "Ctrl+= oder F9" },
    };
    EXPECT_EQ(Ist, Erwartet);
}

}
