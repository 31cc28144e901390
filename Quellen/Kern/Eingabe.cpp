#include "Eingabe.h"

#include "Zeichen.h"

namespace Eingabe {
namespace {

    // A byte that continues a UTF-8 sequence: the edit's borders must not split a code point.
    bool Folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}

TErgebnis Bearbeiten(
    std::string_view Alt, std::string_view Neu, std::size_t Cursor, std::size_t Hoechstens)
{
    if (Zeichen::Anzahl(Neu) <= Hoechstens)
        return { std::string(Zeichen::Erste(Neu, Hoechstens)), Cursor, false };
    // The inserted part lies between the longest common beginning and end of both texts, each
    // ending on a code point border.
    std::size_t Vorn = 0;
    while (Vorn < Alt.size() && Vorn < Neu.size() && Alt[Vorn] == Neu[Vorn])
        ++Vorn;
    while (Vorn > 0 && Vorn < Neu.size() && Folgebyte(Neu[Vorn]))
        --Vorn;
    std::size_t Hinten = 0;
    while (Hinten < Alt.size() - Vorn && Hinten < Neu.size() - Vorn
        && Alt[Alt.size() - 1 - Hinten] == Neu[Neu.size() - 1 - Hinten])
        ++Hinten;
    while (Hinten > 0 && Folgebyte(Neu[Neu.size() - Hinten]))
        --Hinten;
    const std::string_view Davor = Neu.substr(0, Vorn);
    const std::string_view Danach = Neu.substr(Neu.size() - Hinten);
    const std::size_t Rest = Zeichen::Anzahl(std::string(Davor) + std::string(Danach));
    const std::size_t Platz = Rest < Hoechstens ? Hoechstens - Rest : 0;
    const std::string_view Behalten
        = Zeichen::Erste(Neu.substr(Vorn, Neu.size() - Vorn - Hinten), Platz);
    std::string Text;
    Text.reserve(Davor.size() + Behalten.size() + Danach.size());
    Text.append(Davor).append(Behalten).append(Danach);
    // The machine keeps the first seven characters of whatever it is given.
    Text.resize(Zeichen::LaengeDerErsten(Text, Hoechstens));
    const std::size_t NeuerCursor = std::min(Davor.size() + Behalten.size(), Text.size());
    return { std::move(Text), NeuerCursor, true };
}

}
