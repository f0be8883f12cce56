/*
 * Draws the UI in up to two steps. AddPieces prepares the items, each a draw-list entry with its
 * final colour and pixel box, describes them as keys and keeps them; Draw takes those items, or
 * prepares its own if there are none, and issues one textured quad per image or text line. BoxOf
 * and DrawText lay out labels through the same LabelLines, so boxes follow what is drawn. The GL
 * objects live in Gpu, which is created on first use by either step and dropped by ReleaseGpu.
 */
#include "app/desktop/UiPass.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "app/desktop/TextLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScene.h"

namespace strikeline::desktop {
namespace {

// Positions in clip space; vLocal runs 0..1 across the unturned rectangle (y
// up) and decides the fill; colours are sRGB as authored, like the target.
const char* const kUiVertex = R"(layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aTex;
out vec2 vLocal;
out vec2 vTex;
void main() {
  vLocal = aLocal;
  vTex = aTex;
  gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// Pixels outside the fill are discarded. A zero amount is refused first, since the comparisons
// below would still pass the pixels right on the starting edge. Radial example: origin 0 starts at
// the bottom, and going clockwise a pixel straight to the left lies a quarter turn on, so it shows
// once the amount reaches 0.25. Angles are taken in the 0..1 square, so they stretch with a
// rectangle that is not square.
const char* const kUiFragment = R"(in vec2 vLocal;
in vec2 vTex;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec4 uFill;  // method (-1 none, 0 horizontal, 1 vertical, 4 radial), origin, amount, clockwise
out vec4 fragColor;
const float PI = 3.14159265;
bool Shown() {
  int method = int(uFill.x);
  int origin = int(uFill.y);
  float amount = uFill.z;
  if (method < 0) return true;
  if (amount <= 0.0) return false;
  if (method == 0) return origin == 0 ? vLocal.x <= amount : vLocal.x >= 1.0 - amount;
  if (method == 1) return origin == 0 ? vLocal.y <= amount : vLocal.y >= 1.0 - amount;
  // Radial: the share of a turn from the origin's direction, clockwise or not.
  vec2 d = vLocal - vec2(0.5);
  float start = origin == 0 ? -0.5 * PI : origin == 1 ? 0.0 : origin == 2 ? 0.5 * PI : PI;
  float a = atan(d.y, d.x) - start;
  if (uFill.w > 0.5) a = -a;
  float share = mod(a, 2.0 * PI) / (2.0 * PI);
  return share <= amount;
}
void main() {
  if (!Shown()) discard;
  fragColor = texture(uTexture, vTex) * uColor;
}
)";

// Two floats each for position, local place and texture coordinate, in the order of the shader's
// locations.
constexpr int kFloatsPerVertex = 6;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The widget whose state a graphic shows: its target graphic, or the image on its own object.
std::unordered_map<const Graphic*, const Selectable*> StateOwners() {
  std::unordered_map<const Graphic*, const Selectable*> owners;
  for (Selectable* s : FindObjectsOfType<Selectable>()) {
    const Graphic* g = s->targetGraphic.get();
    if (!g) g = s->GetComponent<Image>();
    // emplace keeps the first entry, so a graphic claimed by two widgets shows the state of the
    // one found first.
    if (g) owners.emplace(g, s);
  }
  return owners;
}

// Only the object the raycast returns counts. A hit on a child, such as a button's label, holds
// the widget down as well.
bool HeldDown(const Selectable& s, std::optional<Vector2> pointer) {
  if (!pointer) return false;
  GameObject* hit = PointerEvents::Raycast(*pointer);
  if (!hit) return false;
  const Transform& self = s.gameObject().transform();
  return &hit->transform() == &self || hit->transform().IsChildOf(&self);
}

}  // namespace

// Constructing and destroying this both make GL calls, so a context must be current for each.
struct UiPass::Gpu {
  explicit Gpu(FontFiles files) : program("ui", kUiVertex, kUiFragment), fonts(std::move(files)) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Reserves room for one quad, 4 vertices of 24 bytes or 96 in all, which DrawQuad overwrites
    // each time.
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * kFloatsPerVertex * 4, nullptr, GL_DYNAMIC_DRAW);
    const GLsizei stride = sizeof(float) * kFloatsPerVertex;
    for (GLuint i = 0; i < 3; ++i) {
      glEnableVertexAttribArray(i);
      // Attribute i starts 8 * i bytes into the vertex: 0, 8 and 16.
      glVertexAttribPointer(i, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 2 * i));
    }
    glBindVertexArray(0);
  }
  ~Gpu() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
  }
  GlProgram program;
  GLuint vao = 0, vbo = 0;
  TextureLibrary textures;
  FontCache fonts;
  // The uFill value for the next quad. DrawImage and DrawText set it before they call DrawQuad;
  // method -1 shows everything.
  Vector4 fill{-1, 0, 1, 0};
};

