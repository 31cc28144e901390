// What the page offers besides the clicks of the table: the ids box, the names and keyboard
// order of the desktop, the state before the machine is ready, a small screen, saving,
// opening and the recovery copy across a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, existsSync, statSync } from 'node:fs';
import path from 'node:path';
import { Aufbauen, Br, Srv, Temp, Mit, Lesen, Ruhe, Spielen, S, P, Firefox, Downloads } from './hilfe.mjs';

Aufbauen();

test('ids-Box: Titel, Aufforderung, Knöpfe, leeres Feld mit Fokus, Return und Escape', () => Mit(async (p) => {
  for (const s of [...P(1, 'ids'), ...P(2, 'lds', '01'), ...P(3, 'jmp', '01')]) await Spielen(p, s);
  await p.click('#BitBtnStart');
  for (let Runde = 0; Runde < 3; ++Runde) {
    await p.waitForSelector('#InputBox[open]');
    const Box = await p.evaluate(() => ({
      Titel: document.getElementById('InputBoxTitel').textContent,
      Aufforderung: document.getElementById('InputBoxAufforderung').textContent,
      Knoepfe: [...document.querySelectorAll('#InputBox button')].map((b) => b.textContent),
      Feld: document.getElementById('InputBoxFeld').value,
      Fokus: document.activeElement.id,
      Modal: document.getElementById('InputBox').matches(':modal'),
    }));
    assert.deepEqual(Box, { Titel: 'Notwendige Unterbrechung im Start-Betrieb   :)', Aufforderung: 'Gib max. 7 Zeichen ein.',
      Knoepfe: ['OK', 'Abbrechen'], Feld: '', Fokus: 'InputBoxFeld', Modal: true });
    assert.equal(await p.$eval('#InputBox', (b) => b.getAttribute('aria-label')), 'Notwendige Unterbrechung im Start-Betrieb');
    if (Runde < 2) {
      await p.keyboard.type('Wort' + Runde);
      await p.keyboard.press('Enter');
      await Ruhe(p);
      assert.equal((await Lesen(p)).eingabe, 'Wort' + Runde);
    } else {
      await p.keyboard.press('Escape');
      await Ruhe(p);
    }
  }
  // Cancelled: the run ends at the next box's state as the desktop leaves it, with no box open.
  await p.waitForFunction(() => !document.getElementById('InputBox').open);
}));

