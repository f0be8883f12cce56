// A picked-up diamond's gem jumps to the diamond counter on the screen, then hides.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Diamond.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/screens/CoinUpdator.h"

using namespace strikeline;

TEST(DiamondJumpTest, TheGemJumpsToTheCounterThenHides) {
  RegisterGameTypes();
  Runtime rt;
  GameObject* cam = GameObject::Create("Camera");
  cam->transform().SetPosition({0, 4, -6});
  cam->transform().SetRotation(Quat::Euler(20, 0, 0));
  Camera* camera = cam->AddComponent<Camera>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* counter = GameObject::Create("Diamonds");
  counter->transform().SetParent(&canvas->transform(), false);
  auto* rect = counter->AddComponent<RectTransform>();
  // Anchored to the middle of the top edge, so y = -130 places the counter 130 units below it.
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->anchoredPosition = {0, -130};
  counter->AddComponent<CoinUpdator>();

  auto* tmpl = Resources::Load<GameObject>("Pins/Diamond");
  ASSERT_NE(tmpl, nullptr);
  GameObject* diamond = Instantiate(*tmpl, {0, 0, 8}, Quat::identity);
  GameObject* runner = GameObject::Create("Runner");
  // The runner carries just a character and a collider, which are what the trigger call below is
  // given to work with.
  runner->AddComponent<MainCharacter>();
  auto* body = runner->AddComponent<SphereCollider>();
  auto* mesh = diamond->GetComponentInChildren<MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  // The trigger hook is called by hand, so the pick-up does not depend on a physics contact.
  diamond->GetComponent<Diamond>()->OnTriggerEnter(body);

  // The reference turns false once the gem is destroyed, so it can be tested at the end, when the
  // plain mesh pointer must no longer be used.
  Ref<GameObject> gem(&mesh->gameObject());
  const Vector3 start = mesh->transform().position();
  // The camera follows the run meanwhile; the gem still ends on the counter.
  for (int frame = 0; frame < 35; ++frame) {  // 0.58 s of the 0.6 s way
    // The camera moves 0.1 a frame, 3.5 in all, so a world position worked out once at the pick-up
    // would no longer lie under the counter.
    cam->transform().Translate({0, 0, 0.1f});
    rt.StepFrames(1);
    // A check early on the way rules out a gem that stays in place and jumps at the very end.
    if (frame == 10) {
      EXPECT_GT(Vec3::Distance(mesh->transform().position(), start), 0.5f);
    }
  }
  ASSERT_TRUE(gem);
  const Vector3 s = camera->WorldToScreenPoint(mesh->transform().position());
  const Vector2 aim = rect->GetWorldRect().center();
  // One frame before the end the gem is close to the counter but not fully there, hence the 4
  // pixels of tolerance.
  EXPECT_NEAR(s.x, aim.x, 4);
  EXPECT_NEAR(s.y, aim.y, 4);
  // Another half second goes well past the 0.6 s, so the gem must be gone.
  rt.StepSeconds(0.5);
  EXPECT_FALSE(gem);
}
