// Path queries over the test map: around an obstacle, through a door, to an island no way
// reaches, out of an obstacle, to points off the mesh; and meshes that cannot be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/nav/nav_mesh.hpp"
#include "tests/engine/nav/test_map.hpp"

namespace engine {
namespace {

struct PathCase {
  const char* name;
  Vec2 from, to;
  NavPath::Status status;
  Vec2 end;            // where the path must end (within kEndTolerance)
  float minLength;     // the way round is at least this long
  bool throughDoor;    // some corner lies in the door's span
};

constexpr float kEndTolerance = 0.12f;  // clearance 0.15 plus the mesh's cell rounding

class PathQuery : public ::testing::TestWithParam<PathCase> {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    mesh = NavMesh::build(test::testMap(), NavSettings{}, &error);
    ASSERT_TRUE(mesh) << error;
  }
  static void TearDownTestSuite() { mesh.reset(); }
  static inline NavMeshPtr mesh;
};

TEST_P(PathQuery, FindsTheExpectedWay) {
  const PathCase& c = GetParam();
  NavPath path = mesh->findPath(c.from, c.to);
  ASSERT_EQ(path.status, c.status);
  if (c.status == NavPath::Status::None) {
    EXPECT_TRUE(path.points.empty());
    return;
  }
  ASSERT_GE(path.points.size(), 2u);
  EXPECT_NEAR(path.points.back().x, c.end.x, kEndTolerance);
  EXPECT_NEAR(path.points.back().y, c.end.y, kEndTolerance);
  EXPECT_GE(path.length(), c.minLength);
  // Never through an obstacle (a start snapped out of one begins on its edge).
  for (size_t i = 1; i < path.points.size(); ++i)
    for (const Rect& r : test::testObstacles())
      EXPECT_FALSE(test::crossesRect(path.points[i - 1], path.points[i], r, 0.05f))
          << "segment " << i << " crosses an obstacle";
  if (c.throughDoor) {
    bool inDoor = std::any_of(path.points.begin(), path.points.end(), [](Vec2 p) {
      return p.x >= 9.7f && p.x <= 11.3f && p.y >= 4.5f && p.y <= 5.5f;
    });
    EXPECT_TRUE(inDoor);
  }
}

using S = NavPath::Status;
INSTANTIATE_TEST_SUITE_P(
    TestMap, PathQuery,
    ::testing::Values(
        PathCase{"straight", {1, 1}, {3, 9}, S::Complete, {3, 9}, 8.2f, false},
        PathCase{"around_pillar", {2, 5}, {8, 5}, S::Complete, {8, 5}, 7.5f, false},
        PathCase{"through_door", {8, 1}, {13, 1}, S::Complete, {13, 1}, 9.0f, true},
        PathCase{"door_both_ways", {13, 9}, {8, 9}, S::Complete, {8, 9}, 9.0f, true},
        PathCase{"island_unreachable", {2, 5}, {27, 2}, S::Partial, {19.85f, 2}, 17.0f, true},
        PathCase{"within_island", {26, 1}, {29, 4}, S::Complete, {29, 4}, 4.2f, false},
        PathCase{"start_inside_pillar", {4.6f, 5}, {1, 5}, S::Complete, {1, 5}, 2.8f, false},
        PathCase{"start_outside_room", {-0.5f, 5}, {2, 5}, S::Complete, {2, 5}, 1.7f, false},
        PathCase{"destination_in_pillar", {1, 5}, {4.3f, 5}, S::Complete, {3.85f, 5}, 2.7f, false},
        PathCase{"destination_just_outside", {18, 5}, {20.5f, 5}, S::Complete, {19.85f, 5}, 1.7f, false},
        PathCase{"destination_far_off", {2, 5}, {40, 40}, S::None, {}, 0, false},
        PathCase{"start_far_off", {-20, -20}, {2, 5}, S::None, {}, 0, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NavMeshBuild, NearestPointSnapsOntoTheMesh) {
  NavMeshPtr mesh = NavMesh::build(test::testMap());
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->polygonCount(), 0);
  std::optional<Vec2> p = mesh->nearestPoint({5, 5}, 3);
  ASSERT_TRUE(p);
  EXPECT_NEAR(std::min(std::abs(p->x - 3.85f), std::abs(p->x - 6.15f)), 0, kEndTolerance);
  EXPECT_FALSE(mesh->nearestPoint({5, 5}, 0.5f));
  EXPECT_FALSE(mesh->nearestPoint({50, 50}, 1));
  std::optional<Vec2> inside = mesh->nearestPoint({2, 2}, 0.1f);
  ASSERT_TRUE(inside);
  EXPECT_NEAR(distance(*inside, {2, 2}), 0, 1e-3f);
}

struct BadBuild {
  const char* name;
  NavGeometry geometry;
  NavSettings settings;
  const char* message;
};

class UnbuildableMesh : public ::testing::TestWithParam<BadBuild> {};

TEST_P(UnbuildableMesh, GivesNullAndSaysWhy) {
  std::string error;
  EXPECT_FALSE(NavMesh::build(GetParam().geometry, GetParam().settings, &error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

NavSettings withCellSize(float cellSize) {
  NavSettings s;
  s.cellSize = cellSize;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, UnbuildableMesh,
    ::testing::Values(BadBuild{"empty", {}, {}, "no walkable outline"},
                      BadBuild{"too_narrow", {{test::box(0, 0, 10, 0.2f)}, {}}, {}, "nothing walkable"},
                      BadBuild{"all_blocked", {{test::box(0, 0, 4, 4)}, {test::box(-1, -1, 5, 5)}}, {},
                               "nothing walkable"},
                      BadBuild{"huge", {{test::box(0, 0, 1e4f, 1e4f)}, {}}, {}, "too large"},
                      BadBuild{"zero_cells", {{test::box(0, 0, 4, 4)}, {}}, withCellSize(0), "cell size"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NavMeshBuild, LargeMapBuildsWithCoarserCells) {
  // 160 x 160 at the default 0.05 would be ten million cells, and seconds of building.
  NavGeometry g;
  g.walkable = {test::box(0, 0, 160, 160)};
  g.obstacles = {test::box(70, 10, 90, 150)};
  NavMeshPtr mesh = NavMesh::build(g);
  ASSERT_TRUE(mesh);
  NavPath path = mesh->findPath({60, 80}, {100, 80});
  ASSERT_EQ(path.status, NavPath::Status::Complete);
  EXPECT_GT(path.length(), 2 * std::hypot(10.0f, 70.0f));
  EXPECT_NEAR(path.points.back().x, 100, 0.2f);
}

TEST(NavMeshBuild, ConcaveOutlineKeepsItsNotch) {
  // A U shape: the way from one arm's tip to the other goes down and round, not across the gap.
  NavGeometry g;
  g.walkable = {{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}}};
  NavMeshPtr mesh = NavMesh::build(g);
  ASSERT_TRUE(mesh);
  NavPath path = mesh->findPath({1, 5}, {5, 5});
  ASSERT_EQ(path.status, NavPath::Status::Complete);
  EXPECT_GT(path.length(), 8.0f);
  for (size_t i = 1; i < path.points.size(); ++i)
    EXPECT_FALSE(test::crossesRect(path.points[i - 1], path.points[i], Rect{2, 2, 2, 4}, 0.05f));
}

}  // namespace
}  // namespace engine
