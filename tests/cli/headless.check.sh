# The headless commands load no window, GL or audio library: those belong to
# strikeline-window, which play and screenshot are handed to.
if command -v ldd >/dev/null; then
  libs="$(ldd "$exe" 2>/dev/null)"
  if echo "$libs" | grep -qiE 'libSDL|libGL|libEGL|libepoxy|libX11|libwayland|libasound|libpulse'; then
    echo "FAIL headless executable links window libraries:"; echo "$libs" | grep -iE 'SDL|GL|epoxy|X11|wayland|asound|pulse'
    fails=$((fails + 1))
  else
    echo "ok   headless executable links no window library"
  fi
fi
# Without a display, play's headless demo runs in this executable: the loader
# (LD_DEBUG=libs, inherited by any executable it would start) never opens a
# window library, nor strikeline-window itself.
check "play without a display" 0 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LD_DEBUG=libs "$exe" play
grep -q '^  result: win' "$data/out" || { echo "FAIL play demo output"; cat "$data/out"; fails=$((fails + 1)); }
if grep -qiE 'strikeline-window|libSDL|libGL|libEGL|libepoxy|libX11|libwayland' "$data/err"; then
  echo "FAIL play without a display loads window libraries:"; grep -iE 'strikeline-window|SDL|GL|epoxy|X11|wayland' "$data/err" | head -5
  fails=$((fails + 1))
fi
# The save crypto's library is loaded with the first record, not at start.
check "version" 0 env LD_DEBUG=libs "$exe" --version
grep -q 'libcrypto' "$data/err" && { echo "FAIL --version loads libcrypto"; fails=$((fails + 1)); }
