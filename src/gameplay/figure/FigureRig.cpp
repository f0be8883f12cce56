/*
 * Animates a jointed figure by computing poses in code from animator triggers. Awake builds or
 * adopts the joint objects; from then on LateUpdate calls Animate each frame, which takes the
 * triggers, measures the ground speed, evaluates the current clip's pose and blends it over the
 * pose held when the clip last changed. Each clip is a pure function of time or phase that returns
 * angles in degrees plus an offset for the hips. The blended pose in current_ is both what the
 * joints receive and what Switch keeps as the next blend's start.
 */
#include "gameplay/figure/FigureRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

using namespace strikeline;

namespace {
constexpr float kTau = 6.2831853f;

// Parallel to kParent and indexed by joint number. BuildJoints matches existing children by these
// exact names, so a changed name makes it create a new joint beside the old one.
const char* const kJointNames[FigureRig::kJointCount] = {
    "Hips",    "Spine",  "Chest", "Neck",   "Head",   "Shoulder.L", "Elbow.L", "Hand.L", "Shoulder.R",
    "Elbow.R", "Hand.R", "Hip.L", "Knee.L", "Foot.L", "Hip.R",      "Knee.R",  "Foot.R"};
// A parent always has a lower index than its children, which lets BuildJoints fill the slots in
// one pass; -1 stands for the rig's own transform.
constexpr int kParent[FigureRig::kJointCount] = {-1,
                                                 FigureRig::Hips,
                                                 FigureRig::Spine,
                                                 FigureRig::Chest,
                                                 FigureRig::Neck,
                                                 FigureRig::Chest,
                                                 FigureRig::ShoulderL,
                                                 FigureRig::ElbowL,
                                                 FigureRig::Chest,
                                                 FigureRig::ShoulderR,
                                                 FigureRig::ElbowR,
                                                 FigureRig::Hips,
                                                 FigureRig::HipL,
                                                 FigureRig::KneeL,
                                                 FigureRig::Hips,
                                                 FigureRig::HipR,
                                                 FigureRig::KneeR};

// Fast at first, then settling: 0.5 gives 0.75. The clamp lets callers pass a time that runs on
// past the end.
float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return 1 - (1 - t) * (1 - t);
}
float Wave(float t, float period, float offset = 0) { return std::sin(kTau * (t / period + offset)); }

// Sign conventions of the joints (left-handed axes, the figure faces +z):
// a positive pitch swings a hanging limb backwards and tips the upright
// torso forwards; a positive roll moves a hanging limb towards +x.
using Pose = FigureRig::Pose;
using J = FigureRig::Joint;

// The opposite roll signs carry both arms away from the body, and the negated elbow bends the
// forearms forwards. It overwrites the four joints whole, so a caller's own changes to them must
// follow the call.
void Arms(Pose& p, float leftPitch, float rightPitch, float elbow, float spread) {
  p.euler[J::ShoulderL] = {leftPitch, 0, -spread};
  p.euler[J::ShoulderR] = {rightPitch, 0, spread};
  p.euler[J::ElbowL] = {-elbow, 0, 0};
  p.euler[J::ElbowR] = {-elbow, 0, 0};
}

Pose Idle(int variant, float t) {
  Pose p;
  switch (variant) {
    case 1: {  // looks round
      const float look = std::sin(kTau * t / 4.5f);
      // Squaring the sine with its sign kept makes the head linger near the middle: at look 0.5
      // the yaw is 10 degrees, at 1 it is 40.
      p.euler[J::Head] = {4, 40 * look * std::abs(look), 0};
      p.euler[J::Spine] = {2, 10 * look, 0};
      Arms(p, 4, 4, 12, 8);
      p.euler[J::HipL] = {0, 0, -2};
      p.euler[J::HipR] = {0, 0, 2};
      break;
    }
    case 2: {  // bounces on the toes, ready to go
      // The absolute sine peaks twice a period, so a hop comes every 0.55 s and lifts the hips
      // from -0.02 to 0.015 while the knees straighten from 18 to 8 degrees.
      const float hop = std::abs(Wave(t, 1.1f));
      p.hipsOffset.y = 0.035f * hop - 0.02f;
      p.euler[J::Spine] = {8, 0, 0};
      Arms(p, -10 - 12 * hop, -10 - 12 * hop, 60, 14);
      p.euler[J::HipL] = {-8, 0, -3};
      p.euler[J::HipR] = {-8, 0, 3};
      p.euler[J::KneeL] = p.euler[J::KneeR] = {18 - 10 * hop, 0, 0};
      p.euler[J::FootL] = p.euler[J::FootR] = {-10 + 10 * hop, 0, 0};
      break;
    }
    default: {  // breathes, hands on the hips
      const float breath = Wave(t, 3.2f);
      p.euler[J::Spine] = {1.5f * breath, 0, 0};
      p.euler[J::Chest] = {-2 - 2 * breath, 0, 0};
      p.euler[J::Head] = {2 * breath, 0, 0};
      Arms(p, 6, 6, 70 + 4 * breath, 32);
      p.euler[J::HipL] = {0, 0, -4};
      p.euler[J::HipR] = {0, 0, 4};
      p.hipsOffset.y = -0.004f * (1 + breath);
      break;
    }
  }
  return p;
}

