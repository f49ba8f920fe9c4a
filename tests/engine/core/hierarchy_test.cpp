// Finding objects and composing transforms through the hierarchy.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"

using namespace engine;

namespace {
// Adds no behaviour; it gives the searches by type something to look for.
class Marker : public Component {};
}  // namespace

// The tree is UI > Panel > Button and UI > Hidden. Button and the inactive Hidden both carry a
// Marker, so each count shows whether inactive objects were included.
TEST(Hierarchy, FindsByNamePathTagAndType) {
  Application app;
  auto* ui = createGameObject("UI");
  auto* panel = createGameObject("Panel", ui);
  auto* button = createGameObject("Button", panel);
  button->setTag("Player");
  button->addComponent<Marker>();
  auto* hidden = createGameObject("Hidden", ui);
  hidden->addComponent<Marker>();
  hidden->setActive(false);

  Scene& s = app.scene();
  // A path given to an object starts below that object, while a path given to the scene starts
  // with the root's name.
  EXPECT_EQ(ui->find("Panel/Button"), button);
  EXPECT_EQ(ui->findChild("Button"), nullptr);  // not a direct child
  EXPECT_EQ(ui->findDeep("Button"), button);
  EXPECT_EQ(s.find("Button"), button);
  EXPECT_EQ(s.find("UI/Panel/Button"), button);
  EXPECT_EQ(s.find("Hidden"), nullptr);         // inactive objects are not found by name
  EXPECT_EQ(s.findPath("UI/Hidden"), hidden);   // but by path they are
  EXPECT_EQ(s.findWithTag("Player"), button);
  // Hidden's Marker is left out here; passing true to getComponentsInChildren below brings it in
  // and makes two.
  EXPECT_EQ(s.findObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(button->path(), "UI/Panel/Button");
  EXPECT_EQ(ui->getComponentInChildren<Marker>(), button->getComponent<Marker>());
  EXPECT_EQ(ui->getComponentsInChildren<Marker>(true).size(), 2u);
}

TEST(Hierarchy, WorldTransformsComposeAndReparentingKeepsWorldPosition) {
  Application app;
  auto* parent = createGameObject("parent");
  parent->transform().setLocalPosition({10, 0});
  parent->transform().setLocalRotation(90);
  parent->transform().setLocalScale({2, 2});
  auto* child = createGameObject("child", parent);
  child->transform().setLocalPosition({1, 0});
  // The parent's scale, rotation and position apply in that order: (1, 0) is scaled to (2, 0),
  // turned 90 degrees to (0, 2) and moved to (10, 2).
  Vec2 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().rotation(), 90, 1e-4);

  // Without a parent, local and world position are the same, so the kept (10, 2) appears as the
  // local one. Going back undoes the parent's steps: (0, 2), then (2, 0), then (1, 0).
  child->setParent(nullptr);
  EXPECT_NEAR(child->transform().localPosition().x, 10, 1e-4);
  EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-4);
  child->setParent(parent);
  EXPECT_NEAR(child->transform().localPosition().x, 1, 1e-4);
  EXPECT_NEAR(child->transform().localPosition().y, 0, 1e-4);

  // (3, 4) goes through (6, 8) and (-8, 6) to (2, 6), and the inverse has to lead back.
  Vec2 back = parent->transform().inverseTransformPoint(parent->transform().transformPoint({3, 4}));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, 4, 1e-4);
}

TEST(Hierarchy, SiblingOrderCanBeChanged) {
  Application app;
  auto* root = createGameObject("root");
  auto* a = createGameObject("a", root);
  auto* b = createGameObject("b", root);
  auto* c = createGameObject("c", root);
  // The order a, b, c becomes b, c, a, and moving c to the front then gives c, b, a.
  a->setAsLastSibling();
  EXPECT_EQ(root->child(0), b);
  EXPECT_EQ(root->child(2), a);
  c->setAsFirstSibling();
  EXPECT_EQ(c->siblingIndex(), 0);
}

TEST(Hierarchy, AChildKnowsItGoesWithAParentQueuedForDestruction) {
  Application app;
  GameObject* map = createGameObject("map");
  GameObject* zone = createGameObject("zone", map);
  GameObject* other = createGameObject("other");
  EXPECT_FALSE(zone->isGoingWithParents());
  // Only map itself is queued. zone's own flag stays false, so code that holds a child has to ask
  // about its parents as well.
  destroy(map);
  EXPECT_TRUE(zone->isGoingWithParents());
  EXPECT_FALSE(zone->isDestroyQueued());
  EXPECT_FALSE(other->isGoingWithParents());
}
