// A file of the source tree built into the page's module.
#pragma once

#include <array>
#include <string_view>

struct TBeispiel {
    std::string_view Datei;
    std::string_view Text;
};
