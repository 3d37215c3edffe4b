#!/usr/bin/env node
// Loads the web build in headless chromium through the DevTools protocol, echoes the page's
// console, waits for the run's summary line (or a time-out) and saves a screenshot.
//
//   node --experimental-websocket tools/web-shot.mjs URL OUT.png [WIDTHxHEIGHT] [SECONDS] [X,Y]
//
// With X,Y the page gets a mouse tap there (through the browser's own input events) once the
// wait is over, and the screenshot follows a second and a half later; touch:X,Y taps a finger.
// WEB_SHOT_RUN=JS runs in the page once the wait is over (before the tap), and
// WEB_SHOT_PRINT=JS is evaluated and printed then and again before the screenshot.
// Needs chromium on PATH (or $CHROMIUM) and a node with WebSocket (20 with the flag above, or 22).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

if (typeof WebSocket === 'undefined') {
  console.error('web-shot: this node has no WebSocket; run it as node --experimental-websocket (node 20.10 or later)');
  process.exit(2);
}
const [url, out, size = '1280x720', seconds = '20', tapAt = ''] = process.argv.slice(2);
if (!url || !out) {
  console.error('usage: web-shot.mjs URL OUT.png [WIDTHxHEIGHT] [SECONDS] [X,Y]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);
const profile = mkdtempSync(join(tmpdir(), 'strikebar-chromium-'));
const flags = [
  '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-quic', `--user-data-dir=${profile}`,
  '--remote-debugging-port=0', `--window-size=${width},${height}`, 'about:blank',
];
// Chromium will not start as root without this; users' runs keep the sandbox.
if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
const browser = spawn(process.env.CHROMIUM || 'chromium', flags, { stdio: 'ignore' });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function debuggerUrl() {
  const file = join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 200; i++) {
    if (existsSync(file)) {
      const [port] = readFileSync(file, 'utf8').split('\n');
      const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
      const page = targets.find((t) => t.type === 'page');
      if (page) return page.webSocketDebuggerUrl;
    }
    await sleep(100);
  }
  throw new Error('chromium did not open its DevTools port');
}

let socket;
let nextId = 1;
const pending = new Map();
function send(method, params = {}) {
  const id = nextId++;
  socket.send(JSON.stringify({ id, method, params }));
  return new Promise((resolve, reject) => pending.set(id, { resolve, reject }));
}

let summary = null;
let started = 0;
function onConsole(params) {
  const text = params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
  console.log(`[page ${params.type}] ${text}`);
  if (text.startsWith('{') && text.includes('"frames"')) summary = { text, seconds: (Date.now() - started) / 1000 };
}

async function evaluate(expression) {
  const { result, exceptionDetails } = await send('Runtime.evaluate', { expression, returnByValue: true });
  return exceptionDetails ? `(threw) ${exceptionDetails.text}` : JSON.stringify(result.value);
}

async function printExpression() {
  const expression = process.env.WEB_SHOT_PRINT;
  if (expression) console.log(`${expression} = ${await evaluate(expression)}`);
}

async function tap(where) {
  const touch = where.startsWith('touch:');
  const [x, y] = where.replace('touch:', '').split(',').map(Number);
  if (touch) {
    await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(80);
    await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else {
    const base = { x, y, button: 'left', clickCount: 1 };
    await send('Input.dispatchMouseEvent', { type: 'mousePressed', ...base });
    await sleep(80);
    await send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...base });
  }
  console.log(`tapped (${touch ? 'finger' : 'mouse'}) at ${x},${y}`);
  await sleep(1500);
}

async function main() {
  socket = new WebSocket(await debuggerUrl());
  await new Promise((r) => socket.addEventListener('open', r));
  socket.addEventListener('message', (event) => {
    const msg = JSON.parse(event.data);
    if (msg.id && pending.has(msg.id)) {
      const p = pending.get(msg.id);
      pending.delete(msg.id);
      msg.error ? p.reject(new Error(msg.error.message)) : p.resolve(msg.result);
    } else if (msg.method === 'Runtime.consoleAPICalled') {
      onConsole(msg.params);
    } else if (msg.method === 'Runtime.exceptionThrown') {
      console.log(`[page exception] ${msg.params.exceptionDetails.exception?.description || msg.params.exceptionDetails.text}`);
    }
  });
  await send('Runtime.enable');
  await send('Page.enable');
  await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  started = Date.now();
  await send('Page.navigate', { url });
  const deadline = Date.now() + Number(seconds) * 1000;
  while (!summary && Date.now() < deadline) await sleep(100);
  await printExpression();
  if (process.env.WEB_SHOT_RUN) await evaluate(process.env.WEB_SHOT_RUN);
  if (tapAt) await tap(tapAt);
  if (process.env.WEB_SHOT_RUN && !tapAt) await sleep(1500);
  await printExpression();
  const shot = await send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(out, Buffer.from(shot.data, 'base64'));
  console.log(`screenshot: ${out}`);
  if (summary) console.log(`summary after ${summary.seconds.toFixed(1)} s: ${summary.text}`);
  else console.log(`no summary line within ${seconds} s`);
}

main()
  .catch((e) => {
    console.error(`web-shot: ${e.message}`);
    process.exitCode = 1;
  })
  .finally(() => {
    browser.kill();
    setTimeout(() => rmSync(profile, { recursive: true, force: true }), 500);
    setTimeout(() => process.exit(), 800);
  });
