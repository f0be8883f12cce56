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

  // A notice at the top of the page: `text` for the player, `detail` (optional)
  // the game's own line, folded away. Lines under the same heading gather.
  Module.strikelineNotice = function (heading, text, detail) {
    var box = document.getElementById('notice'), h = box.querySelector('h2'), p = box.querySelector('p');
    var more = box.querySelector('details'), lines = box.querySelector('pre');
    var open = box.style.display === 'block' && h.textContent === heading;
    h.textContent = heading;
    if (!open || p.textContent.indexOf(text) < 0) p.textContent = open ? p.textContent + '\n' + text : text;
    if (!open) lines.textContent = '';
    if (detail) lines.textContent += (lines.textContent ? '\n' : '') + detail;
    more.style.display = lines.textContent ? 'block' : 'none';
    box.style.display = 'block';
    console.warn('notice: ' + heading + ': ' + text + (detail ? ' (' + detail + ')' : ''));
  };
  document.querySelector('#notice button').addEventListener('click', function () {
    document.getElementById('notice').style.display = 'none';
  });

  // After every frame: what the frame saved goes to IndexedDB. One store at a
  // time; changes made meanwhile go in the next, started as soon as this one
  // ends (a hidden page draws no frames to start it).
  var stores = 0;       // stores begun
  var journalAt = -1;   // stores begun when the journal was written; -1: none
  Module.strikelineFrameDone = function () {
    if (!dirty || storing) return;
    dirty = false;
    storing = true;
    var storingPaths = inFlight = changed, number = ++stores;
    changed = {};
    FS.syncfs(false, function (err) {
      storing = false;
      inFlight = {};
      if (err) {
        dirty = true;
        for (var path in storingPaths) changed[path] = true;
        Module.strikelineNotice('Your progress could not be stored', 'The browser refused to keep it (' + err + '); it is retried.');
        return;
      }
      // A store begun after the journal was written holds all it held.
      if (journalAt >= 0 && number > journalAt) dropJournal();
      if (dirty) Module.strikelineFrameDone();
    });
  };

  // IndexedDB stores asynchronously, and a page being closed or reloaded runs
  // no more of its code: what the pause save wrote then would be lost. So the
  // files changed since the last store also go, synchronously, into a journal
  // in localStorage, which the next start applies before the game reads the profile.
  var JOURNAL = 'strikeline-profile-journal';
  var changed = {};   // profile paths written, moved or removed since the last store began
  var inFlight = {};  // those of the store under way

  function fileBase64(path) {
    var bytes = FS.readFile(path), text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function writeJournal() {
    var entries = {}, any = false;
    for (var path in Object.assign({}, inFlight, changed)) {
      var info = FS.analyzePath(path);
      if (info.exists && FS.isDir(info.object.mode)) continue;
      entries[path] = info.exists ? fileBase64(path) : null;  // null: removed
      any = true;
    }
    if (!any) return;
    try {
      localStorage.setItem(JOURNAL, JSON.stringify(entries));
      journalAt = stores;
    } catch (e) {
      console.warn('the profile journal was not kept: ' + e);
    }
  }

  function dropJournal() {
    journalAt = -1;
    try { localStorage.removeItem(JOURNAL); } catch (e) { /* no storage: nothing to drop */ }
  }

  function applyJournal() {
    var text = null;
    try { text = localStorage.getItem(JOURNAL); } catch (e) { return; }
    if (!text) return;
    var entries;
    try { entries = JSON.parse(text); } catch (e) { dropJournal(); return; }
    Object.keys(entries).forEach(function (path) {
      if (typeof path !== 'string' || path.indexOf(PROFILE + '/') !== 0 || path.indexOf('/../') >= 0) return;
      if (entries[path] === null) {
        if (FS.analyzePath(path).exists) FS.unlink(path);
        return;
      }
      var folder = path.substring(0, path.lastIndexOf('/'));
      if (!FS.analyzePath(folder).exists) FS.mkdirTree(folder);
      var raw = atob(entries[path]), bytes = new Uint8Array(raw.length);
      for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
      FS.writeFile(path, bytes);
      changed[path] = true;
    });
    dirty = true;  // stored with the first frame; the journal goes once it is
    journalAt = 0;
  }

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
    ['write', 'rename', 'unlink', 'mkdir', 'rmdir', 'truncate', 'link', 'symlink'].forEach(function (name) {
      var call = FS[name];
      if (!call) return;
      FS[name] = function (a, b) {
        var path = a && typeof a === 'object' ? a.path : a;
        [path, b].forEach(function (p) {
          if (!inProfile(p)) return;
          dirty = true;
          changed[p] = true;
        });
        return call.apply(this, arguments);
      };
    });
    addRunDependency('profile');
    FS.syncfs(true, function (err) {
      if (err) Module.strikelineNotice('Your saved progress could not be read', String(err));
      applyJournal();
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
    if (!isHidden) return;
    writeJournal();
    Module.strikelineFrameDone();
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
        out[rel + name] = fileBase64(path);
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
