/*
 * Checks that stored preferences survive a reload from disk and that a file which cannot be used
 * does not stop later writes. The fixture points the data directory at a temporary folder and
 * reloads, so a test starts without stored values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/util/TempFolder.h"

using namespace strikeline;

namespace {
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before SetDataDir replaces it, since TearDown puts this value back.
    previous = Paths::dataDirOverride();
    Paths::SetDataDir(dir.path());
    Prefs::Reload();
  }
  void TearDown() override {
    if (previous) Paths::SetDataDir(*previous);
    Prefs::Reload();
  }
  TempFolder dir;
  std::optional<std::filesystem::path> previous;
};
}  // namespace

TEST_F(PrefsTest, ValuesSurviveAReadFromDiskAndKeepTheirKinds) {
  EXPECT_EQ(Prefs::GetInt("ALLOW_NOTIFICATION", 7), 7);
  Prefs::SetInt("ALLOW_NOTIFICATION", 1);
  Prefs::SetString("latest_version", "1.2.0");
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("ALLOW_NOTIFICATION"), 1);
  EXPECT_EQ(Prefs::GetString("latest_version"), "1.2.0");
  EXPECT_EQ(Prefs::GetString("ALLOW_NOTIFICATION", "none"), "none") << "an int key is no text key";
  EXPECT_TRUE(Prefs::HasKey("latest_version"));
  Prefs::DeleteKey("latest_version");
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("latest_version"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json"));
}

TEST_F(PrefsTest, ABadFileIsKeptAsideAndValuesStartEmpty) {
  // Valid JSON with a string where an int belongs, so the failure is one of kind, not of syntax.
  std::ofstream(dir.path() / "prefs.json") << "{\"ints\": {\"a\": \"x\"}}";
  LogCapture capture;
  // SetUp reloaded before the file existed, so the bad text is met inside the capture.
  EXPECT_EQ(Prefs::GetInt("a", 3), 3);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.corrupt"));
  Prefs::SetInt("a", 5);
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("a"), 5);
}
