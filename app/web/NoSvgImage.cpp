// The browser build draws no SVG at run time: scripts/web rasterises every SVG
// texture into a PNG of the same name when it packs the assets, and the PNG is
// what the texture library finds first.
#include "app/desktop/SvgImage.h"

namespace strikeline::desktop {

std::optional<TexturePixels> RasterizeSvg(const std::filesystem::path& file, int, int, bool, std::string* error) {
  if (error) *error = "no SVG drawing in the browser build (its PNG was not packed): " + file.string();
  return std::nullopt;
}

}  // namespace strikeline::desktop
