// Stored preferences: a few text and whole-number values by key, kept in one
// file ("prefs.json") in the data folder. Every change is written at once,
// atomically, so a crash never leaves half a file.
#pragma once

#include <string>

namespace strikeline {

class Prefs {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Forgets what was read, so the next access reads the file again (the data folder may have changed).
  static void Reload();
};

}  // namespace strikeline