// One run cycle at phase (0..1) with intensity 0 (a jog) .. 1 (a sprint).
Pose Run(float phase, float k) {
  Pose p;
  const float a = kTau * phase;
  const float s = std::sin(a), c = std::cos(a);
  const float leg = 22 + 26 * k;  // thigh swing, degrees either way
  const float arm = 28 + 30 * k;
  // The left thigh is forward when s > 0; the swinging leg tucks its foot up.
  const float tuckL = std::max(0.0f, c), tuckR = std::max(0.0f, -c);
  p.euler[J::HipL] = {-leg * s - 8 * k, 0, -2};
  p.euler[J::HipR] = {leg * s - 8 * k, 0, 2};
  // A base bend, a tuck while the thigh swings forwards, and a little more while it trails. At
  // phase 0 and k = 1 the left knee bends 112 degrees and the right 12.
  p.euler[J::KneeL] = {12 + (45 + 55 * k) * tuckL + 15 * std::max(0.0f, -s), 0, 0};
  p.euler[J::KneeR] = {12 + (45 + 55 * k) * tuckR + 15 * std::max(0.0f, s), 0, 0};
  p.euler[J::FootL] = {-p.euler[J::HipL].x * 0.4f - 10 * tuckL, 0, 0};
  p.euler[J::FootR] = {-p.euler[J::HipR].x * 0.4f - 10 * tuckR, 0, 0};
  // Each arm swings against the leg on its side: s > 0 puts the left thigh forward and the left
  // arm back.
  Arms(p, arm * s, -arm * s, 75 + 10 * k, 10);
  p.euler[J::Spine] = {8 + 10 * k, -7 * s, 0};
  p.euler[J::Head] = {-6 - 8 * k, 6 * s, 0};
  p.euler[J::Hips] = {0, 6 * s, 0};
  // Highest in flight (legs apart), lowest as they pass each other.
  p.hipsOffset.y = (0.02f + 0.04f * k) * (std::abs(s) - 0.6f);
  return p;
}

// The launch: a dive at the pins, arms ahead, legs behind.
Pose Dive(float t, float legLength) {
  Pose p;
  // The dive is fully stretched after 0.25 s; from then on only the leg flutter moves.
  const float e = Ease(t / 0.25f);
  const float flutter = Wave(t, 0.5f);
  p.euler[J::Hips] = {72 * e, 0, 0};
  p.hipsOffset.y = -legLength * 0.45f * e;
  p.euler[J::Head] = {-45 * e, 0, 0};
  Arms(p, -165 * e, -165 * e, 5, 12 * e);
  p.euler[J::HipL] = {12 * e + 4 * flutter, 0, -3};
  p.euler[J::HipR] = {12 * e - 4 * flutter, 0, 3};
  p.euler[J::KneeL] = p.euler[J::KneeR] = {20 * e, 0, 0};
  p.euler[J::FootL] = p.euler[J::FootR] = {40 * e, 0, 0};
  return p;
}

Pose Swim(float t, float legLength) {
  Pose p;
  const float stroke = t / 1.2f;  // arm cycles
  p.euler[J::Hips] = {78, 0, 8 * std::sin(kTau * stroke)};
  p.hipsOffset.y = -legLength * 0.75f;
  p.euler[J::Head] = {-50, 25 * std::sin(kTau * stroke), 0};
  // Negative pitch lifts the arms forwards and over. The two arms stay half a turn apart: with l
  // at 270 the right one is at 90.
  const float l = std::fmod(stroke * 360.0f, 360.0f);
  p.euler[J::ShoulderL] = {-l, 0, -15};
  p.euler[J::ShoulderR] = {-std::fmod(l + 180, 360.0f), 0, 15};
  p.euler[J::ElbowL] = p.euler[J::ElbowR] = {-20, 0, 0};
  const float kick = 18 * Wave(t, 0.35f);
  p.euler[J::HipL] = {kick, 0, 0};
  p.euler[J::HipR] = {-kick, 0, 0};
  p.euler[J::KneeL] = p.euler[J::KneeR] = {15, 0, 0};
  p.euler[J::FootL] = p.euler[J::FootR] = {50, 0, 0};
  return p;
}

