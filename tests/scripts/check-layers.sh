#!/usr/bin/env bash
# scripts/check-layers on a copy of the tree: the tree passes, and each include that
# breaks the order (or unchecked Ins() of a manager or record) is refused with a line
# naming the file (and the two folders).
set -u
repo="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
(cd "$repo" && git ls-files -z engine sdk src app scripts/check-layers | xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$tree"
git -C "$tree" init -q && git -C "$tree" add -A
fails=0
run() { "$tree/scripts/check-layers" "$tree" >"$tree.out" 2>&1; }
if run; then echo "ok   the tree passes"; else echo "FAIL the tree:"; cat "$tree.out"; fails=$((fails + 1)); fi

# file | line added to it | what the refusal says
cases='src/framework/core/SingletonMono.h|#include "services/TrackingManager.h"|framework/core (base) includes services (services), a layer above it
src/_Core/Scripts/UserData/UserCurrency.h|#include "_Core/Scripts/Features/Shop/UIPrice.h"|_Core/Scripts/UserData (player-data) includes _Core/Scripts/Features/Shop (features)
src/_Core/Scripts/Features/Items/ItemConfig.h|#include "_Core/Scripts/UserData/Item.h"|_Core/Scripts/Features/Items (settings) includes _Core/Scripts/UserData (player-data)
src/framework/util/Helper.cpp|#include "../../boot/BootLoader.h"|framework/util (base) includes boot (boot)
src/gameplay/screens/PopIn.cpp|#include "boot/InitAds.h"|gameplay (gameplay) includes boot (boot)
src/services/TrackingManager.cpp|#include "ads/AdsManager.h"|services (services) includes ads (ads)
src/framework/util/Helper.h|#include "framework/core/SingletonMono.h"|folders that include each other: framework/core, framework/util
src/extra/Thing.cpp|#include "framework/core/SingletonMono.h"|src/extra/Thing.cpp: its folder extra has no layer
engine/core/Log.h|#include "gameplay/Bowling.h"|engine includes a layer above it
src/gameplay/CheatBtn.cpp|int Level() { return UserSaveData::Ins()->level; }|dereferences Ins() unchecked
app/ShopCommand.cpp|void Show() { ViewManager::Ins()->Show("Shop"); }|dereferences Ins() unchecked'
while IFS='|' read -r file line want; do
  existed=0
  [ -e "$tree/$file" ] && existed=1 && cp "$tree/$file" "$tree.keep"
  mkdir -p "$(dirname "$tree/$file")"
  echo "$line" >>"$tree/$file"
  git -C "$tree" add -A
  if run; then
    echo "FAIL $file with $line passes"; fails=$((fails + 1))
  elif ! grep -qF "$want" "$tree.out"; then
    echo "FAIL $file with $line: wanted '$want' in:"; cat "$tree.out"; fails=$((fails + 1))
  else
    echo "ok   $file: $want"
  fi
  if [ $existed = 1 ]; then cp "$tree.keep" "$tree/$file"; else rm "$tree/$file"; fi
  git -C "$tree" add -A
done <<<"$cases"
rm -f "$tree.out" "$tree.keep"
[ "$fails" = 0 ]
