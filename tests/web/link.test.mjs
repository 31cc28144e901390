// A link holds a program or an exercise: index.html#programm=DATEN, #aufgabe=DATEN, the file's
// bytes in base64url without padding. It opens through the reader of files, with its messages,
// and „Link kopieren“ makes such a link.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { Aufbauen, Br, Srv, NeueSeite, DateiAdresse, Lesen, Desktop, Ruhe, Wurzel, S } from './hilfe.mjs';

Aufbauen();

const B64 = (s) => Buffer.from(s, 'utf8').toString('base64url');
const Aufgabe = readFileSync(path.join(Wurzel, 'aufgaben/01-register-leeren.brimlo-aufgabe'), 'utf8');
const Zaehlen = 'Brimlo-Programm 1\nRegister 1: 3\nSpeicherRegister: 1\n01 dec 1\n02 isz 1\n03 jmp 01\n04 stp\n';
// Two bytes ending in one and two padding characters of base64, a program with umlauts.
const Umlaute = 'Brimlo-Programm 1\n# Zähler für Übungen\nRegister 2: 2\n01 inc 1\n';

async function Menue(p, Text) {
  await p.evaluate(() => document.getElementById('StringGridComputer').dispatchEvent(
    new MouseEvent('contextmenu', { clientX: 50, clientY: 50, bubbles: true })));
  for (const e of await p.$$('#Kontextmenue [role=menuitem]'))
    if (await e.evaluate((x) => x.firstChild.textContent) === Text) return e.click();
  assert.fail(`kein Menüpunkt „${Text}“`);
}

// Opened from a link, the page shows what the desktop shows after opening a file named „Link“.
const Programme = {
  'ein Programm mit Lampen': Zaehlen,
  'Umlaute, Länge nicht durch drei teilbar': Umlaute,
  'Umlaute und ein Zeichen mehr': Umlaute + '#',
  'kein Programm': 'Hallo Welt\n',
  'ein Befehl zu viel': 'Brimlo-Programm 1\n01 jmpp 1\n',
  'leer': '',
};

for (const [Name, Inhalt] of Object.entries(Programme)) {
  test(`#programm=: ${Name}`, async () => {
    const Erwartet = Desktop([S.Oeffnen('Link', Inhalt)])[1];
    const p = await NeueSeite(Br, Srv.Adresse + '#programm=' + B64(Inhalt));
    try {
      assert.deepEqual(await Lesen(p), Erwartet);
      // Read once: the address keeps no program to open again on a reload.
      assert.equal(await p.evaluate(() => location.hash), '');
      assert.deepEqual(p.Fehler, []);
    } finally {
      await p.close();
    }
  });
}

test('kein base64url: die Meldung des Lesers wie für eine leere Datei, das Programm bleibt', async () => {
  const Leer = Desktop([S.Oeffnen('Link', '')])[1].meldung;
  const p = await NeueSeite(Br, Srv.Adresse + '#programm=' + B64(Zaehlen));
  try {
    const Vorher = await Lesen(p);
    for (const Daten of ['QnJ=bWxv', 'a+b/', 'Q', '%C3%A4']) {
      await p.evaluate((d) => { location.hash = 'programm=' + d; }, Daten);
      await p.waitForFunction(() => location.hash === '');
      await Ruhe(p);
      const Nachher = await Lesen(p);
      assert.equal(Nachher.meldung, Leer, Daten);
      assert.deepEqual({ ...Nachher, meldung: '' }, { ...Vorher, meldung: '' }, Daten);
    }
  } finally {
    await p.close();
  }
});

test('#aufgabe=: die Aufgabe offen mit ihrer Vorlage; eine kaputte ändert nichts', async () => {
  for (const Adresse of [Srv.Adresse, DateiAdresse]) {
    const p = await NeueSeite(Br, Adresse + '#aufgabe=' + B64(Aufgabe));
    try {
      await p.waitForSelector('#Aufgabenfenster[open]');
      assert.equal(await p.$eval('#AufgabeTitel', (e) => e.textContent), 'Aufgabe: Register leeren');
      const L = await Lesen(p);
      assert.equal(L.meldung, 'Datei: Aufgabe „Link“ geöffnet, ihre Vorlage ist geladen.');
      assert.equal(L.lampen[0].filter(Boolean).length, 3);

      await p.evaluate((d) => { location.hash = 'aufgabe=' + d; }, B64('Brimlo-Aufgabe 1\nUnsinn\n'));
      await p.waitForFunction(() => location.hash === '');
      await Ruhe(p);
      const K = await Lesen(p);
      assert.match(K.meldung, /^Datei: Fehler in Zeile \d+ von „Link“: /);
      assert.deepEqual(K.lampen, L.lampen);
      assert.equal(await p.$eval('#AufgabeTitel', (e) => e.textContent), 'Aufgabe: Register leeren');
      assert.deepEqual(p.Fehler, []);
      assert.deepEqual(p.Fremd, []);
    } finally {
      await p.close();
    }
  }
});

// The clipboard is caught where the page hands the link to it; the link then opens elsewhere.
async function Kopiert(p) {
  await p.evaluate(() => {
    window.Kopiert = null;
    Object.defineProperty(navigator, 'clipboard', { configurable: true,
      value: { writeText: (t) => { window.Kopiert = t; return Promise.resolve(); } } });
  });
  await Menue(p, 'Link kopieren');
  await p.waitForFunction(() => window.Kopiert !== null);
  return p.evaluate(() => window.Kopiert);
}

test('„Link kopieren“: das Programm, bei offener Aufgabe die Aufgabe, von der Platte wie vom Server', async () => {
  for (const Adresse of [Srv.Adresse, DateiAdresse]) {
    const p = await NeueSeite(Br, Adresse + '#programm=' + B64(Zaehlen));
    try {
      await p.click('#ButtonRegister2Plus');
      const Programm = await Lesen(p);
      const Link = await Kopiert(p);
      assert.ok(Link.startsWith(Adresse + '#programm='), Link);
      assert.match(Link.slice(Link.indexOf('=') + 1), /^[A-Za-z0-9_-]+$/);
      const q = await NeueSeite(Br, Link);
      try {
        const Dort = await Lesen(q);
        assert.deepEqual(Dort.zellen.map((z) => z.slice(1, 3)), Programm.zellen.map((z) => z.slice(1, 3)));
        assert.deepEqual(Dort.lampen, Programm.lampen);
      } finally {
        await q.close();
      }

      await Menue(p, 'Register leeren');
      await p.waitForSelector('#ErsetzenBox[open]');
      await p.click('#ErsetzenBox button[value=ersetzen]');
      await p.waitForSelector('#Aufgabenfenster[open]');
      const AufgabeLink = await Kopiert(p);
      assert.ok(AufgabeLink.startsWith(Adresse + '#aufgabe='), AufgabeLink);
      assert.equal(Buffer.from(AufgabeLink.split('#aufgabe=')[1], 'base64url').toString('utf8'), Aufgabe);
      assert.deepEqual(p.Fehler, []);
    } finally {
      await p.close();
    }
  }
});
