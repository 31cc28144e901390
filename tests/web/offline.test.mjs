// Served, the page keeps its files for use with no network and can go on a home screen; from
// disk it needs neither. build/web holds only the page's files, small enough for a school's
// network.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { Aufbauen, Br, Server, Seite, NeueSeite, DateiAdresse, Lesen, Ruhe } from './hilfe.mjs';

Aufbauen();

test('build/web: nur die Dateien der Seite, gepackt unter 150 KB', () => {
  const Dateien = readdirSync(Seite).sort();
  assert.deepEqual(Dateien, ['brimlo.css', 'brimlo.js', 'brimlo.webmanifest', 'dienst.js', 'index.html', 'seite.js', 'symbol-256.png']);
  const Gepackt = Dateien.reduce((n, d) => n + gzipSync(readFileSync(path.join(Seite, d)), { level: 9 }).length, 0);
  assert.ok(Gepackt < 150 * 1024, `${Gepackt} Bytes`);
});

test('vom Server: nach dem ersten Besuch ohne Netz, mit Manifest und Symbol', async () => {
  const Srv = await Server();
  const Kontext = await Br.createBrowserContext();
  try {
    const p = await NeueSeite(Kontext, Srv.Adresse);
    await p.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    const Manifest = await p.evaluate(async () => {
      const l = document.querySelector('link[rel=manifest]');
      const m = await (await fetch(l.href)).json();
      const Bild = new Image();
      Bild.src = new URL(m.icons[0].src, l.href).href;
      await Bild.decode();
      return { name: m.name, short_name: m.short_name, lang: m.lang, start_url: m.start_url, display: m.display,
        Symbol: [m.icons[0].sizes, Bild.naturalWidth, Bild.naturalHeight] };
    });
    assert.deepEqual(Manifest, { name: 'Brimlo – Registerrechner', short_name: 'Brimlo', lang: 'de', start_url: 'index.html',
      display: 'standalone', Symbol: ['256x256', 256, 256] });

    // No network: the server is gone, and the page comes from what was kept.
    await new Promise((r) => { Srv.Server.close(r); Srv.Server.closeAllConnections(); });
    for (const Adresse of [Srv.Adresse, Srv.Adresse.replace(/index\.html$/, '')]) {
      await p.goto(Adresse);
      await p.waitForSelector('html[data-bereit="true"]', { timeout: 120000 });
      await p.click('#ButtonRegister1Plus');
      await Ruhe(p);
      assert.equal((await Lesen(p)).lampen[0][0], true, Adresse);
    }
    assert.deepEqual(p.Fehler, []);
    assert.deepEqual(p.Fremd, []);
  } finally {
    await Kontext.close();
    Srv.Server.close();
  }
});

test('von der Platte: ohne Service Worker und Manifest wie bisher', async () => {
  const p = await NeueSeite(Br, DateiAdresse);
  try {
    const Da = await p.evaluate(async () => ({
      Manifest: document.querySelector('link[rel=manifest]') !== null,
      // From disk a browser has no service workers at all, or refuses to list them.
      Dienste: navigator.serviceWorker ? await navigator.serviceWorker.getRegistrations().then((r) => r.length, () => 0) : 0,
    }));
    assert.deepEqual(Da, { Manifest: false, Dienste: 0 });
    await p.click('#ButtonRegister2Plus');
    await Ruhe(p);
    assert.equal((await Lesen(p)).lampen[1][0], true);
    assert.deepEqual(p.Fehler, []);
  } finally {
    await p.close();
  }
});
