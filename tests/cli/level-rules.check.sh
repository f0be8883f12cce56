# The difficulty table's rules, held on a sample of the shipped levels (sourced by run.sh):
# levels 48-51 (a level, the one before a breather, the breather, the first of a new place).
# Every level's widest strike window is at least 0.06 s of aim, at a let-go short of the last
# that launches; no level but a breather clears a larger share than the one before by more
# than 10 points, and the breather clears more than the level before it.
# A long playthrough, left out under the sanitizers (scripts/sanitize says why).
if [ -z "${STRIKELINE_SANITIZED:-}" ]; then
check "level rules table" 0 "$exe" bot --data-dir "$data/rules" --levels 48-51 --jobs 2 --table --json
cp "$data/out" "$data/rules-table.json"
for level in 48 49 50 51; do
  check "level rules map $level" 0 "$exe" bot --data-dir "$data/rules" --map "$level" --json
  cp "$data/out" "$data/rules-map-$level.json"
done
python3 - "$data" <<'PY' || fails=$((fails + 1))
import json, sys
data = sys.argv[1]
rows = {r["level"]: r for r in json.load(open(f"{data}/rules-table.json"))}
bad = []
for n, r in sorted(rows.items()):
    d = r["difficulty"]
    if not r["cleared"]:
        bad.append(f"level {n}: the bot does not clear it")
    if d["strike_window"] < 0.06 - 1e-9:
        bad.append(f"level {n}: widest strike window {d['strike_window']} s, under 0.06 s")
    m = json.load(open(f"{data}/rules-map-{n}.json"))
    launching = [t for t, row in zip(m["let_goes"], m["pins"]) if any(c is not None for c in row)]
    if launching and d["strike_let_go"] > max(launching) - 0.05 + 1e-3:
        bad.append(f"level {n}: the widest window lies at {d['strike_let_go']} s, within 0.05 s of the last "
                   f"let-go that launches ({max(launching)} s)")
for n in sorted(rows)[1:]:
    before, now = rows[n - 1]["difficulty"]["clear_fraction"], rows[n]["difficulty"]["clear_fraction"]
    if n % 5 == 0 and now <= before:
        bad.append(f"level {n}, a breather, clears {now:.0%} of the sampled plans, no more than level {n - 1} ({before:.0%})")
    if n % 5 != 0 and now > before + 0.10:
        bad.append(f"level {n} clears {now:.0%}, over 10 points more than level {n - 1} ({before:.0%})")
for line in bad:
    print("FAIL level rules: " + line)
sys.exit(1 if bad else 0)
PY
fi  # the playthrough
