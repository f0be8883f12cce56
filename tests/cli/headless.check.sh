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
