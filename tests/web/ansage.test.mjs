// What a screen reader hears from the page's live region after an action, and from its keys
// Strg+D and Strg+L: the sentences the desktop's status bar says, from the same session code.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Aufbauen, Br, Srv, NeueSeite, Spielen, Ruhe, S, P } from './hilfe.mjs';

Aufbauen();

async function Mit(f) {
  const Kontext = await Br.createBrowserContext();
  try {
    const p = await NeueSeite(Kontext, Srv.Adresse);
    await f(p);
    assert.deepEqual(p.Fehler, []);
    assert.deepEqual(p.Fremd, []);
  } finally {
    await Kontext.close();
  }
}

async function Tasten(p, ...Folge) {
  for (const t of Folge.slice(0, -1)) await p.keyboard.down(t);
  await p.keyboard.press(Folge.at(-1));
  for (const t of Folge.slice(0, -1).reverse()) await p.keyboard.up(t);
  await Ruhe(p);
}

// Opens the first shipped exercise through the menu.
async function ErsteAufgabe(p) {
  await p.click('#MenueKnopf');
  await p.click('#Kontextmenue .Aufgabe');
  await p.waitForSelector('#Aufgabenfenster[open]');
}

// The sentences as the live region holds them, without the space that marks a repeated one.
const Gesagt = (p) => p.$$eval('#Ansage > div', (l) => l.map((e) => e.textContent.replace(/\u00a0$/, '')));

const Anzeige = 'Anzeige, HA, 2 Leerzeichen, LO';
const Lds = 'Auswahl, Zeilen-Nr. 01 für jmp oder lds-Befehl gewählt.';

// Each action with what the reader hears after it, in order; the sequence builds on itself.
const Ablauf = [
  ['lds mit der Zeile als Ziel', async (p) => { for (const s of P(1, 'lds')) await Spielen(p, s); await Spielen(p, S.Zeile(1)); },
    [Lds, 'Sprungziel 01']],
  ['eine Zeile ohne jmp oder lds: kein Sprungziel', async (p) => { await Spielen(p, S.Zeile(2)); },
    ['Auswahl, Zeilen-Nr. 02 gewählt.']],
  ['Start: Meldung, Seitentext, die geänderte Reihe und Anzeige', async (p) => {
    for (const s of [S.Befehl('inc'), S.Register(2), ...P(3, 'stp'), S.Eingabe('HA  LO')]) await Spielen(p, s);
    await Spielen(p, S.Start);
  }, ['Computer, Programm erfolgreich ausgeführt.', 'Gratuliere!', 'Register 2, 1 von 8 Lampen an', Anzeige]],
  ['Strg+D: die ganze Anzeige', (p) => Tasten(p, 'Control', 'd'), [Anzeige]],
  ['Strg+L: alle drei Reihen', (p) => Tasten(p, 'Control', 'l'),
    ['Register 1, 0 von 8 Lampen an', 'Register 2, 1 von 8 Lampen an', 'SpeicherRegister, 0 von 8 Lampen an']],
  ['Strg+Z: erst der Schritt, dann was er zurücknahm', (p) => Tasten(p, 'Control', 'z'),
    ['Rückgängig, Start', 'Auswahl, Befehl, stp gewählt.', 'Register 2, 0 von 8 Lampen an', 'Anzeige leer']],
  ['Strg+Y', (p) => Tasten(p, 'Control', 'y'),
    ['Wiederholen, Start', 'Computer, Programm erfolgreich ausgeführt.', 'Gratuliere!', 'Register 2, 1 von 8 Lampen an', Anzeige]],
  ['Lampe dazu: die Reihe einmal', (p) => Spielen(p, S.Plus(0)), ['Register, Im Register 1 sind 01 Lampen gezündet.', 'Register 1, 1 von 8 Lampen an']],
  ['zwei Einzelschritte: die geänderte Reihe, dann die nächste Zeile', async (p) => { await Spielen(p, S.Schritt); await Spielen(p, S.Schritt); },
    ['Computer, Befehl Nr 02 inc abgearbeitet.', 'Register 2, 2 von 8 Lampen an', 'Nächste Zeile 03, stp']],
  ['Größer, Normalgröße und Kleiner an der kleinsten Stufe', async (p) => {
    await Tasten(p, 'Control', '=');
    const Groesser = await Gesagt(p);
    await Tasten(p, 'Control', '0');
    const Normal = await Gesagt(p);
    await Tasten(p, 'Control', '-');
    return [Groesser, Normal, await Gesagt(p)];
  }, [['Größe 125 Prozent'], ['Größe 100 Prozent'], ['Größe 100 Prozent']]],
  ['Hoher Kontrast an und aus', async (p) => {
    const Umschalten = async () => {
      await p.click('#MenueKnopf');
      await p.click('#Kontextmenue ::-p-text(Hoher Kontrast)');
      await Ruhe(p);
      return Gesagt(p);
    };
    return [await Umschalten(), await Umschalten()];
  }, [['Hoher Kontrast an'], ['Hoher Kontrast aus']]],
];

