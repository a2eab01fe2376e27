// `scripts/web.sh --serve PORT` serves the page on 127.0.0.1 and prints
// the address; a browser pointed at that address shows the intro.
//
// Usage: node serve_test.mjs WEB-SCRIPT
import { spawn } from 'node:child_process';
import net from 'node:net';
import { launch, openPage } from './page_driver.mjs';

const [script] = process.argv.slice(2);

async function freePort() {
  const probe = net.createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

const port = await freePort();
const server = spawn('bash', [script, '--serve', String(port)], { stdio: ['ignore', 'pipe', 'pipe'] });
let messages = '';  // the build's and the server's, shown on failure
server.stderr.on('data', (chunk) => { messages += chunk; });
let failed = false;
const { browser, close } = await launch();
try {
  const address = await new Promise((resolve, reject) => {
    let output = '';
    const timer = setTimeout(() => reject(new Error(`no address printed: ${output}`)), 120000);
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = output.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) {
        clearTimeout(timer);
        resolve(found[0]);
      }
    });
    server.on('exit', (status) => reject(new Error(`web.sh ended with status ${status}: ${output}`)));
  });
  if (address !== `http://127.0.0.1:${port}/`) throw new Error(`the address printed is ${address}, not on port ${port}`);
  const page = await browser.newPage();
  // The server may print its address a moment before it listens.
  for (let tries = 0; ; ++tries) {
    try {
      await openPage(page, address);
      break;
    } catch (error) {
      if (tries === 20) throw error;
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }
  const intro = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return pixels.some((value, index) => index % 4 !== 3 && value !== 0);
  });
  if (!intro) throw new Error('the canvas shows nothing');
  console.log(`PASS (web page served at ${address})`);
} catch (error) {
  console.error(`FAIL: ${error.message}\n${messages}`);
  failed = true;
} finally {
  await close();
  server.kill();
}
process.exit(failed ? 1 : 0);
