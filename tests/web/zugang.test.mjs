// Everything by touch and by keyboard, and visible: the menu from its button, a long press and
// the keys, the exercise window by keys, the program table's current cell, the focus that shows,
// and axe-core's check of the page in its states.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { Aufbauen, Br, Srv, Mit, Lesen, Desktop, Dateiwahl, Druecken, Zurueckholen, Firefox, Spielen, Ruhe, S, P } from './hilfe.mjs';

Aufbauen();

const Axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const Fokus = (p) => p.evaluate(() => {
  const e = document.activeElement;
  return e.id || (e.getAttribute('role') || e.tagName) + ':' + (e.firstChild ? e.firstChild.textContent : '');
});
const MenueOffen = (p) => p.$eval('#Kontextmenue', (m) => !m.hidden);

test('Menüknopf: außerhalb des Fensters, öffnet dasselbe Menü mit den Rollen des Desktop-Menüs', () => Mit(async (p) => {
  const Knopf = await p.$eval('#MenueKnopf', (k) => {
    const a = k.getBoundingClientRect(), f = document.getElementById('FormBrimlo').getBoundingClientRect();
    return { Art: k.tagName, Popup: k.getAttribute('aria-haspopup'), Offen: k.getAttribute('aria-expanded'),
      Aussen: !document.getElementById('FormBrimlo').contains(k),
      Frei: a.bottom <= f.top || a.top >= f.bottom || a.right <= f.left || a.left >= f.right, Sichtbar: a.width > 0 && a.bottom <= innerHeight };
  });
  assert.deepEqual(Knopf, { Art: 'BUTTON', Popup: 'menu', Offen: 'false', Aussen: true, Frei: true, Sichtbar: true });
  await p.click('#MenueKnopf');
  assert.equal(await MenueOffen(p), true);
  assert.equal(await p.$eval('#MenueKnopf', (k) => k.getAttribute('aria-expanded')), 'true');
  const Rollen = await p.$$eval('#Kontextmenue > *, #Kontextmenue [role=group] > *:not(.Ueberschrift)', (l) => [...new Set(l.map((e) => e.getAttribute('role')))].sort());
  assert.deepEqual(Rollen, ['group', 'menuitem', 'menuitemcheckbox', 'menuitemradio', 'separator']);
  assert.equal(await p.$eval('#Kontextmenue', (m) => m.getAttribute('role')), 'menu');
  // The same menu as the window's own: the right click gives the same entries.
  const Vom = await p.$$eval('#Kontextmenue [role^=menuitem]', (l) => l.map((e) => e.textContent));
  await p.click('#MenueKnopf');
  assert.equal(await MenueOffen(p), false);
  await p.click('#LabelAuswahl', { button: 'right' });
  assert.deepEqual(await p.$$eval('#Kontextmenue [role^=menuitem]', (l) => l.map((e) => e.textContent)), Vom);
  // The Eingabe Display keeps the browser's text menu.
  await p.keyboard.press('Escape');
  await p.click('#EditDisplayEingabe', { button: 'right' });
  assert.equal(await MenueOffen(p), false);
}));

// The menu key reaches Firefox's page only through the browser window's own input (Druecken);
// on a busy machine that key is at times lost, and the test waits for it in vain.
const Menuetaste = { skip: Firefox && 'Menütaste in Firefox geht bei voller Last verloren' };

