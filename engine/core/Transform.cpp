/*
 * Keeps the scene tree and derives world poses from it. Only local values are stored: world
 * getters recurse up the parents, and world setters convert back through the parent's current
 * pose. Moving a parent therefore moves its descendants without any update pass, at a cost that
 * grows with depth. Each link is held twice, as parent_ and in the parent's children_, and both
 * must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace strikeline {

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion world) {
  // Undoes the parent's rotation from the left, mirroring the order in rotation(); normalizing
  // stops rounding errors from building up.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

// Multiplies per axis, so skew from a rotated child under an unevenly scaled parent shows only in
// localToWorldMatrix().
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::TransformPoint(Vector3 local) const { return position() + rotation() * (lossyScale() * local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 s = lossyScale();
  const Vector3 unrotated = glm::inverse(rotation()) * (world - position());
  // An axis scaled to 0 has no inverse; it yields 0 instead of a division by zero.
  return {s.x != 0 ? unrotated.x / s.x : 0, s.y != 0 ? unrotated.y / s.y : 0, s.z != 0 ? unrotated.z / s.z : 0};
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 dir = worldTarget - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays.
  if (Vec3::SqrMagnitude(dir) > 1e-12f) SetRotation(Quat::LookRotation(dir, worldUp));
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose and active state must be read before parent_ changes, since they are derived
  // from the old chain.
  const Vector3 pos = position();
  const Quaternion rot = rotation();
  const Vector3 scale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  GameObject::HierarchyChanged();
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // Divides out the new parent's scale: world scale 6 under a parent of 2 becomes 3. Under a
    // parent axis of 0 the world value is kept as the local one.
    localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                   ps.z != 0 ? scale.z / ps.z : scale.z};
  }
  gameObject().OnParentChanged(wasActive);
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t begin = 0;
  // Empty parts are skipped, so "Arm//Hand" equals "Arm/Hand" and an empty path returns this
  // transform. Among children of the same name the first wins.
  while (begin <= path.size()) {
    const size_t end = std::min(path.find('/', begin), path.size());
    const std::string part = path.substr(begin, end - begin);
    if (!part.empty()) {
      const Transform* next = nullptr;
      for (Transform* c : at->children_)
        if (c->gameObject().name() == part) {
          next = c;
          break;
        }
      if (!next) return nullptr;
      at = next;
    }
    begin = end + 1;
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  std::erase(c, this);
  // Clamped after the removal, so the size no longer counts this transform: with three siblings,
  // index 9 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
}

void Transform::Reflect(TypeBuilder<Transform>& t) {
  t.Field("position", &Transform::localPosition_)
      .Field("rotation", &Transform::localRotation_)
      .Field("scale", &Transform::localScale_);
}

}  // namespace strikeline
