// The lesson in the page, from the same session as the desktop's: undo and redo, the slow run
// and its tempo, the size on top of the browser's zoom, high contrast, the help, and the choices
// kept for the next visit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Aufbauen, Br, Mit, MitWunsch, Lesen, Desktop, Dateiwahl, Spielen, Ruhe, S, P } from './hilfe.mjs';

Aufbauen();

async function Tasten(p, ...Folge) {
  for (const t of Folge.slice(0, -1)) await p.keyboard.down(t);
  await p.keyboard.press(Folge.at(-1));
  for (const t of Folge.slice(0, -1).reverse()) await p.keyboard.up(t);
  await Ruhe(p);
}

async function MenueOeffnen(p) {
  await p.click('#MenueKnopf');
  await p.waitForSelector('#Kontextmenue:not([hidden])');
}

// The entries' texts and states as the menu shows them.
function Eintraege(p) {
  return p.$$eval('#Kontextmenue [role^=menuitem]', (l) => l.map((e) => ({
    Text: e.firstChild.textContent, Rolle: e.getAttribute('role'),
    An: e.getAttribute('aria-checked'), Aus: e.getAttribute('aria-disabled') === 'true',
  })));
}

async function Menuepunkt(p, Text) {
  await MenueOeffnen(p);
  for (const e of await p.$$('#Kontextmenue [role^=menuitem]'))
    if (await e.evaluate((x) => x.firstChild.textContent) === Text) { await e.click(); await Ruhe(p); return; }
  assert.fail(`kein Menüpunkt „${Text}“`);
}

const Zaehlen = [S.Plus(0), S.Plus(0), ...P(1, 'dec', 1), ...P(2, 'isz', 1), ...P(3, 'jmp', '01'), ...P(4, 'stp')];

test('Rückgängig und Wiederholen: Reset zurück, Namen im Menü, ein ids-Lauf ist ein Schritt', () => Mit(async (p) => {
  for (const s of Zaehlen) await Spielen(p, s);
  const Programm = await Lesen(p);
  await MenueOeffnen(p);
  let M = await Eintraege(p);
  assert.deepEqual(M.filter((e) => /^(Rückgängig|Wiederholen)/.test(e.Text)).map((e) => [e.Text, e.Aus]),
    [['Rückgängig: Befehl stp', false], ['Wiederholen', true]]);
  await p.keyboard.press('Escape');

  // The slip the issue names: Start, Tab, Space is Reset; Strg+Z brings everything back.
  await p.focus('#BitBtnStart');
  await p.keyboard.press('Tab');
  assert.equal(await p.evaluate(() => document.activeElement.id), 'BitBtnReset');
  await p.keyboard.press(' ');
  await Ruhe(p);
  assert.equal((await Lesen(p)).zellen[1][1], '');
  await Tasten(p, 'Control', 'z');
  assert.deepEqual(await Lesen(p), Programm);
  await MenueOeffnen(p);
  M = await Eintraege(p);
  assert.deepEqual(M.filter((e) => /^(Rückgängig|Wiederholen)/.test(e.Text)).map((e) => e.Text),
    ['Rückgängig: Befehl stp', 'Wiederholen: Reset']);
  await p.keyboard.press('Escape');
  // Both redo keys, and undo again between them.
  await Tasten(p, 'Control', 'y');
  assert.equal((await Lesen(p)).zellen[1][1], '');
  await Tasten(p, 'Control', 'z');
  await Tasten(p, 'Control', 'Shift', 'Z');
  assert.equal((await Lesen(p)).zellen[1][1], '');
  await Tasten(p, 'Control', 'z');

  // A run through ids boxes is one step, as on the desktop where the box opens inside Start.
  for (const s of [...P(5, 'ids'), ...P(1, 'jmp', '05'), ...P(6, 'stp')]) await Spielen(p, s);
  const VorStart = await Lesen(p);
  await Spielen(p, S.Start);
  await Spielen(p, S.Antwort('Hallo'));
  assert.equal((await Lesen(p)).eingabe, 'Hallo');
  await Tasten(p, 'Control', 'z');
  assert.deepEqual(await Lesen(p), VorStart);
  // Each step back matches the desktop's state before that click.
  await Tasten(p, 'Control', 'z');
  assert.deepEqual((await Lesen(p)).zellen, Desktop([...Zaehlen, ...P(5, 'ids'), ...P(1, 'jmp', '05'), S.Zeile(6)]).at(-1).zellen);
}));

