# strikeline sim through the whole flow: coins, cash and the end-of-level buttons (sourced by run.sh).
check "flow win next" 0 "$exe" sim --data-dir "$data/flow" --level 1 --turn 0.5:1.15:1.6 --turn 0.5:1.15:1.6 --json --then next
for key in '"result":"win"' '"coins":25' '"cash_after":' '"saved_level_after":2' '"interstitial_requested":false'; do
  grep -q "$key" "$data/out" || { echo "FAIL flow win next key $key"; cat "$data/out"; fails=$((fails + 1)); }
done
check "flow loss retry" 0 "$exe" sim --data-dir "$data/flow" --level 2 --turn 0.5 --turn 0.5 --turn 0.5 --turn 0.5 --json --then retry
for key in '"result":"loss"' '"coins":0' '"saved_level_after":2' '"interstitial_requested":true'; do
  grep -q "$key" "$data/out" || { echo "FAIL flow loss retry key $key"; cat "$data/out"; fails=$((fails + 1)); }
done
check "flow next on a loss" 2 "$exe" sim --data-dir "$data/flow" --level 2 --turn 0.5 --turn 0.5 --turn 0.5 --turn 0.5 --then next
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL flow next on a loss: one error line"; cat "$data/err"; fails=$((fails + 1)); }
check "flow no end" 2 "$exe" sim --data-dir "$data/flow" --level 1 --turn 0.5 --then retry
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL flow no end: one error line"; cat "$data/err"; fails=$((fails + 1)); }
check "flow bad then" 2 "$exe" sim --data-dir "$data/flow" --then home
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL flow bad then: one error line"; cat "$data/err"; fails=$((fails + 1)); }
