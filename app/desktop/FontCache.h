// DejaVu Sans (regular and bold) through SDL2_ttf: fonts opened once per
// pixel size, each string rendered once into a white GL texture that the UI
// tints. Strings unused for a while are dropped. Needs a current GL context.
// A missing font file logs one warning and leaves text undrawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "app/desktop/Gl.h"

typedef struct _TTF_Font TTF_Font;

namespace strikeline::desktop {

struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

struct TextTexture {
  GLuint texture = 0;
  int width = 0;  // pixels; top row first in the texture
  int height = 0;
};

class FontCache {
 public:
  explicit FontCache(FontFiles files = {});
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // False when the font could not be opened (text is then skipped).
  bool Available(int pixelSize, bool bold);
  float Measure(const std::string& text, int pixelSize, bool bold);
  float LineHeight(int pixelSize, bool bold);
  // The string's texture; texture 0 for an empty string or no font.
  const TextTexture& Get(const std::string& text, int pixelSize, bool bold);

  // Call once per frame: forgets strings not drawn for a few seconds.
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  struct Entry {
    TextTexture tex;
    uint64_t lastUsed = 0;
  };
  FontFiles files_;
  bool ttfStarted_ = false;
  bool warned_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, bool>, Entry> strings_;
  uint64_t frame_ = 0;
};

}  // namespace strikeline::desktop
