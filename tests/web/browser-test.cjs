// Plays the browser build in headless Chromium as a phone would load it: a portrait phone
// viewport with touch, the pilot plays a level to its end, the page is reloaded and a tap on
// the play button must start the next level (progress kept in the browser's storage). Writes
// screenshots and lines of measurements.
// Usage: node tests/web/browser-test.cjs BUILD_DIR OUT_DIR   (FR_WEB_DRIVER: playwright-core's folder)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require(path.join(process.env.FR_WEB_DRIVER || '', 'playwright-core'));

const buildDir = path.resolve(process.argv[2] || 'build-web');
const outDir = path.resolve(process.argv[3] || path.join(buildDir, 'browser-test'));
const levelTimeoutMs = Number(process.env.FR_WEB_LEVEL_TIMEOUT_MS || 600000);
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
  const finished = await page.waitForFunction(() => window.forgeRunner.ended !== null, null, { timeout: levelTimeoutMs })
    .then(() => true, () => false);
  if (!finished) {
    const log = await page.evaluate(() => window.forgeRunner.log.join('\n') + '\nframes: ' + window.forgeRunner.frames);
    fs.writeFileSync(path.join(outDir, label + '.log'), log + '\n');
    fail(label + ': the pilot did not finish within ' + levelTimeoutMs / 1000 + ' s (see ' + label + '.log)');
  }
  const state = await page.evaluate(() => ({ ended: window.forgeRunner.ended, frames: window.forgeRunner.frames,
                                             log: window.forgeRunner.log }));
  const seconds = (Date.now() - tFirst) / 1000;
  fs.writeFileSync(path.join(outDir, label + '.log'), state.log.join('\n') + '\n');
  if (state.ended !== 0) fail(label + ': the game ended with ' + state.ended + ' (see ' + label + '.log)');
  return { firstFrameMs, fps: (state.frames - f0) / seconds, seconds: (Date.now() - t0) / 1000, log: state.log, shot };
}

// The colour at (x, y) of a PNG screenshot (8-bit RGB or RGBA, not interlaced: what Chromium writes).
function pixelAt(png, x, y) {
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < png.length) {
    const len = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8), data = png.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[data[9]];
      if (data[8] !== 8 || !channels || data[12] !== 0) fail('unexpected screenshot format');
    } else if (type === 'IDAT') idat.push(data);
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = width * channels;
  let prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
  for (let r = 0; r <= y && r < height; ++r) {
    const filter = raw[r * (stride + 1)], line = raw.subarray(r * (stride + 1) + 1, (r + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[i] = (line[i] + pred) & 255;
    }
    [prev, row] = [row, prev];
  }
  return Array.from(prev.subarray(x * channels, x * channels + 3));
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
    // A portrait phone: 360x780 CSS pixels, touch, mobile layout. The software rasterizer draws
    // every pixel on the CPU, so the density is 1 unless FR_WEB_DPR asks for more.
    const context = await browser.newContext({
      viewport: { width: 360, height: 780 }, deviceScaleFactor: Number(process.env.FR_WEB_DPR || 1),
      isMobile: true, hasTouch: true,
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

    // The reload: no pilot this time. A finger taps the play button, and the level the game
    // starts must be the stored one.
    await page.goto(base + '?mute=1');
    await page.waitForFunction(() => window.forgeRunner && window.forgeRunner.firstFrameMs !== null,
                               null, { timeout: 120000 }).catch(() => fail('after the reload: no frame drawn'));
    const reloadFirstFrameMs = await page.evaluate(() => window.forgeRunner.firstFrameMs);
    // "Main" has loaded once the game has started its level: the stored one.
    const progression = prefsKey.substring('forge-runner:file:'.length).replace(/prefs\.json$/, 'progression.jsonl');
    const started = 'level_' + String(level + 1).padStart(5, '0');
    const startedStored = await page.waitForFunction(([file, name]) => {
      try {
        return window.Module.FS.readFile(file, { encoding: 'utf8' }).includes('"status":"Start","name":"' + name + '"');
      } catch (e) { return false; }
    }, [progression, started], { timeout: 180000 }).then(() => true, () => false);
    if (!startedStored) fail('after the reload the game did not start the stored ' + started);
    // The menu fades in; then the finger taps TAP TO PLAY at the bottom of the screen and the
    // menu (its yellow button) must go.
    const vp = page.viewportSize();
    const button = [Math.round(vp.width / 2), Math.round(vp.height * 0.87)];
    const yellow = (c) => c[0] > 200 && c[1] > 150 && c[2] < 120;
    const dpr = await page.evaluate(() => window.devicePixelRatio);
    const colourAtButton = async (file) =>
      pixelAt(await page.screenshot({ path: path.join(outDir, file) }), button[0] * dpr, button[1] * dpr);
    let before = [0, 0, 0];
    for (let i = 0; i < 60 && !yellow(before); ++i) {
      await page.waitForTimeout(500);
      before = await colourAtButton('after-reload-menu.png');
    }
    if (!yellow(before)) fail('after the reload no TAP TO PLAY button where expected (colour ' + before + ')');
    await page.touchscreen.tap(button[0], button[1]);
    let after = before;
    for (let i = 0; i < 40 && yellow(after); ++i) {
      await page.waitForTimeout(500);
      after = await colourAtButton('after-reload-play.png');
    }
    if (yellow(after)) fail('a tap on TAP TO PLAY did not start the game');
    await page.waitForTimeout(4000);
    await page.screenshot({ path: path.join(outDir, 'after-reload-play.png') });
    if (errors.length) fail('page errors: ' + errors.join('; '));

    const size = (f) => fs.statSync(path.join(buildDir, f)).size;
    const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(buildDir, f)), { level: 9 }).length;
    const kb = (n) => (n / 1024).toFixed(0) + ' KB';
    console.log('browser test: level ' + level + ' completed, stored level ' + storedLevel + ', a tap after the reload started ' +
                started);
    console.log('browser test: wasm ' + kb(size('forge-runner.wasm')) + ' (' + kb(gz('forge-runner.wasm')) + ' gzipped), js ' +
                kb(size('forge-runner.js')) + ' (' + kb(gz('forge-runner.js')) + ' gzipped)');
    console.log('browser test: first frame ' + first.firstFrameMs.toFixed(0) + ' ms after page load (' +
                reloadFirstFrameMs.toFixed(0) + ' ms after the reload); "Main" at ' + first.fps.toFixed(1) +
                ' game frames per second while the pilot played');
    console.log('browser test: screenshots in ' + outDir);
  } catch (e) {
    status = 1;
    if (!process.exitCode) console.error('browser test: FAILED: ' + e.message);
  } finally {
    await browser.close();
    server.close();
  }
  process.exit(status);
})();
