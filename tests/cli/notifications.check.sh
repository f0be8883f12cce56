# strikeline notifications plan (sourced by run.sh): the reminder plan at a pinned local time.
check "notifications plan 10:30" 0 "$exe" notifications plan --now 2027-01-05T10:30 --json --data-dir "$data/notify"
python3 - "$data/out" <<'PY' || { echo "FAIL notifications plan 10:30 contents"; cat "$data/out"; fails=$((fails + 1)); }
import json, sys
plan = json.load(open(sys.argv[1]))
assert [n["id"] for n in plan] == list(range(1, 15)), plan
assert plan[0]["due"] == "2027-01-05T20:00" and plan[1]["due"] == "2027-01-06T08:00", plan
assert plan[-1]["due"] == "2027-01-12T08:00", plan
assert all(list(n) == ["id", "due", "text"] and n["text"] for n in plan), plan
PY
[ -s "$data/notify/notifications.json" ] || { echo "FAIL notifications plan file"; fails=$((fails + 1)); }
check "notifications plan seeded" 0 "$exe" notifications plan --now 2027-01-05T10:30 --seed 7 --json --data-dir "$data/notify"
cp "$data/out" "$data/seeded"
check "notifications plan seeded again" 0 "$exe" notifications plan --now 2027-01-05T10:30 --seed 7 --json --data-dir "$data/notify"
cmp -s "$data/out" "$data/seeded" || { echo "FAIL notifications plan repeats with its seed"; fails=$((fails + 1)); }
check "notifications plan custom" 0 "$exe" notifications plan --now 2027-01-05T12:00 --custom 3600:One --custom 7200:Two --json --data-dir "$data/notify"
grep -q '"id":2,"due":"2027-01-05T17:00","text":"Two"' "$data/out" || { echo "FAIL custom spacing"; cat "$data/out"; fails=$((fails + 1)); }
for bad in "x:y" "3600" ":text" "1.5:half"; do
  check "notifications plan bad custom '$bad'" 2 "$exe" notifications plan --custom "$bad" --data-dir "$data/notify"
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL one error line for '$bad'"; cat "$data/err"; fails=$((fails + 1)); }
done
