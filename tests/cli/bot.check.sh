# strikeline bot: solves levels through the headless player; its plans replay in sim (sourced by run.sh).
check "bot json" 0 "$exe" bot --data-dir "$data/bot" --levels 1-2 --jobs 2 --json
cp "$data/out" "$data/bot-out"
[ -z "$(cat "$data/err")" ] || { echo "FAIL bot writes to a pipe beside its answer"; cat "$data/err"; fails=$((fails + 1)); }
for key in '"level":1,' '"level":2,' '"cleared":' '"turns_used":' '"stars":' '"plan":\["'; do
  grep -q "$key" "$data/bot-out" || { echo "FAIL bot json key $key"; cat "$data/bot-out"; fails=$((fails + 1)); }
done
grep -q '"cleared":false' "$data/bot-out" && { echo "FAIL bot leaves a level uncleared"; cat "$data/bot-out"; fails=$((fails + 1)); }
# Each plan, replayed by sim on a profile through the tutorial (level 1 is played
# first, as a returning player did), gives the bot's result.
for level in 1 2; do
  plan="$(sed -e "s/.*\"level\":$level,[^]]*\"plan\":\[\([^]]*\)\].*/\1/" -e 's/"//g' -e 's/,/ /g' "$data/bot-out")"
  stars="$(sed -e "s/.*\"level\":$level,[^]]*\"stars\":\([0-9]\).*/\1/" "$data/bot-out")"
  args=()
  for t in $plan; do args+=(--turn "$t"); done
  check "bot plan $level in sim" 0 "$exe" sim --data-dir "$data/bot-sim" --level "$level" "${args[@]}" --json
  grep -q "\"result\":\"win\",\"stars\":$stars," "$data/out" ||
    { echo "FAIL bot plan for level $level replays differently"; cat "$data/out" "$data/bot-out"; fails=$((fails + 1)); }
done
# --as-is: the trials on the profile as it is; a fresh one's plan replays on a fresh profile.
check "bot as-is" 0 "$exe" bot --data-dir "$data/bot-fresh" --levels 2 --as-is --json
plan="$(sed -e 's/.*"plan":\[\([^]]*\)\].*/\1/' -e 's/"//g' -e 's/,/ /g' "$data/out")"
stars="$(sed -e 's/.*"stars":\([0-9]\).*/\1/' "$data/out")"
args=()
for t in $plan; do args+=(--turn "$t"); done
check "bot as-is plan in sim" 0 "$exe" sim --data-dir "$data/bot-fresh-sim" --level 2 "${args[@]}" --json
grep -q "\"result\":\"win\",\"stars\":$stars," "$data/out" || { echo "FAIL bot as-is plan replays differently"; cat "$data/out"; fails=$((fails + 1)); }
# The table, the map and the queue run the bot over whole levels many times: left out under
# the sanitizers (scripts/sanitize says why).
if [ -z "${STRIKELINE_SANITIZED:-}" ]; then
# The table: the widest window's let-go, aim and margin to holding too long, second turns,
# the rules broken, and levels 1-3 also on a fresh profile.
check "bot table json" 0 "$exe" bot --data-dir "$data/bot" --levels 3-4 --jobs 2 --table --json
for key in '"strike_window":0\.[0-9]*,"strike_let_go":[1-9]' '"level":3,[^]]*\],"trials":[0-9]*,"difficulty":{.*"fresh_profile":{"cleared":true,' \
  '"strike_aim":0\.[0-9]*,"held_too_long_at":[1-9][.0-9]*,"held_too_long_margin":0\.[0-9]*,"second_turn_share":[.0-9]*,"second_turn_first_turns":[1-4],"second_turn_cells":27}' \
  '"broken_rules":\['; do
  grep -q "$key" "$data/out" || { echo "FAIL bot table json $key"; cat "$data/out"; fails=$((fails + 1)); }
done
[ "$(grep -o '"fresh_profile"' "$data/out" | wc -l)" = 1 ] || { echo "FAIL bot fresh profile beyond level 3"; cat "$data/out"; fails=$((fails + 1)); }
# On a terminal the bot shows how far it is; the line is gone at the end.
if command -v script >/dev/null; then
  script -qec "$exe bot --data-dir $data/bot --levels 1 >/dev/null" /dev/null >"$data/tty"
  grep -q 'bot: 0 of 1 levels done' "$data/tty" || { echo "FAIL bot progress on a terminal"; cat -A "$data/tty"; fails=$((fails + 1)); }
fi
# The sweet-spot map: a row per let-go, a column per aim, as text, JSON and a picture.
check "bot map" 0 "$exe" bot --data-dir "$data/bot" --map 1 --png "$data/map.png"
head -2 "$data/out" | grep -q '^let-go  300  325 .* 700  (aim, ms)$' || { echo "FAIL bot map header"; cat "$data/out"; fails=$((fails + 1)); }
grep -Eq '^ [0-9]\.[0-9]{3}( +([0-9]+|\*|\.)){17}  <$' "$data/out" || { echo "FAIL bot map: the bot's row"; cat "$data/out"; fails=$((fails + 1)); }
[ "$(head -c 4 "$data/map.png" | od -An -c | tr -d ' ')" = '211PNG' ] || { echo "FAIL bot map png"; fails=$((fails + 1)); }
check "bot map json" 0 "$exe" bot --data-dir "$data/bot" --map 1 --json
for key in '^{"level":1,"plan":\["' '"aims":\[0\.3,' '"let_goes":\[' '"pins":\[\['; do
  grep -q "$key" "$data/out" || { echo "FAIL bot map json $key"; cat "$data/out"; fails=$((fails + 1)); }
done
# Workers take levels from one queue; a level's plan is its own, whichever worker
# solved it after which level: one worker and three give the same answer.
check "bot one worker" 0 "$exe" bot --data-dir "$data/bot" --levels 1-3 --jobs 1 --json
cp "$data/out" "$data/bot-one"
check "bot three workers" 0 "$exe" bot --data-dir "$data/bot" --levels 1-3 --jobs 3 --json
cmp -s "$data/out" "$data/bot-one" || { echo "FAIL bot answers differ with --jobs"; cat "$data/bot-one" "$data/out"; fails=$((fails + 1)); }
fi  # the long runs
for bad in "--levels 0" "--levels 3-2" "--levels x" "--levels 1-999999" "--jobs 0" "" "--map 0" "--map 1 --levels 1" \
  "--levels 1 --png x.png" "--map 999" "--levels 1 --rules"; do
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
