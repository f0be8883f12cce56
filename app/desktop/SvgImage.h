// Vector art (icons, skins) rasterised with librsvg into straight-alpha RGBA.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/desktop/ProceduralTextures.h"

namespace strikeline::desktop {

// Renders an SVG file at width x height pixels (0, 0: its own size), rows
// from the top of the image unless `bottomFirst` (textures: row 0 at v = 0).
// Empty, with `error` set, when the file cannot be read or drawn.
std::optional<TexturePixels> RasterizeSvg(const std::filesystem::path& file, int width, int height, bool bottomFirst,
                                          std::string* error = nullptr);

}  // namespace strikeline::desktop
