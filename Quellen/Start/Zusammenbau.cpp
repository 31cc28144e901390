#include "Zusammenbau.h"

#include "Ansicht.h"
#include "Dateien.h"
#include "Hilfe.h"
#include "Langsam.h"
#include "Rueckgaengig.h"
#include "Unit1.h"

TAnbauten AnbautenErzeugen(TFormBrimlo& Fenster)
{
    TAnbauten Anbauten;
    Anbauten.Dateien = new TDateien(Fenster);
    Anbauten.Rueckgaengig = new TRueckgaengig(Fenster);
    Anbauten.Langsam = new TLangsam(Fenster);
    Anbauten.Ansicht = new TAnsicht(Fenster);
    // Last, so that it lists the actions of all the others.
    Anbauten.Hilfe = new THilfe(Fenster);
    return Anbauten;
}
