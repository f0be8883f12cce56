/*
 * Opens fonts on demand and turns strings into GL textures, both held in maps so that repeated
 * requests cost a lookup. Measuring, line height and rendering all go through one font lookup, so
 * a font that fails to open makes each of them fall back to a harmless value. Every texture
 * request stamps its entry with the current frame number, and the end-of-frame call advances that
 * number and deletes entries whose stamp is too old.
 */
#include "app/desktop/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace strikeline::desktop {
namespace {
constexpr uint64_t kKeepFrames = 300;  // about five seconds at 60 frames per second
constexpr int kMaxPixelSize = 512;
}  // namespace

FontCache::FontCache(FontFiles files) : files_(std::move(files)) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Warning(std::string("text is not drawn: SDL_ttf did not start (") + TTF_GetError() + ")");
    warned_ = true;
    return;
  }
  ttfStarted_ = true;
}

// Textures are deleted here, so the GL context must still be current. Fonts have to be closed
// before SDL_ttf shuts down.
FontCache::~FontCache() {
  for (auto& [key, e] : strings_)
    if (e.tex.texture) glDeleteTextures(1, &e.tex.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::Font(int pixelSize, bool bold) {
  if (!ttfStarted_) return nullptr;
  // Larger requests share the 512 pixel font, so a string asked for at 600 is rendered and
  // measured at 512.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& file = bold ? files_.bold : files_.regular;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font && !warned_) {
    Log::Warning("text is not drawn: cannot open the font " + file + " (" + TTF_GetError() + ")");
    warned_ = true;
  }
  // A failed open is stored as null too, so the file is not tried again on each call.
  fonts_.emplace(key, font);
  return font;
}

bool FontCache::Available(int pixelSize, bool bold) { return Font(pixelSize, bold) != nullptr; }

float FontCache::Measure(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

float FontCache::LineHeight(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

// The reference points into the map and stays valid while other strings are added, but not past
// the EndFrame that drops the entry. Empty text and failures return the shared empty texture and
// are not cached.
const TextTexture& FontCache::Get(const std::string& text, int pixelSize, bool bold) {
  static const TextTexture kNone;
  auto key = std::make_tuple(text, pixelSize, bold);
  auto it = strings_.find(key);
  if (it != strings_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font || text.empty()) return kNone;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return kNone;
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is what the upload
  // below declares.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return kNone;
  Entry e;
  e.lastUsed = frame_;
  e.tex.width = rgba->w;
  e.tex.height = rgba->h;
  glGenTextures(1, &e.tex.texture);
  glBindTexture(GL_TEXTURE_2D, e.tex.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Surface rows may be padded, so GL is told the real row length in pixels: a pitch of 64 bytes
  // is 16 pixels even if the text is 13 wide. It is reset after the upload so that later uploads
  // read unpadded rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return strings_.emplace(std::move(key), e).first->second.tex;
}

void FontCache::EndFrame() {
  ++frame_;
  for (auto it = strings_.begin(); it != strings_.end();) {
    // A string last used in frame 10 goes when the counter reaches 311.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.tex.texture) glDeleteTextures(1, &it->second.tex.texture);
      it = strings_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace strikeline::desktop
