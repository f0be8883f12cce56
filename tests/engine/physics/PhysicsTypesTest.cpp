// The physics components as authored JSON names them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReadContext.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace strikeline;

namespace {

// Stands in for the context that ReadFields takes to look up other objects. The JSON below holds
// only numbers, booleans and a vector, so both lookups can answer null without affecting a field.
class NoReferences : public ReadContext {
 public:
  NoReferences() : ReadContext("test.json") {}
  Object* FindInTree(const std::string&) override { return nullptr; }
  Object* LoadAsset(const std::string&) override { return nullptr; }
};

TEST(PhysicsTypes, ComponentsAreMadeAndReadByTheirRegisteredNames) {
  RegisterEngineTypes();
  Runtime rt;
  GameObject* g = rt.CreateObject("template", /*asset=*/true);
  NoReferences ctx;

  Component* body = g->AddComponent("Rigidbody");
  ASSERT_NE(body, nullptr);
  ReadFields(body->GetType(), body,
             nlohmann::json::parse(R"({"mass": 2.5, "drag": 0.1, "angularDrag": 0.2, "useGravity": false,
                                       "isKinematic": true, "constraints": 126, "continuous": true})"),
             ctx);
  // AddComponent with a string returns the base type, so the cast proves that the name made the
  // right class before its fields are read.
  auto* rb = dynamic_cast<Rigidbody*>(body);
  ASSERT_NE(rb, nullptr);
  // 2.5 has an exact float form, so plain equality works. 0.2 has none, so the check after it
  // allows for rounding.
  EXPECT_EQ(rb->mass, 2.5f);
  EXPECT_FLOAT_EQ(rb->angularDrag, 0.2f);
  EXPECT_FALSE(rb->useGravity);
  EXPECT_TRUE(rb->isKinematic);
  // The mask is authored as a plain number: 126 = 2 + 4 + 8 + 16 + 32 + 64, six bits with bit 0
  // clear.
  EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeAll);
  EXPECT_TRUE(rb->continuous);

  Component* capsule = g->AddComponent("CapsuleCollider");
  ASSERT_NE(capsule, nullptr);
  ReadFields(capsule->GetType(), capsule,
             nlohmann::json::parse(R"({"radius": 0.3, "height": 1.8, "direction": 2, "center": [0, 0.9, 0],
                                       "isTrigger": true, "friction": 0.2, "bounciness": 0.4})"),
             ctx);
  auto* c = dynamic_cast<CapsuleCollider*>(capsule);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->direction, 2);
  EXPECT_EQ(c->center, Vector3(0, 0.9f, 0));
  EXPECT_TRUE(c->isTrigger);
  EXPECT_FLOAT_EQ(c->bounciness, 0.4f);

  for (const char* name : {"BoxCollider", "SphereCollider", "CylinderCollider"})
    EXPECT_NE(g->AddComponent(name), nullptr) << name;
  // The same component accepted its fields above, so the throw comes from the unknown key: a
  // misspelt field is an error and is not skipped.
  EXPECT_THROW(ReadFields(body->GetType(), body, nlohmann::json::parse(R"({"weight": 1})"), ctx), AssetError);
}

}  // namespace
