// The character's skeleton and its clips. The rig makes the common joint
// hierarchy below its object from the form's proportions and, every frame,
// poses the joints from the state of the model's animator:
//
//   Hips ─ Spine ─ Chest ─ Neck ─ Head
//     │              ├─ Shoulder.L ─ Elbow.L ─ Hand.L
//     │              └─ Shoulder.R ─ Elbow.R ─ Hand.R
//     ├─ Hip.L ─ Knee.L ─ Foot.L
//     └─ Hip.R ─ Knee.R ─ Foot.R
//
// Hips stands at the leg's full length above the ground; each limb joint
// hangs below the one before it by that segment's length. The triggers
// "Idle" (by "IdleType"), "Move" (the run, quicker with "Speed" and with the
// ground speed), "Atk" (the launch dive), "Swim", "Fall" (by "FallType") and
// "Dance" (by "DanceID") switch clips, blended over `blendTime`; once a
// launch, a swim or a fall has begun, "Idle" and "Move" no longer interrupt it.
//
// Authored on a form's model as
//   {"type": "FigureRig", "build": {"upperLeg": 0.3, "lowerLeg": 0.28, "torso": 0.42, ...}}
// with any proportion left out at its default; the form's SkinnedMeshRenderer
// hangs its parts on the joints by name.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace strikeline {
class Animator;
class GameObject;
}  // namespace strikeline

// Body proportions in metres.
struct FigureBuild {
  STRIKELINE_RECORD(FigureBuild)
 public:
  float upperLeg = 0.3f;
  float lowerLeg = 0.28f;
  float ankle = 0.07f;  // height of the ankle joint above the sole
  float hipWidth = 0.18f;
  float torso = 0.42f;  // hips to the base of the neck
  float shoulderWidth = 0.36f;
  float shoulderDrop = 0.05f;  // shoulders below the base of the neck
  float neck = 0.07f;
  float upperArm = 0.24f;
  float lowerArm = 0.22f;

  float LegLength() const { return upperLeg + lowerLeg + ankle; }

  static void Reflect(strikeline::TypeBuilder<FigureBuild>& t);
};

class FigureRig : public strikeline::Behaviour {
  STRIKELINE_TYPE(FigureRig)
 public:
  enum Joint {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    ShoulderL,
    ElbowL,
    HandL,
    ShoulderR,
    ElbowR,
    HandR,
    HipL,
    KneeL,
    FootL,
    HipR,
    KneeR,
    FootR,
    kJointCount
  };
  static const char* JointName(int joint);

  FigureBuild build;
  float blendTime = 0.15f;     // seconds to cross from one clip to the next
  float strideLength = 0;      // metres per run cycle; 0: from the leg's length
  float boostCadence = 1.35f;  // the run's quickening at "Speed" 2

  // The clip being played: "Idle", "Run", "Atk", "Swim", "Fall", "Dance".
  const std::string& clip() const { return clip_; }
  int variant() const { return variant_; }
  // Seconds into the clip, and the run's cycle position (0..1).
  float clipTime() const { return clipTime_; }
  float runPhase() const { return runPhase_; }
  float groundSpeed() const { return groundSpeed_; }
  // The joint object, once made (null before Awake).
  strikeline::GameObject* JointObject(int joint) const;

  // Makes the joints that are missing (a copy of a built figure keeps its own).
  void BuildJoints();
  // Advances the clips by dt seconds and poses the joints.
  void Animate(float dt);

  void Awake() override;
  void LateUpdate() override;

  static void Reflect(strikeline::TypeBuilder<FigureRig>& t);

  struct Pose {
    std::array<strikeline::Vector3, kJointCount> euler{};  // degrees, local
    strikeline::Vector3 hipsOffset{0};                     // from the rest position
  };

 private:
  strikeline::Animator* FindAnimator() const;
  void TakeTriggers(strikeline::Animator& a);
  bool Committed() const;
  void Switch(const std::string& clip, int variant);
  Pose Evaluate(const std::string& clip, int variant, float t) const;
  strikeline::Vector3 RestPosition(int joint) const;

  std::array<strikeline::Ref<strikeline::GameObject>, kJointCount> joints_{};
  std::string clip_ = "Idle";
  int variant_ = 0;
  float clipTime_ = 0;
  float runPhase_ = 0;
  float groundSpeed_ = 0;
  float cadence_ = 1;  // "Speed" as last read
  bool havePosition_ = false;
  strikeline::Vector3 lastPosition_{0};
  Pose from_{};     // the pose being left
  Pose current_{};  // the pose last shown
  float blend_ = 1;
};
