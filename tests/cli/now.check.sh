# The global --now option (sourced by run.sh): a pinned local start of the wall clock.
for now in 2027-03-04T05:06 2027-03-04T05:06:07 2028-02-29T23:59:59; do
  check "now $now" 0 "$exe" --now "$now" levels list --data-dir "$data/now"
  check "now after the command $now" 0 "$exe" levels list --now "$now" --data-dir "$data/now"
done
for bad in x 2027-02-29T10:00 2027-1-05T10:00 2027-01-05T24:00 "2027-01-05 10:00" 2027-01-05T10:00:60 \
  2027-01-05T10:00Z 1969-12-31T23:59 ""; do
  check "now bad '$bad'" 2 "$exe" --now "$bad" levels list --data-dir "$data/now"
  [ "$(wc -l <"$data/err")" = 1 ] && grep -q -- "--now" "$data/err" ||
    { echo "FAIL now bad '$bad': one error line naming --now"; cat "$data/err"; fails=$((fails + 1)); }
done
