// The pins' fall test, the water rule, the swing heading rules and the
// speed-up highlight, each on a few objects of their own.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "gameplay/Bowling.h"
#include "gameplay/EndArea.h"
#include "gameplay/Floating.h"
#include "gameplay/GameManager.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/Rotation.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/SwingBoundaries.h"
#include "gameplay/SwingController.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/Water.h"

using namespace strikeline;

namespace {
// The runtime is a member, so it is built before SetUp registers the types, and gtest gives each
// test a new fixture and with it a new world.
class LanePiecesTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }

  // A shipped pin hanging still in the air at a tilt about x.
  Bowling* PinAt(float tiltDegrees) {
    auto* tmpl = Resources::Load<GameObject>("Pins/Pin");
    EXPECT_NE(tmpl, nullptr);
    GameObject* pin = Instantiate(*tmpl, {0, 5, 0}, Quat::Euler(tiltDegrees, 0, 0));
    // Falling would give the pin a speed of its own, and the cases with speed 0 are there to test
    // the tilt alone.
    pin->GetComponent<Rigidbody>()->useGravity = false;
    return pin->GetComponent<Bowling>();
  }
  Runtime rt;
};
}  // namespace

// Each pair of cases brackets one limit while the other figure stays 0: a tilt of 40 falls and 30
// stands, a speed of 2.5 falls and 1.5 stands.
TEST_F(LanePiecesTest, APinFallsByTiltOrSpeedAndReportsItOnce) {
  struct Case {
    float tilt, speed;
    bool fallen;
  } cases[] = {{40, 0, true}, {30, 0, false}, {0, 2.5f, true}, {0, 1.5f, false}};
  for (const Case& c : cases) {
    Bowling* pin = PinAt(c.tilt);
    int reports = 0;
    // The callback holds references to this round's locals, so the pin is destroyed, and a frame
    // run, before the round ends.
    pin->onHit = [&](Bowling* b) {
      EXPECT_EQ(b, pin);
      ++reports;
    };
    if (c.speed > 0) {
      pin->Rigidbody()->WakeUp();
      pin->Rigidbody()->SetVelocity({0, 0, c.speed});
    }
    rt.StepFrames(3);
    EXPECT_EQ(reports, c.fallen ? 1 : 0) << "tilt " << c.tilt << ", speed " << c.speed;
    EXPECT_EQ(pin->hit, c.fallen);
    if (c.fallen) {
      // 60 degrees is well past the 40 that counts as a fall, so a pin that was still being tested
      // would raise the count to 2.
      pin->transform().SetRotation(Quat::Euler(60, 0, 0));
      rt.StepFrames(2);
      EXPECT_EQ(reports, 1) << "a fallen pin never reports again";
    }
    Destroy(&pin->gameObject());
    rt.StepFrames(1);
  }
}

TEST_F(LanePiecesTest, WaterFloatsThePropsAndMakesTheCharacterSwimOnEveryEntry) {
  GameObject* water = GameObject::Create("Water");
  // The box is 2 high, so about the origin it reaches from y = -1 to y = 1. The character's places
  // at y = 5 and y = 10 are outside it, and y = 0 is inside.
  auto* box = water->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {4, 2, 4};
  water->AddComponent<Water>();

  auto* tmpl = Resources::Load<GameObject>("Characters/MainCharacter");
  ASSERT_NE(tmpl, nullptr);
  GameObject* object = Instantiate(*tmpl, {0, 5, 0}, Quat::identity);
  auto* character = object->GetComponent<MainCharacter>();
  auto* floating = object->GetComponent<Floating>();
  ASSERT_NE(floating, nullptr);
  EXPECT_FALSE(floating->enabled()) << "buoyancy waits for the water";
  auto* body = object->GetComponent<Rigidbody>();
  body->useGravity = false;
  Animator* animator = character->animatorHandler->Animator();
  ASSERT_NE(animator, nullptr);
  const int swim = Animator::StringToHash("Swim");

  // The trigger count adds up over the rounds, so it must read 1 and then 2. Moving the body out
  // to y = 10 at the end of a round is what makes the next move a new entry; without it the second
  // round would find the character still in the water.
  for (int entry = 1; entry <= 2; ++entry) {
    body->SetPosition({0, 0, 0});
    rt.StepFrames(3);
    EXPECT_TRUE(floating->enabled()) << entry;
    EXPECT_EQ(animator->TriggerCount(swim), entry) << "the swim trigger fires on every entry";
    body->SetPosition({0, 10, 0});
    rt.StepFrames(3);
  }

  // The prop has no MainCharacter and is left at the origin, inside the water, so its buoyancy
  // must come on without the character's part of the rule. The loop has left the character at y =
  // 10, out of the way.
  GameObject* prop = GameObject::Create("Prop");
  prop->AddComponent<Rigidbody>()->useGravity = false;
  prop->AddComponent<BoxCollider>();
  auto* propFloat = prop->AddComponent<Floating>();
  EXPECT_FALSE(propFloat->enabled());
  rt.StepFrames(3);
  EXPECT_TRUE(propFloat->enabled()) << "whatever with buoyancy floats";
}

