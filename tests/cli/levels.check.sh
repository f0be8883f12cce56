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
  {"name": "C", "level": 3, "reward": 0, "maxTurn": 4, "mapTemplate": "Levels/TestBadSound"},
  {"name": "D", "level": 4, "reward": 10, "maxTurn": 4, "threeStarTurn": 1, "mapTemplate": "Levels/TestDesign"}]}
JSON
# A map that loads but breaks the design rules: a swing whose safe sector stops
# short of the outer sweep and an outer sweep short of the lane's edges, white pins on a white
# lane, a gem in front of the pin.
cat >"$broken/Levels/TestDesign.json" <<'JSON'
{"name": "TestDesign", "children": [
 {"name": "Lane", "components": [{"type": "MeshRenderer", "mesh": "Box", "size": [5, 0.5, 30],
   "material": {"color": "#f4f4f4"}}]},
 {"name": "StartPoint", "components": [{"type": "StartPoint"}]},
 {"name": "TapZone", "position": [0, 0, 9], "components": [{"type": "TapZone"}]},
 {"name": "ReleaseZone", "position": [0, 0, 13], "components": [{"type": "ReleaseZone"}]},
 {"name": "SpeedUpZone", "components": [{"type": "SpeedUpZone"}]},
 {"name": "SwingBoundaries", "position": [0, 0, 26], "components": [{"type": "SwingBoundaries",
   "outterLeft": {"ref": "SwingBoundaries/OL"}, "innerLeft": {"ref": "SwingBoundaries/IL"},
   "innerRight": {"ref": "SwingBoundaries/IR"}, "outterRight": {"ref": "SwingBoundaries/OR"}}],
  "children": [{"name": "OL", "position": [-1.5, 0, 0]}, {"name": "IL", "position": [-0.1, 0, 0]},
               {"name": "IR", "position": [0.5, 0, 0]}, {"name": "OR", "position": [1.5, 0, 0]}]},
 {"name": "Pins", "children": [{"template": "Pins/Pin", "name": "Pin1", "position": [0, 0, 26]}]},
 {"name": "Diamonds", "children": [{"template": "Pins/Diamond", "name": "Diamond1", "position": [0.3, 0, 23]}]}]}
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
  'Levels/TestBadSound.json: reference to Pins/NoSuchSound: ' \
  'Levels/TestDesign.json: SwingBoundaries.innerLeft: reaches 0.22 deg but the outer sweep goes on from 1.10 deg' \
  'Levels/TestDesign.json: Diamonds/Diamond1: stands 3.0 m in front of Pins/Pin1 and 0.3 m aside' \
  'Levels/TestDesign.json: SwingBoundaries.outterRight: reaches 1.50 m from the middle at the target, the lane.s edge is 2.50 m' \
  'Levels/TestDesign.json: Pins/Pin1.material.color: contrast 1\.[0-9]*:1 against the lane' \
  'GameConfig.json: levelConfigs\[3\].threeStarTurn: a clear in the second turn still pays 3 stars' \
  'Levels/TestNoTap.json: SwingBoundaries: expected exactly one, found 0'; do
  grep -q "^$line" "$data/err" || { echo "FAIL levels validate reports $line"; cat "$data/err"; fails=$((fails + 1)); }
done
check "levels validate broken json" 1 env STRIKELINE_ASSETS="$broken" "$exe" levels validate --json --data-dir "$data/levels"
grep -q '"valid":false' "$data/out" && grep -q '"file":"Levels/TestNoTap.json","field":"TapZone"' "$data/out" ||
  { echo "FAIL levels validate json"; cat "$data/out"; fails=$((fails + 1)); }
