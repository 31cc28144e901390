#!/usr/bin/python3
"""What a screen reader is told of places and sizes grows with the window: starts Brimlo at
100 % and with --zoom 150 and compares the extents that AT-SPI reports for a few widgets.

    zugang_groesse.py BRIMLO

Needs a display, a session bus and the accessibility bus (zugang_sitzung.sh sets them up).
Exit code 0: all checks passed; 1: a check failed (each failure is printed).
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi

# A call into the application is given up after 0.8 s unless told otherwise, and a busy machine
# (a sanitizer build, every core taken) can take longer to answer. So it waits as long as a
# hang guard does: only an application that will never answer ends it.
Atspi.set_timeout(120000, 120000)

# Seconds to wait for the application: on a busy machine its start can take long, so this
# only ends a wait for an application that will never come.
FRIST = 90.0
NAMEN = {"Register 1, Lampe 1": "image", "SpeicherRegister, Lampe 8": "image",
         "Zeile 25": "push button", "Eingabe Display": "text"}

fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text, flush=True)
    return bedingung


def alle(objekt):
    for kind in objekt:
        if kind is None:
            continue
        yield kind
        if kind.getRoleName() != "table":
            yield from alle(kind)


def zustaende(objekt):
    return {pyatspi.stateToString(s) for s in objekt.getState().getStates()}


def masse(brimlo, argumente, einstellungen):
    """The extents of NAMEN within the window, as (x, y, width, height); None when the
    application did not show up, fewer when some of them never did."""
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    XDG_CONFIG_HOME=einstellungen)
    prozess = subprocess.Popen([brimlo, *argumente], env=umgebung)
    gefunden = None
    try:
        ende = time.monotonic() + FRIST
        while time.monotonic() < ende and prozess.poll() is None:
            for anwendung in pyatspi.Registry.getDesktop(0):
                if anwendung is not None and anwendung.name == "Brimlo" \
                        and anwendung.childCount > 0:
                    # The window has its place and size once the window manager, which sets
                    # them before it maps a window, has given it the focus.
                    fenster = anwendung[0]
                    if not {"active", "showing"} <= zustaende(fenster):
                        continue
                    gefunden = {}
                    for objekt in alle(fenster):
                        if NAMEN.get(objekt.name) == objekt.getRoleName():
                            # Place and size asked for apart: the toolkit's extents within
                            # the window move the far corner by the window's place.
                            teil = objekt.queryComponent()
                            x, y = teil.getPosition(pyatspi.WINDOW_COORDS)
                            breite, hoehe = teil.getSize()
                            gefunden[objekt.name] = (x, y, breite, hoehe)
                    if len(gefunden) == len(NAMEN):
                        return gefunden
            time.sleep(0.1)
        return gefunden
    finally:
        prozess.terminate()
        try:
            prozess.wait(10)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()


def main():
    brimlo = sys.argv[1]
    with tempfile.TemporaryDirectory() as einstellungen:
        klein = masse(brimlo, [], einstellungen)
        gross = masse(brimlo, ["--zoom", "150"], einstellungen)
    if not pruefe(klein is not None and gross is not None, "keine Anwendung „Brimlo“ am AT-SPI-Bus"):
        return
    for name in NAMEN:
        if not pruefe(name in klein and name in gross, f"{name!r} nicht gefunden"):
            continue
        print(f"{name}: 100 % {klein[name]}, 150 % {gross[name]}", flush=True)
        for wert_klein, wert_gross, was in zip(klein[name], gross[name],
                                               ("x", "y", "Breite", "Höhe")):
            # Each edge is rounded to the pixel on its own: a size may differ by one.
            pruefe(abs(wert_gross - wert_klein * 1.5) <= 1.5,
                   f"{name}: {was} {wert_gross} bei 150 %, {wert_klein} bei 100 %")


if __name__ == "__main__":
    main()
    sys.exit(1 if fehler else 0)
