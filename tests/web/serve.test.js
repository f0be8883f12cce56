// scripts/web-serve: what the browser needs from it (types, gzip that unpacks
// to the same bytes, nothing outside the folder) and its command line.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const zlib = require('node:zlib');
const { SERVE, startServer } = require('./lib/serve');

function get(url, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method, headers, agent: false }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

// A folder shaped like the build: text that compresses, bytes that do not.
function makeSite() {
  const parent = fs.mkdtempSync(path.join(os.tmpdir(), 'strikeline-serve-'));
  const dir = path.join(parent, 'site');
  fs.mkdirSync(path.join(dir, 'sub'), { recursive: true });
  const files = {
    'index.html': Buffer.from('<!doctype html><title>t</title>' + 'x'.repeat(5000)),
    'strikeline.js': Buffer.from('var Module = {};\n'.repeat(400)),
    'strikeline.wasm': Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(20000, 7)]),
    'strikeline.data': require('node:crypto').randomBytes(30000),
    'icon.png': Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 1, 2, 3]),
    'sub/index.html': Buffer.from('<p>sub</p>'),
  };
  for (const [name, body] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), body);
  fs.writeFileSync(path.join(parent, 'secret.txt'), 'outside');
  fs.symlinkSync(path.join(parent, 'secret.txt'), path.join(dir, 'link.txt'));
  return { parent, dir, files };
}

test('serves the build with the types and bytes the browser needs', async (t) => {
  const site = makeSite();
  const server = await startServer(site.dir);
  t.after(() => server.stop());
  assert.equal(server.line, `Serving ${site.dir} at http://127.0.0.1:${server.port}/`);
  assert.ok(server.port > 0);

  const types = {
    'index.html': /^text\/html\b/,
    'strikeline.js': /^text\/javascript\b/,
    'strikeline.wasm': /^application\/wasm$/,
    'strikeline.data': /^application\/octet-stream$/,
    'icon.png': /^image\/png$/,
  };
  for (const [name, type] of Object.entries(types)) {
    const plain = await get(server.url + name);
    assert.equal(plain.status, 200, name);
    assert.match(plain.headers['content-type'], type, name);
    assert.equal(plain.headers['content-encoding'], undefined, `${name}: no gzip unless asked`);
    assert.ok(plain.body.equals(site.files[name]), `${name}: same bytes`);

    const packed = await get(server.url + name, { 'Accept-Encoding': 'gzip, deflate, br' });
    assert.match(packed.headers['content-type'], type, name);
    assert.equal(Number(packed.headers['content-length']), packed.body.length, name);
    const body = packed.headers['content-encoding'] === 'gzip' ? zlib.gunzipSync(packed.body) : packed.body;
    assert.ok(body.equals(site.files[name]), `${name}: gzip unpacks to the same bytes`);
  }
  // Text shrinks under gzip; random bytes and PNGs are sent as stored.
  assert.equal((await get(server.url + 'strikeline.js', { 'Accept-Encoding': 'gzip' })).headers['content-encoding'], 'gzip');
  assert.equal((await get(server.url + 'strikeline.data', { 'Accept-Encoding': 'gzip' })).headers['content-encoding'], undefined);
  assert.equal((await get(server.url + 'icon.png', { 'Accept-Encoding': 'gzip' })).headers['content-encoding'], undefined);

  const root = await get(server.url);
  assert.equal(root.status, 200);
  assert.ok(root.body.equals(site.files['index.html']), '/ is index.html');
  assert.equal((await get(server.url + 'sub/')).body.toString(), '<p>sub</p>');

  const head = await get(server.url + 'strikeline.wasm', {}, 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(Number(head.headers['content-length']), site.files['strikeline.wasm'].length);
  assert.equal(head.body.length, 0);
});

test('a rewritten file is served new, gzip included', async (t) => {
  const site = makeSite();
  const server = await startServer(site.dir);
  t.after(() => server.stop());
  const file = path.join(site.dir, 'strikeline.js');
  await get(server.url + 'strikeline.js', { 'Accept-Encoding': 'gzip' });
  const next = Buffer.from('var Module = {rebuilt: true};\n'.repeat(300));
  fs.writeFileSync(file, next);
  fs.utimesSync(file, new Date(), new Date(Date.now() + 5000));
  const again = await get(server.url + 'strikeline.js', { 'Accept-Encoding': 'gzip' });
  assert.ok(zlib.gunzipSync(again.body).equals(next));
});

test('nothing outside the folder is reachable', async (t) => {
  const site = makeSite();
  const server = await startServer(site.dir);
  t.after(() => server.stop());
  for (const p of ['../secret.txt', '%2e%2e/secret.txt', '..%2fsecret.txt', 'sub/../../secret.txt', 'link.txt', '%00', 'nope.js', 'sub']) {
    // Sent raw, as a hostile client would: no client-side normalising of the path.
    const res = await new Promise((resolve, reject) => {
      const req = http.request({ host: '127.0.0.1', port: server.port, path: '/' + p, agent: false }, (r) => {
        let body = '';
        r.on('data', (c) => (body += c));
        r.on('end', () => resolve({ status: r.statusCode, body }));
      });
      req.on('error', reject);
      req.end();
    });
    assert.equal(res.status, 404, p);
    assert.doesNotMatch(res.body, /outside/, p);
  }
  const post = await get(server.url + 'index.html', {}, 'POST');
  assert.equal(post.status, 405);
});

test('bad arguments: exit 2 and one line', () => {
  const site = makeSite();
  const cases = [['abc'], ['-1'], ['65536'], ['80x'], ['0', path.join(site.dir, 'missing')], ['0', path.join(site.dir, 'index.html')], ['0', site.dir, 'extra']];
  for (const args of cases) {
    const r = spawnSync(process.execPath, [SERVE, ...args], { encoding: 'utf8', timeout: 10_000 });
    assert.equal(r.status, 2, `${args.join(' ')}: ${r.stderr}`);
    assert.equal(r.stdout, '', args.join(' '));
    assert.equal(r.stderr.trim().split('\n').length, 1, args.join(' '));
  }
});

test('a port in use is a failure, not a silent second server', async (t) => {
  const site = makeSite();
  const first = await startServer(site.dir);
  t.after(() => first.stop());
  const r = spawnSync(process.execPath, [SERVE, String(first.port), site.dir], { encoding: 'utf8', timeout: 10_000 });
  assert.equal(r.status, 1);
  assert.match(r.stderr, /EADDRINUSE/);
});
