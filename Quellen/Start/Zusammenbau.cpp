#include "Zusammenbau.h"

#include "Ansicht.h"
#include "Aufgaben.h"
#include "Dateien.h"
#include "Hilfe.h"
#include "Langsam.h"
#include "Pfeilwege.h"
#include "Rueckgaengig.h"
#include "Unit1.h"
#include "Vorlesetasten.h"

TAnbauten AnbautenErzeugen(TFormBrimlo& Fenster)
{
    TAnbauten Anbauten;
    Anbauten.Dateien = new TDateien(Fenster);
    Anbauten.Aufgaben = new TAufgaben(Fenster);
    // An exercise's template is no file of the pupil's: Strg+S then asks where to save it.
    QObject::connect(Anbauten.Aufgaben, &TAufgaben::VorlageGeladen, Anbauten.Dateien,
        &TDateien::DateipfadVergessen);
    Anbauten.Rueckgaengig = new TRueckgaengig(Fenster);
    Anbauten.Langsam = new TLangsam(Fenster);
    Anbauten.Ansicht = new TAnsicht(Fenster);
    Anbauten.Vorlesetasten = new TVorlesetasten(Fenster);
    Anbauten.Pfeilwege = new TPfeilwege(Fenster);
    // Last, so that it lists the actions of all the others.
    Anbauten.Hilfe = new THilfe(Fenster);
    return Anbauten;
}

bool DateiOeffnen(const TAnbauten& Anbauten, const QString& Pfad)
{
    if (TAufgaben::IstAufgabendatei(Pfad))
        return Anbauten.Aufgaben->Oeffnen(Pfad);
    return Anbauten.Dateien->Oeffnen(Pfad);
}
