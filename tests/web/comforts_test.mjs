// The page's own side in a real browser: PrintScreen downloads the frame
// as a PNG of its own size; F11 switches the 4:3 view; ?scale=N draws at
// another whole scale; the editor's keys are kept from the browser and the
// others left to it; a failed save beeps through Web Audio; a dropped file
// is written into the working folder, kept and listed, and the editor
// starts again with its name as the argument and continues it; the bundled
// libraries of the native build are in the working folder.
//
// Usage: node comforts_test.mjs PAGE-FOLDER NATIVE-BUILD
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Downloads, listedFonts, openPage, pageFile, pressKey, runBrowserTest, waitForFrame } from './page_driver.mjs';

const [pageFolder, nativeBuild] = process.argv.slice(2);
if (!pageFolder || !nativeBuild) {
  console.error('usage: node comforts_test.mjs PAGE-FOLDER NATIVE-BUILD');
  process.exit(2);
}

const check = (ok, what) => { if (!ok) throw new Error(what); };
const canvasSize = (page) => page.$eval('#screen', (canvas) => `${canvas.width}x${canvas.height}`);

async function pictureAndScale(context, address, scratch) {
  const page = await context.newPage();
  const downloads = new Downloads(scratch);
  await downloads.watch(page, context);
  await openPage(page, address);
  await pressKey(page, 'Print');
  const picture = await downloads.next(0);
  check(picture !== null, 'PrintScreen downloaded nothing');
  check(picture.name === 'morvetha-001.png', `the picture is named ${picture.name}`);
  const difference = await waitForFrame(page, [picture.bytes], 2000);
  check(difference === null, `the picture is not the frame: ${difference}`);

  check(await canvasSize(page) === '1280x700', `the canvas is ${await canvasSize(page)} at scale 2`);
  await pressKey(page, 'F11');
  check(await canvasSize(page) === '1280x960', `the 4:3 view is ${await canvasSize(page)}`);
  await pressKey(page, 'F11');
  check(await canvasSize(page) === '1280x700', 'F11 does not switch the 4:3 view off');

  const larger = await context.newPage();
  await openPage(larger, `${address}?scale=3`);
  check(await canvasSize(larger) === '1920x1050', `the canvas is ${await canvasSize(larger)} at scale 3`);
  const scaled = await waitForFrame(larger, [picture.bytes], 2000);
  check(scaled === null, `scale 3 does not show the frame: ${scaled}`);
  await larger.close();
  await page.close();
}

async function keysAndBeep(context, address) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    window.beeps = 0;
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...when) {
      window.beeps += 1;
      return start.apply(this, when);
    };
  });
  await openPage(page, address);
  await page.evaluate(() => {
    window.kept = {};
    window.addEventListener('keydown', (event) => {
      window.kept[`${event.altKey ? 'alt+' : ''}${event.ctrlKey ? 'ctrl+' : ''}${event.key}`] = event.defaultPrevented;
    });
  });
  // At the directory prompt: Enter loads the bundled library.
  await pressKey(page, 'Return');
  for (const key of ['F1', 'F5', 'F12', 'Down', 'Home', 'alt+s']) await pressKey(page, key);
  await page.keyboard.type('nowhere/x.fnt');
  await pressKey(page, 'Return');
  await page.waitForFunction(() => window.beeps === 1, { timeout: 5000 })
    .catch(() => check(false, 'the failed save did not beep'));
  await pressKey(page, 'x');
  await pressKey(page, 'ctrl+c');
  await pressKey(page, 'Shift');
  const kept = await page.evaluate(() => window.kept);
  for (const key of ['Enter', 'F1', 'F5', 'F12', 'ArrowDown', 'Home', 'alt+s', 'x', 'ctrl+c']) {
    check(kept[key] === true, `${key} is not kept from the browser`);
  }
  check(kept.Shift === false, 'Shift alone is kept from the browser');
  await page.close();
}

async function droppedFile(context, address) {
  const page = await context.newPage();
  await openPage(page, address);
  const bytes = Buffer.from('# a map\n33 1\n');
  const navigation = page.waitForNavigation();
  await page.evaluate((text) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], 'start.map'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, bytes.toString());
  await navigation;
  await page.waitForFunction(() => window.Module?.figures?.firstFrameMs != null, { timeout: 30000 });
  check(new URL(page.url()).searchParams.get('open') === 'start.map', `the page opened ${page.url()}`);
  check((await page.evaluate(() => window.Module.arguments)).join(' ') === 'start.map',
    'the editor was not started with the dropped file');
  check((await listedFonts(page)).includes('start.map'), 'the dropped file is not listed');
  const kept = await pageFile(page, '/fonts/start.map');
  check(kept !== null && kept.equals(bytes), 'the dropped file is not in the working folder');
  // The editor continues the map: its first save holds code 33.
  await pressKey(page, 'Return');
  await pressKey(page, 'alt+s');
  await page.keyboard.type('again.fnt');
  await pressKey(page, 'Return');
  await page.waitForFunction(() => window.Module.FS.analyzePath('/fonts/again.fnt').exists, { timeout: 5000 })
    .catch(() => check(false, 'the save after the dropped map wrote nothing'));
  const again = await pageFile(page, '/fonts/again.fnt');
  check(again !== null && again.readInt16LE(7) === 1, 'the save after the dropped map does not hold code 33');
  await page.close();
}

// The first library where Enter finds it, the others in folders of their
// names.
async function packedLibraries(context, address) {
  const page = await context.newPage();
  await openPage(page, address);
  const places = { library: '', 'library-pc': 'library-pc/', 'library-hershey-svg': 'library-hershey-svg/',
    'library-ems': 'library-ems/' };
  for (const [folder, place] of Object.entries(places)) {
    for (const file of ['HERSHEY.001', 'HERSHEY.002']) {
      const packed = await pageFile(page, `/fonts/${place}${file}`);
      const native = fs.readFileSync(path.join(nativeBuild, folder, file));
      check(packed !== null && packed.equals(native), `/fonts/${place}${file} is not ${folder}/${file} of the build`);
    }
  }
  await page.close();
}

await runBrowserTest(pageFolder, async (browser, address) => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'morvetha-web-comforts-'));
  try {
    for (const part of [pictureAndScale, keysAndBeep, droppedFile, packedLibraries]) {
      const context = await browser.createBrowserContext();
      await part(context, address, scratch);
      await context.close();
    }
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log('PASS (web page comforts)');
});
