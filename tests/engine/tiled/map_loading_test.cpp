// The test field as the loader builds it: layers, shapes, components from classes and
// properties, prefab instances, the walkable ground.
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tiled/map_loader.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/tile_layer.hpp"
#include "engine/world_script/trigger_log.hpp"
#include "tests/engine/tiled/tiled_fixture.hpp"

namespace engine::testing {
namespace {

class TestFieldTest : public TiledTest {
 protected:
  tiled::LoadedMap map;
  void SetUp() override {
    TiledTest::SetUp();
    map = tiled::loadMap("Prefabs/map/test_field");
    ASSERT_TRUE(map);
  }
  GameObject* find(const std::string& path) { return map.root->find(path); }
};

void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(TestFieldTest, LoadsWithoutProblemsCentredOnItsRoot) {
  EXPECT_EQ(map.errors, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(map.root->name(), "test_field");
  EXPECT_EQ(map.bounds, (Rect{-8, -4.5f, 16, 9}));
}

TEST_F(TestFieldTest, TileLayersDrawTheirCellsFromTheTopLeftCorner) {
  auto* ground = find("ground")->getComponent<TileLayer>();
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->columns(), 16);
  EXPECT_EQ(ground->rows(), 9);
  EXPECT_EQ(ground->tileCount(), 16 * 9);
  EXPECT_EQ(ground->sortingLayer, "map");
  expectNear(ground->transform().position(), {-8, 4.5f});
  expectNear(ground->cellSize(), {1, 1});
  const TileLayer::Tile* wall = find("decor")->getComponent<TileLayer>()->tile(5, 0);
  ASSERT_NE(wall, nullptr);  // the stone tile: second row, first column of the sheet
  EXPECT_NEAR(wall->uv.x, 0, 1e-6f);
  EXPECT_NEAR(wall->uv.y, 0.5f, 1e-6f);
  EXPECT_NEAR(wall->uv.w, 0.25f, 1e-6f);
}

TEST_F(TestFieldTest, ObstaclesBecomeSolidWallsTaggedAndLayeredFromTheirLayer) {
  GameObject* wall = find("obstacles/wall 0");
  ASSERT_NE(wall, nullptr);
  expectNear(wall->transform().position(), {-2.5f, 1.5f});  // tiles 5..6 x 0..6
  EXPECT_EQ(wall->tag(), "Map");
  EXPECT_EQ(layers::layerToName(wall->layer()), "maplayer");
  auto* box = wall->getComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  expectNear(box->size(), {1, 6});
  EXPECT_FALSE(box->isTrigger());
  auto* pond = find("obstacles/pond")->getComponent<CircleCollider2D>();
  ASSERT_NE(pond, nullptr);
  EXPECT_NEAR(pond->radius(), 1, 1e-5f);
  // A tile object: its sprite and its box; the tile's own sorting layer property applies.
  GameObject* rock = find("obstacles/rock 0");
  auto* sprite = rock->getComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sortingLayer, "role");
  expectNear(rock->transform().position(), {-5.5f, -2});
  expectNear(rock->getComponent<BoxCollider2D>()->size(), {1, 1});
  // The physics world sees the walls on their layer.
  auto hit = app.service<PhysicsWorld>().linecast({-6, 1}, {0, 1}, {layers::mask({"maplayer"}), true});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), wall);
}

TEST_F(TestFieldTest, ClassesAndPropertiesMakeComponents) {
  GameObject* gate = find("triggers/gate");
  ASSERT_NE(gate->getComponent<TriggerLog>(), nullptr);
  EXPECT_TRUE(gate->getComponent<BoxCollider2D>()->isTrigger());
  // The prefab's walker with the map's override of one field.
  GameObject* wolf = find("characters/wolf");
  ASSERT_NE(wolf, nullptr);
  expectNear(wolf->transform().position(), {-6.5f, 3});
  auto* agent = wolf->getComponent<NavAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_NEAR(agent->maxSpeed, 1.6f, 1e-6f);
  EXPECT_NEAR(find("characters/villager")->getComponent<NavAgent>()->maxSpeed, 1.2f, 1e-6f);
  ASSERT_NE(wolf->getComponent<SkeletonAnimation>(), nullptr);
  EXPECT_TRUE(wolf->getComponent<SkeletonAnimation>()->valid());
  EXPECT_TRUE(wolf->getComponent<Rigidbody2D>()->isKinematic());
}

TEST_F(TestFieldTest, WalkableGroundWithObstacleHolesBecomesTheNavSurface) {
  auto* surface = map.root->getComponent<NavSurface>();
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->walkable.size(), 1u);
  EXPECT_EQ(surface->walkable[0].size(), 4u);
  expectNear(surface->walkable[0][0], {-7.75f, 4.25f});
  EXPECT_EQ(surface->obstacles.size(), 7u);  // two walls, the pond, three rocks, the crate
  EXPECT_EQ(find("walkable"), nullptr);
  ASSERT_NE(surface->mesh(), nullptr);
  // A way from one side of the first wall to the other goes round its open end.
  NavPath path = surface->mesh()->findPath({-4, 3}, {-1, 3});
  ASSERT_EQ(path.status, NavPath::Status::Complete);
  float lowest = 10;
  for (Vec2 p : path.points) lowest = std::min(lowest, p.y);
  EXPECT_LT(lowest, -1.5f);
}

}  // namespace
}  // namespace engine::testing
