// Plays the browser build in headless Chromium as a phone would load it: a portrait phone
// viewport with touch, the pilot plays a level to its end, the page is reloaded and a tap on
// the play button must start the next level (progress kept in the browser's storage). Then the
// phone app: the manifest and its icons, a reload that plays with the network off, a page hidden
// mid-run that returns on the pause screen with the game's time held, the audio context woken by
// the first tap, and a screen with safe-area insets that every control keeps inside. Writes
// screenshots and lines of measurements, among them the game's own CPU time per frame.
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
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

function fail(why) {
  console.error('browser test: FAILED: ' + why);
  process.exitCode = 1;
  throw new Error(why);
}

// Only the files of the build are served, so nothing else in the folder is reachable. Every
// request is counted, and with `offline` set the server answers none (the network is off).
const traffic = { requests: 0, offline: false, refused: [] };
function serve() {
  const files = new Set(['/index.html', '/forge-runner.js', '/forge-runner.wasm', '/sw.js', '/manifest.webmanifest',
                         '/icon-192.png', '/icon-512.png']);
  const server = http.createServer((req, res) => {
    ++traffic.requests;
    if (traffic.offline) { traffic.refused.push(req.url); req.socket.destroy(); return; }
    let url = new URL(req.url, 'http://127.0.0.1').pathname;
    if (url === '/') url = '/index.html';
    if (!files.has(url)) { res.writeHead(404); res.end(); return; }
    const body = fs.readFileSync(path.join(buildDir, url));
    // Isolated from other origins, the page's clock steps by 5 µs instead of 100 µs: fine enough
    // to time single game frames.
    res.writeHead(200, { 'Content-Type': types[path.extname(url)], 'Content-Length': body.length,
                         'Cache-Control': 'no-store', 'Cross-Origin-Opener-Policy': 'same-origin',
                         'Cross-Origin-Embedder-Policy': 'require-corp' });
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
  const update = await updateTimes(page, label);
  return { firstFrameMs, fps: (state.frames - f0) / seconds, seconds: (Date.now() - t0) / 1000, log: state.log, shot,
           update };
}

// The game's own CPU time per frame (its drawing left out), as the page timed it: the median and
// the 99th percentile of the latest frames, in milliseconds.
async function updateTimes(page, label) {
  const t = await page.evaluate(() => ({ median: window.Module._fr_update_ms(0.5), p99: window.Module._fr_update_ms(0.99),
                                         frames: window.Module._fr_update_frames(), isolated: window.crossOriginIsolated }));
  if (!(t.frames > 0)) fail(label + ': the page timed no game frames');
  if (!t.isolated) fail(label + ': the page is not isolated from other origins, so its clock is too coarse to time a frame');
  return t;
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

// The controls a finger can press now: [name, left, top, width, height] in CSS pixels.
async function touchTargets(page) {
  return page.evaluate(() => { window.Module._fr_list_touch_targets(); return JSON.parse(window.Module.touchTargets); });
}

async function waitFor(page, fn, arg, what, timeout = 120000) {
  await page.waitForFunction(fn, arg, { timeout }).catch(() => fail(what));
}

// Waits until the control `name` can be pressed and returns its centre.
async function control(page, name, what) {
  let found = null;
  for (let i = 0; i < 120 && !found; ++i) {
    found = (await touchTargets(page)).find((t) => t[0] === name);
    if (!found) await page.waitForTimeout(250);
  }
  if (!found) fail(what + ': no ' + name + ' to press');
  return [found[1] + found[3] / 2, found[2] + found[4] / 2];
}

async function tapControl(page, name, what) {
  const [x, y] = await control(page, name, what);
  await page.waitForTimeout(600); // let a fading screen settle
  await page.touchscreen.tap(x, y);
}

// Hides the page as an app switch would: the browser window is minimised. When the headless
// browser keeps a minimised page visible, the page's visibility is stood in for instead.
async function setHidden(page, hidden) {
  const cdp = await page.context().newCDPSession(page);
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: hidden ? 'minimized' : 'normal' } });
  await page.waitForTimeout(300);
  let real = await page.evaluate((h) => document.hidden === h, hidden);
  if (!real) {
    await page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }
  await cdp.detach();
  return real ? 'the window minimised' : 'a stand-in visibility change';
}

