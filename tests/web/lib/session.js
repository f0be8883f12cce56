// One browser session on the served game: the phone page, what the page said
// on its console, and the report of a failed case (the robot's actions, the
// last state, the console, a screenshot).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, phonePage } = require('./browser');
const { Robot } = require('./robot');

const KEEP_LINES = 300;

function artefactsDir() {
  const dir = process.env.STRIKELINE_WEB_ARTEFACTS || path.join(os.tmpdir(), 'strikeline-web-artefacts');
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

class Session {
  static async open(url, { userDataDir, hand = 'touch', timeoutMs, echo } = {}) {
    const { browser, userDataDir: dir } = await launch({ userDataDir });
    const page = await phonePage(browser);
    const s = new Session(browser, page, dir);
    s.newRobot({ hand, timeoutMs, echo });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    return s;
  }

  newRobot(options) {
    this.robot = new Robot(this.page, { ...options, failWhen: () => this.fatal });
    return this.robot;
  }

  // Reloads the page with a new robot (its clock and log start afresh).
  async reload(options) {
    this.fatal = null;
    this.newRobot(options);
    this.robot.note('reload the page');
    await this.page.reload({ waitUntil: 'domcontentloaded' });
  }

  constructor(browser, page, userDataDir) {
    this.browser = browser;
    this.page = page;
    this.userDataDir = userDataDir;
    this.console = [];
    this.fatal = null;  // the first uncaught page error: the game is dead, waiting on it is pointless
    const started = Date.now();
    const add = (line) => {
      this.console.push(`+${((Date.now() - started) / 1000).toFixed(3)}s ${line}`);
      if (this.console.length > KEEP_LINES) this.console.shift();
    };
    page.on('console', (m) => add(`[${m.type()}] ${m.text()}`));
    page.on('pageerror', (e) => {
      add(`[pageerror] ${e.message}`);
      this.fatal = this.fatal || `page error: ${e.message}`;
    });
    page.on('requestfailed', (r) => add(`[requestfailed] ${r.url()} ${r.failure()?.errorText || ''}`));
    page.on('response', (r) => {
      if (r.status() >= 400) add(`[http ${r.status()}] ${r.url()}`);
    });
  }

  // Ends the browser and removes its profile folder (a session's profile is its own).
  async close() {
    await this.browser.close().catch(() => {});
    fs.rmSync(this.userDataDir, { recursive: true, force: true });
  }

  // With STRIKELINE_WEB_SHOTS=1, keeps a screenshot of what the robot sees now (NAME.png in the artefacts).
  async shot(name) {
    if (process.env.STRIKELINE_WEB_SHOTS !== '1') return;
    await this.page.screenshot({ path: path.join(artefactsDir(), `${name}.png`) });
  }

  // Writes what is known about a failed case and returns it as text.
  async report(name, error) {
    const dir = artefactsDir();
    const base = path.join(dir, name.replace(/[^A-Za-z0-9_-]+/g, '-'));
    let shot = `${base}.png`;
    try {
      await this.page.screenshot({ path: shot });
    } catch (e) {
      shot = `(no screenshot: ${e.message})`;
    }
    const last = this.robot.last ? JSON.stringify(this.robot.last, null, 1) : '(window.strikelineState was never defined)';
    const text = [
      `case "${name}" failed: ${error && error.stack ? error.stack : error}`,
      `screenshot: ${shot}`,
      `robot actions (wall time since the case began, game time, frame):`,
      this.robot.actionLog() || '(none)',
      `last state:`,
      last,
      `page console (last ${KEEP_LINES} lines):`,
      this.console.join('\n') || '(nothing)',
    ].join('\n');
    fs.writeFileSync(`${base}.txt`, text + '\n');
    return `${text}\nreport: ${base}.txt`;
  }
}

module.exports = { Session, artefactsDir };
