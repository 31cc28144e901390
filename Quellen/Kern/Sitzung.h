// A lesson: the machine and everything a lesson does with it, for every front end. The front
// end runs each action on the machine and tells the session before and after it; the session
// keeps the history, the slow run and the open exercise in step with it.
#pragma once

#include "Aktionsart.h"
#include "Langsamlauf.h"
#include "Maschine.h"
#include "Uebung.h"
#include "Verlauf.h"

#include <string_view>

class TSitzung {
public:
    TSitzung() = default;
    TSitzung(const TSitzung&) = delete;
    TSitzung& operator=(const TSitzung&) = delete;

    TMaschine& Maschine() { return M; }
    const TMaschine& Maschine() const { return M; }
    TVerlauf& Verlauf() { return V; }
    const TVerlauf& Verlauf() const { return V; }
    TLangsamlauf& Langsamlauf() { return L; }
    const TLangsamlauf& Langsamlauf() const { return L; }
    TUebung& Uebung() { return U; }
    const TUebung& Uebung() const { return U; }

    // Just before an action runs, with the machine still as before it; and after it, with what
    // it changed. Actions may nest: an action started inside another belongs to it.
    void AktionBeginnt(TAktionsart Art);
    void AktionFertig(TAktionsart Art, std::string_view Name, TUmfang Umfang);

private:
    TMaschine M;
    TVerlauf V { M };
    TLangsamlauf L { M };
    TUebung U { M };
};
