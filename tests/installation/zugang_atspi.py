#!/usr/bin/python3
"""Reads the main window over AT-SPI as a screen reader does, presses a plus button through
the action interface and checks what the reader is told.

    zugang_atspi.py BRIMLO

Needs a display, a session bus and the accessibility bus (zugang_sitzung.sh sets them up).
Exit code 0: all checks passed; 1: a check failed (each failure is printed).
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITEL = "   Vemo's Brimlo   (V. 2.3)"
REIHEN = ("Register 1", "Register 2", "SpeicherRegister")
FRIST = 20.0  # seconds to wait for the application and for each awaited change

fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text, flush=True)
    return bedingung


def zustaende(objekt):
    return {pyatspi.stateToString(s) for s in objekt.getState().getStates()}


def text_von(objekt):
    try:
        return objekt.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def alle(objekt):
    """Every object below objekt, depth first; a table's cells are left out (its interface
    answers for them)."""
    for kind in objekt:
        if kind is None:
            continue
        yield kind
        if kind.getRoleName() != "table":
            yield from alle(kind)


def pumpe(bis, frist=FRIST):
    """Runs the event loop until bis() holds or frist has passed; returns bis()."""
    kontext = GLib.MainContext.default()
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        while kontext.iteration(False):
            pass
        if bis():
            return True
        time.sleep(0.02)
    return bis()


def finde_anwendung(name, prozess):
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende and prozess.poll() is None:
        for anwendung in pyatspi.Registry.getDesktop(0):
            if anwendung is not None and anwendung.name == name:
                # The window appears a moment after the application registers.
                if anwendung.childCount > 0:
                    return anwendung
        time.sleep(0.1)
    return None


def main():
    brimlo = sys.argv[1]
    ereignisse = []

    def merke(ereignis):
        ereignisse.append((ereignis.type, ereignis.source, ereignis.any_data))

    # Listening before the program starts, so that it knows from the first moment that someone
    # wants these events.
    arten = ("object:text-changed", "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:state-changed:checked")
    pyatspi.Registry.registerEventListener(merke, *arten)

    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    prozess = subprocess.Popen([brimlo], env=umgebung)
    try:
        anwendung = finde_anwendung("Brimlo", prozess)
        if not pruefe(anwendung is not None, "keine Anwendung „Brimlo“ am AT-SPI-Bus"):
            return
        pruefe_baum(anwendung, ereignisse)
    finally:
        prozess.terminate()
        try:
            prozess.wait(10)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()


def pruefe_baum(anwendung, ereignisse):
    fenster = anwendung[0]
    pruefe(fenster.getRoleName() == "frame", f"Fenster hat die Rolle {fenster.getRoleName()!r}")
    pruefe(fenster.name == TITEL, f"Fenster heißt {fenster.name!r}")

    objekte = list(alle(fenster))

    def mit(rolle, name):
        treffer = [o for o in objekte if o.getRoleName() == rolle and o.name == name]
        pruefe(len(treffer) == 1, f"{len(treffer)} Objekte mit Rolle {rolle!r} und Namen {name!r}")
        return treffer[0] if treffer else None

    for name in ("Computer", "Auswahl", "Anleitung"):
        mit("panel", name)
    for n in range(1, 26):
        mit("push button", f"Zeile {n:02d}")
    for reihe in REIHEN:
        mit("push button", f"{reihe}: Lampe dazu")
        mit("push button", f"{reihe}: Lampe weg")
        for k in range(1, 9):
            lampe = mit("check box", f"{reihe}, Lampe {k}")
            if lampe is not None:
                pruefe(lampe.description == "aus", f"{lampe.name}: {lampe.description!r} beim Start")
                pruefe("checked" not in zustaende(lampe), f"{lampe.name}: beim Start an")

    eingabe = mit("text", "Eingabe Display")
    if eingabe is not None:
        pruefe("editable" in zustaende(eingabe), "Eingabe Display nicht editierbar")
    # The heading above it is a label of the same name; the display store is the one whose
    # text interface reads its 21 places.
    displays = [o for o in objekte if o.name == "DisplayStore" and text_von(o) is not None]
    if pruefe(len(displays) == 1, "kein DisplayStore mit Text-Schnittstelle"):
        pruefe(text_von(displays[0]) == " " * 21, f"DisplayStore liest {text_von(displays[0])!r}")

    tabelle = mit("table", "Programm")
    if tabelle is not None:
        t = tabelle.queryTable()
        koepfe = [t.getColumnDescription(i) for i in range(t.nColumns)]
        pruefe(koepfe == ["Zeilen-Nr.", "Befehl", "Reg./Zeile", "Zeiger"], f"Spaltenköpfe {koepfe}")
        pruefe(t.nRows == 26, f"{t.nRows} Zeilen")
        zeile1 = [t.getAccessibleAt(1, s).name for s in range(t.nColumns)]
        pruefe(zeile1 == ["   01", "", "", "<---"], f"Zeile 1 liest {zeile1}")

    leisten = [o for o in objekte if o.getRoleName() == "status bar"]
    if not pruefe(len(leisten) == 1, f"{len(leisten)} Statusleisten"):
        return
    panels = [o for o in leisten[0] if o is not None and o.getRoleName() == "label"]
    texte = [(p.name, text_von(p)) for p in panels]
    pruefe(texte == [("Brimlo gestartet.", "Brimlo gestartet."),
                     ("Achte auf die StatusZeile!", "Achte auf die StatusZeile!")],
           f"Statusleiste liest {texte}")
    if len(panels) != 2:
        return
    meldung = panels[0]

    # A plus click through the action interface, as a reader's "activate" does.
    plus = mit("push button", "Register 1: Lampe dazu")
    lampe1 = mit("check box", "Register 1, Lampe 1")
    lampe2 = mit("check box", "Register 1, Lampe 2")
    if plus is None or lampe1 is None or lampe2 is None:
        return
    aktion = plus.queryAction()
    namen = [aktion.getName(i) for i in range(aktion.nActions)]
    if not pruefe("Press" in namen, f"Plus-Knopf hat die Aktionen {namen}"):
        return
    ereignisse.clear()
    aktion.doAction(namen.index("Press"))
    neu = "Register: Im Register 1 sind 01 Lampen gezündet."
    pruefe(pumpe(lambda: text_von(meldung) == neu), f"Meldung nach dem Klick: {text_von(meldung)!r}")
    pruefe(pumpe(lambda: "checked" in zustaende(lampe1)), "Lampe 1 nach dem Klick nicht an")
    pruefe(lampe1.description == "an", f"Lampe 1 nach dem Klick: {lampe1.description!r}")
    pruefe(lampe2.description == "aus" and "checked" not in zustaende(lampe2),
           "Lampe 2 nach dem Klick nicht aus")
    pruefe(meldung.name == neu, f"Meldungspanel heißt {meldung.name!r}")
    pruefe(text_von(panels[1]) == "", f"Seitenpanel liest {text_von(panels[1])!r}")

    def gesehen(art, quelle, daten=None):
        return any(a == art and q == quelle and (daten is None or d == daten)
                   for a, q, d in ereignisse)

    pruefe(pumpe(lambda: gesehen("object:text-changed:insert", meldung, neu)),
           "kein object:text-changed:insert der neuen Meldung")
    pruefe(pumpe(lambda: gesehen("object:property-change:accessible-name", meldung)),
           "kein object:property-change:accessible-name der Meldung")
    pruefe(pumpe(lambda: gesehen("object:state-changed:checked", lampe1)),
           "kein object:state-changed:checked von Lampe 1")
    pruefe(pumpe(lambda: gesehen("object:property-change:accessible-description", lampe1)),
           "kein object:property-change:accessible-description von Lampe 1")
    pruefe(not gesehen("object:state-changed:checked", lampe2), "Lampe 2 meldet eine Änderung")

    print("Gelesen:", fenster.getRoleName(), repr(fenster.name), "|", lampe1.name,
          lampe1.description, sorted(zustaende(lampe1)), "|", meldung.getRoleName(),
          repr(meldung.name), "|", len(ereignisse), "Ereignisse", flush=True)


if __name__ == "__main__":
    main()
    sys.exit(1 if fehler else 0)
