// Sprites placed through the camera, drawn back to front by sorting layer, order and height.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sorting_layers.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/world_renderer.hpp"

namespace engine {
namespace {

class WorldDrawingTest : public ::testing::Test {
 protected:
  Application app;
  NullRenderer renderer;

  void SetUp() override {
    // Layers are listed from back to front. The true on "role" makes objects in it sort by height
    // as well.
    sorting::define({{"Default"}, {"map"}, {"role", true}, {"top"}});
    GameObject* o = createGameObject("Main Camera");
    o->setTag("MainCamera");
    o->addComponent<Camera>()->orthographicSize = 2.7f;
  }
  // The layers are shared by the whole process, so they are reset for the tests that follow.
  void TearDown() override { sorting::reset(); }

  // A sprite whose image is missing: it draws a labelled 1 x 1 unit placeholder.
  SpriteRenderer* sprite(const std::string& label, Vec2 at, std::string layer = "Default", int order = 0) {
    GameObject* o = createGameObject(label);
    o->transform().setPosition(at);
    auto* s = o->addComponent<SpriteRenderer>();
    // The label becomes part of the path, which the placeholder records, so drawnOrder() can tell
    // the sprites apart.
    s->setSprite("missing/" + label);
    s->sortingLayer = std::move(layer);
    s->sortingOrder = order;
    return s;
  }
  std::vector<std::string> drawnOrder() {
    drawing::drawFrame(renderer);
    std::vector<std::string> out;
    // Keeps what follows the first slash, so "missing/a" gives "a". A path without a slash would
    // be kept whole, as npos + 1 wraps to 0.
    for (auto& p : renderer.placeholders()) out.push_back(p.path.substr(p.path.find('/') + 1));
    return out;
  }
};

TEST_F(WorldDrawingTest, SpriteLandsWhereTheCameraSeesIt) {
  sprite("a", {1, 1});
  drawing::drawFrame(renderer);
  ASSERT_EQ(renderer.placeholders().size(), 1u);
  Rect b = renderer.placeholders()[0].bounds;  // y down: one unit right and up of the centre
  // World (1, 1) is pixel (580, 170), and half of the 100 pixel square goes off each way: 530 and
  // 120.
  EXPECT_NEAR(b.x, 530, 0.01f);
  EXPECT_NEAR(b.y, 120, 0.01f);
  EXPECT_NEAR(b.w, 100, 0.01f);
  EXPECT_NEAR(b.h, 100, 0.01f);
}

TEST_F(WorldDrawingTest, SizePivotScaleAndFlip) {
  SpriteRenderer* s = sprite("a", {0, 0});
  s->size = {2, 1};
  s->pivot = Vec2{0, 0};
  s->transform().setLocalScale({1, 2});
  drawing::drawFrame(renderer);
  Rect b = renderer.placeholders()[0].bounds;
  // Size 2 x 1 scaled by 1 x 2 makes 200 x 200 pixels. Pivot (0, 0) puts the bottom-left corner on
  // the screen's centre (480, 270), so the top is at 270 - 200 = 70.
  EXPECT_NEAR(b.x, 480, 0.01f);
  EXPECT_NEAR(b.y, 70, 0.01f);
  EXPECT_NEAR(b.w, 200, 0.01f);
  EXPECT_NEAR(b.h, 200, 0.01f);
  s->flipX = true;
  drawing::drawFrame(renderer);
  // Turning about the pivot would have moved the left edge to 280.
  EXPECT_NEAR(renderer.placeholders()[0].bounds.x, 480, 0.01f);  // mirrored in place
}

TEST_F(WorldDrawingTest, BackToFrontBySortingLayerOrderAndHeight) {
  sprite("top", {0, 0}, "top");
  sprite("ground", {0, 0}, "map");
  sprite("role-low", {0, -1}, "role");
  sprite("role-high", {0, 1}, "role");
  sprite("role-high-front", {0, 1}, "role", 1);
  sprite("default-2", {0, -1});
  sprite("default-1", {0, 1});  // Default does not sort by height: order of arrival
  sprite("unknown-layer", {0, 0}, "nowhere");
  // An unknown layer falls in with Default, here last by arrival. Within "role" the order counts
  // before the height: at order 0 the higher sprite is drawn first, behind the lower one, and
  // order 1 comes after both although it stands high.
  EXPECT_EQ(drawnOrder(), (std::vector<std::string>{"default-2", "default-1", "unknown-layer", "ground", "role-high",
                                                    "role-low", "role-high-front", "top"}));
}

TEST_F(WorldDrawingTest, DisabledAndDestroyedSpritesAreNotDrawn) {
  SpriteRenderer* a = sprite("a", {0, 0});
  SpriteRenderer* b = sprite("b", {0, 0});
  a->setEnabled(false);
  EXPECT_EQ(drawnOrder(), (std::vector<std::string>{"b"}));
  destroy(b->gameObject());
  app.step(0.02f);
  a->setEnabled(true);
  EXPECT_EQ(drawnOrder(), (std::vector<std::string>{"a"}));
}

TEST_F(WorldDrawingTest, SkeletonsSortAmongSprites) {
  // One sprite stands above the wolf's y = 0 and one below, so the wolf belongs between them. It
  // is created last, so sorting by arrival would put it at the end.
  for (float y : {1.0f, -1.0f}) {
    GameObject* o = createGameObject("white");
    o->transform().setPosition({0, y});
    auto* s = o->addComponent<SpriteRenderer>();
    s->setSprite("ui/white");
    s->sortingLayer = "role";
  }
  GameObject* wolf = createGameObject("wolf");
  auto* anim = wolf->addComponent<SkeletonAnimation>();
  ASSERT_TRUE(anim->setSkeleton("Spine/wolf/wolf"));
  // The same layer as the sprites; in another one the layer would decide and the heights would not
  // matter.
  anim->sortingLayer = "role";
  drawing::drawFrame(renderer);
  const TextureId white = textures::find("ui/white");
  const auto& draws = renderer.draws();
  ASSERT_GE(draws.size(), 4u);  // background, sprite, the wolf's parts, sprite
  EXPECT_EQ(draws[1].texture, white);
  EXPECT_EQ(draws.back().texture, white);
  // Everything between the first and the last sprite has to be the wolf's; the bounds leave out
  // the background at 0 and both sprites.
  for (size_t i = 2; i + 1 < draws.size(); ++i) EXPECT_NE(draws[i].texture, white);
  // Counts sorted objects, two sprites and a skeleton, however many draw calls the wolf takes; the
  // background is not among them.
  EXPECT_EQ(Application::current().service<WorldRenderer>().lastDrawCount(), 3);
}

TEST_F(WorldDrawingTest, BackgroundOfTheCamera) {
  Camera::main()->backgroundColor = Color::red();
  drawing::drawFrame(renderer);
  ASSERT_FALSE(renderer.draws().empty());
  // The background has to be the first draw, or it would cover what was drawn before it.
  EXPECT_EQ(renderer.draws()[0].color, Color::red());
  EXPECT_EQ(renderer.draws()[0].bounds, (Rect{0, 0, 960, 540}));
}

}  // namespace
}  // namespace engine
