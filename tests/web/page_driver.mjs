// Drives the editor's page (build/web, scripts/web.sh) in Debian's
// chromium, headless, through puppeteer-core: serves the page on
// 127.0.0.1, opens it in a fresh browser, types keys by the names the
// window sessions use (tests/window/session_script.h), reads the canvas
// back at the frame's own size, and catches the page's downloads.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromium = process.env.MORVETHA_CHROMIUM ?? '/usr/bin/chromium';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the files of one folder on 127.0.0.1; resolves to the server and
// its address.
export async function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

// A fresh browser with a profile of its own, removed again by close().
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvetha-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, userDataDir: profile, args, headless: true,
    defaultViewport: { width: 1600, height: 800 } });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Serves the page folder, opens a fresh browser, runs the test `body`
// with them and ends the process: status 0 when it passed, 1 with its
// failure's message when it threw.
export async function runBrowserTest(pageFolder, body) {
  const { server, address } = await serve(path.resolve(pageFolder));
  const { browser, close } = await launch();
  let failed = false;
  try {
    await body(browser, address);
  } catch (error) {
    console.error(`FAIL: ${error.message}`);
    failed = true;
  } finally {
    await close();
    server.close();
  }
  process.exit(failed ? 1 : 0);
}

// The page's downloads, each saved under its own id in `folder` and known
// by the name the page gave it, in the order they finished.
export class Downloads {
  constructor(folder) {
    this.folder = folder;
    this.names = new Map();
    this.done = [];
  }

  async watch(page, context) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior',
      { behavior: 'allowAndName', downloadPath: this.folder, eventsEnabled: true, browserContextId: context.id });
    session.on('Browser.downloadWillBegin', (event) => this.names.set(event.guid, event.suggestedFilename));
    session.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed') this.done.push({ name: this.names.get(event.guid), file: path.join(this.folder, event.guid) });
    });
  }

  // The bytes of the next finished download after the first `seen`, once
  // there is one within `timeoutMs`; null when none came.
  async next(seen, timeoutMs = 10000) {
    const end = Date.now() + timeoutMs;
    while (this.done.length <= seen && Date.now() < end) await sleep(50);
    if (this.done.length <= seen) return null;
    const download = this.done[seen];
    return { name: download.name, bytes: fs.readFileSync(download.file) };
  }
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Opens the page and waits until the editor has drawn its first frame.
export async function openPage(page, address) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await page.waitForFunction(() => window.Module?.figures?.firstFrameMs != null, { timeout: 30000 });
  return errors;
}

// The window sessions' key names (xdotool's) as the browser names them.
const keyNames = {
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Page_Up: 'PageUp',
  Page_Down: 'PageDown', Return: 'Enter', BackSpace: 'Backspace', Print: 'PrintScreen',
};
const modifierNames = { alt: 'Alt', ctrl: 'Control', shift: 'Shift' };

export async function pressKey(page, name) {
  const parts = name.split('+');
  const key = parts.pop();
  for (const modifier of parts) await page.keyboard.down(modifierNames[modifier]);
  await page.keyboard.press(keyNames[key] ?? key);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifierNames[modifier]);
}

// Waits until the canvas shows one of the pictures (PNG files of the
// frame at its own size), every frame pixel as a whole square block of the
// canvas. Resolves to null when it does within `timeoutMs`, else to what
// was last wrong.
export async function waitForFrame(page, pngs, timeoutMs = 10000) {
  return page.evaluate(async (encoded, timeoutMs) => {
    const pictures = [];
    for (const base64 of encoded) {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      pictures.push({ width: image.width, height: image.height, rgba: context.getImageData(0, 0, image.width, image.height).data });
    }
    const canvas = document.getElementById('screen');
    const difference = (picture) => {
      const scale = canvas.width / picture.width;
      if (!Number.isInteger(scale) || canvas.height !== picture.height * scale) {
        return `the canvas is ${canvas.width} x ${canvas.height}, no whole scale of ${picture.width} x ${picture.height}`;
      }
      const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      for (let y = 0; y < canvas.height; ++y) {
        for (let x = 0; x < canvas.width; ++x) {
          const at = (y * canvas.width + x) * 4;
          const expected = (Math.floor(y / scale) * picture.width + Math.floor(x / scale)) * 4;
          for (let c = 0; c < 3; ++c) {
            if (shown[at + c] !== picture.rgba[expected + c]) {
              return `canvas pixel ${x},${y} is ${shown.slice(at, at + 3).join(',')}, ` +
                `frame pixel ${Math.floor(x / scale)},${Math.floor(y / scale)} is ${picture.rgba.slice(expected, expected + 3).join(',')}`;
            }
          }
        }
      }
      return null;
    };
    const end = performance.now() + timeoutMs;
    let last = 'not looked at';
    for (;;) {
      for (const picture of pictures) {
        last = difference(picture);
        if (last === null) return null;
      }
      if (performance.now() > end) return last;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }, pngs.map((png) => Buffer.from(png).toString('base64')), timeoutMs);
}

// The bytes of a file in the page's file system, or null when there is
// none.
export async function pageFile(page, file) {
  const base64 = await page.evaluate((file) => {
    const FS = window.Module.FS;
    if (!FS.analyzePath(file).exists) return null;
    let binary = '';
    for (const byte of FS.readFile(file)) binary += String.fromCharCode(byte);
    return btoa(binary);
  }, file);
  return base64 === null ? null : Buffer.from(base64, 'base64');
}

export async function writePageFile(page, file, bytes) {
  await page.evaluate((file, base64) => {
    const FS = window.Module.FS;
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(file, Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
  }, file, Buffer.from(bytes).toString('base64'));
}

// The names the page lists as its saved fonts.
export async function listedFonts(page) {
  return page.$$eval('#fonts li', (items) => items.map((item) => item.textContent));
}
