// brimlo --pruefen AUFGABE LÖSUNG...: grades saved solutions against an exercise without any
// window or display, for a teacher with a folder of pupils' files. Needs no toolkit, so that
// it runs before any GUI set-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pruefen {

struct TAuftrag {
    std::string Aufgabe; // path of the exercise file
    // Program files or folders (every *.brimlo in them and their subfolders; every other file
    // is listed as not graded).
    std::vector<std::string> Loesungen;
    bool Csv = false; // ;-separated UTF-8 with a byte order mark instead of the text
    std::string Rueckmeldung; // the folder for the pupils' feedback files; none when empty
};

// Where the lines go, each as soon as its file is graded. False when a write failed; Grund
// then says why in German.
class TAusgabe {
public:
    virtual ~TAusgabe() = default;
    virtual bool Schreiben(std::string_view Text) = 0;
    virtual std::string Grund() const { return {}; }
};

// A file descriptor (1 for stdout), every write checked.
class TDateiausgabe : public TAusgabe {
public:
    explicit TDateiausgabe(int Fd)
        : Fd(Fd)
    {
    }
    bool Schreiben(std::string_view Text) override;
    std::string Grund() const override;

private:
    int Fd;
    int Fehlernummer = 0;
};

// Exit codes: 0 every solution passed, 1 at least one did not pass, could not be read or was
// no Brimlo file, 2 the exercise could not be read, no solution was found, or the output or a
// feedback file could not be written (the reason goes to Fehler).
int Ausfuehren(const TAuftrag& Auftrag, TAusgabe& Ausgabe, std::string& Fehler);

// A field of a ;-separated row, in quotes when it holds ;, " or a line break; one that starts
// with = + - or @ gets a leading ' so that no spreadsheet takes it for a formula.
std::string CsvFeld(const std::string& Text);

}
