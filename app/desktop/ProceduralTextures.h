// Textures made in code, by name, so that the game needs no image files:
//   "white"    plain white (what a missing texture shows, tinted by the colour)
//   "checker"  grey and white squares, 8 by 8
//   "lane"     maple boards running along v, one lane's width across u
//   "pin"      white with the two red neck stripes, v up the pin's height
//   "water"    soft ripples
//   "noise"    grey value noise
// Pixels are RGBA, row 0 at v = 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace strikeline::desktop {

struct TexturePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

std::optional<TexturePixels> MakeProceduralTexture(const std::string& name);

}  // namespace strikeline::desktop
