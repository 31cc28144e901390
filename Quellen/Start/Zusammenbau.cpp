#include "Zusammenbau.h"

#include "Dateien.h"
#include "Langsam.h"
#include "Rueckgaengig.h"
#include "Unit1.h"

TAnbauten AnbautenErzeugen(TFormBrimlo& Fenster)
{
    TAnbauten Anbauten;
    Anbauten.Dateien = new TDateien(Fenster);
    Anbauten.Rueckgaengig = new TRueckgaengig(Fenster);
    Anbauten.Langsam = new TLangsam(Fenster);
    return Anbauten;
}
