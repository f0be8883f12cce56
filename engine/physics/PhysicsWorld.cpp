/*
 * Keeps a Bullet world in step with the scene's rigid bodies and colliders. Registering only lists
 * a component; a step or ray cast first runs SyncAll, which creates missing body state, then
 * matches colliders to bodies, then rebuilds or moves the Bullet bodies, in that order since each
 * stage uses the one before. A step then lets Bullet simulate, writes poses back to the transforms
 * and gathers contacts for the tracker. The world owns the state each component points to, and
 * finds changes by comparing it with the component's current values.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace strikeline {

using detail::BodySettings;
using detail::BodyState;
using detail::ColliderState;
using detail::FromBt;
using detail::Pose;
using detail::ToBt;

namespace {

// Rays longer than this (metres) are cut to it; the level is far smaller.
constexpr float kLongestRay = 1e5f;
// Inertia of a body without solid colliders, per kg: a solid ball of radius 0.5 m.
constexpr float kBareInertiaPerKg = 0.1f;

// A layer outside 0..31 counts as 0, which keeps the bit shifts and the mask array index in range.
int LayerIndex(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

// Each step the velocity keeps (1 - drag * dt) of itself, none below 0.
// Bullet scales it by (1 - damping)^dt instead; this is the damping that
// gives the same per-step factor.
float BulletDamping(float drag, float dt) {
  // With drag 0.5 and dt 0.02, `keep` is 0.99 and the result 1 - 0.99^50, about 0.395; Bullet's (1
  // - 0.395)^0.02 is 0.99 again. The negated comparisons send NaN to 0 as well.
  if (!(drag > 0) || !(dt > 0)) return 0;
  const float keep = 1 - drag * dt;
  // Drag strong enough to use up the velocity within one step, say 60 at dt 0.02, stops the body.
  if (keep <= 0) return 1;
  return 1 - std::pow(keep, 1 / dt);
}

Pose ObjectPose(const Transform& t) { return {t.position(), t.rotation()}; }

// A frozen axis gets 0 and a free one 1, so multiplying a velocity by the result clears its frozen
// parts.
btVector3 AxisFactors(int constraints, int xFlag, int yFlag, int zFlag) {
  return {constraints & xFlag ? 0.0f : 1.0f, constraints & yFlag ? 0.0f : 1.0f, constraints & zFlag ? 0.0f : 1.0f};
}

// The collider behind a collision object; for a body's compound, the child at `index`.
Collider* ColliderAt(const btCollisionObject& o, int index) {
  const auto* info = static_cast<const detail::PhysObject*>(o.getUserPointer());
  if (!info) return nullptr;
  // Static colliders and triggers have an object of their own that names the collider; a body's
  // object names only the body, so its shape has to tell.
  if (info->collider) return info->collider;
  const btCollisionShape* shape = o.getCollisionShape();
  if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  const int count = compound->getNumChildShapes();
  if (count == 0) return nullptr;
  // The index may be -1, as the ray callback passes when Bullet gives no shape info; the first
  // child then stands in.
  if (index < 0 || index >= count) index = 0;
  return static_cast<Collider*>(compound->getChildShape(index)->getUserPointer());
}

}  // namespace

// Does the work behind PhysicsWorld and, as the PairFilter handed to the Bullet world, decides
// which objects may meet. The lists hold plain pointers, so a component has to be unregistered
// before it is destroyed.
struct PhysicsWorld::Impl : detail::PairFilter {
  PhysicsWorld& owner;
  detail::BulletWorld bullet;
  std::vector<Rigidbody*> bodies;    // registration order
  std::vector<Collider*> colliders;  // registration order
  std::array<uint32_t, 32> layerMasks;
  detail::ContactTracker contacts;
  // Length of the last step. Ray casts sync with it because damping depends on dt: another value
  // would look like a settings change and rebuild the bodies that have drag.
  float stepDt = 0.02f;
  // Gravity last handed to Bullet, so that Step can tell when the setting has changed.
  Vector3 worldGravity{0, 0, 0};

  explicit Impl(PhysicsWorld& world) : owner(world), bullet(*this) {
    layerMasks.fill(kAllLayers);
    SetWorldGravity();
  }

  ~Impl() override {
    // Bodies leave first: their shapes are (or hold) the colliders' shapes.
    for (Rigidbody* rb : bodies)
      if (rb->state_ && rb->state_->inWorld) world().removeRigidBody(rb->state_->body.get());
    // The world owns the state but not the components, so their pointers to it are cleared as it
    // goes.
    for (Collider* c : colliders) {
      if (ColliderState* s = c->state_) {
        if (s->object) world().removeCollisionObject(s->object.get());
        delete s;
        c->state_ = nullptr;
      }
      c->registered_ = false;
    }
    for (Rigidbody* rb : bodies) {
      delete rb->state_;
      rb->state_ = nullptr;
      rb->registered_ = false;
    }
  }

  btDiscreteDynamicsWorld& world() { return bullet.world(); }

  void SetWorldGravity() {
    worldGravity = owner.settings.gravity;
    world().setGravity(ToBt(worldGravity));
  }

  // ---- which pairs meet ----

  struct SideInfo {
    bool valid = false;
    Rigidbody* body = nullptr;
    bool trigger = false;
    bool solid = false;
    bool dynamic = false;
    int layer = 0;
  };

  // Sums up one side of a pair. For a body's own object the layer is that of the body's game
  // object, whatever layers its child colliders are on.
  static SideInfo Describe(const btCollisionObject& o) {
    SideInfo s;
    const auto* info = static_cast<const detail::PhysObject*>(o.getUserPointer());
    if (!info) return s;
    s.valid = true;
    s.body = info->body;
    if (info->collider) {
      s.trigger = info->trigger;
      s.solid = !info->trigger;
      s.layer = info->collider->gameObject().layer;
    } else {
      const btCollisionShape* shape = o.getCollisionShape();
      // An empty compound means a body without solid colliders; a body with just one uses that
      // collider's shape directly.
      s.solid = !shape->isCompound() || static_cast<const btCompoundShape*>(shape)->getNumChildShapes() > 0;
      s.layer = info->body->gameObject().layer;
    }
    s.dynamic = s.body && s.body->state_ && !s.body->state_->kinematic();
    return s;
  }

  bool ShouldMeet(const btCollisionObject& a, const btCollisionObject& b) const override {
    const SideInfo sa = Describe(a);
    const SideInfo sb = Describe(b);
    if (!sa.valid || !sb.valid) return false;
    if (!sa.body && !sb.body) return false;                                    // static against static
    if (sa.body && sa.body == sb.body) return false;                           // parts of one body
    if (!(sa.solid || sa.trigger) || !(sb.solid || sb.trigger)) return false;  // a body with no solid colliders
    // One direction is enough, since IgnoreLayerCollision changes the bit in both layers' masks.
    if (!(layerMasks[LayerIndex(sa.layer)] & (1u << LayerIndex(sb.layer)))) return false;
    if (sa.trigger || sb.trigger) return true;
    // Two solids need a dynamic side, so kinematic against static or kinematic is dropped; a
    // trigger, accepted above, needs only a body on either side.
    return sa.dynamic || sb.dynamic;
  }

  // ---- colliders ----

  // Pose of a collider in the frame of its body's object (no scale), from the
  // local poses between them, so the body's own motion never shows up as a change.
  static Pose RelativePose(const Collider& c, const Transform& bodyTransform, Vector3& scale) {
    Vector3 point = c.center;
    Quaternion rotation = Quat::identity;
    Vector3 chainScale{1, 1, 1};
    for (const Transform* t = &c.transform(); t && t != &bodyTransform; t = t->parent()) {
      point = t->localPosition() + t->localRotation() * (t->localScale() * point);
      rotation = t->localRotation() * rotation;
      chainScale = t->localScale() * chainScale;
    }
    // The body's scale is applied last because a Bullet pose carries none: a zero centre on a
    // child at local (0, 1, 0), under a body scaled by 2, lands at (0, 2, 0).
    const Vector3 bodyScale = bodyTransform.lossyScale();
    scale = bodyScale * chainScale;
    return {bodyScale * point, glm::normalize(rotation)};
  }

  // Takes the body out of Bullet at once but leaves the rebuilding to SyncBody, so several
  // colliders changing in one sync cost one rebuild. The body must already have its state.
  void MarkRebuild(Rigidbody& rb) {
    BodyState& bs = *rb.state_;
    if (bs.inWorld) {
      world().removeRigidBody(bs.body.get());
      bs.inWorld = false;
    }
    bs.needsRebuild = true;
  }

  // Builds the state of a collider that has none. A body's solid colliders only join its child
  // list, for RebuildBody to assemble; static ones and triggers get a collision object of their
  // own. A body passed here needs its state, which is why SyncAll calls EnsureBodyState first.
  void Attach(Collider& c, Rigidbody* body, const ColliderShape& shape, bool trigger, const Pose& pose) {
    auto s = std::make_unique<ColliderState>();
    s->body = body;
    s->shape = shape;
    s->trigger = trigger;
    s->pose = pose;
    s->btShape = detail::MakeShape(shape);
    // Lets ColliderAt get from a body's shape, or a child of its compound, back to the collider.
    s->btShape->setUserPointer(&c);
    s->info = {body, &c, trigger};
    if (!body || trigger) {
      s->object = std::make_unique<btCollisionObject>();
      s->object->setCollisionShape(s->btShape.get());
      s->object->setWorldTransform(ToBt(pose));
      int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
      // Bullet still finds contact points for a trigger, but the solver does not push on them.
      if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      s->object->setCollisionFlags(flags);
      s->object->setFriction(c.friction);
      s->object->setRestitution(c.bounciness);
      // Points into the heap-allocated state, whose address stays the same when it is released to
      // the collider below.
      s->object->setUserPointer(&s->info);
      // A trigger that belongs to a body is placed among the moving objects, although its own
      // object is flagged static.
      world().addCollisionObject(s->object.get(), body ? detail::kMovingGroup : detail::kStaticGroup,
                                 body ? detail::kMovingMask : detail::kStaticMask);
    } else {
      body->state_->children.push_back(&c);
      MarkRebuild(*body);
    }
    c.state_ = s.release();
  }

  // Undoes Attach. The state owns the Bullet shape, so whatever uses the shape leaves the world
  // before the delete; a body then stays out until RebuildBody gives it a new shape.
  void Detach(Collider& c) {
    ColliderState* s = c.state_;
    if (!s) return;
    if (s->object) {
      world().removeCollisionObject(s->object.get());
    } else if (s->body && s->body->state_) {
      MarkRebuild(*s->body);  // out of the world before its child shape goes
      std::erase(s->body->state_->children, &c);
    }
    delete s;
    c.state_ = nullptr;
  }

  // Compares what each collider should be now with the state built earlier. A different body,
  // trigger flag or shape means detaching and attaching again; a different pose alone moves the
  // standalone object or marks the body for a rebuild. Scale needs no check of its own, as it
  // shows in the shape and the pose.
  void SyncColliders() {
    for (Collider* c : colliders) {
      Rigidbody* body = c->attachedRigidbody();
      const bool trigger = c->isTrigger;
      const bool standalone = !body || trigger;
      Vector3 scale;
      Pose pose;
      // The pose is in world space for a standalone collider and in the body's frame otherwise;
      // the two are never compared, since a change of body or trigger flag detaches first.
      if (standalone) {
        const Transform& t = c->transform();
        scale = t.lossyScale();
        pose = {t.TransformPoint(c->center), t.rotation()};
      } else {
        pose = RelativePose(*c, body->transform(), scale);
      }
      const ColliderShape shape = c->Shape(scale);
      ColliderState* s = c->state_;
      if (s && (s->body != body || s->trigger != trigger || !(s->shape == shape))) {
        Detach(*c);
        s = nullptr;
      }
      if (!s) {
        Attach(*c, body, shape, trigger, pose);
        continue;
      }
      if (!(s->pose == pose)) {
        s->pose = pose;
        if (s->object)
          s->object->setWorldTransform(ToBt(pose));
        else
          MarkRebuild(*body);
      }
    }
  }

  // ---- bodies ----

  void EnsureBodyState(Rigidbody& rb) {
    if (rb.state_) return;
    auto bs = std::make_unique<BodyState>();
    bs->compound = std::make_unique<btCompoundShape>(false);
    // Mass, inertia and the empty compound are placeholders that RebuildBody replaces before the
    // body first enters the world.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, bs->compound.get(), btVector3(1, 1, 1));
    bs->body = std::make_unique<btRigidBody>(info);
    bs->info = {&rb, nullptr, false};
    bs->body->setUserPointer(&bs->info);
    // Velocities held on the component until there was a Bullet body move over here, and are then
    // cleared.
    bs->body->setLinearVelocity(ToBt(rb.pendingVelocity_));
    bs->body->setAngularVelocity(ToBt(rb.pendingAngularVelocity_));
    rb.pendingVelocity_ = rb.pendingAngularVelocity_ = Vector3(0);
    rb.state_ = bs.release();
  }

  BodySettings WantedSettings(const Rigidbody& rb, float dt) const {
    BodySettings s;
    // Bullet takes mass 0 as immovable, so zero, negative, tiny and non-finite masses all become
    // 1e-7.
    s.mass = std::isfinite(rb.mass) && rb.mass > 1e-7f ? rb.mass : 1e-7f;
    s.linearDamping = BulletDamping(rb.drag, dt);
    s.angularDamping = BulletDamping(rb.angularDrag, dt);
    s.useGravity = rb.useGravity;
    s.isKinematic = rb.isKinematic;
    s.constraints = rb.constraints;
    s.continuous = rb.continuous;
    s.gravity = owner.settings.gravity;
    s.sleepLinear = owner.settings.sleepLinearSpeed;
    s.sleepAngular = owner.settings.sleepAngularSpeed;
    return s;
  }

  // Shape, mass properties and settings, then back into the world at the
  // object's pose. The velocity and sleep state carry over.
  void RebuildBody(Rigidbody& rb, const BodySettings& s) {
    BodyState& bs = *rb.state_;
    btRigidBody& body = *bs.body;
    // The body stays out of the world while its shape, mass and flags change; addRigidBody below
    // takes it in with the new ones.
    if (bs.inWorld) {
      world().removeRigidBody(&body);
      bs.inWorld = false;
    }
    const bool first = !bs.built;
    // Read now, because `applied` is overwritten at the end.
    const bool wasKinematic = bs.built && bs.applied.isKinematic;

    // One solid collider is the body's shape itself, its centre the centre
    // of mass; several make a compound posed about their common centre of
    // mass and principal axes (Bullet's compound contacts let round bodies
    // creep into a roll, so the single-shape case avoids them).
    auto compound = std::make_unique<btCompoundShape>(bs.children.size() > 4);
    btCollisionShape* shape = compound.get();
    if (bs.children.empty()) {
      bs.principal.setIdentity();
      bs.inertia = btVector3(1, 1, 1) * (kBareInertiaPerKg * s.mass);
    } else if (bs.children.size() == 1) {
      const ColliderState& only = *bs.children.front()->state_;
      shape = only.btShape.get();
      bs.principal = ToBt(only.pose);
      shape->calculateLocalInertia(s.mass, bs.inertia);
    } else {
      // Mass is shared by volume: with volumes 1 and 3, a body of 8 kg gives its children 2 and 6
      // kg. Children without any volume share equally, which avoids dividing by zero.
      float totalVolume = 0;
      for (Collider* c : bs.children) totalVolume += c->state_->shape.Volume();
      std::vector<btScalar> masses;
      for (Collider* c : bs.children) {
        compound->addChildShape(ToBt(c->state_->pose), c->state_->btShape.get());
        masses.push_back(totalVolume > 0 ? s.mass * c->state_->shape.Volume() / totalVolume
                                         : s.mass / static_cast<float>(bs.children.size()));
      }
      compound->calculatePrincipalAxisTransform(masses.data(), bs.principal, bs.inertia);
      // The principal frame becomes the body's own, so the children are posed again relative to
      // it; only the last update recomputes the compound's bounds.
      const btTransform toBody = bs.principal.inverse();
      const int count = compound->getNumChildShapes();
      for (int i = 0; i < count; ++i)
        compound->updateChildTransform(i, toBody * compound->getChildTransform(i), i == count - 1);
    }
    // Bullet reads a zero inertia component as no turning about that axis, so each one is kept
    // slightly above zero.
    for (int i = 0; i < 3; ++i) bs.inertia[i] = std::max(bs.inertia[i], s.mass * 1e-6f);
    bs.ccdRadius = 0;
    if (!bs.children.empty()) {
      btVector3 lo, hi;
      shape->getAabb(btTransform::getIdentity(), lo, hi);
      const btVector3 half = (hi - lo) * 0.5f;
      // Stays within the thinnest direction of the bounds: half extents of 1, 0.5 and 0.25 give a
      // radius of 0.2.
      bs.ccdRadius = 0.8f * std::min({half.x(), half.y(), half.z()});
    }
    bs.principalInverse = bs.principal.inverse();
    body.setCollisionShape(shape);
    // Only after setCollisionShape, since this frees the old compound, which the body may have
    // been using until then.
    bs.compound = std::move(compound);

    constexpr int kBodyFlags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
    const int others = body.getCollisionFlags() & ~kBodyFlags;
    if (s.isKinematic) {
      // Setting mass 0 makes Bullet flag the body static, so the flags are written after it.
      body.setMassProps(0, btVector3(0, 0, 0));
      body.setCollisionFlags(others | btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      body.setCollisionFlags(others | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
      body.setMassProps(s.mass, bs.inertia);
      // Forced, because setActivationState would not leave the DISABLE_DEACTIVATION of a kinematic
      // body. In other cases the state is untouched, so a sleeping body sleeps through a rebuild.
      if (first || wasKinematic) body.forceActivationState(ACTIVE_TAG);
    }
    const btVector3 linearFactor =
        AxisFactors(s.constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                    RigidbodyConstraints::FreezePositionZ);
    const btVector3 angularFactor =
        AxisFactors(s.constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                    RigidbodyConstraints::FreezeRotationZ);
    body.setLinearFactor(linearFactor);
    body.setAngularFactor(angularFactor);
    body.setLinearVelocity(body.getLinearVelocity() * linearFactor);
    body.setAngularVelocity(body.getAngularVelocity() * angularFactor);
    // The flag stops addRigidBody and the world's setGravity from giving gravity to a body that
    // should have none. Bullet keeps a body's gravity as a force, so the mass has to be set before
    // this.
    if (s.useGravity && !s.isKinematic) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(ToBt(s.gravity));
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    body.setDamping(s.linearDamping, s.angularDamping);
    body.setSleepingThresholds(s.sleepLinear, s.sleepAngular);
    body.setCcdMotionThreshold(0);  // the world's own swept test takes these bodies
    body.setCcdSweptSphereRadius(s.continuous ? bs.ccdRadius : 0);
    if (!bs.children.empty()) {
      body.setFriction(bs.children.front()->friction);
      body.setRestitution(bs.children.front()->bounciness);
    }

    bs.seen = ObjectPose(rb.transform());
    // Bullet's pose is that of the centre of mass: with a single collider centred 1 m above the
    // object's origin, the Bullet body sits 1 m above it.
    body.setCenterOfMassTransform(ToBt(bs.seen) * bs.principal);
    world().addRigidBody(&body, detail::kMovingGroup, detail::kMovingMask);
    bs.inWorld = true;
    bs.built = true;
    bs.needsRebuild = false;
    bs.applied = s;
  }

  static void PutToSleep(btRigidBody& body) {
    // Zeroed so that the body does not resume its old speed when something wakes it.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
  }

  // Pushes gathered since the last step, as velocity changes.
  static void ApplyPush(Rigidbody& rb, BodyState& bs, float dt) {
    if (!rb.push_.any) return;
    const Rigidbody::PendingPush p = rb.push_;
    // Cleared before the kinematic check, so pushes on a kinematic body are dropped and do not
    // wait for it to turn dynamic.
    rb.push_ = {};
    if (bs.kinematic()) return;
    btRigidBody& body = *bs.body;
    const float m = bs.applied.mass;
    // At 2 kg and dt 0.02, a force of 10 N adds 0.1 m/s while an impulse of 10 Ns adds 5 m/s. The
    // applied mass is at least 1e-7, so the division is defined.
    const Vector3 dv = p.force * (dt / m) + p.acceleration * dt + p.impulse / m + p.velocityChange;
    const btVector3 dw = body.getInvInertiaTensorWorld() * ToBt(p.torque * dt + p.angularImpulse) +
                         ToBt(p.angularAcceleration * dt + p.angularVelocityChange);
    body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv) * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
    // Pushes that cancel out leave a sleeping body asleep. The test ignores the axis factors, so a
    // push along a frozen axis still wakes it.
    if (dv != Vector3(0) || !dw.fuzzyZero()) body.activate(true);
  }

  // Teleports and moves of one body; `stepping` also consumes the moves and pushes.
  void SyncBody(Rigidbody& rb, bool stepping, float dt) {
    BodyState& bs = *rb.state_;
    const BodySettings wanted = WantedSettings(rb, dt);
    // Any changed setting leads to a full rebuild. It comes first because the code below needs the
    // current principal pose and kinematic flag.
    if (bs.needsRebuild || !bs.built || !(wanted == bs.applied)) RebuildBody(rb, wanted);
    btRigidBody& body = *bs.body;

    const Pose now = ObjectPose(rb.transform());
    if (!(now == bs.seen)) {  // game code moved the transform: teleport, keeping the velocity
      bs.seen = now;
      body.setCenterOfMassTransform(ToBt(now) * bs.principal);
      body.activate(true);
    }
    // Handled after the teleport, which wakes the body, so the request wins over it; a push later
    // in the same step can wake the body again.
    if (rb.sleepRequested_) {
      rb.sleepRequested_ = false;
      if (!bs.kinematic()) PutToSleep(body);
    }
    // Ray casts stop here, leaving queued moves and pushes for the next step.
    if (!stepping) return;

    if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
      // Starts from the current pose, so a request for only a position or only a rotation keeps
      // the other.
      Pose target = now;
      if (rb.hasMovePosition_) target.position = rb.movePosition_;
      if (rb.hasMoveRotation_) target.rotation = glm::normalize(rb.moveRotation_);
      rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
      if (bs.kinematic()) {
        // The interpolation pose stays where it was; Bullet turns the
        // difference into the velocity that pushes dynamic bodies.
        body.setWorldTransform(ToBt(target) * bs.principal);
        bs.moved = true;
      } else {
        rb.transform().SetPosition(target.position);
        rb.transform().SetRotation(target.rotation);
        // Read back instead of copying the target: going through the parents' transforms can
        // round, and a mismatch would look like a teleport at the next sync.
        bs.seen = ObjectPose(rb.transform());
        body.setCenterOfMassTransform(ToBt(bs.seen) * bs.principal);
        body.activate(true);
      }
    }
    ApplyPush(rb, bs, dt);
    // Includes this step's pushes but not yet the solver's changes; StartVelocity uses it for new
    // contacts.
    bs.stepStartVelocity = FromBt(body.getLinearVelocity());
  }

  void SyncAll(bool stepping, float dt) {
    for (Rigidbody* rb : bodies) EnsureBodyState(*rb);
    SyncColliders();
    for (Rigidbody* rb : bodies) SyncBody(*rb, stepping, dt);
  }

  void DropBody(Rigidbody& rb) {
    BodyState* bs = rb.state_;
    if (!bs) return;
    if (bs->inWorld) {
      world().removeRigidBody(bs->body.get());
      bs->inWorld = false;
    }
    // Its colliders become static or join another body at the next sync.
    for (Collider* c : colliders)
      if (c->state_ && c->state_->body == &rb) Detach(*c);
    delete bs;
    rb.state_ = nullptr;
    rb.push_ = {};
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
  }

  // ---- after the step ----

  void WriteBack() {
    for (Rigidbody* rb : bodies) {
      BodyState& bs = *rb->state_;
      if (!bs.inWorld) continue;
      btRigidBody& body = *bs.body;
      if (bs.kinematic()) {
        // A kinematic body without a queued move this step keeps the pose its transform already
        // has.
        if (!bs.moved) continue;
        bs.moved = false;
      } else if (!body.isActive()) {
        continue;
      }
      // Takes out the principal offset that was multiplied in when the pose went to Bullet.
      const Pose p = FromBt(body.getWorldTransform() * bs.principalInverse);
      Transform& t = rb->transform();
      t.SetPosition(p.position);
      t.SetRotation(p.rotation);
      // Recorded so that this write is not taken for a teleport by the next SyncBody.
      bs.seen = ObjectPose(t);
    }
  }

  // A body's velocity as the step began; a kinematic body's is the one
  // Bullet gave it for this step's move, a static side's is zero.
  static Vector3 StartVelocity(const Rigidbody* rb) {
    if (!rb || !rb->state_) return Vector3(0);
    if (rb->state_->kinematic()) return FromBt(rb->state_->body->getLinearVelocity());
    return rb->state_->stepStartVelocity;
  }

  void CollectContacts() {
    btDispatcher& dispatcher = bullet.dispatcher();
    const float offset = owner.settings.contactOffset;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const int n = m->getNumContacts();
      if (n == 0) continue;
      const btCollisionObject& o0 = *m->getBody0();
      const btCollisionObject& o1 = *m->getBody1();
      // Bullet keeps manifolds from step to step, so the pair is judged again; one that the rules
      // now reject reports nothing.
      if (!ShouldMeet(o0, o1)) continue;
      for (int j = 0; j < n; ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        // A manifold can hold points across a gap: with the default offset, 0.008 m counts as
        // touching and 0.02 m does not.
        if (pt.getDistance() > offset) continue;
        Collider* c0 = ColliderAt(o0, pt.m_index0);
        Collider* c1 = ColliderAt(o1, pt.m_index1);
        if (!c0 || !c1 || c0 == c1 || !c0->state_ || !c1->state_) continue;
        const bool trigger = c0->state_->trigger || c1->state_->trigger;
        bool made = false;
        auto& touch = contacts.Touching(*c0, c0->state_->body, *c1, c1->state_->body, trigger, made);
        // Side b's velocity minus side a's: a ball as `a` moving at (0, 0, 5) into a still `b`
        // gives (0, 0, -5).
        if (made) touch.relativeVelocity = StartVelocity(touch.b.body.get()) - StartVelocity(touch.a.body.get());
        if (trigger) continue;
        ContactPoint cp;
        cp.point = FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
        const Vector3 towardsBody0 = FromBt(pt.m_normalWorldOnB);
        // Bullet's normal points towards body 0, whose collider may be either side of the touch,
        // so the sign is chosen to make it point towards side a.
        cp.normal = detail::ContactTracker::IsSideA(touch, *c0) ? towardsBody0 : -towardsBody0;
        cp.separation = pt.getDistance();
        cp.thisCollider = touch.a.collider;
        cp.otherCollider = touch.b.collider;
        // Adds up over the points of the touch, all seen from side a.
        touch.impulse += cp.normal * pt.getAppliedImpulse();
        touch.contacts.push_back(std::move(cp));
      }
    }
  }

  // ---- ray casts ----

  struct RayCallback : btCollisionWorld::RayResultCallback {
    uint32_t layerMask;
    bool hitTriggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};

    RayCallback(uint32_t mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}

    // Replaces Bullet's group and mask test. Layers are left to addSingleResult, because children
    // of one compound can be on different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return o->getUserPointer() && (hitTriggers || o->hasContactResponse());
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = ColliderAt(*r.m_collisionObject, index);
      // Returning the closest fraction so far rejects a hit without shortening the ray, so a
      // collider behind it can still be found.
      if (!c || !c->state_ || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
      if (!(layerMask & (1u << LayerIndex(c->gameObject().layer)))) return m_closestHitFraction;
      if (!hitTriggers && c->state_->trigger) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      collider = c;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return r.m_hitFraction;
    }
  };

  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask,
               bool hitTriggers) {
    const float length = glm::length(direction);
    // Written as negations so that NaN is refused along with zero and negative values.
    if (!(length > 1e-6f) || !(maxDistance > 0)) return false;
    const Vector3 dir = direction / length;
    const float reach = std::min(maxDistance, kLongestRay);
    // Takes in transforms changed since the last step. The bounds are then refreshed because the
    // ray test picks its candidates from them.
    SyncAll(false, stepDt);
    world().updateAabbs();
    RayCallback cb(layerMask, hitTriggers);
    world().rayTest(ToBt(origin), ToBt(origin + dir * reach), cb);
    if (!cb.collider) return false;
    // The fraction is relative to the cut length: 0.2 of a 50 m reach is 10 m.
    hit.distance = cb.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = Vec3::Normalized(FromBt(cb.normal));
    hit.collider = cb.collider;
    hit.rigidbody = cb.collider->state_->body;
    return true;
  }

  // ---- one step ----

  void Step(float dt) {
    stepDt = dt;
    SyncAll(true, dt);
    // Comes after the sync because addRigidBody hands a rebuilt body the world's stored gravity,
    // which is still the old value at that point.
    if (owner.settings.gravity != worldGravity) SetWorldGravity();
    btContactSolverInfo& solver = world().getSolverInfo();
    solver.m_numIterations = std::max(1, owner.settings.solverIterations);
    solver.m_restitutionVelocityThreshold = owner.settings.bounceThreshold;
    detail::BulletWorld::SetRollingResistance(std::max(0.0f, owner.settings.rollingResistance));
    // With 0 substeps Bullet advances by exactly dt in one go, without collecting time or
    // interpolating.
    world().stepSimulation(dt, 0);
    WriteBack();
    CollectContacts();
    // Ends the tracker's step only once all touches of this step have been recorded.
    contacts.EndStep();
  }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Module<PhysicsWorld>(); }

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                           bool hitTriggers) {
  return impl_->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

// Changes both masks so that the order of the layers does not matter: ignoring 8 and 9 clears bit
// 9 in mask 8 and bit 8 in mask 9. Equal layers make a layer ignore itself; a layer out of range
// changes nothing but logs a warning.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Warning("IgnoreLayerCollision: layers are 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  auto& masks = impl_->layerMasks;
  if (ignore) {
    masks[a] &= ~(1u << b);
    masks[b] &= ~(1u << a);
  } else {
    masks[a] |= 1u << b;
    masks[b] |= 1u << a;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  // Unlike the setter, this reads a layer outside 0..31 as layer 0.
  return !(impl_->layerMasks[LayerIndex(a)] & (1u << LayerIndex(b)));
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

// Only lists the body; its Bullet state is made at the next sync. The flag makes a second call do
// nothing, and Collider::attachedRigidbody accepts only bodies that have it set.
void PhysicsWorld::Register(Rigidbody& body) {
  if (body.registered_) return;
  body.registered_ = true;
  body.world_ = this;
  impl_->bodies.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (!body.registered_) return;
  // Cleared so that the next sync no longer finds this body for its colliders, which then turn
  // static or join a body further up.
  body.registered_ = false;
  std::erase(impl_->bodies, &body);
  impl_->DropBody(body);
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.world_ = this;
  impl_->colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  // The tracker is told while the collider still has its state, which Detach then deletes.
  impl_->contacts.Forget(collider);
  impl_->Detach(collider);
  std::erase(impl_->colliders, &collider);
}

}  // namespace strikeline
