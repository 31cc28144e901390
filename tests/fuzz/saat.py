#!/usr/bin/python3
"""Writes the seed inputs of brimlo_fuzz_aktionen into korpus/aktionen/: small programs a pupil
would write, as the target reads its bytes (Aktionen_fuzz.cpp)."""
import os

BEFEHLE = "jmp dec inc lod sto isz ise rex ids lds cds nop stp".split()


def zeile(n):
    return bytes([6, n - 1])


def befehl(name, operand=None):
    b = bytes([7, BEFEHLE.index(name)])
    if name in ("jmp", "lds"):
        b += zeile(operand)
    elif operand is not None:
        b += bytes([8, operand - 1])
    return b


def programm(zeilen):
    b = b""
    for n, z in enumerate(zeilen, 1):
        b += zeile(n) + befehl(*z)
    return b


def text(t):
    t = t.encode() if isinstance(t, str) else t
    assert len(t) < 64
    return bytes([len(t)]) + t


def antwort(t, mal=1):
    if t is None:
        return bytes([13, mal - 1, 0])
    return bytes([13, mal - 1, 1]) + text(t)


def plus(reihe, mal):
    return bytes([2 * reihe]) * mal


START, SCHRITT, RESET = bytes([9]), bytes([10]), bytes([11])

ECHO = programm([("ids",), ("lds", 1), ("jmp", 1)])
ZAEHLEN = programm(
    [("lod", 2), ("lod", 1)] + [("nop",)] * 9
    + [("isz", 1), ("jmp", 22), ("isz", 2), ("jmp", 24), ("lod", 1), ("dec", 1), ("sto", 1),
       ("isz", 1), ("jmp", 1), ("stp",), ("dec", 1), ("jmp", 3), ("dec", 2), ("jmp", 2)])
SAATEN = {
    "echo": ECHO + antwort("HALLO") + antwort("WELT") + antwort(None) + START,
    "echo_lang": ECHO + antwort(bytes([0xC3]), 1) + bytes([13, 0, 1, 0xC1, 40, 3]) + START,
    "ids_jmp": programm([("ids",), ("jmp", 1)]) + antwort("a", 3) + START,
    "zaehlen": plus(2, 8) + ZAEHLEN + START,
    "zaehlen_einzeln": plus(2, 8) + ZAEHLEN + SCHRITT * 40 + zeile(7) + SCHRITT * 3,
    "lampen": plus(0, 9) + bytes([1]) * 3 + plus(1, 4) + bytes([3]) * 5 + plus(2, 2) + RESET,
    "display": text("Größe") + programm([("lds", 19), ("cds",), ("lds", 21), ("stp",)])
    + SCHRITT * 4 + text("\U0001F468\u200D\U0001F469\u200D\U0001F467abcdefgh") + START,
    "register": plus(0, 3) + plus(1, 5) + programm(
        [("rex",), ("ise",), ("inc", 1), ("dec", 2), ("sto", 2), ("lod", 1), ("isz", 2),
         ("jmp", 25)]) + zeile(25) + befehl("nop") + START + SCHRITT * 3,
    "jmp_fang": zeile(4) + bytes([7, 0, 7, 9]) + zeile(9) + bytes([8, 1]) + START,
}

ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "korpus", "aktionen")
os.makedirs(ziel, exist_ok=True)
for name, daten in SAATEN.items():
    with open(os.path.join(ziel, name), "wb") as f:
        f.write(daten)
