#!/usr/bin/python3
"""Reads the main window over AT-SPI as a screen reader does, presses buttons through the
action interface and keys through the registry, and checks what the reader is told: the
announcements after each action, the lamps, the display store's characters, the program
table's rows and its focused cell.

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
from gi.repository import Atspi

# A call into the application is given up after 0.8 s unless told otherwise, and a busy machine
# (a sanitizer build, every core taken) can take longer to answer. So it waits as long as a
# hang guard does: only an application that will never answer ends it.
Atspi.set_timeout(120000, 120000)

TITEL = "Vemo's Brimlo, Version 2 Punkt 3"
# Punctuation a speech synthesiser reads out as a word at a screen reader's usual setting.
GESPROCHENE_ZEICHEN = set(':;()[]{}/\\<>"|~^_`*#%@=+')
REIHEN = ("Register 1", "Register 2", "SpeicherRegister")
# Seconds to wait for the application and for each awaited change: on a busy machine either can
# take long, so this only ends a wait for what will never come.
FRIST = 90.0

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
        # An announcement is read at once, as a reader does: it may be gone a while later.
        name = rolle = eltern = None
        try:
            name, rolle = ereignis.source.name, ereignis.source.getRoleName()
            eltern = ereignis.source.parent.getRoleName() if ereignis.source.parent else None
        except Exception:
            pass
        ereignisse.append((ereignis.type, ereignis.source, ereignis.any_data, ereignis.detail1,
                           name, rolle, eltern))

    # Listening before the program starts, so that it knows from the first moment that someone
    # wants these events.
    arten = ("object:text-changed", "object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:state-changed:checked",
             "object:state-changed:showing", "object:state-changed:focused", "window:activate")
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


def taste(keysym):
    """Presses and releases a key as the user does, through the registry."""
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


XK_SPACE, XK_DOWN, XK_TAB, XK_RETURN = 0x20, 0xFF54, 0xFF09, 0xFF0D
CONTROL_MASK, SHIFT_MASK = 1 << 2, 1 << 0
XK_F10, XK_ESCAPE = 0xFFC7, 0xFF1B


def strg(keysym):
    """Strg and a key, as the user presses them."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    taste(keysym)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def pruefe_baum(anwendung, ereignisse):
    fenster = anwendung[0]
    pruefe(fenster.getRoleName() == "frame", f"Fenster hat die Rolle {fenster.getRoleName()!r}")
    pruefe(fenster.name == TITEL, f"Fenster heißt {fenster.name!r}")

    objekte = list(alle(fenster))

    def mit(rolle, name):
        treffer = [o for o in objekte if o.getRoleName() == rolle and o.name == name]
        pruefe(len(treffer) == 1, f"{len(treffer)} Objekte mit Rolle {rolle!r} und Namen {name!r}")
        return treffer[0] if treffer else None

    def gesehen(art, quelle=None, daten=None, detail1=None):
        return [e for e in ereignisse
                if e[0] == art and (quelle is None or e[1] == quelle)
                and (daten is None or e[2] == daten) and (detail1 is None or e[3] == detail1)]

    def angesagt():
        """What a reader was told to announce: notifications of the status bar shown."""
        return [e[4] for e in gesehen("object:state-changed:showing", detail1=1)
                if e[5] == "notification" and e[6] == "status bar"]

    # Start-up: the focus is on the program table's line 01, and the reader is told so.
    pruefe(pumpe(lambda: any(e[5] == "table cell" and e[4] == "Zeile 01"
                             for e in gesehen("object:state-changed:focused", detail1=1))),
           "beim Start kein Fokus auf der Zelle „Zeile 01“: "
           f"{[(e[4], e[5]) for e in gesehen('object:state-changed:focused', detail1=1)]}")

    for name in ("Computer", "Auswahl", "Anleitung"):
        mit("panel", name)
    for n in range(1, 26):
        mit("push button", f"Zeile {n:02d}")
    for reihe in REIHEN:
        mit("push button", f"{reihe}, Lampe dazu")
        mit("push button", f"{reihe}, Lampe weg")
        for k in range(1, 9):
            # A picture: a check box or a button would offer Space, which changes nothing.
            lampe = mit("image", f"{reihe}, Lampe {k}")
            if lampe is not None:
                pruefe(lampe.description == "aus", f"{lampe.name}: {lampe.description!r} beim Start")
                pruefe(not {"checkable", "checked"} & zustaende(lampe), f"{lampe.name}: ankreuzbar")

    # Every name and description a reader speaks is free of symbols it would spell out.
    for o in objekte + [fenster]:
        for text in (o.name, o.description):
            pruefe(not GESPROCHENE_ZEICHEN & set(text or ""),
                   f"{o.getRoleName()} {o.name!r} liest Zeichen vor: {text!r}")

    eingabe = mit("text", "Eingabe Display")
    if eingabe is not None:
        pruefe("editable" in zustaende(eingabe), "Eingabe Display nicht editierbar")
    # The heading above it is a label of the same name; the display store is the one whose
    # text interface reads its 21 places, each where it is drawn.
    displays = [o for o in objekte if o.name == "DisplayStore" and text_von(o) is not None]
    if pruefe(len(displays) == 1, "kein DisplayStore mit Text-Schnittstelle"):
        display = displays[0]
        pruefe(text_von(display) == " " * 21, f"DisplayStore liest {text_von(display)!r}")
        flaeche = display.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        t = display.queryText()
        vorig = None
        for i in range(t.characterCount):
            x, y, b, h = t.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
            if not pruefe(b > 0 and h > 0 and flaeche.x <= x and x + b <= flaeche.x + flaeche.width
                          and flaeche.y <= y and y + h <= flaeche.y + flaeche.height,
                          f"DisplayStore: Zeichen {i} liegt bei {(x, y, b, h)}, außerhalb {flaeche}"):
                break
            pruefe(vorig is None or x >= vorig, f"DisplayStore: Zeichen {i} links vom vorigen")
            pruefe(t.getOffsetAtPoint(x + b // 2, y + h // 2, pyatspi.DESKTOP_COORDS) == i,
                   f"DisplayStore: Zeichen {i} nicht an seiner Stelle gefunden")
            vorig = x

    tabelle = mit("table", "Programm")
    if tabelle is not None:
        t = tabelle.queryTable()
        koepfe = [t.getColumnDescription(i) for i in range(t.nColumns)]
        pruefe(koepfe == ["Zeilen-Nr.", "Befehl", "Reg. oder Zeile", "Zeiger"], f"Spaltenköpfe {koepfe}")
        kopfzellen = [t.getColumnHeader(i) for i in range(t.nColumns)]
        pruefe([(k.getRoleName(), k.name) if k else None for k in kopfzellen]
               == [("table column header", n) for n in koepfe], f"Kopfzellen {kopfzellen}")
        pruefe(t.nRows == 25, f"{t.nRows} Zeilen")
        zeile1 = [t.getAccessibleAt(0, s).name for s in range(t.nColumns)]
        pruefe(zeile1 == ["Zeile 01", "", "", "aktuelle Zeile"], f"Zeile 1 liest {zeile1}")
        zelle = t.getAccessibleAt(1, 0)
        stelle = zelle.getIndexInParent()
        pruefe((t.getRowAtIndex(stelle), t.getColumnAtIndex(stelle)) == (1, 0),
               f"Zeile 02 steht an {(t.getRowAtIndex(stelle), t.getColumnAtIndex(stelle))}")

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

    # In the table, Space goes nowhere and Down goes to line 01 (the table starts on its header
    # row), then to line 02, and the reader is told of the cell.
    ereignisse.clear()
    taste(XK_SPACE)
    taste(XK_DOWN)
    taste(XK_DOWN)
    pruefe(pumpe(lambda: any(e[4] == "Zeile 02" and e[5] == "table cell"
                             for e in gesehen("object:state-changed:focused", detail1=1))),
           f"kein Fokus auf „Zeile 02“ nach Leertaste und Pfeil ab: {[e[4] for e in ereignisse]}")
    pruefe(not any(e[5] == "table cell" and e[4] not in ("Zeile 01", "Zeile 02")
                   for e in gesehen("object:state-changed:focused", detail1=1)),
           "die Leertaste hat den Fokus in eine andere Zeile gesetzt")

    # A plus click through the action interface, as a reader's "activate" does.
    plus = mit("push button", "Register 1, Lampe dazu")
    reset = mit("push button", "Reset")
    lampe1 = mit("image", "Register 1, Lampe 1")
    lampe2 = mit("image", "Register 1, Lampe 2")
    if plus is None or reset is None or lampe1 is None or lampe2 is None:
        return
    aktion = plus.queryAction()
    namen = [aktion.getName(i) for i in range(aktion.nActions)]
    if not pruefe("Press" in namen, f"Plus-Knopf hat die Aktionen {namen}"):
        return
    ereignisse.clear()
    aktion.doAction(namen.index("Press"))
    neu = "Register: Im Register 1 sind 01 Lampen gezündet."
    pruefe(pumpe(lambda: text_von(meldung) == neu), f"Meldung nach dem Klick: {text_von(meldung)!r}")
    pruefe(pumpe(lambda: lampe1.description == "an"), f"Lampe 1 nach dem Klick: {lampe1.description!r}")
    pruefe(lampe2.description == "aus", "Lampe 2 nach dem Klick nicht aus")
    pruefe(meldung.name == neu, f"Meldungspanel heißt {meldung.name!r}")
    pruefe(text_von(panels[1]) == "", f"Seitenpanel liest {text_von(panels[1])!r}")
    erwartet = ["Register, Im Register 1 sind 01 Lampen gezündet.", "Register 1, 1 von 8 Lampen an"]
    pruefe(pumpe(lambda: angesagt() == erwartet), f"angesagt nach Plus: {angesagt()}")
    pruefe(pumpe(lambda: gesehen("object:text-changed:insert", meldung, neu)),
           "kein object:text-changed:insert der neuen Meldung")
    pruefe(pumpe(lambda: gesehen("object:property-change:accessible-description", lampe1)),
           "kein object:property-change:accessible-description von Lampe 1")
    pruefe(not gesehen("object:property-change:accessible-description", lampe2),
           "Lampe 2 meldet eine Änderung")

    # The same message twice is announced twice.
    r = reset.queryAction()
    ereignisse.clear()
    # A press clicks a moment later, and a second press meanwhile would only restart it.
    r.doAction(0)
    pumpe(lambda: len(angesagt()) == 1)
    r.doAction(0)
    # The first takes the lamp of the plus click back, which a reader hears too.
    erwartet = ["Computer, Reset ausgeführt.", "Register 1, 0 von 8 Lampen an",
                "Computer, Reset ausgeführt."]
    pruefe(pumpe(lambda: angesagt() == erwartet), f"angesagt nach zweimal Reset: {angesagt()}")

    # A small program written and stepped through the action interface: the side panel's new
    # text, the line a single step goes on with, the display store's new text and the marks.
    eingabe.queryComponent().grabFocus()
    pumpe(lambda: "focused" in zustaende(eingabe))
    for zeichen in "XY":
        taste(ord(zeichen))
    pumpe(lambda: text_von(eingabe) == "XY")
    ereignisse.clear()

    def druecke(name, rolle="push button"):
        knopf = mit(rolle, name)
        if knopf is None:
            return
        vorher = len(angesagt())
        knopf.queryAction().doAction(0)
        pruefe(pumpe(lambda: len(angesagt()) > vorher), f"nach „{name}“ nichts angesagt")

    for name in ("Zeile 01", "lds", "Zeile 01"):
        druecke(name)
    pruefe("Wähle eine Zeilen-Nr!" in angesagt(), f"Seitenpanel nicht angesagt: {angesagt()}")
    # The line that completes lds: the specified message names the edited line, then the target.
    pruefe(pumpe(lambda: angesagt()[-2:] == ["Auswahl, Zeilen-Nr. 01 für jmp oder lds-Befehl gewählt.",
                                              "Sprungziel 01"]),
           f"angesagt nach dem Ziel des lds: {angesagt()[-2:]}")
    for name in ("Zeile 02", "stp", "Einzelschritt"):
        druecke(name)
    # The step's message, what it changed of the display store, then where the run goes on.
    pruefe(pumpe(lambda: angesagt()[-3:] == ["Computer, Befehl Nr 01 lds abgearbeitet.",
                                              "Anzeige, XY", "Nächste Zeile 02, stp"]),
           f"angesagt nach dem Einzelschritt: {angesagt()[-3:]}")
    for text in angesagt():
        pruefe(not GESPROCHENE_ZEICHEN & set(text) and ".!" not in text,
               f"Ansage liest Zeichen vor: {text!r}")
    if displays:
        neu = "XY" + " " * 19
        pruefe(pumpe(lambda: gesehen("object:text-changed:insert", displays[0], neu)),
               "kein object:text-changed:insert des DisplayStore")
        pruefe(text_von(displays[0]) == neu, f"DisplayStore liest {text_von(displays[0])!r}")
    if tabelle is not None:
        t = tabelle.queryTable()
        zeiger = [t.getAccessibleAt(z, 3).name for z in (0, 1)]
        pruefe(zeiger == ["ausgeführt", "aktuelle Zeile"], f"Zeigerspalte liest {zeiger}")

    # The reading keys, from the Eingabe Display, whose own keys leave them to the window.
    vorher = len(angesagt())
    strg(ord("d"))
    pruefe(pumpe(lambda: angesagt()[vorher:] == ["Anzeige, XY"]),
           f"angesagt nach Strg+D: {angesagt()[vorher:]}")
    vorher = len(angesagt())
    strg(ord("l"))
    pruefe(pumpe(lambda: angesagt()[vorher:] == [f"{r}, 0 von 8 Lampen an" for r in REIHEN]),
           f"angesagt nach Strg+L: {angesagt()[vorher:]}")
    pruefe(text_von(eingabe) == "XY", f"Strg+D oder Strg+L hat die Eingabe geändert: {text_von(eingabe)!r}")

    pruefe_dateidialog(fenster, ereignisse, gesehen, angesagt)

    # The context menu, opened again, offers its entries anew: the reader hears the first entry
    # each time.
    for mal in (1, 2):
        ereignisse.clear()
        pyatspi.Registry.generateKeyboardEvent(SHIFT_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
        taste(XK_F10)
        pyatspi.Registry.generateKeyboardEvent(SHIFT_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)
        pumpe(lambda: any(e[5] == "popup menu" for e in gesehen("object:state-changed:showing", detail1=1)), 10)
        taste(XK_DOWN)
        pruefe(pumpe(lambda: any(e[5] == "menu item" and e[6] == "popup menu"
                                 for e in gesehen("object:state-changed:focused", detail1=1))),
               f"Kontextmenü zum {mal}. Mal: kein Eintrag mit Fokus: {[(e[0], e[4], e[5], e[6]) for e in ereignisse]}")
        taste(XK_ESCAPE)
        pumpe(lambda: any(e[5] == "popup menu" for e in gesehen("object:state-changed:showing", detail1=0)), 10)

    print("Gelesen:", fenster.getRoleName(), repr(fenster.name), "|", lampe1.name,
          lampe1.description, sorted(zustaende(lampe1)), "|", meldung.getRoleName(),
          repr(meldung.name), "|", len(ereignisse), "Ereignisse", flush=True)


def pruefe_dateidialog(fenster, ereignisse, gesehen, angesagt):
    """A file opened through Strg+O, its name typed so that the dialog's completion list opens:
    afterwards the window is active again for a reader, and Tab is heard in it."""
    beispiel = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                             "beispiele", "06-text-anzeigen.brimlo"))
    ereignisse.clear()
    strg(ord("o"))
    if not pruefe(pumpe(lambda: any(e[5] == "text" and e[1] is not None
                                    for e in gesehen("object:state-changed:focused", detail1=1))),
                  "Strg+O: kein Fokus im Dateidialog"):
        return
    pyatspi.Registry.generateKeyboardEvent(0, beispiel, pyatspi.KEY_STRING)
    # The completion list shows what the name typed so far matches.
    pumpe(lambda: False, 1.0)
    ereignisse.clear()
    taste(XK_RETURN)
    geoeffnet = "Datei, Programm „06-text-anzeigen.brimlo“ geöffnet."
    pruefe(pumpe(lambda: geoeffnet in angesagt()), f"nach dem Öffnen angesagt: {angesagt()}")
    pruefe(pumpe(lambda: any(e[1] == fenster for e in gesehen("window:activate"))),
           "nach dem Dateidialog kein window:activate des Fensters")
    # The focus is back where it was, in the Eingabe Display, and Tab goes on from there.
    pruefe(pumpe(lambda: any(e[4] == "Eingabe Display" and e[5] == "text"
                             for e in gesehen("object:state-changed:focused", detail1=1))),
           "nach dem Dateidialog kein Fokus auf dem Eingabe Display")
    ereignisse.clear()
    taste(XK_TAB)
    pruefe(pumpe(lambda: any(e[4] == "Zeile 01" and e[5] == "push button"
                             for e in gesehen("object:state-changed:focused", detail1=1))),
           f"Tab nach dem Dateidialog: {[(e[0], e[4]) for e in ereignisse]}")


if __name__ == "__main__":
    main()
    sys.exit(1 if fehler else 0)
