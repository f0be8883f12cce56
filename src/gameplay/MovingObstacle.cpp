/*
 * Sets a route going once, on the first physics step, by handing the path and speed to the handler
 * that does the moving. Later steps return at once.
 */
#include "gameplay/MovingObstacle.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "framework/motion/MovablePathConfig.h"
#include "framework/motion/MovablePathHandler.h"

void MovingObstacle::FixedUpdate() {
  if (started_) return;
  // Set before the checks, so an obstacle with no body or no points warns once instead of at every
  // physics step.
  started_ = true;
  auto* route = GetComponent<MovablePathConfig>();
  if (!route) route = gameObject().AddComponent<MovablePathConfig>();
  auto* body = GetComponentInChildren<MovablePathHandler>();
  if (!body) {
    strikeline::Log::Warning("MovingObstacle '" + gameObject().name() + "' has no MovablePathHandler to move");
    return;
  }
  // The route closes into a ring only when pingPong is off; this is set before the path is taken
  // from it.
  route->round = !pingPong;
  const MovablePath& path = route->ToMovablePath();
  if (path.Empty()) {
    strikeline::Log::Warning("MovingObstacle '" + gameObject().name() + "' has no Point markers");
    return;
  }
  body->speed = speed;
  body->loop = true;
  body->MoveWithPath(path);
}

void MovingObstacle::Reflect(strikeline::TypeBuilder<MovingObstacle>& t) {
  t.Field("speed", &MovingObstacle::speed).Field("pingPong", &MovingObstacle::pingPong);
}
