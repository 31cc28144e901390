// The shipped exercises: each reads, writes back to itself, is solved by its model solution in
// tests/aufgaben/loesungen, and refuses the typical wrong solutions with the sentence a pupil
// should read. No example program solves any of them.
#include "Pruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace PD = Programmdatei;

// Binary mode passes the bytes on unchanged, line ends included. A file that can't be opened gives
// an empty text, which the exercise reader refuses as an empty file.
std::string Inhalt(const fs::path& Pfad)
{
    std::ifstream Datei(Pfad, std::ios::binary);
    std::ostringstream S;
    S << Datei.rdbuf();
    return S.str();
}

// Looks only at the folder itself, not below it. The ending must match to the last character, so
// ".brimlo" doesn't pick up files ending in ".brimlo-aufgabe".
std::vector<fs::path> Dateien(const fs::path& Ordner, std::string_view Endung)
{
    std::vector<fs::path> P;
    for (const auto& E : fs::directory_iterator(Ordner))
        if (E.path().string().ends_with(Endung))
            P.push_back(E.path());
    // directory_iterator promises no order; sorting makes the tests run through the files in the
    // same order everywhere.
    std::sort(P.begin(), P.end());
    return P;
}

// Takes the file name without its ending, such as "03-addieren". A failed read is reported but
// doesn't stop the test, and the caller gets the exercise as it then is.
Aufgabe::TAufgabe Geladen(const std::string& Name)
{
    Aufgabe::TAufgabe A;
    PD::TFehler F;
    const fs::path Pfad = fs::path(BRIMLO_AUFGABEN) / (Name + ".brimlo-aufgabe");
    EXPECT_TRUE(Aufgabe::Lesen(Inhalt(Pfad), A, F)) << Aufgabe::FehlerMeldung(Pfad.string(), F);
    return A;
}

TEST(Aufgaben, JedeMitMusterloesungUndVerborgenemFall)
{
    const std::vector<fs::path> Alle = Dateien(BRIMLO_AUFGABEN, ".brimlo-aufgabe");
    // Without a lower bound, an empty folder would let the loop below pass without checking
    // anything.
    EXPECT_GE(Alle.size(), 10u);
    for (const fs::path& Pfad : Alle) {
        // Puts the file name into each failure message of this round, since the checks below don't
        // all name it.
        SCOPED_TRACE(Pfad.filename().string());
        Aufgabe::TAufgabe A;
        PD::TFehler F;
        ASSERT_TRUE(Aufgabe::Lesen(Inhalt(Pfad), A, F)) << Aufgabe::FehlerMeldung(Pfad.string(), F);
        Aufgabe::TAufgabe B;
        ASSERT_TRUE(Aufgabe::Lesen(Aufgabe::Schreiben(A), B, F));
        EXPECT_EQ(A, B);
        // At least one hidden case is required of each exercise.
        EXPECT_TRUE(std::any_of(A.Faelle.begin(), A.Faelle.end(),
            [](const Aufgabe::TFall& Fall) { return Fall.Verborgen; }));
        // The model solution is found by name alone: "03-addieren.brimlo-aufgabe" needs
        // "03-addieren.brimlo" in the solutions folder. A new exercise therefore needs a solution
        // with the same stem.
        const fs::path Muster = fs::path(BRIMLO_LOESUNGEN) / Pfad.stem().concat(".brimlo");
        const Pruefung::TErgebnis E = Pruefung::PruefenDatei(A, "muster", Inhalt(Muster));
        EXPECT_TRUE(E.Bestanden) << E.ErsterFehler();
    }
}

TEST(Aufgaben, KeinBeispielprogrammLoestEine)
{
    for (const fs::path& Pfad : Dateien(BRIMLO_AUFGABEN, ".brimlo-aufgabe")) {
        const Aufgabe::TAufgabe A = Geladen(Pfad.stem().string());
        for (const fs::path& Beispiel : Dateien(BRIMLO_BEISPIELE, ".brimlo")) {
            const Pruefung::TErgebnis E = Pruefung::PruefenDatei(A, "b", Inhalt(Beispiel));
            // A program that can't be read wouldn't pass either, so without this check a broken
            // example would look like a proper "not solved".
            EXPECT_TRUE(E.Lesbar);
            EXPECT_FALSE(E.Bestanden) << Beispiel.filename() << " löst " << Pfad.filename();
        }
    }
}