UiPass::UiPass(FontFiles fonts) : fontFiles_(std::move(fonts)) {}
UiPass::~UiPass() = default;

void UiPass::ReleaseGpu() { gpu_.reset(); }

std::vector<UiPass::Item> UiPass::Prepare() {
  // Needed before any drawing, because BoxOf measures labels with the fonts kept in there.
  if (!gpu_) gpu_ = std::make_unique<Gpu>(fontFiles_);
  const auto owners = StateOwners();
  std::vector<Item> items;
  for (const UIDrawItem& item : UIScene::DrawList()) {
    Color color = item.color;
    if (auto it = owners.find(item.graphic); it != owners.end())
      color = ButtonTint(color, it->second->isInteractable(), HeldDown(*it->second, pointer_));
    items.push_back({item, color, BoxOf(item)});
  }
  return items;
}

PixelBox UiPass::BoxOf(const UIDrawItem& item) {
  // Starts inside out, so the first corner replaces all four bounds.
  float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
  auto hold = [&](const std::array<Vector2, 4>& corners) {
    for (const Vector2& c : corners) {
      xMin = std::min(xMin, c.x);
      yMin = std::min(yMin, c.y);
      xMax = std::max(xMax, c.x);
      yMax = std::max(yMax, c.y);
    }
  };
  hold(RotatedCorners(item.rect, item.rotation, item.pivot));
  // A label's lines may run past its rectangle.
  if (const auto* text = dynamic_cast<const Text*>(item.graphic); text && !text->text.empty()) {
    const int pixelSize = LabelPixelSize(*text);
    // Without a usable font DrawText draws nothing, so the label's rectangle alone is enough.
    if (gpu_->fonts.Available(pixelSize, text->bold))
      for (const TextLine& line : LabelLines(*text, item.rect, gpu_->fonts)) {
        const TextTexture& tex = gpu_->fonts.Get(line.text, pixelSize, text->bold);
        // The spare pixels allow for DrawText rounding an unturned line. A line at x = 10.6 is
        // drawn from 11 to 11 + width, and this box runs from 9 to 11 + width.
        const Rect box{std::floor(line.x) - 1, std::floor(line.y) - 1, static_cast<float>(tex.width) + 2,
                       static_cast<float>(tex.height) + 2};
        hold(RotatedCorners(box, item.rotation, item.pivot));
      }
  }
  PixelBox box = PixelBox::Around(xMin, yMin, xMax, yMax).Grown(1);
  // Cut after growing, so the extra pixel does not reach past the clip.
  if (item.clip) box = box.Cut(PixelBox::Around(item.clip->x, item.clip->y, item.clip->xMax(), item.clip->yMax()));
  return box;
}

