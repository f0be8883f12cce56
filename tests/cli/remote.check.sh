# strikeline remote show (sourced by run.sh): defaults without an address, a bad address.
check "remote show defaults" 0 "$exe" remote show --json --data-dir "$data/remote"
grep -q '"force_update":{"value":"false","source":"default"}' "$data/out" &&
  grep -q '"latest_version":{"value":"","source":"default"}' "$data/out" &&
  grep -q '"fetch":"failed"' "$data/out" || { echo "FAIL remote show defaults"; cat "$data/out"; fails=$((fails + 1)); }
check "remote show bad url" 2 "$exe" remote show --url ftp://example.invalid/x --data-dir "$data/remote"
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL remote show bad url: one error line"; cat "$data/err"; fails=$((fails + 1)); }