test('Langsam ausführen (F8): Schritt für Schritt bis stp wie die Einzelschritte des Desktops', () => Mit(async (p) => {
  for (const s of Zaehlen) await Spielen(p, s);
  await Menuepunkt(p, '10 Schritte pro Sekunde');
  await p.focus('#StringGridComputer');
  await p.keyboard.press('F8');
  await p.waitForFunction(() => !Brimlo.Zustand().langsam, { timeout: 60000 });
  // Two lamps count down: dec, isz, jmp, then dec, isz jumps over jmp to stp.
  const Schritte = Array(6).fill(S.Schritt);
  const Erwartet = Desktop([...Zaehlen, ...Schritte]);
  assert.deepEqual(await Lesen(p), Erwartet.at(-1));
  // Every step is a step of undo.
  await Tasten(p, 'Control', 'z');
  assert.deepEqual(await Lesen(p), Erwartet.at(-2));
}));

test('Langsam ausführen hält an: eine Taste tut sonst nichts, ein Klick geht weiter, eine Box hält an', () => Mit(async (p) => {
  for (const s of Zaehlen) await Spielen(p, s);
  await Menuepunkt(p, '1 Schritt pro Sekunde');
  await p.focus('#BitBtnReset');
  await p.keyboard.press('F8');
  assert.equal(await p.evaluate(() => Brimlo.Zustand().langsam), true);
  // Space on Reset stops the run and presses nothing.
  await p.keyboard.press(' ');
  await Ruhe(p);
  let Z = await p.evaluate(() => Brimlo.Zustand());
  assert.equal(Z.langsam, false);
  assert.equal((await Lesen(p)).zellen[1][1], '   dec');
  // A click stops it and is a click.
  await p.keyboard.press('F8');
  assert.equal(await p.evaluate(() => Brimlo.Zustand().langsam), true);
  await p.click('#ButtonRegister2Plus');
  Z = await p.evaluate(() => Brimlo.Zustand());
  assert.equal(Z.langsam, false);
  assert.equal((await Lesen(p)).lampen[1][0], true);
  // After an ids step the pupil types: the run stops there.
  await Spielen(p, S.Reset);
  for (const s of [...P(1, 'ids'), ...P(2, 'stp')]) await Spielen(p, s);
  await Menuepunkt(p, '10 Schritte pro Sekunde');
  await p.focus('#StringGridComputer');
  await p.keyboard.press('F8');
  await p.waitForFunction(() => !Brimlo.Zustand().langsam);
  const Nach = await Lesen(p);
  const Erwartet = Desktop([...P(1, 'ids'), ...P(2, 'stp'), S.Schritt]).at(-1);
  assert.deepEqual([Nach.zellen, Nach.meldung, Nach.display], [Erwartet.zellen, Erwartet.meldung, Erwartet.display]);
}));