async function phoneApp(browser, context, page, base, vp) {
  const lines = [];
  // 1. The manifest and its icons.
  await page.goto(base + '?mute=1');
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    if (!link) return { error: 'no manifest link' };
    const res = await fetch(link.href);
    let json;
    try { json = await res.json(); } catch (e) { return { error: 'the manifest is not JSON: ' + e }; }
    const icons = [];
    for (const icon of json.icons || []) {
      const img = new Image();
      img.src = new URL(icon.src, link.href).href;
      const ok = await img.decode().then(() => true, () => false);
      icons.push({ sizes: icon.sizes, type: icon.type, ok, w: img.naturalWidth, h: img.naturalHeight });
    }
    return { json, icons };
  });
  if (manifest.error) fail(manifest.error);
  const m = manifest.json;
  for (const key of ['name', 'short_name', 'start_url', 'theme_color', 'background_color'])
    if (typeof m[key] !== 'string' || !m[key]) fail('the manifest has no ' + key);
  if (!['fullscreen', 'standalone'].includes(m.display)) fail('the manifest display is ' + m.display);
  if (m.orientation !== 'portrait') fail('the manifest orientation is ' + m.orientation);
  for (const px of [192, 512]) {
    const icon = manifest.icons.find((i) => i.sizes === px + 'x' + px);
    if (!icon || !icon.ok || icon.w !== px || icon.h !== px || icon.type !== 'image/png')
      fail('the ' + px + ' px icon is missing or does not load as ' + px + 'x' + px + ' PNG');
  }
  const iconPage = await context.newPage();
  await iconPage.goto(base + 'icon-512.png');
  await iconPage.screenshot({ path: path.join(outDir, 'icon-512.png') });
  await iconPage.close();
  lines.push('manifest "' + m.name + '" (' + m.display + ', ' + m.orientation + '), icons 192 and 512 load');

  // 2. Offline: once the worker holds this build, the page reloads and plays with the network off.
  const cached = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    const keys = await caches.keys();
    const mine = keys.find((k) => k === 'forge-runner-' + window.forgeRunner.build);
    return { active: !!reg.active, keys, files: mine ? (await (await caches.open(mine)).keys()).length : 0 };
  });
  if (!cached.active || cached.files < 6) fail('no complete offline copy: ' + JSON.stringify(cached));
  await context.setOffline(true);
  traffic.offline = true;
  const before = traffic.requests;
  await page.goto(base + '?autoplay=1&seed=7&levels=1&mute=1');
  await waitFor(page, () => window.forgeRunner && window.forgeRunner.frames > 240, null, 'offline: the game did not play');
  await page.screenshot({ path: path.join(outDir, 'offline-play.png') });
  // The browser itself asks for the worker's script now and then to look for a new build: that
  // check bypasses the worker, so it alone may knock on a network that is off.
  const served = traffic.refused.filter((u) => !/^\/sw\.js(\?|$)/.test(u));
  if (served.length) fail('offline: the game asked the network for ' + served.join(', '));
  // The drawing size under software rendering: the frame rate stays below 50, so it drops.
  await page.waitForTimeout(12000);
  const res = await page.evaluate(() => ({ w: document.getElementById('canvas').width,
                                          css: document.getElementById('canvas').clientWidth,
                                          dpr: window.devicePixelRatio }));
  await context.setOffline(false);
  traffic.offline = false;
  lines.push('offline reload played ' + (await page.evaluate(() => window.forgeRunner.frames)) + ' frames; the network saw ' +
             (traffic.requests - before) + ' request(s) (' + (traffic.refused.join(', ') || 'none') + '); ' + cached.files +
             ' files in ' + cached.keys.join(', '));
  lines.push('canvas ' + res.w + ' px for ' + res.css + ' CSS px at device ratio ' + res.dpr + ' after 16 s of the pilot');

  // 3. Hidden mid-run: no frames while hidden, the pause screen on return, time held.
  await page.goto(base + '?mute=1');
  await waitFor(page, () => window.forgeRunner && window.forgeRunner.frames > 0, null, 'hide: no frame drawn');
  await tapControl(page, 'PlayButton', 'hide');
  await page.waitForTimeout(3000);
  const run = await page.evaluate(() => ({ frames: window.forgeRunner.frames, time: window.forgeRunner.gameTime }));
  const how = await setHidden(page, true);
  const hiddenAt = await page.evaluate(() => ({ frames: window.forgeRunner.frames, time: window.forgeRunner.gameTime }));
  await page.waitForTimeout(4000);
  const stillHidden = await page.evaluate(() => ({ frames: window.forgeRunner.frames, time: window.forgeRunner.gameTime }));
  if (stillHidden.frames !== hiddenAt.frames) fail('hide: ' + (stillHidden.frames - hiddenAt.frames) + ' frames ran while hidden');
  await setHidden(page, false);
  await page.waitForTimeout(2000);
  await page.screenshot({ path: path.join(outDir, 'after-hide-pause.png') });
  const back = await page.evaluate(() => ({ frames: window.forgeRunner.frames, time: window.forgeRunner.gameTime }));
  if (back.frames <= stillHidden.frames) fail('hide: no frames after the return');
  if (Math.abs(back.time - hiddenAt.time) > 0.02) fail('hide: the game time moved by ' + (back.time - hiddenAt.time) + ' s');
  const resume = await control(page, 'ResumeButton', 'hide: no pause screen on the return');
  const box = (await touchTargets(page)).find((t) => t[0] === 'ResumeButton');
  // Left of the caption, inside the button.
  const dprNow = await page.evaluate(() => window.devicePixelRatio);
  const green = pixelAt(await page.screenshot(), Math.round((box[1] + box[3] * 0.08) * dprNow), Math.round(resume[1] * dprNow));
  if (!(green[1] > 150 && green[0] < 150)) fail('hide: no green RESUME button at ' + resume + ' (colour ' + green + ')');
  await page.touchscreen.tap(resume[0], resume[1]);
  // Half a second of game time; a loaded machine may take several real seconds for it.
  const resumed = await page.waitForFunction((t) => window.forgeRunner.gameTime > t + 0.5, back.time, { timeout: 30000 })
    .then(() => true, () => false);
  if (!resumed) fail('hide: a tap on RESUME did not go on');
  lines.push('hidden by ' + how + ' after ' + (run.time).toFixed(2) + ' s of game time: no frames in 4 s, game time moved ' +
             (back.time - hiddenAt.time).toFixed(3) + ' s until the pause screen, RESUME went on');

  // 4. Sound on the first tap (no ?mute=1 this time).
  const soundPage = await context.newPage();
  await soundPage.goto(base);
  await waitFor(soundPage, () => window.forgeRunner && window.forgeRunner.frames > 0, null, 'sound: no frame drawn');
  const stateBefore = await soundPage.evaluate(() => window.forgeRunner.audioState());
  await tapControl(soundPage, 'PlayButton', 'sound');
  await waitFor(soundPage, () => window.forgeRunner.audioState() === 'running', null,
                'sound: the audio context is not running after the first tap', 10000);
  await soundPage.waitForTimeout(1500);
  await soundPage.screenshot({ path: path.join(outDir, 'sound-first-tap.png') });
  lines.push('audio context ' + stateBefore + ' before the first tap, running after it');
  await soundPage.close();

  // 5. Safe-area insets: every control inside them, on the menu, in play and on the pause screen.
  const insets = [48, 16, 40, 16]; // top, right, bottom, left
  const insetPage = await context.newPage();
  await insetPage.goto(base + '?mute=1&insets=' + insets.join(','));
  await waitFor(insetPage, () => window.forgeRunner && window.forgeRunner.frames > 0, null, 'insets: no frame drawn');
  const inside = async (label) => {
    const all = await touchTargets(insetPage);
    // A full-screen catcher (the tuning panel's) is no control.
    const controls = all.filter((t) => !(t[3] >= vp.width - 1 && t[4] >= vp.height - 1));
    const out = controls.filter((t) => t[1] < insets[3] - 0.5 || t[2] < insets[0] - 0.5 ||
                                       t[1] + t[3] > vp.width - insets[1] + 0.5 || t[2] + t[4] > vp.height - insets[2] + 0.5);
    await insetPage.screenshot({ path: path.join(outDir, 'insets-' + label + '.png') });
    if (!controls.length) fail('insets: no controls on the ' + label);
    if (out.length) fail('insets: outside the safe area on the ' + label + ': ' + JSON.stringify(out));
    return controls.length;
  };
  await control(insetPage, 'PlayButton', 'insets');
  await insetPage.waitForTimeout(1500);
  const counts = [await inside('menu')];
  await tapControl(insetPage, 'PlayButton', 'insets');
  await control(insetPage, 'PauseButton', 'insets');
  await insetPage.waitForTimeout(1000);
  counts.push(await inside('hud'));
  await tapControl(insetPage, 'PauseButton', 'insets');
  await control(insetPage, 'ResumeButton', 'insets');
  await insetPage.waitForTimeout(800);
  counts.push(await inside('pause'));
  lines.push('with insets ' + insets.join(',') + ' (top, right, bottom, left) ' + counts.join(' / ') +
             ' controls of the menu / play / pause screens stay inside');
  await insetPage.close();
  return lines;
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await chromium.launch({
    executablePath: process.env.FR_WEB_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // The browser's own autoplay rule stays on: sound must wait for the first tap.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
           '--autoplay-policy=document-user-activation-required'],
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
    const app = await phoneApp(browser, context, page, base, vp);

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
    console.log('browser test: game update per frame: median ' + first.update.median.toFixed(3) + ' ms, 99th percentile ' +
                first.update.p99.toFixed(3) + ' ms over ' + first.update.frames + ' frames (the pilot\'s level, drawing left out)');
    for (const line of app) console.log('browser test: ' + line);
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
