// brimlo --pruefen AUFGABE LÖSUNG...: grades saved solutions against an exercise without any
// window or display, for a teacher with a folder of pupils' files. Needs no toolkit, so that
// it runs before any GUI set-up.
#pragma once

#include <string>
#include <vector>

namespace Pruefen {

struct TAuftrag {
    std::string Aufgabe; // path of the exercise file
    std::vector<std::string> Loesungen; // program files or folders (every *.brimlo directly in)
    bool Csv = false; // ;-separated UTF-8 instead of the text
};

// Exit codes: 0 every solution passed, 1 at least one did not pass or could not be read,
// 2 the exercise could not be read or no solution was found (the reason goes to Fehler).
int Ausfuehren(const TAuftrag& Auftrag, std::string& Ausgabe, std::string& Fehler);

// A field of a ;-separated row, in quotes when it holds ;, " or a line break; one that starts
// with = + - or @ gets a leading ' so that no spreadsheet takes it for a formula.
std::string CsvFeld(const std::string& Text);

}
