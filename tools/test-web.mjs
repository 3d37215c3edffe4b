#!/usr/bin/env node
// `make test-web`: the browser build checked in headless chromium against the desktop build.
//
//   node tools/test-web.mjs BUILD_WEB_DIR DESKTOP_BINARY
//
// Serves BUILD_WEB_DIR on a free local port (stopped at the end, whatever happens), then in one
// fresh browser profile: an autoplay page must print the desktop's summary line for the same
// flags; a match that earns coins must print the desktop's line too, and a reload must read
// the stored coins back; the menu must come up and a tap on Play (the browser's own mouse
// events) must start a match; replays must cross both ways (a desktop recording played in the
// page, a page's recording played on the desktop, each giving the same summary line), and a
// replay address that is not a plain file name beside the page must be refused. Screenshots go
// to BUILD_WEB_DIR/test-web/.
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, createReadStream, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, sleep } from './devtools.mjs';

const [webDir, desktop] = process.argv.slice(2);
if (!webDir || !desktop) {
  console.error('usage: test-web.mjs BUILD_WEB_DIR DESKTOP_BINARY');
  process.exit(2);
}
const root = resolve(webDir);
const shots = join(root, 'test-web');
const WIDTH = 1280;
const HEIGHT = 720;
const PLAY = { x: 640, y: 315 };  // the menu's Play button in a 1280x720 page
const STEP_SECONDS = 60;

// The flags in both forms: the page's address and the desktop's command line.
const REFERENCE = { scene: '1', seed: '7', frames: '600', autoplay: '0.8', summary: 'json' };
// A match earning coins in 15 s of page: the first of these seeds whose desktop run stores any.
const EARNING_SEEDS = ['3', '4', '5', '2', '6', '1', '8'];
const earning = (seed) => ({ scene: '1', seed, frames: '900', autoplay: '0.8', summary: 'json' });
const READ_BACK = { scene: '0', frames: '5', summary: 'json' };
const address = (port, flags, drawn = false) =>
  `http://127.0.0.1:${port}/strikebar.html?${new URLSearchParams(drawn ? flags : { ...flags, headless: '' })}`;
const commandLine = (flags) => ['--headless', ...Object.entries(flags).flatMap(([k, v]) => [`--${k}`, v])];

