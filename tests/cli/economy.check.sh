# strikeline economy: simulated players on throw-away profiles (sourced by run.sh).
for bad in "" "--players 2" "--days 1" "--players 0 --days 1" "--players x --days 1" "--players 2 --days 0" \
  "--players 2 --days 1 --jobs 0" "--players 2 --days 1 --seed -1"; do
  # shellcheck disable=SC2086
  check "economy bad '$bad'" 2 "$exe" economy $bad --data-dir "$data/economy"
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL economy bad '$bad': one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
# A long playthrough, left out under the sanitizers (scripts/sanitize says why).
if [ -z "${STRIKELINE_SANITIZED:-}" ]; then
# The same seed gives the same report whichever worker plays which player;
# the players' profiles are gone afterwards.
mkdir -p "$data/economy-tmp"
# Under a low descriptor limit: a worker plays hundreds of throw-away profiles, and
# each one's lock must go with it.
economy_tiny() {  # jobs, more options
  (
    ulimit -n 48
    TMPDIR="$data/economy-tmp" "$exe" --now 2027-01-04T09:00 economy --players 2 --days 2 --seed 7 --jobs "$@" --json
  )
}
check "economy tiny run" 0 economy_tiny 1
cp "$data/out" "$data/economy-first"
grep -q '"by_day":\[{"day":1,"players_in_level_band":{"1-5":' "$data/out" && grep -q '{"day":2,' "$data/out" &&
  grep -q '"first_look":{"bought_share":' "$data/out" ||
  { echo "FAIL economy: a report of two days"; cat "$data/out"; fails=$((fails + 1)); }
check "economy tiny run again" 0 economy_tiny 2 --plot "$data/economy.png"
[ "$(head -c 4 "$data/economy.png" | tail -c 3)" = PNG ] || { echo "FAIL economy --plot: a PNG"; fails=$((fails + 1)); }
cmp -s "$data/out" "$data/economy-first" || { echo "FAIL economy: same seed, same report"; diff "$data/out" "$data/economy-first"; fails=$((fails + 1)); }
[ -z "$(ls -A "$data/economy-tmp")" ] || { echo "FAIL economy: throw-away profiles left"; ls "$data/economy-tmp"; fails=$((fails + 1)); }
# --set: a price changed for the run is what the wheel charges, an ad gap is a setting too; a path that names
# nothing is refused.
printf '{"SpinSetting/spins/Cash Wheel/cost/value": 70, "SpinSetting/spins/Cash Wheel/premiumCost/value": 70, "AdsSetting/AD_INTERSTITIAL_INTERVAL": 30}\n' >"$data/economy-set.json"
check "economy --set a price" 0 "$exe" --now 2027-01-04T09:00 economy --players 2 --days 1 --seed 7 --jobs 2 --json \
  --set "$data/economy-set.json"
python3 - "$data/out" <<'PY' || { echo "FAIL economy --set: every cash wheel spin charged 70"; cat "$data/out"; fails=$((fails + 1)); }
import json, sys
r = json.load(open(sys.argv[1]))
assert r["overrides"][1] == {"path": "SpinSetting/spins/Cash Wheel/premiumCost/value", "was": 150, "now": 70}, r["overrides"]
assert r["overrides"][2] == {"path": "AdsSetting/AD_INTERSTITIAL_INTERVAL", "was": 90, "now": 30}, r["overrides"]
spun = [w for k, w in r["wheels"].items() if k in ("cash", "premium")]
assert sum(w["spins"] for w in spun) > 0 and all(w["charged"] == 70 * w["spins"] for w in spun), r["wheels"]
PY
fi  # the playthrough
for bad in '{"SpinSetting/spins/Cash Wheel/premiumCost/price": 1}' '{"SpinSetting/spins/9/cost/value": 1}' \
  '{"NoSuchSetting/x": 1}' '{"../assets/Resources/SpinSetting/seed": 1}' '{"SpinSetting/spins": 1}' '[1]'; do
  printf '%s\n' "$bad" >"$data/economy-bad.json"
  check "economy --set refuses $bad" 2 "$exe" economy --players 1 --days 1 --set "$data/economy-bad.json"
  { [ "$(wc -l <"$data/err")" = 1 ] && grep -q "economy-bad.json" "$data/err"; } ||
    { echo "FAIL economy --set $bad: one line naming the file"; cat "$data/err"; fails=$((fails + 1)); }
done