test('Menü mit der Tastatur: Umschalt+F10 und Menütaste, Pfeile, Pos1, Ende, Return, Escape, Tab', Menuetaste, () => Mit(async (p) => {
  const Alle = async () => p.$$eval('#Kontextmenue [role^=menuitem]', (l) => l.map((e) => e.getAttribute('role') + ':' + e.firstChild.textContent));
  for (const Oeffnen of [async () => { await p.keyboard.down('Shift'); await p.keyboard.press('F10'); await p.keyboard.up('Shift'); },
    () => Druecken(p, 'ContextMenu')]) {
    await p.focus('#BitBtnEinzelschritt');
    await Oeffnen();
    assert.equal(await MenueOffen(p), true);
    const L = await Alle();
    assert.equal(await Fokus(p), L[0]);
    await p.keyboard.press('ArrowDown');
    assert.equal(await Fokus(p), L[1]);
    await p.keyboard.press('End');
    assert.equal(await Fokus(p), L.at(-1));
    await p.keyboard.press('ArrowDown');
    assert.equal(await Fokus(p), L[0]);
    await p.keyboard.press('ArrowUp');
    assert.equal(await Fokus(p), L.at(-1));
    await p.keyboard.press('Home');
    assert.equal(await Fokus(p), L[0]);
    await p.keyboard.press('Escape');
    assert.deepEqual([await MenueOffen(p), await Fokus(p)], [false, 'BitBtnEinzelschritt']);
  }
  // Tab closes it, the focus where it was.
  await p.focus('#ButtonZeile07');
  await p.keyboard.down('Shift'); await p.keyboard.press('F10'); await p.keyboard.up('Shift');
  await p.keyboard.press('Tab');
  assert.deepEqual([await MenueOffen(p), await Fokus(p)], [false, 'ButtonZeile07']);
  // Return activates: „Hoher Kontrast“ is the second from the end.
  await p.focus('#BitBtnStart');
  await Druecken(p, 'ContextMenu');
  await p.keyboard.press('End');
  await p.keyboard.press('ArrowUp');
  assert.equal(await Fokus(p), 'menuitemcheckbox:Hoher Kontrast');
  await p.keyboard.press('Enter');
  assert.equal(await p.evaluate(() => document.documentElement.classList.contains('Kontrast')), true);
  assert.deepEqual([await MenueOffen(p), await Fokus(p)], [false, 'BitBtnStart']);
  // A disabled entry does nothing and leaves the menu open.
  await Druecken(p, 'ContextMenu');
  const Aus = await p.$$eval('#Kontextmenue [aria-disabled=true]', (l) => l.map((e) => e.firstChild.textContent));
  assert.deepEqual(Aus, ['Rückgängig', 'Wiederholen']);
}));

// Firefox driven over WebDriver BiDi makes a touch into touch and pointer events only, with no
// click after a tap, and fails to lift puppeteer's finger (NS_ERROR_ILLEGAL_VALUE).
test('langes Drücken auf das Fenster öffnet das Menü; ein Tippen ist ein Klick',
  { skip: Firefox && 'Firefox macht über WebDriver BiDi aus einem Tippen keinen Klick' }, async () => {
  const p = await Br.newPage();
  try {
    await p.emulate({ viewport: { width: 1024, height: 768, hasTouch: true, isMobile: false }, userAgent: await Br.userAgent() });
    await p.goto(Srv.Adresse);
    await p.waitForSelector('html[data-bereit="true"]');
    const Mitte = (Id) => p.$eval(Id, (e) => { const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; });
    const [x, y] = await Mitte('#ButtonRegister1Plus');
    await p.touchscreen.tap(x, y);
    await Ruhe(p);
    assert.equal((await Lesen(p)).lampen[0][0], true);
    // Held until the menu is there, then let go: no lamp more.
    await p.touchscreen.touchStart(x, y);
    await p.waitForSelector('#Kontextmenue:not([hidden])');
    await p.touchscreen.touchEnd();
    await Ruhe(p);
    assert.equal((await Lesen(p)).lampen[0][1], false);
    assert.equal(await MenueOffen(p), true);
    // An entry by touch.
    const [ax, ay] = await Mitte('#Kontextmenue .Aufgabe');
    await p.touchscreen.tap(ax, ay);
    // The lamps were changed: the template replaces them only after „Ersetzen“.
    await p.waitForSelector('#ErsetzenBox[open]');
    const [ex, ey] = await Mitte('#ErsetzenBox button[value=ersetzen]');
    await p.touchscreen.tap(ex, ey);
    await p.waitForSelector('#Aufgabenfenster[open]');
  } finally {
    await p.close();
  }
});

