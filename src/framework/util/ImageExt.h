// Sprite paths of the resource store that images may use.
#pragma once

class ImageExt {
 public:
  // The plain rounded interface sprite that widgets fall back on.
  static constexpr const char* kStandardSpritePath = "Framework/Sprites/UISprite";
  // A plain white sprite, for images that are only a colour.
  static constexpr const char* kWhiteSprite = "Framework/Sprites/White";
};
