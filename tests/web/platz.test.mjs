// The window on screens of real devices with an exercise open: every control can be seen and
// is what a finger at its centre hits; the exercise goes beside the window on a wide screen,
// below it on a tall one, and folds away.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Aufbauen, Br, Srv, NeueSeite, Lesen, Ruhe } from './hilfe.mjs';

Aufbauen();

const Geraete = [[1280, 800], [1024, 768], [768, 1024], [412, 915], [360, 640]];

// Two frames: the page has then placed the window for the new size.
function Gezeichnet(p) {
  return p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// Every control of the window that cannot be seen or is covered at its centre, and where the
// window and the exercise are.
function Pruefen(p) {
  return p.evaluate(() => {
    const Steuer = [...document.querySelectorAll('#FormBrimlo button, #StringGridComputer, #EditDisplayEingabe')];
    const Verdeckt = [];
    for (const e of Steuer) {
      const r = e.getBoundingClientRect();
      const x = r.left + r.width / 2, y = r.top + r.height / 2;
      const Sichtbar = r.width > 0 && r.height > 0 && r.left >= -0.5 && r.top >= -0.5
        && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
      const Oben = document.elementFromPoint(x, y);
      if (!Sichtbar || !(Oben === e || e.contains(Oben))) Verdeckt.push(`${e.id} unter ${Oben && (Oben.id || Oben.tagName)}`);
    }
    const Kasten = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; };
    return { Anzahl: Steuer.length, Verdeckt, Fenster: Kasten('FormBrimlo'), Aufgabe: Kasten('Aufgabenfenster'), W: innerWidth, H: innerHeight };
  });
}

test('nichts verdeckt das Fenster: fünf Bildschirme, Aufgabe offen, ein- und ausgeklappt', async () => {
  const p = await NeueSeite(Br, Srv.Adresse);
  try {
    await p.evaluate(() => document.getElementById('StringGridComputer').dispatchEvent(
      new MouseEvent('contextmenu', { clientX: 50, clientY: 50, bubbles: true })));
    await p.click('#Kontextmenue .Aufgabe');
    await p.waitForSelector('#Aufgabenfenster[open]');
    for (const [Breite, Hoehe] of Geraete) {
      const Wo = `${Breite}×${Hoehe}`;
      await p.setViewport({ width: Breite, height: Hoehe });
      await Gezeichnet(p);
      let L = await Pruefen(p);
      assert.equal(L.Anzahl, 75, Wo);
      assert.deepEqual(L.Verdeckt, [], Wo);
      const { Fenster: F, Aufgabe: A } = L;
      if (Breite > Hoehe) {
        // Beside, next to it up to the right edge.
        assert.ok(A.l >= F.r && A.l - F.r < 8 && Math.abs(A.r - Breite) < 1 && A.t < F.b, `${Wo}: ${JSON.stringify(L)}`);
      } else {
        // Below, and the window takes the whole width.
        assert.ok(A.t >= F.b && Math.abs(A.b - Hoehe) < 1 && A.l < 1, `${Wo}: ${JSON.stringify(L)}`);
        assert.ok(Math.abs(F.r - F.l - Breite) < 1, `${Wo}: ${JSON.stringify(L)}`);
      }
      // Folded: the title bar stays below the window, which grows or keeps its size.
      await p.click('#AufgabeEinklappen');
      await Gezeichnet(p);
      L = await Pruefen(p);
      assert.deepEqual(L.Verdeckt, [], `${Wo} eingeklappt`);
      assert.equal(await p.$eval('#AufgabeEinklappen', (k) => k.getAttribute('aria-expanded')), 'false');
      assert.equal(await p.$eval('#AufgabeFaelle', (t) => t.getClientRects().length), 0, Wo);
      assert.ok(L.Aufgabe.t >= L.Fenster.b && L.Aufgabe.b - L.Aufgabe.t < 40, `${Wo}: ${JSON.stringify(L)}`);
      assert.ok(L.Fenster.r - L.Fenster.l >= F.r - F.l - 0.5, Wo);
      await p.click('#AufgabeEinklappen');
      await Gezeichnet(p);
      assert.equal(await p.$eval('#AufgabeEinklappen', (k) => k.getAttribute('aria-expanded')), 'true');
      assert.deepEqual((await Pruefen(p)).Verdeckt, [], `${Wo} wieder ausgeklappt`);
    }
    // Touching a line button at the smallest size still writes the program.
    await p.click('#ButtonZeile05');
    await p.click('#ButtonStp');
    await Ruhe(p);
    assert.equal((await Lesen(p)).zellen[5][1].trim(), 'stp');
    // Closed, the window takes the room back.
    await p.click('#AufgabeSchliessen');
    await Gezeichnet(p);
    const L = await Pruefen(p);
    assert.ok(Math.abs(L.Fenster.r - L.W) < 1, JSON.stringify(L));
    assert.deepEqual(p.Fehler, []);
  } finally {
    await p.close();
  }
});

test('die Seite lässt das Zoomen mit zwei Fingern zu', async () => {
  const p = await NeueSeite(Br, Srv.Adresse);
  try {
    const Inhalt = await p.$eval('meta[name=viewport]', (m) => m.content);
    assert.match(Inhalt, /width=device-width/);
    assert.doesNotMatch(Inhalt, /user-scalable\s*=\s*(no|0)|maximum-scale/);
    const Gesperrt = await p.evaluate(() => [...document.querySelectorAll('*')].some((e) => ['none', 'pan-x', 'pan-y', 'pan-x pan-y']
      .includes(getComputedStyle(e).touchAction)));
    assert.equal(Gesperrt, false);
  } finally {
    await p.close();
  }
});