// The size is Brimlo's, the zoom the browser's: Strg++ and its siblings change the first, a
// zoomed browser (here: half the width at twice the pixel ratio) is never undone.
test('Größe in Stufen über dem Zoom des Browsers; Zoom und Größe bleiben', async () => {
  const Kontext = await Br.createBrowserContext();
  try {
    const Breite = (p) => p.$eval('#FormBrimlo', (f) => f.getBoundingClientRect().width);
    const Nahe = (Ist, Soll, Text) => assert.ok(Math.abs(Ist - Soll) < Soll * 0.01, `${Text}: ${Ist} statt ${Soll}`);
    await Mit(async (p) => {
      await p.setViewport({ width: 1280, height: 800 });
      await Ruhe(p);
      // The width at 100 %, whatever the room gives; each step is a share of it.
      const Grund = await Breite(p);
      const Folge = [];
      for (const k of [['Control', '='], ['Control', '+'], ['Control', '='], ['Control', '='], ['Control', '='], ['Control', '-'],
        ['Control', '0'], ['Control', '-'], ['Control', '+']]) {
        await Tasten(p, ...k);
        Folge.push(await Breite(p) / Grund);
      }
      [1.25, 1.5, 1.75, 2, 2, 1.75, 1, 1, 1.25].forEach((f, i) => Nahe(Folge[i], f, `Schritt ${i + 1}`));
      await MenueOeffnen(p);
      assert.deepEqual((await Eintraege(p)).filter((e) => e.Rolle === 'menuitemradio' && /%$/.test(e.Text)).map((e) => e.An),
        ['false', 'true', 'false', 'false', 'false']);
      await p.keyboard.press('Escape');
      await Tasten(p, 'Control', '0');
      // The browser at 200 %: the same window in CSS pixels, twice as large on the screen; the
      // bar above it takes its share of the room.
      await p.setViewport({ width: 640, height: 400, deviceScaleFactor: 2 });
      await p.waitForFunction(() => devicePixelRatio === 2);
      await Ruhe(p);
      assert.ok(await Breite(p) > Grund * 0.9, `${await Breite(p)} bei 200 % statt etwa ${Grund}`);
      // The page scrolls to every part of it (to the whole pixel that the scroll width counts in).
      assert.ok(await p.evaluate(() => document.scrollingElement.scrollWidth >= Math.floor(document.getElementById('FormBrimlo').getBoundingClientRect().width)));
      await Tasten(p, 'Control', '=');
      await p.setViewport({ width: 1280, height: 800 });
      await Ruhe(p);
      Nahe(await Breite(p) / Grund, 1.25, 'zurück bei 100 %');
    }, { Kontext });
    // The next visit keeps the size; the tempo and contrast too.
    await Mit(async (p) => {
      await p.setViewport({ width: 1280, height: 800 });
      await Ruhe(p);
      const Gross = await Breite(p);
      await Tasten(p, 'Control', '0');
      Nahe(Gross / await Breite(p), 1.25, 'beim nächsten Besuch');
    }, { Kontext });
  } finally {
    await Kontext.close();
  }
});

test('Hoher Kontrast: im Menü, gemerkt, von selbst bei prefers-contrast: more', async () => {
  const Kontext = await Br.createBrowserContext();
  try {
    const An = (p) => p.evaluate(() => document.documentElement.classList.contains('Kontrast'));
    await Mit(async (p) => {
      assert.equal(await An(p), false);
      await Menuepunkt(p, 'Hoher Kontrast');
      assert.equal(await An(p), true);
      await MenueOeffnen(p);
      assert.equal((await Eintraege(p)).find((e) => e.Text === 'Hoher Kontrast').An, 'true');
      await p.keyboard.press('Escape');
      assert.equal(await p.$eval('#StringGridComputer', (t) => getComputedStyle(t).backgroundColor), 'rgb(0, 0, 0)');
      await Menuepunkt(p, '5 Schritte pro Sekunde');
    }, { Kontext });
    await Mit(async (p) => {
      assert.equal(await An(p), true);
      await MenueOeffnen(p);
      assert.equal((await Eintraege(p)).find((e) => e.Text === '5 Schritte pro Sekunde').An, 'true');
    }, { Kontext });
  } finally {
    await Kontext.close();
  }
  // Each wish alone, so that either one is seen to turn it on.
  for (const [Name, Wert, Anderer] of [['prefers-contrast', 'more', 'forced-colors: active'], ['forced-colors', 'active', 'prefers-contrast: more']]) {
    await MitWunsch(Name, Wert, async (p) => {
      assert.deepEqual(await p.evaluate((a, b) => [matchMedia(a).matches, matchMedia(b).matches], `(${Name}: ${Wert})`, `(${Anderer})`),
        [true, false], Name);
      assert.equal(await p.evaluate(() => document.documentElement.classList.contains('Kontrast')), true, Name);
    });
  }
});

