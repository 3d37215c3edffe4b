#!/usr/bin/env node
// The page's frame rate in headless chromium at phone shapes: a benchmark, not a test.
//
//   node tools/web-fps.mjs [--rounds N] [--seconds S] DIR [DIR ...]
//
// Serves each DIR (a build-web folder) on its own local port and, round after round, loads a
// drawn autoplay match (seed 7, hit rate 0.8) from each in turn at 390x844 and 844x390, device
// pixel ratio 3, with touch emulated. After the match has run 3 s, the frames the page begins
// over S seconds (default 10) are its rate, and the CPU time the whole browser (every process
// it started: the page's, the software GPU's) used over those seconds, in cores, is its cost.
// The folders alternate within every round, so a change in the machine's load falls on all of
// them alike. Prints each run and the medians.
import { createReadStream, existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { Browser, sleep } from './devtools.mjs';

const args = process.argv.slice(2);
let rounds = 3, seconds = 10;
const dirs = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--rounds') rounds = Number(args[++i]);
  else if (args[i] === '--seconds') seconds = Number(args[++i]);
  else dirs.push(resolve(args[i]));
}
if (dirs.length === 0 || !(rounds >= 1) || !(seconds > 0)) {
  console.error('usage: web-fps.mjs [--rounds N] [--seconds S] DIR [DIR ...]');
  process.exit(2);
}
const SHAPES = [{ width: 390, height: 844, scale: 3 }, { width: 844, height: 390, scale: 3 }];
const MATCH = 'strikebar.html?scene=1&seed=7&autoplay=0.8';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };

function serve(root) {
  const server = createServer((req, res) => {
    const path = normalize(join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname)));
    if (!path.startsWith(root + '/') || !existsSync(path) || !statSync(path).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream' });
    createReadStream(path).pipe(res);
  });
  return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}

async function waitFor(browser, expression, what, limit = 60) {
  for (let i = 0; i < limit * 10; i++) {
    if (await browser.evaluate(expression).catch(() => false)) return;
    await sleep(100);
  }
  throw new Error(`no ${what} within ${limit} s`);
}

// One page load: frames a second once the match runs, and the canvas's drawing size.
async function measure(browser, port) {
  const pid = browser.process.pid;
  await browser.navigate(`http://127.0.0.1:${port}/${MATCH}`);
  await waitFor(browser, 'typeof Module !== "undefined" && Module.strikebarScene === 1', 'match');
  await sleep(3000);
  const [f0, t0] = await browser.evaluate('[Module.strikebarFrames, performance.now()]');
  const c0 = treeCpuSeconds(pid);
  await sleep(seconds * 1000);
  const [f1, t1, w, h] = await browser.evaluate('[Module.strikebarFrames, performance.now(), Module.canvas.width, Module.canvas.height]');
  const c1 = treeCpuSeconds(pid);
  return { fps: ((f1 - f0) * 1000) / (t1 - t0), cores: ((c1 - c0) * 1000) / (t1 - t0), pixels: `${w}x${h}` };
}

// User plus system seconds of a process and everything under it, from /proc (Linux).
function treeCpuSeconds(root) {
  const TICKS = 100;  // USER_HZ, the unit of /proc's times
  const procs = [];
  for (const name of readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      procs.push({ pid: Number(name), ppid: Number(f[1]), cpu: Number(f[11]) + Number(f[12]) });
    } catch {
      // gone meanwhile
    }
  }
  const tree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of procs) if (!tree.has(p.pid) && tree.has(p.ppid)) { tree.add(p.pid); grew = true; }
  }
  return procs.filter((p) => tree.has(p.pid)).reduce((sum, p) => sum + p.cpu, 0) / TICKS;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const servers = await Promise.all(dirs.map(serve));
  const browser = await Browser.start(SHAPES[0].width, SHAPES[0].height);
  const results = new Map();
  try {
    for (let round = 1; round <= rounds; round++) {
      for (const shape of SHAPES) {
        await browser.phone(shape.width, shape.height, shape.scale);
        for (let d = 0; d < dirs.length; d++) {
          const key = `${shape.width}x${shape.height}@${shape.scale} ${dirs[d]}`;
          const run = await measure(browser, servers[d].address().port);
          if (!results.has(key)) results.set(key, []);
          results.get(key).push(run);
          console.log(`round ${round}  ${key}: ${run.fps.toFixed(1)} fps, ${run.cores.toFixed(2)} cores, canvas ${run.pixels}`);
        }
      }
    }
  } finally {
    await browser.close();
    for (const s of servers) s.close();
  }
  console.log('medians:');
  for (const [key, runs] of results) {
    const fps = runs.map((r) => r.fps), cores = runs.map((r) => r.cores);
    console.log(`  ${key}: ${median(fps).toFixed(1)} fps (${fps.map((f) => f.toFixed(1)).join(', ')}), ` +
      `${median(cores).toFixed(2)} cores (${cores.map((c) => c.toFixed(2)).join(', ')})`);
  }
}

main().catch((e) => {
  console.error(`web-fps: ${e.message}`);
  process.exit(1);
});