Pose Fall(int variant, float t, float legLength) {
  Pose p;
  // The body is down at 0.55 s, just when the rebound starts; 0.05 s later land is about 0.027,
  // and it fades out within a fraction of a second.
  const float e = Ease(t / 0.55f);
  // A small rebound as the body lands.
  const float land = t > 0.55f ? 0.04f * std::exp(-(t - 0.55f) * 8) * std::sin((t - 0.55f) * 30) : 0;
  if (variant == 1) {  // backwards, onto the back
    p.euler[J::Hips] = {-82 * e, 0, 0};
    p.hipsOffset = {0, -legLength * 0.72f * e + land, -0.1f * e};
    p.euler[J::Head] = {30 * e, 0, 0};
    Arms(p, -30 * e, -30 * e, 20, 75 * e);
    p.euler[J::HipL] = {-35 * e, 0, -10 * e};
    p.euler[J::HipR] = {-20 * e, 0, 10 * e};
    p.euler[J::KneeL] = {50 * e, 0, 0};
    p.euler[J::KneeR] = {25 * e, 0, 0};
  } else {  // trips forwards, face down
    p.euler[J::Hips] = {84 * e, 0, 0};
    p.hipsOffset = {0, -legLength * 0.75f * e + land, 0.15f * e};
    p.euler[J::Head] = {-40 * e, 0, 0};
    Arms(p, -140 * e, -140 * e, 25, 40 * e);
    p.euler[J::HipL] = {10 * e, 0, -8 * e};
    p.euler[J::HipR] = {18 * e, 0, 8 * e};
    p.euler[J::KneeL] = {40 * e, 0, 0};
    p.euler[J::KneeR] = {70 * e, 0, 0};
    p.euler[J::FootL] = p.euler[J::FootR] = {30 * e, 0, 0};
  }
  return p;
}

Pose Dance(int variant, float t) {
  Pose p;
  const float beat = 0.5f;  // seconds a beat
  const float s = Wave(t, 2 * beat);
  // One wave lasts two beats, but its absolute value peaks once a beat, so the knees dip every 0.5
  // s.
  const float bounce = std::abs(Wave(t, 2 * beat));
  p.hipsOffset.y = -0.03f * bounce;
  p.euler[J::KneeL] = p.euler[J::KneeR] = {20 * bounce, 0, 0};
  p.euler[J::HipL] = {-10 * bounce, 0, -4};
  p.euler[J::HipR] = {-10 * bounce, 0, 4};
  if (variant % 2 == 1) {  // arms up, waving side to side
    p.euler[J::Hips] = {0, 0, 6 * s};
    p.euler[J::Spine] = {0, 0, -10 * s};
    p.euler[J::ShoulderL] = {0, 0, -150 - 15 * s};
    p.euler[J::ShoulderR] = {0, 0, 150 - 15 * s};
    p.euler[J::ElbowL] = {0, 0, -20 * s};
    p.euler[J::ElbowR] = {0, 0, -20 * s};
    p.euler[J::Head] = {0, 0, 10 * s};
  } else {  // pumps a fist in the air, turning with the beat
    // Keeps only the positive half of the wave, so the fist goes up once every two beats.
    const float pump = std::max(0.0f, s);
    p.euler[J::Hips] = {0, 20 * s, 0};
    p.euler[J::ShoulderR] = {-150 - 20 * pump, 0, 20};
    p.euler[J::ElbowR] = {-40 * pump, 0, 0};
    Arms(p, 20, p.euler[J::ShoulderR].x, 0, 0);
    p.euler[J::ShoulderL] = {10, 0, -40};
    p.euler[J::ElbowL] = {-90, 0, 0};
    p.euler[J::ElbowR] = {-40 * pump, 0, 0};
    p.euler[J::Head] = {-10 * pump, 15 * s, 0};
  }
  return p;
}
}  // namespace

const char* FigureRig::JointName(int joint) { return joint >= 0 && joint < kJointCount ? kJointNames[joint] : ""; }

GameObject* FigureRig::JointObject(int joint) const {
  return joint >= 0 && joint < kJointCount ? joints_[static_cast<size_t>(joint)].get() : nullptr;
}

