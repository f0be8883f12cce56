// GLSL 3.30 sources of the scene passes. Colours arrive as authored (sRGB);
// lighting is done in linear light and written back as sRGB.
#pragma once

namespace strikeline::desktop::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kLabelVertex;
extern const char* const kLabelFragment;

}  // namespace strikeline::desktop::shaders
