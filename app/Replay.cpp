#include "Replay.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/DataDirLock.h"
#include "engine/util/Base64.h"

namespace strikeline::app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFormat = "strikeline-replay";
constexpr int kFormatVersion = 1;
// No profile of ours comes near this; a bigger file is not a replay.
constexpr std::uintmax_t kMaxReplayBytes = 64u << 20;

bool SafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

}  // namespace

std::map<std::string, std::string> SnapshotProfile(const fs::path& dir) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    // The lock names the process that held the folder, not the profile.
    if (!entry.is_regular_file(ec) || entry.path().filename() == DataDirLock::kFileName) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

void RestoreProfile(const std::map<std::string, std::string>& files, const fs::path& dir) {
  fs::create_directories(dir);
  for (const auto& [name, bytes] : files) {
    std::ofstream out(dir / name, std::ios::binary);
    out << bytes;
  }
}

void WriteReplay(const ReplayFile& r, const fs::path& path) {
  nlohmann::ordered_json profile = nlohmann::ordered_json::object();
  for (const auto& [name, bytes] : r.profile) profile[name] = Base64Encode(bytes);
  nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
  for (const PlayerInput& i : r.inputs) {
    nlohmann::ordered_json input = {{"frame", i.frame}, {"kind", i.kind}};
    if (i.at) input["at"] = *i.at;
    inputs.push_back(std::move(input));
  }
  const nlohmann::ordered_json j = {
      {"format", kFormat},    {"format_version", kFormatVersion},
      {"version", r.version}, {"level", r.level ? nlohmann::ordered_json(*r.level) : nullptr},
      {"turns", r.turns},     {"then", r.then},
      {"json", r.json},       {"clock_start", r.clockStart},
      {"seed", r.seed},       {"profile", profile},
      {"inputs", inputs},     {"printed", r.printed}};
  // A half-written replay must not take the place of a good one.
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    out << j.dump(1) << "\n";
    if (!out.flush()) throw std::runtime_error(path.string() + ": cannot be written");
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

ReplayFile ReadReplay(const fs::path& path) {
  const std::string name = path.string();
  auto fail = [&](const std::string& what) { return std::runtime_error(name + ": " + what); };
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) throw fail("cannot be read");
  if (size > kMaxReplayBytes) throw fail("not a replay file (too large)");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw fail("cannot be read");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error&) {
    throw fail("damaged: not a replay file (not JSON)");
  }
  if (!j.is_object() || j.value("format", nlohmann::json()) != kFormat) throw fail("not a replay file");
  if (!j.contains("version") || !j["version"].is_string()) throw fail("damaged: version: expected text");
  ReplayFile r;
  r.version = j["version"].get<std::string>();
  if (j.value("format_version", nlohmann::json()) != kFormatVersion || r.version != Application::version())
    throw fail("recorded by Strikeline " + r.version + "; this is " + Application::version() +
               ", which cannot replay it frame for frame");
  auto field = [&](const char* key) -> const nlohmann::json& {
    if (!j.contains(key)) throw fail(std::string("damaged: ") + key + ": missing");
    return j[key];
  };
  auto damaged = [&](const std::string& key, const char* expected) {
    return fail("damaged: " + key + ": expected " + expected);
  };
  const auto& level = field("level");
  if (!level.is_null()) {
    if (!level.is_number_integer() || level.get<long long>() < 1 || level.get<long long>() > 1000000)
      throw damaged("level", "a level from 1 to 1000000 or null");
    r.level = level.get<int>();
  }
  const auto& turns = field("turns");
  if (!turns.is_array()) throw damaged("turns", "a list of AIM[:DOWN[:UP]] texts");
  for (size_t i = 0; i < turns.size(); ++i) {
    if (!turns[i].is_string()) throw damaged("turns[" + std::to_string(i) + "]", "text");
    r.turns.push_back(turns[i].get<std::string>());
  }
  const auto& then = field("then");
  if (!then.is_string() || (then != "" && then != "next" && then != "retry"))
    throw damaged("then", "\"\", \"next\" or \"retry\"");
  r.then = then.get<std::string>();
  if (!field("json").is_boolean()) throw damaged("json", "true or false");
  r.json = j["json"].get<bool>();
  if (!field("clock_start").is_number_integer()) throw damaged("clock_start", "whole seconds");
  r.clockStart = j["clock_start"].get<std::int64_t>();
  if (!field("seed").is_number_unsigned()) throw damaged("seed", "a whole number of 0 or more");
  r.seed = j["seed"].get<std::uint64_t>();
  const auto& profile = field("profile");
  if (!profile.is_object()) throw damaged("profile", "an object of files");
  for (auto it = profile.begin(); it != profile.end(); ++it) {
    const auto bytes = it.value().is_string() ? Base64Decode(it.value().get<std::string>()) : std::nullopt;
    if (!SafeFileName(it.key()) || !bytes) throw damaged("profile." + it.key(), "a file name and its Base64 bytes");
    r.profile[it.key()] = *bytes;
  }
  const auto& inputs = field("inputs");
  if (!inputs.is_array()) throw damaged("inputs", "a list of inputs");
  std::int64_t last = 0;
  for (size_t i = 0; i < inputs.size(); ++i) {
    const auto& entry = inputs[i];
    const std::string at = "inputs[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("frame") || !entry["frame"].is_number_integer() ||
        !entry.contains("kind") || !entry["kind"].is_string())
      throw damaged(at, "{\"frame\": N, \"kind\": K}");
    PlayerInput p{entry["frame"].get<std::int64_t>(), entry["kind"].get<std::string>()};
    if (entry.contains("at")) {
      if (!entry["at"].is_number()) throw damaged(at + ".at", "a number");
      p.at = entry["at"].get<double>();
    }
    static const char* kinds[] = {"start", "swing", "down", "up", "next", "retry"};
    if (std::find(std::begin(kinds), std::end(kinds), p.kind) == std::end(kinds))
      throw damaged(at + ".kind", "an input kind");
    if (p.frame < last) throw damaged(at + ".frame", "frames in order");
    last = p.frame;
    r.inputs.push_back(p);
  }
  if (!field("printed").is_string()) throw damaged("printed", "text");
  r.printed = j["printed"].get<std::string>();
  return r;
}

}  // namespace strikeline::app
