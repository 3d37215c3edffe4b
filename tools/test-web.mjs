#!/usr/bin/env node
// `make test-web`: the browser build checked in headless chromium against the desktop build.
//
//   node tools/test-web.mjs BUILD_WEB_DIR DESKTOP_BINARY
//
// Serves BUILD_WEB_DIR on a free local port (stopped at the end, whatever happens), then in one
// fresh browser profile: an autoplay page must print the desktop's summary line for the same
// flags; a match that earns coins must print the desktop's line too, and a reload must read
// the stored coins back; the menu must come up and a tap on Play (the browser's own mouse
// events) must start a match. Screenshots go to BUILD_WEB_DIR/test-web/.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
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
const address = (port, flags) => `http://127.0.0.1:${port}/strikebar.html?${new URLSearchParams({ ...flags, headless: '' })}`;
const commandLine = (flags) => ['--headless', ...Object.entries(flags).flatMap(([k, v]) => [`--${k}`, v])];

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png' };
function serve() {
  const server = createServer((req, res) => {
    const path = normalize(join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname)));
    if (!path.startsWith(root + '/') || !existsSync(path) || !statSync(path).isFile()) {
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
async function pageSummary(browser, port, flags) {
  lines.length = 0;
  await browser.navigate(address(port, flags));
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
}

async function checkMenu(browser, port) {
  lines.length = 0;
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
}

async function main() {
  mkdirSync(shots, { recursive: true });
  const dataDir = mkdtempSync(join(tmpdir(), 'strikebar-test-web-'));
  const server = await serve();
  let browser;
  try {
    const { port } = server.address();
    browser = active.browser = await Browser.start(WIDTH, HEIGHT, onConsole);
    await checkSummaries(browser, port, dataDir);
    await checkMenu(browser, port);
    console.log(`screenshots: ${join(shots, 'menu.png')}, ${join(shots, 'match.png')}`);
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
