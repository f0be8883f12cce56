/*
 * Loads an SVG with librsvg, draws it through cairo at the requested or its own size, and converts
 * the result to straight-alpha RGBA, flipped if asked. Failures return an empty optional, with the
 * reason stored when the caller passed a string. The handle frees itself, while cairo objects and
 * GErrors are released by hand on each path.
 */
#include "app/desktop/SvgImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace strikeline::desktop {

namespace {

// Cairo keeps premultiplied ARGB in native words; textures want straight RGBA.
TexturePixels StraightRgba(cairo_surface_t* surface, int width, int height, bool bottomFirst) {
  TexturePixels px{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The stride is in bytes and may exceed width * 4, so rows are found by bytes before the cast to
  // words.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Only the destination row flips: with height 4, source row 0 lands in row 3.
    const int row = bottomFirst ? height - 1 - y : y;
    const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    uint8_t* dst = &px.rgba[static_cast<size_t>(row) * static_cast<size_t>(width) * 4];
    for (int x = 0; x < width; ++x) {
      const uint32_t p = src[x];
      const uint32_t a = p >> 24;
      auto un = [a](uint32_t c) {
        // Divides the alpha back out, rounding to nearest: c 64 at a 128 gives (16320 + 64) / 128
        // = 128. Zero alpha yields 0 instead of a division by zero.
        return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
      };
      dst[x * 4 + 0] = un((p >> 16) & 0xff);
      dst[x * 4 + 1] = un((p >> 8) & 0xff);
      dst[x * 4 + 2] = un(p & 0xff);
      dst[x * 4 + 3] = static_cast<uint8_t>(a);
    }
  }
  return px;
}

}  // namespace

std::optional<TexturePixels> RasterizeSvg(const std::filesystem::path& file, int width, int height, bool bottomFirst,
                                          std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<TexturePixels> {
    if (error) *error = why;
    return std::nullopt;
  };
  GError* gerror = nullptr;
  std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(rsvg_handle_new_from_file(file.c_str(), &gerror),
                                                         g_object_unref);
  if (!handle) {
    std::string why = gerror ? gerror->message : "cannot read it";
    if (gerror) g_error_free(gerror);
    return fail(why);
  }
  gdouble ownW = 0, ownH = 0;
  // An SVG without a usable pixel size takes the requested sides, or 256 for one not given.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &ownW, &ownH) || ownW <= 0 || ownH <= 0) {
    ownW = width > 0 ? width : 256;
    ownH = height > 0 ? height : 256;
  }
  // One missing side discards both: 100 x 0 renders at the file's own size.
  if (width <= 0 || height <= 0) {
    width = static_cast<int>(std::lround(ownW));
    height = static_cast<int>(std::lround(ownH));
  }
  // Runs after the size is settled, so it also rejects a file whose own size is over 8192 or
  // rounds to 0.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return fail("unusable image size");

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
  cairo_destroy(cr);
  // Finishes pending drawing before the pixels are read directly from memory.
  cairo_surface_flush(surface);
  if (!drawn) {
    std::string why = gerror ? gerror->message : "cannot draw it";
    if (gerror) g_error_free(gerror);
    cairo_surface_destroy(surface);
    return fail(why);
  }
  TexturePixels px = StraightRgba(surface, width, height, bottomFirst);
  cairo_surface_destroy(surface);
  return px;
}

}  // namespace strikeline::desktop
