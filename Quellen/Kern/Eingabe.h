// Typing into the seven-character input display. Shared by the desktop window and the web page,
// so that both keep the same characters of an edit that would make the text too long.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Eingabe {

struct TErgebnis {
    std::string Text; // what the display holds after the edit
    std::size_t Cursor; // byte offset into Text where the cursor goes
    bool Gekuerzt; // the edit was cut; otherwise Text is Neu and the cursor stays where it was
};

// Alt is the display's text before the edit, Neu the field's text after it, Cursor the byte
// offset of the field's cursor in Neu. Like a length limit: what the user typed or pasted is
// cut so that the whole keeps at most Hoechstens characters; the text around it stays.
TErgebnis Bearbeiten(
    std::string_view Alt, std::string_view Neu, std::size_t Cursor, std::size_t Hoechstens = 7);

}
