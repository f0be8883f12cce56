// `strikeline film` under a display: the same plan gives the same frames,
// numbered PNGs or one looping GIF, from the start press to the end panel.
// The ctest "desktop_screenshot_smoke" names the executable in STRIKELINE_EXE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/desktop/GlWindow.h"
#include "engine/util/TempFolder.h"
#include "support/WindowInput.h"

namespace {
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(FilmSmoke, TheSamePlanGivesTheSameFramesAsPngsOrAGif) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  const char* exe = std::getenv("STRIKELINE_EXE");
  if (!exe) GTEST_SKIP() << "STRIKELINE_EXE does not name the executable";
  const strikeline::TempFolder folder;  // of its own: another run of the tests may be beside this one
  const std::filesystem::path& dir = folder.path();
  auto film = [&](const std::string& out) {
    // Level 2 cleared by one turn: the film runs on to the end panel.
    const std::string command = std::string("\"") + exe + "\" film --level 2 --turn 0.5:1.15:1.6 --every 0.5" +
                                " --size 72x128 --out \"" + (dir / out).string() + "\" > /dev/null";
    return std::system(command.c_str());
  };
  ASSERT_EQ(film("a"), 0);
  ASSERT_EQ(film("b"), 0);
  int frames = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "a")) {
    const auto twin = dir / "b" / entry.path().filename();
    ASSERT_TRUE(std::filesystem::exists(twin)) << twin;
    EXPECT_EQ(Slurp(entry.path()), Slurp(twin)) << entry.path().filename();
    ++frames;
  }
  // The in-game view from the start press, the run and the end panel: several seconds of game time.
  EXPECT_GE(frames, 12);
  EXPECT_TRUE(std::filesystem::exists(dir / "a" / "frame-00001.png"));
  EXPECT_NE(Slurp(dir / "a" / "frame-00001.png"), Slurp(dir / "a" / "frame-00006.png")) << "the film moves";

  ASSERT_EQ(film("run.gif"), 0);
  const std::string gif = Slurp(dir / "run.gif");
  ASSERT_GT(gif.size(), 100u);
  EXPECT_EQ(gif.substr(0, 6), "GIF89a");
  EXPECT_NE(gif.find("NETSCAPE2.0"), std::string::npos) << "the film loops";
  size_t images = 0;
  for (size_t p = gif.find("\x21\xf9\x04"); p != std::string::npos; p = gif.find("\x21\xf9\x04", p + 1)) ++images;
  EXPECT_GE(images, static_cast<size_t>(frames)) << "one delayed image per frame";
  EXPECT_EQ(gif.back(), '\x3b') << "a finished file";
}
