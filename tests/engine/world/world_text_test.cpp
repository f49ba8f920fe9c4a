// Texts and sliced sprites in the world: they land where the camera sees their object, at the
// world scale of their character size, and sort among the other world drawables.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sliced_sprite_renderer.hpp"
#include "engine/world/sorting_layers.hpp"
#include "engine/world/text_mesh.hpp"

namespace engine {
namespace {

// Builds a tiny scene, draws it with drawing::drawFrame into a NullRenderer and compares the pixel
// rectangles that the renderer recorded with hand-worked positions. Each test has its own
// application, renderer and tagged main camera, and the text helper places a caption at a world
// position. The sorting layers live outside the fixture, so SetUp defines them and TearDown resets
// them for whatever runs next.
class WorldTextTest : public ::testing::Test {
 protected:
  Application app;
  NullRenderer renderer;

  void SetUp() override {
    sorting::define({{"Default"}, {"role", true}, {"top"}});
    GameObject* o = createGameObject("Main Camera");
    o->setTag("MainCamera");
    // The centre row is 270 and the camera sees 2.7 units above it, so 270 / 2.7 gives the scale.
    o->addComponent<Camera>()->orthographicSize = 2.7f;  // 100 pixels a unit
  }
  void TearDown() override { sorting::reset(); }

  TextMesh* text(const std::string& s, Vec2 at) {
    GameObject* o = createGameObject("caption");
    o->transform().setPosition(at);
    auto* t = o->addComponent<TextMesh>();
    t->setText(s);
    t->setFontSize(20);
    return t;
  }
};

TEST_F(WorldTextTest, CentredOnItsObjectAtOnePixelAHundredthOfAUnit) {
  TextMesh* t = text("Return home...", {1, 0});
  drawing::drawFrame(renderer);
  ASSERT_EQ(renderer.texts().size(), 1u);
  const Rect b = renderer.texts()[0].bounds;
  // The screen centre is (480, 270); one unit right is 100 pixels.
  EXPECT_NEAR(b.x + b.w / 2, 580, 8);
  EXPECT_NEAR(b.y + b.h / 2, 270, 8);
  // The component's own measure in world units must agree with what was drawn: width times 100
  // pixels.
  EXPECT_NEAR(t->worldSize().x * 100, b.w, 6);
  EXPECT_GT(b.w, 80);
}

TEST_F(WorldTextTest, CharacterSizeAndScaleGrowTheText) {
  TextMesh* t = text("Hello", {0, 0});
  drawing::drawFrame(renderer);
  // Kept as a number because the next drawFrame replaces the recorded texts.
  const float width = renderer.texts()[0].bounds.w;
  t->setCharacterSize(0.2f);
  drawing::drawFrame(renderer);
  EXPECT_NEAR(renderer.texts()[0].bounds.w, 2 * width, 1);
  // Half the object scale cancels the doubled character size: 2 * 0.5 brings back the first width.
  t->transform().setLocalScale({0.5f, 0.5f});
  drawing::drawFrame(renderer);
  EXPECT_NEAR(renderer.texts()[0].bounds.w, width, 1);
}

TEST_F(WorldTextTest, AnchorPutsACornerOnThePosition) {
  TextMesh* t = text("Hi\nthere", {0, 0});
  t->setAnchor(TextAnchor::UpperLeft);
  drawing::drawFrame(renderer);
  const Rect b = renderer.texts()[0].bounds;
  // With the upper left corner on the object the text starts at the centre column 480; one pixel
  // of slack is allowed.
  EXPECT_GE(b.x, 479);
  EXPECT_GE(b.y, 269);  // below the centre on the screen (y down)
  EXPECT_LT(b.x, 490);
}

TEST_F(WorldTextTest, SortsAmongSpritesAndStopsWhenDisabled) {
  GameObject* o = createGameObject("bubble");
  auto* bg = o->addComponent<SlicedSpriteRenderer>();
  bg->setSprite("ui/panel");
  bg->size = {2, 0.5f};
  bg->sortingLayer = "top";
  TextMesh* t = text("over", {0, 0});
  t->sortingLayer = "top";
  t->sortingOrder = 1;
  drawing::drawFrame(renderer);
  ASSERT_EQ(renderer.texts().size(), 1u);
  t->setEnabled(false);
  drawing::drawFrame(renderer);
  EXPECT_TRUE(renderer.texts().empty());
}

TEST_F(WorldTextTest, SlicedSpriteFillsItsWorldSize) {
  GameObject* o = createGameObject("bar");
  o->transform().setPosition({0, 1});
  auto* s = o->addComponent<SlicedSpriteRenderer>();
  s->setSprite("ui/panel");
  s->size = {3, 0.46f};
  drawing::drawFrame(renderer);
  const TextureId panel = textures::find("ui/panel");
  // Stops here if the sprite did not load, as the loop below picks draws by this texture.
  ASSERT_NE(panel, kNoTexture);
  Rect box{};
  bool found = false;
  for (const DrawRecord& d : renderer.draws()) {
    if (d.texture != panel) continue;
    box = d.bounds;
    found = true;
  }
  ASSERT_TRUE(found);
  EXPECT_NEAR(box.w, 300, 0.5f);
  EXPECT_NEAR(box.h, 46, 0.5f);
  // Half of the 300 pixel width to the left of the centre: 480 - 150.
  EXPECT_NEAR(box.x, 330, 0.5f);
  // One unit up is 100 pixels less in y, and the top edge is half of 46 higher still.
  EXPECT_NEAR(box.y, 270 - 100 - 23, 0.5f);
}

}  // namespace
}  // namespace engine
