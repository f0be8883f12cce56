/*
 * Holds the GLSL text for lit meshes, sun depth, sky, soft dark blobs, camera-facing particles and
 * flat labels. None of the strings has a #version line, so whoever compiles them must put one in
 * front. Vertex outputs meet fragment inputs by name, so the two halves of a pair change together,
 * and attribute locations and uniform names must match the drawing code. The fog macro is pasted
 * ahead of the fragment sources that use it; its FogKeep returns 1 for a clear view and 0 for full
 * fog.
 */
#include "app/desktop/Shaders.h"

namespace strikeline::desktop::shaders {

// Fog shared by every pass that draws into the scene.
#define STRIKELINE_FOG_GLSL                                                                                     \
  "uniform int uFogMode;\n"                                                                                     \
  "uniform vec3 uFogColor;\n"                                                                                   \
  "uniform vec3 uFogParams;\n" /* density, start, end */                                                        \
  "float FogKeep(float d) {\n"                                                                                  \
  "  if (uFogMode == 1) return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);\n" \
  "  if (uFogMode == 2) return exp(-uFogParams.x * d);\n"                                                       \
  "  if (uFogMode == 3) { float x = uFogParams.x * d; return exp(-x * x); }\n"                                  \
  "  return 1.0;\n"                                                                                             \
  "}\n"

// The world position is passed on for the fog, shadow and eye calculations. Normals use their own
// matrix because uneven scale in the model matrix would tilt them; the fragment stage normalises
// them again, since interpolation shortens them.
const char* const kLitVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec2 uTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTiling;
  gl_Position = uViewProjection * world;
}
)";

// Diffuse is wrapped: at ndl 0 it is 0.2 / 1.2, about 0.17, and it reaches zero at -0.2. Full
// shadow keeps a quarter of it but removes the highlight. A vertical wall takes half its ambient
// from the sky and half from the ground. The shadow lookup moves along the normal by one offset
// when facing the sun and three at a grazing angle, then averages four taps; points out of reach
// or outside the map count as lit. Emission 1 shows plain albedo, still fogged.
const char* const kLitFragment = STRIKELINE_FOG_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uDiffuse;
uniform vec4 uColor;        // sRGB, alpha as authored
uniform float uEmission;    // 0 lit .. 1 unlit
uniform vec3 uEye;
uniform vec3 uToSun;        // unit, towards the light
uniform vec3 uSunColor;     // linear, intensity applied
uniform vec3 uSkyAmbient;   // linear, light from above
uniform vec3 uGroundAmbient;// linear, light from below
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProjection;
uniform int uShadowOn;
uniform vec3 uShadowParams;  // normal offset (m), depth bias (depth units), reach (m from the eye)
out vec4 fragColor;
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
// 0 in the sun's shadow .. 1 in full sun.
float SunVisibility(vec3 n, float ndl) {
  if (uShadowOn == 0) return 1.0;
  float reach = length(uEye - vWorld);
  if (reach > uShadowParams.z) return 1.0;
  // Surfaces at a grazing angle to the light step further out, against acne.
  float offset = uShadowParams.x * (1.0 + 2.0 * (1.0 - clamp(ndl, 0.0, 1.0)));
  vec4 lc = uLightViewProjection * vec4(vWorld + n * offset, 1.0);
  vec3 s = lc.xyz / lc.w * 0.5 + 0.5;
  if (any(lessThan(s, vec3(0.0))) || any(greaterThan(s, vec3(1.0)))) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float sum = 0.0;
  for (int y = -1; y <= 1; y += 2)
    for (int x = -1; x <= 1; x += 2)
      sum += texture(uShadowMap, vec3(s.xy + vec2(x, y) * texel * 0.75, s.z - uShadowParams.y));
  float lit = sum * 0.25;
  // Fade out towards the end of the covered range rather than stop at a line.
  return mix(lit, 1.0, smoothstep(0.8 * uShadowParams.z, uShadowParams.z, reach));
}
void main() {
  vec4 base = uColor * texture(uDiffuse, vUv);
  vec3 albedo = ToLinear(base.rgb);
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uEye - vWorld);
  // Wrapped diffuse keeps the side away from the sun from going flat.
  float ndl = dot(n, uToSun);
  float sunlit = SunVisibility(n, ndl);
  float diffuse = clamp((ndl + 0.2) / 1.2, 0.0, 1.0) * mix(0.25, 1.0, sunlit);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 h = normalize(toEye + uToSun);
  float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * step(0.0, ndl) * sunlit;
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 4.0) * 0.12;
  vec3 lit = albedo * (ambient + uSunColor * diffuse) + uSunColor * specular + ambient * rim;
  vec3 color = mix(lit, albedo, uEmission);
  color = mix(uFogColor, color, FogKeep(length(uEye - vWorld)));
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), base.a);
}
)";

