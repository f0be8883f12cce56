# strikeline achievements / timers: a profile driven only by the commands (sourced by run.sh).
p="$data/progress"
pocket=1859167398  # Wealth: 100 Cash, pays 20, unlocks Savings (1202102035)
check "achievements fresh" 0 "$exe" achievements --data-dir "$p" --json
for key in '"groups":\[{"id":971477686,"name":"Wealth","achievements":\[{"id":1859167398,"name":"Pocket Money","progress":0,"require":100,"claimable":false,"claimed":false,"unlocked":true' \
  '"id":1202102035,"name":"Savings","progress":0,"require":500,"claimable":false,"claimed":false,"unlocked":false' \
  '"rewards":\[{"type":"Currency","id":1426847782,"name":"Cash","amount":20}\]' '"name":"Collection"'; do
  grep -q "$key" "$data/out" || { echo "FAIL achievements json $key"; cat "$data/out"; fails=$((fails + 1)); }
done
check "achievements claim too early" 1 "$exe" achievements claim "$pocket" --data-dir "$p"
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL early claim: one error line"; cat "$data/err"; fails=$((fails + 1)); }
for i in 1 2 3 4; do
  check "achievements sim win $i" 0 "$exe" sim --data-dir "$p" --level 1 --turn 0.5:1.15:1.6 --turn 0.5:1.15:1.6 \
    --turn 0.5:1.15:1.6 --turn 0.5:1.15:1.6 --json
done
grep -q '"result":"win"' "$data/out" && grep -q '"cash_after":100' "$data/out" ||
  { echo "FAIL achievements: four wins of level 1 give 100 Cash"; cat "$data/out"; fails=$((fails + 1)); }
check "achievements complete" 0 "$exe" achievements --data-dir "$p"
grep -q "^  $pocket Pocket Money: 100/100, claimable, reward 20 Cash$" "$data/out" ||
  { echo "FAIL achievements lines"; cat "$data/out"; fails=$((fails + 1)); }
check "achievements claim" 0 "$exe" achievements claim "$pocket" --data-dir "$p" --json
grep -q '"claimed":{"id":1859167398,.*"claimed":true' "$data/out" && grep -q '"balances":{"Cash":120}' "$data/out" ||
  { echo "FAIL achievements claim pays 20"; cat "$data/out"; fails=$((fails + 1)); }
check "achievements claim again" 1 "$exe" achievements claim "$pocket" --data-dir "$p"
[ "$(wc -l <"$data/err")" = 1 ] && grep -q "already claimed" "$data/err" ||
  { echo "FAIL second claim: one error line"; cat "$data/err"; fails=$((fails + 1)); }
check "achievements unknown id" 1 "$exe" achievements claim 12345 --data-dir "$p"
check "achievements bad id" 2 "$exe" achievements claim twelve --data-dir "$p"
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL bad id: one error line"; cat "$data/err"; fails=$((fails + 1)); }
check "achievements after claims" 0 "$exe" achievements --data-dir "$p" --json
grep -q '"id":1202102035,"name":"Savings","progress":120,"require":500,"claimable":false,"claimed":false,"unlocked":true' "$data/out" ||
  { echo "FAIL the claim unlocks Savings, which follows the balance"; cat "$data/out"; fails=$((fails + 1)); }
check "profile after claims" 0 "$exe" profile show --data-dir "$p" --json
grep -q '"value": 120' "$data/out" || { echo "FAIL paid exactly once"; cat "$data/out"; fails=$((fails + 1)); }

# Timers across runs with a pinned clock.
check "timers fresh" 0 "$exe" --now 2027-01-05T10:00 timers --data-dir "$p" --json
grep -q '"now_local":"2027-01-05T10:00:00"' "$data/out" &&
  grep -q '{"id":1803412075,"name":"FreeSpin","state":"idle","seconds_left":0,"duration":14400' "$data/out" ||
  { echo "FAIL timers json"; cat "$data/out"; fails=$((fails + 1)); }
check "timers start" 0 "$exe" --now 2027-01-05T10:00 timers start 1803412075 --data-dir "$p" --json
grep -q '"state":"running","seconds_left":14400' "$data/out" && grep -q '"end_local":"2027-01-05T14:00:00"' "$data/out" ||
  { echo "FAIL timers start"; cat "$data/out"; fails=$((fails + 1)); }
check "timers start running" 1 "$exe" --now 2027-01-05T11:00 timers start FreeSpin --data-dir "$p"
[ "$(wc -l <"$data/err")" = 1 ] && grep -q "10800 s left" "$data/err" ||
  { echo "FAIL a running timer refuses: one error line"; cat "$data/err"; fails=$((fails + 1)); }
check "timers expandable" 0 "$exe" --now 2027-01-05T11:00 timers start CashBoost --data-dir "$p"
check "timers expandable again" 0 "$exe" --now 2027-01-05T11:05 timers start CashBoost --data-dir "$p" --json
grep -q '"seconds_left":900,.*"stored_seconds":900,"max_seconds":3600' "$data/out" ||
  { echo "FAIL an expandable timer adds to what is left"; cat "$data/out"; fails=$((fails + 1)); }
check "timers later" 0 "$exe" --now 2027-01-05T13:30 timers --data-dir "$p"
grep -q "^1803412075 FreeSpin: running, 1800 s left, ends 2027-01-05T14:00:00$" "$data/out" &&
  grep -q "^402716539 CashBoost: ended, 0 s left, stored 0 of 3600 s" "$data/out" ||
  { echo "FAIL timers survive a restart"; cat "$data/out"; fails=$((fails + 1)); }
check "timers clock set back" 0 "$exe" --now 2027-01-05T09:00 timers --data-dir "$p"
grep -q "^1803412075 FreeSpin: running, 18000 s left" "$data/out" ||
  { echo "FAIL a clock set back keeps the saved end"; cat "$data/out"; fails=$((fails + 1)); }
check "timers restart at the end" 0 "$exe" --now 2027-01-05T14:00:00 timers start FreeSpin --data-dir "$p"
grep -q "^1803412075 FreeSpin: running, 14400 s left, ends 2027-01-05T18:00:00$" "$data/out" ||
  { echo "FAIL a finished timer starts again"; cat "$data/out"; fails=$((fails + 1)); }
check "timers unknown" 1 "$exe" timers start Nope --data-dir "$p"
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL unknown timer: one error line"; cat "$data/err"; fails=$((fails + 1)); }
check "timers missing id" 2 "$exe" timers start --data-dir "$p"
