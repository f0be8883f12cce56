/*
 * Draws filled boxes, frames and short numeric labels into an RGBA pixel buffer in memory and
 * writes it out as a PNG. Frames and glyph dots all go through Fill, which does the clipping, so
 * shapes may reach past the picture's edges.
 */
#include "PngCanvas.h"

// The writer's functions stay private to this file: the window program has its own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <stdexcept>

namespace strikeline::app {

namespace {

constexpr int kScale = 2;  // a glyph's 3x5 dots drawn 2 px each

// 3x5 dot glyphs, a row a byte of three bits (the left dot the highest).
const std::array<std::array<uint8_t, 5>, 12> kGlyphs = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 1, 1},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
    {0, 0, 0, 0, 2},  // .
    {0, 0, 7, 0, 0},  // -
}};

}  // namespace

// Each pixel takes four bytes, row after row; the fill value 255 starts the picture as opaque
// white.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width * height) * 4, 255) {}

void Canvas::Fill(int x0, int y0, int w, int h, Rgb c) {
  // Clipping both ranges keeps the index inside the buffer; a box wholly outside draws nothing.
  for (int y = std::max(0, y0); y < std::min(height_, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(width_, x0 + w); ++x) {
      uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
}

// The border lies inside the box, so its outer size stays w by h.
void Canvas::Frame(int x0, int y0, int w, int h, Rgb c) {
  constexpr int t = 3;  // px
  Fill(x0, y0, w, t, c);
  Fill(x0, y0 + h - t, w, t, c);
  Fill(x0, y0, t, h, c);
  Fill(x0 + w - t, y0, t, h, c);
}

void Canvas::Text(const std::string& text, int x0, int y0, int w, int h, Rgb c) {
  const int advance = 4 * kScale;
  // Centres the text without the gap after its last glyph: "10" in a box 40 wide takes 2 * 8 - 2 =
  // 14 px and starts at 13.
  int x = x0 + (w - static_cast<int>(text.size()) * advance + kScale) / 2;
  const int y = y0 + (h - 5 * kScale) / 2;
  for (char ch : text) {
    const int g = ch == '.' ? 10 : (ch == '-' ? 11 : ch - '0');
    if (g >= 0 && g < static_cast<int>(kGlyphs.size()))
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (kGlyphs[static_cast<size_t>(g)][static_cast<size_t>(row)] & (4 >> col))
            Fill(x + col * kScale, y + row * kScale, kScale, kScale, c);
    // Moves on even when no glyph was drawn, so a space leaves a gap.
    x += advance;
  }
}

void Canvas::Write(const std::string& path) const {
  // The last argument is the bytes per row; the writer returns 0 on failure.
  if (!stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4))
    throw std::runtime_error("cannot write the picture " + path);
}

}  // namespace strikeline::app
