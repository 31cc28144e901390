// --rueckmeldung ORDNER: one German text file per graded solution, for the pupil. Never written
// into a folder being graded nor beside a solution named on the command line, so that nothing a
// pupil handed in is ever touched.
#pragma once

#include "Klassenliste.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Rueckmeldung {

class TOrdner {
public:
    // False with the reason in Fehler (one German line) when Ordner lies in a folder being
    // graded or is the folder of a solution named; made with its parents when missing.
    bool Einrichten(
        const std::string& Ordner, const Klassenliste::TListe& Liste, std::string& Fehler);

    // Writes Ordner/Unterpfad.txt, all or nothing, making the subfolders it needs.
    bool Schreiben(std::string_view Unterpfad, std::string_view Text, std::string& Fehler);

private:
    bool Erlaubt(const std::string& Echt) const;

    std::string Ziel; // as given
    std::vector<std::string> Gesperrt; // real paths of the folders graded: nothing goes inside
    std::vector<std::string> Daneben; // real paths of the named solutions' folders
    std::unordered_set<std::size_t> Geschrieben; // the names written, so that none is written twice
    std::string LetzterOrdner;
    bool LetzterErlaubt = false;
};

}
