// The web page's figures in headless chromium (tests/web/page_driver.mjs
// drives it), measured as bench/window_figures.sh measures the window: the
// time from opening the page to the intro drawn in the canvas, from Return
// at the directory prompt to the main screen drawn, from a key press (F1,
// F2, ... at the main screen) to the canvas change, and the processor time
// over ten seconds of blinking at the main screen: of the page's main
// thread (the browser's own count of its tasks) and of every chromium
// process together. The clocks are the page's own, so these times have no
// polling in them. The last line gives the figures by name.
//
// Usage: node bench/web_figures.mjs PAGE-FOLDER
import fs from 'node:fs';
import { launch, openPage, pressKey, serve, sleep } from '../tests/web/page_driver.mjs';

const [pageFolder] = process.argv.slice(2);
const loads = 5;
const keys = 9;
const blinkS = 10;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const round = (value, digits = 1) => Number(value).toFixed(digits);

// Processor time of a process and all its descendants, in clock ticks.
function treeTicks(root) {
  const parents = new Map();
  const ticks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(pid, fields[1]);
      ticks.set(pid, Number(fields[11]) + Number(fields[12]));
    } catch {
      // The process ended meanwhile.
    }
  }
  const inTree = (pid) => pid === String(root) || (parents.has(pid) && pid !== '1' && inTree(parents.get(pid)));
  let total = 0;
  for (const [pid, count] of ticks) if (inTree(pid)) total += count;
  return total;
}

const { server, address } = await serve(fs.realpathSync(pageFolder));
const { browser, close } = await launch();
try {
  const firstFrames = [];
  const mainScreens = [];
  let page;
  for (let load = 0; load < loads; ++load) {
    const context = await browser.createBrowserContext();
    page = await context.newPage();
    await openPage(page, address);
    firstFrames.push(await page.evaluate(() => window.Module.figures.firstFrameMs));
    await sleep(200);
    const before = await page.evaluate(() => performance.now());
    await pressKey(page, 'Return');
    await page.waitForFunction((before) => window.Module.figures.largeDrawMs > before, { timeout: 10000 }, before);
    mainScreens.push(await page.evaluate((before) => window.Module.figures.largeDrawMs - before, before));
    if (load < loads - 1) await context.close();
  }

  await page.evaluate(() => { window.Module.figures.keyToCanvasMs = []; });
  for (let key = 1; key <= keys; ++key) {
    await pressKey(page, `F${key}`);
    await sleep(300);
  }
  const keyTimes = await page.evaluate(() => window.Module.figures.keyToCanvasMs);

  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const taskS = async () => (await session.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const browserPid = browser.process().pid;
  const tickHz = 100;  // USER_HZ, the unit of /proc's counts on Linux
  const tasksBefore = await taskS();
  const ticksBefore = treeTicks(browserPid);
  await sleep(blinkS * 1000);
  const pagePercent = (100 * (await taskS() - tasksBefore)) / blinkS;
  const browserPercent = (100 * (treeTicks(browserPid) - ticksBefore)) / tickHz / blinkS;

  console.log(`Page figures of ${pageFolder} in headless chromium:`);
  console.log(`  intro drawn after opening the page: median ${round(median(firstFrames))} ms of ${loads} loads`);
  console.log(`  main screen after Return at the directory prompt: median ${round(median(mainScreens))} ms`);
  console.log(`  canvas change after a key: median ${round(median(keyTimes), 2)} ms of ${keyTimes.length} keys`);
  console.log(`  processor time while blinking: ${round(pagePercent, 3)} % of one core on the page's thread, ` +
    `${round(browserPercent, 2)} % for all of chromium (${blinkS} s)`);
  console.log(`figures: first_frame_ms=${round(median(firstFrames))} main_screen_ms=${round(median(mainScreens))} ` +
    `key_to_canvas_ms=${round(median(keyTimes), 2)} blink_cpu_percent=${round(pagePercent, 3)} ` +
    `browser_cpu_percent=${round(browserPercent, 2)}`);
} finally {
  await close();
  server.close();
}
