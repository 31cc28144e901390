// ids, lds and cds: the input display, the 21 bytes of the display store and the ids box.
#include "MaschineHilfe.h"

#include <gtest/gtest.h>

namespace {

using namespace Hilfe;

// Twenty-one different letters, one for each byte of the display store, so position n holds the
// n-th letter. A byte written to the wrong place, or one lost, shows up as a wrong letter, which a
// store full of spaces would hide.
const std::string Vorbelegt = "abcdefghijklmnopqrstu";
// What an emptied store looks like: 21 spaces, not an empty string.
const std::string Leer21(21, ' ');
const std::string Erfolg = "Computer: Programm erfolgreich ausgeführt.";
const std::string IdsMeldung = "Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!";
const std::string IdsSeite = "Im Start-Betrieb: Input-Box.";
// ids accepts an empty answer without complaint. It is the lds after it that stops with this text,
// so the cancelled and the empty box share it.
const std::string KeineZeichen = "Computer: Fehler: Keine Zeichen in \"Eingabe Display\"!";

// --- lds and cds ----------------------------------------------------------------------------

struct TLdsFall {
    // Also becomes the suffix of the test name through the lambda at the end of the suite, so it
    // must be unique there and hold only letters, digits and underscores.
    const char* Name;
    std::string Vorher; // display store before the run
    std::string Eingabe;
    TProgramm Programm; // stp follows on the next free line
    // Counted in bytes, not characters: "Grüße" fills seven positions, so only 14 spaces follow
    // it.
    std::string Nachher;
    friend void PrintTo(const TLdsFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class Lds : public testing::TestWithParam<TLdsFall> { };

// Runs the case to its stp in one go and compares the whole store, so bytes outside the written
// range are checked as well as those inside it.
TEST_P(Lds, SchreibtBytesAbDerPosition)
{
    const auto& F = GetParam();
    // These two checks guard the table, not the machine: a literal that is a byte short or long
    // stops here instead of looking like a wrong result of lds.
    ASSERT_EQ(F.Vorher.size(), 21u);
    ASSERT_EQ(F.Nachher.size(), 21u);
    TMaschine M = Gestartet();
    DisplayStoreVorbelegen(M, F.Vorher);
    M.SetzeEingabeDisplay(F.Eingabe);
    TProgramm P = F.Programm;
    P.push_back({ static_cast<int>(P.size()) + 1, "stp" });
    Schreibe(M, P);

    M.BitBtnStartClick();

    EXPECT_EQ(M.Meldung(), Erfolg);
    EXPECT_EQ(Zitat(M.DisplayStore()), Zitat(F.Nachher));
    // lds only reads the input display. Its text stays whole even where the store had room for
    // just a part of it.
    EXPECT_EQ(M.EingabeDisplay(), F.Eingabe);
}

// Positions count from 1, and what would pass position 21 is dropped byte by byte: seven letters
// from 19 leave three, and "Ä" at 21 leaves only its first byte, \xC3. A register operand counts
// as position 1 or 2. The literals are split before "e" because a hex escape would otherwise take
// the letter in as another digit.
INSTANTIATE_TEST_SUITE_P(Faelle, Lds,
    testing::Values(TLdsFall { "hallo_ab_1", Leer21, "HALLO", { { 1, "lds", L(1) } },
                        "HALLO" + Leerzeichen(16) },
        TLdsFall { "abcdefg_ab_19", Vorbelegt, "ABCDEFG", { { 1, "lds", L(19) } },
            "abcdefghijklmnopqrABC" },
        TLdsFall { "xy_ab_21", Vorbelegt, "XY", { { 1, "lds", L(21) } }, "abcdefghijklmnopqrstX" },
        TLdsFall {
            "mitten_hinein", Vorbelegt, "123", { { 1, "lds", L(10) } }, "abcdefghi123mnopqrstu" },
        TLdsFall { "registeroperand_2", Vorbelegt, "HALLO", { { 1, "lds", R2 } },
            "aHALLOghijklmnopqrstu" },
        TLdsFall { "registeroperand_1", Vorbelegt, "HALLO", { { 1, "lds", R1 } },
            "HALLOfghijklmnopqrstu" },
        TLdsFall { "leerzeichen_werden_geschrieben", Vorbelegt, "  x  ", { { 1, "lds", L(3) } },
            "ab  x  hijklmnopqrstu" },
        TLdsFall { "umlaute_brauchen_zwei_stellen", Leer21, "Grüße", { { 1, "lds", L(1) } },
            "Gr\xC3\xBC\xC3\x9F"
            "e" + Leerzeichen(14) },
        TLdsFall { "umlaut_an_stelle_20", Vorbelegt, "ÄB", { { 1, "lds", L(20) } },
            "abcdefghijklmnopqrs\xC3\x84" },
        TLdsFall { "umlaut_an_stelle_21_abgeschnitten", Vorbelegt, "Ä", { { 1, "lds", L(21) } },
            "abcdefghijklmnopqrst\xC3" },
        TLdsFall { "emoji_abgeschnitten", Vorbelegt, "\xF0\x9F\x98\x80", { { 1, "lds", L(19) } },
            "abcdefghijklmnopqr\xF0\x9F\x98" },
        TLdsFall { "zweimal_dieselbe_eingabe", Leer21, "AB",
            { { 1, "lds", L(1) }, { 2, "lds", L(10) } }, "AB       AB" + Leerzeichen(10) },
        TLdsFall {
            "cds_nach_lds", Vorbelegt, "HALLO", { { 1, "lds", L(1) }, { 2, "cds" } }, Leer21 },
        TLdsFall { "cds_ohne_lds", Vorbelegt, "", { { 1, "cds" } }, Leer21 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Steps one instruction at a time, because a continuous run ends with the success message and the
// messages of the single instructions could not be seen.
TEST(Lds, DoneMeldungenVonLdsUndCds)
{
    TMaschine M = Gestartet();
    M.SetzeEingabeDisplay("HALLO");
    Schreibe(M, { { 1, "lds", L(3) }, { 2, "cds" } });
    Klicke(M, "Schritt");
    EXPECT_EQ(M.Meldung(), "Computer: Befehl Nr: 01 lds abgearbeitet.");
    EXPECT_EQ(M.Seitentext(), "");
    // Position 3 leaves two spaces in front: 2 + 5 + 14 = 21 bytes.
    EXPECT_EQ(M.DisplayStore(), "  HALLO" + Leerzeichen(14));
    Klicke(M, "Schritt");
    EXPECT_EQ(M.Meldung(), "Computer: Befehl Nr: 02 cds abgearbeitet.");
    EXPECT_EQ(M.DisplayStore(), Leer21);
    EXPECT_EQ(M.EingabeDisplay(), "HALLO");
}

// --- ids in a continuous run ----------------------------------------------------------------

struct TIdsFall {
    const char* Name;
    std::vector<std::optional<std::string>> Antworten; // std::nullopt: cancelled
    TProgramm Programm;
    // How often the box must open. This can be less than the number of answers: the loop case
    // offers two and uses one.
    int Aufrufe;
    std::string EingabeDanach;
    std::string DisplayStore;
    std::string Meldung;
    std::string Zeiger;
    friend void PrintTo(const TIdsFall& F, std::ostream* Aus) { *Aus << F.Name; }
};

class IdsImDauerlauf : public testing::TestWithParam<TIdsFall> { };

// lds copies what ids took into the store, so one program shows the cut to seven characters and
// also the failure on an empty answer.
const TProgramm IdsLdsStp { { 1, "ids" }, { 2, "lds", L(1) }, { 3, "stp" } };

TEST_P(IdsImDauerlauf, FragtDieBoxUndUebernimmtSiebenZeichen)
{
    const auto& F = GetParam();
    TMaschine M = Gestartet();
    // A text that must vanish: after a cancelled or empty box the input display is expected to be
    // empty, not to keep "vorher".
    M.SetzeEingabeDisplay("vorher");
    Schreibe(M, F.Programm);
    // The machine is given only a pointer to this port, so the port has to live until the click
    // below has returned.
    TSkriptPort Port(M, F.Antworten);
    M.SetzeEingabePort(&Port);

    M.BitBtnStartClick();

    EXPECT_EQ(Port.Aufrufe, F.Aufrufe);
    EXPECT_EQ(Zitat(M.EingabeDisplay()), Zitat(F.EingabeDanach));
    EXPECT_EQ(Zitat(M.DisplayStore()), Zitat(F.DisplayStore));
    EXPECT_EQ(M.Meldung(), F.Meldung);
    EXPECT_EQ(Zeiger(M), F.Zeiger);
    EXPECT_FALSE(M.Einzelschrittschalter);
    EXPECT_EQ(Port.Titel_, "Notwendige Unterbrechung im Start-Betrieb   :)");
    EXPECT_EQ(Port.Aufforderung_, "Gib max. 7 Zeichen ein.");
    EXPECT_EQ(Port.Vorgabe_, "");
    // One snapshot for each opening of the box, taken while the machine waits. The message and the
    // side panel text have to be there by then, since the final message replaces them once the run
    // ends.
    for (const TZustand& Beim : Port.BeimFragen) {
        EXPECT_EQ(Beim.Meldung, IdsMeldung);
        EXPECT_EQ(Beim.Seitentext, IdsSeite);
        EXPECT_TRUE(Beim.Eingabezwang);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, IdsImDauerlauf,
    testing::Values(
        TIdsFall { "abgebrochen", { std::nullopt }, IdsLdsStp, 1, "", Leer21, KeineZeichen, ".<" },
        TIdsFall { "leer_bestaetigt", { "" }, IdsLdsStp, 1, "", Leer21, KeineZeichen, ".<" },
        TIdsFall { "sieben_zeichen", { "ABCDEFG" }, IdsLdsStp, 1, "ABCDEFG",
            "ABCDEFG" + Leerzeichen(14), Erfolg, "..<" },
        TIdsFall { "zehn_zeichen", { "ABCDEFGHIJ" }, IdsLdsStp, 1, "ABCDEFG",
            "ABCDEFG" + Leerzeichen(14), Erfolg, "..<" },
        TIdsFall { "emoji_vorn",
            { "\xF0\x9F\x98\x80"
              "bcdefgh" },
            IdsLdsStp, 1,
            "\xF0\x9F\x98\x80"
            "bcdefg",
            "\xF0\x9F\x98\x80"
            "bcdefg"
                + Leerzeichen(11),
            Erfolg, "..<" },
        TIdsFall { "emoji_als_achtes_zeichen", { "abcdefg\xF0\x9F\x98\x80" }, IdsLdsStp, 1,
            "abcdefg", "abcdefg" + Leerzeichen(14), Erfolg, "..<" },
        TIdsFall { "umlaute", { "Größe" }, IdsLdsStp, 1, "Größe",
            "Gr\xC3\xB6\xC3\x9F"
            "e" + Leerzeichen(14),
            Erfolg, "..<" },
        TIdsFall { "zweimal_gefragt", { "HAL", "LO" },
            { { 1, "ids" }, { 2, "lds", L(1) }, { 3, "ids" }, { 4, "lds", L(8) }, { 5, "stp" } }, 2,
            "LO", "HAL    LO" + Leerzeichen(12), Erfolg, "....<" },
        // The answer changes nothing but the input display, so the loop is found on its second
        // round before the box opens again.
        TIdsFall { "schleife_ueber_ids", { "eins", "zwei" }, { { 1, "ids" }, { 2, "jmp", L(1) } },
            1, "eins", Leer21, "Computer: Fehler: Endlosschleife ab Zeile: 01!", "<." }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Before the box opens the window is redrawn; the machine must already show the pointer mark
// on the ids line, except when ids is the run's first step.
TEST(IdsImDauerlauf, ZustandWennDieBoxAufgeht)
{
    TMaschine M = Gestartet();
    // Register 1 starts with 2 lamps, so the dec between the two boxes leaves 1. The second
    // snapshot thus proves that the registers are up to date when the box opens.
    SetzeRegister(M, 2, 0, 0);
    Schreibe(M, { { 1, "ids" }, { 2, "dec", R1 }, { 3, "ids" }, { 4, "stp" } });
    TSkriptPort Port(M, { "a", "b" });
    M.SetzeEingabePort(&Port);
    M.BitBtnStartClick();
    // Must be an ASSERT: the lines below index both snapshots.
    ASSERT_EQ(Port.BeimFragen.size(), 2u);
    // Reads the raw text of the pointer column, indentation included, where Zeiger gives one
    // character per line.
    const auto Zeigerzelle = [](const TZustand& Z, int n) { return Z.Zellen[n][3]; };
    EXPECT_EQ(Zeigerzelle(Port.BeimFragen[0], 1), "");
    EXPECT_EQ(Zeigerzelle(Port.BeimFragen[1], 1), "   .");
    EXPECT_EQ(Zeigerzelle(Port.BeimFragen[1], 2), "   .");
    EXPECT_EQ(Zeigerzelle(Port.BeimFragen[1], 3), "<---");
    EXPECT_EQ(Port.BeimFragen[1].Register1Zaehler, 1);
    // While the second box is open the display still holds the first answer; "b" replaces it
    // afterwards.
    EXPECT_EQ(Port.BeimFragen[1].EingabeDisplay, "a");
    EXPECT_EQ(M.EingabeDisplay(), "b");
    EXPECT_EQ(M.Meldung(), Erfolg);
}

// --- ids in a single-step run ---------------------------------------------------------------

TEST(IdsImEinzelschritt, FragtUeberDieStatuszeileUndLiestDasEingabeDisplay)
{
    TMaschine M = Gestartet();
    M.SetzeEingabeDisplay("xyz");
    Schreibe(M, IdsLdsStp);
    // An answer that must not be used: in a single-step run ids does not open the box.
    TSkriptPort Port(M, { "nie" });
    M.SetzeEingabePort(&Port);

    Klicke(M, "Schritt");
    EXPECT_EQ(Port.Aufrufe, 0);
    EXPECT_EQ(M.Meldung(), IdsMeldung);
    EXPECT_EQ(M.Seitentext(), IdsSeite);
    // The step is complete and the pointer is already on lds. ids itself reads nothing here, so
    // the text that counts is the one in the input display at the next click.
    EXPECT_EQ(M.Zeilennummer, 2);
    EXPECT_EQ(Zeiger(M), ".<");
    EXPECT_EQ(M.EingabeDisplay(), "xyz");
    EXPECT_TRUE(M.Einzelschrittschalter);

    // The learner types into the input display before the next click.
    M.SetzeEingabeDisplay("HALLO");
    Klicke(M, "Schritt");
    EXPECT_EQ(M.DisplayStore(), "HALLO" + Leerzeichen(16));
    Klicke(M, "Schritt");
    EXPECT_EQ(M.Meldung(), Erfolg);
    EXPECT_EQ(Port.Aufrufe, 0);
}

TEST(IdsImEinzelschritt, LeeresEingabeDisplayLaesstLdsScheitern)
{
    TMaschine M = Gestartet();
    Schreibe(M, IdsLdsStp);
    Klicke(M, "Schritt Schritt");
    EXPECT_EQ(M.Meldung(), KeineZeichen);
    EXPECT_EQ(Zeiger(M), ".<");
    EXPECT_EQ(M.DisplayStore(), Leer21);
}

}