test('F1 öffnet „Tastatur und Maus“ mit den Befehlen des Menüs und ihren Tasten', () => Mit(async (p) => {
  await p.focus('#BitBtnStart');
  await p.keyboard.press('F1');
  await p.waitForSelector('#Hilfefenster[open]');
  const H = await p.evaluate(() => ({
    Titel: document.getElementById('HilfeTitel').textContent,
    Anleitung: [...document.querySelectorAll('#HilfeAnleitung h3')].length,
    Zeilen: [...document.querySelectorAll('#HilfeListe tbody tr')].map((r) => [r.cells[0].firstChild.textContent, r.cells[1].textContent,
      r.cells[0].querySelector('.Hinweis')?.textContent || '']),
    Fokus: document.activeElement.id,
  }));
  assert.equal(H.Titel, 'Tastatur und Maus');
  // The guide comes first and has the focus, as on the desktop.
  assert.equal(H.Fokus, 'HilfeAnleitung');
  assert.ok(H.Anleitung > 0);
  for (const z of [['Programm öffnen …', 'Strg+O', ''], ['Programm speichern unter …', 'Strg+Umschalt+S', ''], ['Beispiele › 6 Einträge', '', ''],
    ['Aufgabe prüfen', 'F5', '(erst wenn eine Aufgabe offen ist)'], ['Rückgängig', 'Strg+Z', '(erst nach einem Schritt)'],
    ['Wiederholen', 'Strg+Y oder Strg+Umschalt+Z', '(erst nach Rückgängig)'], ['Langsam ausführen', 'F8', ''], ['Tempo › 4 Einträge', '', ''],
    ['Größe › Größer', 'Strg++ oder Strg+=', ''], ['Größe › 100 %', 'Strg+0', ''], ['Hoher Kontrast', '', ''], ['Tastatur und Maus …', 'F1', ''],
    ['In der Auswahl zum Nachbarknopf', 'Pfeiltasten', '']])
    assert.ok(H.Zeilen.some((r) => r.join('|') === z.join('|')), JSON.stringify(z));
  // The size changes with the help open; Escape gives the focus back. Measured where the window
  // has room to grow: Firefox's scroll bars take room, and the window is fitted to what is left.
  await p.setViewport({ width: 1280, height: 800 });
  await Ruhe(p);
  await Tasten(p, 'Control', '=');
  const Gross = await p.$eval('#FormBrimlo', (f) => f.getBoundingClientRect().width);
  await Tasten(p, 'Control', '0');
  const Normal = await p.$eval('#FormBrimlo', (f) => f.getBoundingClientRect().width);
  assert.ok(Math.abs(Gross / Normal - 1.25) < 0.01, `${Gross} ${Normal}`);
  await p.keyboard.press('Escape');
  await Ruhe(p);
  assert.equal(await p.evaluate(() => [document.getElementById('Hilfefenster').open, document.activeElement.id].join()), 'false,BitBtnStart');
}));

// Every key the page handles is kept from the browser; F5 only while an exercise is open.
test('die Tasten der Seite gehen nicht an den Browser', () => Mit(async (p) => {
  await p.evaluate(() => {
    window.Verhindert = [];
    addEventListener('keydown', (ev) => { if (ev.key !== 'Control' && ev.key !== 'Shift') window.Verhindert.push([ev.key, ev.defaultPrevented]); });
  });
  const Schliessen = () => p.evaluate(() => document.querySelectorAll('dialog[open]').forEach((d) => d.close()));
  const Ist = [];
  for (const k of [['Control', 'z'], ['Control', 'y'], ['Control', 'Shift', 'Z'], ['Control', '='], ['Control', '-'], ['Control', '0'],
    ['F8'], ['Control', 's'], ['Control', 'Shift', 'S'], ['F1'], ['Control', 'o']]) {
    await p.focus('#StringGridComputer');
    if (k[1] === 'o') {
      const Wahl = await Dateiwahl(p, () => Tasten(p, ...k));
      await Wahl.cancel();
    } else {
      await Tasten(p, ...k);
    }
    await Schliessen();
  }
  Ist.push(...await p.evaluate(() => window.Verhindert));
  assert.deepEqual(Ist, [['z', true], ['y', true], ['Z', true], ['=', true], ['-', true], ['0', true], ['F8', true],
    ['s', true], ['S', true], ['F1', true], ['o', true]]);
}));
