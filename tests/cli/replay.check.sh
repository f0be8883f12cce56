# strikeline sim --record and strikeline replay: frame-exact, and one error line for a bad file (sourced by run.sh).
check "sim record" 0 "$exe" sim --data-dir "$data/rec" --level 3 --turn 0.45:1.15:1.6 --turn 0.5:1.15:1.62 --json \
  --record "$data/run.replay"
cp "$data/out" "$data/recorded-out"
check "replay" 0 "$exe" replay "$data/run.replay" --data-dir "$data/rec"
cmp -s "$data/out" "$data/recorded-out" || { echo "FAIL replay prints what the run printed"; diff "$data/out" "$data/recorded-out"; fails=$((fails + 1)); }
grep -q '"kind": "swing"' "$data/run.replay" || { echo "FAIL replay file holds the inputs"; fails=$((fails + 1)); }
sed 's/"version": "[^"]*"/"version": "0.0.1-old"/' "$data/run.replay" >"$data/old.replay"
head -c 200 "$data/run.replay" >"$data/cut.replay"
sed 's/"frame": \([0-9]*\)/"frame": "\1"/' "$data/run.replay" >"$data/badframe.replay"
for bad in old cut badframe missing; do
  check "replay $bad file" 1 "$exe" replay "$data/$bad.replay" --data-dir "$data/rec"
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL replay $bad: one error line"; cat "$data/err"; fails=$((fails + 1)); }
  [ "$bad" != old ] || grep -q 'recorded by Strikeline 0.0.1-old' "$data/err" ||
    { echo "FAIL replay names the other version"; cat "$data/err"; fails=$((fails + 1)); }
done
