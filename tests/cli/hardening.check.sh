# Bad input, damage, passwords and signals at the command line (sourced by run.sh).
for bad in "sim --turn 121" "sim --turn 0.5:1:999999" "play --level 0" "play --level -5" "play --frames -1" \
  "play --frames 0" "sim --seed x" "screenshot --level 1000001" "film --level 0" "sim --level 0x10" \
  "sim --level 1e1" "sim --seed 18446744073709551616" "sim --seed -1" "spin --wheel 1 --count 0b1" \
  "sim --now 2300-01-01T00:00" "ads run --gap nan" "ads run --warmup inf" "film --every nan" \
  "notifications plan --custom -5:x" "notifications plan --custom 5:" \
  "sim --record /dev/null" "sim --record $data" "achievements claim 0x1"; do
  # shellcheck disable=SC2086
  check "bounded $bad" 2 "$exe" $bad --data-dir "$data/bounded"
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL $bad: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
# No option takes an empty value (an empty --data-dir would be the default folder).
for bad in "sim --data-dir" "sim --record" "achievements claim" "shop buy" "spin --wheel"; do
  # shellcheck disable=SC2086
  check "empty value: $bad ''" 2 "$exe" $bad ""
  grep -q "an empty value" "$data/err" || { echo "FAIL empty value: $bad"; cat "$data/err"; fails=$((fails + 1)); }
done
turns=()
for _ in $(seq 101); do turns+=(--turn 0.5); done
check "sim at most 100 turns" 2 "$exe" sim --data-dir "$data/bounded" "${turns[@]}"

mkdir -p "$data/empty"
check "verify an empty folder" 1 "$exe" profile verify --data-dir "$data/empty"
grep -q "there is no profile" "$data/err" || { echo "FAIL verify says there is no profile"; fails=$((fails + 1)); }

# A save that cannot reach the disk: exit 1, one line naming the file, no report.
check "sim makes a profile" 0 "$exe" sim --data-dir "$data/h" --level 1 --turn 0.5:1.15:1.6 --json
currency="$data/h/VXNlckN1cnJlbmN5"
rm -f "$currency.bak" && mkdir -p "$currency.bak/in-the-way"
check "sim whose save fails" 1 "$exe" sim --data-dir "$data/h" --level 1 --turn 0.5:1.15:1.6 --json
[ "$(wc -l <"$data/err")" = 1 ] && grep -q "VXNlckN1cnJlbmN5" "$data/err" && [ ! -s "$data/out" ] ||
  { echo "FAIL a failed save is one line naming the file"; cat "$data/out" "$data/err"; fails=$((fails + 1)); }
rm -rf "$currency.bak"

# A folder where a record file should be: verify names it, the next run uses the backup.
cp "$currency" "$currency.bak" && rm "$currency" && mkdir "$currency"
check "verify a folder in a record's place" 1 "$exe" profile verify --data-dir "$data/h"
grep -q "UserCurrency.*not a regular file" "$data/out" || { echo "FAIL verify names the folder"; cat "$data/out"; fails=$((fails + 1)); }
check "sim over the folder" 0 "$exe" sim --data-dir "$data/h" --json
check "verify after" 0 "$exe" profile verify --data-dir "$data/h"
# A record file past 4 MB is damage, not parsed: verify names it, the next run uses the backup.
head -c 5000000 /dev/zero >"$currency"
check "verify a giant record" 1 "$exe" profile verify --data-dir "$data/h"
grep -q "UserCurrency.*larger than 4 MB" "$data/out" || { echo "FAIL verify names the giant record"; cat "$data/out"; fails=$((fails + 1)); }
check "sim over the giant record" 0 "$exe" sim --data-dir "$data/h" --json
grep -q "larger than 4 MB.*; using its backup" "$data/err" || { echo "FAIL sim says the giant record was not used"; cat "$data/err"; fails=$((fails + 1)); }
check "verify after the giant record" 0 "$exe" profile verify --data-dir "$data/h"

# Another password: refused, nothing moved; recover puts kept-aside copies back.
ls "$data/h" >"$data/before"
STRIKELINE_SAVE_PASSWORD=not-this-one check "sim with another password" 1 "$exe" sim --data-dir "$data/h" --json
[ "$(wc -l <"$data/err")" = 1 ] && grep -q "does not open with this password" "$data/err" ||
  { echo "FAIL refused in one line"; cat "$data/err"; fails=$((fails + 1)); }
ls "$data/h" | cmp -s - "$data/before" || { echo "FAIL nothing moved"; ls "$data/h"; fails=$((fails + 1)); }
saved="$data/h/VXNlclNhdmVEYXRh"
mv "$saved" "$saved.corrupt-20270101T000000" && echo damaged >"$saved" && rm -f "$saved.bak"
check "recover" 0 "$exe" profile recover --data-dir "$data/h" --json
grep -q '"record":"UserSaveData","file":"VXNlclNhdmVEYXRh","outcome":"restored"' "$data/out" ||
  { echo "FAIL recover restores the kept-aside copy"; cat "$data/out"; fails=$((fails + 1)); }
check "verify after recover" 0 "$exe" profile verify --data-dir "$data/h"