test('Namen, Rollen und Tab-Reihenfolge wie auf dem Desktop', () => Mit(async (p) => {
  await p.click('#ButtonRegister1Plus');
  const Ids = await p.evaluate(() => [...document.querySelectorAll('#FormBrimlo [id]')].map((e) => e.id));
  for (const Id of ['BitBtnStart', 'BitBtnEinzelschritt', 'BitBtnReset', 'ButtonZeile01', 'ButtonZeile25', 'ButtonJmp',
    'ButtonStp', 'ButtonRegister1', 'ButtonRegister2', 'ButtonRegister1Plus', 'ButtonRegister1Minus', 'BitBtnRegister101',
    'BitBtnSpeicherRegister08', 'StringGridComputer', 'EditDisplayEingabe', 'PanelDisplay', 'StatusBarPanel0', 'StatusBarPanel1'])
    assert.ok(Ids.includes(Id), Id);
  const Namen = await p.evaluate(() => Object.fromEntries(['ButtonRegister1Plus', 'ButtonSpeicherRegisterMinus', 'ButtonZeile07',
    'BitBtnRegister203', 'EditDisplayEingabe', 'PanelDisplay', 'StringGridComputer', 'MemoAnleitung']
    .map((i) => [i, document.getElementById(i).getAttribute('aria-label')])));
  assert.deepEqual(Namen, { ButtonRegister1Plus: 'Register 1, Lampe dazu', ButtonSpeicherRegisterMinus: 'SpeicherRegister, Lampe weg',
    ButtonZeile07: 'Zeile 07', BitBtnRegister203: 'Register 2, Lampe 3', EditDisplayEingabe: 'Eingabe Display',
    PanelDisplay: 'DisplayStore', StringGridComputer: 'Programm', MemoAnleitung: 'Anleitung' });
  // Hints and headers as the desktop says them, without the symbols of the tooltips.
  const Gesagt = await p.evaluate(() => [document.getElementById('ButtonIsz').getAttribute('aria-description'),
    document.getElementById('PanelDisplay').getAttribute('aria-description'),
    document.querySelector('#StringGridComputer th:nth-child(3)').getAttribute('aria-label')]);
  assert.deepEqual(Gesagt, ['Abfrage Register, bei ungleich 0 nächste Zeile, bei gleich 0 übernächste Zeile',
    'höchstens 21 Zeichen', 'Reg. oder Zeile']);
  const Lampe = await p.evaluate(() => {
    const l = document.getElementById('BitBtnRegister101');
    return [l.getAttribute('role'), l.dataset.an, l.getAttribute('aria-description'), l.textContent];
  });
  assert.deepEqual(Lampe, ['img', 'true', 'an', '']);
  const Live = await p.$eval('#Ansage', (e) => [e.getAttribute('role'), e.getAttribute('aria-live')]);
  assert.deepEqual(Live, ['status', 'polite']);
  assert.equal(await p.$eval('#EditDisplayEingabe', (e) => e.maxLength), -1);
  assert.equal(await p.$eval('#StringGridComputer', (t) => [t.rows.length, t.rows[0].cells[0].tagName, t.rows[1].cells.length].join()), '26,TH,4');

  await p.focus('#StringGridComputer');
  const Reihe = ['StringGridComputer'];
  for (let i = 0; i < 70; ++i) {
    await p.keyboard.press('Tab');
    const Id = await p.evaluate(() => document.activeElement.id);
    if (Id === 'StringGridComputer' || !Id) break;
    Reihe.push(Id);
  }
  const Zeilen = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => 'ButtonZeile' + String(a + i).padStart(2, '0'));
  // The desktop's order; dark lamps and the display store take no focus there either.
  assert.deepEqual(Reihe, ['StringGridComputer', 'BitBtnStart', 'BitBtnReset', 'BitBtnEinzelschritt', 'ButtonRegister1Minus',
    'ButtonRegister1Plus', 'BitBtnRegister101', 'ButtonRegister2Plus', 'ButtonRegister2Minus', 'ButtonSpeicherRegisterMinus',
    'ButtonSpeicherRegisterPlus', 'EditDisplayEingabe', ...Zeilen(1, 10), 'ButtonJmp', 'ButtonDec', 'ButtonInc', 'ButtonLod',
    'ButtonSto', 'ButtonIsz', 'ButtonStp', 'ButtonRegister1', 'ButtonRegister2', ...Zeilen(11, 15), 'ButtonIse', 'ButtonRex',
    ...Zeilen(16, 20), 'ButtonCds', 'ButtonLds', ...Zeilen(21, 25), 'ButtonIds', 'ButtonNop', 'MemoAnleitung']);
}));

// The status sentence is told as the desktop says it, after every action, a repeated one too;
// the spoken forms are the desktop's own table of them.
test('Ansage: die Statuszeile gesprochen wie auf dem Desktop', () => Mit(async (p) => {
  const Gesagt = () => p.$eval('#Ansage', (e) => e.textContent);
  assert.equal(await Gesagt(), 'Brimlo gestartet.');
  await p.click('#BitBtnStart');
  assert.equal((await Lesen(p)).meldung, 'Computer: Fehler: Kein Befehl in Zeile: 01!');
  const Erst = await Gesagt();
  assert.equal(Erst, 'Computer, Fehler, Kein Befehl in Zeile 01!');
  await p.click('#BitBtnStart');
  const Wieder = await Gesagt();
  assert.notEqual(Wieder, Erst);
  assert.equal(Wieder.trim(), Erst);

  const Faelle = [
    ['Computer: Fehler: Zeilenüberlauf - Programmende nicht erreicht!', 'Computer, Fehler, Zeilenüberlauf, Programmende nicht erreicht!'],
    ['Computer: Gib in "Eingabe Display" max. 7 Zeichen ein!', 'Computer, Gib in Eingabe Display max. 7 Zeichen ein!'],
    ['Gratuliere!   :)   ><>', 'Gratuliere!'],
    ['Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt.', 'Auswahl, Zeilen-Nr. 03 für jmp oder lds-Befehl gewählt.'],
    ['Im Start-Betrieb: Input-Box.', 'Im Start-Betrieb, Input-Box.'],
    ['Wähle eine Zeilen-Nr.!', 'Wähle eine Zeilen-Nr!'],
    ['Reg./Zeile', 'Reg. oder Zeile'],
    ['', ''],
  ];
  const Ist = await p.evaluate((l) => l.map(([t]) => Brimlo.Sprechform(t)), Faelle);
  assert.deepEqual(Ist, Faelle.map(([, g]) => g));
}));

