// What the web build costs a player, measured in headless Chromium with
// software GL (SwiftShader): run by scripts/web-bench, which documents it.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { REPO, startServer } = require('./lib/serve');
const { launch, phonePage, tempProfile } = require('./lib/browser');
const { Robot } = require('./lib/robot');

const FILES = ['index.html', 'strikeline.js', 'strikeline.wasm', 'strikeline.data'];
const GOAL_DOWNLOAD = 8_000_000;  // bytes, gzip -9, all first-play files
const GOAL_COLD_LOAD = 3;  // s, navigation start to an interactive main menu
const CLK_TCK = 100;  // /proc/<pid>/stat ticks per second on Linux

function usage(message) {
  process.stderr.write(`scripts/web-bench: ${message} (usage: scripts/web-bench [--json] [--runs N] [--frames N] [DIR])\n`);
  process.exit(2);
}

function parseArgs(argv) {
  const o = { json: false, runs: 3, frames: 240, dir: path.join(REPO, 'build', 'web') };
  const count = (flag, v) => {
    if (!/^\d+$/.test(v || '') || Number(v) < 1) usage(`${flag} needs a whole number above 0, not '${v}'`);
    return Number(v);
  };
  let dirSet = false;
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--json') o.json = true;
    else if (a === '--runs') o.runs = count(a, argv[++i]);
    else if (a === '--frames') o.frames = count(a, argv[++i]);
    else if (a.startsWith('-')) usage(`unknown option '${a}'`);
    else if (dirSet) usage(`one folder only, not also '${a}'`);
    else (o.dir = path.resolve(a)), (dirSet = true);
  }
  for (const f of FILES) if (!fs.existsSync(path.join(o.dir, f))) usage(`no ${path.join(o.dir, f)}: build the web game first`);
  return o;
}

function download(dir) {
  const files = {};
  let raw = 0;
  let gzip = 0;
  for (const f of FILES) {
    const body = fs.readFileSync(path.join(dir, f));
    const packed = zlib.gzipSync(body, { level: 9 }).length;
    files[f] = { bytes: body.length, gzip: packed };
    raw += body.length;
    gzip += packed;
  }
  return { files, bytes: raw, gzip, goal_gzip: GOAL_DOWNLOAD };
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Resolves, inside the page, to performance.now() (ms since navigation start)
// at the first animation frame where the main menu is up with START offered.
const MENU_READY = () => {
  const s = typeof window.strikelineState === 'function' ? window.strikelineState() : null;
  return s && s.view === 'MainMenu' && !s.dialog && s.buttons.some((b) => b.name === 'StartButton') ? performance.now() : false;
};

// Installed before the page's scripts: stamps (ms since navigation start) the first
// animation frame where the game runs (the state hook answers) and where a view is fully shown.
const MILESTONES = () => {
  const marks = (window.__strikelineBench = { running: null, view: null });
  const check = () => {
    const s = typeof window.strikelineState === 'function' ? window.strikelineState() : null;
    if (s && marks.running === null) marks.running = performance.now();
    if (s && s.view && marks.view === null) marks.view = performance.now();
    if (marks.view === null) requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
};

async function coldLoad(url, runs) {
  const seconds = [];
  const steps = [];
  for (let i = 0; i < runs; ++i) {
    // A new browser on a new profile: empty HTTP cache, no saved game, no compiled-code cache.
    const { browser, userDataDir } = await launch({ userDataDir: tempProfile('bench') });
    try {
      const page = await phonePage(browser);
      await page.evaluateOnNewDocument(MILESTONES);
      await page.goto(url, { waitUntil: 'domcontentloaded' });
      const handle = await page.waitForFunction(MENU_READY, { polling: 'raf', timeout: 300_000 });
      seconds.push((await handle.jsonValue()) / 1000);
      steps.push(await page.evaluate((files) => {
        const fetched = performance.getEntriesByType('resource').filter((e) => files.some((f) => e.name.endsWith('/' + f)));
        return { files_fetched: Math.max(0, ...fetched.map((e) => e.responseEnd)) / 1000, game_running: window.__strikelineBench.running / 1000, first_view: window.__strikelineBench.view / 1000 };
      }, FILES));
    } finally {
      await browser.close();
      fs.rmSync(userDataDir, { recursive: true, force: true });
    }
  }
  const mid = (k) => Number(median(steps.map((x) => x[k])).toFixed(3));
  return {
    runs_s: seconds,
    median_s: median(seconds),
    goal_s: GOAL_COLD_LOAD,
    // Where the time goes (medians, s since navigation start).
    steps_s: { files_fetched: mid('files_fetched'), game_running: mid('game_running'), first_view: mid('first_view') },
  };
}

// CPU seconds of the browser and all its children, by process type (from /proc).
function processCpu(rootPid) {
  const parent = new Map();
  const info = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmd = fs.readFileSync(`/proc/${name}/cmdline`, 'utf8');
      const type = (cmd.match(/--type=([a-z-]+)/) || [null, 'browser'])[1];
      parent.set(Number(name), Number(f[1]));
      info.set(Number(name), { cpu: (Number(f[11]) + Number(f[12])) / CLK_TCK, type });
    } catch {}  // the process ended while we read
  }
  const inTree = (pid) => {
    for (let p = pid; p > 1; p = parent.get(p)) if (p === rootPid) return true;
    return false;
  };
  const byType = {};
  let all = 0;
  for (const [pid, { cpu, type }] of info) {
    if (!inTree(pid)) continue;
    byType[type] = (byType[type] || 0) + cpu;
    all += cpu;
  }
  return { all, byType };
}

