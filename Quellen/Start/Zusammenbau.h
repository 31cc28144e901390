// Puts the program together as main starts it: the window, then every addition attached to it.
// The window tests use the same, so that they see the window as a user does.
#pragma once

class QString;
class TAnsicht;
class TAufgaben;
class TDateien;
class THilfe;
class TFormBrimlo;
class TLangsam;
class TPfeilwege;
class TRueckgaengig;
class TVorlesetasten;

// The additions live as children of the window and go with it.
struct TAnbauten {
    TDateien* Dateien = nullptr;
    TAufgaben* Aufgaben = nullptr;
    TAnsicht* Ansicht = nullptr;
    THilfe* Hilfe = nullptr;
    TRueckgaengig* Rueckgaengig = nullptr;
    TLangsam* Langsam = nullptr;
    TVorlesetasten* Vorlesetasten = nullptr;
    TPfeilwege* Pfeilwege = nullptr;
};

TAnbauten AnbautenErzeugen(TFormBrimlo& Fenster);

// A file named on the command line: an exercise opens as one, anything else as a program.
bool DateiOeffnen(const TAnbauten& Anbauten, const QString& Pfad);
