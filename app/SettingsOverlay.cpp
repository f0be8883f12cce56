/*
 * Builds a stand-alone asset folder in which just the fields named by a JSON object differ from
 * the authored ones. For each path the constructor finds the asset file it starts with, parses
 * that file once into a map keyed by relative path, walks the remaining steps down to a single
 * value and replaces it there, so several paths into one file add up. Mirror runs last, over the
 * finished map, so a bad path throws before a link or file is placed in the temporary folder.
 */
#include "SettingsOverlay.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace strikeline::app {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Empty steps are kept, so "a//b" gives "a", "" and "b" and the constructor can refuse it; a
// single slash at the end adds no step.
std::vector<std::string> Steps(const std::string& path) {
  std::vector<std::string> steps;
  std::string step;
  std::istringstream in(path);
  while (std::getline(in, step, '/')) steps.push_back(step);
  return steps;
}

Json ReadJson(const fs::path& file, const std::string& what) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(what + ": cannot read " + file.string());
  try {
    return Json::parse(in);
  } catch (const Json::parse_error& e) {
    throw std::runtime_error(what + ": not JSON (" + e.what() + ")");
  }
}

// The field `steps` name inside `node`; throws naming the first step that names nothing.
Json& Field(Json& node, const std::vector<std::string>& steps, size_t from, const std::string& error) {
  Json* at = &node;
  std::string where;
  for (size_t i = from; i < steps.size(); ++i) {
    const std::string& step = steps[i];
    Json* next = nullptr;
    // The key is tested first because operator[] on a JSON object would insert a missing one as
    // null.
    if (at->is_object() && at->contains(step)) {
      next = &(*at)[step];
    } else if (at->is_array()) {
      const bool number = !step.empty() && step.find_first_not_of("0123456789") == std::string::npos;
      // Fewer than nine digits keeps stoul from overflowing. An index past the end leaves next
      // null, so "7" in an array of two can still match an element named "7" below.
      if (number && step.size() < 9 && std::stoul(step) < at->size()) next = &(*at)[std::stoul(step)];
      for (Json& element : *at)
        if (!next && element.is_object() && element.value("name", Json()) == Json(step)) next = &element;
    }
    if (!next) throw std::runtime_error(error + ": no field '" + step + "' at '" + (where.empty() ? "/" : where) + "'");
    where += "/" + step;
    at = next;
  }
  // The walk must end on a single value: a path that stops at an asset file or a list is refused,
  // since replacing it would drop all the fields inside.
  if (at->is_object() || at->is_array())
    throw std::runtime_error(error + ": names a whole " + (at->is_object() ? "object" : "array") + ", not a value");
  return *at;
}

// `to` made like `from`: a link to every entry, except the folders on the way to
// a changed file (made, and filled the same way) and the changed files (written).
void Mirror(const fs::path& from, const fs::path& to, const fs::path& relative,
            const std::map<fs::path, Json>& changed) {
  // For "A/B/c.json" this holds "A/B" and "A". The paths are relative, so parent_path ends in an
  // empty path and stops the loop.
  std::set<fs::path> onTheWay;
  for (const auto& [file, json] : changed)
    for (fs::path p = file.parent_path(); !p.empty(); p = p.parent_path()) onTheWay.insert(p);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    const fs::path rel = relative / name;
    const fs::path target = to / name;
    if (auto it = changed.find(rel); it != changed.end()) {
      std::ofstream out(target);
      out << it->second.dump(2) << "\n";
      if (!out) throw std::runtime_error("cannot write the changed settings to " + target.string());
    } else if (onTheWay.count(rel)) {
      fs::create_directory(target);
      Mirror(entry.path(), target, rel, changed);
    } else {
      // The target is made absolute because a relative one would be resolved from the link's own
      // folder.
      fs::create_symlink(fs::absolute(entry.path()), target);
    }
  }
}

}  // namespace

SettingsOverlay::SettingsOverlay(const fs::path& file, const fs::path& assets) : folder_("strikeline-settings") {
  const std::string name = "--set " + file.string();
  const Json overlay = ReadJson(file, name);
  if (!overlay.is_object() || overlay.empty())
    throw std::runtime_error(name + ": expected an object of {\"PATH\": value}");
  std::map<fs::path, Json> changed;
  for (auto it = overlay.begin(); it != overlay.end(); ++it) {
    const std::string error = name + ": " + it.key();
    if (it.value().is_object() || it.value().is_array())
      throw std::runtime_error(error + ": expected a number, a string or true/false");
    const std::vector<std::string> steps = Steps(it.key());
    // The file is looked for under the asset folder only.
    for (const std::string& step : steps)
      if (step.empty() || step == "." || step == "..")
        throw std::runtime_error(error + ": empty, '.' and '..' steps are not allowed");
    // The asset file: the shortest run of steps that names one.
    fs::path asset;
    // Index of the first step inside the file. With "GameConfig/levelConfigs/3/reward" and a
    // GameConfig.json, it is 1 and Field starts at "levelConfigs".
    size_t inside = 0;
    for (size_t i = 0; i < steps.size() && asset.empty(); ++i) {
      fs::path candidate;
      for (size_t j = 0; j <= i; ++j) candidate /= steps[j];
      candidate += ".json";
      std::error_code ec;
      if (fs::is_regular_file(assets / candidate, ec)) asset = candidate, inside = i + 1;
    }
    if (asset.empty()) throw std::runtime_error(error + ": no asset file under " + assets.string() + " is named there");
    // A second path into the same file finds the slot filled and edits the already changed JSON
    // instead of reading the file again.
    auto [slot, fresh] = changed.try_emplace(asset);
    if (fresh) slot->second = ReadJson(assets / asset, name + ": " + asset.string());
    Json& field = Field(slot->second, steps, inside, error);
    // Recorded before the assignment, since field refers into the map and its old value is gone
    // afterwards. If two paths reach the same field, the second one's old value is the first one's
    // new value.
    overrides_.push_back({it.key(), field, it.value()});
    field = it.value();
  }
  Mirror(assets, folder_.path(), "", changed);
}

}  // namespace strikeline::app
