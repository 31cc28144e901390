// Work is kept: each tab has its own recovery copy after every change, restoring brings back the
// newest copy of a closed tab and never one of a tab still open, a reload offers the last
// session once, a browser that keeps nothing is named in the menu, and an exercise's template
// replaces a changed program only when the user says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Aufbauen, Br, Srv, NeueSeite, Lesen, Ruhe } from './hilfe.mjs';

Aufbauen();

async function Menue(p) {
  await p.evaluate(() => document.getElementById('StringGridComputer').dispatchEvent(
    new MouseEvent('contextmenu', { clientX: 50, clientY: 50, bubbles: true })));
}
async function Menuepunkt(p, Text) {
  await Menue(p);
  for (const e of await p.$$('#Kontextmenue [role^=menuitem]'))
    if (await e.evaluate((x) => x.firstChild.textContent) === Text) return e.click();
  assert.fail(`kein Menüpunkt „${Text}“`);
}
// With several tabs open, the one used comes to the front, as a user's would: a browser holds
// back the timers of the others.
async function Wiederherstellen(p) {
  await p.bringToFront();
  const Vorher = (await Lesen(p)).meldung;
  await Menuepunkt(p, 'Letztes Programm wiederherstellen');
  await p.waitForFunction((m) => document.getElementById('StatusBarPanel0').textContent !== m, {}, Vorher);
  return Lesen(p);
}
const Lampen = async (p) => (await Lesen(p)).lampen.map((r) => r.filter(Boolean).length);
async function Klicks(p, Id, n) {
  await p.bringToFront();
  for (let i = 0; i < n; ++i) await p.click('#' + Id);
  await Ruhe(p);
}
const Kopien = (p) => p.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('brimlo.kopie.'))
  .map((k) => JSON.parse(localStorage.getItem(k))).sort((a, b) => b.zeit - a.zeit));

test('jeder Tab seine Kopie; wiederhergestellt wird die neueste eines geschlossenen Tabs', async () => {
  const K = await Br.createBrowserContext();
  try {
    const A = await NeueSeite(K, Srv.Adresse);
    await Klicks(A, 'ButtonRegister1Plus', 3);
    const B = await NeueSeite(K, Srv.Adresse);
    await Klicks(B, 'ButtonRegister2Plus', 1);
    // Nothing is closed yet: B's copy belongs to an open tab.
    let C = await NeueSeite(K, Srv.Adresse);
    assert.equal((await Wiederherstellen(C)).meldung, 'Datei: Es gibt kein gespeichertes letztes Programm.');
    await A.close();
    assert.equal((await Wiederherstellen(C)).meldung, 'Datei: Letztes Programm wiederhergestellt.');
    assert.deepEqual(await Lampen(C), [3, 0, 0]);
    // B changes last: its copy is the newest once both are closed.
    await Klicks(B, 'ButtonRegister2Plus', 1);
    await B.close();
    await C.close();
    const D = await NeueSeite(K, Srv.Adresse);
    await Wiederherstellen(D);
    assert.deepEqual(await Lampen(D), [0, 2, 0]);
    assert.deepEqual(D.Fehler, []);
    await D.close();
  } finally {
    await K.close();
  }
});

test('die Kopie folgt jeder Änderung, auch Rückgängig; zehn geschlossene bleiben', async () => {
  const K = await Br.createBrowserContext();
  try {
    const p = await NeueSeite(K, Srv.Adresse);
    await Klicks(p, 'ButtonRegister1Plus', 2);
    assert.match((await Kopien(p))[0].text, /^Register 1: 2$/m);
    await p.focus('#StringGridComputer');
    await p.keyboard.down('Control'); await p.keyboard.press('z'); await p.keyboard.up('Control');
    await p.waitForFunction(() => document.getElementById('BitBtnRegister102').dataset.an === 'false');
    await Ruhe(p);
    assert.match((await Kopien(p))[0].text, /^Register 1: 1$/m);

    // Twelve copies of closed tabs: a new tab keeps the newest ten.
    await p.evaluate(() => {
      for (let i = 1; i <= 12; ++i)
        localStorage.setItem('brimlo.kopie.alt' + i, JSON.stringify({ zeit: i, text: 'Brimlo-Programm 1\nRegister 2: ' + (i % 9) + '\n', offen: false }));
    });
    const q = await NeueSeite(K, Srv.Adresse);
    await q.waitForFunction(() => Object.keys(localStorage).filter((k) => k.startsWith('brimlo.kopie.alt')).length === 10);
    const Zeiten = (await Kopien(q)).map((k) => k.zeit).filter((z) => z <= 12);
    assert.deepEqual(Zeiten, [12, 11, 10, 9, 8, 7, 6, 5, 4, 3]);
    // p is still open: its copy stays too, and is not what restoring brings back.
    await Wiederherstellen(q);
    assert.deepEqual(await Lampen(q), [0, 3, 0]);
    await q.close();
    await p.close();
  } finally {
    await K.close();
  }
});