async function sample(cdp, page, pid) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
  const frame = await page.evaluate(() => window.strikelineState().frame);
  return { task: m.TaskDuration, script: m.ScriptDuration, layout: m.LayoutDuration, frame, wall: Date.now(), cpu: processCpu(pid) };
}

function perFrame(a, b) {
  const frames = b.frame - a.frame;
  const ms = (x) => Number(((x * 1000) / frames).toFixed(2));
  return {
    frames,
    wall_ms: Number(((b.wall - a.wall) / frames).toFixed(2)),
    renderer_main_task_ms: ms(b.task - a.task),
    renderer_script_ms: ms(b.script - a.script),
    all_processes_cpu_ms: ms(b.cpu.all - a.cpu.all),
    gpu_process_cpu_ms: ms((b.cpu.byType['gpu-process'] || 0) - (a.cpu.byType['gpu-process'] || 0)),
    renderer_process_cpu_ms: ms((b.cpu.byType.renderer || 0) - (a.cpu.byType.renderer || 0)),
  };
}

// Waits, inside the page, until `frames` more frames have been drawn or stop(state) holds.
function waitFrames(page, frames, stop = 'false') {
  return page.evaluate(
    (n, stopSource) =>
      new Promise((resolve) => {
        const stopWhen = new Function('s', `return (${stopSource});`);
        const target = window.strikelineState().frame + n;
        const tick = () => {
          const s = window.strikelineState();
          if (s.frame >= target || stopWhen(s)) resolve(s.frame);
          else requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
      }),
    frames,
    stop,
  );
}

const rafWait = (page, pred, timeout = 300_000) => page.waitForFunction(pred, { polling: 'raf', timeout });

async function frameCpu(url, frames) {
  const { browser, userDataDir } = await launch({ userDataDir: tempProfile('bench') });
  try {
    const page = await phonePage(browser);
    const cdp = await page.createCDPSession();
    // Thread time: CPU the main thread spent, not wall time it waited.
    await cdp.send('Performance.enable', { timeDomain: 'threadTicks' }).catch(() => cdp.send('Performance.enable'));
    const pid = browser.process().pid;
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await rafWait(page, MENU_READY);
    await waitFrames(page, 60);  // past the menu's opening animation
    const m0 = await sample(cdp, page, pid);
    await waitFrames(page, frames);
    const menu = perFrame(m0, await sample(cdp, page, pid));

    // A run: aim (by the robot, outside the measure), then measure from the
    // character's start through the touch, the launch and the pins falling.
    const robot = new Robot(page, { timeoutMs: 300_000 });
    await robot.tap('StartButton', 'start');
    for (;;) {
      const s = await robot.look('the swing control');
      if (s.swing && s.swing.active && (!s.tutorial.on || s.tutorial.step === 1)) {
        await robot.actInGame(s);
        if (robot.pressed) break;
      }
    }
    await robot.finishClick();
    await rafWait(page, () => window.strikelineState().character?.started);
    const r0 = await sample(cdp, page, pid);
    await rafWait(page, () => {
      const c = window.strikelineState().character;
      return c && (c.inTapZone || c.failed || c.launched);
    });
    const lane = await page.evaluate(() => window.strikelineState().lane);
    await page.touchscreen.touchStart(lane.x, lane.y);
    await rafWait(page, () => {
      const c = window.strikelineState().character;
      return !c || c.failed || c.launched || c.z >= c.releaseZ;
    });
    await page.touchscreen.touchEnd();
    // Pins fall for a while; the turn ends at the end panel or the next aim.
    await waitFrames(page, frames, "s.view !== 'Ingame' || (s.swing && s.swing.active)");
    const run = perFrame(r0, await sample(cdp, page, pid));
    const outcome = await page.evaluate(() => {
      const s = window.strikelineState();
      return s.character ? (s.character.launched ? 'launched' : s.character.failed ? 'failed' : 'running') : s.view;
    });
    return { menu, run: { ...run, outcome }, chromium: await browser.version() };
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

const mb = (b) => `${(b / 1e6).toFixed(2)} MB`;
const verdict = (ok) => (ok ? 'ok' : 'OVER');

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const dl = download(o.dir);
  const server = await startServer(o.dir);
  try {
    // The server gzips each file once, on the first request: do that before measuring.
    for (const f of FILES) await fetch(server.url + f, { headers: { 'Accept-Encoding': 'gzip' } }).then((r) => r.arrayBuffer());
    const cold = await coldLoad(server.url, o.runs);
    const cpu = await frameCpu(server.url, o.frames);
    const result = {
      dir: o.dir,
      machine: { chromium: cpu.chromium, gl: 'SwiftShader (ANGLE, software)', cores: os.cpus().length },
      download: dl,
      cold_load: cold,
      frame_cpu: { menu: cpu.menu, run: cpu.run },
    };
    if (o.json) {
      process.stdout.write(JSON.stringify(result, null, 2) + '\n');
      return;
    }
    const lines = [`web build ${o.dir}, ${cpu.chromium}, SwiftShader, ${os.cpus().length} cores`, '', 'download for first play (gzip -9):'];
    for (const [f, v] of Object.entries(dl.files)) lines.push(`  ${f.padEnd(16)} ${mb(v.gzip).padStart(10)}  (${mb(v.bytes)} stored)`);
    lines.push(`  ${'total'.padEnd(16)} ${mb(dl.gzip).padStart(10)}  goal <= ${mb(GOAL_DOWNLOAD)}  ${verdict(dl.gzip <= GOAL_DOWNLOAD)}`);
    lines.push('', `cold load, navigation start to an interactive main menu (fresh profile and cache, served gzip):`);
    lines.push(`  runs ${cold.runs_s.map((s) => s.toFixed(2)).join(' ')} s, median ${cold.median_s.toFixed(2)} s  goal <= ${GOAL_COLD_LOAD} s  ${verdict(cold.median_s <= GOAL_COLD_LOAD)}`);
    lines.push(`  on the way (medians): files fetched ${cold.steps_s.files_fetched} s, game running ${cold.steps_s.game_running} s, first view shown ${cold.steps_s.first_view} s`);
    lines.push('', 'frame cost, per game frame (ms):', '  renderer main thread: busy time of its tasks (CDP TaskDuration), of which script (ScriptDuration);',
      '  all processes: CPU time of the whole browser (/proc), of which the GPU process (SwiftShader draws there) and the page\'s renderer (all its threads)');
    for (const [name, v] of [['menu', cpu.menu], ['run', cpu.run]])
      lines.push(`  ${name.padEnd(5)} ${String(v.frames).padStart(4)} frames  wall ${v.wall_ms} ms  renderer ${v.renderer_main_task_ms} (script ${v.renderer_script_ms})  all processes ${v.all_processes_cpu_ms} (gpu ${v.gpu_process_cpu_ms}, renderer ${v.renderer_process_cpu_ms})${v.outcome ? `  [${v.outcome}]` : ''}`);
    process.stdout.write(lines.join('\n') + '\n');
  } finally {
    await server.stop();
  }
}

main().catch((e) => {
  process.stderr.write(`scripts/web-bench: ${e.stack || e}\n`);
  process.exit(1);
});
