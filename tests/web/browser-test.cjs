// Plays the browser build in headless Chromium as a phone would load it: a portrait phone
// viewport with touch, the pilot plays a level to its end, the page is reloaded and the pilot's
// next level must be the stored one (progress kept in the browser's storage). Writes a
// screenshot and a line of measurements.
// Usage: node tests/web/browser-test.cjs BUILD_DIR OUT_DIR   (FR_WEB_DRIVER: playwright-core's folder)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require(path.join(process.env.FR_WEB_DRIVER || '', 'playwright-core'));

const buildDir = path.resolve(process.argv[2] || 'build-web');
const outDir = path.resolve(process.argv[3] || path.join(buildDir, 'browser-test'));
const levelTimeoutMs = Number(process.env.FR_WEB_LEVEL_TIMEOUT_MS || 300000);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

function fail(why) {
  console.error('browser test: FAILED: ' + why);
  process.exitCode = 1;
  throw new Error(why);
}

// Only the three files of the build are served, so nothing else in the folder is reachable.
function serve() {
  const files = new Set(['/index.html', '/forge-runner.js', '/forge-runner.wasm']);
  const server = http.createServer((req, res) => {
    let url = new URL(req.url, 'http://127.0.0.1').pathname;
    if (url === '/') url = '/index.html';
    if (!files.has(url)) { res.writeHead(404); res.end(); return; }
    const body = fs.readFileSync(path.join(buildDir, url));
    res.writeHead(200, { 'Content-Type': types[path.extname(url)], 'Content-Length': body.length,
                         'Cache-Control': 'no-store' });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function playOnce(page, url, label) {
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.forgeRunner && window.forgeRunner.firstFrameMs !== null,
                             null, { timeout: 120000 }).catch(() => fail(label + ': no frame drawn'));
  const firstFrameMs = await page.evaluate(() => window.forgeRunner.firstFrameMs);
  const f0 = await page.evaluate(() => window.forgeRunner.frames);
  const tFirst = Date.now();
  // A picture from the middle of the run.
  await page.waitForTimeout(12000);
  const shot = path.join(outDir, label + '.png');
  await page.screenshot({ path: shot });
  await page.waitForFunction(() => window.forgeRunner.ended !== null, null, { timeout: levelTimeoutMs })
    .catch(() => fail(label + ': the pilot did not finish within ' + levelTimeoutMs / 1000 + ' s'));
  const state = await page.evaluate(() => ({ ended: window.forgeRunner.ended, frames: window.forgeRunner.frames,
                                             log: window.forgeRunner.log }));
  const seconds = (Date.now() - tFirst) / 1000;
  fs.writeFileSync(path.join(outDir, label + '.log'), state.log.join('\n') + '\n');
  if (state.ended !== 0) fail(label + ': the game ended with ' + state.ended + ' (see ' + label + '.log)');
  return { firstFrameMs, fps: (state.frames - f0) / seconds, seconds: (Date.now() - t0) / 1000, log: state.log, shot };
}

function levelOf(log, label) {
  for (const line of log) {
    const m = /^forge-runner: level (\d+) (completed|failed)/.exec(line);
    if (m) return Number(m[1]);
  }
  fail(label + ': no summary line from the pilot');
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await chromium.launch({
    executablePath: process.env.FR_WEB_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  let status = 0;
  try {
    // A portrait phone: 360x780 CSS pixels at twice the density, touch, mobile layout.
    const context = await browser.newContext({
      viewport: { width: 360, height: 780 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    const url = base + '?autoplay=1&seed=7&levels=1&mute=1';

    const first = await playOnce(page, url, 'first-load');
    const level = levelOf(first.log, 'first load');
    const stored = await page.evaluate(() => {
      const out = {};
      for (let i = 0; i < localStorage.length; i++) out[localStorage.key(i)] = localStorage.getItem(localStorage.key(i));
      return out;
    });
    const prefsKey = Object.keys(stored).find((k) => k.endsWith('/prefs.json'));
    if (!prefsKey) fail('no prefs kept in the browser storage after the level');
    const storedLevel = JSON.parse(stored[prefsKey]).prefs.Level.int;
    if (!first.log.some((l) => /level \d+ completed/.test(l))) fail('the first level was not completed');
    if (storedLevel !== level + 1) fail('stored level ' + storedLevel + ' after completing level ' + level);

    const second = await playOnce(page, url, 'after-reload');
    const nextLevel = levelOf(second.log, 'after the reload');
    if (nextLevel !== level + 1) fail('after the reload the pilot played level ' + nextLevel + ', not ' + (level + 1));
    if (errors.length) fail('page errors: ' + errors.join('; '));

    const size = (f) => fs.statSync(path.join(buildDir, f)).size;
    const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(buildDir, f)), { level: 9 }).length;
    const kb = (n) => (n / 1024).toFixed(0) + ' KB';
    console.log('browser test: level ' + level + ' completed, stored level ' + storedLevel + ', level ' + nextLevel +
                ' played after the reload');
    console.log('browser test: wasm ' + kb(size('forge-runner.wasm')) + ' (' + kb(gz('forge-runner.wasm')) + ' gzipped), js ' +
                kb(size('forge-runner.js')) + ' (' + kb(gz('forge-runner.js')) + ' gzipped)');
    console.log('browser test: first frame ' + first.firstFrameMs.toFixed(0) + ' ms after page load (' +
                second.firstFrameMs.toFixed(0) + ' ms after the reload); "Main" at ' + first.fps.toFixed(1) + ' / ' +
                second.fps.toFixed(1) + ' game frames per second');
    console.log('browser test: screenshots ' + first.shot + ', ' + second.shot);
  } catch (e) {
    status = 1;
    if (!process.exitCode) console.error('browser test: FAILED: ' + e.message);
  } finally {
    await browser.close();
    server.close();
  }
  process.exit(status);
})();
