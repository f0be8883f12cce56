// The GL of this build: desktop OpenGL 3.3 core through epoxy, or OpenGL ES
// 3.0 in the browser (WebGL2). The renderer uses the calls both share; the
// few differences (shader header, extensions, context) are answered here.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE  // EXT_texture_filter_anisotropic, an extension in WebGL2
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace strikeline::desktop::gl {

#ifdef __EMSCRIPTEN__
inline constexpr bool kEs = true;
#else
inline constexpr bool kEs = false;
#endif

// The first line of every shader: GLSL 3.30 core, or GLSL ES 3.00 with the
// precisions ES leaves to the shader (floats and shadow samplers have none by default).
inline const char* ShaderHeader() {
  return kEs ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
             : "#version 330 core\n";
}

// Empty when the current context is the one this renderer needs, else one line
// saying what the driver gives instead.
std::string ContextProblem();

// Multisampling of the window's framebuffer is on by default in ES; desktop GL enables it.
void EnableMultisampling();

// Whether the current context rasterises on the CPU (Mesa's llvmpipe and
// softpipe, SwiftShader): every sample and shadow texel then costs CPU time.
bool SoftwareRenderer();

// Whether the context offers the extension ("GL_EXT_texture_filter_anisotropic").
bool HasExtension(const char* name);

}  // namespace strikeline::desktop::gl
