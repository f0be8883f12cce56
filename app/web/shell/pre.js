// The page's side of the game: the profile kept in IndexedDB, the canvas
// fitted to the screen, visibility, notices, and the read-only state for the
// test robot (window.strikelineState).
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  var PROFILE = '/profile';
  var canvas = document.getElementById('canvas');
  var dirty = false;    // the profile changed since the last store
  var storing = false;  // a store to IndexedDB is in flight
  var started = false;

  Module.canvas = canvas;
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  // Portrait fills the screen; a landscape screen gets a 9:16 column.
  Module.strikelineFit = function () {
    var w = window.innerWidth, h = window.innerHeight;
    if (w / h > 0.75) w = Math.round(h * 9 / 16);
    return [w, h];
  };

  Module.strikelineNotice = function (heading, detail) {
    var box = document.getElementById('notice'), h = box.querySelector('h2'), p = box.querySelector('p');
    // A second line under the same heading joins the first (a record and its backup both damaged).
    var open = box.style.display === 'block' && h.textContent === heading;
    h.textContent = heading;
    p.textContent = open ? p.textContent + '\n' + detail : detail;
    box.style.display = 'block';
    console.warn('notice: ' + heading + ': ' + detail);
  };
  document.querySelector('#notice button').addEventListener('click', function () {
    document.getElementById('notice').style.display = 'none';
  });

  // After every frame: what the frame saved goes to IndexedDB (one store in flight; a later change waits its turn).
  Module.strikelineFrameDone = function () {
    if (!dirty || storing) return;
    dirty = false;
    storing = true;
    FS.syncfs(false, function (err) {
      storing = false;
      if (err) {
        dirty = true;
        Module.strikelineNotice('Your progress could not be stored', 'The browser refused to keep it (' + err + '); it is retried.');
      }
    });
  };

  Module.setStatus = function (text) {
    var m = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) document.querySelector('#loading .fill').style.width = (100 * m[1] / m[3]) + '%';
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(PROFILE);
    FS.mount(IDBFS, {}, PROFILE);
    // Every change under the profile marks it for the next store.
    var inProfile = function (path) { return typeof path === 'string' && path.indexOf(PROFILE + '/') === 0; };
    ['write', 'rename', 'unlink', 'mkdir', 'rmdir', 'truncate', 'ftruncate', 'link', 'symlink'].forEach(function (name) {
      var call = FS[name];
      if (!call) return;
      FS[name] = function (a, b) {
        var path = a && typeof a === 'object' ? a.path : a;
        if (inProfile(path) || inProfile(b) || typeof a === 'number') dirty = true;
        return call.apply(this, arguments);
      };
    });
    addRunDependency('profile');
    FS.syncfs(true, function (err) {
      if (err) Module.strikelineNotice('Your saved progress could not be read', String(err));
      removeRunDependency('profile');
    });
  });

  Module.onRuntimeInitialized = function () {
    started = true;
    document.getElementById('loading').style.display = 'none';
  };

  function hidden(isHidden) {
    if (!started || !Module._strikeline_set_hidden) return;
    Module._strikeline_set_hidden(isHidden ? 1 : 0);  // the pause save runs here
    if (isHidden) Module.strikelineFrameDone();
  }
  document.addEventListener('visibilitychange', function () { hidden(document.hidden); });
  window.addEventListener('pagehide', function () { hidden(true); });
  window.addEventListener('pageshow', function () { if (!document.hidden) hidden(false); });
  window.addEventListener('resize', function () {
    if (!started) return;
    var size = Module.strikelineFit();
    Module._strikeline_resize(size[0], size[1]);
  });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  // Canvas pixels (origin top-left) to the page's CSS pixels.
  function toPage(rect, p) {
    var sx = rect.width / canvas.width, sy = rect.height / canvas.height;
    var out = Object.assign({}, p);
    out.x = rect.left + p.x * sx;
    out.y = rect.top + p.y * sy;
    if ('w' in p) { out.w = p.w * sx; out.h = p.h * sy; }
    return out;
  }
  // The profile's files as the desktop keeps them in its data folder (relative
  // path -> base64), for copying a profile out of the browser.
  window.strikelineProfileFiles = function () {
    if (!started) return undefined;
    var out = {};
    (function walk(dir, rel) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name, stat = FS.stat(path);
        if (FS.isDir(stat.mode)) return walk(path, rel + name + '/');
        var bytes = FS.readFile(path), text = '';
        for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        out[rel + name] = btoa(text);
      });
    })(PROFILE, '');
    return out;
  };

  window.strikelineState = function () {
    if (!started) return undefined;
    var s = JSON.parse(UTF8ToString(Module._strikeline_state()));
    if (!s) return s;
    var rect = canvas.getBoundingClientRect();
    s.buttons = s.buttons.map(function (b) { return toPage(rect, b); });
    if (s.swing) s.swing = toPage(rect, s.swing);
    s.lane = toPage(rect, s.lane);
    return s;
  };
})();
