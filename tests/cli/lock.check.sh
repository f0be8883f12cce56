# One process per profile (sourced by run.sh): a folder another process holds is
# refused after a short wait with one line naming the holder, a listing still
# reads beside it, and commands run in pairs at once lose no update.
lk="$data/locked"
mkdir -p "$lk"
cat >"$data/holder.py" <<'PY'
import fcntl, sys, time
f = open(sys.argv[1] + "/strikeline.lock", "w")
fcntl.lockf(f, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(30)
PY
python3 "$data/holder.py" "$lk" >"$data/holder" &
holder=$!
for _ in $(seq 50); do grep -q held "$data/holder" && break; sleep 0.1; done
check "a held profile is refused" 1 "$exe" sim --data-dir "$lk" --level 1 --turn 0.5:1.15:1.6
grep -q "^error: the profile in .* is in use by pid $holder (.*python3.* $data/holder.py $lk); one process at a time opens it$" "$data/err" &&
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL the refusal names the holder"; cat "$data/err"; fails=$((fails + 1)); }
check "a listing reads beside the holder" 0 "$exe" profile show --data-dir "$lk"
kill "$holder"; wait "$holder" 2>/dev/null

# Pairs at once: what each command that succeeded did is in the profile.
pairs="$data/pairs"
cp -r "$(dirname "$0")/../../assets/Resources" "$data/lock-assets"
sed -i 's/"cheatEnabled": false/"cheatEnabled": true/' "$data/lock-assets/ConstantDefine.json"
cheat() { STRIKELINE_ASSETS="$data/lock-assets" "$exe" cheat cash "$1" --data-dir "$pairs" >/dev/null 2>>"$data/pair-err"; }
: >"$data/pair-err"
want=0
for _ in $(seq 8); do
  cheat 100 & a=$!
  cheat 1 & b=$!
  wait $a && want=$((want + 100))
  wait $b && want=$((want + 1))
done
got=$("$exe" profile show --json --data-dir "$pairs" | python3 -c '
import json, sys
print(int(json.load(sys.stdin)["UserCurrency"]["list"]["Cash"]["value"]))' 2>&1)
[ "$got" = "$want" ] || { echo "FAIL pairs of cheat cash: balance $got, the successful commands added $want"; head -3 "$data/pair-err"; fails=$((fails + 1)); }
grep -v 'is in use by' "$data/pair-err" | grep -q . && { echo "FAIL a pair failed otherwise"; head -3 "$data/pair-err"; fails=$((fails + 1)); }
[ "$got" = "$want" ] && echo "ok   pairs of cheat cash at once lose nothing ($want)"
