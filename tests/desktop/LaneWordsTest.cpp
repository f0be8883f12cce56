// The lane's words stand clear of the runner: in the tap zone's and the
// release zone's markings, the lettering (its outline colour) lies on both
// sides of the lane and none of it in the middle, where the runner runs and
// stands while the words matter.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/desktop/SvgImage.h"
#include "engine/core/Paths.h"

using namespace strikeline;

namespace {
struct Marking {
  const char* texture;
  int r, g, b;  // the outline of its letters
};
bool Near(const uint8_t* p, const Marking& m) {
  return p[3] > 200 && std::abs(p[0] - m.r) + std::abs(p[1] - m.g) + std::abs(p[2] - m.b) < 40;
}
}  // namespace

TEST(LaneWordsTest, TheWordsStandOnBothSidesOfTheRunnersPath) {
  // The runner is about 0.9 m wide with its arms, on a marking about 3.3 m wide.
  constexpr float kPathFrom = 0.35f, kPathTo = 0.65f;  // shares of the marking's width
  for (const Marking& m : {Marking{"TapZone", 0x0a, 0x5a, 0x8a}, Marking{"ReleaseZone", 0x9a, 0x4a, 0x00}}) {
    SCOPED_TRACE(m.texture);
    std::string error;
    const auto px = desktop::RasterizeSvg(Paths::AssetDir() / "Textures" / "Lane" / (std::string(m.texture) + ".svg"),
                                          0, 0, false, &error);
    ASSERT_TRUE(px) << error;
    int left = 0, middle = 0, right = 0;
    for (int y = 0; y < px->height; ++y)
      for (int x = 0; x < px->width; ++x) {
        if (!Near(&px->rgba[(static_cast<size_t>(y) * px->width + x) * 4], m)) continue;
        const float u = static_cast<float>(x) / static_cast<float>(px->width);
        (u < kPathFrom ? left : u > kPathTo ? right : middle)++;
      }
    EXPECT_GT(left, 500);
    EXPECT_GT(right, 500);
    EXPECT_EQ(middle, 0);
  }
}
