// A table of click sequences, played on the web page and on the desktop machine: after every
// step both show the same cells, lamps, display store, input display and status texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Aufbauen, Br, Srv, Temp, NeueSeite, DateiAdresse, Lesen, Desktop, Spielen, S, P } from './hilfe.mjs';

const Zaehlen = [S.Plus(0), S.Plus(0), ...P(1, 'dec', 1), ...P(2, 'isz', 1), ...P(3, 'jmp', '01'), ...P(4, 'stp')];
const Echo = [...P(1, 'ids'), ...P(2, 'lds', '01'), ...P(3, 'lds', '15'), ...P(4, 'stp')];
// lds at 20 and 21 cut what does not fit: a character of two or three bytes leaves one or two.
const Schnitte = (Pos) => [...P(1, 'lds', Pos), ...P(2, 'stp')];

const Abläufe = {
  'Lampen: bis über acht und unter null':
    [...Array(9).fill(S.Plus(0)), S.Minus(0), S.Plus(1), S.Minus(1), S.Minus(1), S.Plus(2), S.Plus(2), S.Minus(2)],
  'Editieren: Zeile, Befehl, Register, Zeile als Operand, Überschreiben':
    [...P(1, 'inc', 1), ...P(2, 'jmp', '07'), ...P(2, 'lds', '21'), ...P(3, 'rex'), S.Register(2), ...P(25, 'cds'), S.Zeile(3), S.Befehl('nop')],
  'Lauf: Herunterzählen bis stp, dann noch einmal': [...Zaehlen, S.Start, S.Start, S.Reset],
  'Einzelschritte durch das ganze Programm': [...Zaehlen, ...Array(9).fill(S.Schritt), S.Start],
  'ids beantwortet, lds zweimal': [...Echo, S.Start, S.Antwort('Hallo'), S.Reset],
  'ids abgebrochen': [...Echo, S.Start, S.Abbrechen],
  'ids in einer Schleife, dreimal beantwortet, dann abgebrochen':
    [...P(1, 'ids'), ...P(2, 'lds', '01'), ...P(3, 'jmp', '01'), S.Start, S.Antwort('a'), S.Antwort('bb'), S.Antwort('ccc'), S.Abbrechen],
  'ids im Einzelschritt öffnet keine Box': [...Echo, S.Eingabe('xy'), S.Schritt, S.Schritt, S.Schritt],
  'Endlosschleife wird abgebrochen': [...P(1, 'jmp', '01'), S.Start, ...P(1, 'nop'), S.Start],
  'Endlosschleife mit Zählern': [S.Plus(0), ...P(1, 'inc', 2), ...P(2, 'dec', 2), ...P(3, 'jmp', '01'), S.Start],
  'Fehler: kein Befehl, Zeilenüberlauf': [S.Start, ...P(1, 'nop'), S.Start, S.Reset, ...P(1, 'jmp', '25'), ...P(25, 'nop'), S.Start],
  'Fehler: Register fehlen': ['dec', 'inc', 'isz', 'lod', 'sto'].flatMap((b) => [...P(1, b), S.Start]),
  'Fehler: Register ungültig (Zeile als Operand)':
    ['dec', 'inc', 'isz', 'lod', 'sto'].flatMap((b) => [...P(1, 'jmp', '05'), S.Befehl(b), S.Start]),
  'Fehler: Unter- und Überschreitung':
    [...P(1, 'dec', 1), S.Start, ...P(1, 'dec', 2), S.Start, ...Array(8).fill(S.Plus(0)), ...Array(8).fill(S.Plus(1)),
      ...P(1, 'inc', 1), S.Start, ...P(1, 'inc', 2), S.Start],
  'Fehler: jmp und lds ohne Ziel, lds ohne Zeichen, Position zu groß': [...P(1, 'jmp'), S.Start, S.Reset, ...P(1, 'lds'), S.Start,
    S.Reset, ...P(1, 'lds', '03'), S.Start, S.Eingabe('x'), ...P(1, 'lds', '22'), S.Start],
  'Vergleichen, Laden, Speichern, Tauschen':
    [S.Plus(0), S.Plus(0), S.Plus(1), ...P(1, 'ise'), ...P(2, 'sto', 1), ...P(3, 'lod', 2), ...P(4, 'rex'), ...P(5, 'cds'), ...P(6, 'stp'),
      S.Start, ...Array(7).fill(S.Schritt)],
  'Eingabe Display: Umlaute und € über sieben Zeichen': [S.Eingabe('äöü'), S.Eingabe('äöü€€xyz'), S.Eingabe('Xäöü€€xy', 1),
    S.Eingabe('ab€€€€€€'), S.Eingabe(''), S.Eingabe('👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽')],
  'lds schneidet: ein Byte von ä, zwei und ein Byte von €':
    [S.Eingabe('ä'), ...Schnitte('21'), S.Start, S.Reset, S.Eingabe('€'), ...Schnitte('20'), S.Start, S.Reset,
      S.Eingabe('€'), ...Schnitte('21'), S.Start, S.Reset, S.Eingabe('a€ä'), ...Schnitte('17'), S.Start, S.Reset],
  'Datei öffnen, dann eine fehlerhafte':
    [S.Oeffnen('aufgabe.brimlo', 'Brimlo-Programm 1\nRegister 1: 3\n01 dec 1\n02 isz 1\n03 jmp 01\n04 stp\n'), S.Start,
      S.Oeffnen('kaputt.brimlo', 'Brimlo-Programm 1\n01 jmpp 1\n')],
  // The page hands the core only the start of a large file: enough for the same refusal.
  'Datei über der größten Länge, dann eine genau so lange':
    [S.Oeffnen('gross.brimlo', 'Brimlo-Programm 1\n#' + 'x'.repeat(64 * 1024) + '\n'),
      S.Oeffnen('passt.brimlo', 'Brimlo-Programm 1\n#' + 'x'.repeat(64 * 1024 - 29) + '\n01 inc 1\n')],
};

Aufbauen();

for (const [Name, Schritte] of Object.entries(Abläufe)) {
  test(Name, async () => {
    const Erwartet = Desktop(Schritte);
    assert.equal(Erwartet.length, Schritte.length + 1);
    const p = await NeueSeite(Br, Srv.Adresse);
    try {
      assert.deepEqual(await Lesen(p), Erwartet[0], 'nach dem Start');
      for (let i = 0; i < Schritte.length; ++i) {
        await Spielen(p, Schritte[i], Temp);
        assert.deepEqual(await Lesen(p), Erwartet[i + 1], `nach Schritt ${i + 1}: ${JSON.stringify(Schritte[i])}`);
      }
      assert.deepEqual(p.Fehler, []);
      assert.deepEqual(p.Fremd, []);
    } finally {
      await p.close();
    }
  });
}

test('von der Platte (file://) wie vom Server', async () => {
  const Schritte = [...Echo, S.Start, S.Antwort('€uro'), S.Eingabe('äöü€€xyz')];
  const Erwartet = Desktop(Schritte);
  const p = await NeueSeite(Br, DateiAdresse);
  try {
    for (let i = 0; i < Schritte.length; ++i) {
      await Spielen(p, Schritte[i], Temp);
      assert.deepEqual(await Lesen(p), Erwartet[i + 1], `nach Schritt ${i + 1}`);
    }
    assert.deepEqual(p.Fehler, []);
    assert.deepEqual(p.Fremd, []);
  } finally {
    await p.close();
  }
});
