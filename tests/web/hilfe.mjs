// Shared by the browser tests: a loopback static server for build/web, Debian's headless
// Chromium or Firefox ESR (BRIMLO_BROWSER=firefox) through puppeteer-core, and the desktop
// machine's replay tool.
import { execFileSync } from 'node:child_process';
import { readFileSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';
import { before, after } from 'node:test';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const Wurzel = path.resolve(new URL('../..', import.meta.url).pathname);
export const Seite = path.resolve(process.env.BRIMLO_WEB_SEITE || path.join(Wurzel, 'build/web'));
export const Nachspieler = process.env.BRIMLO_NACHSPIELEN
  || path.join(Wurzel, 'build/test/tests/web/brimlo_nachspielen');

const Arten = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// Serves only the page's folder, only on 127.0.0.1.
export function Server() {
  return new Promise((Fertig) => {
    const s = http.createServer((Frage, Antwort) => {
      const Name = decodeURIComponent(new URL(Frage.url, 'http://127.0.0.1').pathname);
      const Datei = path.join(Seite, path.normalize(Name === '/' ? '/index.html' : Name));
      if (!Datei.startsWith(Seite + path.sep) || !existsSync(Datei)) {
        Antwort.writeHead(404).end();
        return;
      }
      Antwort.writeHead(200, { 'Content-Type': Arten[path.extname(Datei)] || 'application/octet-stream' });
      Antwort.end(readFileSync(Datei));
    });
    s.listen(0, '127.0.0.1', () => Fertig({ Server: s, Adresse: `http://127.0.0.1:${s.address().port}/index.html` }));
  });
}

export const DateiAdresse = pathToFileURL(path.join(Seite, 'index.html')).href;

export const Browsername = process.env.BRIMLO_BROWSER || 'chromium';
export const Firefox = Browsername === 'firefox';

// Firefox takes no download folder per context: every download of the run goes here.
export const Downloads = Firefox ? mkdtempSync(path.join(os.tmpdir(), 'brimlo-laden-')) : null;

// Einstellungen are Firefox's own settings for this browser, on top of the run's.
export async function Browser(Einstellungen = {}) {
  const Ansicht = { width: 1108, height: 735 };
  if (Firefox) {
    // The browser window's own input is where Firefox takes the keys that WebDriver has no name
    // for (Druecken); the driver may reach it only when allowed at start.
    return puppeteer.launch({ browser: 'firefox', executablePath: process.env.BRIMLO_FIREFOX || '/usr/bin/firefox-esr',
      headless: true, defaultViewport: Ansicht, env: { ...process.env, MOZ_REMOTE_ALLOW_SYSTEM_ACCESS: '1' }, extraPrefsFirefox: {
        'browser.download.folderList': 2, 'browser.download.dir': Downloads, 'browser.download.useDownloadDir': true,
        'browser.download.always_ask_before_handling_new_types': false,
        'browser.helperApps.neverAsk.saveToDisk': 'text/plain', 'browser.download.start_downloads_in_tmp_dir': false,
        ...Einstellungen,
      } });
  }
  const Argumente = ['--disable-gpu', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) Argumente.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.BRIMLO_CHROMIUM || '/usr/bin/chromium',
    headless: true, args: Argumente, defaultViewport: Ansicht });
}

// The browser, the server and a temporary folder of a test file: made before its first test,
// gone after its last. Read them after Aufbauen() as Br, Srv and Temp.
export let Br, Srv, Temp;
export function Aufbauen() {
  before(async () => {
    Srv = await Server();
    Br = await Browser();
    Temp = mkdtempSync(path.join(os.tmpdir(), 'brimlo-web-'));
  });
  after(async () => {
    await Br?.close();
    Srv?.Server.close();
    if (Temp) rmSync(Temp, { recursive: true, force: true });
    if (Downloads) rmSync(Downloads, { recursive: true, force: true });
  });
}