test('Aufgabenfenster mit der Tastatur: Pfeile wählen den Fall, Return stellt ihn ein, Escape schließt; Strg+S, Strg+O, F5', Menuetaste, () => Mit(async (p) => {
  await p.focus('#ButtonZeile03');
  await Druecken(p, 'ContextMenu');
  await p.click('#Kontextmenue .Aufgabe');
  await p.waitForSelector('#Aufgabenfenster[open]');
  assert.equal(await Fokus(p), 'KnopfPruefen');
  const Gewaehlt = () => p.$$eval('#AufgabeFaelle tbody tr', (l) => l.findIndex((r) => r.getAttribute('aria-selected') === 'true') + 1);
  assert.equal(await Gewaehlt(), 1);
  await p.keyboard.press('ArrowDown');
  assert.equal(await Gewaehlt(), 2);
  assert.equal(await p.evaluate(() => document.activeElement.closest('#AufgabeFaelle tbody tr')?.rowIndex), 2);
  await p.keyboard.press('Enter');
  await Ruhe(p);
  assert.equal((await Lesen(p)).meldung, 'Aufgabe: Fall 2 eingestellt.');
  await p.keyboard.press('ArrowUp');
  await p.keyboard.press('ArrowUp');
  assert.equal(await Gewaehlt(), 1);
  await p.keyboard.press('End');
  const n = await p.$$eval('#AufgabeFaelle tbody tr', (l) => l.length);
  assert.equal(await Gewaehlt(), n);
  // The window's keys work with it open.
  await p.keyboard.press('F5');
  assert.notEqual(await p.$eval('#AufgabeZusammenfassung', (e) => e.textContent), 'Noch nicht geprüft.');
  await p.keyboard.down('Control'); await p.keyboard.press('s'); await p.keyboard.up('Control');
  await p.waitForSelector('#SpeichernBox[open]');
  await p.keyboard.press('Escape');
  await p.waitForFunction(() => !document.getElementById('SpeichernBox').open);
  const Wahl = await Dateiwahl(p, async () => { await p.keyboard.down('Control'); await p.keyboard.press('o'); await p.keyboard.up('Control'); });
  await Wahl.cancel();
  // F5 is kept from the browser only while an exercise is open: here it checks, and the page stays.
  await p.focus('#KnopfPruefen');
  await p.keyboard.press('Escape');
  await Ruhe(p);
  assert.equal(await p.$eval('#Aufgabenfenster', (d) => d.open), false);
  assert.equal(await Fokus(p), 'ButtonZeile03');
}));

test('Programmtabelle: die aktuelle Zelle ist zu sehen, die Pfeile bewegen sie, Return wählt die Zeile', () => Mit(async (p) => {
  await p.focus('#StringGridComputer');
  const Aktuell = () => p.$eval('#StringGridComputer', (t) => {
    const c = document.getElementById(t.getAttribute('aria-activedescendant'));
    const s = getComputedStyle(c);
    return [c.parentNode.rowIndex, c.cellIndex, s.outlineStyle, s.outlineWidth];
  });
  // By the keyboard it starts on line 01, as on the desktop.
  assert.deepEqual(await Aktuell(), [1, 0, 'solid', '2px']);
  const Wege = [['ArrowDown', 2, 0], ['ArrowUp', 1, 0], ['ArrowUp', 0, 0], ['ArrowDown', 1, 0], ['ArrowDown', 2, 0], ['ArrowRight', 2, 1],
    ['End', 2, 3], ['ArrowRight', 2, 3], ['Home', 2, 0], ['ArrowLeft', 2, 0], ['PageDown', 25, 0], ['ArrowDown', 25, 0],
    ['PageUp', 0, 0], ['ArrowDown', 1, 0], ['ArrowDown', 2, 0]];
  for (const [Taste, r, c] of Wege) {
    await p.keyboard.press(Taste);
    assert.deepEqual((await Aktuell()).slice(0, 2), [r, c], Taste);
  }
  await p.keyboard.press('Enter');
  await Ruhe(p);
  assert.deepEqual(await Lesen(p), Desktop([S.Zeile(2)]).at(-1));
  // Out of focus it shows nothing; a click chooses the cell.
  await p.focus('#BitBtnStart');
  assert.equal(await p.$eval('#StringGridComputer .Aktuell', (c) => getComputedStyle(c).outlineStyle), 'none');
  await p.click('#Zelle5_2');
  assert.deepEqual((await Aktuell()).slice(0, 2), [5, 2]);
}));

