// Where a frame differs from the last: the pieces that came or went, and
// whole when the pieces both frames have are drawn in another order.
#include <gtest/gtest.h>

#include "app/desktop/FrameChanges.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
FramePiece Piece(int id, PixelBox box) {
  FramePiece p;
  p.key.Add(id);
  p.area = box;
  return p;
}
const PixelBox kA{0, 0, 10, 10}, kB{50, 50, 60, 60}, kC{100, 0, 110, 10};
}  // namespace

TEST(FrameChangesTest, ChangedAreaHoldsThePiecesThatCameOrWent) {
  struct Case {
    const char* what;
    std::vector<FramePiece> before, after;
    std::vector<PixelBox> changed;  // the boxes, in any order
  };
  std::vector<Case> cases;
  cases.push_back({"the same", {Piece(1, kA), Piece(2, kB)}, {Piece(1, kA), Piece(2, kB)}, {}});
  // A piece that moved is another piece: its old and its new pixels.
  cases.push_back({"moved", {Piece(1, kA), Piece(2, kB)}, {Piece(1, kA), Piece(3, kC)}, {kB, kC}});
  cases.push_back({"came", {Piece(1, kA)}, {Piece(1, kA), Piece(2, kB)}, {kB}});
  cases.push_back({"went", {Piece(1, kA), Piece(2, kB)}, {Piece(2, kB)}, {kA}});
  // Two pieces alike count twice: one of them going is a change.
  cases.push_back({"one of two alike went", {Piece(1, kA), Piece(1, kA)}, {Piece(1, kA)}, {kA}});
  cases.push_back({"from nothing", {}, {Piece(1, kA)}, {kA}});
  for (const Case& c : cases) {
    const std::optional<PixelBoxes> area = ChangedArea(c.before, c.after);
    ASSERT_TRUE(area) << c.what;
    std::vector<PixelBox> got = area->boxes();
    ASSERT_EQ(got.size(), c.changed.size()) << c.what;
    for (const PixelBox& b : c.changed)
      EXPECT_NE(std::find(got.begin(), got.end(), b), got.end()) << c.what << ": " << b.x0 << "," << b.y0;
  }
}

TEST(FrameChangesTest, PiecesBothFramesHaveInAnotherOrderChangeEverything) {
  // Blending and ties at equal depth follow the order: nothing is known to be the same.
  EXPECT_FALSE(ChangedArea({Piece(1, kA), Piece(2, kB)}, {Piece(2, kB), Piece(1, kA)}));
  EXPECT_FALSE(ChangedArea({Piece(1, kA), Piece(2, kB), Piece(3, kC)}, {Piece(3, kC), Piece(4, kA), Piece(1, kA)}));
}

TEST(FrameChangesTest, BoxesJoinOnlyWhereTheUnionCostsNoMorePixels) {
  PixelBoxes boxes;
  boxes.Add(PixelBox{0, 0, 10, 10});
  boxes.Add(PixelBox{2, 2, 8, 8});  // inside: nothing new
  EXPECT_EQ(boxes.boxes().size(), 1u);
  boxes.Add(PixelBox{10, 0, 20, 10});  // beside, the same height: one box
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0], (PixelBox{0, 0, 20, 10}));
  boxes.Add(PixelBox{15, 5, 40, 40});  // overlapping, but the union would add pixels: kept apart
  EXPECT_EQ(boxes.boxes().size(), 2u);
  // Never more than kMost: far-apart boxes beyond it join where that adds the fewest pixels.
  for (int i = 0; i < 20; ++i) boxes.Add(PixelBox{100 * i, 500, 100 * i + 5, 505});
  EXPECT_LE(boxes.boxes().size(), PixelBoxes::kMost);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(boxes.Overlaps(PixelBox{100 * i, 500, 100 * i + 5, 505})) << i;
  EXPECT_TRUE(boxes.Overlaps(PixelBox{30, 30, 31, 31}));
}

TEST(FrameChangesTest, AWorldBoxCoversWhereItProjectsAndAllWhenBehindTheEye) {
  // Looking down +z from the origin, 90 degrees, a 100 x 100 picture.
  const glm::mat4 vp = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) *
                       glm::lookAt(Vector3(0), Vector3(0, 0, 1), Vector3(0, 1, 0));
  const PixelBox middle = BoxOnScreen({{-1, -1, 9}, {1, 1, 11}}, vp, 100, 100);
  EXPECT_FALSE(middle.empty());
  EXPECT_LT(middle.width(), 30);
  EXPECT_TRUE(middle.Overlaps(PixelBox{49, 49, 51, 51}));
  EXPECT_EQ(BoxOnScreen({{-1, -1, -5}, {1, 1, 5}}, vp, 100, 100), PixelBox::Whole(100, 100));
}
