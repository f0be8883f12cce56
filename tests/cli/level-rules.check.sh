# The level rules, held on a sample of the shipped levels (sourced by run.sh): `bot --table
# --rules` exits 1 and names each rule a level breaks (docs/levels.md lists them). The sample is
# levels 73-76: a diamond, the ten-pin rack before a breather, the breather and a sleeper.
# A long playthrough, left out under the sanitizers (scripts/sanitize says why).
if [ -z "${STRIKELINE_SANITIZED:-}" ]; then
check "level rules on a sample" 0 "$exe" bot --data-dir "$data/rules" --levels 73-76 --jobs 2 --table --rules
grep -q '^The level rules hold on levels 73-76\.$' "$data/out" || { echo "FAIL level rules summary"; cat "$data/out"; fails=$((fails + 1)); }
fi  # the playthrough
