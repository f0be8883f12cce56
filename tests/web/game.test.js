// The browser build played as a phone player plays it: headless Chromium at
// 360x640 CSS px (2 device px each) with touch, the build served by
// scripts/web-serve. Levels from 1 on are won by touch alone until the cash pays for a skin, a skin is bought in the
// shop by touch, the saved game survives a reload (and reads with the native
// `strikeline profile show`), and a fresh profile wins
// level 1 by keyboard alone. The page is only read (window.strikelineState)
// and driven by real input events.
//
// STRIKELINE_WEB_DIR      the folder to serve (default build/web)
// STRIKELINE_WEB_TIMEOUT  wall-clock bound of each case in seconds (default 600):
//                         a stuck case fails, it does not measure speed
// STRIKELINE_WEB_ARTEFACTS where failure reports and screenshots go
// STRIKELINE_WEB_ECHO=1   print the robot's actions as they happen
// STRIKELINE_WEB_SHOTS=1  keep screenshots of the menu, the end panel and the shop in the artefacts
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { REPO, startServer } = require('./lib/serve');
const { Session, artefactsDir } = require('./lib/session');
const { tempProfile } = require('./lib/browser');

const DIR = path.resolve(process.env.STRIKELINE_WEB_DIR || path.join(REPO, 'build', 'web'));
const CASE_MS = Number(process.env.STRIKELINE_WEB_TIMEOUT || 600) * 1000;
const echo = process.env.STRIKELINE_WEB_ECHO === '1' ? (line) => process.stdout.write(`robot ${line}\n`) : null;

// The shop's skins and their prices, as authored (type 0 is a skin).
function skinsForSale() {
  const items = JSON.parse(fs.readFileSync(path.join(REPO, 'assets', 'Resources', 'ItemSetting.json'), 'utf8')).items;
  return items
    .filter((i) => i.type === 0 && i.showInShop && i.price && i.price.value > 0)
    .map((i) => ({ name: i.name, price: i.price.value, currency: i.price.currency }))
    .sort((a, b) => a.price - b.price);
}

let server;
test.before(async () => {
  if (!fs.existsSync(path.join(DIR, 'index.html')))
    throw new Error(`no web build: ${path.join(DIR, 'index.html')} is missing (build it first, or set STRIKELINE_WEB_DIR)`);
  server = await startServer(DIR);
});
test.after(async () => {
  if (server) await server.stop();
});

// Runs one case in a session; on failure prints and keeps the report.
async function inSession(name, options, body) {
  const session = await Session.open(server.url, { timeoutMs: CASE_MS, echo, ...options });
  try {
    return await body(session, session.robot);
  } catch (error) {
    const report = await session.report(name, error).catch((e) => `(report failed: ${e.message})`);
    process.stderr.write(`\n${report}\n`);
    throw error;
  } finally {
    await session.close();
  }
}

// The main menu of a booted game, ready to play.
const atMenu = (s) => s.view === 'MainMenu' && !s.dialog && s.buttons.some((b) => b.name === 'StartButton');

async function winLevel(robot, level, beforeNext = null) {
  const atNext = await robot.playLevel({ beforeNext });
  assert.equal(atNext.view, 'EndGame');
  assert.deepEqual(atNext.endGame, { won: true });
  assert.equal(atNext.profile.level, level, 'NEXT pressed on the level that was played');
  // NEXT saves the next level.
  return robot.until((s) => s.profile.level === level + 1, `the profile to reach level ${level + 1}`);
}

async function openShop(robot) {
  for (;;) {
    const s = await robot.look('a way to the shop');
    if (s.view === 'Shop' && !s.dialog) return s;
    if (s.adShowing || s.dialog) {
      await (s.adShowing ? robot.closeAd(s) : robot.closeDialog(s));
      if (robot.pressed) await robot.finishClick();
    }
    else if (s.view === 'MainMenu' && robot.button(s, 'ShopButton')) await robot.tap('ShopButton', 'open the shop');
    else if (s.view === 'Ingame' && robot.button(s, 'HomeButton')) await robot.tap('HomeButton', 'home');
    else if (s.view === 'EndGame' && robot.button(s, 'NextButton')) await robot.tap('NextButton', 'next');
  }
}

// The native build, which reads a profile copied out of the page (scripts/test builds it first).
const NATIVE = process.env.STRIKELINE_EXE || path.join(REPO, 'build', 'release', 'app', 'strikeline');

