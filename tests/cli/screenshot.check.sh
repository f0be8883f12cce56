# strikeline screenshot: the paths that need no display (sourced by run.sh).
check "screenshot no display" 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  "$exe" screenshot --data-dir "$data/shot" --out "$data/shot.png" --view MainMenu
grep -q "^error: no display" "$data/err" || { echo "FAIL screenshot no display: says so"; cat "$data/err"; fails=$((fails + 1)); }
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL screenshot no display: one error line"; cat "$data/err"; fails=$((fails + 1)); }
[ ! -e "$data/shot.png" ] || { echo "FAIL screenshot no display: wrote a file"; fails=$((fails + 1)); }
for bad in "" "--out x.png --view Bogus" "--out x.png --size 540" "--out x.png --size 0x960" "--out x.png --size axb" \
  "--out x.png --level 0"; do
  # shellcheck disable=SC2086
  check "screenshot bad [$bad]" 2 env -u DISPLAY -u WAYLAND_DISPLAY "$exe" screenshot $bad
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL screenshot bad [$bad]: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
