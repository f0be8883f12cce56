# strikeline bot: solves levels through the headless player; its plans replay in sim (sourced by run.sh).
check "bot json" 0 "$exe" bot --data-dir "$data/bot" --levels 1-2 --jobs 2 --json
cp "$data/out" "$data/bot-out"
for key in '"level":1,' '"level":2,' '"cleared":' '"turns_used":' '"stars":' '"plan":\["'; do
  grep -q "$key" "$data/bot-out" || { echo "FAIL bot json key $key"; cat "$data/bot-out"; fails=$((fails + 1)); }
done
grep -q '"cleared":false' "$data/bot-out" && { echo "FAIL bot leaves a level uncleared"; cat "$data/bot-out"; fails=$((fails + 1)); }
# Each plan, replayed by sim on a fresh profile, gives the bot's result.
for level in 1 2; do
  plan="$(sed -e "s/.*\"level\":$level,[^]]*\"plan\":\[\([^]]*\)\].*/\1/" -e 's/"//g' -e 's/,/ /g' "$data/bot-out")"
  stars="$(sed -e "s/.*\"level\":$level,[^]]*\"stars\":\([0-9]\).*/\1/" "$data/bot-out")"
  args=()
  for t in $plan; do args+=(--turn "$t"); done
  check "bot plan $level in sim" 0 "$exe" sim --data-dir "$data/bot-sim-$level" --level "$level" "${args[@]}" --json
  grep -q "\"result\":\"win\",\"stars\":$stars," "$data/out" ||
    { echo "FAIL bot plan for level $level replays differently"; cat "$data/out" "$data/bot-out"; fails=$((fails + 1)); }
done
for bad in "--levels 0" "--levels 3-2" "--levels x" "--levels 1-999999" "--jobs 0"; do
  # shellcheck disable=SC2086
  check "bot bad $bad" 2 "$exe" bot --data-dir "$data/bot" $bad
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL bot bad $bad: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
