/*
 * Keeps the preferences in memory as two JSON objects, one for texts and one for whole numbers,
 * and mirrors them to a file. Each access takes the store's lock and calls Load first, which reads
 * the disk only when needed. Changes then go through Write, which saves both objects whole. Load
 * and Write take no lock themselves, so they must be called with it held.
 */
#include "engine/core/Prefs.h"

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/util/AtomicFile.h"

namespace strikeline {
namespace {

struct Store {
  std::mutex mutex;
  std::filesystem::path file;  // the file the values below came from
  bool loaded = false;
  nlohmann::json strings = nlohmann::json::object();
  nlohmann::json ints = nlohmann::json::object();
};
Store& TheStore() {
  static Store store;
  return store;
}

// A file that does not read back is kept aside (never overwritten) and the values start empty.
void Load(Store& s) {
  const std::filesystem::path file = Paths::DataDir() / "prefs.json";
  // The path is compared as well as the flag, so switching the data folder makes the next access
  // drop the old values and read the new file.
  if (s.loaded && s.file == file) return;
  s.file = file;
  // Set before the read, so a file that is absent or fails to read is not tried again on every
  // access.
  s.loaded = true;
  s.strings = nlohmann::json::object();
  s.ints = nlohmann::json::object();
  std::optional<std::string> text;
  try {
    text = ReadFile(file);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return;
  }
  if (!text) return;
  try {
    const auto doc = nlohmann::json::parse(*text);
    if (!doc.is_object()) throw std::runtime_error("expected an object at the top");
    const auto strings = doc.value("strings", nlohmann::json::object());
    const auto ints = doc.value("ints", nlohmann::json::object());
    if (!strings.is_object() || !ints.is_object())
      throw std::runtime_error("expected \"strings\" and \"ints\" objects");
    // Every entry is checked before anything is stored: a single number under "strings" rejects
    // the whole file and leaves both objects empty. The getters rely on these types when they
    // convert.
    for (auto& [k, v] : strings.items())
      if (!v.is_string()) throw std::runtime_error("/strings/" + k + ": expected a text");
    for (auto& [k, v] : ints.items())
      if (!v.is_number_integer()) throw std::runtime_error("/ints/" + k + ": expected a whole number");
    s.strings = strings;
    s.ints = ints;
  } catch (const std::exception& e) {
    std::error_code ec;
    const std::filesystem::path aside = file.string() + ".corrupt";
    std::filesystem::rename(file, aside, ec);
    Log::Error(file.string() + ": " + e.what() + "; kept as " + aside.string() + ", preferences start empty");
  }
}

void Write(const Store& s) {
  const nlohmann::json doc = {{"strings", s.strings}, {"ints", s.ints}};
  try {
    WriteFileAtomically(s.file, doc.dump(1));
  } catch (const std::exception& e) {
    // A failed save is only logged; the new value stays in memory and is still returned until the
    // file is loaded again.
    Log::Error(e.what());
  }
}

}  // namespace

void Prefs::SetString(const std::string& key, const std::string& value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  Load(s);
  s.strings[key] = value;
  Write(s);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  Load(s);
  auto it = s.strings.find(key);
  return it == s.strings.end() ? defaultValue : it->get<std::string>();
}

void Prefs::SetInt(const std::string& key, int value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  Load(s);
  s.ints[key] = value;
  Write(s);
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  Load(s);
  auto it = s.ints.find(key);
  return it == s.ints.end() ? defaultValue : it->get<int>();
}

bool Prefs::HasKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  Load(s);
  // Texts and numbers are separate key spaces, so one key may exist in both at once.
  return s.strings.contains(key) || s.ints.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  Load(s);
  // Adding the counts runs both erases, where a short-circuiting "or" could skip the second. An
  // unknown key gives 0 and causes no write.
  if (s.strings.erase(key) + s.ints.erase(key) > 0) Write(s);
}

void Prefs::Reload() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
}

}  // namespace strikeline
