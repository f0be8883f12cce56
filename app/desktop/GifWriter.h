// An animated GIF written frame by frame with giflib: each frame gets its own
// 256-colour palette (median cut), and the film loops for ever.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GifFileType;

namespace strikeline::desktop {

class GifWriter {
 public:
  // Opens (truncates) the file; throws std::runtime_error naming it.
  GifWriter(const std::string& path, int width, int height);
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // RGBA, top row first, of the writer's size; shown for `delayCs` hundredths of a second.
  void Add(const std::vector<uint8_t>& rgba, int delayCs);
  // Finishes the file; throws when it cannot be written. Also done by the destructor, quietly.
  void Close();
  int frames() const { return frames_; }

 private:
  std::string path_;
  int width_, height_;
  GifFileType* gif_ = nullptr;
  int frames_ = 0;
};

}  // namespace strikeline::desktop
