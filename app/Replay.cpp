/*
 * Saves a run to a JSON file and reads it back with each field checked. SnapshotProfile and
 * RestoreProfile move a profile folder into and out of a map of file names to bytes, which
 * WriteReplay stores as Base64. ReadReplay first lets ParseReplayFile settle that the file is a
 * replay, then takes the fields one at a time through ReplayFields, which throws at the first bad
 * one. The writer and the reader share the key names, so a field added to one has to be added to
 * the other.
 */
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

// The names come from the replay file and RestoreProfile joins them to a folder, so a separator or
// ".." would lead outside it. Both kinds of slash are refused on every platform.
bool SafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

}  // namespace

// A folder that does not exist gives an empty map, the same as an empty folder. The map sorts by
// name, so the order in the replay does not depend on the directory's.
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

// Files of the same name are overwritten and others in `dir` stay, so an exact copy needs an empty
// folder. Names are used as given; ReplayFields::Profile has checked those of a replay that was
// read.
void RestoreProfile(const std::map<std::string, std::string>& files, const fs::path& dir) {
  fs::create_directories(dir);
  for (const auto& [name, bytes] : files) {
    std::ofstream out(dir / name, std::ios::binary);
    out << bytes;
  }
}

void WriteReplay(const ReplayFile& r, const fs::path& path) {
  nlohmann::ordered_json profile = nlohmann::ordered_json::object();
  // JSON text must be UTF-8 and file bytes need not be, hence the Base64.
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
    // The inner scope closes the stream before the rename, which Windows can refuse for an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    out << j.dump(1) << "\n";
    // Flushing brings a late write error, such as a full disk, to light while the old replay is
    // still in place.
    if (!out.flush()) throw std::runtime_error(path.string() + ": cannot be written");
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

namespace {

// The JSON of a replay file of this format; throws naming the file when it is none.
nlohmann::json ParseReplayFile(const fs::path& path) {
  const std::string name = path.string();
  std::error_code ec;
  // The size is tested before parsing, so a huge file is not loaded. The limit is 64 * 1048576 =
  // 67108864 bytes, and a file of just that size passes.
  const auto size = fs::file_size(path, ec);
  if (ec) throw std::runtime_error(name + ": cannot be read");
  if (size > kMaxReplayBytes) throw std::runtime_error(name + ": not a replay file (too large)");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(name + ": cannot be read");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error&) {
    throw std::runtime_error(name + ": damaged: not a replay file (not JSON)");
  }
  // value() throws on anything but an object, so is_object comes first; a missing "format" becomes
  // null and compares unequal.
  if (!j.is_object() || j.value("format", nlohmann::json()) != kFormat)
    throw std::runtime_error(name + ": not a replay file");
  return j;
}

// Reads a replay's fields one by one; each refusal names the file and the field.
class ReplayFields {
 public:
  // Keeps a reference to `j`, which must outlive this object, as it does in ReadReplay.
  ReplayFields(std::string name, const nlohmann::json& j) : name_(std::move(name)), j_(j) {}

  // The version that recorded it, which must be this one.
  std::string Version() const {
    if (!j_.contains("version") || !j_["version"].is_string()) throw Fail("damaged: version: expected text");
    const std::string version = j_["version"].get<std::string>();
    if (j_.value("format_version", nlohmann::json()) != kFormatVersion || version != Application::version())
      throw Fail("recorded by Strikeline " + version + "; this is " + Application::version() +
                 ", which cannot replay it frame for frame");
    return version;
  }

  std::optional<int> Level() const {
    const auto& level = Field("level");
    if (level.is_null()) return std::nullopt;
    // The range is tested as long long, before narrowing to int: 5000000000 is refused, not cut
    // down to a wrong level. 3.0 parses as a float and is refused too.
    if (!level.is_number_integer() || level.get<long long>() < 1 || level.get<long long>() > 1000000)
      throw Damaged("level", "a level from 1 to 1000000 or null");
    return level.get<int>();
  }

  std::vector<std::string> Turns() const {
    const auto& turns = Field("turns");
    if (!turns.is_array()) throw Damaged("turns", "a list of AIM[:DOWN[:UP]] texts");
    std::vector<std::string> out;
    for (size_t i = 0; i < turns.size(); ++i) {
      if (!turns[i].is_string()) throw Damaged("turns[" + std::to_string(i) + "]", "text");
      out.push_back(turns[i].get<std::string>());
    }
    return out;
  }

  std::string Then() const {
    const auto& then = Field("then");
    if (!then.is_string() || (then != "" && then != "next" && then != "retry"))
      throw Damaged("then", "\"\", \"next\" or \"retry\"");
    return then.get<std::string>();
  }

  bool Boolean(const char* key) const {
    // Field has to come first: operator[] on a const object must not be given a missing key.
    if (!Field(key).is_boolean()) throw Damaged(key, "true or false");
    return j_[key].get<bool>();
  }
  std::int64_t WholeSeconds(const char* key) const {
    if (!Field(key).is_number_integer()) throw Damaged(key, "whole seconds");
    return j_[key].get<std::int64_t>();
  }
  std::uint64_t Unsigned(const char* key) const {
    // The parser stores whole numbers without a minus sign as unsigned, so the full 64-bit range
    // gets through while -1 and 1.5 do not.
    if (!Field(key).is_number_unsigned()) throw Damaged(key, "a whole number of 0 or more");
    return j_[key].get<std::uint64_t>();
  }
  std::string Text(const char* key) const {
    if (!Field(key).is_string()) throw Damaged(key, "text");
    return j_[key].get<std::string>();
  }

  std::map<std::string, std::string> Profile() const {
    const auto& profile = Field("profile");
    if (!profile.is_object()) throw Damaged("profile", "an object of files");
    std::map<std::string, std::string> files;
    for (auto it = profile.begin(); it != profile.end(); ++it) {
      // A value that is not text becomes nullopt like bad Base64, so one test covers both and the
      // name.
      const auto bytes = it.value().is_string() ? Base64Decode(it.value().get<std::string>()) : std::nullopt;
      if (!SafeFileName(it.key()) || !bytes) throw Damaged("profile." + it.key(), "a file name and its Base64 bytes");
      files[it.key()] = *bytes;
    }
    return files;
  }

  // The inputs, frames in order, each of a kind the player makes.
  std::vector<PlayerInput> Inputs() const {
    const auto& inputs = Field("inputs");
    if (!inputs.is_array()) throw Damaged("inputs", "a list of inputs");
    std::vector<PlayerInput> out;
    std::int64_t last = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
      PlayerInput p = Input(inputs[i], "inputs[" + std::to_string(i) + "]");
      // Equal frames pass and steps back do not: 5, 5, 7 is accepted, 5, 4 refused. As `last`
      // starts at 0, a negative first frame is refused too.
      if (p.frame < last) throw Damaged("inputs[" + std::to_string(i) + "].frame", "frames in order");
      last = p.frame;
      out.push_back(p);
    }
    return out;
  }

 private:
  PlayerInput Input(const nlohmann::json& entry, const std::string& at) const {
    if (!entry.is_object() || !entry.contains("frame") || !entry["frame"].is_number_integer() ||
        !entry.contains("kind") || !entry["kind"].is_string())
      throw Damaged(at, "{\"frame\": N, \"kind\": K}");
    PlayerInput p{entry["frame"].get<std::int64_t>(), entry["kind"].get<std::string>()};
    if (entry.contains("at")) {
      if (!entry["at"].is_number()) throw Damaged(at + ".at", "a number");
      p.at = entry["at"].get<double>();
    }
    static const char* kinds[] = {"start", "swing", "down", "up", "next", "retry"};
    if (std::find(std::begin(kinds), std::end(kinds), p.kind) == std::end(kinds))
      throw Damaged(at + ".kind", "an input kind");
    return p;
  }
  const nlohmann::json& Field(const char* key) const {
    if (!j_.contains(key)) throw Fail(std::string("damaged: ") + key + ": missing");
    return j_[key];
  }
  std::runtime_error Fail(const std::string& what) const { return std::runtime_error(name_ + ": " + what); }
  // Gives lines such as "run.json: damaged: seed: expected a whole number of 0 or more".
  std::runtime_error Damaged(const std::string& key, const char* expected) const {
    return Fail("damaged: " + key + ": expected " + expected);
  }

  const std::string name_;
  const nlohmann::json& j_;
};

}  // namespace

ReplayFile ReadReplay(const fs::path& path) {
  const nlohmann::json j = ParseReplayFile(path);
  const ReplayFields fields(path.string(), j);
  ReplayFile r;
  // Version goes first, so a replay from another version is reported as that and not as a damaged
  // field.
  r.version = fields.Version();
  r.level = fields.Level();
  r.turns = fields.Turns();
  r.then = fields.Then();
  r.json = fields.Boolean("json");
  r.clockStart = fields.WholeSeconds("clock_start");
  r.seed = fields.Unsigned("seed");
  r.profile = fields.Profile();
  r.inputs = fields.Inputs();
  r.printed = fields.Text("printed");
  return r;
}

}  // namespace strikeline::app
