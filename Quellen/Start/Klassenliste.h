// What a teacher's command line names, as the list of files to grade: every file named, and
// every file in a folder named and in its subfolders, at any depth. Kept small (the paths in one
// block of bytes), so that a class of 100,000 files costs a few megabytes; sorted as a German
// reader sorts the pupils' names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Klassenliste {

enum class TArt : std::uint8_t {
    Brimlo, // to be graded: named on the command line, or found as *.brimlo (any case)
    Fremd, // found in a folder, but no *.brimlo: listed, not graded (Grund 0 or its own)
    Unlesbar, // a folder that could not be read or searched; Grund says so ("lässt sich nicht
              // lesen (…)")
};

struct TEintrag {
    std::uint32_t Anfang = 0; // the path's bytes in TListe::Bytes
    std::uint32_t Laenge = 0;
    std::uint32_t Gezeigt = 0; // where the path as shown begins (behind the folder named)
    std::uint32_t Relativ = 0; // where the path below the folder named begins (0: named itself)
    std::uint32_t Grund = 0; // Unlesbar: index into TListe::Gruende
    std::uint8_t Tiefe = 0; // 0 directly in the folder named (or named itself), 1 in a subfolder
    TArt Art = TArt::Brimlo;
    bool Mehrdeutig = false; // shown with its bytes, since another file shows the same
    bool Genannt = false; // named on the command line itself
};

struct TListe {
    std::string Bytes;
    std::vector<TEintrag> Eintraege;
    std::vector<std::string> Gruende { "keine Brimlo-Datei" };
    std::vector<std::string> Ordner; // the folders named, as given

    std::string_view Pfad(const TEintrag& E) const { return { Bytes.data() + E.Anfang, E.Laenge }; }
    // The part of the path that is shown: behind the folder named, or all of it.
    std::string_view Gezeigt(const TEintrag& E) const;
    // Below the folder named, bytes as they are (the feedback file's name); the file's name for
    // one named itself.
    std::string_view Unterpfad(const TEintrag& E) const;
    // For the teacher's eyes: each part of the path decoded as UTF-8 where it is valid, else as
    // Latin-1, control characters made visible; the bytes follow in brackets when another
    // file would show the same.
    std::string Datei(const TEintrag& E) const;
    // The pupil: the first subfolder's name where the file sits in one, else the file's name
    // without its extension.
    std::string Name(const TEintrag& E) const;
};

// Lists every argument. With one argument, a folder's files are shown relative to it; with more,
// behind the argument as given, so that two folders' "anna.brimlo" stay apart.
TListe Auflisten(const std::vector<std::string>& Argumente);

// A part of a file name for the eyes: UTF-8 where valid, else Latin-1, then made harmless.
std::string Gezeigt(std::string_view Bytes);

}