// A new page that records every request leaving this machine's files and loopback server.
export async function NeueSeite(Br, Adresse) {
  const p = await Br.newPage();
  p.Fremd = [];
  p.Fehler = [];
  p.on('request', (r) => {
    const u = r.url();
    if (!(u.startsWith('file:') || u.startsWith('data:') || u.startsWith('blob:')
        || u.startsWith('http://127.0.0.1:'))) p.Fremd.push(u);
  });
  p.on('pageerror', (e) => p.Fehler.push(String(e)));
  p.on('dialog', (d) => { p.Fehler.push('Meldung: ' + d.message()); d.dismiss(); });
  await p.goto(Adresse, { timeout: 120000 });
  await p.waitForSelector('html[data-bereit="true"]', { timeout: 120000 });
  return p;
}

// One page of a test at Adresse: f plays on it, and then every test asks the same, no script
// error or message box and no request that left this machine. Without a Kontext the page gets a
// browser context of its own, so what it remembers stays in it.
export async function Mit(f, { Kontext, Adresse = Srv.Adresse } = {}) {
  const Eigener = Kontext ? null : await Br.createBrowserContext();
  const p = await NeueSeite(Kontext || Eigener, Adresse);
  try {
    await f(p);
    assert.deepEqual(p.Fehler, []);
    assert.deepEqual(p.Fremd, []);
  } finally {
    await p.close();
    await Eigener?.close();
  }
}

// The system's wish for more contrast or for forced colours, as a media feature with its value.
// Chromium emulates it for one page through its protocol; Firefox reads it only from its
// settings at start, so there the page gets a browser of its own. f gets the page loaded.
const Wuensche = {
  'prefers-contrast:more': { 'ui.useAccessibilityTheme': 1 },
  // Forced colours of little contrast, so that they do not ask for more contrast as well.
  'forced-colors:active': { 'browser.display.document_color_use': 2, 'browser.display.use_system_colors': false,
    'browser.display.foreground_color': '#606060', 'browser.display.background_color': '#707070' },
};
export async function MitWunsch(Name, Wert, f) {
  const Eigener = Firefox ? await Browser(Wuensche[`${Name}:${Wert}`]) : null;
  const p = await (Eigener || Br).newPage();
  try {
    if (!Firefox) {
      // Through the protocol: puppeteer's own call knows neither feature.
      const Sitzung = await p.createCDPSession();
      await Sitzung.send('Emulation.setEmulatedMedia', { features: [{ name: Name, value: Wert }] });
    }
    await p.goto(Srv.Adresse);
    await p.waitForSelector('html[data-bereit="true"]');
    await f(p);
  } finally {
    await p.close();
    await Eigener?.close();
  }
}

// Runs Ausdruck in Firefox's browser window, which holds the tabs of every context, and
// returns its value.
async function ImFenster(p, Ausdruck) {
  const Verbindung = p.browser().connection;
  const Fenster = (await Verbindung.send('browsingContext.getTree', { 'moz:scope': 'chrome' })).result.contexts;
  const Antwort = await Verbindung.send('script.evaluate', { target: { context: Fenster[0].context }, awaitPromise: false,
    expression: Ausdruck });
  assert.equal(Antwort.result.type, 'success', JSON.stringify(Antwort.result));
  return Antwort.result.result.value;
}

// Gives the page back the browser's focus, as a click into it does, once Tab has left it for the
// browser's own bar: until then nothing in it matches :focus. Chromium without a window keeps it.
export async function Zurueckholen(p) {
  if (!Firefox) return;
  await p.bringToFront();
  assert.equal(await ImFenster(p, 'gBrowser.selectedBrowser.focus(), true'), true);
}

