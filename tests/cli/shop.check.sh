# strikeline shop and cheat: the character shop's contract (sourced by run.sh).
shop="$data/shop"
check "shop list json" 0 "$exe" shop list --json --data-dir "$shop"
[ "$(grep -o '"kind":' "$data/out" | wc -l)" -ge 18 ] || { echo "FAIL shop list: every item"; cat "$data/out"; fails=$((fails + 1)); }
grep -q '^\[{"id":[0-9]*,"kind":"Skin","name":"Skin Classic","price":0,"currency":"Cash","owned":true,"equipped":true}' "$data/out" ||
  { echo "FAIL shop list: the owned, equipped starting skin first"; cat "$data/out"; fails=$((fails + 1)); }
check "shop list lines" 0 "$exe" shop list --data-dir "$shop"
grep -q $'^Form\tForm Basic\t0 Cash\tequipped' "$data/out" || { echo "FAIL shop list lines"; cat "$data/out"; fails=$((fails + 1)); }
for refused in "buy Skin Crimson" "buy No Such Item" "buy Skin Classic" "equip Skin Gold" "equip Nope"; do
  # shellcheck disable=SC2086
  check "shop refused: $refused" 1 "$exe" shop ${refused%% *} "${refused#* }" --data-dir "$shop"
  [ "$(wc -l <"$data/err")" = 1 ] || { echo "FAIL shop refused $refused: one error line"; cat "$data/err"; fails=$((fails + 1)); }
done
check "shop bad arguments" 2 "$exe" shop buy --data-dir "$shop"
check "cheat refused without cheats" 1 "$exe" cheat cash 100 --data-dir "$shop"
check "cheat bad amount" 2 "$exe" cheat cash -5 --data-dir "$shop"

# With cheats on (a copy of the assets), cash to buy with.
assets="$data/assets"
cp -r "$(dirname "$0")/../../assets/Resources" "$assets"
sed -i 's/"cheatEnabled": false/"cheatEnabled": true/' "$assets/ConstantDefine.json"
grep -q '"cheatEnabled": true' "$assets/ConstantDefine.json" || { echo "FAIL test setup: cheatEnabled"; fails=$((fails + 1)); }
check "cheat cash" 0 env STRIKELINE_ASSETS="$assets" "$exe" cheat cash 500 --data-dir "$shop"
grep -q '^Cash balance 500$' "$data/out" || { echo "FAIL cheat cash balance"; cat "$data/out"; fails=$((fails + 1)); }
check "shop buy" 0 "$exe" shop buy "Skin Crimson" --json --data-dir "$shop"
grep -q '"name":"Skin Crimson","price":80,"currency":"Cash","owned":true,"equipped":true,"balance_after":420' "$data/out" ||
  { echo "FAIL shop buy json"; cat "$data/out"; fails=$((fails + 1)); }
check "shop buy twice" 1 "$exe" shop buy "Skin Crimson" --data-dir "$shop"
check "shop buy form" 0 "$exe" shop buy "Form Round" --data-dir "$shop"
check "shop buy trail" 0 "$exe" shop buy "Trail Fire" --data-dir "$shop"
check "shop equip" 0 "$exe" shop equip "Skin Classic" --data-dir "$shop"
check "shop equip back" 0 "$exe" shop equip "Skin Crimson" --data-dir "$shop"
check "profile after the shop" 0 "$exe" profile show --json --data-dir "$shop"
tr -d ' \n' <"$data/out" | grep -q '"Cash":{"id":[0-9]*,"name":"Cash","value":200' ||
  { echo "FAIL shop spends 80 + 120 + 100 of 500"; cat "$data/out"; fails=$((fails + 1)); }
check "shop list after buying" 0 "$exe" shop list --json --data-dir "$shop"
for item in "Skin Crimson" "Form Round" "Trail Fire"; do
  grep -q "\"name\":\"$item\",[^}]*\"owned\":true,\"equipped\":true" "$data/out" ||
    { echo "FAIL $item bought and equipped, kept after the run"; cat "$data/out"; fails=$((fails + 1)); }
done

# The next sim wears what the shop equipped; a replay keeps the look it was recorded with.
check "sim after the shop" 0 "$exe" sim --level 1 --turn 0.5 --json --seed 4 --data-dir "$shop" --record "$data/look.replay"
grep -q '"look":{"skin":"Skin Crimson","form":"Form Round","trail":"Trail Fire"}' "$data/out" ||
  { echo "FAIL sim shows the bought look"; cat "$data/out"; fails=$((fails + 1)); }
cp "$data/out" "$data/look-recorded"
check "shop equip after the record" 0 "$exe" shop equip "Skin Classic" --data-dir "$shop"
check "sim lines after equipping" 0 "$exe" sim --level 1 --turn 0.5 --data-dir "$shop"
grep -qx 'look: skin Skin Classic, form Form Round, trail Trail Fire' "$data/out" ||
  { echo "FAIL sim lines show the equipped look"; cat "$data/out"; fails=$((fails + 1)); }
check "replay of the earlier look" 0 "$exe" replay "$data/look.replay" --data-dir "$shop"
cmp -s "$data/out" "$data/look-recorded" ||
  { echo "FAIL replay prints the recorded look"; diff "$data/out" "$data/look-recorded"; fails=$((fails + 1)); }
# A cheat or a purchase whose save fails claims nothing: exit 1, one line naming the file.
cash_file="$shop/VXNlckN1cnJlbmN5"
mv "$cash_file.bak" "$data/cash.bak" && mkdir -p "$cash_file.bak/in-the-way"
check "cheat cash whose save fails" 1 env STRIKELINE_ASSETS="$assets" "$exe" cheat cash 5 --data-dir "$shop"
[ ! -s "$data/out" ] && [ "$(wc -l <"$data/err")" = 1 ] && grep -q VXNlckN1cnJlbmN5 "$data/err" ||
  { echo "FAIL a cheat whose save fails prints no balance"; cat "$data/out" "$data/err"; fails=$((fails + 1)); }
rm -rf "$cash_file.bak" && mv "$data/cash.bak" "$cash_file.bak"
