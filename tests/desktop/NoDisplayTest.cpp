/*
 * Checks that the screenshot and the play window both fail with a single readable error when no
 * display can be found. A scoped guard removes the display variables from the environment and puts
 * them back afterwards, so later tests in the process see the original values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/desktop/DemoScene.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/Runtime.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
// Hides the display from this process for the test's length.
class NoDisplay {
 public:
  NoDisplay() {
    for (const char* v : kVars) {
      const char* old = std::getenv(v);
      // An unset variable is stored as nullopt, distinct from an empty one, so the destructor
      // leaves it unset.
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      unsetenv(v);
    }
  }
  ~NoDisplay() {
    for (size_t i = 0; i < saved_.size(); ++i)
      if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
  }

 private:
  static constexpr const char* kVars[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::optional<std::string>> saved_;
};
}  // namespace

TEST(NoDisplay, WindowAndScreenshotSaySoInOneClearError) {
  // Declared before the runtime and so destroyed after it: the variables stay hidden until the
  // runtime is gone.
  NoDisplay hidden;
  Runtime rt;
  BuildDemoScene();
  EXPECT_FALSE(HasDisplay());
  for (int which = 0; which < 2; ++which) {
    try {
      if (which == 0)
        SaveScreenshot(rt, {(std::filesystem::path(::testing::TempDir()) / "never.png").string(), 64, 64, {}});
      else
        RunPlayWindow(rt, {});
      ADD_FAILURE() << "no error without a display";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the start, so this tests the prefix.
      EXPECT_EQ(what.rfind("no display", 0), 0u) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos);
    }
  }
}