// Presses a key as the keyboard does. WebDriver names no menu key, so in Firefox it goes into
// the browser window's own input, which hands it to the focused page like a key of the keyboard.
export async function Druecken(p, Taste) {
  if (!Firefox || Taste !== 'ContextMenu') return p.keyboard.press(Taste);
  await Zurueckholen(p);
  // The key goes to the page's process on its own way: wait until the page has handled it.
  // (In an object: a promise itself would be waited for here, before the key is sent.)
  const Gehoert = await p.evaluateHandle(() => ({ Dann: new Promise((Fertig) => {
    addEventListener('keydown', function Hoeren(ev) {
      if (ev.key === 'ContextMenu') { removeEventListener('keydown', Hoeren, true); setTimeout(Fertig, 0); }
    }, true);
  }) }));
  assert.equal(await ImFenster(p, `(() => {
    const Eingabe = Cc['@mozilla.org/text-input-processor;1'].createInstance(Ci.nsITextInputProcessor);
    if (!Eingabe.beginInputTransactionForTests(window)) return false;
    const t = new KeyboardEvent('', { key: 'ContextMenu', code: 'ContextMenu', keyCode: KeyboardEvent.DOM_VK_CONTEXT_MENU });
    Eingabe.keydown(t);
    Eingabe.keyup(t);
    return true;
  })()`), true, 'Menütaste nicht gesendet');
  await p.evaluate((g) => g.Dann, Gehoert);
  await Gehoert.dispose();
}

// What the page shows, read from the elements as a user or a screen reader finds them.
export function Lesen(p) {
  return p.evaluate(() => {
    const T = document.getElementById('StringGridComputer');
    const Zellen = [...T.rows].map((r) => [...r.cells].map((c) => c.textContent));
    const Reihen = ['BitBtnRegister10', 'BitBtnRegister20', 'BitBtnSpeicherRegister0'];
    const Lampen = Reihen.map((v) => [1, 2, 3, 4, 5, 6, 7, 8].map(
      (k) => document.getElementById(v + k).dataset.an === 'true'));
    return {
      zellen: Zellen, lampen: Lampen,
      display: document.getElementById('PanelDisplay').textContent,
      eingabe: document.getElementById('EditDisplayEingabe').value,
      meldung: document.getElementById('StatusBarPanel0').textContent,
      seite: document.getElementById('StatusBarPanel1').textContent,
      wartet: document.getElementById('InputBox').open,
    };
  });
}

// Picks a file as the user does in the dialog that Ausloeser opens. Firefox driven from outside
// opens its file dialog once per page at most; there the file goes straight to the page's file
// input, which is what the dialog does.
export async function Waehlen(p, Ausloeser, Eingabe, Datei) {
  if (Firefox) {
    await (await p.$(Eingabe)).uploadFile(Datei);
    return;
  }
  await (await Dateiwahl(p, Ausloeser)).accept([Datei]);
}

export function Ruhe(p) {
  return p.evaluate(() => new Promise((r) => setTimeout(() => setTimeout(r, 0), 0)));
}

const Hex = (s) => Buffer.from(s, 'utf8').toString('hex');

// The desktop machine's state after every step of the sequence (the start-up state first).
export function Desktop(Schritte, Aufgabe) {
  const Zeilen = Schritte.map((s) => {
    switch (s.Art) {
    case 'klick': return `klick ${s.Was} ${s.Wert}`;
    case 'eingabe': return `eingabe ${s.Cursor} ${Hex(s.Text)}`;
    case 'antwort': return `antwort ${Hex(s.Text)}`;
    case 'abbrechen': return 'abbrechen';
    case 'oeffnen': return `oeffnen ${Hex(s.Name)} ${Hex(s.Text)}`;
    default: throw new Error(s.Art);
    }
  });
  const Aus = execFileSync(Nachspieler, Aufgabe ? ['--pruefen', Aufgabe] : [], { input: Zeilen.join('\n') + '\n' }).toString('utf8');
  const Zustaende = Aus.trim().split('\n').map((z) => JSON.parse(z));
  return Aufgabe ? Zustaende[0] : Zustaende;
}

const Befehle = ['jmp', 'dec', 'inc', 'lod', 'sto', 'isz', 'ise', 'rex', 'ids', 'lds', 'cds', 'nop', 'stp'];
const ReihenNamen = ['Register1', 'Register2', 'SpeicherRegister'];

