/*
 * Chooses which virtual camera is live and moves the brain's object to its pose, blending when the
 * choice changes. Virtual cameras enter and leave a list kept per run as they are enabled and
 * disabled; each LateUpdate the brain picks from that list, asks the winner for its desired pose
 * and eases towards it.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"

namespace strikeline {
namespace {
// Shared by all runs and only ever counting up; a camera with serial 0 has not been enabled yet.
uint64_t nextSerial = 1;
struct EnabledCameras {
  std::vector<Ref<VirtualCamera>> list;
};
std::vector<Ref<VirtualCamera>>& EnabledList() {
  return Runtime::Current().RunState<VirtualCamera, EnabledCameras>().list;
}
}  // namespace

void VirtualCamera::OnEnable() {
  // Enabling again gives a new serial, so the camera then wins ties of priority.
  activationSerial_ = nextSerial++;
  EnabledList().emplace_back(this);
}

void VirtualCamera::OnDisable() {
  // Also sweeps out references whose camera is gone.
  std::erase_if(EnabledList(), [this](const Ref<VirtualCamera>& v) { return !v || v.get() == this; });
}

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() { return EnabledList(); }

Vector3 VirtualCamera::desiredPosition() const {
  return Follow ? Follow->position() + followOffset : transform().position();
}

Quaternion VirtualCamera::desiredRotation() const {
  if (!LookAt) return transform().rotation();
  // Aims from where the camera is about to be, not from where its transform still stands.
  const Vector3 dir = LookAt->position() + lookAtOffset - desiredPosition();
  // Closer than 0.0001 m (1e-8 squared) there is no usable direction, so the present rotation
  // stays.
  return Vec3::SqrMagnitude(dir) > 1e-8f ? Quat::LookRotation(dir) : transform().rotation();
}

float CameraBrain::BlendTimeFor(const std::string& from, const std::string& to) const {
  // Both names must match exactly and in this direction; the first match wins.
  for (const auto& b : customBlends)
    if (b.from == from && b.to == to) return b.blendTime;
  return defaultBlendTime;
}

VirtualCamera* CameraBrain::PickLive() const {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : VirtualCamera::Enabled()) {
    VirtualCamera* v = ref.get();
    if (!v || v->gameObject().destroyRequested() || !v->isActiveAndEnabled()) continue;
    // With priorities 10, 10 and 5 and serials 4, 7 and 9, serial 7 wins: priority counts first.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationSerial() > best->activationSerial()))
      best = v;
  }
  return best;
}

void CameraBrain::LateUpdate() {
  VirtualCamera* next = PickLive();
  // With no candidate the camera stays where it is.
  if (!next) return;
  if (next != live_.get()) {
    const bool hadLive = static_cast<bool>(live_);
    // Starts from the brain's present pose, not the old camera's, so a switch in the middle of a
    // blend does not jump.
    fromPosition_ = transform().position();
    fromRotation_ = transform().rotation();
    // Needs the old camera's name, so it comes before live_ is replaced. With no earlier camera
    // the duration is 0 and the view cuts.
    blendDuration_ = hadLive ? BlendTimeFor(live_->gameObject().name(), next->gameObject().name()) : 0;
    blendElapsed_ = 0;
    live_ = next;
  }
  const Vector3 targetPos = next->desiredPosition();
  const Quaternion targetRot = next->desiredRotation();
  next->transform().SetPosition(targetPos);
  next->transform().SetRotation(targetRot);
  float t = 1;
  if (blendDuration_ > 0) {
    blendElapsed_ += Time::deltaTime();
    const float x = Mathf::Clamp01(blendElapsed_ / blendDuration_);
    // A quarter of the way through gives 0.156, half gives 0.5.
    t = x * x * (3 - 2 * x);  // ease in and out
  }
  // The target is taken anew each frame, so a blend ends on a moving camera, and at t = 1 the
  // brain simply follows it.
  transform().SetPosition(Vec3::Lerp(fromPosition_, targetPos, t));
  transform().SetRotation(Quat::Lerp(fromRotation_, targetRot, t));
  if (auto* cam = GetComponent<Camera>()) cam->fieldOfView = next->fieldOfView;
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
  t.Field("Follow", &VirtualCamera::Follow)
      .Field("LookAt", &VirtualCamera::LookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
      .Field("priority", &VirtualCamera::priority)
      .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

void CameraBlend::Reflect(TypeBuilder<CameraBlend>& t) {
  t.Field("from", &CameraBlend::from).Field("to", &CameraBlend::to).Field("blendTime", &CameraBlend::blendTime);
}

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
  t.Field("customBlends", &CameraBrain::customBlends).Field("defaultBlendTime", &CameraBrain::defaultBlendTime);
}

}  // namespace strikeline
