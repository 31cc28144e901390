// Brimlo: sets the title, creates the one main window and runs the event loop until it closes.
#include "Anwendung.h"
#include "Unit1.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool HatBildschirm()
{
    // A platform chosen by hand (offscreen, xcb on another display, ...) is the user's call.
    const char* Plattform = std::getenv("QT_QPA_PLATFORM");
    if (Plattform && *Plattform)
        return true;
    for (const char* Name : { "DISPLAY", "WAYLAND_DISPLAY" }) {
        const char* Wert = std::getenv(Name);
        if (Wert && *Wert)
            return true;
    }
    return false;
}

}

int main(int argc, char** argv)
{
    if (!HatBildschirm()) {
        std::fputs("Brimlo braucht eine grafische Oberfläche (weder DISPLAY noch WAYLAND_DISPLAY "
                   "ist gesetzt); ohne Bildschirm starte es so: xvfb-run -a scripts/start\n",
            stderr);
        return 2;
    }
    TAnwendung Anwendung(argc, argv);
    TFormBrimlo Fenster;
    Fenster.show();
    return Anwendung.exec();
}
