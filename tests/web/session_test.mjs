// Types whole window sessions (tests/window/session_script.h tells their
// steps) at the editor's page in a real browser, and checks each against
// the same session replayed in the in-memory host, as the window's
// session test does: at each `frame` step the canvas, read back at the
// frame's size, equals the replay's frame; at each `saved` step the page
// has offered the file as a download with the replay's bytes (the bytes
// the native editor saves) and lists it; at each `absent` step no such
// file is in the page's working folder. At the end the editor has ended
// with status 0, and a reload of the page lists every saved font and has
// it again in the working folder.
//
// Usage: node session_test.mjs PAGE-FOLDER REPLAY SESSION...
// A canvas that never matches is kept beside the test as
// web-session-NAME-lineN.png.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Downloads, listedFonts, openPage, pageFile, pressKey, runBrowserTest, waitForFrame, writePageFile }
  from './page_driver.mjs';

const [pageFolder, replay, ...sessions] = process.argv.slice(2);
if (!pageFolder || !replay || sessions.length === 0) {
  console.error('usage: node session_test.mjs PAGE-FOLDER REPLAY SESSION...');
  process.exit(2);
}
const workFolder = '/fonts';

function steps(file) {
  return fs.readFileSync(file, 'utf8').split('\n').map((text, index) => ({ text, line: index + 1 }))
    .filter(({ text }) => text !== '' && !text.startsWith('#'))
    .map(({ text, line }) => {
      const blank = text.indexOf(' ');
      return { verb: blank < 0 ? text : text.slice(0, blank), rest: blank < 0 ? '' : text.slice(blank + 1), line };
    });
}

async function runSession(browser, address, session) {
  const name = path.basename(session, '.keys');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `morvetha-web-${name}-`));
  const library = path.join(scratch, 'library') + '/';
  const expected = path.join(scratch, 'expected');
  fs.mkdirSync(expected);
  execFileSync(replay, [session, library, expected], { stdio: 'inherit' });

  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const downloads = new Downloads(fs.mkdtempSync(path.join(scratch, 'downloads-')));
  await downloads.watch(page, context);
  const errors = await openPage(page, address);
  // The session's library lies at the same path in the page as in the replay,
  // so that the typed path shows alike.
  for (const file of ['HERSHEY.001', 'HERSHEY.002']) {
    await writePageFile(page, library + file, fs.readFileSync(library + file));
  }

  const fail = (line, what) => { throw new Error(`${name}, line ${line}: ${what}`); };
  const saved = new Map();
  let seen = 0;
  for (const step of steps(session)) {
    switch (step.verb) {
      case 'type':
        await page.keyboard.type(step.rest.replaceAll('$LIBRARY', library));
        break;
      case 'key':
        for (const key of step.rest.split(/\s+/)) await pressKey(page, key);
        break;
      case 'frame': {
        const pictures = [1, 2].map((phase) => fs.readFileSync(path.join(expected, `line${step.line}-${phase}.png`)));
        const difference = await waitForFrame(page, pictures);
        if (difference !== null) {
          const kept = path.resolve(`web-session-${name}-line${step.line}.png`);
          await page.$('#screen').then((canvas) => canvas.screenshot({ path: kept }));
          fail(step.line, `the canvas does not show the in-memory frame (kept as ${kept}): ${difference}`);
        }
        break;
      }
      case 'saved': {
        const file = step.rest.split(' ')[0];
        const bytes = fs.readFileSync(path.join(expected, `line${step.line}.bytes`));
        const download = await downloads.next(seen);
        if (download === null) fail(step.line, `${file} was not offered as a download`);
        seen += 1;
        if (download.name !== file) fail(step.line, `the download is named ${download.name}, not ${file}`);
        if (!download.bytes.equals(bytes)) fail(step.line, `the download of ${file} does not have the native bytes`);
        if (!(await listedFonts(page)).includes(file)) fail(step.line, `${file} is not listed beside the canvas`);
        saved.set(file, bytes);
        break;
      }
      case 'absent':
        if (await pageFile(page, `${workFolder}/${step.rest}`) !== null) fail(step.line, `${step.rest} exists`);
        break;
      default:
        fail(step.line, `no step ${step.verb}`);
    }
  }
  await page.waitForFunction(() => window.Module.exitStatus !== undefined, { timeout: 10000 })
    .catch(() => fail('end', 'the editor has not ended'));
  const status = await page.evaluate(() => window.Module.exitStatus);
  if (status !== 0) fail('end', `exit status ${status}, not 0`);
  if (downloads.done.length !== seen) fail('end', `${downloads.done.length - seen} more downloads than saves`);

  // Every saved font comes back with the page.
  await page.reload();
  await page.waitForFunction(() => window.Module?.figures?.firstFrameMs != null, { timeout: 30000 });
  const listed = await listedFonts(page);
  for (const [file, bytes] of saved) {
    if (!listed.includes(file)) fail('reload', `${file} is no longer listed`);
    const kept = await pageFile(page, `${workFolder}/${file}`);
    if (kept === null || !kept.equals(bytes)) fail('reload', `${file} is not in the working folder as saved`);
  }
  if (errors.length > 0) fail('end', `the page reported errors: ${errors.join('; ')}`);
  await context.close();
  fs.rmSync(scratch, { recursive: true, force: true });
  console.log(`PASS (web ${name})`);
}

await runBrowserTest(pageFolder, async (browser, address) => {
  for (const session of sessions) await runSession(browser, address, path.resolve(session));
});