// uLightViewProjection must be the matrix the lit shader looks shadows up with, or shadows shift
// away from their casters.
const char* const kDepthVertex = R"(layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any shader output, which suits a framebuffer that has no colour buffer.
const char* const kDepthFragment = R"(void main() {}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), and clipping
// trims the excess. With z equal to w the sky lies at depth 1, so a strict less-than test against
// a depth buffer cleared to 1 would reject it.
const char* const kSkyVertex = R"(out vec2 vNdc;
void main() {
  // One triangle that covers the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel on the far plane and takes its direction from the eye. Powers below 1 make
// the colour change fastest near the horizon: at up 0.1 the sky colour already has a weight of
// about 0.5. The sun is a tight disc over a wide glow, and the tint comes after the haze, so it
// colours both.
const char* const kSkyFragment = R"(in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uSkyColor;      // linear
uniform vec3 uHorizonColor;  // linear
uniform vec3 uGroundColor;   // linear
uniform vec3 uTint;          // linear
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uFogColor;      // linear
uniform float uFogHaze;      // 0..1, how much the fog veils the horizon
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uEye);
  float up = dir.y;
  vec3 color = up >= 0.0 ? mix(uHorizonColor, uSkyColor, pow(up, 0.3))
                         : mix(uHorizonColor, uGroundColor, pow(-up, 0.45));
  float sun = max(dot(dir, uToSun), 0.0);
  color += uSunColor * (pow(sun, 600.0) * 4.0 + pow(sun, 12.0) * 0.18);
  color = mix(color, uFogColor, uFogHaze * exp(-abs(up) * 14.0));
  color *= uTint;
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
}
)";

// Positions are already in world space, hence no model matrix.
const char* const kShadowVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;  // corner (-1..1, -1..1), strength
uniform mat4 uViewProjection;
out vec3 vShape;
out vec3 vWorld;
void main() {
  vShape = aShape;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Full strength holds out to radius 0.15 and fades to nothing at 1, so the quad's corners, at
// about 1.41, stay invisible. Fog reduces the alpha rather than changing the colour; otherwise
// distant blobs would show as dark patches on the fog. Needs alpha blending.
const char* const kShadowFragment = STRIKELINE_FOG_GLSL R"(
in vec3 vShape;
in vec3 vWorld;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  float r = length(vShape.xy);
  float a = vShape.z * (1.0 - smoothstep(0.15, 1.0, r));
  fragColor = vec4(0.0, 0.0, 0.0, a * FogKeep(length(uEye - vWorld)));
}
)";

// Ids 0 to 3 give the corners in triangle-strip order, so centre and colour must advance per
// instance, not per vertex. Corners span two units, hence the half: a size of 0.4 reaches 0.2 m
// each way from the centre.
const char* const kParticleVertex = R"(layout(location = 0) in vec4 aCenterSize;  // world centre, size in metres
layout(location = 1) in vec4 aColor;       // sRGB with alpha
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vCorner = corner;
  vColor = aColor;
  vec3 world = aCenterSize.xyz + (uRight * corner.x + uUp * corner.y) * (aCenterSize.w * 0.5);
  vWorld = world;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Cuts the quad to a disc, opaque up to radius 0.35 apart from the particle's own alpha.
// Brightness falls from 1.6 times at the centre to 1 at the rim, applied in linear light before
// the fog.
const char* const kParticleFragment = STRIKELINE_FOG_GLSL R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  if (r > 1.0) discard;
  float a = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
  vec3 lin = pow(vColor.rgb, vec3(2.2)) * (1.0 + 0.6 * (1.0 - r));
  vec3 color = mix(uFogColor, lin, FogKeep(length(uEye - vWorld)));
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), a);
}
)";

#undef STRIKELINE_FOG_GLSL

// Every surface in one flat colour, its object's label (checks on renders).
const char* const kLabelVertex = R"(layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Written without fog or gamma, because CaptureLabels rebuilds the number from the exact red and
// green bytes.
const char* const kLabelFragment = R"(uniform vec3 uLabel;
out vec4 fragColor;
void main() { fragColor = vec4(uLabel, 1.0); }
)";

}  // namespace strikeline::desktop::shaders
