// Reading a small text file from the file system without ever waiting on it, writing all of a
// text to a descriptor, making folders, and the German reasons when reading or writing fails.
// Shared by the window and the command line, without Qt, so that both open a file the same way and
// say the same things about it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Lesezugriff {

// Why a file cannot be read, e.g. "die Datei gibt es nicht" for ENOENT; -1 (no error number) and
// any number without a text of its own give "die Datei lässt sich nicht lesen".
std::string LeseGrund(int Fehlernummer);

// Why a file or a stream cannot be written, e.g. "der Datenträger ist voll" for ENOSPC; -1 and
// any number without a text of its own give "die Datei lässt sich nicht schreiben".
std::string SchreibGrund(int Fehlernummer);

struct TGelesen {
    int Fehlernummer = 0; // errno of the failure, -1 for a failure errno does not name
    std::string Grund; // empty when the bytes were read
};

// Reads at most Hoechstens bytes into Bytes (one more than a reader allows is enough to refuse a
// file as too large). Opened without blocking and checked to be a plain file first: a pipe or a
// device would otherwise hold the caller for ever. Symbolic links are followed.
TGelesen Lesen(const std::string& Pfad, std::size_t Hoechstens, std::string& Bytes);

// Writes all of Text to Fd, again after an interruption: 0, or errno of the failure (EIO for a
// write that took nothing).
int AllesSchreiben(int Fd, std::string_view Text);

// Makes the folder and those above it that are missing, each with Rechte (less the umask): 0
// when the folder is there, else errno of the failure (ENOTDIR where a file is in the way).
int OrdnerAnlegen(const std::string& Ordner, unsigned Rechte);

// Whether Pfad is a plain file of at most Hoechstens bytes, checked without reading or waiting;
// Grund says why not (missing: ENOENT in Fehlernummer).
TGelesen Pruefen(const std::string& Pfad, std::size_t Hoechstens);

}
