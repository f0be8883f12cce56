# strikeline levels validate: the shipped levels pass; a broken copy names each problem (sourced by run.sh).
check "levels validate" 0 "$exe" levels validate --data-dir "$data/levels"
grep -q '^[0-9]* levels valid$' "$data/out" || { echo "FAIL levels validate line"; cat "$data/out"; fails=$((fails + 1)); }
broken="$data/broken-assets"
cp -r "$(dirname "$0")/../../assets/Resources" "$broken"
python3 - "$broken" <<'PY'
import json, sys
root = sys.argv[1]
cfg = json.load(open(f"{root}/GameConfig.json"))
levels = cfg["levelConfigs"]
levels[1]["level"] = 1          # a duplicate, and level 2 missing
levels[2]["reward"] = 0
cfg["fakeLevelStartAt"] = 99
json.dump(cfg, open(f"{root}/GameConfig.json", "w"))
m = json.load(open(f"{root}/Levels/Level1.json"))
m["children"] = [c for c in m["children"] if c.get("name") != "TapZone"]
lane = next(c for c in m["children"] if c.get("name") == "Lane")
for comp in lane["components"]:
    if comp["type"] == "MeshRenderer":
        comp["material"]["texture"] = "no_such_texture"
json.dump(m, open(f"{root}/Levels/Level1.json", "w"))
m = json.load(open(f"{root}/Levels/Level3.json"))
m["children"].append({"name": "Horn", "components": [{"type": "AudioSource", "clip": "Pins/NoSuchSound"}]})
json.dump(m, open(f"{root}/Levels/Level3.json", "w"))
PY
check "levels validate broken" 1 env STRIKELINE_ASSETS="$broken" "$exe" levels validate --data-dir "$data/levels"
for line in 'GameConfig.json: levelConfigs\[1\].level: level 1 is also levelConfigs\[0\]' \
  'GameConfig.json: levelConfigs: level 2 is missing' 'GameConfig.json: levelConfigs\[2\].reward: ' \
  'GameConfig.json: fakeLevelStartAt: 99 is outside' 'Levels/Level1.json: TapZone: expected exactly one' \
  'Levels/Level1.json: Lane.material.texture: texture "no_such_texture"' 'Levels/Level3.json: reference to Pins/NoSuchSound: '; do
  grep -q "^$line" "$data/err" || { echo "FAIL levels validate reports $line"; cat "$data/err"; fails=$((fails + 1)); }
done
check "levels validate broken json" 1 env STRIKELINE_ASSETS="$broken" "$exe" levels validate --json --data-dir "$data/levels"
grep -q '"valid":false' "$data/out" && grep -q '"file":"Levels/Level1.json","field":"TapZone"' "$data/out" ||
  { echo "FAIL levels validate json"; cat "$data/out"; fails=$((fails + 1)); }