// A key must take in whatever changes a graphic's look, so a new property used by DrawImage or
// DrawText has to be added here too. The items stay in prepared_ for the next Draw, which spares a
// second layout.
bool UiPass::AddPieces(std::vector<FramePiece>& out, const FrameTarget& target) {
  prepared_ = Prepare();
  const PixelBox whole = PixelBox::Whole(target.width, target.height);
  for (const Item& p : *prepared_) {
    const UIDrawItem& item = p.item;
    FramePiece& piece = out.emplace_back();
    piece.area = p.box.Cut(whole);
    PassKey& key = piece.key;
    key.Add(3);  // a UI graphic
    key.Add(item.rect);
    key.Add(item.rotation);
    key.Add(item.pivot);
    // Already holds the pressed or disabled tint, so a change of state changes the key without a
    // field of its own.
    key.Add(p.color);
    // The flag goes in before the optional value, so a key without a clip differs from one with
    // it.
    key.Add(item.clip.has_value());
    if (item.clip) key.Add(*item.clip);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      // Tells the kinds of graphic apart: 1 for an image, 2 for a label, 0 for the rest.
      key.Add(1);
      const Sprite* sprite = image->sprite.get();
      key.Add(sprite != nullptr);
      if (sprite) {
        key.Add(sprite->texture);
        key.Add(sprite->color);
      }
      key.Add(image->type == Image::Type::Filled);
      // Fill settings count only for filled images, since DrawImage ignores them for the other
      // types.
      if (image->type == Image::Type::Filled) {
        key.Add(image->fillMethod);
        key.Add(image->fillOrigin);
        key.Add(image->fillAmount());
        key.Add(image->fillClockwise);
      }
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      key.Add(2);
      key.Add(text->text);
      // Font size and canvas scale enter as the one pixel size they produce, as in drawing.
      key.Add(LabelPixelSize(*text));
      key.Add(text->bold);
      key.Add(text->alignment);
    } else {
      key.Add(0);  // drawn as nothing
    }
  }
  return true;
}

void UiPass::Draw(const FrameTarget& target) {
  if (!gpu_) gpu_ = std::make_unique<Gpu>(fontFiles_);
  // The quads all lie at depth 0, so their order in the list alone decides what covers what.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour blends by the source's alpha, while the factors zero and one leave the target's own
  // alpha as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glViewport(0, 0, target.width, target.height);
  gpu_->program.Use();
  gpu_->program.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(gpu_->vao);

  const std::vector<Item> items = prepared_ ? std::move(*prepared_) : Prepare();
  // Moving the vector out leaves the optional engaged. Without the reset, a Draw not preceded by
  // AddPieces would take the emptied list and show no UI.
  prepared_.reset();
  // Drawing is limited to this region; items whose box misses it are skipped, and the others are
  // cut to it by the scissor.
  const PixelBox only = target.only.Cut(PixelBox::Whole(target.width, target.height));
  const bool whole = only == PixelBox::Whole(target.width, target.height);
  for (const Item& p : items) {
    const UIDrawItem& item = p.item;
    if (!whole && !p.box.Overlaps(only)) continue;
    // Screen pixels share GL's bottom-left origin.
    PixelBox scissor = only;
    // The corner is rounded down and the size up: x = 10.4 with width 20.3 gives columns 10 to 31.
    if (item.clip)
      scissor = PixelBox{static_cast<int>(std::floor(item.clip->x)), static_cast<int>(std::floor(item.clip->y)),
                         static_cast<int>(std::floor(item.clip->x)) + static_cast<int>(std::ceil(item.clip->width)),
                         static_cast<int>(std::floor(item.clip->y)) + static_cast<int>(std::ceil(item.clip->height))}
                    .Cut(only);
    if (item.clip || !whole) {
      if (scissor.empty()) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(scissor.x0, scissor.y0, scissor.width(), scissor.height());
    } else {
      // An earlier item may have left the scissor on.
      glDisable(GL_SCISSOR_TEST);
    }
    if (const auto* image = dynamic_cast<const Image*>(item.graphic))
      DrawImage(*image, item, p.color, target);
    else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
      DrawText(*text, item, p.color, target);
  }
  // The scissor would also cut clears and draws that come after this pass.
  glDisable(GL_SCISSOR_TEST);
  gpu_->fonts.EndFrame();
  glBindVertexArray(0);
}

