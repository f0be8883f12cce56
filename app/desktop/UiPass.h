// Draws the UI over the scene: UIScene::DrawList() back to front. Images are
// their sprite's texture tinted by sprite and graphic colour, cut by their
// fill; labels are DejaVu Sans at their font size times the canvas scale;
// the graphic a pressable widget shows is dimmed while it takes no presses
// and darker while a pointer holds it down. Rotations turn about the
// rectangle's centre. Sliced and tiled images draw stretched, like simple
// ones; nothing clips children to their parent (there is no mask yet).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/desktop/FontCache.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/RenderPass.h"
#include "app/desktop/TextureLibrary.h"
#include "app/desktop/UiGeometry.h"
#include "engine/ui/UIScene.h"

namespace strikeline {
class Image;
class Text;
}  // namespace strikeline

namespace strikeline::desktop {

struct TextLine;

// A label's pixel size: its font size times its canvas's scale.
int LabelPixelSize(const Text& text);
// The lines of `text` as the UI pass lays them out in `rect` (screen pixels).
std::vector<TextLine> LabelLines(const Text& text, const Rect& rect, FontCache& fonts);

class UiPass : public RenderPass {
 public:
  // Builds its GL objects on the first Draw (a context must be current
  // then); the renderer it is added to frees them before its context goes.
  explicit UiPass(FontFiles fonts = {});
  ~UiPass() override;

  void Draw(const FrameTarget& target) override;
  // A piece per graphic: its rectangle, turn, clip and shown colour, its
  // sprite or its text, and the pixels it covers.
  bool AddPieces(std::vector<FramePiece>& out, const FrameTarget& target) override;
  void ReleaseGpu() override;

  // Where a pointer is held down (screen pixels), or none: the pressed look.
  void SetPointer(std::optional<Vector2> screen) { pointer_ = screen; }

 private:
  struct Gpu;
  struct Item {
    UIDrawItem item;
    Color color;   // with the pressed or unpressable look
    PixelBox box;  // the pixels it may cover
  };
  std::vector<Item> Prepare();
  PixelBox BoxOf(const UIDrawItem& item);
  // Each draws its item's rectangle turned by its rotation about its pivot.
  void DrawImage(const Image& image, const UIDrawItem& item, Color color, const FrameTarget& target);
  void DrawText(const Text& text, const UIDrawItem& item, Color color, const FrameTarget& target);
  void DrawQuad(const std::array<Vector2, 4>& corners, GLuint texture, Color color, const FrameTarget& target,
                bool flipV);

  FontFiles fontFiles_;
  std::unique_ptr<Gpu> gpu_;
  std::optional<Vector2> pointer_;
  std::optional<std::vector<Item>> prepared_;  // by AddKey for the Draw that follows
};

}  // namespace strikeline::desktop
