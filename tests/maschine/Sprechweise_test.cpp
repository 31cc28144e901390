// The spoken forms both front ends give a screen reader. The window's tests hold the table of
// the program's own messages; these are the edges of the rules themselves.
#include "Maschine.h"
#include "Sprechweise.h"

#include <gtest/gtest.h>

#include <utility>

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

}