// Relative to the parent joint. Chest and neck each rise half the torso, so the neck sits a full
// torso above the hips; the shoulders hang from the chest too and end up shoulderDrop below the
// neck.
Vector3 FigureRig::RestPosition(int joint) const {
  const FigureBuild& b = build;
  switch (joint) {
    case Hips:
      return {0, b.LegLength(), 0};
    case Spine:
      return {0, 0, 0};
    case Chest:
      return {0, b.torso * 0.5f, 0};
    case Neck:
      return {0, b.torso * 0.5f, 0};
    case Head:
      return {0, b.neck, 0};
    case ShoulderL:
      return {-b.shoulderWidth / 2, b.torso * 0.5f - b.shoulderDrop, 0};
    case ShoulderR:
      return {b.shoulderWidth / 2, b.torso * 0.5f - b.shoulderDrop, 0};
    case ElbowL:
    case ElbowR:
      return {0, -b.upperArm, 0};
    case HandL:
    case HandR:
      return {0, -b.lowerArm, 0};
    case HipL:
      return {-b.hipWidth / 2, 0, 0};
    case HipR:
      return {b.hipWidth / 2, 0, 0};
    case KneeL:
    case KneeR:
      return {0, -b.upperLeg, 0};
    case FootL:
    case FootR:
      return {0, -b.lowerLeg, 0};
    default:
      return {0, 0, 0};
  }
}

// Filled slots are kept, so a repeated call only fills gaps. A child already bearing the name is
// adopted where it stands; only a joint created here gets the rest position and rotation.
void FigureRig::BuildJoints() {
  for (int j = 0; j < kJointCount; ++j) {
    auto& slot = joints_[static_cast<size_t>(j)];
    if (slot) continue;
    Transform& parent = kParent[j] < 0 ? transform() : joints_[static_cast<size_t>(kParent[j])]->transform();
    Transform* found = nullptr;
    for (Transform* c : parent.children())
      if (c->gameObject().name() == kJointNames[j] && !c->gameObject().destroyRequested()) found = c;
    if (!found) {
      GameObject* g = GameObject::Create(kJointNames[j]);
      found = &g->transform();
      found->SetParent(&parent, false);
      found->SetLocalPosition(RestPosition(j));
      found->SetLocalRotation(Quat::identity);
    }
    slot = &found->gameObject();
  }
}

void FigureRig::Awake() {
  BuildJoints();
  current_ = from_ = Evaluate(clip_, variant_, 0);
}

Animator* FigureRig::FindAnimator() const {
  if (Animator* a = GetComponent<Animator>()) return a;
  return GetComponentInChildren<Animator>();
}

// Restarts even when the clip stays the same, so a second Dance trigger begins again at time 0.
void FigureRig::Switch(const std::string& clip, int variant) {
  // Cross from wherever the figure is now, mid-blend included.
  from_ = current_;
  blend_ = 0;
  clip_ = clip;
  variant_ = variant;
  clipTime_ = 0;
}

bool FigureRig::Committed() const {
  // A launch, a swim or a fall plays out: the turn is over for this figure.
  return clip_ == "Atk" || clip_ == "Swim" || clip_ == "Fall";
}

void FigureRig::TakeTriggers(Animator& a) {
  // Hashed once: this runs every frame.
  static const int kFall = Animator::StringToHash("Fall"), kSwim = Animator::StringToHash("Swim"),
                   kAtk = Animator::StringToHash("Atk"), kDance = Animator::StringToHash("Dance"),
                   kMove = Animator::StringToHash("Move"), kIdle = Animator::StringToHash("Idle"),
                   kSpeed = Animator::StringToHash("Speed");
  // Rounds the float parameter and clamps it to the count: 1.6 with a count of 2 rounds to 2 and
  // becomes 1. Without a positive count, just negatives are raised to 0.
  auto variantOf = [&](const char* param, const char* count) {
    const int n = a.GetInteger(Animator::StringToHash(count));
    const int v = static_cast<int>(std::lround(a.GetFloat(Animator::StringToHash(param))));
    return n > 0 ? std::clamp(v, 0, n - 1) : std::max(v, 0);
  };
  // A fall or a swim outranks everything set in the same frame.
  if (a.ConsumeTrigger(kFall))
    Switch("Fall", variantOf("FallType", "FallCount"));
  else if (a.ConsumeTrigger(kSwim))
    Switch("Swim", 0);
  else if (a.ConsumeTrigger(kAtk))
    Switch("Atk", 0);
  else if (a.ConsumeTrigger(kDance))
    Switch("Dance", std::max(0, a.GetInteger(Animator::StringToHash("DanceID"))));
  else if (a.ConsumeTrigger(kMove)) {
    // Move is consumed but changes nothing during a run, so a repeated trigger doesn't restart the
    // blend.
    if (clip_ != "Run" && !Committed()) Switch("Run", 0);
  } else if (a.ConsumeTrigger(kIdle)) {
    if (!Committed()) Switch("Idle", variantOf("IdleType", "IdleCount"));
  }
  cadence_ = a.GetFloat(kSpeed);
}