// As on the desktop: an arrow goes to the neighbour in the group's row or column as it is drawn,
// round to the other end, and never out of the group.
test('Pfeiltasten in der Auswahl: Nachbarknopf in Zeile und Spalte jeder Gruppe', () => Mit(async (p) => {
  const Wege = [['ButtonZeile07', 'ArrowRight', 'ButtonZeile08'], ['ButtonZeile08', 'ArrowDown', 'ButtonZeile13'],
    ['ButtonZeile06', 'ArrowLeft', 'ButtonZeile10'], ['ButtonZeile03', 'ArrowUp', 'ButtonZeile23'], ['ButtonZeile25', 'ArrowDown', 'ButtonZeile05'],
    ['ButtonJmp', 'ArrowRight', 'ButtonDec'], ['ButtonInc', 'ArrowRight', 'ButtonJmp'], ['ButtonJmp', 'ArrowUp', 'ButtonNop'],
    ['ButtonRegister1', 'ArrowLeft', 'ButtonRegister2'], ['ButtonRegister2', 'ArrowDown', 'ButtonRegister2']];
  for (const [Von, Taste, Nach] of Wege) {
    await p.focus('#' + Von);
    await p.keyboard.press(Taste);
    assert.equal(await Fokus(p), Nach, `${Von} ${Taste}`);
  }
  // Nothing was pressed on the way.
  assert.deepEqual(await Lesen(p), Desktop([])[0]);
}));