void UiPass::DrawImage(const Image& image, const UIDrawItem& item, Color color, const FrameTarget& target) {
  // White times the colour is the plain colour, so an image without a sprite draws as a flat
  // rectangle.
  GLuint texture = gpu_->textures.Get("");
  if (const Sprite* sprite = image.sprite.get()) {
    color = Multiply(color, sprite->color);
    texture = gpu_->textures.Get(sprite->texture);
  }
  // The enum values reach the shader as plain numbers, so they must agree with its method and
  // origin codes. Methods other than 0 and 1 take the radial branch.
  if (image.type == Image::Type::Filled)
    gpu_->fill = {static_cast<float>(image.fillMethod), static_cast<float>(image.fillOrigin), image.fillAmount(),
                  image.fillClockwise ? 1.0f : 0.0f};
  else
    gpu_->fill = {-1, 0, 1, 0};
  // Library textures have row 0 at v = 0, so v is not flipped, unlike for text.
  DrawQuad(RotatedCorners(item.rect, item.rotation, item.pivot), texture, color, target, false);
}

int LabelPixelSize(const Text& text) {
  const RectTransform* rt = text.rectTransform();
  const float scale = rt ? rt->worldScale().y : 1.0f;
  // Size 24 at scale 1.5 gives 36; a tiny or zero scale still gives 1.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
}

std::vector<TextLine> LabelLines(const Text& text, const Rect& rect, FontCache& fonts) {
  const int pixelSize = LabelPixelSize(text);
  // Measures at the size and weight the lines are drawn with, so breaks and alignment fit the
  // result.
  const auto measure = [&](const std::string& s) { return fonts.Measure(s, pixelSize, text.bold); };
  return LayoutText(text.text, rect, fonts.LineHeight(pixelSize, text.bold), text.alignment, measure);
}

void UiPass::DrawText(const Text& text, const UIDrawItem& item, Color color, const FrameTarget& target) {
  const Rect& rect = item.rect;
  const float rotation = item.rotation;
  if (text.text.empty()) return;
  const int pixelSize = LabelPixelSize(text);
  FontCache& fonts = gpu_->fonts;
  if (!fonts.Available(pixelSize, text.bold)) return;
  // Clears the fill a previous image may have left, which would otherwise cut the text.
  gpu_->fill = {-1, 0, 1, 0};
  for (const TextLine& line : LabelLines(text, rect, fonts)) {
    const TextTexture& tex = fonts.Get(line.text, pixelSize, text.bold);
    // Skips just this line; the ones after it are still drawn.
    if (!tex.texture) continue;
    // Whole pixels keep the glyphs sharp when nothing turns them.
    Rect box{line.x, line.y, static_cast<float>(tex.width), static_cast<float>(tex.height)};
    if (rotation == 0) {
      box.x = std::round(box.x);
      box.y = std::round(box.y);
    }
    std::array<Vector2, 4> corners{Vector2{box.xMin(), box.yMin()}, Vector2{box.xMax(), box.yMin()},
                                   Vector2{box.xMax(), box.yMax()}, Vector2{box.xMin(), box.yMax()}};
    // All lines turn about the item's pivot rather than their own centres, so the label turns as
    // one block.
    for (Vector2& c : corners) c = RotateAbout(c, item.pivot, rotation);
    DrawQuad(corners, tex.texture, color, target, true);
  }
}

void UiPass::DrawQuad(const std::array<Vector2, 4>& corners, GLuint texture, Color color, const FrameTarget& target,
                      bool flipV) {
  // Same order as the corners: bottom-left, bottom-right, top-right, top-left.
  static constexpr Vector2 kLocal[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  float data[kFloatsPerVertex * 4];
  for (int i = 0; i < 4; ++i) {
    const Vector2 clip = ScreenToClip(corners[i], target);
    float* v = data + i * kFloatsPerVertex;
    v[0] = clip.x;
    v[1] = clip.y;
    v[2] = kLocal[i].x;
    v[3] = kLocal[i].y;
    v[4] = kLocal[i].x;
    v[5] = flipV ? 1 - kLocal[i].y : kLocal[i].y;  // rendered text has its top row first
  }
  // Setting uniforms here relies on Draw having made this program current and bound the vertex
  // array.
  GlProgram& p = gpu_->program;
  p.Set("uColor", Vector4(color.r, color.g, color.b, color.a));
  p.Set("uFill", gpu_->fill);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_->vbo);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(data), data);
  // The fan forms triangles 0-1-2 and 0-2-3, so corners out of order would fold the quad.
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

}  // namespace strikeline::desktop
