// vantole in JavaScript: the lookup and the checker of the command-line tools, run from their
// WebAssembly build on the writer's own machine. Works in a browser and under Node.
import createEngine from './vantole-engine.js';

const files = ['vantole-engine.wasm', 'vantole.dat', 'vantole.frq'];

// The bytes of a file beside this one: fetched in a browser, read from the disk under Node
// (whose fetch reads no file: URL).
async function readBeside(name, base) {
  const url = new URL(name, base);
  if (url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return new Uint8Array(await readFile(url));
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The UTF-8 bytes of a JavaScript string; a lone surrogate becomes U+FFFD, one UTF-16 unit for
// one, so that the offsets counted in the bytes map back to the string.
const encoder = new TextEncoder();

// The engine's arguments for a check of `text`.
function request(text, { format = 'text', tonePlacement = '', words = [], file = '<stdin>' } = {}) {
  const ownWords = Array.isArray(words) ? words.join('\n') : String(words);
  return [encoder.encode(String(text)), format, tonePlacement, ownWords, file];
}

// The engine's JSON answer, or its refusal thrown.
function answer(json) {
  const parsed = JSON.parse(json);
  if (parsed.error) throw new Error(parsed.error);
  return parsed;
}

// Loads the engine and the dictionary; `base` is where the files are (this module's folder).
// Resolves to { lookup, lookupJson, check, fix }.
export async function load({ base = import.meta.url } = {}) {
  const [wasmBinary, dictionary, frequencies] = await Promise.all(
    files.map((name) => readBeside(name, base)),
  );
  const engine = await createEngine({ wasmBinary });
  // The engine reads its data as the tools do, from files: here the module's own memory.
  engine.FS.writeFile('/vantole.dat', dictionary);
  engine.FS.writeFile('/vantole.frq', frequencies);
  // One engine for the module's lifetime: its data are kept until the page goes.
  const session = new engine.Engine();
  const trouble = session.load('/vantole.dat');
  if (trouble) throw new Error(`vantole.dat: ${trouble}`);

  return {
    // The lines vantole-lookup prints for the word (typed in Unicode or with the mark keys:
    // ma? is mả); null when it holds a character that cannot be typed.
    lookup(word) {
      return JSON.parse(session.lookupLines(String(word)));
    },
    // What vantole-lookup --json prints for the word, as an object; null as for lookup.
    lookupJson(word) {
      return JSON.parse(session.lookupJson(String(word)));
    },
    // The findings of vantole-check --json for the text, each with utf16_offset and
    // end_utf16_offset, where the syllable stands in the string, and replaceable: whether
    // writing the suggestion there changes nothing else. options: format ('text',
    // 'markdown', 'html' or 'tex'), tonePlacement ('old' or 'new'), words (the user's own
    // spellings, an array or one a line), file (the name the findings give, '<stdin>' unless
    // told).
    check(text, options) {
      return answer(session.check(...request(text, options))).findings;
    },
    // The text with the strong findings' fixes written in, as vantole-check --fix writes them.
    fix(text, options) {
      return answer(session.fix(...request(text, options).slice(0, 4))).text;
    },
  };
}
