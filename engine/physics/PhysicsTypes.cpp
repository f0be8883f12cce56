/*
 * Registers the concrete physics components by type. Collider itself is left out, being abstract;
 * its fields come in through ReflectCollider in the derived classes.
 */
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace strikeline {

// The physics components register here.
void RegisterPhysicsTypes() {
  RegisterType<Rigidbody>();
  RegisterType<BoxCollider>();
  RegisterType<SphereCollider>();
  RegisterType<CapsuleCollider>();
  RegisterType<CylinderCollider>();
}

}  // namespace strikeline