// The contrast of two colours as WCAG counts it.
function Kontrast(a, b) {
  const L = ([r, g, b_]) => [r, g, b_].map((c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; })
    .reduce((s, c, i) => s + c * [0.2126, 0.7152, 0.0722][i], 0);
  const [x, y] = [L(a), L(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
}

// Every control the Tab key reaches, in the normal look and in high contrast: its focus shows
// as a line of at least 2 px, of at least 3:1 against the colours it lies on.
test('jeder Fokus ist zu sehen: mindestens 3:1 gegen seine Umgebung', () => Mit(async (p) => {
  await p.click('#ButtonRegister1Plus');
  for (const Hoch of [false, true]) {
    await p.evaluate((h) => document.documentElement.classList.toggle('Kontrast', h), Hoch);
    // After a key the browser shows the focus as it does for Tab; Firefox wants to be told, and
    // the round before left the page for the browser's bar.
    await Zurueckholen(p);
    await p.keyboard.press('Shift');
    await p.$eval('#MenueKnopf', (k) => k.focus({ focusVisible: true }));
    const Gesehen = new Set();
    for (let i = 0; i < 90; ++i) {
      const M = await p.evaluate(() => {
        // A table shows the focus on its current cell.
        const e = document.getElementById(document.activeElement.getAttribute('aria-activedescendant')) || document.activeElement;
        const Farben = (t) => (t.match(/rgba?\([^)]*\)/g) || []).map((f) => f.match(/[\d.]+/g).map(Number))
          .filter((f) => f.length < 4 || f[3] > 0).map((f) => f.slice(0, 3));
        // What the line lies on: the control's own face and the first opaque colour around it.
        const Flaechen = [];
        for (let x = e; x; x = x.parentElement) {
          const s = getComputedStyle(x);
          const f = Farben(s.backgroundColor).concat(Farben(s.backgroundImage));
          if (f.length) { Flaechen.push(...f); if (x !== e) break; }
        }
        const s = getComputedStyle(e);
        const Linie = s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2 ? Farben(s.outlineColor)
          : /inset/.test(s.boxShadow) ? Farben(s.boxShadow).concat(Farben(s.borderTopColor)) : [];
        return { Id: document.activeElement.id || document.activeElement.tagName, Linie, Flaechen };
      });
      if (M.Id === 'BODY' || (Gesehen.has(M.Id) && M.Id !== 'TR')) break;
      Gesehen.add(M.Id);
      assert.ok(M.Linie.length, `${M.Id}: kein Fokus zu sehen (Kontrast ${Hoch})`);
      for (const f of M.Flaechen) assert.ok(Kontrast(M.Linie[0], f) >= 3, `${M.Id}: ${M.Linie[0]} gegen ${f} (Kontrast ${Hoch})`);
      await p.keyboard.press('Tab');
    }
    for (const Id of ['MenueKnopf', 'StringGridComputer', 'BitBtnStart', 'BitBtnRegister101', 'EditDisplayEingabe', 'ButtonZeile25', 'MemoAnleitung'])
      assert.ok(Gesehen.has(Id), Id);
  }
}));

// axe-core in the page's states; a critical or serious finding fails with its rule and place.
test('axe-core: nichts Kritisches oder Ernstes am Start, nach einem Lauf, mit ids-Box, Menü, Aufgabe, hohem Kontrast', () => Mit(async (p) => {
  await p.evaluate(Axe);
  const Pruefen = async (Zustand) => {
    const Funde = await p.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] })).violations
      .filter((v) => v.impact === 'critical' || v.impact === 'serious')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    assert.deepEqual(Funde, [], Zustand);
  };
  await Pruefen('Start');
  for (const s of [S.Plus(0), ...P(1, 'dec', 1), ...P(2, 'isz', 1), ...P(3, 'jmp', '01'), ...P(4, 'stp'), S.Start]) await Spielen(p, s);
  await Pruefen('nach einem Lauf');
  for (const s of [S.Reset, ...P(1, 'ids'), ...P(2, 'lds', '01'), ...P(3, 'stp'), S.Eingabe('äöü'), S.Start]) await Spielen(p, s);
  await p.waitForSelector('#InputBox[open]');
  await Pruefen('ids-Box');
  await p.keyboard.press('Escape');
  await Ruhe(p);
  await p.click('#MenueKnopf');
  await Pruefen('Menü');
  await p.click('#Kontextmenue .Aufgabe');
  // The program was changed: the exercise's template asks first.
  await p.waitForSelector('#ErsetzenBox[open]');
  await Pruefen('Frage vor dem Ersetzen');
  await p.click('#ErsetzenBox button[value=ersetzen]');
  await p.waitForSelector('#Aufgabenfenster[open]');
  await p.click('#KnopfPruefen');
  await Pruefen('Aufgabe');
  await p.evaluate(() => document.getElementById('Aufgabenfenster').close());
  await p.keyboard.press('F1');
  await p.waitForSelector('#Hilfefenster[open]');
  await Pruefen('Hilfe');
  await p.keyboard.press('Escape');
  await p.evaluate(() => document.documentElement.classList.add('Kontrast'));
  await Pruefen('hoher Kontrast');
  await p.click('#MenueKnopf');
  await Pruefen('hoher Kontrast, Menü');
  await p.click('#Kontextmenue .Aufgabe');
  await p.waitForSelector('#Aufgabenfenster[open]');
  await p.click('#KnopfPruefen');
  await Pruefen('hoher Kontrast, Aufgabe');
}));
