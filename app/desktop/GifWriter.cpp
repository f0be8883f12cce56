/*
 * Streams same-sized RGBA frames into a looping GIF through one giflib handle. The constructor
 * writes the screen header and the loop extension, each Add reduces a frame to 256 colours and
 * appends it, and Close or the destructor ends the file. A non-null handle means the file is still
 * open, and failures outside the destructor are thrown with the path.
 */
#include "app/desktop/GifWriter.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace strikeline::desktop {
namespace {
std::string Problem(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "giflib error " + std::to_string(code);
}
}  // namespace

GifWriter::GifWriter(const std::string& path, int width, int height) : path_(path), width_(width), height_(height) {
  // GIF stores each dimension in 16 bits, hence the 65535 limit; checked before the open, so a bad
  // size leaves an existing file untouched.
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535)
    throw std::runtime_error("cannot write " + path + ": unusable GIF size");
  // Opened here, not by giflib, so that the file gets the usual permissions.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  int error = 0;
  gif_ = EGifOpenFileHandle(fd, &error);
  // Without a giflib handle nothing else owns the descriptor; once there is one, EGifCloseFile
  // closes it.
  if (!gif_) {
    ::close(fd);
    throw std::runtime_error("cannot write " + path + ": " + Problem(error));
  }
  // Must precede the screen description, which writes the version into the header; extension
  // blocks belong to GIF89.
  EGifSetGifVersion(gif_, true);
  // A grey global palette; every frame brings its own.
  GifColorType grey[2] = {{0, 0, 0}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(2, grey);
  const bool ok = EGifPutScreenDesc(gif_, width, height, 8, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  // Loop for ever (the NETSCAPE2.0 application extension).
  const unsigned char app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  // Sub-block id 1, then the loop count as two bytes, low byte first; 0 means endless.
  const unsigned char loop[] = {1, 0, 0};
  if (!ok || EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(gif_, sizeof app, app) != GIF_OK ||
      EGifPutExtensionBlock(gif_, sizeof loop, loop) != GIF_OK || EGifPutExtensionTrailer(gif_) != GIF_OK) {
    // Read before closing, which frees the handle. The destructor does not run when a constructor
    // throws, so the file is closed here.
    const int code = gif_->Error;
    EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    throw std::runtime_error("cannot write " + path + ": " + Problem(code));
  }
}

GifWriter::~GifWriter() {
  if (gif_) {
    int error = 0;
    EGifCloseFile(gif_, &error);
  }
}

void GifWriter::Add(const std::vector<uint8_t>& rgba, int delayCs) {
  if (!gif_) throw std::runtime_error("cannot write " + path_ + ": already closed");
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (rgba.size() != n * 4) throw std::runtime_error("cannot write " + path_ + ": frame does not match the size");
  std::vector<GifByteType> r(n), g(n), b(n), index(n);
  // The quantiser takes each channel as a separate plane; alpha is dropped.
  for (size_t i = 0; i < n; ++i) {
    r[i] = rgba[i * 4];
    g[i] = rgba[i * 4 + 1];
    b[i] = rgba[i * 4 + 2];
  }
  int colours = 256;
  GifColorType palette[256] = {};
  if (GifQuantizeBuffer(static_cast<unsigned>(width_), static_cast<unsigned>(height_), &colours, r.data(), g.data(),
                        b.data(), index.data(), palette) != GIF_OK)
    throw std::runtime_error("cannot write " + path_ + ": the frame's colours could not be reduced");
  // Colour maps need a power-of-two size, so all 256 entries are passed even when the frame uses
  // fewer.
  ColorMapObject* map = GifMakeMapObject(256, palette);
  // Delays under 2 hundredths are raised to 2, so a delay of 0 plays at 50 frames a second at
  // most.
  GraphicsControlBlock gcb{DISPOSE_DO_NOT, false, std::max(delayCs, 2), NO_TRANSPARENT_COLOR};
  GifByteType ext[4];
  const size_t extLen = EGifGCBToExtension(&gcb, ext);
  bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extLen), ext) == GIF_OK &&
            EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) == GIF_OK;
  for (int y = 0; ok && y < height_; ++y)
    ok = EGifPutLine(gif_, &index[static_cast<size_t>(y) * static_cast<size_t>(width_)], width_) == GIF_OK;
  GifFreeMapObject(map);
  if (!ok) throw std::runtime_error("cannot write " + path_ + ": " + Problem(gif_->Error));
  ++frames_;
}

void GifWriter::Close() {
  if (!gif_) return;
  int error = 0;
  const int result = EGifCloseFile(gif_, &error);
  // Cleared before the throw, so the destructor does not close the handle again and a second Close
  // does nothing.
  gif_ = nullptr;
  if (result != GIF_OK) throw std::runtime_error("cannot write " + path_ + ": " + Problem(error));
}

}  // namespace strikeline::desktop
