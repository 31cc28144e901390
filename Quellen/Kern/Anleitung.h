// The instructions text the window shows beside the instruction buttons: how a program is
// made and run, what each instruction does, and the credits. Both front ends show it as it is.
#pragma once

#include <string>

namespace Anleitung {

// Its lines joined by line feeds, the spaces that align them kept.
std::string Text();

}
