// Launches headless Chromium for the web tests and the benchmark: software GL
// (SwiftShader through ANGLE, as on a machine with no GPU), a fresh profile
// folder, nothing that talks to the network on its own.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

function findChromium() {
  const candidates = [process.env.CHROMIUM, process.env.CHROME_PATH];
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      candidates.push(path.join(dir, name));
  candidates.push('/usr/bin/chromium');
  for (const c of candidates) {
    if (!c) continue;
    try {
      fs.accessSync(c, fs.constants.X_OK);
      return c;
    } catch {}
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set CHROMIUM=/path/to/chromium');
}

const FLAGS = [
  '--headless=new',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

function tempProfile(tag = 'profile') {
  return fs.mkdtempSync(path.join(os.tmpdir(), `strikeline-web-${tag}-`));
}

// userDataDir: kept by the caller (a reload keeps the saved game); made fresh when absent.
async function launch({ userDataDir = tempProfile(), extraArgs = [] } = {}) {
  const args = [...FLAGS, ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to sandbox as root
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    // Puppeteer's own defaults add flags (and an old headless mode); ours is the whole list.
    ignoreDefaultArgs: true,
    args: [...args, `--user-data-dir=${userDataDir}`, 'about:blank'],
    pipe: true,
    protocolTimeout: 120_000,
  });
  return { browser, userDataDir };
}

// The phone the game is laid out for: 360x640 CSS px, 2 device px each, touch.
async function phonePage(browser) {
  const [first] = await browser.pages();
  const page = first || (await browser.newPage());
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  return page;
}

module.exports = { FLAGS, findChromium, launch, phonePage, tempProfile };
