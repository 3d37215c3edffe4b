#!/usr/bin/env node
// Loads the web build in headless chromium through the DevTools protocol, echoes the page's
// console, waits for the run's summary line (or a time-out) and saves a screenshot.
//
//   node tools/web-shot.mjs URL OUT.png [WIDTHxHEIGHT] [SECONDS] [X,Y]
//
// With X,Y the page gets a mouse tap there (through the browser's own input events) once the
// wait is over, and the screenshot follows a second and a half later; touch:X,Y taps a finger.
// WEB_SHOT_RUN=JS runs in the page once the wait is over (before the tap), and
// WEB_SHOT_PRINT=JS is evaluated and printed then and again before the screenshot.
// Needs chromium on PATH (or $CHROMIUM).
import { Browser, sleep } from './devtools.mjs';

const [url, out, size = '1280x720', seconds = '20', tapAt = ''] = process.argv.slice(2);
if (!url || !out) {
  console.error('usage: web-shot.mjs URL OUT.png [WIDTHxHEIGHT] [SECONDS] [X,Y]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);

let browser;
let summary = null;
let started = 0;
function onConsole(type, text) {
  console.log(`[page ${type}] ${text}`);
  if (text.startsWith('{') && text.includes('"frames"')) summary = { text, seconds: (Date.now() - started) / 1000 };
}

async function evaluate(expression) {
  try {
    return JSON.stringify(await browser.evaluate(expression));
  } catch (e) {
    return `(threw) ${e.message}`;
  }
}

async function printExpression() {
  const expression = process.env.WEB_SHOT_PRINT;
  if (expression) console.log(`${expression} = ${await evaluate(expression)}`);
}

async function tap(where) {
  const touch = where.startsWith('touch:');
  const [x, y] = where.replace('touch:', '').split(',').map(Number);
  await browser.tap(x, y, touch);
  console.log(`tapped (${touch ? 'finger' : 'mouse'}) at ${x},${y}`);
  await sleep(1500);
}

async function main() {
  browser = await Browser.start(width, height, onConsole);
  started = Date.now();
  await browser.navigate(url);
  const deadline = Date.now() + Number(seconds) * 1000;
  while (!summary && Date.now() < deadline) await sleep(100);
  await printExpression();
  if (process.env.WEB_SHOT_RUN) await evaluate(process.env.WEB_SHOT_RUN);
  if (tapAt) await tap(tapAt);
  if (process.env.WEB_SHOT_RUN && !tapAt) await sleep(1500);
  await printExpression();
  await browser.screenshot(out);
  console.log(`screenshot: ${out}`);
  if (summary) console.log(`summary after ${summary.seconds.toFixed(1)} s: ${summary.text}`);
  else console.log(`no summary line within ${seconds} s`);
}

main()
  .catch((e) => {
    console.error(`web-shot: ${e.message}`);
    process.exitCode = 1;
  })
  .finally(async () => {
    await browser?.close();
    process.exit();
  });