// The element a click of the sequence goes to.
export function Knopf(s) {
  switch (s.Was) {
  case 0: return 'BitBtnStart';
  case 1: return 'BitBtnEinzelschritt';
  case 2: return 'BitBtnReset';
  case 3: return `Button${ReihenNamen[s.Wert]}Plus`;
  case 4: return `Button${ReihenNamen[s.Wert]}Minus`;
  case 5: return 'ButtonZeile' + String(s.Wert).padStart(2, '0');
  case 6: return 'Button' + Befehle[s.Wert][0].toUpperCase() + Befehle[s.Wert].slice(1);
  case 7: return 'ButtonRegister' + s.Wert;
  default: throw new Error('Knopf ' + s.Was);
  }
}

// The steps of a sequence, written short.
export const S = {
  Start: { Art: 'klick', Was: 0, Wert: 0 },
  Schritt: { Art: 'klick', Was: 1, Wert: 0 },
  Reset: { Art: 'klick', Was: 2, Wert: 0 },
  Plus: (r) => ({ Art: 'klick', Was: 3, Wert: r }),
  Minus: (r) => ({ Art: 'klick', Was: 4, Wert: r }),
  Zeile: (n) => ({ Art: 'klick', Was: 5, Wert: n }),
  Befehl: (b) => ({ Art: 'klick', Was: 6, Wert: Befehle.indexOf(b) }),
  Register: (k) => ({ Art: 'klick', Was: 7, Wert: k }),
  Eingabe: (Text, Cursor = [...Text].reduce((n, c) => n + c.length, 0)) => ({ Art: 'eingabe', Text, Cursor }),
  Antwort: (Text) => ({ Art: 'antwort', Text }),
  Abbrechen: { Art: 'abbrechen' },
  Oeffnen: (Name, Text) => ({ Art: 'oeffnen', Name, Text }),
};

// One program line as the buttons write it: line, instruction, then a register (1, 2) or a
// line ('05') as operand.
export function P(n, Befehl, Operand) {
  const Schritte = [S.Zeile(n), S.Befehl(Befehl)];
  if (typeof Operand === 'number') Schritte.push(S.Register(Operand));
  else if (typeof Operand === 'string') Schritte.push(S.Zeile(Number(Operand)));
  return Schritte;
}

// The file chooser that Ausloesen opens. Chromium hands it over only once it has been told to,
// which it confirms here before the key or click is sent; a busy machine otherwise loses it.
export async function Dateiwahl(p, Ausloesen) {
  const Wahl = p.waitForFileChooser();
  const Kanal = !Firefox && typeof p._client === 'function' ? p._client() : null;
  if (Kanal) await Kanal.send('Page.setInterceptFileChooserDialog', { enabled: true });
  await Ausloesen();
  return Wahl;
}

// Plays one step on the page as a user does it.
export async function Spielen(p, s, Temp) {
  switch (s.Art) {
  case 'klick':
    await p.click('#' + Knopf(s));
    break;
  case 'eingabe':
    await p.evaluate((Text, Cursor) => {
      const f = document.getElementById('EditDisplayEingabe');
      f.focus();
      f.value = Text;
      f.setSelectionRange(Cursor, Cursor);
      f.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
    }, s.Text, s.Cursor);
    break;
  case 'antwort':
    await p.waitForSelector('#InputBox[open]');
    await p.$eval('#InputBoxFeld', (f, t) => { f.value = t; }, s.Text);
    await p.keyboard.press('Enter');
    break;
  case 'abbrechen':
    await p.waitForSelector('#InputBox[open]');
    await p.keyboard.press('Escape');
    break;
  case 'oeffnen': {
    const Datei = path.join(Temp, s.Name);
    (await import('node:fs')).writeFileSync(Datei, s.Text);
    await Waehlen(p, () => p.keyboard.down('Control').then(() => p.keyboard.press('o')).then(() => p.keyboard.up('Control')),
      '#DateiWahl', Datei);
    await p.waitForFunction((n) => document.getElementById('StatusBarPanel0').textContent.includes(n),
      {}, s.Name);
    break;
  }
  default: throw new Error(s.Art);
  }
  await Ruhe(p);
}
