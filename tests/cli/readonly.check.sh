# The listing commands write nothing (sourced by run.sh): every file's bytes and
# times are as before, a damaged record included, and they run in a read-only folder.
ro="$data/readonly"
check "a profile to list" 0 "$exe" sim --data-dir "$ro" --level 1 --turn 0.5:1.15:1.6 --json
check "a second run, so backups differ" 0 "$exe" sim --data-dir "$ro" --then next --turn 0.5:1.15:1.6 --json
snapshot() { (cd "$ro" && find . -printf '%p %s %T@ %C@\n' | sort && find . -type f -exec md5sum {} + | sort); }
for damaged in no yes; do
  [ "$damaged" = yes ] && echo damaged >"$ro/VXNlckN1cnJlbmN5"
  snapshot >"$data/ro-before"
  for cmd in "profile show" "profile show --json" "profile verify" "shop list" "shop list --json" "achievements" \
    "achievements --json" "timers" "timers --json" "levels list"; do
    # shellcheck disable=SC2086
    "$exe" $cmd --data-dir "$ro" >"$data/out" 2>"$data/err"
    snapshot | cmp -s - "$data/ro-before" ||
      { echo "FAIL $cmd (damaged: $damaged) changed the folder"; snapshot | diff "$data/ro-before" - | head -5; fails=$((fails + 1)); }
  done
done
