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
# Workers take levels from one queue; a level's plan is its own, whichever worker
# solved it after which level: one worker and three give the same answer.
check "bot one worker" 0 "$exe" bot --data-dir "$data/bot" --levels 1-3 --jobs 1 --json
cp "$data/out" "$data/bot-one"
check "bot three workers" 0 "$exe" bot --data-dir "$data/bot" --levels 1-3 --jobs 3 --json
cmp -s "$data/out" "$data/bot-one" || { echo "FAIL bot answers differ with --jobs"; cat "$data/bot-one" "$data/out"; fails=$((fails + 1)); }
for bad in "--levels 0" "--levels 3-2" "--levels x" "--levels 1-999999" "--jobs 0"; do
  # shellcheck disable=SC2086
  check "bot bad $bad" 2 "$exe" bot --data-dir "$data/bot" $bad
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL bot bad $bad: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
# A soak: the plans played over again in one process on a copy of the profile,
# whose records must all read at the end; the profile itself is left as it was.
before="$(cd "$data/bot" && md5sum ./* | sort)"
check "bot soak json" 0 "$exe" bot --data-dir "$data/bot" --levels 1-2 --jobs 2 --repeat 2 --json
for key in '^{"levels":\[{"level":1,' '"soak":{"played":4,"won":4,' '"peak_rss_kib_at_end":[1-9]' '"record_files":[1-9]' '"unreadable":\[\]}}$'; do
  grep -q "$key" "$data/out" || { echo "FAIL bot soak json key $key"; cat "$data/out"; fails=$((fails + 1)); }
done
[ "$(cd "$data/bot" && md5sum ./* | sort)" = "$before" ] || { echo "FAIL bot soak changed the profile"; fails=$((fails + 1)); }
check "bot soak text" 0 "$exe" bot --data-dir "$data/bot" --levels 1 --repeat 1
grep -q '^soak: levels played 1, won 1, in .* s; peak memory .* KiB at the end (.*); record files [1-9][0-9]*, unreadable 0$' "$data/out" ||
  { echo "FAIL bot soak text"; cat "$data/out"; fails=$((fails + 1)); }
check "bot bad --repeat 0" 2 "$exe" bot --data-dir "$data/bot" --levels 1 --repeat 0
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL bot bad --repeat 0: one error line"; cat "$data/err"; fails=$((fails + 1)); }
