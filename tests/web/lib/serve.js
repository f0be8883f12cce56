// Starts scripts/web-serve on a free port for a test or the benchmark and
// waits for its "Serving DIR at URL" line.
'use strict';

const { spawn } = require('node:child_process');
const path = require('node:path');

const REPO = path.resolve(__dirname, '..', '..', '..');
const SERVE = path.join(REPO, 'scripts', 'web-serve');

// Resolves to { url, line, stop() }; rejects when the server exits first.
function startServer(dir, { port = 0, env = {} } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [SERVE, String(port), dir], {
      env: { ...process.env, ...env },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/^Serving (.*) at (http:\/\/127\.0\.0\.1:(\d+)\/)\n/);
      if (m) {
        resolve({
          url: m[2],
          port: Number(m[3]),
          line: out.split('\n')[0],
          child,
          stop: () => new Promise((done) => {
            if (child.exitCode !== null) return done();
            child.once('exit', () => done());
            child.kill('SIGTERM');
          }),
        });
      }
    });
    child.stderr.on('data', (d) => (err += d));
    child.once('exit', (code) => reject(new Error(`web-serve exited ${code} before listening: ${err.trim()}`)));
  });
}

module.exports = { REPO, SERVE, startServer };
