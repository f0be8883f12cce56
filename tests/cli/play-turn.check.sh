# strikeline play --turn: scripted turns are checked like sim's, the window's
# --size like screenshot's (sourced by run.sh).
for bad in "play --turn x" "play --turn 1:2:1" "play --turn" "play --size 540" "play --size 0x960"; do
  # shellcheck disable=SC2086
  check "play bad [$bad]" 2 env -u DISPLAY -u WAYLAND_DISPLAY "$exe" $bad
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL play bad [$bad]: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
