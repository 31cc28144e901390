// Draws the window and forwards clicks to the machine (brimlo.js); every rule of the machine
// stays there. The machine's script comes first and is there once it has run, so that window
// and machine are ready in one go, with nothing drawn in between; without it the window stays
// locked.
'use strict';

var Module = typeof Module !== 'undefined' ? Module : {};

var Brimlo = (function () {
  const Befehle = [
    ['ButtonJmp', 'jmp', 16, 232, 'Sprung in Zeile - Achtung! Zeile wählen'],
    ['ButtonDec', 'dec', 72, 232, 'Lampe in Register löschen'],
    ['ButtonInc', 'inc', 128, 232, 'Lampe in Register zünden'],
    ['ButtonLod', 'lod', 16, 272, 'Laden Lampen aus SpeicherRegister in Register'],
    ['ButtonSto', 'sto', 72, 272, 'Speichern Lampen aus Register in SpeicherRegister'],
    ['ButtonIsz', 'isz', 16, 312, 'Abfrage Register (bei <>0 nächste Zeile; bei =0 übernächste Zeile)'],
    ['ButtonIse', 'ise', 72, 312, 'Vergleich Register (bei ungleich nächste Zeile; bei gleich übernächste Zeile)'],
    ['ButtonRex', 'rex', 128, 312, 'Tausch Register 1 & 2'],
    ['ButtonIds', 'ids', 16, 352, 'Eingabe max. 7 Zeichen'],
    ['ButtonLds', 'lds', 72, 352, 'Laden DisplayStore - Achtung! Zeile als Position wählen'],
    ['ButtonCds', 'cds', 128, 352, 'DisplayStore löschen'],
    ['ButtonNop', 'nop', 16, 392, 'keine Operation'],
    ['ButtonStp', 'stp', 72, 392, 'Ende Programm'],
  ];
  const Reihen = [
    { Label: 'LabelRegister1', Text: 'Register 1', LabelOben: 8, Vorsatz: 'BitBtnRegister10', Oben: 32, ObenH: 32, Unten: 64, UntenH: 30,
      Plus: 'ButtonRegister1Plus', Minus: 'ButtonRegister1Minus' },
    { Label: 'LabelRegister2', Text: 'Register 2', LabelOben: 104, Vorsatz: 'BitBtnRegister20', Oben: 128, ObenH: 32, Unten: 160, UntenH: 32,
      Plus: 'ButtonRegister2Plus', Minus: 'ButtonRegister2Minus' },
    { Label: 'LabelSpeicherRegisterRegister3', Text: 'SpeicherRegister', LabelOben: 200, Vorsatz: 'BitBtnSpeicherRegister0', Oben: 224, ObenH: 32, Unten: 256, UntenH: 32,
      Plus: 'ButtonSpeicherRegisterPlus', Minus: 'ButtonSpeicherRegisterMinus' },
  ];
  const SVG = 'http://www.w3.org/2000/svg';
  // The lamp as the desktop draws it, by the same geometry.
  const LampenBild = '<svg xmlns="' + SVG + '" viewBox="0 0 24 24" aria-hidden="true">' +
    '<defs><linearGradient id="$S" gradientUnits="userSpaceOnUse" x1="7" y1="0" x2="17" y2="0">' +
    '<stop offset="0" stop-color="#fff"/><stop offset=".45" stop-color="rgb(200,200,204)"/><stop offset="1" stop-color="rgb(72,72,76)"/></linearGradient>' +
    '<radialGradient id="$L" gradientUnits="userSpaceOnUse" cx="11" cy="7" r="10.5" fx="9" fy="5">' +
    '<stop offset="0" stop-color="rgb(255,246,150)"/><stop offset=".3" stop-color="rgb(241,221,43)"/><stop offset=".75" stop-color="rgb(241,221,43)"/><stop offset="1" stop-color="rgb(236,150,24)"/></radialGradient></defs>' +
    '<rect x="7" y="16" width="10" height="5.5" rx="1.2" fill="url(#$S)"/><rect x="9" y="21" width="6" height="3" rx="1.5" fill="url(#$S)"/>' +
    '<g stroke="rgba(90,90,96,.784)" stroke-width=".8"><line x1="7.4" y1="17.8" x2="16.6" y2="18.4"/><line x1="7.4" y1="19.6" x2="16.6" y2="20.2"/></g>' +
    '<g stroke="rgb(214,124,18)" stroke-width=".9" fill="url(#$L)"><ellipse cx="12" cy="7.25" rx="9" ry="6.75"/><path d="M6.2 10.5H17.8L16.5 16.2H7.5Z"/></g>' +
    '<g fill="url(#$L)"><ellipse cx="12" cy="7.25" rx="8.55" ry="6.3"/><path d="M6.7 10.5H17.3L16.1 15.75H7.9Z"/></g>' +
    '<ellipse cx="8.1" cy="4.2" rx="2.1" ry="1.6" fill="rgba(255,255,255,.902)"/></svg>';

  let Bereit = false;
  let Z = null; // the machine's state as last drawn
  const E = {}; // elements by id
  let Gemerkt = ''; // the file name Strg+S saves under, once chosen
  let LetzteKopie = null;
  let KopieVerschoben = false; // whether this tab has changed anything yet
  let Stand = null; // the program as last opened or saved
  let AufgabeQuelle = null; // the open exercise's file

  function El(Art, Eltern, Id, Klasse) {
    const e = document.createElement(Art);
    if (Id) { e.id = Id; E[Id] = e; }
    if (Klasse) e.className = Klasse;
    if (Eltern) Eltern.appendChild(e);
    return e;
  }
  function Lage(e, x, y, w, h) {
    e.style.left = x + 'px'; e.style.top = y + 'px';
    if (w !== undefined) { e.style.width = w + 'px'; e.style.height = h + 'px'; }
  }
  function Label(Eltern, Id, Text, x, y, Hinweis) {
    const l = El('div', Eltern, Id, 'Label');
    l.textContent = Text; Lage(l, x, y);
    if (Hinweis) l.title = Hinweis;
    return l;
  }
  function Knopf(Eltern, Id, Text, x, y, w, h, Hinweis, Klick) {
    const b = El('button', Eltern, Id);
    b.type = 'button'; b.textContent = Text; b.disabled = true;
    Lage(b, x, y, w, h);
    if (Hinweis) b.title = Hinweis;
    if (Klick) b.addEventListener('click', Klick);
    return b;
  }
  function Panel(Id, Name, x, y, w, h) {
    const p = El('div', E.FormBrimlo, Id, 'Panel');
    p.setAttribute('role', 'group'); p.setAttribute('aria-label', Name);
    Lage(p, x, y, w, h);
    return p;
  }

  // --- The machine ---------------------------------------------------------------------------

  function Text(Zeiger) { return Module.UTF8ToString(Zeiger); }
  function MitText(s, f) {
    const n = Module.lengthBytesUTF8(s) + 1;
    const p = Module._malloc(n);
    Module.stringToUTF8(s, p, n);
    try { return f(p); } finally { Module._free(p); }
  }
  function Utf8Laenge(s) { return Module.lengthBytesUTF8(s); }
  function ProgrammText() { return MitText('', function (p) { return Text(Module._brimlo_programm(p)); }); }
  // As much of a file as the core needs: one byte beyond its largest file is enough to refuse it.
  function Lesegrenze() { return Bereit ? Module._brimlo_groesste_datei() + 1 : 0; }
  function MitBytes(Bytes, f) {
    const n = Math.min(Bytes.length, Lesegrenze());
    const p = Module._malloc(n + 1);
    Module.HEAPU8.set(Bytes.subarray(0, n), p);
    try { return f(p, n); } finally { Module._free(p); }
  }

  // What a screen reader says for a text the program shows, as the desktop says it.
  function Sprechform(T) { return MitText(T, function (p) { return Text(Module._brimlo_sprechform(p)); }); }
  // The lamps' descriptions, as the machine gives them once it is there.
  let Lampentext = { an: '', aus: '' };
  // After every action a reader hears what the desktop's status bar says, as the core puts it:
  // the message, the same sentence again too, and what the action changed. A live region
  // speaks only what changed, so a repeated text alternates with a trailing no-break space.
  // Without an action only a new message is told, as before.
  let Angesagt = null;
  function Ansagen(Immer) {
    const Saetze = JSON.parse(Text(Module._brimlo_ansage()));
    const Meldung = Sprechform(Z.meldung);
    if (Meldung === Angesagt && !Immer) return;
    Angesagt = Meldung;
    Sagen(Saetze);
  }
  // A modal dialog hides the rest of the page from a reader, the live region too: while one is
  // open, it speaks through a region of its own.
  function Sprecher() {
    const Modal = document.querySelector('dialog[open]:modal');
    if (!Modal) return E.Ansage;
    let R = Modal.querySelector(':scope > .Ansage');
    if (!R) {
      R = El('div', Modal, null, 'Ansage');
      R.setAttribute('role', 'status'); R.setAttribute('aria-live', 'polite'); R.setAttribute('aria-atomic', 'true');
    }
    return R;
  }
  // Each sentence a line of its own, so that a reader pauses between them.
  function Sagen(Saetze) {
    if (!Saetze.length) return;
    const R = Sprecher();
    const Alt = Array.from(R.children, function (c) { return c.textContent; }).join('\n');
    const Gesagt = Saetze.slice();
    const Neu = Gesagt.join('\n');
    if (Alt === Neu) Gesagt[Gesagt.length - 1] += '\u00a0';
    R.textContent = '';
    Gesagt.forEach(function (t) { El('div', R).textContent = t; });
  }
  // What the page's own keys and settings say: 0 the display store, 1 the lamps, 2 the size,
  // 3 the contrast, 4 the slow run stopped.
  function Vorlesen(Was, Wert) {
    if (Bereit) Sagen(JSON.parse(Text(Module._brimlo_vorlesen(Was, Wert || 0))));
  }

  function Aktion(Was, Wert) {
    if (!Bereit) return;
    Module._brimlo_klick(Was, Wert || 0);
    Nachher();
  }
  function Nachher() {
    Zeichnen(true);
    Sichern();
    if (Z.wartet) IdsBoxOeffnen();
  }

  function Zeichnen(Handlung) {
    Z = JSON.parse(Text(Module._brimlo_zustand()));
    const Tabelle = E.StringGridComputer;
    for (let r = 0; r < 26; ++r)
      for (let s = 0; s < 4; ++s) {
        const Zelle = Tabelle.rows[r].cells[s];
        if (Zelle.textContent !== Z.zellen[r][s]) Zelle.textContent = Z.zellen[r][s];
      }
    Reihen.forEach(function (R, i) {
      for (let k = 1; k <= 8; ++k) {
        const l = E[R.Vorsatz + k];
        const an = Z.lampen[i][k - 1];
        l.dataset.an = an ? 'true' : 'false';
        l.disabled = !an;
        l.setAttribute('aria-description', an ? Lampentext.an : Lampentext.aus);
      }
    });
    if (E.PanelDisplay.textContent !== Z.display) E.PanelDisplay.textContent = Z.display;
    if (E.EditDisplayEingabe.value !== Z.eingabe) E.EditDisplayEingabe.value = Z.eingabe;
    if (E.StatusBarPanel0.textContent !== Z.meldung) E.StatusBarPanel0.textContent = Z.meldung;
    if (E.StatusBarPanel1.textContent !== Z.seite) E.StatusBarPanel1.textContent = Z.seite;
    Ansagen(Handlung);
    if (Z.fehler) alert(Z.fehler);
  }

  // --- The ids box -------------------------------------------------------------------------

  function IdsBoxOeffnen() {
    const Box = E.InputBox;
    if (Box.open) return;
    document.getElementById('InputBoxTitel').textContent = Z.idsTitel;
    Box.setAttribute('aria-label', Sprechform(Z.idsTitel));
    document.getElementById('InputBoxAufforderung').textContent = Z.idsAufforderung;
    const Feld = document.getElementById('InputBoxFeld');
    Feld.value = '';
    Box.returnValue = '';
    LangsamHalt(true);
    Box.showModal();
    Feld.focus();
  }
  function IdsBoxZu() {
    const Box = E.InputBox;
    const Abgebrochen = Box.returnValue !== 'ok';
    const Antwort = document.getElementById('InputBoxFeld').value;
    MitText(Antwort, function (p) { Module._brimlo_antwort(p, Abgebrochen ? 1 : 0); });
    // The next box of the same run opens from Nachher once this one has closed.
    setTimeout(Nachher, 0);
  }

  // --- The input display -------------------------------------------------------------------

  function EingabeBearbeitet() {
    const Feld = E.EditDisplayEingabe;
    const Neu = Feld.value;
    const Cursor = Utf8Laenge(Neu.slice(0, Feld.selectionStart));
    const NeuerCursor = MitText(Neu, function (p) { return Module._brimlo_eingabe(p, Cursor); });
    Zeichnen();
    if (Feld.value !== Neu || NeuerCursor !== Cursor) {
      // Back from bytes to the field's UTF-16 units.
      let Bytes = 0, Einheiten = 0;
      for (const c of Feld.value) {
        if (Bytes >= NeuerCursor) break;
        Bytes += Utf8Laenge(c); Einheiten += c.length;
      }
      Feld.setSelectionRange(Einheiten, Einheiten);
    }
  }

  // --- Files ---------------------------------------------------------------------------------

  // Whether the program was opened.
  function Oeffnen(Bytes, Name, Art) {
    if (!Bereit || Z.wartet) return false;
    const Geoeffnet = MitBytes(Bytes, function (p, n) {
      return MitText(Name, function (q) { return Module._brimlo_oeffnen(p, n, q, Art); });
    }) === 1;
    Nachher();
    return Geoeffnet;
  }
  function DateiOeffnen(Datei) {
    const Leser = new FileReader();
    Leser.onload = function () {
      if (Oeffnen(new Uint8Array(Leser.result), Datei.name, 0)) { Gemerkt = Datei.name; Stand = ProgrammText(); }
    };
    Leser.readAsArrayBuffer(Datei.slice(0, Lesegrenze()));
  }
  function Speichern(Unter) {
    if (!Bereit || Z.wartet) return;
    if (Unter || !Gemerkt) {
      const Box = document.getElementById('SpeichernBox');
      const Feld = document.getElementById('SpeichernBoxFeld');
      Feld.value = Gemerkt || 'programm.brimlo';
      Box.returnValue = '';
      LangsamHalt(true);
      Box.showModal();
      Feld.select();
      return;
    }
    Herunterladen(Gemerkt);
  }
  function Herunterladen(Name) {
    const Inhalt = MitText(Name, function (p) { return Text(Module._brimlo_programm(p)); });
    Stand = Inhalt;
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([Inhalt], { type: 'text/plain;charset=utf-8' }));
    a.download = Name;
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
    Gemerkt = Name;
    Zeichnen(true);
  }
  function SpeichernBoxZu() {
    const Box = document.getElementById('SpeichernBox');
    if (Box.returnValue !== 'ok') return;
    let Name = document.getElementById('SpeichernBoxFeld').value.trim().replace(/[\/\\]/g, '_');
    if (!Name) return;
    if (!/\.[^.]+$/.test(Name)) Name += '.brimlo';
    Herunterladen(Name);
  }

  // --- The recovery copies ------------------------------------------------------------------
  // Each tab keeps its own copy of the program after every change, under its own key, so that
  // tabs never overwrite each other's work. A tab holds a lock while it is open; the copies of
  // tabs without one are those of closed tabs (or, where there are no locks, of tabs that said
  // so as they went). A reloaded tab is a new one and knows its previous id from its session
  // storage. Of the closed tabs, the newest ten copies stay.
  const Vorsatz = 'brimlo.kopie.';
  const Behalten = 10;
  const TabId = Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
  let Vorgaenger = null;
  let SicherungsGrund = ''; // why no copy can be kept, as the menu says it
  let Angeboten = null; // the copy the bar offers

  function Grund(e) {
    if (e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' || e.code === 22))
      return 'der Speicher des Browsers ist voll';
    if (e && e.name === 'SecurityError') return 'der Browser erlaubt der Seite keinen Speicher';
    return 'der Browser bietet der Seite keinen Speicher';
  }
  function Schreiben(Schluessel, Wert) {
    try {
      localStorage.setItem(Schluessel, Wert);
      SicherungsGrund = '';
      return true;
    } catch (e) {
      SicherungsGrund = Grund(e);
      return false;
    }
  }
  let KopieZeit = 0;
  function Kopie(Text) {
    KopieZeit = Date.now();
    return JSON.stringify({ zeit: KopieZeit, text: Text, offen: true });
  }
  // Every copy but this tab's, newest first.
  function Kopien() {
    const Liste = [];
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const k = localStorage.key(i);
        if (!k || !k.startsWith(Vorsatz) || k === Vorsatz + TabId) continue;
        try {
          const r = JSON.parse(localStorage.getItem(k));
          if (r && typeof r.text === 'string') { r.id = k.slice(Vorsatz.length); Liste.push(r); }
        } catch (e) { /* not ours to read */ }
      }
    } catch (e) { /* no storage: no copies */ }
    return Liste.sort(function (a, b) { return b.zeit - a.zeit; });
  }
  // The copies of closed tabs, newest first, to f.
  function Geschlossene(f) {
    const Liste = Kopien();
    const Ohne = function (Offen) { f(Liste.filter(function (k) { return !Offen(k); })); };
    if (!Liste.length || !(navigator.locks && navigator.locks.query)) { Ohne(function (k) { return k.offen; }); return; }
    navigator.locks.query().then(function (Stand_) {
      const Gehalten = new Set(Stand_.held.map(function (l) { return l.name; }));
      Ohne(function (k) { return Gehalten.has(Vorsatz + k.id); });
    }, function () { Ohne(function (k) { return k.offen; }); });
  }
  function SicherungAnfangen() {
    try {
      Vorgaenger = sessionStorage.getItem('brimlo.tab');
      sessionStorage.setItem('brimlo.tab', TabId);
    } catch (e) { /* the tab just has no past */ }
    if (navigator.locks && navigator.locks.request)
      navigator.locks.request(Vorsatz + TabId, function () { return new Promise(function () {}); }).catch(function () {});
    // Whether a copy can be kept at all, before the first change needs one.
    if (Schreiben('brimlo.probe', '1')) try { localStorage.removeItem('brimlo.probe'); } catch (e) { /* written is enough */ }
    // The single copy of earlier versions of the page counts as a closed tab's.
    try {
      const Alt = localStorage.getItem('brimlo.letztes');
      if (Alt !== null) {
        localStorage.setItem(Vorsatz + 'frueher', JSON.stringify({ zeit: 0, text: Alt, offen: false }));
        localStorage.removeItem('brimlo.letztes');
        localStorage.removeItem('brimlo.voriges');
      }
    } catch (e) { /* then it stays where it was */ }
    // A copy is as new as its last change; going, the tab only says it is closed.
    window.addEventListener('pagehide', function () {
      if (KopieVerschoben) Schreiben(Vorsatz + TabId, JSON.stringify({ zeit: KopieZeit, text: LetzteKopie, offen: false }));
    });
    Geschlossene(function (Liste) {
      Liste.slice(Behalten).forEach(function (k) { try { localStorage.removeItem(Vorsatz + k.id); } catch (e) { /* stays */ } });
      // After a reload this tab's previous copy, on a new visit the newest one; each is offered once.
      const K = Liste.find(function (k) { return k.id === Vorgaenger; }) || Liste[0];
      if (!K || K.angeboten || KopieVerschoben) return;
      Liste.slice(0, Behalten).forEach(function (k) {
        if (k.angeboten) return;
        k.angeboten = true;
        const id = k.id; delete k.id;
        try { localStorage.setItem(Vorsatz + id, JSON.stringify(k)); } catch (e) { /* offered again next time */ }
      });
      Angeboten = K;
      E.Sitzungsleiste.hidden = false;
      Einpassen();
    });
  }
  function LeisteZu() {
    Angeboten = null;
    if (!E.Sitzungsleiste.hidden) { E.Sitzungsleiste.hidden = true; Einpassen(); }
  }
  function Zurueckholen(K) {
    if (!Bereit || Z.wartet) return;
    if (Oeffnen(new TextEncoder().encode(K.text), 'letztes.brimlo', 2)) Stand = ProgrammText();
    Gemerkt = '';
  }

  // The program after every change, undo too; the state a tab starts with is nothing to keep.
  function Sichern() {
    if (!Bereit) return;
    const Text1 = ProgrammText();
    if (LetzteKopie === null) { LetzteKopie = Text1; return; }
    if (Text1 === LetzteKopie) return;
    LetzteKopie = Text1;
    KopieVerschoben = true;
    Schreiben(Vorsatz + TabId, Kopie(Text1));
  }
  // „Letztes Programm wiederherstellen“: the newest copy of a closed tab, never one of a tab
  // still open.
  function Wiederherstellen() {
    if (!Bereit || Z.wartet) return;
    Geschlossene(function (Liste) {
      if (!Liste.length) {
        Module._brimlo_keine_sicherung();
        Nachher();
        return;
      }
      LeisteZu();
      Zurueckholen(Liste[0]);
    });
  }
  function Beispiel(i) {
    if (!Bereit || Z.wartet) return;
    Module._brimlo_beispiel(i);
    Gemerkt = '';
    Nachher();
    Stand = ProgrammText();
  }

  // --- Exercises ---------------------------------------------------------------------------

  let GewaehlterFall = 0;
  function AufgabeZeigen() {
    const A = JSON.parse(Text(Module._brimlo_aufgabe()));
    const F = document.getElementById('Aufgabenfenster');
    document.getElementById('AufgabeTitel').textContent = A.titel;
    document.getElementById('AufgabeText').textContent = A.absaetze.join('\n\n');
    const Regeln = document.getElementById('AufgabeRegeln');
    Regeln.textContent = A.regeln.join('\n');
    Regeln.hidden = document.getElementById('AufgabeRegelnUeberschrift').hidden = A.regeln.length === 0;
    const Koerper = document.querySelector('#AufgabeFaelle tbody');
    Koerper.textContent = '';
    GewaehlterFall = 0;
    A.faelle.forEach(function (Fall, i) {
      const r = El('tr', Koerper);
      r.tabIndex = -1;
      [Fall.name, Fall.vorher, Fall.erwartet, ''].forEach(function (t) { El('td', r).textContent = t; });
      r.dataset.verborgen = Fall.verborgen;
      r.addEventListener('click', function () { FallWaehlen(i + 1); r.focus(); });
      r.addEventListener('dblclick', FallEinstellen);
      if (!Fall.verborgen && !GewaehlterFall) GewaehlterFall = i + 1;
    });
    FallWaehlen(GewaehlterFall);
    document.getElementById('AufgabeErgebnis').textContent = '';
    const Z = document.getElementById('AufgabeZusammenfassung');
    Z.textContent = A.zusammenfassung; Z.className = '';
    if (!F.contains(document.activeElement)) AufgabeHerkunft = document.activeElement;
    if (!F.open) F.show();
    Einklappen(false);
    document.getElementById('KnopfPruefen').focus();
  }
  function FallWaehlen(n) {
    const Zeilen = document.querySelectorAll('#AufgabeFaelle tbody tr');
    Zeilen.forEach(function (r, i) {
      r.setAttribute('aria-selected', i + 1 === n ? 'true' : 'false');
      r.tabIndex = i + 1 === (n || 1) ? 0 : -1;
    });
    GewaehlterFall = n;
    const Verborgen = n > 0 && Zeilen[n - 1].dataset.verborgen === 'true';
    document.getElementById('KnopfFallEinstellen').disabled = !n || Verborgen;
  }
  function FallEinstellen() {
    if (!Bereit || !GewaehlterFall) return;
    Module._brimlo_fall_einstellen(GewaehlterFall);
    Nachher();
  }
  function Pruefen() {
    if (!Bereit || Z.wartet || !document.getElementById('Aufgabenfenster').open) return;
    const E = JSON.parse(Text(Module._brimlo_pruefen()));
    if (!E.zeilen) return;
    const Liste = document.getElementById('AufgabeErgebnis');
    Liste.textContent = '';
    E.zeilen.forEach(function (z) { const li = El('li', Liste, null, z.bestanden ? 'gut' : 'schlecht'); li.textContent = z.text; });
    document.querySelectorAll('#AufgabeFaelle tbody tr').forEach(function (r, i) {
      if (i >= E.faelle.length) return;
      const c = r.cells[3];
      c.textContent = E.urteile[i];
      c.className = E.faelle[i] ? 'gut' : 'schlecht';
    });
    const Zf = document.getElementById('AufgabeZusammenfassung');
    Zf.textContent = E.zusammenfassung;
    Zf.className = E.bestanden ? 'gut' : 'schlecht';
    // The summary shows the count; a reader also hears which case failed first.
    Sagen([E.ansage]);
  }
  function AufgabeDatei(Datei) {
    const Leser = new FileReader();
    Leser.onload = function () { AufgabeAusBytes(new Uint8Array(Leser.result), Datei.name); };
    Leser.readAsArrayBuffer(Datei.slice(0, Lesegrenze()));
  }
  // An exercise from a file or a link.
  function AufgabeAusBytes(Bytes, Name) {
    if (!Bereit || Z.wartet) return;
    Nachfragen(Bytes, function () {
      const Ok = MitBytes(Bytes, function (p, n) {
        return MitText(Name, function (q) { return Module._brimlo_aufgabe_oeffnen(p, n, q); });
      });
      Nachher();
      if (Ok) AufgabeGeoeffnet(Bytes);
    });
  }
  function EingebauteAufgabe(i) {
    if (!Bereit || Z.wartet) return;
    const Bytes = new TextEncoder().encode(Text(Module._brimlo_aufgaben_text(i)));
    Nachfragen(Bytes, function () {
      const Ok = Module._brimlo_aufgaben_oeffnen(i);
      Nachher();
      if (Ok) AufgabeGeoeffnet(Bytes);
    });
  }
  function AufgabeGeoeffnet(Bytes) {
    AufgabeQuelle = Bytes;
    if (HatVorlage(Bytes)) { Stand = ProgrammText(); Gemerkt = ''; }
    AufgabeZeigen();
  }
  function HatVorlage(Bytes) { return MitBytes(Bytes, function (p, n) { return Module._brimlo_aufgabe_hat_vorlage(p, n); }) === 1; }
  // An exercise's template replaces the program: a program changed since it was opened or
  // saved is replaced only when the user says so.
  function Nachfragen(Bytes, f) {
    if (ProgrammText() === Stand || !HatVorlage(Bytes)) { f(); return; }
    const Box = document.getElementById('ErsetzenBox');
    Box.returnValue = '';
    Box.onclose = function () { Box.onclose = null; if (Box.returnValue === 'ersetzen') f(); };
    Box.showModal();
  }

  // --- Links ---------------------------------------------------------------------------------

  // A file in a link: its bytes in base64url without padding.
  function AlsLink(Bytes) {
    let s = '';
    for (let i = 0; i < Bytes.length; i += 8192) s += String.fromCharCode.apply(null, Bytes.subarray(i, i + 8192));
    return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  // What is no base64url gives no bytes, which the reader then refuses as it refuses an empty file.
  function AusLink(Daten) {
    if (!/^[A-Za-z0-9_-]*$/.test(Daten) || Daten.length % 4 === 1) return new Uint8Array(0);
    const s = atob(Daten.replace(/-/g, '+').replace(/_/g, '/') + '==='.slice((Daten.length + 3) % 4));
    const Bytes = new Uint8Array(s.length);
    for (let i = 0; i < s.length; ++i) Bytes[i] = s.charCodeAt(i);
    return Bytes;
  }
  // index.html#programm=DATEN and #aufgabe=DATEN open as the file would; the messages name the
  // link. The part after # goes once it is read, so that a reload does not open it again.
  function LinkOeffnen() {
    const m = /^#(programm|aufgabe)=(.*)$/.exec(location.hash);
    if (!m || !Bereit) return;
    history.replaceState(null, '', location.href.replace(/#.*$/, ''));
    const Bytes = AusLink(m[2]);
    if (m[1] === 'aufgabe') AufgabeAusBytes(Bytes, 'Link');
    else if (Oeffnen(Bytes, 'Link', 0)) { Gemerkt = ''; Stand = ProgrammText(); }
  }
  function Link() {
    const Aufgabe = E.Aufgabenfenster.open && AufgabeQuelle;
    const Bytes = Aufgabe ? AufgabeQuelle : new TextEncoder().encode(ProgrammText());
    return location.href.replace(/#.*$/, '') + (Aufgabe ? '#aufgabe=' : '#programm=') + AlsLink(Bytes);
  }
  function LinkKopieren() {
    if (!Bereit) return;
    const L = Link();
    const Notweg = function () {
      const t = El('textarea', document.body);
      t.value = L; t.select();
      try { document.execCommand('copy'); } catch (e) { /* nothing else is left to try */ }
      t.remove();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(L).catch(Notweg);
    else Notweg();
  }

  // --- The lesson's own settings: undo, the slow run, size, contrast, help ---------------------

  function Rueckgaengig(Vor) {
    if (!Bereit || Z.wartet) return;
    if (Module._brimlo_rueckgaengig(Vor ? 1 : 0)) Nachher();
  }

  // The slow run ticks from here; the core decides when it stops.
  let Taktgeber = 0;
  function Langsam() {
    if (!Bereit || Z.wartet || !Module._brimlo_langsam_starten()) return;
    Takt();
  }
  function Takt() {
    Taktgeber = 0;
    const Lauf = Module._brimlo_takt();
    Nachher();
    if (Lauf === 1) Taktgeber = setTimeout(Takt, Module._brimlo_intervall());
    // Stopped at ids: the pupil types where the run takes the characters from, over what the
    // field held, as after Tab.
    else if (Lauf === 2) { E.EditDisplayEingabe.focus(); E.EditDisplayEingabe.select(); }
  }
  // A click anywhere stops the run and goes on to where it was aimed; a dialog over the window
  // or a hidden page stops it too.
  function LangsamHalt(Verdeckt) {
    if (!Bereit || !Taktgeber) return;
    Module._brimlo_langsam_halt(Verdeckt ? 1 : 0);
    clearTimeout(Taktgeber); Taktgeber = 0;
    Zeichnen();
    // The pupil stopped it: the window shows no sign of it, so a reader hears it.
    if (!Verdeckt) Vorlesen(4);
  }
  // The key that stopped the run does nothing else up to its release, its repeats included.
  let GeschluckteTaste = null;
  function LangsamTaste(ev) {
    if (GeschluckteTaste !== null && ev.code === GeschluckteTaste) return true;
    GeschluckteTaste = null;
    if (!Bereit || !Module._brimlo_langsam_hoert()) return false;
    const Code = ev.keyCode || 1;
    if (!Module._brimlo_langsam_taste(Code, 1, ev.repeat ? 1 : 0)) return false;
    Module._brimlo_langsam_taste(Code, 0, ev.repeat ? 1 : 0);
    GeschluckteTaste = ev.code;
    const War = Taktgeber !== 0;
    if (Taktgeber) { clearTimeout(Taktgeber); Taktgeber = 0; }
    Zeichnen();
    if (War) Vorlesen(4);
    return true;
  }
  function SetzeTempo(t) {
    if (!Bereit || !Module._brimlo_tempo_setzen(t)) return;
    Merken('brimlo.tempo', t);
  }

  function Merken(Schluessel, Wert) {
    try { localStorage.setItem(Schluessel, String(Wert)); } catch (e) { /* kept for this visit only */ }
  }
  function Gemerkt_(Schluessel) {
    try { return localStorage.getItem(Schluessel); } catch (e) { return null; }
  }

  // Brimlo's size on top of the browser's zoom, in the desktop's steps.
  const Stufen = [100, 125, 150, 175, 200];
  let Groesse = 100;
  function SetzeGroesse(g) {
    if (Stufen.indexOf(g) < 0) return;
    Groesse = g;
    Merken('brimlo.groesse', g);
    Einpassen();
    Vorlesen(2, g);
  }
  // At the last step the size is still said, so that the key is not met with silence.
  function Groesser() { const n = Stufen.find(function (g) { return g > Groesse; }); if (n) SetzeGroesse(n); else Vorlesen(2, Groesse); }
  function Kleiner() { const n = Stufen.filter(function (g) { return g < Groesse; }).pop(); if (n) SetzeGroesse(n); else Vorlesen(2, Groesse); }

  let Kontrast = false;
  function SetzeKontrast(An, Behalten) {
    Kontrast = An;
    document.documentElement.classList.toggle('Kontrast', An);
    if (Behalten) { Merken('brimlo.kontrast', An); Vorlesen(3, An ? 1 : 0); }
  }

  // „Tastatur und Maus“: the core lays out the menu's and the page's keys as the desktop's help.
  function HilfeZeigen() {
    if (!Bereit) return;
    const Zeilen = [];
    (function Sammeln(Liste) {
      Liste.forEach(function (x) {
        const Art = (x.Verborgen ? '' : 's') + (x.Aus ? '' : 'm');
        if (x.Trenner) Zeilen.push('T');
        else if (x.Gruppe) { Zeilen.push(['M' + x.Text, x.Name || '', Art].join('\x1f')); Sammeln(x.Gruppe); Zeilen.push('U'); }
        else Zeilen.push(['E' + x.Text, x.Name || '', Art].concat(x.Tasten || []).join('\x1f'));
      });
    })(Menueeintraege());
    const Fenster = ['EGrößer\x1f\x1fsm\x1fStrg++\x1fStrg+=', 'EKleiner\x1f\x1fsm\x1fStrg+-', 'ENormalgröße\x1f\x1fsm\x1fStrg+0'];
    const Offen = document.getElementById('Aufgabenfenster').open ? 1 : 0;
    const H = MitText(Zeilen.join('\n'), function (p) {
      return MitText(Fenster.join('\n'), function (q) { return JSON.parse(Text(Module._brimlo_hilfe(p, q, Offen))); });
    });
    const D = document.getElementById('Hilfefenster');
    document.getElementById('HilfeTitel').textContent = H.titel;
    // The guide first, as on the desktop, so that a screen reader starts with it.
    const Anl = document.getElementById('HilfeAnleitung');
    Anl.setAttribute('aria-label', H.anleitungName);
    Anl.textContent = '';
    H.anleitung.forEach(function (Abschnitt) {
      El('h3', Anl).textContent = Abschnitt[0];
      Abschnitt.slice(1).forEach(function (Absatz) { El('p', Anl).textContent = Absatz; });
    });
    document.getElementById('HilfeVorweg').textContent = H.vorweg;
    document.getElementById('HilfeListe').setAttribute('aria-label', H.listeName);
    const Kopf = document.querySelectorAll('#HilfeListe th');
    Kopf[0].textContent = H.spalten[0]; Kopf[1].textContent = H.spalten[1];
    const Koerper = document.querySelector('#HilfeListe tbody');
    Koerper.textContent = '';
    H.zeilen.forEach(function (z) {
      const r = El('tr', Koerper);
      const a = El('td', r);
      a.textContent = z[0];
      // The note on a line of its own, as the desktop's list has it.
      if (z[2]) El('div', a, null, 'Hinweis').textContent = z[2];
      El('td', r).textContent = z[1];
    });
    document.getElementById('HilfeSchliessen').textContent = H.schliessen;
    if (!D.open) { LangsamHalt(true); D.showModal(); }
    Anl.focus({ preventScroll: true });
    D.scrollTop = 0; Anl.scrollTop = 0;
  }

  // --- The menu ------------------------------------------------------------------------------

  // The menu as the desktop's context menu has it, in its parts; a part with Gruppe is a
  // submenu there and a titled group here.
  function Menueeintraege() {
    const Offen = document.getElementById('Aufgabenfenster').open;
    const Beispiele = [], Aufgaben = [], Tempi = [], Stufen_ = [];
    for (let i = 0, n = Module._brimlo_beispiel_anzahl(); i < n; ++i)
      Beispiele.push({ Text: Text(Module._brimlo_beispiel_titel(i)), f: Beispiel.bind(null, i), Klasse: 'Unter' });
    for (let i = 0, n = Module._brimlo_aufgaben_anzahl(); i < n; ++i)
      Aufgaben.push({ Text: Text(Module._brimlo_aufgaben_titel(i)), f: EingebauteAufgabe.bind(null, i), Klasse: 'Unter Aufgabe' });
    const Tempo = Module._brimlo_tempo();
    JSON.parse(Text(Module._brimlo_tempi())).forEach(function ([t, Name]) {
      Tempi.push({ Text: Name, Rolle: 'menuitemradio', An: t === Tempo, f: SetzeTempo.bind(null, t) });
    });
    Stufen.forEach(function (g) {
      Stufen_.push({ Text: g + ' %', Rolle: 'menuitemradio', An: g === Groesse, Tasten: g === 100 ? ['Strg+0'] : [], f: SetzeGroesse.bind(null, g) });
    });
    const L = [
      { Text: 'Programm öffnen …', Tasten: ['Strg+O'], f: function () { E.DateiWahl.click(); } },
      { Text: 'Programm speichern', Tasten: ['Strg+S'], f: function () { Speichern(false); } },
      { Text: 'Programm speichern unter …', Tasten: ['Strg+Umschalt+S'], f: function () { Speichern(true); } },
      { Text: 'Link kopieren', f: LinkKopieren },
      { Trenner: true },
      { Text: 'Beispiele', Gruppe: Beispiele },
      { Text: 'Letztes Programm wiederherstellen', f: Wiederherstellen },
      // Where the browser keeps nothing, the menu says so and why, as the desktop's does.
      ...(SicherungsGrund ? [{ Text: 'Keine Sicherungskopie: ' + SicherungsGrund, Aus: true, f: function () {} }] : []),
      { Trenner: true },
      { Text: 'Aufgabe öffnen …', f: function () { document.getElementById('AufgabenWahl').click(); } },
      { Text: 'Aufgaben', Gruppe: Aufgaben },
    ];
    // Hidden without an exercise; the help still lists its key.
    L.push({ Text: 'Aufgabe prüfen', Name: 'AktionAufgabePruefen', Tasten: ['F5'], Verborgen: !Offen, f: Pruefen });
    L.push({ Trenner: true },
      { Text: Z.rueckgaengig, Name: 'AktionRueckgaengig', Tasten: ['Strg+Z'], Aus: !Z.kannRueckgaengig, f: Rueckgaengig.bind(null, false) },
      { Text: Z.wiederholen, Name: 'AktionWiederholen', Tasten: ['Strg+Y', 'Strg+Umschalt+Z'], Aus: !Z.kannWiederholen, f: Rueckgaengig.bind(null, true) },
      { Trenner: true },
      { Text: 'Langsam ausführen', Tasten: ['F8'], f: Langsam },
      { Text: 'Tempo', Name: 'Tempomenue', Gruppe: Tempi },
      { Trenner: true },
      { Text: 'Größe', Name: 'Groessenmenue', Gruppe: [{ Text: 'Größer', Tasten: ['Strg++', 'Strg+='], f: Groesser },
        { Text: 'Kleiner', Tasten: ['Strg+-'], f: Kleiner }, { Trenner: true }].concat(Stufen_) },
      { Text: 'Hoher Kontrast', Rolle: 'menuitemcheckbox', An: Kontrast, f: function () { SetzeKontrast(!Kontrast, true); } },
      { Trenner: true },
      { Text: 'Tastatur und Maus …', Tasten: ['F1'], f: HilfeZeigen });
    return L;
  }

  let MenueHerkunft = null; // where the focus was when the menu opened
  function Menue(x, y) {
    if (!Bereit) return;
    const M = E.Kontextmenue;
    if (M.hidden) MenueHerkunft = document.activeElement;
    M.textContent = '';
    function Eintrag(Eltern, x) {
      const e = El('div', Eltern, null, x.Klasse);
      e.setAttribute('role', x.Rolle || 'menuitem'); e.tabIndex = -1;
      if (x.Rolle) e.setAttribute('aria-checked', x.An ? 'true' : 'false');
      if (x.Aus) e.setAttribute('aria-disabled', 'true');
      const t = El('span', e); t.textContent = x.Text;
      if (x.Tasten && x.Tasten.length) { const k = El('span', e, null, 'Taste'); k.textContent = x.Tasten[0]; }
      e.addEventListener('click', function () { Waehlen(e, x); });
    }
    function Teil(Eltern, Liste) {
      Liste.forEach(function (x) {
        if (x.Verborgen) return;
        if (x.Trenner) { El('div', Eltern).setAttribute('role', 'separator'); return; }
        if (!x.Gruppe) { Eintrag(Eltern, x); return; }
        const g = El('div', Eltern, null, 'Gruppe');
        g.setAttribute('role', 'group'); g.setAttribute('aria-label', x.Text);
        const h = El('div', g, null, 'Ueberschrift'); h.textContent = x.Text; h.setAttribute('aria-hidden', 'true');
        Teil(g, x.Gruppe);
      });
    }
    Teil(M, Menueeintraege());
    M.hidden = false;
    E.MenueKnopf.setAttribute('aria-expanded', 'true');
    const w = M.offsetWidth, h = M.offsetHeight;
    M.style.left = Math.max(0, Math.min(x, innerWidth - w)) + 'px';
    M.style.top = Math.max(0, Math.min(y, innerHeight - h)) + 'px';
    Menuepunkte()[0].focus();
  }
  function Menuepunkte() { return Array.from(E.Kontextmenue.querySelectorAll('[role^=menuitem]')); }
  function Waehlen(e, x) {
    if (e.getAttribute('aria-disabled') === 'true') return;
    MenueZu(true);
    x.f();
  }
  // Focus goes back where it was, unless it has moved on to something the entry opened.
  function MenueZu(Zurueck) {
    const M = E.Kontextmenue;
    if (M.hidden) return;
    const Hatte = M.contains(document.activeElement);
    M.hidden = true;
    E.MenueKnopf.setAttribute('aria-expanded', 'false');
    if (Zurueck && Hatte && MenueHerkunft && document.contains(MenueHerkunft)) MenueHerkunft.focus();
    else if (Hatte) E.StringGridComputer.focus();
  }
  function MenueTaste(ev) {
    const Punkte = Menuepunkte();
    const i = Punkte.indexOf(document.activeElement);
    const Gehe = function (n) { Punkte[(n + Punkte.length) % Punkte.length].focus(); };
    switch (ev.key) {
    case 'ArrowDown': Gehe(i + 1); break;
    case 'ArrowUp': Gehe(i < 0 ? -1 : i - 1); break;
    case 'Home': case 'PageUp': Gehe(0); break;
    case 'End': case 'PageDown': Gehe(-1); break;
    case 'Enter': case ' ': if (i >= 0) Punkte[i].click(); break;
    case 'Escape': case 'Tab': MenueZu(true); break;
    default: return false;
    }
    return true;
  }
  // Where a menu opened from the keyboard appears: by the focused control, as on the desktop.
  function MenueAmFokus() {
    const f = document.activeElement;
    const r = f && f !== document.body && f.getBoundingClientRect ? f.getBoundingClientRect() : { left: 0, top: 0, width: 0, height: 0 };
    Menue(r.left + r.width / 2, r.top + r.height / 2);
  }

  // --- Building the window -------------------------------------------------------------------

  function Aufbauen() {
    E.FormBrimlo = document.getElementById('FormBrimlo');
    E.MenueKnopf = document.getElementById('MenueKnopf');
    // What the last visit chose; the system's wish for more contrast until the user chooses.
    const g = Number(Gemerkt_('brimlo.groesse'));
    if (Stufen.indexOf(g) >= 0) Groesse = g;
    const k = Gemerkt_('brimlo.kontrast');
    const Wunsch = window.matchMedia && matchMedia('(prefers-contrast: more), (forced-colors: active)');
    SetzeKontrast(k !== null ? k === 'true' : !!(Wunsch && Wunsch.matches), false);
    if (Wunsch && Wunsch.addEventListener) Wunsch.addEventListener('change', function () {
      if (Gemerkt_('brimlo.kontrast') === null) SetzeKontrast(Wunsch.matches, false);
    });
    E.Kontextmenue = document.getElementById('Kontextmenue');
    E.DateiWahl = document.getElementById('DateiWahl');
    E.InputBox = document.getElementById('InputBox');
    E.Aufgabenfenster = document.getElementById('Aufgabenfenster');
    E.Leiste = document.getElementById('Leiste');
    E.Sitzungsleiste = document.getElementById('Sitzungsleiste');
    document.getElementById('SitzungWiederherstellen').addEventListener('click', function () { const K = Angeboten; LeisteZu(); if (K) Zurueckholen(K); });
    document.getElementById('SitzungVerwerfen').addEventListener('click', LeisteZu);
    // In the desktop's keyboard order, which is also the order a screen reader reads.
    const Computer = Panel('PanelComputer', 'Computer', 16, 24, 464, 680);
    Computer.classList.add('Arial');
    const Befehl = Panel('PanelBefehle', 'Auswahl', 488, 24, 186, 680);
    const Anl = Panel('PanelAnleitung', 'Anleitung', 680, 24, 408, 680);
    Label(E.FormBrimlo, 'LabelComputer', 'Computer', 16, 8);
    Label(E.FormBrimlo, 'LabelAuswahl', 'Auswahl', 488, 8);
    Label(E.FormBrimlo, 'LabelAnleitung', 'Anleitung', 680, 8);

    const T = El('table', Computer, 'StringGridComputer');
    T.tabIndex = 0;
    T.setAttribute('role', 'grid');
    T.setAttribute('aria-readonly', 'true');
    T.setAttribute('aria-label', 'Programm');
    const Koerper = El('tbody', T);
    for (let r = 0; r < 26; ++r) {
      const Zeile = El('tr', Koerper);
      for (let s = 0; s < 4; ++s) {
        const c = El(r === 0 ? 'th' : 'td', Zeile);
        if (r === 0) c.scope = 'col';
      }
    }
    TabelleBedienen(T);

    Knopf(Computer, 'BitBtnStart', 'Start', 16, 640, 80, 32, 'Start Programm mit Zeile 1', function () { Aktion(0); });
    Knopf(Computer, 'BitBtnReset', 'Reset', 192, 640, 80, 32, 'Löschen Programm', function () { Aktion(2); });
    Knopf(Computer, 'BitBtnEinzelschritt', 'Einzelschritt', 104, 640, 80, 32, 'Start Programm mit Zeile 1 in Einzelschritten', function () { Aktion(1); });

    const Lampenhinweis = '1 Lampe = 1 Bit - 8 Lampen = 1 Byte :)';
    const Links = [280, 312, 344, 376];
    function Lampen(i) {
      const R = Reihen[i];
      for (let k = 1; k <= 8; ++k) {
        const Oben = k <= 4;
        const l = Knopf(Computer, R.Vorsatz + k, '', Links[(k - 1) % 4], Oben ? R.Oben : R.Unten, 34, Oben ? R.ObenH : R.UntenH);
        l.className = 'Lampe';
        // A lamp shows a state; it is nothing to press.
        l.setAttribute('role', 'img');
        l.setAttribute('aria-label', R.Text + ', Lampe ' + k);
        l.dataset.an = 'false';
        Bilder.push([l, LampenBild.replace(/\$S/g, 'S' + i + k).replace(/\$L/g, 'L' + i + k)]);
      }
    }
    // All 24 pictures in one parse: a parse of its own for each costs more than the rest of
    // the window.
    const Bilder = [];
    function BilderEinsetzen() {
      const Vorlage = document.createElement('template');
      Vorlage.innerHTML = Bilder.map(function (b) { return b[1]; }).join('');
      Bilder.forEach(function (b) { b[0].appendChild(Vorlage.content.firstElementChild); });
    }
    function PlusMinus(i, Zuerst) {
      const R = Reihen[i];
      const Plus = function () { return Knopf(Computer, R.Plus, '+', 416, R.Oben, 17, 17, '', function () { Aktion(3, i); }); };
      const Minus = function () { return Knopf(Computer, R.Minus, '-', 432, R.Oben, 17, 17, '', function () { Aktion(4, i); }); };
      const [a, b] = Zuerst === '-' ? [Minus(), Plus()] : [Plus(), Minus()];
      E[R.Plus].setAttribute('aria-label', R.Text + ', Lampe dazu');
      E[R.Minus].setAttribute('aria-label', R.Text + ', Lampe weg');
      return [a, b];
    }
    Reihen.forEach(function (R) { Label(Computer, R.Label, R.Text, 280, R.LabelOben, Lampenhinweis); });
    PlusMinus(0, '-');
    Lampen(0);
    PlusMinus(1, '+');
    PlusMinus(2, '-');
    Lampen(1);
    Lampen(2);
    BilderEinsetzen();

    Label(Computer, 'LabelDisplayStore', 'DisplayStore', 280, 368);
    const Display = El('div', Computer, 'PanelDisplay');
    Display.title = 'max. 21 Zeichen';
    // A named group: a plain element may carry no name of its own.
    Display.setAttribute('role', 'group');
    Display.setAttribute('aria-label', 'DisplayStore');
    Label(Computer, 'LabelEingabeDisplay', 'Eingabe Display', 280, 304);
    const Edit = El('input', Computer, 'EditDisplayEingabe');
    Edit.type = 'text'; Edit.autocomplete = 'off'; Edit.spellcheck = false; Edit.disabled = true;
    Edit.title = 'Eingabe Zeichen für DisplayStore (max. 7)';
    Edit.setAttribute('aria-label', 'Eingabe Display');
    Edit.addEventListener('input', function () { if (Bereit) EingabeBearbeitet(); });

    Label(Befehl, 'LabelZeile', 'Zeilen-Nr.', 16, 8);
    function Zeilen(Von, Bis) {
      for (let n = Von; n <= Bis; ++n) {
        const Nr = (n < 10 ? '0' : '') + n;
        const b = Knopf(Befehl, 'ButtonZeile' + Nr, Nr, 16 + 32 * ((n - 1) % 5), 32 + 32 * Math.floor((n - 1) / 5), 27, 25, '', function () { Aktion(5, n); });
        b.setAttribute('aria-label', 'Zeile ' + Nr);
      }
    }
    function Befehle_(Namen) {
      Namen.forEach(function (Name) {
        const i = Befehle.findIndex(function (B) { return B[0] === Name; });
        const B = Befehle[i];
        Knopf(Befehl, B[0], B[1], B[2], B[3], 40, 25, B[4], function () { Aktion(6, i); });
      });
    }
    Zeilen(1, 10);
    Befehle_(['ButtonJmp', 'ButtonDec', 'ButtonInc', 'ButtonLod', 'ButtonSto', 'ButtonIsz', 'ButtonStp']);
    Knopf(Befehl, 'ButtonRegister1', 'Register 1', 16, 464, 72, 25, '', function () { Aktion(7, 1); });
    Knopf(Befehl, 'ButtonRegister2', 'Register 2', 99, 464, 72, 25, '', function () { Aktion(7, 2); });
    Zeilen(11, 15);
    Befehle_(['ButtonIse', 'ButtonRex']);
    Zeilen(16, 20);
    Befehle_(['ButtonCds', 'ButtonLds']);
    Zeilen(21, 25);
    Befehle_(['ButtonIds', 'ButtonNop']);
    Label(Befehl, 'LabelBefehle', 'Befehle', 16, 208);
    Pfeilwege([Array.from({ length: 25 }, function (_, i) { return E['ButtonZeile' + (i < 9 ? '0' : '') + (i + 1)]; }),
      Befehle.map(function (B) { return E[B[0]]; }), [E.ButtonRegister1, E.ButtonRegister2]]);
    Label(Befehl, 'LabelRegister', 'Register', 16, 440);

    const Memo = El('textarea', Anl, 'MemoAnleitung');
    Memo.readOnly = true;
    Memo.setAttribute('aria-label', 'Anleitung');


    const Leiste = El('div', E.FormBrimlo, 'StatusBar');
    Leiste.setAttribute('role', 'group'); Leiste.setAttribute('aria-label', 'Statuszeile');
    const P0 = El('div', Leiste, 'StatusBarPanel0', 'Status');
    E.Ansage = document.getElementById('Ansage');
    Lage(P0, 0, 714, 900, 21);
    const P1 = El('div', Leiste, 'StatusBarPanel1', 'Status');
    Lage(P1, 900, 714, 208, 21);

    // The grey of a dark lamp: the mean of red, green and blue, as the desktop greys it.
    const Filter = document.createElementNS(SVG, 'svg');
    Filter.setAttribute('width', '0'); Filter.setAttribute('height', '0');
    Filter.style.position = 'absolute';
    Filter.innerHTML = '<filter id="Grau" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values=".3333 .3333 .3333 0 0 .3333 .3333 .3333 0 0 .3333 .3333 .3333 0 0 0 0 0 1 0"/></filter>';
    document.body.appendChild(Filter);

    const Box = E.InputBox;
    Box.addEventListener('close', IdsBoxZu);
    document.getElementById('InputBoxAbbrechen').addEventListener('click', function () { Box.close(''); });
    const SBox = document.getElementById('SpeichernBox');
    SBox.addEventListener('close', SpeichernBoxZu);
    document.getElementById('SpeichernBoxAbbrechen').addEventListener('click', function () { SBox.close(''); });
    E.DateiWahl.addEventListener('change', function () {
      if (E.DateiWahl.files.length) DateiOeffnen(E.DateiWahl.files[0]);
      E.DateiWahl.value = '';
    });
    const AW = document.getElementById('AufgabenWahl');
    AW.addEventListener('change', function () { if (AW.files.length && Bereit) AufgabeDatei(AW.files[0]); AW.value = ''; });
    document.getElementById('KnopfPruefen').addEventListener('click', Pruefen);
    document.getElementById('KnopfFallEinstellen').addEventListener('click', FallEinstellen);
    document.getElementById('AufgabeSchliessen').addEventListener('click', function () { document.getElementById('Aufgabenfenster').close(); });
    document.addEventListener('keydown', Taste, true);
    document.addEventListener('keyup', function (ev) {
      if (GeschluckteTaste !== null && ev.code === GeschluckteTaste) { ev.preventDefault(); ev.stopPropagation(); GeschluckteTaste = null; }
    }, true);
    document.addEventListener('pointerdown', function (ev) {
      LangsamHalt(false);
      if (!E.Kontextmenue.contains(ev.target) && ev.target !== E.MenueKnopf) MenueZu(false);
    }, true);
    document.addEventListener('visibilitychange', function () { if (document.hidden) LangsamHalt(true); });
    // The desktop's menu on every free spot of the window; the Eingabe Display and the
    // instructions keep the browser's text menu.
    E.FormBrimlo.addEventListener('contextmenu', function (ev) {
      if (ev.target === E.EditDisplayEingabe || ev.target === E.MemoAnleitung) return;
      ev.preventDefault();
      if (ev.button < 0 || (ev.clientX === 0 && ev.clientY === 0)) MenueAmFokus();
      else Menue(ev.clientX, ev.clientY);
    });
    LangerDruck();
    E.MenueKnopf.addEventListener('click', function () {
      if (!E.Kontextmenue.hidden) { MenueZu(true); return; }
      const r = E.MenueKnopf.getBoundingClientRect();
      Menue(r.left, r.bottom);
    });
    E.Kontextmenue.addEventListener('keydown', function (ev) {
      if (MenueTaste(ev)) { ev.preventDefault(); ev.stopPropagation(); }
    });
    AufgabenfensterBedienen();
    document.getElementById('HilfeSchliessen').addEventListener('click', function () { document.getElementById('Hilfefenster').close(); });
    document.addEventListener('dragover', function (ev) { ev.preventDefault(); });
    document.addEventListener('drop', function (ev) {
      ev.preventDefault();
      const f = ev.dataTransfer && ev.dataTransfer.files;
      if (f && f.length && Bereit) (/\.brimlo-aufgabe$/i.test(f[0].name) ? AufgabeDatei : DateiOeffnen)(f[0]);
    });
    document.getElementById('AufgabeEinklappen').addEventListener('click', function () { Einklappen(!Eingeklappt); });
    E.Aufgabenfenster.addEventListener('close', function () { Einpassen(); });
    // The size of the page is read as the browser lays it out anyway: asking for it while
    // building would lay the page out once more before it is shown.
    const Flaeche = document.getElementById('Flaeche');
    if (typeof ResizeObserver === 'function') {
      new ResizeObserver(function (Eintraege) {
        const r = Eintraege[Eintraege.length - 1].contentRect;
        Platz = { Breite: r.width, Hoehe: r.height };
        Einpassen();
      }).observe(Flaeche);
      // The browser's zoom alone may leave the size in CSS pixels as it was.
      window.addEventListener('resize', Einpassen);
    } else {
      window.addEventListener('resize', function () { Platz = { Breite: innerWidth, Hoehe: innerHeight }; Einpassen(); });
      requestAnimationFrame(function () { Platz = { Breite: innerWidth, Hoehe: innerHeight }; Einpassen(); });
    }
  }

  // The page's keys, before anything else hears them. Each one the page handles is kept from the
  // browser, whose own save, open, zoom and help would take it otherwise.
  function Taste(ev) {
    if (LangsamTaste(ev)) { ev.preventDefault(); ev.stopPropagation(); return; }
    const k = ev.key, Strg = (ev.ctrlKey || ev.metaKey) && !ev.altKey;
    const Modal = E.InputBox.open || document.getElementById('SpeichernBox').open;
    const Hilfe = document.getElementById('Hilfefenster').open;
    const Aufgabe = document.getElementById('Aufgabenfenster').open;
    const Menue_ = !E.Kontextmenue.hidden;
    const Textfeld = ev.target instanceof HTMLInputElement || ev.target instanceof HTMLTextAreaElement;
    if ((k === 'F10' && ev.shiftKey && !Strg) || k === 'ContextMenu') {
      // The Eingabe Display and the instructions keep their own text menu, as on the desktop.
      if (Textfeld || Modal || Hilfe || Menue_) return;
      ev.preventDefault();
      MenueAmFokus();
      return;
    }
    let f = null;
    if (k === 'F1' && !Strg) f = HilfeZeigen;
    else if (k === 'F8' && !Strg) f = Langsam;
    else if (k === 'F5' && !Strg && Aufgabe) f = Pruefen;
    else if (Strg) {
      const t = k.length === 1 ? k.toLowerCase() : k;
      if (t === 'o' && !ev.shiftKey) f = function () { E.DateiWahl.click(); };
      else if (t === 's') f = Speichern.bind(null, ev.shiftKey);
      else if (t === '+' || t === '=') f = Groesser;
      else if (t === '-') f = Kleiner;
      else if (t === '0') f = SetzeGroesse.bind(null, 100);
      // What no element offers a reader as text: the whole display store, every row of lamps.
      else if (t === 'd' && !ev.shiftKey) f = Vorlesen.bind(null, 0);
      else if (t === 'l' && !ev.shiftKey) f = Vorlesen.bind(null, 1);
      else if ((t === 'z' && !ev.shiftKey) || t === 'y' || (t === 'z' && ev.shiftKey)) {
        // In a text field they are the field's own, as on the desktop.
        if (Textfeld) return;
        f = Rueckgaengig.bind(null, t !== 'z' || ev.shiftKey);
      }
    }
    if (!f) return;
    ev.preventDefault();
    if (Menue_ || Modal || !Bereit) return;
    // With the help open, only the size changes, as the desktop's help window takes those keys.
    if (Hilfe && f !== Groesser && f !== Kleiner && k !== '0') return;
    f();
  }

  // A long press with a finger or a pen opens the menu where it pressed; that touch is no click.
  function LangerDruck() {
    let Uhr = 0, x0 = 0, y0 = 0, Ausgeloest = false;
    const Ab = function () { clearTimeout(Uhr); Uhr = 0; };
    document.addEventListener('pointerdown', function () { Ausgeloest = false; }, true);
    E.FormBrimlo.addEventListener('pointerdown', function (ev) {
      if (ev.pointerType === 'mouse' || !ev.isPrimary || !Bereit) return;
      x0 = ev.clientX; y0 = ev.clientY;
      Ab();
      Uhr = setTimeout(function () { Uhr = 0; Ausgeloest = true; Menue(x0, y0); }, 500);
    });
    E.FormBrimlo.addEventListener('pointermove', function (ev) { if (Uhr && Math.hypot(ev.clientX - x0, ev.clientY - y0) > 10) Ab(); });
    E.FormBrimlo.addEventListener('pointerup', Ab);
    E.FormBrimlo.addEventListener('pointercancel', Ab);
    document.addEventListener('click', function (ev) {
      if (!Ausgeloest || E.Kontextmenue.contains(ev.target)) return;
      Ausgeloest = false;
      ev.preventDefault(); ev.stopPropagation();
    }, true);
  }

  // The exercise window by keys: the arrows choose a case, Return sets it up, Escape closes.
  let AufgabeHerkunft = null;
  function AufgabenfensterBedienen() {
    const F = document.getElementById('Aufgabenfenster');
    F.addEventListener('keydown', function (ev) {
      if (ev.ctrlKey || ev.altKey || ev.metaKey) return;
      const Zeilen = document.querySelectorAll('#AufgabeFaelle tbody tr');
      if (ev.key === 'Escape') { ev.preventDefault(); F.close(); return; }
      const n = Zeilen.length, g = GewaehlterFall;
      const Neu = { ArrowDown: Math.min(n, g + 1), ArrowUp: Math.max(1, g - 1), Home: 1, End: n }[ev.key];
      if (Neu && n && !(ev.target instanceof HTMLInputElement)) {
        ev.preventDefault();
        FallWaehlen(Neu);
        Zeilen[Neu - 1].focus();
      } else if (ev.key === 'Enter' && ev.target.closest && ev.target.closest('#AufgabeFaelle')) {
        ev.preventDefault();
        FallEinstellen();
      }
    });
    F.addEventListener('close', function () {
      if (document.activeElement && document.activeElement !== document.body && !F.contains(document.activeElement)) return;
      (AufgabeHerkunft && document.contains(AufgabeHerkunft) ? AufgabeHerkunft : E.StringGridComputer).focus();
    });
  }

  // The arrow keys among the buttons of the selection panel, as on the desktop: each group (the
  // line buttons, the instructions, the two registers) is a grid as it is drawn, and an arrow
  // goes to the neighbour in its row or column, round to the other end, never out of its group.
  function Pfeilwege(Gruppen) {
    Gruppen.forEach(function (Gruppe) {
      Gruppe.forEach(function (b) {
        b.addEventListener('keydown', function (ev) {
          if (ev.ctrlKey || ev.altKey || ev.metaKey || ev.shiftKey) return;
          const Waagrecht = ev.key === 'ArrowLeft' || ev.key === 'ArrowRight';
          if (!Waagrecht && ev.key !== 'ArrowUp' && ev.key !== 'ArrowDown') return;
          ev.preventDefault();
          const Vor = ev.key === 'ArrowRight' || ev.key === 'ArrowDown';
          const Linie = Gruppe.filter(function (a) { return Waagrecht ? a.style.top === b.style.top : a.style.left === b.style.left; })
            .sort(function (a, c) { return Waagrecht ? parseFloat(a.style.left) - parseFloat(c.style.left) : parseFloat(a.style.top) - parseFloat(c.style.top); });
          const i = Linie.indexOf(b), n = Linie.length;
          for (let k = 1; k < n; ++k) {
            const Ziel = Linie[(Vor ? i + k : i + n - k) % n];
            if (!Ziel.disabled) { Ziel.focus(); return; }
          }
        });
      });
    });
  }

  // The program table's current cell, moved by the arrows as on the desktop; the table keeps
  // the focus and names the cell to a screen reader.
  let AktZeile = 0, AktSpalte = 0;
  function TabelleBedienen(T) {
    function Setzen(r, c) {
      AktZeile = Math.max(0, Math.min(25, r)); AktSpalte = Math.max(0, Math.min(3, c));
      const Alt = T.querySelector('.Aktuell');
      if (Alt) Alt.classList.remove('Aktuell');
      const Zelle = T.rows[AktZeile].cells[AktSpalte];
      Zelle.classList.add('Aktuell');
      T.setAttribute('aria-activedescendant', Zelle.id);
    }
    for (let r = 0; r < 26; ++r) for (let c = 0; c < 4; ++c) T.rows[r].cells[c].id = 'Zelle' + r + '_' + c;
    Setzen(0, 0);
    // Reached by the keyboard, the table starts on line 01, as on the desktop.
    let Maus = false;
    T.addEventListener('focus', function () { if (!Maus && AktZeile === 0) Setzen(1, AktSpalte); Maus = false; });
    T.addEventListener('keydown', function (ev) {
      if (ev.altKey || ev.metaKey) return;
      const Strg = ev.ctrlKey;
      // Return chooses the current line as its button does.
      if (ev.key === 'Enter' && !Strg && !ev.shiftKey) {
        ev.preventDefault();
        if (!ev.repeat && AktZeile >= 1) Aktion(5, AktZeile);
        return;
      }
      const Ziel = {
        ArrowUp: [AktZeile - 1, AktSpalte], ArrowDown: [AktZeile + 1, AktSpalte],
        ArrowLeft: [AktZeile, AktSpalte - 1], ArrowRight: [AktZeile, AktSpalte + 1],
        Home: Strg ? [0, 0] : [AktZeile, 0], End: Strg ? [25, 3] : [AktZeile, 3],
        PageUp: [0, AktSpalte], PageDown: [25, AktSpalte],
      }[ev.key];
      if (!Ziel) return;
      ev.preventDefault();
      Setzen(Ziel[0], Ziel[1]);
    });
    T.addEventListener('mousedown', function (ev) {
      Maus = document.activeElement !== T;
      const c = ev.target.closest('td, th');
      if (c) Setzen(c.parentNode.rowIndex, c.cellIndex);
    });
  }

  // The window scales as a whole to the room it has and never reflows: up to its own size on a
  // larger screen, smaller on a smaller one. The browser's zoom is the user's and stays: the
  // window is fitted to the screen as it was at 100 %, and Brimlo's own size comes on top. An
  // open exercise goes beside the window on a wide screen and below it on a tall one; folded,
  // only its title bar stays, below the window.
  const Leiste = 32; // the menu's bar, and the bar that offers the last session
  const Breite = 1108, Hoehe = 735, Luft = 4, Seite = 280, Zu = 26;
  const GrundDpr = window.devicePixelRatio || 1;
  let Platz = null;
  let Eingeklappt = false;
  function Einpassen() {
    if (!Platz) return;
    const F = E.Aufgabenfenster;
    const Zoom = (window.devicePixelRatio || 1) / GrundDpr;
    const Oben = Leiste + (E.Sitzungsleiste.hidden ? 0 : Leiste);
    const W = Platz.Breite, Gesamt = Platz.Hoehe, H = Gesamt - Oben;
    const Mass = function (w, h) { return Math.max(0.1, Math.min(1, w * Zoom / Breite, h * Zoom / Hoehe)) * Groesse / 100; };
    const Darunter = function (s, h) { const y = Oben + Hoehe * s + Luft; return { x: 0, y: y, w: W, h: Math.max(h, Gesamt - y) }; };
    let s, Lage = null;
    if (!F.open) {
      s = Mass(W, H);
    } else if (Eingeklappt) {
      s = Mass(W, H - Zu - Luft);
      Lage = Darunter(s, Zu);
      Lage.h = Zu;
    } else if (W > Gesamt) {
      s = Mass(W - Math.min(440, Math.max(Seite, Math.round(W * 0.3))) - Luft, H);
      const x = Breite * s + Luft;
      // Enlarged beyond the screen, the window leaves no room beside it.
      Lage = x + Seite <= W ? { x: x, y: Oben, w: W - x, h: H } : Darunter(s, 320);
    } else {
      const Unten = Math.min(H * 0.4, 320);
      s = Mass(W, H - Unten - Luft);
      Lage = Darunter(s, Unten);
    }
    const R = document.getElementById('Rahmen');
    R.style.transform = s !== 1 ? 'scale(' + s + ')' : '';
    R.style.width = Breite * s + 'px';
    R.style.height = Hoehe * s + 'px';
    if (Lage) {
      F.style.left = Lage.x + 'px'; F.style.top = Lage.y + 'px';
      F.style.width = Lage.w + 'px'; F.style.height = Lage.h + 'px';
    }
  }
  function Einklappen(Ja) {
    Eingeklappt = Ja;
    const K = document.getElementById('AufgabeEinklappen');
    K.setAttribute('aria-expanded', Ja ? 'false' : 'true');
    K.textContent = Ja ? 'Ausklappen' : 'Einklappen';
    E.Aufgabenfenster.classList.toggle('Eingeklappt', Ja);
    Einpassen();
  }

  // Served over http or https, the page is kept for use with no network and can go on a home
  // screen. Opened from disk it is there anyway, and needs neither.
  function Vorhalten() {
    if (!/^https?:$/.test(location.protocol)) return;
    [['manifest', 'brimlo.webmanifest'], ['apple-touch-icon', 'symbol-256.png']].forEach(function ([Art, Datei]) {
      const l = document.createElement('link');
      l.rel = Art; l.href = Datei;
      document.head.appendChild(l);
    });
    if (!('serviceWorker' in navigator)) return;
    const Anmelden = function () { navigator.serviceWorker.register('dienst.js').catch(function () { /* the page works on without */ }); };
    if (document.readyState === 'complete') Anmelden(); else window.addEventListener('load', Anmelden);
  }

  Aufbauen();

  return {
    Bereit: function () {
      Module._brimlo_start();
      E.MemoAnleitung.value = Text(Module._brimlo_anleitung());
      // The hints as the desktop says them; the tooltips keep their symbols.
      const Zugang = JSON.parse(Text(Module._brimlo_zugangstexte()));
      E.FormBrimlo.setAttribute('aria-label', Zugang.fenster);
      Lampentext = { an: Zugang.lampeAn, aus: Zugang.lampeAus };
      Object.entries(Zugang.beschreibungen).forEach(function ([Id, Beschreibung]) { E[Id].setAttribute('aria-description', Beschreibung); });
      const Tempo = Number(Gemerkt_('brimlo.tempo'));
      if (Tempo) Module._brimlo_tempo_setzen(Tempo);
      Bereit = true;
      document.querySelectorAll('#FormBrimlo button:not(.Lampe)').forEach(function (b) { b.disabled = false; });
      E.EditDisplayEingabe.disabled = false;
      Zeichnen();
      // The column a screen reader names by the header's spoken form.
      const Kopf = E.StringGridComputer.rows[0].cells[2];
      Kopf.setAttribute('aria-label', Sprechform(Kopf.textContent));
      Stand = ProgrammText();
      Sichern();
      LinkOeffnen();
      // Storage beyond the settings (the tab's past, its lock, the copies of closed tabs) is
      // asked for once the window is there.
      setTimeout(SicherungAnfangen, 0);
      window.addEventListener('hashchange', LinkOeffnen);
      document.documentElement.dataset.bereit = 'true';
      Vorhalten();
      if (typeof performance !== 'undefined') window.BrimloBereitNach = performance.now();
    },
    Zustand: function () { return Z; },
    Sprechform: Sprechform,
  };
})();

if (Module.calledRun) Brimlo.Bereit();
else Module.onRuntimeInitialized = function () { Brimlo.Bereit(); };