TEST(Aufgaben, TypischeFehlerUndIhreSaetze)
{
    // Aufgabe is the file stem for Geladen, Programm the program lines without the header, and
    // Satz the complete first message, compared word for word.
    struct TFall {
        std::string Aufgabe;
        std::string Programm;
        std::string Satz;
    };
    const std::string Unterschreitung1
        = "„Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!“";
    // The sentences depend on the case order and limits in the exercise files, so editing those
    // can change rows here. A broken rule, such as too many lines or a forbidden command, is
    // reported without a case number. The 58 steps come from eight rounds of seven steps (isz,
    // four jmp, dec, jmp) plus the last isz and stp. In exercise 11, lds 10 leaves four blanks
    // after the five letters of the first word, while the expected text has five, which needs lds
    // 11.
    const std::vector<TFall> Tabelle {
        { "01-register-leeren", "01 dec 1\n02 isz 1\n03 jmp 01\n04 stp\n",
            "Fall 2: endet mit " + Unterschreitung1 + " statt mit stp." },
        { "01-register-leeren", "01 isz 1\n02 jmp 04\n04 dec 1\n05 jmp 01\n",
            "Fall 1: endet mit „Computer: Fehler: Kein Befehl in Zeile: 03!“ statt mit stp." },
        { "01-register-leeren",
            "01 isz 1\n02 jmp 04\n03 stp\n04 jmp 05\n05 jmp 06\n06 jmp 07\n07 dec 1\n08 jmp 01\n",
            "Fall 3: braucht 58 Schritte, erlaubt sind 50." },
        { "01-register-leeren", "01 dec 1\n02 jmp 01\n",
            "Fall 1: endet mit " + Unterschreitung1 + " statt mit stp." },
        { "02-register-uebertragen", "01 isz 1\n02 jmp 04\n03 stp\n04 inc 2\n05 jmp 01\n",
            "Fall 1: endet mit „Computer: Fehler: Register 2: Übererschreitung durch inc-Befehl!“ "
            "statt mit stp." },
        { "03-addieren", "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n06 jmp 01\n",
            "Fall 1: Register 1 hat 5 Lampen statt 0." },
        { "03-addieren", "01 isz 1\n02 jmp 04\n03 stp\n04 dec 1\n05 inc 2\n06 jmp 01\n07 stp\n",
            "7 Zeilen, erlaubt sind 6." },
        { "04-subtrahieren", "01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 dec 1\n06 jmp 01\n",
            "Fall 1: endet mit " + Unterschreitung1 + " statt mit stp." },
        { "05-verdoppeln",
            "01 sto 1\n02 lod 2\n03 isz 2\n04 jmp 06\n05 stp\n06 dec 2\n07 inc 1\n08 inc 1\n"
            "09 jmp 03\n",
            "Fall 1: endet mit „Computer: Fehler: Register 1: Überschreitung durch inc-Befehl!“ "
            "statt mit stp." },
        { "06-multiplizieren",
            "01 isz 1\n02 jmp 04\n03 stp\n04 dec 1\n05 inc 2\n06 inc 2\n07 inc 2\n08 inc 2\n"
            "09 jmp 01\n",
            "Fall 1: Register 1 hat 0 Lampen statt 2." },
        { "07-vergleichen", "01 ise\n02 stp\n03 inc 1\n04 stp\n",
            "Fall 1: Register 1 hat 4 Lampen statt 1." },
        { "08-groesseres", "01 rex\n02 stp\n",
            "Zeile 01: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt." },
        { "09-tauschen", "01 rex\n02 stp\n",
            "Zeile 01: Befehl „rex“ ist in dieser Aufgabe nicht erlaubt." },
        { "09-tauschen", "01 sto 1\n02 lod 2\n03 stp\n",
            "Fall 1: Register 1 hat 3 Lampen statt 5." },
        { "10-gerade-ungerade", "01 isz 1\n02 jmp 04\n03 stp\n04 dec 1\n05 dec 1\n06 jmp 01\n",
            "Fall 1: endet mit " + Unterschreitung1 + " statt mit stp." },
        { "10-gerade-ungerade", "01 isz 1\n02 jmp 01\n03 stp\n",
            "Fall 1: wird als Endlosschleife abgebrochen (ab Zeile 01)." },
        { "11-text-ausgeben", "01 lds 01\n02 lds 10\n03 stp\n",
            "Fall 1: DisplayStore zeigt „HALLO    HALLO“ statt „HALLO     HALLO“." },
        { "11-text-ausgeben", "01 cds\n02 ids\n03 lds 01\n04 lds 11\n05 stp\n",
            "Zeile 02: Befehl „ids“ ist in dieser Aufgabe nicht erlaubt." },
        { "12-echo", "01 ids\n02 lds 01\n03 lds 09\n04 stp\n",
            "Fall 1: DisplayStore zeigt „HALLO   HALLO“ statt „HALLO   WELT“." },
        { "12-echo", "01 ids\n02 ids\n03 ids\n04 lds 01\n05 stp\n",
            "Fall 1: fragt öfter nach einer Eingabe, als der Fall Antworten hat." },
        { "12-echo", "01 ids\n02 lds 01\n03 ids\n04 lds 09\n",
            "Fall 1: endet mit „Computer: Fehler: Kein Befehl in Zeile: 05!“ statt mit stp." },
    };
    for (const TFall& F : Tabelle) {
        // The header is added here, so the rows hold only program lines. The exercise is loaded
        // afresh for each row.
        const Pruefung::TErgebnis E = Pruefung::PruefenDatei(
            Geladen(F.Aufgabe), "falsch", "Brimlo-Programm 1\n" + F.Programm);
        EXPECT_FALSE(E.Bestanden) << F.Aufgabe << "\n" << F.Programm;
        // Only the first failure is compared. A row that names "Fall 2" thus also says that the
        // first case passed with this wrong program.
        EXPECT_EQ(E.ErsterFehler(), F.Satz) << F.Aufgabe << "\n" << F.Programm;
    }
}

}
