// The page of the suite: the chooser, the running program's canvas, its
// buttons and its "Dateien" panel. One program runs at a time, in a fresh
// module of its own (PROGRAM.js + PROGRAM.wasm); its files live in the
// folder /fraktale/PROGRAM, kept in the browser's persistent storage
// (IndexedDB) by the back end.
'use strict';

(function () {
  const WIDTH = 640;
  const HEIGHT = 480;
  const STORAGE_ROOT = '/fraktale';

  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const context = canvas.getContext('2d', { alpha: false });

  const state = {
    name: null,          // the running program
    module: null,        // its module
    running: false,
    waiting: false,      // it waits for a key
    endRequest: false,
    keys: [],            // typed keys not yet taken by the program
    wake: null,          // wakes the program from a wait
    wakeTimer: null,
    waitWatchers: [],    // tests waiting for the next key wait
    pictureNumber: 0,
    folderHeld: true,    // this tab holds the program's folder (Web Locks)
    releaseFolder: null, // gives the folder free again
    shownTitle: '',      // what the program shows, after its name
    waitedMs: 0,         // time the program has spent in its waits
    followPointer: false,
    replay: '',          // the keys of the link the page was opened with, not yet taken
    replayClock: '',     // its times of day ("49012345,49013001"), not yet taken
    replaying: false,    // the program replays them: the user's keys wait
    presents: 0,         // pictures painted since the program started (for the tests)
    typed: 0,            // keys and clicks typed since the page opened
    demo: null,          // Vorführen: {keys, typed, paused, resume}
    afterEnd: null,      // what follows the program's end instead of the chooser
    starting: false,     // a program is being loaded
  };

  function showTitle() {
    const full = state.shownTitle ? state.name + ' — ' + state.shownTitle : state.name;
    $('title').textContent = full;
    document.title = full + ' — Fraktale Geometrie';
  }

  // ---- the program's side (called by the back end, web_library.js) ----

  function wakeProgram() {
    const wake = state.wake;
    if (!wake) return;
    state.wake = null;
    if (state.wakeTimer !== null) clearTimeout(state.wakeTimer);
    state.wakeTimer = null;
    wake();
  }

  const yieldChannel = new MessageChannel();
  const yieldQueue = [];
  yieldChannel.port1.onmessage = () => {
    const next = yieldQueue.shift();
    if (next) next();
  };

  // The picture handed to the canvas, kept from one frame to the next (a
  // new one per frame is 1.2 MB for the garbage collector): on the
  // module's memory itself, or for a module with threads, whose shared
  // memory ImageData does not take, a copy of it.
  let frameImage = null;
  let frameSource = null;

  function frameOf(rgba) {
    if (rgba.buffer instanceof ArrayBuffer) {
      if (!frameImage || frameSource !== rgba.buffer || frameImage.data.byteOffset !== rgba.byteOffset) {
        frameImage = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, WIDTH * HEIGHT * 4), WIDTH, HEIGHT);
        frameSource = rgba.buffer;
      }
      return frameImage;
    }
    if (!frameImage || frameSource !== null) {
      frameImage = new ImageData(WIDTH, HEIGHT);
      frameSource = null;
    }
    frameImage.data.set(rgba);
    return frameImage;
  }

  const hooks = {
    present(rgba) {
      state.presents += 1;
      context.putImageData(frameOf(rgba), 0, 0);
    },
    wait(ms, wakeUp) {
      if (state.keys.length > 0 || state.endRequest) {
        wakeUp();
        return;
      }
      // The time the program spends in its waits (a blinking cross's
      // pauses too), for the browser test's figures.
      const since = performance.now();
      state.wake = () => {
        state.waitedMs += performance.now() - since;
        wakeUp();
      };
      if (ms >= 0) state.wakeTimer = setTimeout(wakeProgram, ms);
    },
    // A macrotask without the timers' minimum delay: the page paints and
    // handles its events, then the program goes on.
    yieldNow(wakeUp) {
      yieldQueue.push(wakeUp);
      yieldChannel.port2.postMessage(0);
    },
    takeKeys(max) {
      return state.keys.splice(0, Math.max(1, max)).join('');
    },
    takeReplay(max) {
      return takeReplayKeys(max);
    },
    takeReplayClock(max) {
      const taken = state.replayClock.slice(0, max);
      state.replayClock = state.replayClock.slice(max);
      return taken;
    },
    replayEnded(missing) {
      replayEnded(missing);
    },
    endRequested() {
      return state.endRequest;
    },
    // 1: the program waits for a key; 0: it works; 2: it looked for a key
    // without waiting (a polling loop) and found none.
    setWaiting(mode) {
      state.waiting = mode === 1;
      if (mode === 0) return;
      if (mode === 1) showFiles();
      if (state.keys.length > 0) return;
      const watchers = state.waitWatchers;
      state.waitWatchers = [];
      for (const watcher of watchers) watcher();
    },
    storageFailed(reason) {
      const full = reason === 'QuotaExceededError';
      $('status').textContent = full
        ? 'Der Speicher des Browsers ist voll: nichts davon ist gespeichert, die Dateien sind wie vorher.'
        : 'Der Browser hat die Dateien nicht gespeichert (' + reason + '): sie sind wie vorher.';
    },
    folderHeld() {
      return state.folderHeld;
    },
    // Bytes the program's files may take in the tab's memory, and what
    // they take now.
    memory() {
      return { budget: memoryBudget(), used: filesInMemory() };
    },
    setTitle(text) {
      if (text === state.shownTitle) return;
      state.shownTitle = text;
      showTitle();
    },
    progress(active, fraction, label) {
      $('progress').hidden = !active;
      if (!active) return;
      $('progress-bar').style.width = Math.round(Math.min(Math.max(fraction, 0), 1) * 100) + '%';
      $('progress-text').textContent = label;
    },
    followPointer(follow) {
      state.followPointer = follow;
      canvas.style.cursor = follow ? 'crosshair' : '';
    },
    programEnded(status) {
      state.running = false;
      state.waiting = false;
      const watchers = state.waitWatchers;
      state.waitWatchers = [];
      for (const watcher of watchers) watcher();
      const name = state.name;
      state.demo = null;
      const held = state.folderHeld;
      // The module is done; its files are in the browser's storage, and the
      // folder is free for the next run, in this tab or another.
      if (state.module) state.module.fraktalCloseStorage();
      releaseFolder();
      if (state.afterEnd) {
        const next = state.afterEnd;
        state.afterEnd = null;
        setTimeout(next, 0);
        return;
      }
      const message = !held ? name + ' läuft schon in einem anderen Tab dieses Browsers; dort weiterarbeiten oder es dort beenden.'
        : status === 0 ? '' : name + ' wurde mit Status ' + status + ' beendet.';
      setTimeout(() => showChooser(message), 0);
    },
  };

  // ---- keys ----

  // While a program runs, its keys go to it whatever has the focus: they
  // never press a button, move the focus (Tab) or make the browser go back
  // (Backspace). The browser keeps its shortcuts (with Ctrl, Alt or Meta),
  // F11 and F12 work as in the window, and a text field, should the page
  // ever show one, gets its own typing.

  function textAllowed(event) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (event.metaKey) return false;
    if (altGraph) return true;
    return !event.ctrlKey && !event.altKey;
  }

  // Tab reaches the program as in the window, where it types nothing.
  const CONTROL_KEYS = { Enter: '\r', Backspace: '\b', Escape: '\x1b', Tab: '' };

  // What the key types for the program ('' for nothing), or null when it is
  // not the program's.
  function programKey(event) {
    if (Object.prototype.hasOwnProperty.call(CONTROL_KEYS, event.key)) {
      if (event.key === 'Tab' && (event.ctrlKey || event.altKey || event.metaKey)) return null;
      return CONTROL_KEYS[event.key];
    }
    const characters = Array.from(event.key || '');
    if (characters.length !== 1 || !textAllowed(event)) return null;
    return characters[0];
  }

  function typingField(target) {
    if (!target || !target.tagName) return false;
    if (target.isContentEditable || target.tagName === 'TEXTAREA') return true;
    return target.tagName === 'INPUT' && !['button', 'checkbox', 'file', 'radio', 'range', 'reset', 'submit'].includes(target.type);
  }

  function typeKey(text) {
    if (state.replaying) return;
    state.typed += 1;
    if (state.demo) {
      demoKey(text);
      return;
    }
    state.keys.push(text);
    wakeProgram();
  }

  // The canvas has the keyboard again, after a button, the panel or a
  // dialogue of the page was used (not while the key panel's text field
  // types for the device's own keyboard).
  function focusProgram() {
    if (typingField(document.activeElement)) return;
    if (state.running && document.activeElement !== canvas) canvas.focus({ preventScroll: true });
  }

  window.addEventListener('keydown', (event) => {
    if (!state.running) return;
    if (event.key === 'F11' || event.key === 'F12') {
      event.preventDefault();
      if (event.repeat) return;
      if (event.key === 'F11') toggleFullScreen();
      else savePicture();
      return;
    }
    if (typingField(event.target)) return;
    const text = programKey(event);
    if (text === null) return;
    event.preventDefault();
    event.stopPropagation();
    if (text) typeKey(text);
    focusProgram();
  }, true);

  // A focused button acts on the release of Space and on Enter's keypress:
  // the program's keys do neither.
  for (const kind of ['keypress', 'keyup']) {
    window.addEventListener(kind, (event) => {
      if (!state.running || typingField(event.target) || programKey(event) === null) return;
      event.preventDefault();
      event.stopPropagation();
    }, true);
  }

  // A button or the panel used by mouse or touch hands the keyboard back.
  document.addEventListener('click', (event) => {
    if (state.running && event.target && event.target.closest && event.target.closest('#program')) {
      setTimeout(focusProgram, 0);
    }
  });

  // ---- the pointer: clicks answer the programs' point questions, as in
  // the window; moves are followed only while such a question waits ----

  function screenPixel(event) {
    const rect = canvas.getBoundingClientRect();
    if (rect.width <= 0 || rect.height <= 0) return null;
    const x = Math.floor((event.clientX - rect.left) * WIDTH / rect.width);
    const y = Math.floor((event.clientY - rect.top) * HEIGHT / rect.height);
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) return null;
    return { x, y };
  }

  function pointerEvent(text, replaceMove) {
    if (state.replaying) return;
    // Of the moves not yet taken only the last one matters.
    if (replaceMove && state.keys.length > 0 && state.keys[state.keys.length - 1].startsWith('\x02')) {
      state.keys[state.keys.length - 1] = text;
    } else {
      state.keys.push(text);
      if (!text.startsWith('\x02')) state.typed += 1;
    }
    wakeProgram();
  }

  canvas.addEventListener('mousemove', (event) => {
    if (!state.running || !state.followPointer) return;
    const pixel = screenPixel(event);
    if (pixel) pointerEvent('\x02' + pixel.x + ',' + pixel.y + ';', true);
  });
  canvas.addEventListener('mouseleave', () => {
    if (state.running && state.followPointer) pointerEvent('\x03', false);
  });
  canvas.addEventListener('mousedown', (event) => {
    canvas.focus();
    if (!state.running || event.button !== 0) return;
    const pixel = screenPixel(event);
    if (pixel) pointerEvent('\x01' + pixel.x + ',' + pixel.y + ';', false);
  });

  // ---- the screen ----

  // The picture's size and the panels' places: screen_layout.js.
  function fitScreen() {
    window.FraktalLayout.fit();
  }
  window.FraktalLayout.attach();
  window.FraktalTouchKeys.attach({ type: typeKey, changed: fitScreen });

  function toggleFullScreen() {
    const frame = $('screen-frame');
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (frame.requestFullscreen) {
      frame.requestFullscreen().catch(() => {
        $('status').textContent = 'Der Browser erlaubt hier kein Vollbild.';
      });
    }
    canvas.focus();
  }

  // What is shown, without cursor and input band: RGBA bytes, and the
  // console's rows when the text screen is shown.
  function snapshot() {
    const module = state.module;
    if (!module || !state.running) return null;
    const pointer = module._fraktal_snapshot();
    if (!pointer) return null;
    const rgba = new Uint8ClampedArray(module.HEAPU8.buffer, pointer, WIDTH * HEIGHT * 4).slice();
    const isText = module._fraktal_text_shown() !== 0;
    const text = module.UTF8ToString(module._fraktal_screen_text());
    return { rgba, isText, text };
  }

  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // As F12 in the window: a PNG of what is shown, with its recipe, and for
  // the text console also its rows as text.
  function savePicture() {
    const shot = snapshot();
    if (!shot) return;
    const recipe = recipeTexts();
    state.pictureNumber += 1;
    const stem = state.name + '-' + String(state.pictureNumber).padStart(3, '0');
    const picture = document.createElement('canvas');
    picture.width = WIDTH;
    picture.height = HEIGHT;
    picture.getContext('2d').putImageData(new ImageData(shot.rgba, WIDTH, HEIGHT), 0, 0);
    picture.toBlob((blob) => {
      if (!blob) {
        $('status').textContent = 'Das Bild konnte nicht gespeichert werden.';
        return;
      }
      blob.arrayBuffer().then((png) => {
        const marked = window.FraktalRecipe.pngWithTexts(new Uint8Array(png), recipe);
        download(new Blob([marked], { type: 'image/png' }), stem + '.png');
      });
      $('status').textContent = 'Gespeichert: ' + stem + '.png' + (shot.isText ? ' und ' + stem + '.txt' : '');
    }, 'image/png');
    if (shot.isText) download(new Blob([shot.text], { type: 'text/plain;charset=utf-8' }), stem + '.txt');
    canvas.focus();
  }

  // ---- recipes: what a saved picture and a link keep (recipe.js) ----

  // [keyword, text] of the picture's PNG chunks: the program, the keys it
  // has read as a key script, and the question it waits at.
  function recipeTexts() {
    const module = state.module;
    const texts = [['Programm', state.name], ['Tasten', module.UTF8ToString(module._fraktal_key_script())]];
    const waiting = module._fraktal_waiting_prompt();
    if (waiting) texts.push(['Wartet', module.UTF8ToString(waiting)]);
    const clock = module.UTF8ToString(module._fraktal_clock_readings());
    if (clock) texts.push(['Uhrzeit', clock]);
    return texts;
  }

  // "Link kopieren": the page's address with the program and its keys in
  // the fragment, on the clipboard (and shown, where the browser keeps the
  // clipboard to itself).
  function copyLink() {
    if (!state.running) return;
    const script = state.module.UTF8ToString(state.module._fraktal_key_script());
    const clock = state.module.UTF8ToString(state.module._fraktal_clock_readings());
    // The page's own address, without a query of its own (?programm=...).
    const page = window.location.href.split('#')[0].split('?')[0];
    const link = window.FraktalRecipe.linkFor(page, state.name, script, clock);
    state.lastLink = link;
    const fragment = link.slice(link.indexOf('#') + 1);
    if (fragment.length > window.FraktalRecipe.LINK_LIMIT) {
      $('status').textContent = 'Zu viele Tasten für einen Link (mehr als 64 KiB): speichern Sie das Bild.';
      return;
    }
    const shown = () => {
      $('status').textContent = 'Link zum Bild: ' + link;
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(() => {
        $('status').textContent = 'Link kopiert: ' + (link.length > 90 ? link.slice(0, 90) + ' …' : link);
      }, shown);
    } else {
      shown();
    }
    focusProgram();
  }

  function takeReplayKeys(max) {
    const characters = Array.from(state.replay);
    const taken = characters.slice(0, Math.max(1, max)).join('');
    state.replay = characters.slice(Math.max(1, max)).join('');
    return taken;
  }

  function replayEnded(missing) {
    state.replaying = false;
    const names = missing.split('\n').filter((name) => name);
    $('status').textContent = names.length === 0
      ? 'Das Bild aus dem Link ist da; das Programm nimmt jetzt Ihre Tasten.'
      : 'Der Link lädt ' + names.join(', ') + (names.length === 1 ? ', das' : ', die') +
        ' es im Ordner dieses Browsers nicht gibt: das Bild kann anders aussehen als beim Absender.';
  }

  // "Vorführen": the program starts again and its keys so far are typed at
  // reading speed, one whenever it waits and 0.6 s have passed, for a
  // projector; Space pauses and goes on, other keys wait for the end.
  const DEMO_KEY_MS = 600;

  function demonstrate() {
    if (!state.running || state.demo || state.replaying) return;
    const module = state.module;
    const keys = window.FraktalRecipe.keysOfScript(module.UTF8ToString(module._fraktal_key_script())) || '';
    const clock = module.UTF8ToString(module._fraktal_clock_readings());
    const name = state.name;
    // The new run takes the old one's entry of the tab's history.
    state.afterEnd = () => startProgram(name, '', clock, true).then(() => runDemo(Array.from(keys)));
    requestEnd();
  }

  async function runDemo(keys) {
    if (!state.running) return;
    const demo = { keys, typed: 0, paused: false, resume: null };
    state.demo = demo;
    const over = () => !state.running || state.demo !== demo;
    $('status').textContent = 'Vorführung: eine Taste alle 0,6 s; die Leertaste hält an.';
    for (const key of keys) {
      await nextWait();
      await new Promise((resolve) => setTimeout(resolve, DEMO_KEY_MS));
      while (demo.paused && !over()) await new Promise((resolve) => { demo.resume = resolve; });
      if (over()) return;
      state.waiting = false;
      state.keys.push(key);
      demo.typed += 1;
      wakeProgram();
    }
    await nextWait();
    if (over()) return;
    state.demo = null;
    $('status').textContent = 'Die Vorführung ist zu Ende; das Programm nimmt jetzt Ihre Tasten.';
  }

  function demoKey(text) {
    const demo = state.demo;
    if (text !== ' ') return;
    demo.paused = !demo.paused;
    $('status').textContent = demo.paused
      ? 'Vorführung angehalten: weiter mit der Leertaste.'
      : 'Vorführung: eine Taste alle 0,6 s; die Leertaste hält an.';
    if (!demo.paused && demo.resume) {
      const resume = demo.resume;
      demo.resume = null;
      resume();
    }
  }

  // The page opened with #PROGRAM:KEYS starts that program and replays the
  // keys; any other fragment is refused in the chooser.
  function startFromLink() {
    const fragment = window.location.hash.slice(1);
    const programs = (window.FRAKTAL_PROGRAMS || []).map((program) => program.name);
    const link = window.FraktalRecipe.parseFragment(fragment, programs);
    if (!link) return;
    // Taken once: a reload starts at the chooser, not at the link again.
    window.history.replaceState(null, '', window.location.pathname + window.location.search);
    if (link.refusal) {
      $('chooser-message').textContent = link.refusal;
      return;
    }
    startProgram(link.program, link.keys, link.clock);
  }

  // ---- the files ----

  function folder() {
    return STORAGE_ROOT + '/' + state.name;
  }

  function listFiles() {
    const module = state.module;
    if (!module) return [];
    const FS = module.FS;
    let names = [];
    try {
      names = FS.readdir(folder());
    } catch (error) {
      return [];
    }
    const files = [];
    for (const name of names) {
      if (name.startsWith('.')) continue;  // the lock and temporary files
      try {
        const stat = FS.stat(folder() + '/' + name);
        if (FS.isFile(stat.mode)) files.push({ name, size: stat.size, kept: module.fraktalKeptName(name) });
      } catch (error) { /* gone meanwhile */ }
    }
    files.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    return files;
  }

  function sizeText(bytes) {
    if (bytes < 1024) return bytes + ' B';
    if (bytes < 1024 * 1024) return (bytes / 1024).toFixed(1).replace('.', ',') + ' KB';
    return (bytes / (1024 * 1024)).toFixed(1).replace('.', ',') + ' MB';
  }

  // The listing the Dateien panel shows; it is built again only when the
  // folder has changed (the panel is looked at on every key wait).
  let shownListing = null;

  function showFiles() {
    const files = listFiles();
    const listing = files.map((file) => file.name + '/' + file.size).join('\n');
    if (listing === shownListing) return;
    shownListing = listing;
    const body = $('file-table').querySelector('tbody');
    body.textContent = '';
    for (const file of files) {
      const row = document.createElement('tr');
      const name = document.createElement('td');
      name.className = 'name';
      name.textContent = file.name;
      const size = document.createElement('td');
      size.className = 'size';
      size.textContent = sizeText(file.size);
      if (!file.kept) {
        // A scratch file: in the tab's memory for this run only.
        name.title = 'Hilfsdatei: nur für diesen Lauf, der Browser bewahrt sie nicht auf';
        name.textContent = file.name + ' (nur für diesen Lauf)';
      }
      const action = document.createElement('td');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Herunterladen';
      button.addEventListener('click', () => downloadFile(file.name));
      action.appendChild(button);
      row.append(name, size, action);
      body.appendChild(row);
    }
    $('files-empty').hidden = files.length > 0;
  }

  function readFile(name) {
    return state.module.FS.readFile(folder() + '/' + name);
  }

  function downloadFile(name) {
    try {
      download(new Blob([readFile(name)], { type: 'application/octet-stream' }), name);
    } catch (error) {
      $('files-message').textContent = name + ' lässt sich nicht lesen.';
    }
    canvas.focus();
  }

  function syncFiles() {
    return new Promise((resolve) => {
      state.module.fraktalSyncStorage((error) => resolve(error || null));
    });
  }

  // A file of the user's computer into the program's folder, under its
  // own name (a plain name: no folders).
  // Why the panel may not change the folder now: another tab runs the
  // program in it. Empty when it may.
  function folderRefusal() {
    return state.folderHeld ? ''
      : 'Der Ordner ' + state.name + ' wird gerade in einem anderen Tab benutzt: dort ändern oder das Programm dort beenden.';
  }

  // Why a file cannot come in under this name (the names the programs can
  // type); empty when it can.
  function uploadRefusal(name) {
    const module = state.module;
    // Straight into the module: it may be suspended in a key wait.
    // Counted, not ended by a NUL: a NUL in the name is refused too.
    const length = module.lengthBytesUTF8(name);
    const bytes = module._malloc(length + 1);
    let reason = '';
    try {
      module.stringToUTF8(name, bytes, length + 1);
      reason = module.UTF8ToString(module._fraktal_upload_refusal(bytes, length));
    } finally {
      module._free(bytes);
    }
    if (reason) return reason;
    if (!module.fraktalKeptName(name)) return 'So heißt eine Hilfsdatei der Programme, die der Browser nicht aufbewahrt.';
    return '';
  }

  async function uploadFile(file) {
    const refusedFolder = folderRefusal();
    if (refusedFolder) {
      $('files-message').textContent = refusedFolder;
      return;
    }
    const name = file.name.replace(/[\\/]/g, '_');
    const refusal = uploadRefusal(name);
    if (refusal) {
      $('files-message').textContent = 'Nicht hochgeladen: ' + refusal;
      return;
    }
    const FS = state.module.FS;
    const path = folder() + '/' + name;
    if (listFiles().some((existing) => existing.name === name) &&
        !window.confirm(name + ' gibt es schon. Durch die hochgeladene Datei ersetzen?')) {
      $('files-message').textContent = name + ' bleibt, wie es war.';
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const temporary = folder() + '/.hochladen-' + Date.now();
    try {
      FS.writeFile(temporary, bytes);
      FS.rename(temporary, path);
    } catch (error) {
      try { FS.unlink(temporary); } catch (ignored) { /* not there */ }
      $('files-message').textContent = name + ' konnte nicht geschrieben werden.';
      return;
    }
    // A refused sync has put the folder back as it was.
    const error = await syncFiles();
    $('files-message').textContent = !error
      ? name + ' hochgeladen (' + sizeText(bytes.length) + ').'
      : error.name === 'QuotaExceededError'
        ? name + ' ist nicht hochgeladen: der Speicher des Browsers ist voll.'
        : name + ' ist nicht hochgeladen: der Browser hat es nicht gespeichert (' + error + ').';
    showFiles();
  }

  async function emptyFolder() {
    const refusedFolder = folderRefusal();
    if (refusedFolder) {
      $('files-message').textContent = refusedFolder;
      return;
    }
    const files = listFiles();
    if (files.length === 0) {
      $('files-message').textContent = 'Der Ordner ist schon leer.';
      return;
    }
    if (!window.confirm('Alle ' + files.length + ' Dateien von ' + state.name + ' löschen? Das lässt sich nicht rückgängig machen.')) {
      canvas.focus();
      return;
    }
    for (const file of files) {
      try { state.module.FS.unlink(folder() + '/' + file.name); } catch (error) { /* gone meanwhile */ }
    }
    const error = await syncFiles();
    $('files-message').textContent = error ? 'Nichts gelöscht: der Browser hat es nicht gespeichert (' + error + ').' : 'Der Ordner ist leer.';
    showFiles();
    canvas.focus();
  }

  // ---- the folder of a run, one tab at a time ----

  // A run holds its program's folder through the browser's locks for its
  // whole run: every tab and window of this browser sees them, and the
  // browser drops a closed tab's. Resolves true when this tab has it, false
  // when another tab runs the program. A browser without Web Locks (an
  // address that is not https or this computer) cannot tell: the run goes
  // on unlocked, as on a file system without locks.
  function takeFolder(name) {
    state.releaseFolder = null;
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request('fraktale/' + name, { ifAvailable: true }, (lock) => {
        if (!lock) {
          resolve(false);
          return undefined;
        }
        return new Promise((release) => {
          state.releaseFolder = release;
          resolve(true);
        });
      }).catch(() => resolve(true));
    });
  }

  function releaseFolder() {
    const release = state.releaseFolder;
    state.releaseFolder = null;
    if (release) release();
  }

  // What the program's files may take of the tab's memory: a quarter of the
  // device's memory as the browser tells it, or 1 GiB where it does not.
  function memoryBudget() {
    const gigabytes = Number(navigator.deviceMemory);
    return gigabytes > 0 ? gigabytes * 1024 * 1024 * 1024 / 4 : 1024 * 1024 * 1024;
  }

  // The memory the tab's files take (what their buffers hold, which grows
  // ahead of the file).
  function filesInMemory() {
    const module = state.module;
    if (!module) return 0;
    const FS = module.FS;
    let total = 0;
    const walk = (path) => {
      let names = [];
      try { names = FS.readdir(path); } catch (error) { return; }
      for (const name of names) {
        if (name === '.' || name === '..') continue;
        let node;
        try { node = FS.lookupPath(path + '/' + name).node; } catch (error) { continue; }
        if (FS.isDir(node.mode)) walk(path + '/' + name);
        else if (FS.isFile(node.mode)) total += Math.max(node.usedBytes || 0, node.contents ? node.contents.length : 0);
      }
    };
    walk(STORAGE_ROOT);
    return total;
  }

  // ---- starting and ending programs ----

  const loadedScripts = {};

  function loadScript(name) {
    if (!loadedScripts[name]) {
      loadedScripts[name] = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = name + '.js';
        script.onload = resolve;
        script.onerror = () => reject(new Error(name + '.js fehlt'));
        document.head.appendChild(script);
      });
    }
    return loadedScripts[name];
  }

  // The module with threads (PROGRAM-threads.js) where the program has one
  // and the page may use threads: the browser gives shared memory only to
  // a cross-origin-isolated page (served with the headers
  // Cross-Origin-Opener-Policy: same-origin and
  // Cross-Origin-Embedder-Policy: require-corp). Else the one without.
  function withThreads(name) {
    return self.crossOriginIsolated === true && typeof SharedArrayBuffer === 'function' &&
      (window.FRAKTAL_THREADED_PROGRAMS || []).includes(name);
  }

  // replay: keys the program replays first (a link), as fast as it takes
  // them; clock: the times of day it reads first; inHistory: the tab's
  // history is at the run's entry already (Forward).
  async function startProgram(name, replay, clock, inHistory) {
    if (state.running || state.starting) return;
    state.starting = true;
    $('chooser-message').textContent = name + ' wird geladen …';
    try {
      const threads = withThreads(name);
      state.threads = threads;
      await loadScript(threads ? name + '-threads' : name);
      const module = await window['fraktal_' + name + (threads ? '_threads' : '')]({
        fraktalPage: hooks,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
      });
      const held = await takeFolder(name);
      try {
        // The folder as the storage has it now, whatever an earlier run of
        // this tab or another left; a tab without the folder reads nothing.
        if (held) {
          await new Promise((resolve, reject) => {
            module.fraktalMountStorage((error) => (error ? reject(error) : resolve()));
          });
        }
      } catch (error) {
        releaseFolder();
        throw error;
      }
      state.folderHeld = held;
      state.name = name;
      state.module = module;
      state.keys = [];
      state.endRequest = false;
      state.running = true;
      state.pictureNumber = 0;
      state.replay = replay || '';
      state.replayClock = clock || '';
      state.demo = null;
      state.replaying = state.replay.length > 0;
      state.presents = 0;
      $('chooser').hidden = true;
      $('program').hidden = false;
      state.shownTitle = '';
      state.followPointer = false;
      $('progress').hidden = true;
      showTitle();
      $('files-folder').textContent = held ? 'Ordner ' + name + ' im Speicher dieses Browsers'
        : 'Der Ordner ' + name + ' gehört gerade einem anderen Tab.';
      $('status').textContent = '';
      $('files-message').textContent = '';
      $('chooser-message').textContent = '';
      if (state.replaying) $('status').textContent = 'Die Tasten des Links werden abgespielt …';
      $('program').classList.remove('files-open');
      window.FraktalTouchKeys.programStarted();
      fitScreen();
      showFiles();
      canvas.focus();
      if (!inHistory) enterHistory(name);
      module.callMain([]);
    } catch (error) {
      state.running = false;
      releaseFolder();
      $('chooser-message').textContent = name + ' konnte nicht gestartet werden: ' + error;
    } finally {
      state.starting = false;
    }
  }

  function requestEnd() {
    if (!state.running) return;
    state.endRequest = true;
    wakeProgram();
  }

  function showChooser(message) {
    leaveHistory();
    state.module = null;
    state.name = null;
    $('program').hidden = true;
    $('chooser').hidden = false;
    $('title').textContent = 'Fraktale Geometrie';
    document.title = 'Fraktale Geometrie';
    $('chooser-message').textContent = message || '';
    const first = $('program-list').querySelector('button');
    if (first) first.focus();
  }

  // Each program by its German name, with its icon (drawn by the program
  // itself when the page was built) and its line; the program's own name
  // small beside the German one.
  function buildChooser() {
    const list = $('program-list');
    for (const program of window.FRAKTAL_PROGRAMS || []) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.program = program.name;
      const icon = document.createElement('img');
      icon.className = 'icon';
      icon.src = program.icon;
      icon.alt = '';
      icon.width = 96;
      icon.height = 96;
      const text = document.createElement('span');
      text.className = 'text';
      const heading = document.createElement('span');
      heading.className = 'heading';
      const title = document.createElement('span');
      title.className = 'title';
      title.textContent = program.title;
      const name = document.createElement('span');
      name.className = 'name';
      name.textContent = program.name;
      heading.append(title, ' ', name);
      const description = document.createElement('span');
      description.className = 'description';
      description.textContent = program.description;
      text.append(heading, description);
      button.append(icon, text);
      button.addEventListener('click', () => startProgram(program.name, ''));
      item.appendChild(button);
      list.appendChild(item);
    }
  }

  // The app's shortcuts (manifest.webmanifest) open the page as
  // index.html?programm=NAME.
  function startAskedProgram() {
    const asked = new URLSearchParams(window.location.search).get('programm');
    if ((window.FRAKTAL_PROGRAMS || []).some((program) => program.name === asked)) startProgram(asked, '');
  }

  $('save-picture').addEventListener('click', savePicture);
  $('copy-link').addEventListener('click', copyLink);
  $('demonstrate').addEventListener('click', demonstrate);
  $('full-screen').addEventListener('click', toggleFullScreen);
  $('end-program').addEventListener('click', requestEnd);
  $('upload').addEventListener('change', (event) => {
    const file = event.target.files && event.target.files[0];
    event.target.value = '';
    if (file) uploadFile(file).finally(() => canvas.focus());
  });
  $('empty-folder').addEventListener('click', emptyFolder);

  // ---- leaving: a question while a program runs ----

  // A reload or a closed tab asks first.
  window.addEventListener('beforeunload', (event) => {
    if (!state.running) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // A run is an entry of the tab's history: Back ends the program (after
  // the question) and shows the chooser; Forward starts it again.
  let historyPops = 0;  // the page's own steps back, not the user's

  function enterHistory(name) {
    history.pushState({ fraktalProgram: name }, '');
  }

  function leaveHistory() {
    if (history.state && history.state.fraktalProgram) {
      historyPops += 1;
      history.back();
    }
  }

  function leaveQuestion(name) {
    return name + ' läuft. Wenn die Seite es verlässt, endet es: was nicht gespeichert ist, geht verloren. Beenden?';
  }

  window.addEventListener('popstate', (event) => {
    if (historyPops > 0) {
      historyPops -= 1;
      return;
    }
    const program = event.state && event.state.fraktalProgram;
    if (state.running) {
      if (program === state.name) return;
      if (window.confirm(leaveQuestion(state.name))) {
        requestEnd();
      } else {
        enterHistory(state.name);
        focusProgram();
      }
    } else if (program && !state.starting) {
      // Forward to a run: the program starts again, in this entry.
      startProgram(program, '', null, true);
    }
  });

  // A reload keeps the entry of the run it ended: back to the chooser's.
  if (history.state && history.state.fraktalProgram) history.replaceState(null, '');

  buildChooser();
  showChooser('');
  // A link's fragment (its keys) first; else the app's shortcut.
  if (window.location.hash.length > 1) startFromLink();
  else startAskedProgram();
  // A link opened in this tab again (only the fragment changes).
  window.addEventListener('hashchange', () => {
    if (!state.running) startFromLink();
    else $('status').textContent = 'Ein Link öffnet sein Programm, wenn keines läuft: erst dieses beenden.';
  });

  // ---- for the browser test: typing as a user does, one key whenever
  // the program asks for one, and reading what is shown ----

  // Resolves when the program asks for a key: it waits for one, or a
  // polling loop found none (with no typed key still on its way); or ends.
  function nextWait() {
    return new Promise((resolve) => {
      if (!state.running || (state.waiting && state.keys.length === 0)) resolve();
      else state.waitWatchers.push(resolve);
    });
  }

  const KEY_NAMES = { '\r': 'Enter', '\b': 'Backspace', '\x1b': 'Escape' };

  window.fraktalPage = {
    startProgram,
    requestEnd,
    snapshot,
    listFiles,
    readFile: (name) => Array.from(readFile(name)),
    filesInMemory,
    state: () => ({ name: state.name, running: state.running, waiting: state.waiting, replaying: state.replaying,
                   presents: state.presents, typed: state.typed,
                   demo: state.demo && { typed: state.demo.typed, total: state.demo.keys.length, paused: state.demo.paused } }),
    lastLink: () => state.lastLink || null,
    layout: () => window.FraktalLayout.current(),
    withThreads,
    // Whether the running program is the module with threads.
    runsWithThreads: () => state.running && state.threads === true,
    nextWait,
    // Types the keys one at a time, each when the program waits for a key;
    // resolves with the milliseconds from the first key to the wait after
    // the last one (or to the program's end).
    // timings, when given, gets lastKey: the milliseconds from the last
    // key to the wait after it, less the time the program spent in waits
    // of its own meanwhile (pauses, which a headless run does not take).
    async typeWhenAsked(keys, timings) {
      await nextWait();
      const start = performance.now();
      let lastKey = start;
      let waitedBefore = state.waitedMs;
      for (const key of Array.from(keys)) {
        await nextWait();
        if (!state.running) break;
        state.waiting = false;
        lastKey = performance.now();
        waitedBefore = state.waitedMs;
        document.dispatchEvent(new KeyboardEvent('keydown', { key: KEY_NAMES[key] || key, bubbles: true }));
      }
      await nextWait();
      const end = performance.now();
      if (timings) timings.lastKey = end - lastKey - (state.waitedMs - waitedBefore);
      return end - start;
    },
  };
})();
