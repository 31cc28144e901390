// Any bytes opened as a program file: either they give a table the buttons could have written,
// which loads into the machine and saves to a file that opens to the same table, or they give
// one clear error and change nothing.
#include "Maschine.h"
#include "Programmdatei.h"
#include "Versprechen.h"
#include "Zeichen.h"

#include <algorithm>
#include <string>

namespace {

// An instruction that takes no operand clears it when its button is clicked; afterwards only a
// register button writes there. A line operand needs jmp or lds clicked on its own line, and an
// instruction cell is never emptied but by Reset.
bool KnopfKannSchreiben(std::string_view Befehl, std::string_view Operand)
{
    if (!Versprechen::IstBefehlszelle(Befehl) || !Versprechen::IstOperandenzelle(Operand))
        return false;
    if (!Versprechen::IstZeilenOperand(Operand))
        return true;
    for (const std::string_view Ohne :
        { "", "   ise", "   rex", "   ids", "   cds", "   nop", "   stp" })
        if (Befehl == Ohne)
            return false;
    return true;
}

bool IstUtf8(std::string_view Text)
{
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto b = static_cast<unsigned char>(Text[i]);
        std::size_t n = b < 0x80 ? 1
            : (b >> 5) == 0x6    ? 2
            : (b >> 4) == 0xE    ? 3
            : (b >> 3) == 0x1E   ? 4
                                 : 0;
        if (n == 0 || i + n > Text.size())
            return false;
        std::uint32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(Text[i + k]);
            if ((f & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (f & 0x3F);
        }
        static constexpr std::uint32_t Kleinste[] { 0, 0, 0x80, 0x800, 0x10000 };
        if (c < Kleinste[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

// LF, CRLF and a lone CR each end a line.
int Zeilenzahl(std::string_view Bytes)
{
    int Zeilen = 0;
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        if (Bytes[i] == '\r' && i + 1 < Bytes.size() && Bytes[i + 1] == '\n')
            ++i;
        if (Bytes[i] == '\r' || Bytes[i] == '\n')
            ++Zeilen;
    }
    const bool OffenesEnde = !Bytes.empty() && Bytes.back() != '\n' && Bytes.back() != '\r';
    return Zeilen + (OffenesEnde ? 1 : 0);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    const std::string_view Bytes(reinterpret_cast<const char*>(Daten), Groesse);
    // Something the reader must leave alone when it refuses the file.
    Programmdatei::TProgramm Programm;
    Programm.Befehl[3] = "   nop";
    Programm.Zaehler = { 1, 2, 3 };
    const Programmdatei::TProgramm Vorher = Programm;
    Programmdatei::TFehler Fehler;

    if (!Programmdatei::Lesen(Bytes, Programm, Fehler)) {
        if (!(Programm == Vorher))
            Versprechen::Gebrochen("abgelehnte Datei hat das Programm verändert");
        if (Fehler.Beschreibung.empty())
            Versprechen::Gebrochen("Fehler ohne Beschreibung");
        if (!IstUtf8(Fehler.Beschreibung) || Fehler.Beschreibung.size() > 300)
            Versprechen::Gebrochen("Fehlerbeschreibung kein kurzes UTF-8", Fehler.Beschreibung);
        if (Fehler.Zeile < 0 || Fehler.Zeile > std::max(Zeilenzahl(Bytes), 1))
            Versprechen::Gebrochen("Fehlerzeile außerhalb der Datei", std::to_string(Fehler.Zeile));
        const std::string Meldung = Programmdatei::FehlerMeldung("aufgabe.brimlo", Fehler);
        if (!IstUtf8(Meldung))
            Versprechen::Gebrochen("Fehlermeldung kein UTF-8", Meldung);
        return 0;
    }

    if (!Programm.Befehl[0].empty() || !Programm.Operand[0].empty())
        Versprechen::Gebrochen("Kopfzeile im Programm");
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
        if (!KnopfKannSchreiben(Programm.Befehl[n], Programm.Operand[n]))
            Versprechen::Gebrochen("Zeile, die kein Knopf schreibt",
                std::to_string(n) + ": " + Programm.Befehl[n] + " | " + Programm.Operand[n]);
    for (const std::uint8_t Z : Programm.Zaehler)
        if (Z > 8)
            Versprechen::Gebrochen("Zähler über 8", std::to_string(Z));

    TMaschine M;
    M.FormCreate();
    M.ProgrammLaden(Programm);
    Versprechen::Pruefe(M);
    if (!(Programmdatei::AusMaschine(M) == Programm))
        Versprechen::Gebrochen("geladene Tabelle weicht von der Datei ab");

    const std::string Gespeichert = Programmdatei::Schreiben(Programm);
    Programmdatei::TProgramm Wieder;
    if (!Programmdatei::Lesen(Gespeichert, Wieder, Fehler))
        Versprechen::Gebrochen("gespeicherte Datei öffnet nicht", Fehler.Beschreibung);
    if (!(Wieder == Programm))
        Versprechen::Gebrochen("gespeicherte Datei öffnet zu einer anderen Tabelle", Gespeichert);
    if (Programmdatei::Schreiben(Wieder) != Gespeichert)
        Versprechen::Gebrochen("zweimal gespeichert, zwei Dateien", Gespeichert);
    return 0;
}