const TYPES = { '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png' };
// Pages for the page's own fetch() (same site, so no CORS question): an answer, a missing page,
// a long one and one that never answers.
const MARKER = 'probe-marker';
const ROUTES = {
  '/net/ok': (res) => res.writeHead(200, { 'Content-Type': 'text/html' }).end(`<title>${MARKER}</title>`),
  '/net/gone': (res) => res.writeHead(404).end('gone'),
  '/net/long': (res) => res.writeHead(200).end('x'.repeat(5000)),
  '/net/silent': () => {},
};
const missed = [];  // addresses the page asked for that are not there
// Serves `dir`; with server.offline set, every request is cut off as a lost network would.
function serve(dir = root) {
  const server = createServer((req, res) => {
    if (server.offline) {
      req.socket.destroy();
      return;
    }
    const route = ROUTES[new URL(req.url, 'http://x').pathname];
    if (route) {
      route(res);
      return;
    }
    const path = normalize(join(dir, decodeURIComponent(new URL(req.url, 'http://x').pathname)));
    if (!path.startsWith(dir + '/') || !existsSync(path) || !statSync(path).isFile()) {
      missed.push(new URL(req.url, 'http://x').pathname);
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    createReadStream(path).pipe(res);
  });
  return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}

const lines = [];
function onConsole(type, text) {
  lines.push({ type, text });
  if (process.env.TEST_WEB_VERBOSE) console.log(`  [page ${type}] ${text}`);
}
async function waitForLine(test, what) {
  const deadline = Date.now() + STEP_SECONDS * 1000;
  for (;;) {
    const line = lines.find((l) => test(l.text));
    if (line) return line.text;
    if (Date.now() > deadline) throw new Error(`no ${what} within ${STEP_SECONDS} s`);
    await sleep(100);
  }
}
const isSummary = (text) => text.startsWith('{') && text.includes('"frames"');

let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? `: ${detail}` : ''}`);
  if (!ok) failures++;
}

// One page load with autoplay flags; its summary line.
async function pageSummary(browser, port, flags, drawn = false) {
  lines.length = 0;
  await browser.navigate(address(port, flags, drawn));
  const summary = await waitForLine(isSummary, 'summary line');
  // The last save's copy to the browser's storage finishes before the page is left.
  for (let i = 0; i < 100 && (await browser.evaluate('!!Module.strikebarKeeping')); i++) await sleep(50);
  return summary;
}

function desktopSummary(dataDir, flags) {
  const out = execFileSync(desktop, [...commandLine(flags), '--data-dir', dataDir], { encoding: 'utf8' });
  return out.trim().split('\n').filter(isSummary).pop();
}

function pickEarning() {
  for (const seed of EARNING_SEEDS) {
    const scratch = mkdtempSync(join(tmpdir(), 'strikebar-test-web-'));
    try {
      desktopSummary(scratch, REFERENCE);
      if (JSON.parse(desktopSummary(scratch, earning(seed))).storedCoins > 0) return earning(seed);
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  }
  throw new Error(`none of the seeds ${EARNING_SEEDS.join(', ')} earns coins on the desktop in 900 frames`);
}

async function checkSummaries(browser, port, dataDir) {
  const page = await pageSummary(browser, port, REFERENCE);
  const desk = desktopSummary(dataDir, REFERENCE);
  check(page === desk, 'the page prints the desktop summary line', page === desk ? page : `page ${page}\n     desktop ${desk}`);
  const flags = pickEarning();
  const earned = await pageSummary(browser, port, flags);
  const deskEarned = desktopSummary(dataDir, flags);
  check(earned === deskEarned, `a match that earns coins (seed ${flags.seed}) prints the desktop line`,
    earned === deskEarned ? earned : `page ${earned}\n     desktop ${deskEarned}`);
  const coins = JSON.parse(earned).storedCoins;
  check(coins > 0, 'that match stored coins', String(coins));
  const back = JSON.parse(await pageSummary(browser, port, READ_BACK));
  check(back.storedCoins === coins && back.saved === true, 'a reload reads the stored coins back',
    `storedCoins ${back.storedCoins}, saved ${back.saved}`);
  await browser.replaceTab();
  const reopened = JSON.parse(await pageSummary(browser, port, READ_BACK));
  check(reopened.storedCoins === coins && reopened.bestScore === JSON.parse(earned).bestScore,
    'so does a new tab after the old one was closed', `storedCoins ${reopened.storedCoins}, bestScore ${reopened.bestScore}`);
}

async function checkMenu(browser, port) {
  lines.length = 0;
  missed.length = 0;
  await browser.navigate(`http://127.0.0.1:${port}/strikebar.html`);
  await waitForLine((t) => t === 'strikebar: scene 0', 'menu');
  await sleep(2000);  // the menu's first frames and its fonts
  await browser.screenshot(join(shots, 'menu.png'));
  await browser.tap(PLAY.x, PLAY.y);
  await waitForLine((t) => t === 'strikebar: scene 1', 'match after tapping Play');
  check(await browser.evaluate('Module.strikebarScene') === 1, 'tapping Play starts a match');
  await sleep(3000);
  await browser.screenshot(join(shots, 'match.png'));
  const errors = lines.filter((l) => l.type === 'error' || l.type === 'exception').map((l) => l.text);
  check(errors.length === 0, 'no errors on the console', errors.join(' | '));
  check(missed.length === 0, 'everything the page asks for is there, its icon too', missed.join(', '));
}

// The page as an app: installable, and after one visit playable with the network off.
const workerReady = `navigator.serviceWorker.ready.then((r) => caches.keys().then((names) =>
  ({ active: !!r.active, caches: names })))`;
async function checkInstallable(browser, port) {
  lines.length = 0;
  await browser.navigate(`http://127.0.0.1:${port}/strikebar.html`);
  await waitForLine((t) => t === 'strikebar: scene 0', 'menu');
  const worker = await browser.evaluate(workerReady);
  const { installabilityErrors } = await browser.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0 && worker.active && worker.caches.length === 1,
    'the page is installable, its worker active with one cache of the build',
    `${JSON.stringify(installabilityErrors)}; worker ${JSON.stringify(worker)}`);
  const manifest = await browser.send('Page.getAppManifest');
  check(manifest.errors.length === 0 && /"name": "Strikebar"/.test(manifest.data ?? ''), 'its manifest reads without errors',
    JSON.stringify(manifest.errors));
}

