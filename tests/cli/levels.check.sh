# strikeline levels validate: the shipped levels pass; a broken copy names each problem (sourced by run.sh).
check "levels validate" 0 "$exe" levels validate --data-dir "$data/levels"
grep -q '^[0-9]* levels valid$' "$data/out" || { echo "FAIL levels validate line"; cat "$data/out"; fails=$((fails + 1)); }
broken="$data/broken-assets"
cp -r "$(dirname "$0")/../../assets/Resources" "$broken"
# A small broken set: a duplicate and a gap, a zero reward, a start level out of range, a map
# without a tap zone and with an unknown texture, a map whose sound does not exist.
cat >"$broken/GameConfig.json" <<'JSON'
{"type": "GameConfig", "forcePerUnit": 50, "fakeLevelStartAt": 99, "mainCharacter": "Characters/MainCharacter",
 "levelConfigs": [
  {"name": "A", "level": 1, "reward": 10, "maxTurn": 4, "mapTemplate": "Levels/TestNoTap"},
  {"name": "B", "level": 1, "reward": 10, "maxTurn": 4, "mapTemplate": "Levels/TestNoTap"},
  {"name": "C", "level": 3, "reward": 0, "maxTurn": 4, "mapTemplate": "Levels/TestBadSound"}]}
JSON
cat >"$broken/Levels/TestNoTap.json" <<'JSON'
{"name": "TestNoTap", "children": [
 {"name": "Lane", "components": [{"type": "MeshRenderer", "mesh": "Box", "material": {"texture": "no_such_texture"}}]},
 {"name": "StartPoint", "components": [{"type": "StartPoint"}]},
 {"name": "ReleaseZone", "position": [0, 0, 13], "components": [{"type": "ReleaseZone"}]},
 {"name": "SpeedUpZone", "components": [{"type": "SpeedUpZone"}]},
 {"template": "Pins/Pin", "name": "Pin1", "position": [0, 0, 26]}]}
JSON
cat >"$broken/Levels/TestBadSound.json" <<'JSON'
{"name": "TestBadSound", "children": [
 {"name": "StartPoint", "components": [{"type": "StartPoint"}]},
 {"name": "TapZone", "position": [0, 0, 9], "components": [{"type": "TapZone"}]},
 {"name": "ReleaseZone", "position": [0, 0, 9], "components": [{"type": "ReleaseZone"}]},
 {"name": "SpeedUpZone", "components": [{"type": "SpeedUpZone"}]},
 {"name": "Horn", "components": [{"type": "AudioSource", "clip": "Pins/NoSuchSound"}]}]}
JSON
check "levels validate broken" 1 env STRIKELINE_ASSETS="$broken" "$exe" levels validate --data-dir "$data/levels"
for line in 'GameConfig.json: levelConfigs\[1\].level: level 1 is also levelConfigs\[0\]' \
  'GameConfig.json: levelConfigs: level 2 is missing' 'GameConfig.json: levelConfigs\[2\].reward: ' \
  'GameConfig.json: fakeLevelStartAt: 99 is outside' 'Levels/TestNoTap.json: TapZone: expected exactly one' \
  'Levels/TestNoTap.json: Lane.material.texture: texture "no_such_texture"' \
  'Levels/TestBadSound.json: reference to Pins/NoSuchSound: '; do
  grep -q "^$line" "$data/err" || { echo "FAIL levels validate reports $line"; cat "$data/err"; fails=$((fails + 1)); }
done
check "levels validate broken json" 1 env STRIKELINE_ASSETS="$broken" "$exe" levels validate --json --data-dir "$data/levels"
grep -q '"valid":false' "$data/out" && grep -q '"file":"Levels/TestNoTap.json","field":"TapZone"' "$data/out" ||
  { echo "FAIL levels validate json"; cat "$data/out"; fails=$((fails + 1)); }
