# strikeline sim: the headless player's contract (sourced by run.sh).
check "sim json" 0 "$exe" sim --data-dir "$data/sim" --level 1 --turn 0.5:1.15:1.6 --json
for key in '"level":1' '"config_level":1' '"result":' '"stars":' '"pins_total":' '"turns":\[{"turn":0,"angle":' \
  '"outcome":"launched"' '"scale":' '"pins_standing":' '"diamonds":'; do
  grep -q "$key" "$data/out" || { echo "FAIL sim json key $key"; cat "$data/out"; fails=$((fails + 1)); }
done
[ "$(wc -l <"$data/out")" = 1 ] || { echo "FAIL sim json is one line"; fails=$((fails + 1)); }
grep -q '"look":{"skin":"Skin Classic","form":"Form Basic","trail":"Trail Basic"}' "$data/out" ||
  { echo "FAIL sim json: the starting look"; cat "$data/out"; fails=$((fails + 1)); }
cp "$data/out" "$data/sim-first"
check "sim again" 0 "$exe" sim --data-dir "$data/sim-again" --level 1 --turn 0.5:1.15:1.6 --json
cmp -s "$data/out" "$data/sim-first" || { echo "FAIL sim is not deterministic"; diff "$data/out" "$data/sim-first"; fails=$((fails + 1)); }
check "sim failed turn" 0 "$exe" sim --data-dir "$data/sim" --level 1 --turn 0.5 --json
grep -q '"outcome":"failed","scale":null' "$data/out" || { echo "FAIL sim untouched run fails"; cat "$data/out"; fails=$((fails + 1)); }
check "sim saved level" 0 "$exe" sim --data-dir "$data/sim" --json
grep -q '"level":1,' "$data/out" || { echo "FAIL sim keeps the stored level"; cat "$data/out"; fails=$((fails + 1)); }
check "sim lines" 0 "$exe" sim --data-dir "$data/sim" --level 3 --turn 0.5:1.15:1.6
grep -q '^turn 0: angle' "$data/out" || { echo "FAIL sim readable lines"; cat "$data/out"; fails=$((fails + 1)); }
for bad in "--turn x" "--turn 1:2:1" "--turn -1" "--turn 1::2" "--level 0" "--level two" "--turn 1:2:3:4"; do
  # shellcheck disable=SC2086
  check "sim bad $bad" 2 "$exe" sim --data-dir "$data/sim" $bad
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL sim bad $bad: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
check "sim loss" 0 "$exe" sim --data-dir "$data/sim" --level 1 --turn 0.5 --turn 0.5 --turn 0.5 --turn 0.5 --turn 0.5 --json
grep -q '"result":"loss","stars":0' "$data/out" && [ "$(grep -o '"turn":' "$data/out" | wc -l)" = 4 ] ||
  { echo "FAIL sim ends the level after its last turn"; cat "$data/out"; fails=$((fails + 1)); }
check "sim last turn played to its end" 0 "$exe" sim --data-dir "$data/sim-last" --level 1 --turn 0.5:1.15:1.6 --then next --json
grep -q '"result":"win"' "$data/out" && [ "$(grep -o '"turn":' "$data/out" | wc -l)" = 1 ] && grep -q '"saved_level_after":2' "$data/out" ||
  { echo "FAIL sim decides a level cleared in its last given turn"; cat "$data/out"; fails=$((fails + 1)); }
