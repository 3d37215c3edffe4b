// Headless chromium driven through the DevTools protocol: start it on a fresh profile, talk to
// its page, hear the page's console, tap through the browser's own input events, take pictures.
// Shared by tools/web-shot.mjs and tools/test-web.mjs; Debian's node (18) is enough.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The text of a console call, as the page's own console would show it.
export function consoleText(params) {
  return params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
}

export class Browser {
  // Starts chromium with a page of width x height; `onConsole(type, text)` hears the page.
  static async start(width, height, onConsole = () => {}) {
    const b = new Browser();
    b.profile = mkdtempSync(join(tmpdir(), 'strikebar-chromium-'));
    const flags = [
      '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-quic', `--user-data-dir=${b.profile}`,
      '--remote-debugging-pipe', `--window-size=${width},${height}`, 'about:blank',
    ];
    // Chromium will not start as root without this; users' runs keep the sandbox.
    if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
    b.process = spawn(process.env.CHROMIUM || 'chromium', flags, { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
    b.exited = new Promise((r) => b.process.on('exit', r));
    b.process.on('error', (e) => console.error(`chromium: ${e.message}`));
    b.onConsole = onConsole;
    try {
      b.width = width;
      b.height = height;
      await b.connect();
      await b.prepare();
    } catch (e) {
      await b.close();
      throw e;
    }
    return b;
  }

  // The DevTools pipe (fds 3 and 4, NUL-separated JSON) needs no WebSocket, so Debian's own node
  // drives it; the browser-wide connection is attached to the one page with a flat session.
  async connect() {
    this.nextId = 1;
    this.pending = new Map();
    let buffered = '';
    this.process.stdio[4].on('data', (chunk) => {
      const parts = (buffered + chunk.toString('utf8')).split('\0');
      buffered = parts.pop();
      for (const part of parts) if (part) this.receive(JSON.parse(part));
    });
    let page = null;
    for (let i = 0; i < 300 && !page; i++) {
      const { targetInfos } = await this.send('Target.getTargets', {}, false);
      page = targetInfos.find((t) => t.type === 'page');
      if (!page) await sleep(100);
    }
    if (!page) throw new Error('chromium opened no page');
    await this.attach(page.targetId);
  }

  async attach(targetId) {
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true }, false);
    this.sessionId = sessionId;
    this.targetId = targetId;
  }

  // Closes the page's tab and goes on in a new one of the same profile (same site storage).
  async replaceTab() {
    const old = this.targetId;
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' }, false);
    await this.send('Target.closeTarget', { targetId: old }, false);
    await this.attach(targetId);
    await this.prepare();
  }

  async prepare() {
    await this.send('Runtime.enable');
    await this.send('Page.enable');
    await this.send('Emulation.setDeviceMetricsOverride', { width: this.width, height: this.height, deviceScaleFactor: this.scale ?? 1, mobile: !!this.touchOnly });
    if (this.touchOnly) await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  // From here on (new tabs too) a phone: width x height CSS px at `scale` device pixels each,
  // touch emulated with up to five fingers.
  async phone(width, height, scale) {
    Object.assign(this, { width, height, scale, touchOnly: true });
    await this.prepare();
  }

  // Fingers as the touch screen sees them now: [{ id, x, y }] (an empty list lifts them all).
  // Each change against the last call is one touch event, as a real screen sends.
  async fingers(points) {
    const type = points.length === 0 ? 'touchEnd' : (this.fingersDown ?? 0) < points.length ? 'touchStart' : 'touchMove';
    this.fingersDown = points.length;
    await this.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(({ id, x, y }) => ({ id, x, y })) });
  }

  // The page as a phone shows it: CSS width x height at `scale` device pixels each, touch events
  // only (no mouse emulation of them). Lasts for this tab.
  async emulatePhone(width, height, scale) {
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  }

  // A finger down at x,y (CSS pixels) and up again after `holdMs`.
  async touch(x, y, holdMs = 80) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(holdMs);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  receive(msg) {
    if (msg.id && this.pending.has(msg.id)) {
      const p = this.pending.get(msg.id);
      this.pending.delete(msg.id);
      msg.error ? p.reject(new Error(msg.error.message)) : p.resolve(msg.result);
    } else if (msg.sessionId && msg.sessionId !== this.sessionId) {
      // a closed tab's last words
    } else if (msg.method === 'Runtime.consoleAPICalled') {
      this.onConsole(msg.params.type, consoleText(msg.params));
    } else if (msg.method === 'Runtime.exceptionThrown') {
      const d = msg.params.exceptionDetails;
      this.onConsole('exception', d.exception?.description || d.text);
    }
  }

  send(method, params = {}, toPage = true) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (toPage) message.sessionId = this.sessionId;
    this.process.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  // The expression's value; a promise is waited for.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression} threw: ${exceptionDetails.text}`);
    return result.value;
  }

  navigate(url) { return this.send('Page.navigate', { url }); }

  // A tap at x,y: the mouse's left button, or with touch a finger.
  async tap(x, y, touch = false) {
    if (touch) {
      await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
      await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await sleep(80);
      await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      const base = { x, y, button: 'left', clickCount: 1 };
      await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
      await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...base });
      await sleep(80);
      await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...base });
    }
  }

  async screenshot(out) {
    const shot = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(out, Buffer.from(shot.data, 'base64'));
  }

  // Stops chromium, whatever state it is in, and removes its profile.
  async close() {
    try { this.process?.stdio[3]?.end(); } catch { /* already closed */ }
    if (this.process && this.process.exitCode === null && this.process.signalCode === null) {
      this.process.kill();
      await Promise.race([this.exited, sleep(3000)]);
      if (this.process.exitCode === null && this.process.signalCode === null) this.process.kill('SIGKILL');
    }
    await sleep(200);
    rmSync(this.profile, { recursive: true, force: true });
  }
}
