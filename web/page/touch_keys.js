// Typing without a keyboard: a panel of the keys the programs read (digits,
// . , - and the letters with the umlauts and ß, Space, Enter, Backspace,
// Esc), each key at least 44 CSS px for a finger, and a text field that
// brings up the device's own keyboard and passes every character it types
// to the program. The button "Tastatur" shows and hides the panel; on a
// touch screen it is shown when a program starts.
'use strict';

window.FraktalTouchKeys = (function () {
  // The rows of the panel (as on a German keyboard), then the shift key and
  // the keys below: [label, what it types, its name for a screen reader].
  const ROWS = [
    '1234567890.,-',
    'qwertzuiopüß',
    'asdfghjklöä',
    'yxcvbnm',
  ];
  const SPECIAL = [
    ['Esc', '\x1b', 'Escape'],
    ['Leertaste', ' ', 'Leertaste'],
    ['⌫', '\b', 'Rückschritt'],
    ['Enter ↵', '\r', 'Enter'],
  ];

  const $ = (id) => document.getElementById(id);
  let type = () => {};
  let changed = () => {};
  let shifted = false;
  let sent = 0;  // keys passed on, for the browser test

  function send(text) {
    for (const character of Array.from(text)) {
      sent += 1;
      type(character);
    }
  }

  function keyButton(label, text, name, className) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'key' + (className ? ' ' + className : '');
    button.textContent = label;
    if (name) button.setAttribute('aria-label', name);
    if (text !== null) button.dataset.key = text;
    // A tap on a key leaves the focus where it is (the device keyboard of
    // the text field stays open).
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    return button;
  }

  function showShift() {
    for (const button of $('touch-keys').querySelectorAll('button.letter')) {
      const letter = button.dataset.letter;
      const text = shifted && letter !== 'ß' ? letter.toUpperCase() : letter;
      button.textContent = text;
      button.dataset.key = text;
    }
    $('touch-shift').setAttribute('aria-pressed', shifted ? 'true' : 'false');
  }

  function build() {
    const panel = $('touch-keys');
    const keys = document.createElement('div');
    keys.className = 'keys';
    const rows = [];
    for (const row of ROWS) {
      const line = document.createElement('div');
      line.className = 'key-row';
      for (const character of Array.from(row)) {
        const letter = /[a-zäöüß]/.test(character);
        const button = keyButton(character, character, null, letter ? 'letter' : '');
        if (letter) button.dataset.letter = character;
        line.appendChild(button);
      }
      rows.push(line);
    }
    const shift = keyButton('⇧', null, 'Großbuchstaben', 'wide');
    shift.id = 'touch-shift';
    shift.addEventListener('click', () => {
      shifted = !shifted;
      showShift();
    });
    rows[rows.length - 1].prepend(shift);
    const last = document.createElement('div');
    last.className = 'key-row';
    for (const [label, text, name] of SPECIAL) {
      last.appendChild(keyButton(label, text, name, { ' ': 'space', '\r': 'wide enter' }[text] || 'wide'));
    }
    rows.push(last);
    keys.append(...rows);
    keys.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (!button || button.dataset.key === undefined) return;
      send(button.dataset.key);
      if (shifted && button.classList.contains('letter')) {
        shifted = false;
        showShift();
      }
    });
    panel.appendChild(keys);

    // The device's own keyboard, through a text field that stays empty.
    const label = document.createElement('label');
    label.className = 'device-keys';
    label.textContent = 'Gerätetastatur: ';
    const field = document.createElement('input');
    field.type = 'text';
    field.id = 'device-keys';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('autocorrect', 'off');
    field.setAttribute('enterkeyhint', 'done');
    field.placeholder = 'hier tippen';
    label.appendChild(field);
    panel.insertBefore(label, keys);
    watchField(field);
    showShift();
  }

  function watchField(field) {
    const flush = () => {
      const text = field.value;
      field.value = '';
      if (text) send(text);
    };
    field.addEventListener('keydown', (event) => {
      const control = { Enter: '\r', Escape: '\x1b', Backspace: '\b' }[event.key];
      if (control === undefined || event.isComposing) return;
      event.preventDefault();
      flush();
      send(control);
    });
    field.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'deleteContentBackward' && field.value === '') {
        event.preventDefault();
        send('\b');
      }
    });
    field.addEventListener('input', (event) => {
      if (!event.isComposing) flush();
    });
    field.addEventListener('compositionend', flush);
  }

  function show(visible) {
    const panel = $('touch-keys');
    panel.hidden = !visible;
    $('show-keys').setAttribute('aria-pressed', visible ? 'true' : 'false');
    changed();
  }

  function touchScreen() {
    return navigator.maxTouchPoints > 0 && window.matchMedia('(any-pointer: coarse)').matches;
  }

  // hooks.type(character): a key for the program; hooks.changed(): the
  // panel was shown or hidden.
  function attach(hooks) {
    type = hooks.type;
    changed = hooks.changed;
    build();
    $('show-keys').addEventListener('click', () => show($('touch-keys').hidden));
  }

  // A program starts: the panel is there on a touch screen.
  function programStarted() {
    shifted = false;
    showShift();
    show(touchScreen());
  }

  return { attach, programStarted, show, sent: () => sent };
})();
