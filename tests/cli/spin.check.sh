# strikeline spin: the lucky spin's contract (sourced by run.sh).
spin="$data/spin"
check "spin refused without cash" 1 "$exe" spin --wheel 1533179027 --data-dir "$spin" --seed 3
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL spin refused: one error line"; cat "$data/err"; fails=$((fails + 1)); }
grep -q '"value":0' <("$exe" profile show --json --data-dir "$spin" | tr -d ' \n') || { echo "FAIL spin refused: nothing charged"; fails=$((fails + 1)); }
check "spin free wheel" 0 "$exe" spin --wheel "Free Wheel" --count 2 --json --seed 3 --now 2027-01-05T10:00 --data-dir "$spin"
grep -q '"spins":\[{"spin":1,"segment":"[^"]*","segment_id":[0-9]*,"premium":false,"via_ad":false,"charged":0,' "$data/out" &&
  grep -q '{"spin":2,[^}]*"via_ad":true' "$data/out" ||
  { echo "FAIL spin: a free spin, then the ad button during the cool-down"; cat "$data/out"; fails=$((fails + 1)); }
cp "$data/out" "$data/spin-first"
check "spin seeded again" 0 "$exe" spin --wheel "Free Wheel" --count 2 --json --seed 3 --now 2027-01-05T10:00 --data-dir "$data/spin-again"
cmp -s "$data/out" "$data/spin-first" || { echo "FAIL spin --seed repeats"; diff "$data/out" "$data/spin-first"; fails=$((fails + 1)); }
check "spin after the cool-down" 0 "$exe" spin --wheel "Free Wheel" --json --seed 3 --now 2027-01-05T15:00 --data-dir "$spin"
grep -q '"via_ad":false' "$data/out" || { echo "FAIL spin: free again after 4 hours"; cat "$data/out"; fails=$((fails + 1)); }
for bad in "--count 0" "--count x" "--wheel" ""; do
  # shellcheck disable=SC2086
  check "spin bad '$bad'" 2 "$exe" spin $bad --data-dir "$spin"
done
check "spin unknown wheel" 1 "$exe" spin --wheel 7 --data-dir "$spin"
