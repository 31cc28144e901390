// The program table keeps values, not texts: whatever is written into a cell reads back as it
// was written, and a text that merely looks like one the buttons write is not taken for it.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

using namespace Hilfe;

namespace {

struct TZellFall {
    int Spalte;
    std::string Text;
};

const TZellFall ZellFaelle[] = {
    { TMaschine::SpalteNummer, "" },
    { TMaschine::SpalteNummer, "   1" },
    { TMaschine::SpalteNummer, "   07" },
    { TMaschine::SpalteNummer, "Zeilen-Nr." },
    { TMaschine::SpalteBefehl, "   jmp" },
    { TMaschine::SpalteBefehl, "jmp" },
    { TMaschine::SpalteBefehl, "   JMP" },
    { TMaschine::SpalteBefehl, "   jmp " },
    { TMaschine::SpalteBefehl, "Befehl" },
    { TMaschine::SpalteOperand, "   1" },
    { TMaschine::SpalteOperand, "   2" },
    { TMaschine::SpalteOperand, "   3" },
    { TMaschine::SpalteOperand, "   00" },
    { TMaschine::SpalteOperand, "   99" },
    { TMaschine::SpalteOperand, "   007" },
    { TMaschine::SpalteOperand, "   100" },
    { TMaschine::SpalteOperand, "  07" },
    { TMaschine::SpalteOperand, "   0x" },
    { TMaschine::SpalteOperand, std::string(300, 'o') },
    { TMaschine::SpalteZeiger, "<---" },
    { TMaschine::SpalteZeiger, "   ." },
    { TMaschine::SpalteZeiger, "  ." },
    { TMaschine::SpalteZeiger, "Zeiger" },
};

TEST(Zellen, LesenSichZurueckWieSieGeschriebenWurden)
{
    for (const int Zeile : { 0, 1, 25 })
        for (const TZellFall& F : ZellFaelle) {
            SCOPED_TRACE("Spalte " + std::to_string(F.Spalte) + ", Zeile " + std::to_string(Zeile)
                + ": " + Zitat(F.Text));
            TMaschine M = Gestartet();
            M.SetzeZelle(F.Spalte, Zeile, F.Text);
            EXPECT_EQ(M.Zelle(F.Spalte, Zeile), F.Text);
            // And the cells beside it are untouched.
            const TMaschine Frisch = Gestartet();
            for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte) {
                if (Spalte != F.Spalte) {
                    EXPECT_EQ(M.Zelle(Spalte, Zeile), Frisch.Zelle(Spalte, Zeile));
                }
            }
        }
}

// A jmp reads its operand as a number, whatever the text: the line it goes to, or its error.
struct TSprungFall {
    const char* Operand;
    int Ziel; // 0: the step fails with Meldung
    const char* Meldung;
};

const TSprungFall SprungFaelle[] = {
    { "   07", 7, nullptr },
    { "   7", 7, nullptr },
    { "  07", 7, nullptr },
    { "   007", 7, nullptr },
    { "   1", 1, nullptr },
    { "   2", 2, nullptr },
    { "  300", 44, nullptr }, // the low eight bits
    { "", 0, "Computer: Fehler: Keine Zeile in jmp-Befehl!" },
    { "   0x", 0, "Computer: Fehler: Keine gültige Zeile in jmp-Befehl!" },
};

TEST(Zellen, SprungLiestDenOperandenAlsZahl)
{
    for (const TSprungFall& F : SprungFaelle) {
        SCOPED_TRACE(Zitat(F.Operand));
        TMaschine M = Gestartet();
        M.SetzeZelle(TMaschine::SpalteBefehl, 1, "   jmp");
        M.SetzeZelle(TMaschine::SpalteOperand, 1, F.Operand);
        Klicke(M, "Schritt");
        if (F.Meldung) {
            EXPECT_EQ(M.Meldung(), F.Meldung);
            EXPECT_EQ(M.Zeilennummer, 1);
            EXPECT_EQ(Zeiger(M), "<");
        } else {
            EXPECT_EQ(M.Meldung(), "Computer: Befehl Nr: 01 jmp abgearbeitet.");
            EXPECT_EQ(M.Zeilennummer, F.Ziel);
        }
    }
}

}
