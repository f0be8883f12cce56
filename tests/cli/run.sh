#!/usr/bin/env bash
# Checks the command-line contracts of the real executable.
set -u
exe="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fails=0
check() {  # name, expected exit code, command...
  local name="$1" want="$2"
  shift 2
  "$@" >"$data/out" 2>"$data/err"
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: exit $got, wanted $want"; cat "$data/out" "$data/err"; fails=$((fails + 1))
  else
    echo "ok   $name"
  fi
}
check "version" 0 "$exe" --version
grep -q "^Strikeline " "$data/out" || { echo "FAIL version text"; fails=$((fails + 1)); }
check "help" 0 "$exe" --help
check "levels list" 0 "$exe" levels list --data-dir "$data/profile"
[ "$(grep -c '^level [0-9]*: reward [0-9]*, maxTurn [0-9]*$' "$data/out")" -ge 3 ] || { echo "FAIL levels list lines"; cat "$data/out"; fails=$((fails + 1)); }
check "unknown subcommand" 2 "$exe" bogus
[ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL one error line"; fails=$((fails + 1)); }
for extra in "$(dirname "$0")"/*.check.sh; do
  [ -e "$extra" ] || continue
  # shellcheck source=/dev/null
  . "$extra"
done
echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
[ "$fails" = 0 ]
