# No silent reset (sourced by run.sh): with a record and its backup both damaged,
# every command says so on stderr as it starts that record afresh; `profile
# recover` then offers what was kept aside, and `--from` puts it back.
cheats="$data/reset-assets"
cp -r "$(dirname "${BASH_SOURCE[0]}")/../../assets/Resources" "$cheats"
sed -i 's/"cheatEnabled": false/"cheatEnabled": true/' "$cheats/ConstantDefine.json"
export STRIKELINE_ASSETS="$cheats"
check "a profile for the resets" 0 "$exe" cheat cash 500 --data-dir "$data/reset-good"
for cmd in "cheat cash 1" "shop list" "shop list --json" "shop equip Nothing" "shop buy Nothing" \
  "spin --wheel 1 --seed 1" "sim --json" "achievements" "profile show"; do
  rm -rf "$data/reset" && cp -r "$data/reset-good" "$data/reset"
  echo damaged >"$data/reset/VXNlckN1cnJlbmN5" && echo damaged >"$data/reset/VXNlckN1cnJlbmN5.bak"
  # shellcheck disable=SC2086
  "$exe" $cmd --data-dir "$data/reset" >"$data/out" 2>"$data/err"
  # A command that changes the profile keeps the bad files aside; a read-only one leaves them.
  grep -qE "^error: LocalData: UserCurrency.*(kept it as|showing its defaults, the files left as they are)" "$data/err" ||
    { echo "FAIL $cmd over a damaged record says so"; cat "$data/err"; fails=$((fails + 1)); }
done
# A good copy kept aside (as an unreadable record is) under a record made afresh: offered, and put back.
rm -rf "$data/reset" && cp -r "$data/reset-good" "$data/reset"
mv "$data/reset/VXNlckN1cnJlbmN5" "$data/reset/VXNlckN1cnJlbmN5.corrupt-20270101T000000"
rm -f "$data/reset/VXNlckN1cnJlbmN5.bak"
check "a record made afresh" 0 "$exe" cheat cash 1 --data-dir "$data/reset"
check "recover offers the kept-aside copy" 0 "$exe" profile recover --json --data-dir "$data/reset"
grep -q '"record":"UserCurrency","file":"VXNlckN1cnJlbmN5","outcome":"good","kept_aside":\[{"file":"VXNlckN1cnJlbmN5.corrupt-20270101T000000","reads_back":true}\]' "$data/out" ||
  { echo "FAIL recover lists the kept-aside copy"; cat "$data/out"; fails=$((fails + 1)); }
check "recover --from a kept-aside copy" 0 "$exe" profile recover --from VXNlckN1cnJlbmN5.corrupt-20270101T000000 --data-dir "$data/reset"
check "cash after recover --from" 0 "$exe" cheat cash 1 --data-dir "$data/reset"
grep -q "^Cash balance 501$" "$data/out" || { echo "FAIL the copy put back holds the balance"; cat "$data/out"; fails=$((fails + 1)); }
for bad in "VXNlckN1cnJlbmN5" "nothing.corrupt-1" "../x.bak"; do
  check "recover --from $bad" 1 "$exe" profile recover --from "$bad" --data-dir "$data/reset"
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL recover --from $bad: one line"; cat "$data/err"; fails=$((fails + 1)); }
done
unset STRIKELINE_ASSETS