FigureRig::Pose FigureRig::Evaluate(const std::string& clip, int variant, float t) const {
  const float legs = build.LegLength();
  // Run ignores t and follows the distance-driven phase. Intensity rises from 0 at speed 2 to 1 at
  // speed 9; 5.5 gives 0.5.
  if (clip == "Run") return Run(runPhase_, std::clamp((groundSpeed_ - 2) / 7, 0.0f, 1.0f));
  if (clip == "Atk") return Dive(t, legs);
  if (clip == "Swim") return Swim(t, legs);
  if (clip == "Fall") return Fall(variant, t, legs);
  if (clip == "Dance") return Dance(variant, t);
  return Idle(variant, t);
}

// Triggers come first so that a new clip takes effect in the same frame. With dt 0 the joints are
// still posed, but the clip doesn't advance.
void FigureRig::Animate(float dt) {
  if (Animator* a = FindAnimator()) TakeTriggers(*a);
  const Vector3 here = transform().position();
  // The first call has no earlier position to compare, and a zero dt would divide by zero.
  if (havePosition_ && dt > 0) {
    const Vector3 step = here - lastPosition_;
    const float speed = std::sqrt(step.x * step.x + step.z * step.z) / dt;
    // Smooths out jitter: a 0.02 s frame closes a fifth of the gap, and the cap stops frames over
    // 0.1 s from overshooting.
    groundSpeed_ += (speed - groundSpeed_) * std::min(1.0f, dt * 10);
  }
  lastPosition_ = here;
  havePosition_ = true;

  clipTime_ += dt;
  if (clip_ == "Run") {
    // The cycle follows the ground covered, so the feet keep up at every speed;
    // a held boost quickens it.
    const float stride = strideLength > 0 ? strideLength : build.LegLength() * 3.4f;
    const float quick = cadence_ >= 2 ? boostCadence : 1.0f;
    // Cycles per second, at least 1.2 before the boost so that a slow figure still moves its legs:
    // stride 3 gives 2 at speed 6 and 1.2 at speed 1.
    const float rate = std::max(groundSpeed_ / stride, 1.2f) * quick;
    runPhase_ = std::fmod(runPhase_ + rate * dt, 1.0f);
  }
  blend_ = blendTime > 0 ? std::min(1.0f, blend_ + dt / blendTime) : 1.0f;
  const Pose target = Evaluate(clip_, variant_, clipTime_);
  const float w = Ease(blend_);
  // Mixes plain degrees, with no shortest-way rule: halfway from 0 to -165 is -82.5.
  for (size_t i = 0; i < kJointCount; ++i) current_.euler[i] = from_.euler[i] + (target.euler[i] - from_.euler[i]) * w;
  current_.hipsOffset = from_.hipsOffset + (target.hipsOffset - from_.hipsOffset) * w;
  for (int j = 0; j < kJointCount; ++j) {
    GameObject* g = JointObject(j);
    if (!g) continue;
    g->transform().SetLocalRotation(Quat::Euler(current_.euler[static_cast<size_t>(j)]));
    // The other joints only turn, which keeps the limb lengths fixed; the hips alone carry the
    // body's shift.
    if (j == Hips) g->transform().SetLocalPosition(RestPosition(Hips) + current_.hipsOffset);
  }
}

void FigureRig::LateUpdate() { Animate(Time::deltaTime()); }

void FigureBuild::Reflect(strikeline::TypeBuilder<FigureBuild>& t) {
  t.Field("upperLeg", &FigureBuild::upperLeg)
      .Field("lowerLeg", &FigureBuild::lowerLeg)
      .Field("ankle", &FigureBuild::ankle)
      .Field("hipWidth", &FigureBuild::hipWidth)
      .Field("torso", &FigureBuild::torso)
      .Field("shoulderWidth", &FigureBuild::shoulderWidth)
      .Field("shoulderDrop", &FigureBuild::shoulderDrop)
      .Field("neck", &FigureBuild::neck)
      .Field("upperArm", &FigureBuild::upperArm)
      .Field("lowerArm", &FigureBuild::lowerArm);
}

// Registers the tuning values; clip, blend and phase are left out as running state.
void FigureRig::Reflect(strikeline::TypeBuilder<FigureRig>& t) {
  t.Field("build", &FigureRig::build)
      .Field("blendTime", &FigureRig::blendTime)
      .Field("strideLength", &FigureRig::strideLength)
      .Field("boostCadence", &FigureRig::boostCadence);
}