async function checkOffline(browser, server) {
  const port = server.address().port;
  await browser.send('Network.enable');
  await browser.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  server.offline = true;
  try {
    lines.length = 0;
    await browser.navigate(`http://127.0.0.1:${port}/strikebar.html`);
    const menu = await waitForLine((t) => t === 'strikebar: scene 0', 'menu offline').catch(() => null);
    await sleep(1500);
    await browser.tap(PLAY.x, PLAY.y);
    const match = await waitForLine((t) => t === 'strikebar: scene 1', 'match offline').catch(() => null);
    await browser.screenshot(join(shots, 'offline-match.png'));
    check(menu !== null && match !== null, 'with the network off, a reload starts the menu and a tap on Play a match',
      `menu ${menu !== null}, match ${match !== null}`);
  } finally {
    server.offline = false;
    await browser.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
}

// A rebuild changes a file: a copy of the page on its own address (so its own worker) is
// visited, a file of it changed and its worker written again, as `make web` does. The next
// visit fetches the new build while the old one plays; once that tab is closed, a new tab gets
// the changed file, and only the new build's cache is left.
async function checkNewBuildTakesOver(browser) {
  const copy = mkdtempSync(join(tmpdir(), 'strikebar-test-web-'));
  const server = await serve(copy);
  const url = `http://127.0.0.1:${server.address().port}/strikebar.html`;
  const worker = '(async () => { const r = await navigator.serviceWorker.getRegistration(); return r ? { waiting: !!r.waiting, installing: !!r.installing } : null; })()';
  try {
    for (const f of readdirSync(root)) if (/^(strikebar\.|favicon\.|icon-|sw\.js$)/.test(f)) copyFileSync(join(root, f), join(copy, f));
    lines.length = 0;
    await browser.navigate(url);
    await waitForLine((t) => t === 'strikebar: scene 0', 'menu');
    const before = (await browser.evaluate(workerReady)).caches;
    const MARK = '<!-- rebuilt for the test -->';
    writeFileSync(join(copy, 'strikebar.html'), readFileSync(join(copy, 'strikebar.html'), 'utf8').replace('</body>', `${MARK}\n</body>`));
    execFileSync('bash', [fileURLToPath(new URL('web-package', import.meta.url)), copy]);
    lines.length = 0;
    await browser.navigate(url);
    await waitForLine((t) => t === 'strikebar: scene 0', 'menu');
    // The browser looks for a new worker on visits, on a schedule of its own: ask at once.
    await browser.evaluate('navigator.serviceWorker.getRegistration().then((r) => r.update())');
    let state = null;
    for (let i = 0; i < 100 && !state?.waiting; i++, await sleep(100)) state = await browser.evaluate(worker);
    const oldServes = !(await browser.evaluate(`document.documentElement.outerHTML.includes(${JSON.stringify(MARK)})`));
    await browser.replaceTab();
    await sleep(1000);  // the player opens the game again a moment later, not as the old tab goes
    lines.length = 0;
    await browser.navigate(url);
    await waitForLine((t) => t === 'strikebar: scene 0', 'menu of the new build');
    const after = await browser.evaluate(workerReady);
    const changed = await browser.evaluate(`document.documentElement.outerHTML.includes(${JSON.stringify(MARK)})`);
    check(state?.waiting && oldServes && changed && after.caches.length === 1 && after.caches[0] !== before[0],
      'a rebuilt page with a changed file takes over once the old one is closed, and replaces its cache',
      `new worker ${JSON.stringify(state)}, old build kept playing ${oldServes}, new tab has the change ${changed}; caches ${before} -> ${after.caches}`);
  } finally {
    server.closeAllConnections?.();
    server.close();
    rmSync(copy, { recursive: true, force: true });
  }
}

async function checkApp(browser, server) {
  await checkInstallable(browser, server.address().port);
  await checkOffline(browser, server);
  await checkNewBuildTakesOver(browser);
}

// With ?verbose the debug lines are on the console, but none of them as an error.
async function checkVerboseIsNoError(browser, port) {
  lines.length = 0;
  await browser.navigate(`http://127.0.0.1:${port}/strikebar.html?verbose`);
  await waitForLine((t) => t === 'strikebar: scene 0', 'menu');
  await sleep(1500);
  const errors = lines.filter((l) => l.type === 'error' || l.type === 'exception').map((l) => l.text);
  const debug = lines.filter((l) => l.type === 'debug').length;
  check(errors.length === 0 && debug > 0, '?verbose puts its debug lines on console.debug, no errors',
    `${debug} debug lines; errors: ${errors.join(' | ')}`);
}

// What the stop panel shows, if it is up.
const STOP_PANEL = `(() => {
  const panel = document.getElementById('stopped');
  if (getComputedStyle(panel).display === 'none') return null;
  const box = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; };
  return { why: document.getElementById('stopped-why').textContent, text: box('stopped-why'), again: box('again'),
    font: parseFloat(getComputedStyle(document.getElementById('stopped-why')).fontSize) };
})()`;

// The page as a phone holds it: 390x844 CSS px at 3 device pixels each, touch events only.
const PHONE = { width: 390, height: 844, scale: 3 };
const audioState = 'Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"';
async function waitFor(browser, expression, want, seconds = 5) {
  let got;
  for (let i = 0; i < seconds * 10; i++) {
    got = await browser.evaluate(expression);
    if (got === want) break;
    await sleep(100);
  }
  return got;
}

// One finger's tap on an empty part of the menu starts the sound.
async function checkFirstTouchSound(browser, port) {
  lines.length = 0;
  await browser.navigate(`http://127.0.0.1:${port}/strikebar.html`);
  await waitForLine((t) => t === 'strikebar: scene 0', 'menu');
  await sleep(1000);
  const before = await browser.evaluate(audioState);
  await browser.fingers([{ id: 1, x: PHONE.width / 2, y: 120 }]);
  await sleep(80);
  await browser.fingers([]);
  const after = await waitFor(browser, audioState, 'running');
  check(before === 'suspended' && after === 'running', 'one tap of a finger starts the sound', `${before} -> ${after}`);
}

// Two thumbs, the second going down while the first still rests, are two presses: the
// recording of the page holds each.
async function checkTwoThumbs(browser, port) {
  lines.length = 0;
  await browser.navigate(address(port, { scene: '1', seed: '7', frames: '200', record: '1' }, true));
  await waitForLine((t) => t === 'strikebar: scene 1', 'match');
  await sleep(1000);
  const left = { id: 1, x: 80, y: 700 }, right = { id: 2, x: 310, y: 700 };
  await browser.fingers([left]);
  await sleep(150);
  await browser.fingers([left, right]);
  await sleep(150);
  await browser.fingers([right]);
  await sleep(150);
  await browser.fingers([]);
  await waitForLine((t) => t.startsWith('strikebar-replay-end '), 'end of the recording');
  const recorded = await browser.evaluate('Module.strikebarRecording');
  const downs = recorded.split('\n').filter((l) => l.includes('"e":"down"'));
  const xs = downs.map((l) => Math.round(JSON.parse(l).x ?? -1));
  check(downs.length === 2 && xs[0] < xs[1], 'two thumbs down at once are two presses, each at its place',
    `${downs.length} presses at x ${xs.join(', ')}`);
}

// A phone closes a tab without a word. A match left by closing its tab once it has earned coins
// (where a desktop run of the same flags stands with some) leaves them in the store of the next tab.
const CLOSE_AT = { flags: { scene: '1', seed: '3', autoplay: '0.8', summary: 'json' }, frame: 990 };
async function checkClosedTabKeepsCoins(browser, port) {
  const before = JSON.parse(await pageSummary(browser, port, READ_BACK)).storedCoins;
  const scratch = mkdtempSync(join(tmpdir(), 'strikebar-test-web-'));
  let desk;
  try {
    desk = JSON.parse(desktopSummary(scratch, { ...CLOSE_AT.flags, frames: String(CLOSE_AT.frame) }));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
  lines.length = 0;
  await browser.navigate(address(port, CLOSE_AT.flags));  // no frame limit: the run never ends by itself
  await waitForLine((t) => t === 'strikebar: scene 1', 'match');
  await browser.evaluate(`new Promise((done) => {
    const wait = () => ((Module.strikebarFrames || 0) >= ${CLOSE_AT.frame} ? done() : requestAnimationFrame(wait));
    wait();
  })`);
  await browser.replaceTab();
  const after = JSON.parse(await pageSummary(browser, port, READ_BACK)).storedCoins;
  check(desk.matchCoins > 0 && after === before + desk.matchCoins,
    'a tab closed mid-match leaves its coins for the next tab',
    `stored ${before} before, ${after} after; the desktop's match had ${desk.matchCoins} at frame ${CLOSE_AT.frame}`);
}

// A stop on a phone: the reason readable in the middle of the screen, and a finger on
// "Start again" opens the plain page, which starts the menu.
async function checkPhoneStop(browser, port) {
  lines.length = 0;
  await browser.navigate(address(port, { replay: '../x' }, true));
  await waitForLine((t) => t.startsWith('strikebar: refusing the replay'), 'refusal');
  await sleep(500);
  const panel = await browser.evaluate(STOP_PANEL);
  await browser.screenshot(join(shots, 'stopped-portrait.png'));
  const inside = (r) => r.x >= 0 && r.y >= 0 && r.x + r.w <= PHONE.width && r.y + r.h <= PHONE.height;
  const centred = panel && Math.abs(panel.text.x + panel.text.w / 2 - PHONE.width / 2) < 2;
  check(panel && inside(panel.text) && inside(panel.again) && centred && panel.font >= 12 &&
    panel.again.w >= 44 && panel.again.h >= 44, 'the stop reads on a phone: centred, in view, 12 px text or more, a 44 px button',
    JSON.stringify(panel));
  if (!panel) return;
  lines.length = 0;
  await browser.fingers([{ id: 1, x: panel.again.x + panel.again.w / 2, y: panel.again.y + panel.again.h / 2 }]);
  await sleep(80);
  await browser.fingers([]);
  const menu = await waitForLine((t) => t === 'strikebar: scene 0', 'menu after Start again').catch(() => null);
  const search = await browser.evaluate('location.search');
  check(menu !== null && search === '', '"Start again" opens the plain page and its menu', `address search "${search}"`);
}

// A landed hit buzzes the phone (the page's navigator.vibrate, stood in for to count the calls).
async function checkVibration(browser, port) {
  const { identifier } = await browser.send('Page.addScriptToEvaluateOnNewDocument', {
    source: 'window.strikebarBuzzes = []; navigator.vibrate = (ms) => { window.strikebarBuzzes.push(ms); return true; };',
  });
  try {
    // A match in which the player's hits end an enemy (seed 3 on the desktop), so some land.
    const summary = JSON.parse(await pageSummary(browser, port, earning('3')));
    const buzzes = await browser.evaluate('window.strikebarBuzzes');
    check(summary.enemiesDefeated > 0 && buzzes.length > summary.enemiesDefeated && buzzes.every((ms) => ms > 0 && ms <= 100),
      'a match\'s landed hits buzz the phone, briefly', `${summary.enemiesDefeated} enemies defeated; buzzes ${JSON.stringify(buzzes)} ms`);
  } finally {
    await browser.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
  }
}

async function checkPhone(browser, port) {
  await browser.phone(PHONE.width, PHONE.height, PHONE.scale);
  await checkFirstTouchSound(browser, port);
  await checkTwoThumbs(browser, port);
  await checkClosedTabKeepsCoins(browser, port);
  await checkPhoneStop(browser, port);
  await checkVibration(browser, port);
}

// A phone held upright and then sideways (390x844 and 844x390 CSS pixels at ratio 3, touch
// only): the menu fills the screen, a finger on Play where the portrait layout puts it starts a
// match, and the frames are saved for a look (phone-*.png).
const PHONE_SHAPES = [
  { name: '390x844', width: 390, height: 844, play: { x: 195, y: 300 } },  // 226 reference px above the middle
  { name: '844x390', width: 844, height: 390, play: { x: 422, y: 171 } },  // 44 above the middle
];
async function checkPhoneLayout(browser, port) {
  await browser.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  for (const shape of PHONE_SHAPES) {
    await browser.send('Emulation.setDeviceMetricsOverride', { width: shape.width, height: shape.height, deviceScaleFactor: 3, mobile: true });
    lines.length = 0;
    await browser.navigate(`http://127.0.0.1:${port}/strikebar.html`);
    await waitForLine((t) => t === 'strikebar: scene 0', `menu at ${shape.name}`);
    await sleep(2500);
    const size = await browser.evaluate('[Module.canvas.width, Module.canvas.height, innerWidth, innerHeight]');
    check(size[2] === shape.width && size[3] === shape.height && size[0] >= shape.width && size[1] >= shape.height,
      `the canvas covers the ${shape.name} phone`, size.join('x'));
    await browser.screenshot(join(shots, `phone-menu-${shape.name}.png`));
    await browser.tap(shape.play.x, shape.play.y, true);
    await waitForLine((t) => t === 'strikebar: scene 1', `match after a finger on Play at ${shape.name}`);
    await sleep(3000);
    await browser.screenshot(join(shots, `phone-match-${shape.name}.png`));
  }
  await browser.send('Emulation.setTouchEmulationEnabled', { enabled: false });
  await browser.send('Emulation.setDeviceMetricsOverride', { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, mobile: false });
}

// Taps by finger only, on a phone-sized page at device pixel ratios 3 and 1: each press is judged
// at its DOM event's timeStamp, not when the browser got round to handing it to the game (which
// Chrome does with its frames, two or three frames later). The page logs, for each press, its
// timeStamp and when SDL got it, and the moment the game judged it at (Module.strikebarPressLog).
// The gap must stay within the stamps' millisecond ticks (a press older than the frames the game
// keeps would be judged at their start, later).
// TEST_WEB_TAPS=N taps N times a page (default 16) for the README's figures.
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
async function checkTapTimes(browser, port) {
  const taps = Number(process.env.TEST_WEB_TAPS || 16);
  const ms = (x) => `${x.toFixed(1)} ms`;
  for (const scale of [3, 1]) {
    lines.length = 0;
    await browser.emulatePhone(390, 844, scale);
    await browser.navigate(`http://127.0.0.1:${port}/strikebar.html?scene=1&seed=3`);
    await waitForLine((t) => t === 'strikebar: scene 1', 'match');
    await sleep(1500);
    await browser.evaluate('Module.strikebarPressLog = []');
    const gaps = { before: [], after: [] };
    let unpaired = 0;
    for (let n = 0; n < taps; n++) {
      const from = await browser.evaluate('Module.strikebarPressLog.length');
      await browser.touch(130 + (n % 3) * 60, 560 + (n % 4) * 40, 60);
      await sleep(150 + ((n * 37) % 120));
      const log = await browser.evaluate(`Module.strikebarPressLog.slice(${from})`);
      const stamped = log.filter((e) => 'dom' in e), judged = log.filter((e) => 'judged' in e);
      if (stamped.length !== 1 || judged.length !== 1) {
        unpaired++;
        continue;
      }
      // Before: SDL's stamp, as the game took it, never earlier than its frame's start.
      gaps.before.push(Math.max(stamped[0].handed, judged[0].frameStart) - stamped[0].dom);
      gaps.after.push(judged[0].judged - stamped[0].dom);
    }
    const figures = gaps.after.length
      ? `after median ${ms(median(gaps.after))}, largest ${ms(Math.max(...gaps.after))}, smallest ${ms(Math.min(...gaps.after))}; ` +
        `SDL's stamp: median ${ms(median(gaps.before))}, largest ${ms(Math.max(...gaps.before))} (${gaps.after.length} taps)`
      : 'no taps paired';
    check(gaps.after.length >= taps * 0.75 && Math.min(...gaps.after) > -2 && Math.abs(median(gaps.after)) < 1.5,
    `taps at ratio ${scale} are judged at their DOM timeStamp`, `${figures}${unpaired ? `, ${unpaired} unpaired` : ''}`);
  }
  await browser.send('Emulation.setTouchEmulationEnabled', { enabled: false });
  await browser.prepare();
}

// The browser's side of the HTTP client, called as the game calls it; one request in the page.
const FETCH_IN_PAGE = `(async (url, maxBytes, timeoutMs) => {
  const bytes = lengthBytesUTF8(url) + 1, at = _malloc(bytes);
  stringToUTF8(url, at, bytes);
  const id = _strikebar_fetch_start(at, maxBytes, timeoutMs);
  _free(at);
  while (_strikebar_fetch_status(id) < 0) await new Promise((r) => setTimeout(r, 20));
  const length = _strikebar_fetch_body_length(id), body = _malloc(length + 1);
  _strikebar_fetch_copy_body(id, body);
  const text = UTF8ToString(body, length);
  _free(body);
  const errorBytes = _strikebar_fetch_error(id, 0, 0) + 1, error = _malloc(errorBytes);
  _strikebar_fetch_error(id, error, errorBytes);
  const answer = { status: _strikebar_fetch_status(id), length, text, error: UTF8ToString(error) };
  _free(error);
  _strikebar_fetch_forget(id);
  return answer;
})`;

async function checkFetch(browser, port) {
  const base = `http://127.0.0.1:${port}`;
  const cases = [
    { name: 'an answer', url: `${base}/net/ok`, status: 200, text: `<title>${MARKER}</title>` },
    { name: 'a missing page keeps its status', url: `${base}/net/gone`, status: 404, text: 'gone' },
    { name: 'a long page is cut at the limit', url: `${base}/net/long`, status: 200, text: 'x'.repeat(80) },
    { name: 'no answer times out', url: `${base}/net/silent`, status: 0, text: '', error: /timed out/ },
    { name: 'a refused connection fails', url: 'http://127.0.0.1:9/', status: 0, text: '', error: /could not fetch/ },
  ];
  for (const c of cases) {
    const got = await browser.evaluate(`${FETCH_IN_PAGE}(${JSON.stringify(c.url)}, 80, 800)`);
    const ok = got.status === c.status && got.text === c.text && (c.error ? c.error.test(got.error) : got.error === '');
    check(ok, `fetch: ${c.name}`, ok ? '' : JSON.stringify({ ...got, text: got.text.slice(0, 100) }));
  }
}

// A run that stops at once: its exit status and what it said on stderr.
function desktopFailure(args) {
  const run = spawnSync(desktop, args, { encoding: 'utf8' });
  return { status: run.status, stderr: run.stderr.trim() };
}
const tapsIn = (jsonl) => jsonl.split('\n').filter((l) => l.includes('"e":"down"')).length;

// Desktop -> page: an autoplay match recorded on the desktop (its taps are in the file), copied
// beside the page and replayed there, prints the desktop replay's summary line.
async function checkDesktopReplayInPage(browser, port, scratch) {
  const recorded = join(scratch, 'desktop.jsonl');
  const flags = { scene: '1', seed: '11', frames: '1200', autoplay: '0.8', summary: 'json' };
  execFileSync(desktop, [...commandLine(flags), '--data-dir', join(scratch, 'rec'), '--record', recorded]);
  const taps = tapsIn(readFileSync(recorded, 'utf8'));
  check(taps > 0, 'the desktop recording holds taps', String(taps));
  const desk = desktopSummary(join(scratch, 'play'), { replay: recorded, summary: 'json' });
  copyFileSync(recorded, join(root, SERVED.desktop));
  const page = await pageSummary(browser, port, { replay: SERVED.desktop, summary: 'json' });
  check(page === desk, 'a desktop recording replays in the page to the desktop replay\'s line',
    page === desk ? page : `page ${page}\n     desktop ${desk}`);
}

// Page -> desktop: the page records a match, the framed lines on its console are the file, and
// the desktop replays it to the page's own summary line; also a drawn page, whose recording
// holds every frame's measured step.
async function checkPageRecordingOnDesktop(browser, port, scratch) {
  const cases = [
    { how: 'a headless page', drawn: false, flags: { scene: '1', seed: '21', frames: '1200', autoplay: '0.3' } },
    { how: 'a drawn page', drawn: true, flags: { scene: '1', seed: '5', frames: '600', autoplay: '0.8' } },
  ];
  for (const c of cases) {
    const page = await pageSummary(browser, port, { ...c.flags, summary: 'json', record: '1' }, c.drawn);
    const end = await waitForLine((t) => t.startsWith('strikebar-replay-end '), 'end of the recording');
    const texts = lines.map((l) => l.text);
    const body = texts.slice(texts.indexOf('strikebar-replay-begin') + 1, texts.indexOf(end))
      .filter((t) => t.startsWith('strikebar-replay: ')).map((t) => t.slice('strikebar-replay: '.length));
    check(String(body.length) === end.split(' ')[1] && body.length > 0, `${c.how} prints its whole recording`,
      `${body.length} lines, ${end}`);
    const file = join(scratch, `from-page-${c.flags.seed}.jsonl`);
    writeFileSync(file, body.map((l) => `${l}\n`).join(''));
    const text = readFileSync(file, 'utf8');
    const steps = text.split('\n').filter((l) => l.includes('"e":"step"')).length;
    check(tapsIn(text) > 0 && (steps > 0) === c.drawn && text === await browser.evaluate('Module.strikebarRecording'),
      `the collected lines are ${c.how}'s file, taps and all`, `${tapsIn(text)} taps, ${steps} steps`);
    const desk = desktopSummary(join(scratch, `play-${c.flags.seed}`), { replay: file, summary: 'json' });
    check(desk === page, `${c.how}'s recording replays on the desktop to the page's line`,
      desk === page ? desk : `page ${page}\n     desktop ${desk}`);
  }
}

// Replays the page must not start: a name that is not a plain file beside the page is refused
// before anything is fetched; a missing or damaged file gives the desktop's message and stops.
async function checkBadReplays(browser, port, scratch) {
  writeFileSync(join(root, SERVED.damaged), '{"format":"strikebar-replay","version":1,\n');
  writeFileSync(join(scratch, SERVED.damaged), readFileSync(join(root, SERVED.damaged)));
  // The desktop's message for the same file at the path the page gives the game.
  const desktopSays = (name) => desktopFailure(['--headless', '--replay', join(scratch, name)])
    .stderr.split(join(scratch, name)).join(`/replays/${name}`);
  const cases = [
    { name: '../x', says: /^strikebar: refusing the replay "\.\.\/x"/ },
    { name: 'sub/run.jsonl', says: /^strikebar: refusing the replay/ },
    { name: `http://127.0.0.1:${port}/x.jsonl`, says: /^strikebar: refusing the replay/ },
    { name: '..', says: /^strikebar: refusing the replay/ },
    { name: 'no-such-replay.jsonl', says: desktopSays('no-such-replay.jsonl'), stops: true },
    { name: SERVED.damaged, says: desktopSays(SERVED.damaged), stops: true },
  ];
  for (const c of cases) {
    lines.length = 0;
    await browser.navigate(address(port, { replay: c.name, summary: 'json' }));
    const matches = (t) => (typeof c.says === 'string' ? t === c.says : c.says.test(t));
    const said = await waitForLine(matches, `message for ?replay=${c.name}`).catch(() => null);
    const stop = 'strikebar: stopped with exit status 2';
    const stopped = !c.stops || (await waitForLine((t) => t === stop, 'stop').catch(() => null)) !== null;
    await sleep(500);
    const ran = lines.some((l) => isSummary(l.text) || l.text.startsWith('strikebar: scene'));
    check(said !== null && stopped && !ran && (await browser.evaluate('Module.strikebarScene === undefined')),
      `?replay=${c.name} is not played`, said ?? `no message like ${c.says}; console: ${lines.map((l) => l.text).join(' | ')}`);
    const panel = await browser.evaluate(STOP_PANEL);
    const reason = said?.replace(/^strikebar: /, '').split('\n')[0] ?? '(none)';
    check(await browser.evaluate('Module.strikebarEnded === true') && panel !== null && panel.why.includes(reason),
      `?replay=${c.name} ends the page and shows why on it`, panel ? panel.why : 'no stop panel');
  }
}

async function checkReplays(browser, port) {
  const scratch = mkdtempSync(join(tmpdir(), 'strikebar-test-web-'));
  try {
    await checkDesktopReplayInPage(browser, port, scratch);
    await checkPageRecordingOnDesktop(browser, port, scratch);
    await checkBadReplays(browser, port, scratch);
  } finally {
    for (const name of Object.values(SERVED)) rmSync(join(root, name), { force: true });
    rmSync(scratch, { recursive: true, force: true });
  }
}
// The replay files put beside the page for the checks, removed afterwards.
const SERVED = { desktop: 'test-web-desktop.jsonl', damaged: 'test-web-damaged.jsonl' };

async function main() {
  mkdirSync(shots, { recursive: true });
  const dataDir = mkdtempSync(join(tmpdir(), 'strikebar-test-web-'));
  const server = await serve();
  let browser;
  try {
    const { port } = server.address();
    browser = active.browser = await Browser.start(WIDTH, HEIGHT, onConsole);
    // TEST_WEB_ONLY=taps, =app, =phone or =layout runs those checks alone, for working on them.
    const only = process.env.TEST_WEB_ONLY;
    if (!only) {
      await checkSummaries(browser, port, dataDir);
      await checkMenu(browser, port);
      await checkVerboseIsNoError(browser, port);
      await checkFetch(browser, port);
      await checkReplays(browser, port);
    }
    if (!only || only === 'taps') await checkTapTimes(browser, port);
    if (!only || only === 'app') await checkApp(browser, server);
    if (!only || only === 'phone') await checkPhone(browser, port);
    if (!only || only === 'layout') await checkPhoneLayout(browser, port);
    console.log(`screenshots: ${join(shots, 'menu.png')}, ${join(shots, 'match.png')}, ${join(shots, 'phone-*.png')}`);
  } finally {
    await browser?.close();
    server.closeAllConnections?.();
    server.close();
    rmSync(dataDir, { recursive: true, force: true });
  }
}

// However the browser behaves, the run ends, and takes chromium with it.
const active = { browser: null };
function abandon(why) {
  console.error(`test-web: ${why}`);
  active.browser?.process.kill('SIGKILL');
  process.exit(1);
}
const guard = setTimeout(() => abandon('still running after 5 minutes; giving up'), 5 * 60 * 1000);
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => abandon(`stopped by ${signal}`));
main()
  .catch((e) => {
    console.error(`FAIL test-web: ${e.message}`);
    failures++;
  })
  .finally(() => {
    clearTimeout(guard);
    console.log(failures ? `test-web: ${failures} failed` : 'test-web: all passed');
    process.exit(failures ? 1 : 0);
  });
