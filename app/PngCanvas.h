// A plain RGBA picture drawn with filled boxes, frames and small digits, and
// written as a PNG: the tools' charts and maps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace strikeline::app {

struct Rgb {
  uint8_t r, g, b;
};

class Canvas {
 public:
  // White, `width` x `height` px.
  Canvas(int width, int height);
  void Fill(int x0, int y0, int w, int h, Rgb c);
  // A 3 px frame inside the box.
  void Frame(int x0, int y0, int w, int h, Rgb c);
  // Text of digits, '.' and '-' centred in the box, 8 px a character.
  void Text(const std::string& text, int x0, int y0, int w, int h, Rgb c);
  // Throws std::runtime_error naming the file when it cannot be written.
  void Write(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<uint8_t> rgba_;
};

}  // namespace strikeline::app
