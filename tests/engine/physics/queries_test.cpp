// Layers, the collision matrix, overlap queries and rays.
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace engine::testing {
namespace {

constexpr int kMonster = 8;
constexpr int kMapLayer = 9;

// Adds two named layers, with monsters ignoring each other. The inherited TearDown resets them
// after each test.
class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    layers::define(kMonster, "monster");
    layers::define(kMapLayer, "maplayer");
    layers::setCollision(kMonster, kMonster, false);
  }
};

TEST_F(QueryTest, LayerNamesAndMasks) {
  EXPECT_EQ(layers::nameToLayer("monster"), kMonster);
  EXPECT_EQ(layers::nameToLayer("Default"), 0);
  EXPECT_EQ(layers::nameToLayer("nothing"), -1);
  EXPECT_EQ(layers::layerToName(kMapLayer), "maplayer");
  // Unknown names add no bit to the mask: this is 256 + 512 = 768, as if "nothing" had not been
  // listed.
  EXPECT_EQ(layers::mask({"monster", "maplayer", "nothing"}), (1u << kMonster) | (1u << kMapLayer));
  EXPECT_FALSE(layers::collide(kMonster, kMonster));
  EXPECT_TRUE(layers::collide(kMonster, 0));
}

TEST_F(QueryTest, CollisionMatrixDecidesWhichBodiesMeet) {
  struct Case {
    int layerA, layerB;
    bool meet;
  };
  const Case cases[] = {{kMonster, kMonster, false}, {kMonster, 0, true}, {0, 0, true}, {kMonster, kMapLayer, true}};
  for (const Case& c : cases) {
    // Clearing the scene does not touch the log, so an enter from the case before would count as a
    // meeting here.
    log.clear();
    Rigidbody2D* a = mover("a", {-1, 0}, {2, 0});
    Rigidbody2D* b = mover("b", {1, 0}, {-2, 0});
    // The layers are changed after the colliders exist but before the first step, so the filter
    // must follow the objects' new layers.
    a->gameObject()->setLayer(c.layerA);
    b->gameObject()->setLayer(c.layerB);
    listen(a->gameObject());
    frames(50);
    const bool met = std::find(log.begin(), log.end(), "a collision enter b") != log.end();
    // The circles start 2 apart and close in at 4 a second, so they touch after about 0.4 s. If
    // they ignore each other, a ends near 1 and b near -1.
    EXPECT_EQ(met, c.meet) << c.layerA << " vs " << c.layerB;
    // Bodies that ignore each other pass through: a ends up right of b.
    EXPECT_EQ(a->position().x < b->position().x, c.meet) << c.layerA << " vs " << c.layerB;
    app.scene().clear(false);
  }
}

TEST_F(QueryTest, ChangingAnObjectsLayerRefiltersItsContacts) {
  Rigidbody2D* a = mover("a", {0, 0}, {0, 0});
  Rigidbody2D* b = mover("b", {0.3f, 0}, {0, 0});
  // The circles overlap, 0.3 apart with radii adding up to 0.5. As a trigger b does not push a
  // away, so only the layer change can end the contact.
  b->gameObject()->getComponent<CircleCollider2D>()->setIsTrigger(true);
  listen(a->gameObject());
  a->gameObject()->setLayer(kMonster);
  frames(1);
  ASSERT_EQ(log, (std::vector<std::string>{"a trigger enter b"}));
  // Now both are monsters, a pair the matrix forbids, so the contact must end although nothing has
  // moved.
  b->gameObject()->setLayer(kMonster);
  frames(2);
  EXPECT_EQ(log.back(), "a trigger exit b");
}

TEST_F(QueryTest, LineOfSightAgainstTheWallLayer) {
  BoxCollider2D* wall = box("wall", {0, 0}, {1, 2}, false);
  wall->gameObject()->setLayer(kMapLayer);
  box("sensor", {-2, 0}, {0.5f, 0.5f}, true);
  const uint32_t walls = layers::mask({"maplayer"});
  struct Case {
    Vec2 from, to;
    uint32_t mask;
    bool hitTriggers;
    const char* expect;  // name of what is hit, "" for nothing
    float distance;
  };
  // Distances run from the start to the near face: from -3 to the wall's face at -0.5 is 2.5, and
  // to the sensor's at -2.25 is 0.75.
  const Case cases[] = {
      {{-3, 0}, {3, 0}, walls, true, "wall", 2.5f},                    // blocked
      {{-3, 1.5f}, {3, 1.5f}, walls, true, "", 0},                     // passes above
      {{-3, 0}, {3, 0}, ~walls, true, "sensor", 0.75f},                // the trigger is first
      {{-3, 0}, {3, 0}, ~walls, false, "", 0},                         // triggers skipped
      {{-3, 0}, {-2.8f, 0}, walls, true, "", 0},                       // too short
      {{0, 0}, {3, 0}, walls, true, "", 0},                            // starts inside the wall
      {{3, 0}, {3, 0}, layers::kAllLayers, true, "", 0},              // no length
  };
  for (const Case& c : cases) {
    RaycastHit2D hit = physics().linecast(c.from, c.to, {c.mask, c.hitTriggers});
    EXPECT_EQ(hit ? hit.collider->gameObject()->name() : "", c.expect) << c.from.x << "," << c.from.y;
    if (hit) {
      EXPECT_NEAR(hit.distance, c.distance, 0.02f);
      // Holds because the rays that hit run along +x, so the distance adds straight onto the
      // start.
      EXPECT_NEAR(hit.point.x, c.from.x + c.distance, 0.02f);
    }
  }
  // linecast gives just the nearest hit; raycastAll must give both the sensor and the wall along
  // the same path.
  EXPECT_EQ(physics().raycastAll({-3, 0}, {1, 0}, 6, {layers::kAllLayers, true}).size(), 2u);
}

