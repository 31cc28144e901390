// The three workloads natively, under node and in headless Chromium, and the page's time to
// ready on localhost; prints each figure and its ratio to native.
//   node bench/web/messen.mjs NATIV MESSUNG_JS
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser, NeueSeite, Server } from '../../tests/web/hilfe.mjs';

const [Nativ, Modul] = process.argv.slice(2);
const Anzahl = [20000, 200, 2000000];
const Namen = ['kurzer Lauf (17 Schritte bis stp), je Lauf', 'längster Lauf (3.804 Schritte), je Lauf', 'ein Schritt Computer'];
const Median = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];

function Runden(messen) {
  return Anzahl.map((n, Art) => {
    messen(Art, Math.max(1, n / 10)); // warm up
    return Median(Array.from({ length: 7 }, () => messen(Art, n)));
  });
}

const Nativwerte = JSON.parse(execFileSync(Nativ).toString());

const BrimloMessung = createRequire(import.meta.url)(path.resolve(Modul));
const Node = Runden((await BrimloMessung())._brimlo_messen);

const Temp = mkdtempSync(path.join(os.tmpdir(), 'brimlo-messung-'));
copyFileSync(Modul, path.join(Temp, 'messung.js'));
writeFileSync(path.join(Temp, 'messung.html'), '<!DOCTYPE html><meta charset="utf-8"><script src="messung.js"></script>');
const Br = await Browser();
let Chromium, Bereit, BereitWieder, Klicks;
try {
  const p = await Br.newPage();
  await p.goto(pathToFileURL(path.join(Temp, 'messung.html')).href);
  Chromium = await p.evaluate(async (Anzahl) => {
    const m = (await BrimloMessung())._brimlo_messen;
    const Median = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
    return Anzahl.map((n, Art) => { m(Art, Math.max(1, n / 10)); return Median(Array.from({ length: 7 }, () => m(Art, n))); });
  }, Anzahl);
  await p.close();

  // From navigation until the machine has drawn the window, on a loopback server: a first visit
  // (a new profile each time) and visits once the service worker keeps the page.
  const Srv = await Server();
  const Zeiten = [], Wieder = [];
  for (let i = 0; i < 11; ++i) {
    const K = await Br.createBrowserContext();
    const q = await NeueSeite(K, Srv.Adresse);
    Zeiten.push(await q.evaluate(() => window.BrimloBereitNach));
    await K.close();
  }
  const K = await Br.createBrowserContext();
  const Erst = await NeueSeite(K, Srv.Adresse);
  await Erst.waitForFunction(() => navigator.serviceWorker.controller !== null);
  for (let i = 0; i < 11; ++i) {
    const q = await NeueSeite(K, Srv.Adresse);
    Wieder.push(await q.evaluate(() => window.BrimloBereitNach));
    await q.close();
  }
  // A click, from its handler to the machine's answer in the window and in the tab's recovery
  // copy: lamps and program lines in turn, the median and the 90th percentile of 400 (the slowest
  // few are the first, which compile, and whatever else the machine was doing).
  const q = await NeueSeite(K, Srv.Adresse);
  Klicks = await q.evaluate(() => {
    const Folge = ['ButtonRegister1Plus', 'ButtonRegister1Minus', 'ButtonZeile03', 'ButtonInc', 'ButtonRegister1']
      .map((Id) => document.getElementById(Id));
    const Zeiten = [];
    for (let i = 0; i < 400; ++i) {
      const t = performance.now();
      Folge[i % Folge.length].click();
      Zeiten.push(performance.now() - t);
    }
    Zeiten.sort((a, b) => a - b);
    return [Zeiten[Zeiten.length >> 1], Zeiten[Math.floor(Zeiten.length * 0.9)]];
  });
  await q.close();
  await K.close();
  Srv.Server.close();
  Bereit = Median(Zeiten);
  BereitWieder = Median(Wieder);
} finally {
  await Br.close();
  rmSync(Temp, { recursive: true, force: true });
}

const f = (x) => (x >= 1000 ? (x / 1000).toFixed(1) + ' µs' : x.toFixed(1) + ' ns');
console.log(`${'Arbeit'.padEnd(44)} ${'nativ'.padStart(10)} ${'node'.padStart(10)} ${'×'.padStart(6)} ${'Chromium'.padStart(10)} ${'×'.padStart(6)}  Ziel`);
Namen.forEach((Name, i) => {
  const Ziel = i === 0 ? '' : 'Chromium ≤ 1,5 ×';
  console.log(`${Name.padEnd(44)} ${f(Nativwerte[i]).padStart(10)} ${f(Node[i]).padStart(10)} ${(Node[i] / Nativwerte[i]).toFixed(2).padStart(6)} `
    + `${f(Chromium[i]).padStart(10)} ${(Chromium[i] / Nativwerte[i]).toFixed(2).padStart(6)}  ${Ziel}`);
});
console.log(`${'Seite bereit nach der Navigation (localhost, Median von 11)'.padEnd(60)} ${Bereit.toFixed(1)} ms  Ziel < 100 ms`);
console.log(`${'  ebenso, wieder besucht (Service Worker)'.padEnd(60)} ${BereitWieder.toFixed(1)} ms  Ziel < 100 ms`);
console.log(`${'Klick bis zur Antwort im Fenster (Median, 90 % von 400)'.padEnd(60)} ${Klicks[0].toFixed(2)} ms, ${Klicks[1].toFixed(2)} ms  Ziel < 1 ms`);
