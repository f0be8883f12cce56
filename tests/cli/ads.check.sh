# strikeline ads run: the ad manager on the simulated networks (sourced by run.sh).
check "ads run json" 0 "$exe" ads run --data-dir "$data/ads" --warmup 2 --interstitials 4 --rewarded 2 --gap 8 --force --json
for key in '"requests":\[{"kind":"inter","t":2.0,"network":"UNITY","answers":1,"result":null,"time_scale_after":1.0}' \
  '{"kind":"inter","t":10.0,"network":"ADMOB","answers":1' '"kind":"rewarded"' '"result":\[true,"NONE"\]' '"free_pass_inter":0}'; do
  grep -q "$key" "$data/out" || { echo "FAIL ads run json key $key"; cat "$data/out"; fails=$((fails + 1)); }
done
[ "$(grep -o '"answers":1' "$data/out" | wc -l)" = 6 ] || { echo "FAIL ads run: one answer per request"; cat "$data/out"; fails=$((fails + 1)); }
cp "$data/out" "$data/ads-first"
check "ads run again" 0 "$exe" ads run --data-dir "$data/ads" --warmup 2 --interstitials 4 --rewarded 2 --gap 8 --force --json
cmp -s "$data/out" "$data/ads-first" || { echo "FAIL ads run is not deterministic"; diff "$data/out" "$data/ads-first"; fails=$((fails + 1)); }
check "ads run paced" 0 "$exe" ads run --data-dir "$data/ads" --warmup 2 --interstitials 2 --gap 10 --json
grep -q '"network":null,"answers":1,"result":null.*"network":null,"answers":1.*"free_pass_inter":2}' "$data/out" ||
  { echo "FAIL ads run: no unforced interstitial in the first minute"; cat "$data/out"; fails=$((fails + 1)); }
check "ads run only APPLOVIN, failing" 0 "$exe" ads run --data-dir "$data/ads" --warmup 2 --interstitials 1 --force \
  --fill ADMOB=0,UNITY=0 --show-failure APPLOVIN=1 --json
grep -q '"network":"APPLOVIN","answers":1,"result":null,"time_scale_after":1.0' "$data/out" ||
  { echo "FAIL ads run: a failed APPLOVIN show is answered"; cat "$data/out"; fails=$((fails + 1)); }
for bad in "--fill ADMOB=2" "--fill IRONSRC=1" "--gap -1" "--interstitials x" "--seed -3" "--gap 3601" "--rewarded 1001"; do
  # shellcheck disable=SC2086
  check "ads run bad $bad" 2 "$exe" ads run --data-dir "$data/ads" $bad
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL ads run bad $bad: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
