#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does, so that the toolkit's bridge sends
the program's events (it sends only those that some client has asked for), and counts what
arrives. Touches "BEREIT" once registered, and prints the counts per event when ended. With
--fragen it also asks each event's object for its name, role and states, as a screen reader
does before it speaks, so that the program has to answer while it works.

    zuhoerer.py [--fragen] BEREIT

Needs the session and accessibility buses (tests/installation/zugang_sitzung.sh).
"""
import collections
import pathlib
import signal
import sys

import pyatspi
from gi.repository import GLib
from gi.repository import Atspi

# A call into the application is given up after 0.8 s unless told otherwise, and a busy machine
# (a sanitizer build, every core taken) can take longer to answer. So it waits as long as a
# hang guard does: only an application that will never answer ends it.
Atspi.set_timeout(120000, 120000)

# The kinds of event a screen reader follows: a new row, a changed state or text, the focus.
ARTEN = ("object:children-changed", "object:state-changed", "object:text-changed",
         "object:property-change", "object:active-descendant-changed",
         "object:selection-changed", "object:text-caret-moved", "object:value-changed",
         "object:bounds-changed", "window:", "focus:")

anzahl = collections.Counter()


fragen = "--fragen" in sys.argv[1:-1]
fehler = 0


def ereignis(e):
    global fehler
    anzahl[e.type] += 1
    if fragen:
        try:
            e.source.name, e.source.getRole(), e.source.getState()
        except Exception:  # an object already gone, as a row of a closed window
            fehler += 1


def ende(*_):
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


pyatspi.Registry.registerEventListener(ereignis, *ARTEN)
# The main loop runs in C: a Python handler would wait for the next event to run.
for nummer in (signal.SIGTERM, signal.SIGINT):
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, nummer, ende)
pathlib.Path(sys.argv[-1]).touch()
pyatspi.Registry.start()
gesamt = sum(anzahl.values())
print(f"Zuhörer: {gesamt} Ereignisse empfangen" + (f", {fehler} Objekte schon fort" if fragen else ""),
      file=sys.stderr)
for art, n in anzahl.most_common(12):
    print(f"  {n:8d}  {art}", file=sys.stderr)
