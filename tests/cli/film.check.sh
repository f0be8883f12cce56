# strikeline film: the paths that need no display (sourced by run.sh).
check "film no display" 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  "$exe" film --data-dir "$data/film" --level 2 --turn 0.5:1.2:1.9 --out "$data/film.gif"
grep -q "^error: no display" "$data/err" || { echo "FAIL film no display: says so"; cat "$data/err"; fails=$((fails + 1)); }
[ ! -e "$data/film.gif" ] || { echo "FAIL film no display: wrote a file"; fails=$((fails + 1)); }
check "film into a missing folder" 1 env -u DISPLAY -u WAYLAND_DISPLAY "$exe" film --out "$data/nowhere/f.gif"
grep -q "folder .*nowhere does not exist" "$data/err" || { echo "FAIL film missing folder: named"; cat "$data/err"; fails=$((fails + 1)); }
for bad in "" "--out f.gif --turn x" "--out f.gif --turn 1:2:1" "--out f.gif --size 0x10" "--out f.gif --every 0" \
  "--out f.gif --level 0" "--out f.gif --size 10"; do
  # shellcheck disable=SC2086
  check "film bad [$bad]" 2 env -u DISPLAY -u WAYLAND_DISPLAY "$exe" film $bad
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL film bad [$bad]: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
