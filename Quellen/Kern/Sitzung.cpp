/*
 * Brackets each action for the history, then tells the exercise what changed.
 */
#include "Sitzung.h"

void TSitzung::AktionBeginnt(TAktionsart Art) { V.Beginnt(Art); }

void TSitzung::AktionFertig(TAktionsart Art, std::string_view Name, TUmfang Umfang)
{
    V.Fertig(Art, Name, Umfang);
    U.Geaendert(Umfang);
}
