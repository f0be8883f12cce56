/*
 * Computes small RGBA images from formulas, chosen by name. MakeProceduralTexture picks a shading
 * function and Fill runs it once per texel; the grained and rippled ones build on ValueNoise,
 * which blends hashed lattice values. No random state is involved, so a name gives the same pixels
 * on every call, and each call computes them afresh.
 */
#include "app/desktop/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace strikeline::desktop {
namespace {

struct Rgb {
  float r, g, b;
};

// Unsigned arithmetic wraps on overflow, which the mixing relies on. The low 24 bits are scaled to
// 0..1, both ends included.
float Hash(int x, int y, int salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

// Smooth value noise that wraps every `period` cells.
float ValueNoise(float x, float y, int period, int salt) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto at = [&](int i, int j) {
    // The double modulo brings negative cells into range too. With period 8, x = 7.5 blends cells
    // 7 and 0, so the pattern joins up at the edge.
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, salt);
  };
  // This curve is flat at 0 and 1, which hides the creases plain linear blending would show at
  // cell borders.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

TexturePixels Fill(int w, int h, const std::function<Rgb(float u, float v, int x, int y)>& shade, float alpha = 1) {
  TexturePixels t{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
  auto byte = [](float c) { return static_cast<uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Sampled at texel centres, so u and v stay strictly between 0 and 1; Lane relies on this to
      // keep its board index at 12 or below.
      const Rgb c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                          (static_cast<float>(y) + 0.5f) / static_cast<float>(h), x, y);
      uint8_t* p = &t.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = byte(alpha);
    }
  return t;
}

TexturePixels Lane() {
  constexpr int kBoards = 13;  // strips across the texture's width
  return Fill(256, 512, [](float u, float v, int, int) {
    const float boardPos = u * kBoards;
    const int board = static_cast<int>(boardPos);
    const float across = boardPos - static_cast<float>(board);
    // Each board has its own tone and a grain that runs along it.
    const float tone = 0.9f + 0.16f * Hash(board, 0, 7);
    // Few cells across and many along would smear the grain, so v has 40 cells; that equals the
    // period, so the lane repeats seamlessly along v despite the shift per board.
    const float grain = ValueNoise(across * 3, v * 40 + static_cast<float>(board) * 5.3f, 40, 11 + board);
    const float streak = ValueNoise(across * 12, v * 6, 6, 3 + board) * 0.5f;
    float k = tone * (0.88f + 0.1f * grain + 0.06f * streak);
    const float seam = std::min(across, 1 - across);
    // A board is about 19.7 texels wide, so 0.04 darkens roughly 0.8 texel on each side of a
    // joint.
    if (seam < 0.04f) k *= 0.78f;
    return Rgb{0.86f * k, 0.66f * k, 0.44f * k};
  });
}

TexturePixels Pin() {
  // The image varies only with v, so 8 columns are enough. At 256 rows each band covers six: 168
  // to 173 and 179 to 184.
  return Fill(8, 256, [](float, float v, int, int) {
    // Two red bands round the neck (fractions of the pin's height).
    const bool stripe = (v > 0.655f && v < 0.678f) || (v > 0.700f && v < 0.723f);
    return stripe ? Rgb{0.80f, 0.07f, 0.09f} : Rgb{0.97f, 0.96f, 0.94f};
  });
}

TexturePixels Water() {
  return Fill(256, 256, [](float u, float v, int, int) {
    const float n = ValueNoise(u * 16, v * 16, 16, 5) * 0.6f + ValueNoise(u * 32, v * 32, 32, 9) * 0.4f;
    // Cubing keeps most of the surface near the base tint and saves white for the peaks: 0.5
    // becomes 0.125.
    const float crest = std::pow(std::clamp(n, 0.0f, 1.0f), 3.0f);
    return Rgb{0.75f + 0.25f * crest, 0.85f + 0.15f * crest, 0.95f + 0.05f * crest};
  });
}

}  // namespace

std::optional<TexturePixels> MakeProceduralTexture(const std::string& name) {
  if (name == "white") return Fill(1, 1, [](float, float, int, int) { return Rgb{1, 1, 1}; });
  if (name == "checker")
    return Fill(64, 64, [](float, float, int x, int y) {
      // Squares are 8 texels wide: texel (9, 0) gives 1 + 0, which is odd, so grey.
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      return light ? Rgb{0.95f, 0.95f, 0.95f} : Rgb{0.6f, 0.6f, 0.62f};
    });
  if (name == "lane") return Lane();
  if (name == "pin") return Pin();
  if (name == "water") return Water();
  if (name == "noise")
    return Fill(128, 128, [](float u, float v, int, int) {
      // The weights add up to 1, so n stays in 0..1, and each scale equals its period, so the
      // result tiles.
      const float n = ValueNoise(u * 8, v * 8, 8, 1) * 0.5f + ValueNoise(u * 16, v * 16, 16, 2) * 0.3f +
                      ValueNoise(u * 32, v * 32, 32, 3) * 0.2f;
      return Rgb{n, n, n};
    });
  // An unknown name is not an error here; the caller decides what to show instead.
  return std::nullopt;
}

}  // namespace strikeline::desktop