test('nach dem Neuladen bietet eine Leiste die letzte Sitzung an, einmal', async () => {
  const K = await Br.createBrowserContext();
  try {
    const p = await NeueSeite(K, Srv.Adresse);
    const Leiste = () => p.evaluate(() => !document.getElementById('Sitzungsleiste').hidden);
    assert.equal(await Leiste(), false);
    await Klicks(p, 'ButtonSpeicherRegisterPlus', 2);
    await p.reload();
    await p.waitForSelector('html[data-bereit="true"]');
    await p.waitForSelector('#Sitzungsleiste:not([hidden])');
    assert.deepEqual(await Lampen(p), [0, 0, 0]);
    // Above the window, never over it.
    const Lage = await p.evaluate(() => [document.getElementById('Sitzungsleiste').getBoundingClientRect().bottom,
      document.getElementById('FormBrimlo').getBoundingClientRect().top]);
    assert.ok(Lage[0] <= Lage[1], JSON.stringify(Lage));
    await p.click('#SitzungWiederherstellen');
    await Ruhe(p);
    assert.equal(await Leiste(), false);
    const L = await Lesen(p);
    assert.equal(L.meldung, 'Datei: Letztes Programm wiederhergestellt.');
    assert.deepEqual(await Lampen(p), [0, 0, 2]);

    // Offered again for what this visit changed; closed without restoring, not a third time.
    await p.reload();
    await p.waitForSelector('#Sitzungsleiste:not([hidden])');
    await p.click('#SitzungVerwerfen');
    assert.equal(await Leiste(), false);
    await p.reload();
    await p.waitForSelector('html[data-bereit="true"]');
    await Ruhe(p);
    await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    assert.equal(await Leiste(), false);
    assert.deepEqual(p.Fehler, []);
  } finally {
    await K.close();
  }
});

// How the browser refuses, and what the menu then says.
const Verweigert = {
  voll: [() => {
    Storage.prototype.setItem = function () { throw new DOMException('voll', 'QuotaExceededError'); };
  }, 'Keine Sicherungskopie: der Speicher des Browsers ist voll'],
  abgeschaltet: [() => {
    Object.defineProperty(window, 'localStorage', { configurable: true, get() { throw new DOMException('nein', 'SecurityError'); } });
  }, 'Keine Sicherungskopie: der Browser erlaubt der Seite keinen Speicher'],
};

for (const [Name, [Vorher, Text]] of Object.entries(Verweigert)) {
  test(`kein Speicher (${Name}): das Menü sagt es, die Seite arbeitet weiter`, async () => {
    const p = await Br.newPage();
    try {
      await p.evaluateOnNewDocument(Vorher);
      await p.goto(Srv.Adresse);
      await p.waitForSelector('html[data-bereit="true"]');
      await Klicks(p, 'ButtonRegister1Plus', 1);
      await Menue(p);
      const Eintrag = await p.$eval('#Kontextmenue', (m) => [...m.querySelectorAll('[role^=menuitem]')]
        .map((e) => [e.firstChild.textContent, e.getAttribute('aria-disabled')]));
      const i = Eintrag.findIndex(([t]) => t === 'Letztes Programm wiederherstellen');
      assert.deepEqual(Eintrag[i + 1], [Text, 'true']);
      assert.deepEqual(await Lampen(p), [1, 0, 0]);
    } finally {
      await p.close();
    }
  });
}

test('die Vorlage einer Aufgabe ersetzt ein geändertes Programm nur nach „Ersetzen“', async () => {
  const p = await NeueSeite(Br, Srv.Adresse);
  try {
    // Unchanged: no question.
    await Menuepunkt(p, 'Register leeren');
    await p.waitForSelector('#Aufgabenfenster[open]');
    assert.equal(await p.$eval('#ErsetzenBox', (d) => d.open), false);
    await p.click('#AufgabeSchliessen');

    await Klicks(p, 'ButtonRegister2Plus', 1);
    for (const [Knopf, Lampen_, Offen] of [['abbrechen', [3, 1, 0], false], ['ersetzen', [3, 0, 0], true]]) {
      await Menuepunkt(p, 'Register leeren');
      await p.waitForSelector('#ErsetzenBox[open]');
      const Box = await p.evaluate(() => ({ Knoepfe: [...document.querySelectorAll('#ErsetzenBox button')].map((b) => b.textContent),
        Fokus: document.activeElement.textContent }));
      assert.deepEqual(Box, { Knoepfe: ['Ersetzen', 'Abbrechen'], Fokus: 'Abbrechen' });
      await p.click(`#ErsetzenBox button[value=${Knopf}]`);
      await Ruhe(p);
      assert.deepEqual(await Lampen(p), Lampen_, Knopf);
      assert.equal(await p.$eval('#Aufgabenfenster', (d) => d.open), Offen, Knopf);
    }
    assert.deepEqual(p.Fehler, []);
  } finally {
    await p.close();
  }
});