# SIGTERM mid-run: the quit save runs, the exit says which signal.
"$exe" sim --data-dir "$data/sig" --level 2 --turn 120 --turn 120 --turn 120 --json >"$data/out" 2>"$data/err" &
pid=$!
for _ in $(seq 50); do [ -e "$data/sig/VXNlclNhdmVEYXRh" ] && break; sleep 0.1; done
kill -TERM "$pid"
wait "$pid"
got=$?
[ "$got" = 143 ] && grep -q "interrupted by SIGTERM" "$data/err" ||
  { echo "FAIL sim on SIGTERM: exit $got"; cat "$data/err"; fails=$((fails + 1)); }
check "verify after SIGTERM" 0 "$exe" profile verify --data-dir "$data/sig"

# Bad assets: exit 1 and a line naming the file and the field.
bad_assets="$data/bad-assets"
for case in 'ItemSetting.json|{"type": "ItemSetting"}|shop list|ItemSetting.json: /items: missing' \
  'AchievementSetting.json|{"type": "AchievementSetting"}|achievements|AchievementSetting.json: /groups: missing' \
  'AdNetworks.json|{"networks": 5}|ads run|AdNetworks.json: networks: not a setting' \
  'Levels/Level1.json||sim|Levels/Level1.json: /children/0/template: .* cannot contain itself'; do
  IFS='|' read -r file text cmd line <<<"$case"
  rm -rf "$bad_assets" && cp -r "$(dirname "${BASH_SOURCE[0]}")/../../assets/Resources" "$bad_assets"
  if [ -n "$text" ]; then
    echo "$text" >"$bad_assets/$file"
  else  # the level's first child is the level itself
    sed -i '0,/"children": \[/s//"children": [{"template": "Levels\/Level1"},/' "$bad_assets/$file"
  fi
  # shellcheck disable=SC2086
  STRIKELINE_ASSETS="$bad_assets" check "bad asset $file for $cmd" 1 "$exe" $cmd --data-dir "$data/bad-assets-profile"
  grep -q "$line" "$data/err" || { echo "FAIL bad asset $file: the line names it"; cat "$data/err"; fails=$((fails + 1)); }
done

# A record this user may not read is refused, not taken for damage: one line, nothing moved.
# Root reads any mode, so as root the commands run as nobody.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if [ "$(id -u)" = 0 ] && ! command -v setpriv >/dev/null; then
  echo "skip unreadable record: running as root without setpriv"
else
  shut="$(mktemp -d)" && chmod 755 "$shut" && mkdir "$shut/p"
  [ "$(id -u)" = 0 ] && chown 65534:65534 "$shut/p"
  check "a profile to shut" 0 "${as_user[@]}" "$exe" sim --data-dir "$shut/p"
  chmod 000 "$shut/p/VXNlckN1cnJlbmN5"
  ls "$shut/p" >"$data/before"
  for cmd in "sim --json" "shop list" "profile show" "profile recover"; do
    # shellcheck disable=SC2086
    check "$cmd over an unreadable record" 1 "${as_user[@]}" "$exe" $cmd --data-dir "$shut/p"
    [ "$(wc -l <"$data/err")" = 1 ] && grep -q "cannot read the record file .*VXNlckN1cnJlbmN5.*(UserCurrency)" "$data/err" ||
      { echo "FAIL $cmd refuses the unreadable record in one line"; cat "$data/err"; fails=$((fails + 1)); }
    ls "$shut/p" | cmp -s - "$data/before" && [ "$(stat -c %a "$shut/p/VXNlckN1cnJlbmN5")" = 0 ] ||
      { echo "FAIL $cmd leaves the unreadable record alone"; ls -l "$shut/p"; fails=$((fails + 1)); }
  done
  rm -rf "$shut"
fi

# A full disk (here a file size limit of 2 KB: the records fit, the plan and the padded
# outbox do not): the files keep what they held, and each failure is told.
check "a profile for the full disk" 0 "$exe" --now 2027-01-05T10:00 sim --data-dir "$data/full" --json
head -c 2000 /dev/zero | tr '\0' x >>"$data/full/analytics/firebase.jsonl"
cp "$data/full/analytics/firebase.jsonl" "$data/full/notifications.json" "$data"/
(ulimit -f 2 && trap '' XFSZ && exec "$exe" --now 2027-01-06T10:00 sim --data-dir "$data/full" --json) \
  >"$data/out" 2>"$data/err"
got=$?
[ "$got" = 0 ] && grep -q "^error: analytics: cannot append to .*firebase.jsonl (File too large); its earlier lines are kept" "$data/err" &&
  grep -q "^error: notifications: .*notifications.json.*the file keeps its earlier plan" "$data/err" ||
  { echo "FAIL a full disk is told: exit $got"; cat "$data/err"; fails=$((fails + 1)); }
cmp -s "$data/full/analytics/firebase.jsonl" "$data/firebase.jsonl" && cmp -s "$data/full/notifications.json" "$data/notifications.json" ||
  { echo "FAIL a full disk keeps the outbox and the plan as they were"; fails=$((fails + 1)); }