TEST_F(LanePiecesTest, BuoyancyLiftsBelowTheLineAndNotAtItsTop) {
  GameObject* prop = GameObject::Create("Prop");
  auto* body = prop->AddComponent<Rigidbody>();
  body->useGravity = false;
  auto* floating = prop->AddComponent<Floating>();
  // The expected factors follow 1 - (y - waterLevel) / floatHeight: at y = 4 it is 1, at y = 6 it
  // is 1 - 2/2 = 0, and at y = 3 it is 1 + 1/2 = 1.5.
  floating->waterLevel = 4;
  floating->floatHeight = 2;
  // No water is present here to switch the buoyancy on, so the test does it.
  floating->SetEnabled(true);
  struct Case {
    float y, factor;
  } cases[] = {{4, 1}, {6, 0}, {3, 1.5f}};
  for (const Case& c : cases) {
    body->SetPosition({0, c.y, 0});
    body->SetVelocity({0, 0, 0});
    // Called by hand and without stepping the runtime, so the factor and the lift belong to
    // exactly the height and the zero velocity just set.
    floating->FixedUpdate();
    EXPECT_FLOAT_EQ(floating->forceFactor, c.factor) << c.y;
    // At the top of the range the factor alone is checked. Below it the lift is gravity times the
    // factor, for instance 9.81 * 1.5 = 14.715 at y = 3.
    if (c.factor > 0) {
      EXPECT_NEAR(floating->upLift.y, 9.81f * c.factor, 1e-3) << c.y;
    }
  }
}

namespace {
// Boundaries with markers at the given x, 10 m ahead of the start point.
SwingBoundaries* MakeBoundaries(float ol, float il, float ir, float orr) {
  // The angles are seen from the start point to each marker. The start stands 0.5 higher than the
  // markers, yet the angle expected for x = 4 is the flat one, atan(4 / 10) = 21.80 degrees, so
  // height must not count.
  GameObject* g = GameObject::Create("SwingBoundaries");
  auto* b = g->AddComponent<SwingBoundaries>();
  auto marker = [&](float x) {
    GameObject* m = GameObject::Create("Marker");
    m->transform().SetPosition({x, 0, 10});
    return &m->transform();
  };
  b->outterLeft = marker(ol);
  b->innerLeft = marker(il);
  b->innerRight = marker(ir);
  b->outterRight = marker(orr);
  GameObject* start = GameObject::Create("Start");
  start->transform().SetPosition({0, 0.5f, 0});
  b->SetStartPoint(&start->transform());
  return b;
}
}  // namespace

TEST_F(LanePiecesTest, SwingHeadingRules) {
  const Range swing{-60, 60}, safe{-20, 20};
  SwingBoundaries* b = MakeBoundaries(-4, -1, 1, 4);
  // The table below takes its expected headings from these same angles, so a sign and a value are
  // pinned down first; otherwise wrong angles could agree with themselves.
  EXPECT_LT(b->InnerLeftAngle(), 0);
  EXPECT_NEAR(b->OutterRightAngle(), 21.8014f, 1e-3);
  // Rolls above 180 are read as negative: 340 is -20 and 300 is -60. The heading is against the
  // roll. Without boundaries it grows evenly within the safe range, up to 1.5 at its ends (10 / 20
  // * 1.5 = 0.75 for a roll of -10), and is a flat 3 outside. With boundaries the ends of the safe
  // range lead to the inner markers and the ends of the swing to the outer ones.
  struct Case {
    const char* name;
    float roll;
    bool boundaries;
    float heading;
  } cases[] = {
      {"350 reads as -10", 350, false, 0.75f},
      {"safe max, no boundaries", 20, false, -1.5f},
      {"safe min counts as safe", -20, false, 1.5f},
      {"outside, positive roll", 40, false, -3},
      {"outside, negative roll", 320, false, 3},
      {"safe min with boundaries", 340, true, -b->InnerLeftAngle()},
      {"safe max with boundaries", 20, true, -b->InnerRightAngle()},
      {"swing min with boundaries", 300, true, -b->OutterLeftAngle()},
      {"swing max with boundaries", 60, true, -b->OutterRightAngle()},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SwingController::HeadingFor(c.roll, swing, safe, c.boundaries ? b : nullptr), c.heading, 1e-4)
        << c.name;
}

