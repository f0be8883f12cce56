// Where the sun's shadow map looks: an orthographic box along the sun's
// direction that holds the near part of the camera's view (out to
// `distance` metres), with room behind for casters between the sun and it.
// The box keeps its size and moves in whole shadow-map texels, so shadow
// edges do not crawl as the camera moves.
#pragma once

#include "app/desktop/ViewProjection.h"

namespace strikeline::desktop {

struct ShadowFrustum {
  glm::mat4 lightViewProjection{1};  // world -> light clip space (-1..1 on every axis)
  float texelWorldSize = 0;          // metres covered by one shadow-map texel
};

ShadowFrustum FitShadowFrustum(const ViewProjection& view, float fovDegrees, float nearClip, Vector3 sunDirection,
                               float distance, int mapSize);

}  // namespace strikeline::desktop