test('bevor die Maschine bereit ist: Statuszeile leer, Knöpfe gesperrt', async () => {
  // A profile of its own: the service worker of an earlier visit would bring the machine anyway.
  const K = await Br.createBrowserContext();
  const p = await K.newPage();
  try {
    await p.setRequestInterception(true);
    p.on('request', (r) => (r.url().endsWith('/brimlo.js') ? r.abort() : r.continue()));
    await p.goto(Srv.Adresse);
    const Vorher = await p.evaluate(() => ({
      Status: [document.getElementById('StatusBarPanel0').textContent, document.getElementById('StatusBarPanel1').textContent],
      Frei: [...document.querySelectorAll('#FormBrimlo button, #FormBrimlo input')].filter((b) => !b.disabled).map((b) => b.id),
    }));
    assert.deepEqual(Vorher, { Status: ['', ''], Frei: [] });
  } finally {
    await K.close();
  }
});

test('kleiner Bildschirm: das ganze Fenster verkleinert, nichts umgebrochen', () => Mit(async (p) => {
  // Measured in the window's own frame: the menu's bar above it stays as it is.
  const Lagen = () => p.evaluate(() => {
    const F = document.getElementById('FormBrimlo').getBoundingClientRect();
    return ['BitBtnStart', 'ButtonZeile25', 'MemoAnleitung', 'StatusBarPanel1'].map((i) => {
      const r = document.getElementById(i).getBoundingClientRect();
      return [(r.left - F.left) / F.width, (r.top - F.top) / F.height, r.width / F.width, r.height / F.height];
    }).concat([[F.width / F.height, 0, 0, 0]]);
  });
  const Breite = () => p.$eval('#FormBrimlo', (f) => f.getBoundingClientRect().width);
  const Gross = await Lagen();
  const GrossBreite = await Breite();
  await p.setViewport({ width: 554, height: 400 });
  await p.waitForFunction((b) => document.getElementById('FormBrimlo').getBoundingClientRect().width < b, {}, GrossBreite);
  assert.ok(await Breite() <= 554);
  const Klein = await Lagen();
  for (let i = 0; i < Gross.length; ++i)
    for (let j = 0; j < 4; ++j) assert.ok(Math.abs(Klein[i][j] - Gross[i][j]) < 0.002, `${i} ${j}: ${Klein[i][j]} ${Gross[i][j]}`);
  await p.click('#ButtonRegister2Plus');
  assert.equal((await Lesen(p)).lampen[1][0], true);
}));

// The built-in exercises as the menu lists them: the titles of aufgaben/ in the order of their files.
function AufgabenTitel() {
  const Ordner = new URL('../../aufgaben/', import.meta.url);
  return readdirSync(Ordner).filter((n) => n.endsWith('.brimlo-aufgabe')).sort()
    .map((n) => readFileSync(new URL(n, Ordner), 'utf8').match(/^Titel: (.*)$/m)[1]);
}

async function Menuepunkt(p, Text) {
  for (const e of await p.$$('#Kontextmenue [role^=menuitem]'))
    if (await e.evaluate((x) => x.firstChild.textContent) === Text) return e.click();
  assert.fail(`kein Menüpunkt „${Text}“`);
}

