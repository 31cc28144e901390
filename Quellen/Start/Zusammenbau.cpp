#include "Zusammenbau.h"

#include "Dateien.h"
#include "Unit1.h"

TAnbauten AnbautenErzeugen(TFormBrimlo& Fenster)
{
    TAnbauten Anbauten;
    Anbauten.Dateien = new TDateien(Fenster);
    return Anbauten;
}