test('Ansage: nach jeder Aktion die Sätze des Desktops', () => Mit(async (p) => {
  await p.focus('#BitBtnStart');
  for (const [Name, Aktion, Erwartet] of Ablauf) {
    await p.focus('#BitBtnStart');
    const Ergebnis = await Aktion(p);
    assert.deepEqual(Ergebnis || await Gesagt(p), Erwartet, Name);
  }
}));

// A repeated announcement is told again, and the slow run stopped by a key is said.
test('Ansage: derselbe Satz noch einmal, der langsame Lauf angehalten', () => Mit(async (p) => {
  for (const s of P(1, 'jmp', '01')) await Spielen(p, s);
  const Text = () => p.$eval('#Ansage', (e) => e.textContent);
  await Spielen(p, S.Zeile(1));
  const Erst = await Text();
  await Spielen(p, S.Zeile(1));
  assert.notEqual(await Text(), Erst);
  assert.deepEqual(await Gesagt(p), ['Auswahl, Zeilen-Nr. 01 gewählt.']);
  await p.focus('#BitBtnStart');
  await p.keyboard.press('F8');
  await p.waitForFunction(() => document.getElementById('StringGridComputer').rows[1].cells[0].textContent !== '');
  await p.keyboard.press('Escape');
  await Ruhe(p);
  assert.deepEqual(await Gesagt(p), ['Langsam ausführen angehalten']);
}));

// The keys only read: they change nothing the page shows, reach no browser function, and the
// help lists them as the desktop's does.
test('Strg+D und Strg+L: nur Vorlesen, in der Hilfe', () => Mit(async (p) => {
  await Spielen(p, S.Eingabe('XY'));
  await p.evaluate(() => {
    window.Verhindert = [];
    addEventListener('keydown', (ev) => { if (ev.key !== 'Control') window.Verhindert.push([ev.key, ev.defaultPrevented]); });
  });
  const Bild = () => p.evaluate(() => document.getElementById('FormBrimlo').innerHTML);
  const Vorher = await Bild();
  await Tasten(p, 'Control', 'd');
  assert.deepEqual(await Gesagt(p), ['Anzeige leer']);
  await Tasten(p, 'Control', 'l');
  assert.equal((await Gesagt(p)).length, 3);
  assert.equal(await Bild(), Vorher);
  assert.equal(await p.$eval('#EditDisplayEingabe', (e) => e.value), 'XY');
  assert.deepEqual(await p.evaluate(() => window.Verhindert), [['d', true], ['l', true]]);

  await p.keyboard.press('F1');
  await p.waitForSelector('#Hilfefenster[open]');
  const Zeilen = await p.$$eval('#HilfeListe tbody tr', (l) => l.map((r) => [r.cells[0].textContent, r.cells[1].textContent].join('|')));
  for (const z of ['DisplayStore vorlesen|Strg+D', 'Lampen vorlesen|Strg+L']) assert.ok(Zeilen.includes(z), z);
  // The help is modal and hides the page's live region: the size is said in its own.
  await Tasten(p, 'Control', '=');
  assert.deepEqual(await p.$$eval('#Hilfefenster > .Ansage[role=status] > div', (l) => l.map((e) => e.textContent)), ['Größe 125 Prozent']);
}));

// „Fall einstellen“: what the case set, then its lamps and Eingabe in words.
test('Ansage: Fall einstellen', () => Mit(async (p) => {
  await ErsteAufgabe(p);
  await p.click('#KnopfFallEinstellen');
  await Ruhe(p);
  // The exercise starts as its first case, so the lamps stay and are not said.
  assert.deepEqual(await Gesagt(p), ['Aufgabe, Fall 1 eingestellt.', 'vorher Register 1 3']);
  await p.click('#AufgabeFaelle tbody tr:nth-child(3)');
  await p.click('#KnopfFallEinstellen');
  await Ruhe(p);
  assert.deepEqual(await Gesagt(p), ['Aufgabe, Fall 3 eingestellt.', 'Register 1, 8 von 8 Lampen an', 'vorher Register 1 8']);
}));

// „Prüfen“: the summary shows the count, and a reader hears the first case that failed, as on
// the desktop. The slow run at ids puts the focus into the Eingabe Display and says so.
test('Ansage: Prüfen nennt den ersten Fehler, der langsame Lauf an ids', () => Mit(async (p) => {
  await ErsteAufgabe(p);
  await p.click('#KnopfPruefen');
  await Ruhe(p);
  assert.equal(await p.$eval('#AufgabeZusammenfassung', (e) => e.textContent), '0 von 5 Fällen bestanden.');
  assert.deepEqual(await Gesagt(p),
    ['0 von 5 Fällen bestanden. Fall 1, endet mit „Computer, Fehler, Kein Befehl in Zeile 01!“ statt mit stp.']);

  for (const s of [...P(1, 'ids'), ...P(2, 'stp')]) await Spielen(p, s);
  await p.focus('#BitBtnStart');
  await p.keyboard.press('F8');
  await p.waitForFunction(() => document.activeElement && document.activeElement.id === 'EditDisplayEingabe');
  await Ruhe(p);
  assert.equal((await Gesagt(p)).at(-1), 'Eingabe Display, bitte bis zu 7 Zeichen eingeben, dann F8');
}));
