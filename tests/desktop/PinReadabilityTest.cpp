// How the pins read on a render of the aiming view (the measure behind
// `levels validate --render`): white pins on a dark lane stand out, pins in
// the lane's own colour do not, and a gem set in front of a pin hides it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameTypes.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/PinReadability.h"
#include "app/desktop/Screenshot.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/Bowling.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "support/TempDataDir.h"
#include "support/WindowInput.h"

using namespace strikeline;

namespace {

constexpr int kW = 540, kH = 960;

// Reaches the renderers through the children search, so a model built of several meshes is
// coloured as a whole. The diffuse texture is emptied too, leaving the given colour without a
// texture over it.
void Paint(GameObject& object, Color color) {
  for (MeshRenderer* r : object.GetComponentsInChildren<MeshRenderer>()) {
    r->material.SetColor(color);
    r->material.SetTexture(Material::kDiffuse, std::string());
  }
}

// Looks at the direct children of the level map only and throws when none is called Lane, so a
// case stops there instead of measuring an unpainted scene.
GameObject& Lane(GameManager& gm) {
  for (Transform* child : gm.levelMap->transform().children())
    if (child->gameObject().name() == "Lane") return child->gameObject();
  throw std::runtime_error("the level has no Lane");
}

// One scene to measure: change alters the loaded level before the pins are read, expect then
// checks a single reading, the one with the most open pixels.
struct Case {
  const char* name;
  std::function<void(GameManager&)> change;
  std::function<void(const desktop::PinReading&)> expect;
};

}  // namespace

TEST(PinReadabilityTest, PinsStandOutOrHideAsTheirSceneMakesThem) {
  STRIKELINE_SKIP_WITHOUT_DISPLAY();
  const Color laneColour{0.45f, 0.2f, 0.5f, 1};
  // Shared by reference between the third case's two lambdas: change writes the name, expect
  // compares it later. It has to outlive the loop that calls them.
  std::string hiddenPin;  // the nearest pin, which the gem is set in front of
  const Case cases[] = {
      {"white pins on a dark lane",
       [](GameManager& gm) {
         Paint(Lane(gm), {0.12f, 0.12f, 0.14f, 1});
         for (auto& pin : gm.bowlings) Paint(pin->gameObject(), {1, 1, 1, 1});
       },
       [](const desktop::PinReading& pin) {
         EXPECT_GT(pin.differenceBelow, 20);
         EXPECT_GT(pin.Difference(), 10);
         EXPECT_EQ(pin.HiddenShare(), 0);
       }},
      {"pins in the lane's own colour",
       [&](GameManager& gm) {
         Paint(Lane(gm), laneColour);
         for (auto& pin : gm.bowlings) Paint(pin->gameObject(), laneColour);
       },
       [](const desktop::PinReading& pin) {
         // The bounds leave a gap between the cases: the same colour must stay under 10, while
         // white on dark must exceed 20.
         EXPECT_GT(pin.differenceBelow, 0);
         EXPECT_LT(pin.differenceBelow, 10);
       }},
      {"a big gem halfway between the eye and the first pin",
       [&](GameManager& gm) {
         const Vector3 eye = Camera::main()->transform().position();
         Bowling* nearest = gm.bowlings.front().get();
         for (auto& b : gm.bowlings)
           if (Vec3::Distance(b->transform().position(), eye) < Vec3::Distance(nearest->transform().position(), eye))
             nearest = b.get();
         hiddenPin = nearest->gameObject().name();
         Transform& pin = nearest->transform();
         auto* gem = Instantiate(*Resources::Load<GameObject>("Pins/Diamond"));
         // Halfway from the eye to a point 0.3 above the pin's origin, then lowered by 0.6. With
         // an eye at height 2 and a pin at 0, the midpoint is 1.15 and the gem sits at 0.55.
         gem->transform().SetPosition(Vec3::Lerp(eye, pin.position() + Vector3{0, 0.3f, 0}, 0.5f) -
                                      Vector3{0, 0.6f, 0});
         gem->transform().SetLocalScale(Vector3{3});
       },
       [&](const desktop::PinReading& pin) {
         EXPECT_EQ(pin.name, hiddenPin);
         EXPECT_GT(pin.HiddenShare(), 0.25f);
         EXPECT_NE(pin.hiddenBy.find("Gem"), std::string::npos) << pin.hiddenBy;
       }},
  };
  desktop::FrameRecorder recorder(kW, kH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the runtime, so it is destroyed after it.
    test::TempDataDir data;
    Runtime rt;
    RegisterGameTypes();
    Camera::SetScreenSize(kW, kH);
    // The save is set before the scene loads, so that the level starts from these values.
    UserSaveData::Ins()->haveTutorial = false;
    UserSaveData::Ins()->level = 2;
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    rt.StepFrames(2);
    ViewManager::Ins()->Show("Ingame");
    rt.StepSeconds(3);  // the intro has handed over to the aim
    auto* gm = FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    c.change(*gm);
    // Steps one frame between the change and the reading, so the altered scene has been through an
    // update.
    rt.StepFrames(1);
    const auto pins = desktop::ReadPins(rt, recorder);
    ASSERT_EQ(pins.size(), gm->bowlings.size());
    // The pins behind it show a sliver, the front one (the most) its whole self.
    const desktop::PinReading* front = &pins.front();
    // The strict comparison keeps the earlier pin on a tie.
    for (const desktop::PinReading& pin : pins)
      if (pin.openPixels > front->openPixels) front = &pin;
    SCOPED_TRACE(front->name);
    c.expect(*front);
  }
}
