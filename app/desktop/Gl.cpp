#include "app/desktop/Gl.h"

#include <cstring>

namespace strikeline::desktop::gl {

std::string ContextProblem() {
#ifdef __EMSCRIPTEN__
  return {};  // SDL made a WebGL2 context or none at all
#else
  const int v = epoxy_gl_version();
  if (v >= 33) return {};
  return "OpenGL 3.3 is needed, the driver gives " + std::to_string(v / 10) + "." + std::to_string(v % 10);
#endif
}

void EnableMultisampling() {
#ifndef __EMSCRIPTEN__
  glEnable(GL_MULTISAMPLE);
#endif
}

bool SoftwareRenderer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (std::strstr(renderer, name)) return true;
  return false;
}

bool HasExtension(const char* name) {
#ifdef __EMSCRIPTEN__
  // emscripten lists WebGL's extensions with the GL_ prefix, as desktop GL names them.
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (ext && std::strcmp(ext, name) == 0) return true;
  }
  return false;
#else
  return epoxy_has_gl_extension(name);
#endif
}

}  // namespace strikeline::desktop::gl
