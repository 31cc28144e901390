#!/usr/bin/env python3
"""scripts/include-kreise on small planted trees: each case writes a few files into a fresh
folder, runs the script on it and expects it to pass, or to fail naming what it found."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SKRIPT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/include-kreise")


def inc(*namen):
    return "".join(f'#include "{n}"\n' for n in namen)


# name, files (path: text), expected exit status, words the message must hold
FAELLE = [
    ("sauber: jede Richtung nur einmal",
     {"Fenster/Zugang.h": "", "Fenster/Zugang.cpp": inc("Zugang.h", "Tabellenzugang.h"),
      "Fenster/Tabellenzugang.h": "", "Fenster/Tabellenzugang.cpp": inc("Tabellenzugang.h", "Sprechform.h"),
      "Fenster/Sprechform.h": "#include <QString>\n", "Fenster/Sprechform.cpp": inc("Sprechform.h")},
     0, ["kein Kreis"]),
    ("Quellen einander über Kreuz: kein Datei-, aber ein Modulkreis",
     {"Fenster/Zugang.h": "", "Fenster/Zugang.cpp": inc("Zugang.h", "Tabellenzugang.h"),
      "Fenster/Tabellenzugang.h": "", "Fenster/Tabellenzugang.cpp": inc("Tabellenzugang.h", "Zugang.h")},
     1, ["Kreis der Module", "Zugang", "Tabellenzugang", "Tabellenzugang.cpp bindet Zugang.h ein",
         "Zugang.cpp bindet Tabellenzugang.h ein"]),
    ("Kopf und Quelle im Kreis über drei Module und zwei Ordner",
     {"A/Eins.h": inc("Zwei.h"), "A/Eins.cpp": inc("Eins.h"),
      "B/Zwei.h": "", "B/Zwei.cpp": inc("Zwei.h", "Drei.h"),
      "B/Drei.h": "", "B/Drei.cpp": inc("Eins.h")},
     1, ["Kreis der Module", "Eins", "Zwei", "Drei"]),
    ("ein Kopf ohne Quelle leitet weiter, was er einbindet",
     {"Unit1.h": "", "Unit1.cpp": inc("Unit1.h", "Dateien.h"),
      "Dateien.h": "", "Dateien.cpp": inc("Dateien.h", "Hilfen.h"), "Hilfen.h": inc("Unit1.h")},
     1, ["Kreis der Module", "Dateien.cpp bindet Hilfen.h ein und damit"]),
    ("der eigene private Kopf eines Moduls ist kein Kreis",
     {"Maschine.h": "", "MaschineIntern.h": inc("Maschine.h"), "Maschine.cpp": inc("MaschineIntern.h"),
      "Schritt.cpp": inc("MaschineIntern.h")},
     0, ["kein Kreis"]),
    ("Dateien im Kreis",
     {"A.h": inc("B.h"), "B.h": inc("A.h"), "A.cpp": inc("A.h")},
     1, ["Kreis der Dateien", "A.h bindet B.h ein", "B.h bindet A.h ein"]),
    ("fremde Includes zählen nicht",
     {"A.h": inc("QString", "vector"), "A.cpp": inc("A.h", "gibt_es_nicht.h")},
     0, ["kein Kreis"]),
    ("ein Name zweimal",
     {"A/X.h": "", "B/X.h": ""},
     1, ["X.h gibt es zweimal"]),
    ("600 Zeilen gehen noch",
     {"Lang.cpp": "//\n" * 600},
     0, ["kein Kreis"]),
    ("601 Zeilen sind zu lang",
     {"Lang.cpp": "//\n" * 601, "Kurz.h": ""},
     1, ["länger als 600 Zeilen", "Lang.cpp (601 Zeilen)"]),
]


class IncludeKreise(unittest.TestCase):
    def test_faelle(self):
        for name, dateien, status, worte in FAELLE:
            with self.subTest(name), tempfile.TemporaryDirectory() as ordner:
                wurzel = pathlib.Path(ordner) / "Quellen"
                for pfad, text in dateien.items():
                    (wurzel / pfad).parent.mkdir(parents=True, exist_ok=True)
                    (wurzel / pfad).write_text(text, encoding="utf-8")
                lauf = subprocess.run([sys.executable, str(SKRIPT), str(wurzel)],
                                      capture_output=True, text=True, timeout=60)
                ausgabe = lauf.stdout + lauf.stderr
                self.assertEqual(lauf.returncode, status, ausgabe)
                for wort in worte:
                    self.assertIn(wort, ausgabe)


if __name__ == "__main__":
    unittest.main()