TEST_F(QueryTest, OverlapQueriesByShape) {
  box("a", {0, 0}, {1, 1}, false);
  box("b", {3, 0}, {1, 1}, true)->gameObject()->setLayer(kMonster);
  const uint32_t all = layers::kAllLayers;
  EXPECT_EQ(physics().overlapPoint({0.4f, 0.4f})->gameObject()->name(), "a");
  EXPECT_EQ(physics().overlapPoint({0.6f, 0}), nullptr);
  // The facing sides are at 0.5 and 2.5, each 1 away from x = 1.5. Radius 1.1 therefore reaches
  // both boxes and 0.9 neither.
  EXPECT_EQ(physics().overlapCircleAll({1.5f, 0}, 1.1f, {all, true}).size(), 2u);
  EXPECT_EQ(physics().overlapCircleAll({1.5f, 0}, 0.9f, {all, true}).size(), 0u);
  EXPECT_EQ(physics().overlapCircleAll({1.5f, 0}, 1.1f, {layers::bit(kMonster), true}).size(), 1u);
  EXPECT_EQ(physics().overlapCircleAll({1.5f, 0}, 1.1f, {all, false}).size(), 1u);
  // Sizes are full widths: 2.2 reaches 1.1 to each side, from 0.4 to 2.6, and so just into both
  // boxes.
  EXPECT_EQ(physics().overlapBoxAll({1.5f, 0}, {2.2f, 0.2f}, 0, {all, true}).size(), 2u);
  // Turned upright the same box reaches neither.
  EXPECT_EQ(physics().overlapBoxAll({1.5f, 0}, {2.2f, 0.2f}, 90, {all, true}).size(), 0u);
}

TEST_F(QueryTest, ConcavePolygonKeepsItsNotch) {
  auto* l = object("l", {0, 0})->addComponent<PolygonCollider2D>();
  l->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L
  EXPECT_TRUE(l->overlapPoint({0.5f, 1.5f}));
  EXPECT_TRUE(l->overlapPoint({1.5f, 0.5f}));
  // The notch is inside the shape's 2 by 2 bounds but outside its outline, so filling in the
  // corner would fail here.
  EXPECT_FALSE(l->overlapPoint({1.5f, 1.5f}));
  Rect b = l->bounds();
  EXPECT_NEAR(b.w, 2, 0.05f);
  EXPECT_NEAR(b.h, 2, 0.05f);
}

TEST_F(QueryTest, EdgeStopsABodyFromBothSides) {
  auto* edge = object("edge", {0, 0})->addComponent<EdgeCollider2D>();
  edge->setPoints({{0, -2}, {0, 2}});
  Rigidbody2D* left = mover("left", {-1, 0}, {3, 0});
  // Placed 1 higher than the left mover, so that the circles, 0.5 across, stop at the edge and not
  // at each other.
  Rigidbody2D* right = mover("right", {1, 1}, {-3, 0});
  frames(40);
  // The edge has no thickness, so each circle rests one radius, 0.25, from x = 0 on the side it
  // came from.
  EXPECT_NEAR(left->position().x, -0.25f, 0.03f);
  EXPECT_NEAR(right->position().x, 0.25f, 0.03f);
}

TEST_F(QueryTest, ScaledObjectScalesItsShape) {
  GameObject* o = object("o", {0, 0});
  auto* c = o->addComponent<CircleCollider2D>();
  EXPECT_FALSE(c->overlapPoint({0.8f, 0}));
  // No frame is stepped in this test: queries must see a new scale or position as soon as the
  // transform has it.
  o->transform().setLocalScale({2, 2});
  EXPECT_TRUE(c->overlapPoint({0.8f, 0}));
  o->transform().setPosition({5, 0});
  EXPECT_TRUE(c->overlapPoint({5.8f, 0}));
  // The shape must have left its old place, not just appeared at the new one.
  EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace engine::testing