TEST_F(LanePiecesTest, SpeedUpHighlightFollowsTheBoostedCharacter) {
  GameObject* zone = GameObject::Create("SpeedUpZone");
  GameObject* body = GameObject::Create("Body");
  body->transform().SetParent(&zone->transform());
  body->transform().SetPosition({0, 0, 10});
  body->transform().SetLocalScale({2, 1, 1});
  GameObject* highlight = GameObject::Create("Highlight");
  highlight->transform().SetParent(&body->transform());
  // The zone is off while the component is added and its two transforms are set, so it comes on
  // with everything in place. The length is read straight after that, with no frame run in
  // between.
  zone->SetActive(false);
  auto* speedUp = zone->AddComponent<SpeedUpZone>();
  speedUp->body = &body->transform();
  speedUp->bodyHighlight = &highlight->transform();
  zone->SetActive(true);
  // The body's x scale of 2 gives twice the unit length.
  EXPECT_NEAR(speedUp->maxLength, 2 * SpeedUpZone::length, 1e-5);

  auto* character = GameObject::Create("Character")->AddComponent<MainCharacter>();
  // z = 12 is already past the body's place at z = 10, so it is the missing boost that keeps the
  // scale at 0.
  character->transform().SetPosition({0, 0, 12});
  speedUp->UpdateHighlight(character);
  EXPECT_EQ(speedUp->HighlightScale(), 0) << "nothing before the boost";

  character->BoostSpeed();
  // The scale is the distance past z = 10 over maxLength, held between 0 and 1: z = 8 is short of
  // the body and gives 0, one length past it gives length / (2 * length) = 0.5, and z = 30 gives
  // the full 1.
  struct Case {
    float z, scale;
  } cases[] = {{8, 0}, {10 + SpeedUpZone::length, 0.5f}, {30, 1}};
  for (const Case& c : cases) {
    character->transform().SetPosition({0, 0, c.z});
    speedUp->UpdateHighlight(character);
    EXPECT_NEAR(speedUp->HighlightScale(), c.scale, 1e-5) << c.z;
    EXPECT_NEAR(highlight->transform().localScale().x, c.scale, 1e-5) << c.z;
  }
}

TEST_F(LanePiecesTest, TheRunKeepsToItsTopSpeedAndTheEndAreaEndsTheTurn) {
  // Set before the scene is loaded, so that the game starts on this level.
  UserSaveData::Ins()->level = 6;  // a lane with an end area
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  GameManager* gm = FindObjectOfType<GameManager>();
  ASSERT_NE(gm, nullptr);
  rt.Step();
  gm->Play(0);
  MainCharacter* c = gm->MainCharacter();
  float fastest = 0;
  for (int i = 0; i < 50; ++i) {
    rt.Step();
    fastest = std::max(fastest, c->Rigidbody()->speed());
  }
  // The clamp runs before the step adds that step's push, so the run reads
  // at most one push above its top speed.
  const float onePush = c->speed * c->acceleration * 0.02f;
  // Without this lower bound a character that hardly moved would pass the check on the top speed.
  EXPECT_GT(fastest, c->speed - 0.01f);
  EXPECT_LE(fastest, c->speed + onePush) << "the clamp holds the run at its top speed";
  // The turn must still be going here, or the check after the move would prove nothing about the
  // end area.
  EXPECT_FALSE(gm->End());

  EndArea* end = gm->levelMap->GetComponentInChildren<EndArea>();
  ASSERT_NE(end, nullptr);
  // The body is put just above the end area instead of running there, and the frames after it let
  // the contact be noticed.
  c->Rigidbody()->SetPosition(end->transform().position() + Vector3(0, 0.1f, 0));
  rt.StepFrames(3);
  EXPECT_TRUE(gm->End()) << "reaching the end area ends the turn";
}

TEST_F(LanePiecesTest, RotationTurnsAboutLocalXThenYThenZ) {
  GameObject* g = GameObject::Create("Spinner");
  auto* r = g->AddComponent<Rotation>();
  r->m_Speed = 60;
  // All three axes turn together because the order shows only in a combined turn; about a single
  // axis any order gives the same rotation.
  r->isRotateX = r->isRotateY = r->isRotateZ = true;
  rt.Step();
  // One step turns each axis by the speed times the frame's length. In the product below, each
  // later turn is about an axis already turned by the ones before it, so swapping the factors
  // would give another rotation.
  const float a = 60 * Runtime::kHeadlessFrame;
  const Quaternion want = Quat::Euler(a, 0, 0) * Quat::Euler(0, a, 0) * Quat::Euler(0, 0, a);
  EXPECT_NEAR(Quat::Angle(g->transform().localRotation(), want), 0, 1e-3);
}
