// An exercise in the page: opened from the built-in list or from a file, "Prüfen" lists the same
// lines and summary as the desktop's exercise window gets from the checker.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { Aufbauen, Br, Srv, Temp, NeueSeite, Lesen, Desktop, Spielen, Ruhe, Wurzel, P, S, Waehlen } from './hilfe.mjs';

Aufbauen();

const Aufgabe = path.join(Wurzel, 'aufgaben/01-register-leeren.brimlo-aufgabe');

async function Menue(p) {
  await p.evaluate(() => document.getElementById('StringGridComputer').dispatchEvent(
    new MouseEvent('contextmenu', { clientX: 50, clientY: 50, bubbles: true })));
}

async function Ergebnis(p) {
  return p.evaluate(() => ({
    zeilen: [...document.querySelectorAll('#AufgabeErgebnis li')].map((l) => l.textContent),
    zusammenfassung: document.getElementById('AufgabeZusammenfassung').textContent,
  }));
}

// Programs for "Register 1 leeren": nothing, a wrong one, a right one.
const Programme = {
  leer: [],
  'dec ohne Prüfung': [...P(1, 'dec', 1), ...P(2, 'jmp', '01')],
  richtig: [...P(1, 'isz', 1), ...P(2, 'jmp', '04'), ...P(3, 'stp'), ...P(4, 'dec', 1), ...P(5, 'jmp', '01')],
};

test('Aufgabe aus der Liste: Prüfen zeigt die Zeilen des Prüfers', async () => {
  const p = await NeueSeite(Br, Srv.Adresse);
  try {
    await Menue(p);
    await p.click('#Kontextmenue .Aufgabe');
    await p.waitForSelector('#Aufgabenfenster[open]');
    assert.equal(await p.$eval('#AufgabeZusammenfassung', (e) => e.textContent), 'Noch nicht geprüft.');
    assert.equal(await p.evaluate(() => document.activeElement.id), 'KnopfPruefen');
    for (const [Name, Schritte] of Object.entries(Programme)) {
      await Spielen(p, S.Reset);
      for (const s of Schritte) await Spielen(p, s);
      await p.click('#KnopfPruefen');
      assert.deepEqual(await Ergebnis(p), Desktop(Schritte, Aufgabe), Name);
    }
    assert.match((await Ergebnis(p)).zusammenfassung, /Aufgabe gelöst!$/);
    // F5 checks again; "Fall einstellen" sets up the first case in the window.
    await p.click('#KnopfFallEinstellen');
    await Ruhe(p);
    assert.equal((await Lesen(p)).meldung, 'Aufgabe: Fall 1 eingestellt.');
    await p.keyboard.press('F5');
    assert.match((await Ergebnis(p)).zusammenfassung, /Aufgabe gelöst!$/);
    assert.deepEqual(p.Fehler, []);
    assert.deepEqual(p.Fremd, []);
  } finally {
    await p.close();
  }
});

test('Aufgabe aus einer Datei; eine kaputte sagt in der Statuszeile warum', async () => {
  const p = await NeueSeite(Br, Srv.Adresse);
  try {
    const Kaputt = path.join(Temp, 'kaputt.brimlo-aufgabe');
    writeFileSync(Kaputt, 'Brimlo-Aufgabe 1\nUnsinn\n');
    await Menue(p);
    await Waehlen(p, () => p.click('#Kontextmenue ::-p-text(Aufgabe öffnen …)'), '#AufgabenWahl', Kaputt);
    await p.waitForFunction(() => document.getElementById('StatusBarPanel0').textContent.includes('kaputt.brimlo-aufgabe'));
    assert.match((await Lesen(p)).meldung, /^Datei: Fehler in Zeile \d+ von „kaputt\.brimlo-aufgabe“: /);
    assert.equal(await p.$eval('#Aufgabenfenster', (d) => d.open), false);

    await Menue(p);
    await Waehlen(p, () => p.click('#Kontextmenue ::-p-text(Aufgabe öffnen …)'), '#AufgabenWahl', Aufgabe);
    await p.waitForSelector('#Aufgabenfenster[open]');
    assert.equal((await Lesen(p)).meldung, 'Datei: Aufgabe „01-register-leeren.brimlo-aufgabe“ geöffnet, ihre Vorlage ist geladen.');
    await p.click('#KnopfPruefen');
    assert.deepEqual(await Ergebnis(p), Desktop([], Aufgabe));
  } finally {
    await p.close();
  }
});
