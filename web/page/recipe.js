// Recipes of pictures in the page: a saved picture keeps the program and
// the keys it has read (PNG text chunks, as F12 in the window writes
// them), and a link #PROGRAM:KEYS opens the page at that picture. The keys
// are a key script as fraktale-bild reads it: \r Enter, \e Escape,
// \b Backspace, \\ a backslash, a line break Enter.
'use strict';

window.FraktalRecipe = (function () {
  const LINK_LIMIT = 64 * 1024;  // characters of a link's fragment

  const CRC_TABLE = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let crc = 0xFFFFFFFF;
    for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xFF] ^ (crc >>> 8);
    return (crc ^ 0xFFFFFFFF) >>> 0;
  }

  // The text's Latin-1 bytes, or null when a character has none (or is a
  // control character other than the line break).
  function latin1(text) {
    const bytes = [];
    for (const character of text) {
      const code = character.codePointAt(0);
      if (!(code === 10 || (code >= 0x20 && code <= 0x7F) || (code >= 0xA0 && code <= 0xFF))) return null;
      bytes.push(code);
    }
    return bytes;
  }

  function chunk(type, data) {
    const out = new Uint8Array(12 + data.length);
    const view = new DataView(out.buffer);
    view.setUint32(0, data.length);
    for (let i = 0; i < 4; i++) out[4 + i] = type.charCodeAt(i);
    out.set(data, 8);
    view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
    return out;
  }

  // The PNG with the texts ([keyword, text] pairs) right after its header:
  // a text with a Latin-1 form as tEXt, which every tool shows, any other
  // as uncompressed UTF-8 iTXt; no pixel changes.
  function pngWithTexts(png, texts) {
    const headerEnd = 8 + 8 + 13 + 4;
    const parts = [png.subarray(0, headerEnd)];
    for (const [keyword, text] of texts) {
      const key = Array.from(keyword, (c) => c.charCodeAt(0));
      const plain = latin1(text);
      if (plain) {
        parts.push(chunk('tEXt', Uint8Array.from([...key, 0, ...plain])));
      } else {
        parts.push(chunk('iTXt', Uint8Array.from([...key, 0, 0, 0, 0, 0, ...new TextEncoder().encode(text)])));
      }
    }
    parts.push(png.subarray(headerEnd));
    const out = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of parts) {
      out.set(part, at);
      at += part.length;
    }
    return out;
  }

  // The keys of a key script (Enter "\r", Escape "\x1b", Backspace "\b"),
  // or null for a backslash form no program knows.
  function keysOfScript(script) {
    let keys = '';
    for (let i = 0; i < script.length; i++) {
      const c = script[i];
      if (c === '\n') {
        keys += '\r';
      } else if (c !== '\\') {
        keys += c;
      } else {
        const next = script[++i];
        if (next === 'r') keys += '\r';
        else if (next === 'e') keys += '\x1b';
        else if (next === 'b') keys += '\b';
        else if (next === '\\') keys += '\\';
        else return null;
      }
    }
    return keys;
  }

  // The address of the page at the picture: #PROGRAM:KEYS, and :CLOCK when
  // the program read the time of day (its random numbers' seed). Nothing
  // of it goes to a server.
  function linkFor(pageAddress, program, script, clock) {
    return pageAddress.split('#')[0] + '#' + program + ':' + encodeURIComponent(script) + (clock ? ':' + clock : '');
  }

  // A link's fragment (without "#"): {program, keys, clock}, {refusal} with
  // the German reason, or null when it is empty.
  function parseFragment(fragment, programs) {
    if (!fragment) return null;
    if (fragment.length > LINK_LIMIT) {
      return { refusal: 'Der Link ist länger als 64 KiB; er wird nicht abgespielt.' };
    }
    const colon = fragment.indexOf(':');
    const program = colon < 0 ? fragment : fragment.slice(0, colon);
    if (!programs.includes(program)) {
      const shown = program.length > 40 ? program.slice(0, 40) + '…' : program;
      return { refusal: 'Der Link nennt kein Programm dieser Seite: „' + shown + '“.' };
    }
    const rest = colon < 0 ? '' : fragment.slice(colon + 1);
    const clockAt = rest.indexOf(':');
    const clock = clockAt < 0 ? '' : rest.slice(clockAt + 1);
    if (!/^(\d{1,15}(,\d{1,15})*)?$/.test(clock)) {
      return { refusal: 'Der Link für ' + program + ' ist beschädigt (seine Uhrzeiten sind nicht lesbar).' };
    }
    let script = '';
    try {
      script = decodeURIComponent(clockAt < 0 ? rest : rest.slice(0, clockAt));
    } catch (error) {
      return { refusal: 'Der Link für ' + program + ' ist beschädigt (seine Tasten sind nicht lesbar).' };
    }
    const keys = keysOfScript(script);
    if (keys === null) {
      return { refusal: 'Der Link für ' + program + ' enthält einen Rückstrich, den kein Programm kennt (nur \\r, \\e, \\b, \\\\).' };
    }
    return { program, keys, clock };
  }

  return { LINK_LIMIT, pngWithTexts, keysOfScript, linkFor, parseFragment };
})();
