/*
 * Checks the child and component lookups on a small object tree, and that removed children stay
 * attached until the frame ends.
 */
#include <gtest/gtest.h>

#include "framework/util/ObjectExtension.h"

using namespace strikeline;

namespace {
class Tag : public Behaviour {
  STRIKELINE_TYPE(Tag)
};
}  // namespace

TEST(ObjectExtensionTest, ChildrenAreFoundInOrderAndRemovedAtFrameEnd) {
  Runtime rt;
  GameObject* root = GameObject::Create("root");
  // Two children share the name "a", so the lookup by name has to settle on the first.
  for (const char* n : {"a", "b", "a"}) GameObject::Create(n)->transform().SetParent(&root->transform());
  EXPECT_EQ(ObjectExtension::FindAllChildren(*root).size(), 3u);
  EXPECT_EQ(ObjectExtension::FindChild(*root, "a"), ObjectExtension::FindAllChildren(*root)[0]);
  EXPECT_EQ(ObjectExtension::FindChild(*root, "zz"), nullptr);
  ObjectExtension::RemoveAllChildren(*root);
  EXPECT_EQ(root->transform().childCount(), 3) << "still children until the frame ends";
  rt.StepFrames(1);
  EXPECT_EQ(root->transform().childCount(), 0);
}

TEST(ObjectExtensionTest, FindComponentPrefersItsOwnObjectThenActiveDescendants) {
  Runtime rt;
  GameObject* root = GameObject::Create("root");
  auto* holder = root->AddComponent<Tag>();
  GameObject* hidden = GameObject::Create("hidden");
  hidden->transform().SetParent(&root->transform());
  auto* hiddenTag = hidden->AddComponent<Tag>();
  // The inactive object comes before the active one, so a search that ignored activity would
  // return the wrong tag.
  hidden->SetActive(false);
  GameObject* shown = GameObject::Create("shown");
  shown->transform().SetParent(&root->transform());
  auto* shownTag = shown->AddComponent<Tag>();
  EXPECT_EQ(ObjectExtension::FindComponent<Tag>(*holder), holder);
  Destroy(holder);
  // The step lets the destruction take effect. After it the root has no tag of its own and the
  // search must go down to the children.
  rt.StepFrames(1);
  EXPECT_EQ(ObjectExtension::FindComponent<Tag>(root->transform()), shownTag);
  (void)hiddenTag;
}