// The page's profile files, written into a folder, read with `strikeline profile show`:
// the browser keeps the desktop's save format.
async function readsNatively(session, t, saved) {
  if (!fs.existsSync(NATIVE)) return t.diagnostic(`no ${NATIVE}: the copied profile is not read natively`);
  const files = await session.page.evaluate(() => window.strikelineProfileFiles());
  const dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'strikeline-web-profile-'));
  try {
    for (const [name, base64] of Object.entries(files)) {
      fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
      fs.writeFileSync(path.join(dir, name), Buffer.from(base64, 'base64'));
    }
    // The page saves with the built-in password: no override for the reader either.
    const env = { ...process.env };
    delete env.STRIKELINE_SAVE_PASSWORD;
    const out = require('node:child_process').execFileSync(NATIVE, ['profile', 'show', '--json', '--data-dir', dir],
      { encoding: 'utf8', env });
    const records = JSON.parse(out);
    assert.equal(records.UserSaveData.level, saved.level, 'the native build reads the level the page saved');
    assert.equal(records.UserCurrency.list.Cash.value, saved.cash, 'and the cash');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The touch cases share one browser, in order: the level, the shop, the reload.
const touch = { session: null, saved: null };

// Runs a touch case in the shared session; on failure reports it. The session
// is closed after the last case, or at once when the level itself failed.
async function touchCase(name, body, { last = false } = {}) {
  const session = touch.session;
  session.robot.deadline = Date.now() + CASE_MS;
  try {
    const s = await body(session, session.robot);
    if (s) touch.saved = { level: s.profile.level, cash: s.profile.cash, look: s.profile.look };
  } catch (error) {
    process.stderr.write(`\n${await session.report(name, error).catch((e) => `(no report: ${e.message})`)}\n`);
    throw error;
  } finally {
    if (last || !touch.saved) {
      touch.session = null;
      await session.close();
    }
  }
}

// Levels are won from level 1 until the cash pays for the cheapest skin: three
// levels won with every star pay 92 (25 + 30 + 37) against 80, fewer stars pay
// less, so up to MAX_TOUCH_LEVELS are played; the interstitial after level 2 is
// closed by touch on the way.
const MAX_TOUCH_LEVELS = 5;

test('levels won by touch from level 1, from the boot to NEXT, until a skin is paid for', { timeout: MAX_TOUCH_LEVELS * CASE_MS + 120_000 }, async () => {
  touch.session = await Session.open(server.url, { userDataDir: tempProfile('touch'), timeoutMs: CASE_MS, echo });
  await touchCase('touch-levels', async (session, robot) => {
    const boot = await robot.until(atMenu, 'the main menu with START');
    await session.shot('touch-1-menu');
    assert.equal(boot.profile.level, 1, 'a fresh profile starts at level 1');
    const cheapest = skinsForSale()[0].price;
    let after = boot;
    for (let level = 1; level === 1 || (level <= MAX_TOUCH_LEVELS && after.profile.cash < cheapest); ++level) {
      robot.deadline = Date.now() + CASE_MS;
      const before = after;
      after = await winLevel(robot, level, level === 1 ? () => session.shot('touch-1-end-panel') : null);
      assert.ok(after.profile.cash > before.profile.cash,
        `level ${level} pays a reward (cash ${before.profile.cash} -> ${after.profile.cash})`);
    }
    return after;
  });
});

test('the cheapest skin bought in the shop by touch', { timeout: CASE_MS + 120_000 }, async (t) => {
  if (!touch.session) return t.skip('level 1 was not won');
  let refused = null;
  await touchCase('touch-shop', async (session, robot) => {
    let s = await openShop(robot);
    if (robot.button(s, 'Skins')) await robot.tap('Skins', 'the skins tab');
    s = await robot.look('the skins tab');
    const cash = s.profile.cash;
    const skin = skinsForSale().find((k) => k.name !== s.profile.look.skin);
    assert.ok(skin, 'the shop sells a skin');
    await robot.tapWhere((b) => b.name !== 'BuyButton' && (b.label || '').toLowerCase().includes(skin.name.toLowerCase()),
      `select ${skin.name}`, `a tile that sells ${skin.name}`);
    if (cash < skin.price) {
      // Not affordable: the shop must not sell it, and nothing is paid.
      s = await robot.look('the shop after selecting the tile');
      await session.shot('touch-2-shop-selected');
      if (robot.button(s, 'BuyButton')) await robot.tap('BuyButton', `try to buy ${skin.name}`);
      s = await robot.look('the shop after the refused purchase');
      assert.equal(s.profile.cash, cash, 'an unaffordable skin costs nothing');
      assert.notEqual(s.profile.look.skin, skin.name, 'an unaffordable skin is not worn');
      refused = `${skin.name} costs ${skin.price} ${skin.currency} and the levels left ${cash}: the shop refused it, nothing bought`;
      return s;
    }
    await session.shot('touch-2-shop-selected');
    await robot.tap('BuyButton', `buy ${skin.name} for ${skin.price}`);
    s = await robot.until((st) => st.profile.cash === cash - skin.price && st.profile.look.skin === skin.name,
      `${skin.name} paid (${cash} - ${skin.price}) and worn`);
    await session.shot('touch-2-shop-bought');
    return s;
  });
  if (refused) t.skip(refused);
});

test('a reload keeps the level, the cash and the look', { timeout: CASE_MS + 120_000 }, async (t) => {
  if (!touch.session) return t.skip('level 1 was not won');
  await touchCase('reload-keeps-profile', async (session) => {
    const saved = touch.saved;
    await session.reload({ timeoutMs: CASE_MS, echo });
    const boot = await session.robot.until(atMenu, 'the main menu with START after the reload');
    assert.ok(saved.level >= 2, 'level 1 was won');
    assert.equal(boot.profile.level, saved.level, 'the level');
    assert.equal(boot.profile.cash, saved.cash, 'the cash');
    assert.deepEqual(boot.profile.look, saved.look, 'the look');
    await readsNatively(session, t, saved);
  }, { last: true });
});

test('level 1 won by keyboard alone in a fresh profile, kept by the journal when IndexedDB never stores', { timeout: CASE_MS + 120_000 }, async () => {
  await inSession('keys-level1', { hand: 'keys' }, async (session, robot) => {
    const boot = await robot.until(atMenu, 'the main menu with START');
    assert.equal(boot.profile.level, 1, 'a fresh profile starts at level 1');
    // From here on no store to IndexedDB ends, as when the page is closed while one is under way:
    // only the journal written as the page goes can keep what was played.
    await session.page.evaluate(() => {
      const sync = FS.syncfs;
      FS.syncfs = (populate, done) => (populate ? sync(populate, done) : undefined);
    });
    await winLevel(robot, 1);
    assert.ok(robot.actions.every((a) => !a.what.includes('(touch ')), 'no touch was used');
    await session.reload({ timeoutMs: CASE_MS, echo });
    const again = await session.robot.until(atMenu, 'the main menu with START after the reload');
    assert.equal(again.profile.level, 2, 'the won level came back from the journal');
  });
});

test('a damaged record is kept aside and the page says so', { timeout: CASE_MS + 120_000 }, async () => {
  await inSession('damaged-record', {}, async (session, robot) => {
    await robot.until(atMenu, 'the main menu with START');
    // The balance's record and its backup both damaged, as a bad disk or a hand edit leaves them.
    await session.page.evaluate(() => {
      for (const name of ['VXNlckN1cnJlbmN5', 'VXNlckN1cnJlbmN5.bak']) FS.writeFile(`/profile/${name}`, 'damaged');
    });
    await session.reload({ timeoutMs: CASE_MS, echo });
    const boot = await session.robot.until(atMenu, 'the main menu with START after the reload');
    assert.equal(boot.profile.cash, 0, 'the balance starts afresh');
    const notice = await session.page.evaluate(() => {
      const box = document.getElementById('notice');
      return { shown: getComputedStyle(box).display !== 'none', text: box.innerText };
    });
    assert.ok(notice.shown, 'a notice is on the page');
    assert.match(notice.text, /saved progress had a problem/);
    assert.match(notice.text, /keeps your Cash could not be read/, 'it says, in words a player knows, what was lost');
    const detail = await session.page.evaluate(() => document.querySelector('#notice pre').textContent);
    assert.match(detail, /kept it as \/profile\/VXNlckN1cnJlbmN5\.corrupt-/, 'its details say where the damaged file was kept');
    const files = await session.page.evaluate(() => FS.readdir('/profile'));
    assert.ok(files.some((f) => f.startsWith('VXNlckN1cnJlbmN5.corrupt-')), 'the damaged file is kept aside');
    await session.shot('damaged-record-notice');
  });
});

test.after(() => {
  process.stdout.write(`failure reports and screenshots go to ${artefactsDir()}\n`);
});