test('speichern als Download, wieder öffnen, Wiederherstellen nach dem Neuladen', async () => {
  // Firefox saves every download of the run in one folder, and takes no folder per context.
  const Ziel = Firefox ? Downloads : mkdtempSync(path.join(Temp, 'laden-'));
  const Kontext = await Br.createBrowserContext(Firefox ? {} : { downloadBehavior: { policy: 'allow', downloadPath: Ziel } });
  try {
    let Gespeichert;
    await Mit(async (p) => {
      // Nothing to restore yet.
      await p.evaluate(() => document.getElementById('StringGridComputer').dispatchEvent(new MouseEvent('contextmenu', { clientX: 50, clientY: 50, bubbles: true })));
      const Eintraege = await p.$$eval('#Kontextmenue [role^=menuitem]', (l) => l.map((e) => e.firstChild.textContent));
      assert.deepEqual(Eintraege, ['Programm öffnen …', 'Programm speichern', 'Programm speichern unter …', 'Link kopieren', 'Herunterzählen', 'Addieren',
        'Subtrahieren', 'Multiplizieren', 'Vergleichen', 'Text anzeigen', 'Letztes Programm wiederherstellen',
        'Aufgabe öffnen …', ...AufgabenTitel(), 'Rückgängig', 'Wiederholen', 'Langsam ausführen', '1 Schritt pro Sekunde',
        '2 Schritte pro Sekunde', '5 Schritte pro Sekunde', '10 Schritte pro Sekunde', 'Größer', 'Kleiner', '100 %', '125 %',
        '150 %', '175 %', '200 %', 'Hoher Kontrast', 'Tastatur und Maus …']);
      await Menuepunkt(p, 'Letztes Programm wiederherstellen');
      assert.equal((await Lesen(p)).meldung, 'Datei: Es gibt kein gespeichertes letztes Programm.');

      for (const s of [S.Plus(0), S.Plus(2), ...P(1, 'inc', 2), ...P(2, 'jmp', '01'), ...P(3, 'stp')]) await Spielen(p, s);
      Gespeichert = await Lesen(p);
      await p.keyboard.down('Control'); await p.keyboard.press('s'); await p.keyboard.up('Control');
      await p.waitForSelector('#SpeichernBox[open]');
      await p.$eval('#SpeichernBoxFeld', (f) => { f.value = 'zaehlen'; });
      await p.keyboard.press('Enter');
      const Datei = path.join(Ziel, 'zaehlen.brimlo');
      // The browser renames the download once it is whole (Firefox makes an empty file first and
      // writes it beside, as .part); a busy machine may take its time.
      const Fertig = () => existsSync(Datei) && statSync(Datei).size > 0 && !existsSync(Datei + '.part');
      for (let i = 0; i < 2400 && !Fertig(); ++i) await new Promise((r) => setTimeout(r, 50));
      assert.equal(readFileSync(Datei, 'utf8'), 'Brimlo-Programm 1\nRegister 1: 1\nRegister 2: 0\nSpeicherRegister: 1\n01 inc 2\n02 jmp 01\n03 stp\n');
      assert.equal((await Lesen(p)).meldung, 'Datei: Programm in „zaehlen.brimlo“ gespeichert.');

      await Spielen(p, S.Reset);
      await Spielen(p, S.Oeffnen('zaehlen.brimlo', readFileSync(Datei, 'utf8')), Temp);
      const Offen = await Lesen(p);
      assert.deepEqual(Offen.zellen.map((z) => [z[1], z[2]]), Gespeichert.zellen.map((z) => [z[1], z[2]]));
      assert.equal(Offen.zellen[1][3], '<---');
      assert.deepEqual(Offen.lampen, Gespeichert.lampen);
      assert.equal(Offen.meldung, 'Datei: Programm „zaehlen.brimlo“ geöffnet.');
    }, { Kontext });

    // The next visit starts empty and offers the copy.
    await Mit(async (p) => {
      const Leer = await Lesen(p);
      assert.equal(Leer.zellen[1][1], '');
      await p.evaluate(() => document.getElementById('StringGridComputer').dispatchEvent(new MouseEvent('contextmenu', { clientX: 50, clientY: 50, bubbles: true })));
      await Menuepunkt(p, 'Letztes Programm wiederherstellen');
      // The page first asks the browser which tabs are still open.
      await p.waitForFunction(() => document.getElementById('StatusBarPanel0').textContent !== 'Brimlo gestartet.');
      const Zurueck = await Lesen(p);
      assert.equal(Zurueck.meldung, 'Datei: Letztes Programm wiederhergestellt.');
      assert.deepEqual(Zurueck.lampen, Gespeichert.lampen);
      assert.deepEqual(Zurueck.zellen.slice(1).map((z) => [z[1], z[2]]), Gespeichert.zellen.slice(1).map((z) => [z[1], z[2]]));
      // An example from the menu opens as on the desktop.
      await p.evaluate(() => document.getElementById('StringGridComputer').dispatchEvent(new MouseEvent('contextmenu', { clientX: 50, clientY: 50, bubbles: true })));
      await p.click('#Kontextmenue .Unter');
      assert.equal((await Lesen(p)).meldung, 'Datei: Beispiel „01-herunterzaehlen.brimlo“ geöffnet.');
    }, { Kontext });
  } finally {
    await Kontext.close();
  }
});
