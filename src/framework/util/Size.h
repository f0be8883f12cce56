// A width and a height, in whatever unit the caller works in.
#pragma once

struct Size {
  float width = 0;
  float height = 0;

  Size() = default;
  Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

  friend bool operator==(const Size&, const Size&) = default;
};
