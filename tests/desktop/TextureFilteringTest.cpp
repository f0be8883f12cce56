// Anisotropic filtering only where the renderer affords it: a software
// rasteriser's anisotropic sampler stalled whole frames of the game for minutes.
#include <gtest/gtest.h>

#include "app/desktop/GlWindow.h"
#include "app/desktop/TextureLibrary.h"
#include "support/WindowInput.h"

using namespace strikeline::desktop;

TEST(TextureFiltering, SoftwareRasterisersGetNoAnisotropyAndGpusGetIt) {
  const struct {
    const char* renderer;
    float anisotropy;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1},
      {"softpipe", 1},
      {"Software Rasterizer (swrast)", 1},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 8},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", 8},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", 8},
  };
  // A value of 1 means no anisotropy. The last row mentions LLVM just as the llvmpipe row does,
  // yet expects 8, so a rule matching LLVM alone would fail here.
  for (const auto& c : cases) EXPECT_EQ(AnisotropyFor(c.renderer), c.anisotropy) << c.renderer;
}

TEST(WindowSmoke, AnUploadedTextureAsksForTheAnisotropyOfTheRendererItRunsOn) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  GlWindowSettings settings;
  settings.visible = false;
  GlWindow window(settings);
  // Without the extension the query below is a GL error and would leave the value at 0, so the
  // test skips instead.
  if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) GTEST_SKIP() << "no anisotropic filtering here";
  TexturePixels pixels;
  pixels.width = pixels.height = 4;
  // Four bytes for each of the 16 pixels, 64 in all.
  pixels.rgba.assign(4 * 4 * 4, 255);
  const GLuint id = TextureLibrary::Upload(pixels);
  GLfloat asked = 0;
  glBindTexture(GL_TEXTURE_2D, id);
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &asked);
  glDeleteTextures(1, &id);
  // Needs the window's context, which lives until the test ends; the null check must precede its
  // use as a string.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(asked, AnisotropyFor(renderer)) << renderer;
}
