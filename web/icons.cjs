// Draws the home-screen icons of the browser build from the game's own look (its night-blue
// backdrop, a gold forge glow, a steel sword with a gold guard), so no art is downloaded.
// Full-bleed squares whose picture stays inside the central circle, so a launcher may mask them.
// Usage: node web/icons.cjs OUT_DIR   (writes icon-192.png and icon-512.png)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// Coverage of one sample point (u, v in 0..1, v down) as a colour, painter's order.
function shade(u, v) {
  const x = u - 0.5, y = v - 0.5;
  let c = [27, 31, 42]; // the backdrop
  const r = Math.hypot(x, y);
  const glow = Math.max(0, 1 - r / 0.36);
  c = mix(c, [240, 160, 48], 0.85 * glow * glow);
  // The sword points up, tilted a little; (a, b) are along and across it.
  const t = -0.35, a = -(x * Math.sin(t) + y * Math.cos(t)), b = x * Math.cos(t) - y * Math.sin(t);
  const inBlade = a > -0.08 && a < 0.30 && Math.abs(b) < 0.045 * Math.min(1, (0.34 - a) / 0.08);
  const inGuard = Math.abs(a + 0.10) < 0.025 && Math.abs(b) < 0.13;
  const inGrip = a < -0.10 && a > -0.24 && Math.abs(b) < 0.025;
  const inPommel = Math.hypot(a + 0.265, b) < 0.04;
  if (inBlade) c = b < 0 ? [232, 236, 240] : [176, 186, 198];
  if (inGrip) c = [92, 58, 36];
  if (inGuard || inPommel) c = [255, 196, 64];
  return c;
}

function mix(p, q, k) { return p.map((v, i) => v + (q[i] - v) * k); }

function crcTable() {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
}
const CRC = crcTable();
function crc(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8), tail = Buffer.alloc(4);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

function png(size) {
  const n = 4; // samples per side of a pixel
  const raw = Buffer.alloc(size * (size * 3 + 1));
  for (let y = 0; y < size; ++y) {
    raw[y * (size * 3 + 1)] = 0;
    for (let x = 0; x < size; ++x) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < n; ++sy)
        for (let sx = 0; sx < n; ++sx) {
          const c = shade((x + (sx + 0.5) / n) / size, (y + (sy + 0.5) / n) / size);
          for (let i = 0; i < 3; ++i) sum[i] += c[i];
        }
      for (let i = 0; i < 3; ++i) raw[y * (size * 3 + 1) + 1 + x * 3 + i] = Math.round(sum[i] / (n * n));
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8; ihdr[9] = 2; // 8-bit RGB
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const out = process.argv[2];
if (!out) { console.error('icons: name the output folder'); process.exit(2); }
fs.mkdirSync(out, { recursive: true });
for (const size of [192, 512]) fs.writeFileSync(path.join(out, 'icon-' + size + '.png'), png(size));
