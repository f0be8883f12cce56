// Position, rotation and scale of a scene object within its parent.
// World values are derived from the parent chain on every read.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace strikeline {

class Transform : public Component {
  STRIKELINE_TYPE(Transform)
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = glm::normalize(q); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 lossyScale() const;

  // Each component in 0..360.
  Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quat::Euler(e)); }
  Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quat::Euler(e)); }

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return glm::inverse(rotation()) * world; }
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  // Turns by euler degrees about the object's own axes.
  void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quat::Euler(euler)); }
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vec3::up);
  glm::mat4 localToWorldMatrix() const;

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as a re-parented object stays where it is.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by slash-separated names ("Arm/Hand"); null when absent.
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  static void Reflect(TypeBuilder<Transform>& t);

 private:
  friend class GameObject;
  friend class Runtime;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace strikeline
