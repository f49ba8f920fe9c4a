// The loading screen as the game controller uses it: made from its layout, a tip in the
// player's language, the animated text, and the fade-out that removes it.
#include "world/loading/loading_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/prefab.hpp"
#include "framework/core/global.hpp"

namespace {

class LoadingViewTest : public ::testing::Test {
 protected:
  void TearDown() override { vorn::Global::m_curLanguage = vorn::res_Location_en; }
  LoadingView* open() {
    engine::GameObject* o = engine::instantiate("Prefabs/LoadingView");
    EXPECT_NE(o, nullptr);
    auto* view = o ? o->getComponent<LoadingView>() : nullptr;
    app.step(0.02f);  // started
    return view;
  }
  static bool holds(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  }
  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
};

TEST_F(LoadingViewTest, ItShowsATipInThePlayersLanguage) {
  const struct {
    vorn::res_Location language;
    bool chinese;
  } cases[] = {{vorn::res_Location_en, false}, {vorn::res_Location_cht, true}, {vorn::res_Location_ch, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    vorn::Global::m_curLanguage = c.language;
    LoadingView* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->m_desEn.empty());
    ASSERT_EQ(view->m_desEn.size(), view->m_desCh.size());  // every tip in both languages
    EXPECT_TRUE(holds(c.chinese ? view->m_desCh : view->m_desEn, view->m_tips->text()));
    EXPECT_EQ(view->m_panel->color(), engine::Color::black());
    engine::destroy(view->gameObject());
  }
}

TEST_F(LoadingViewTest, TheBackgroundFadesInAndTheDotsAreTypedOverAndOver) {
  LoadingView* view = open();
  ASSERT_NE(view, nullptr);
  EXPECT_LT(view->m_bg->alpha(), 0.1f);
  EXPECT_EQ(view->loading->text(), "Loading");
  // "Loading..." is typed over "Loading" in 1.5 s: the dots are its last three characters.
  app.step(1.0f);
  EXPECT_NEAR(view->m_bg->alpha(), 1, 0.03f);
  EXPECT_EQ(view->loading->text(), "Loading");
  app.step(0.23f);
  EXPECT_EQ(view->loading->text(), "Loading.");
  app.step(0.15f);
  EXPECT_EQ(view->loading->text(), "Loading..");
  app.step(0.3f);
  EXPECT_EQ(view->loading->text(), "Loading");  // and round again
}

TEST_F(LoadingViewTest, ClosingHidesTheTextsAtOnceAndFadesTheRestBeforeItGoes) {
  LoadingView* view = open();
  ASSERT_NE(view, nullptr);
  app.step(1.0f);
  engine::Ref<engine::GameObject> object(view->gameObject());
  view->exitLoading();
  EXPECT_FALSE(view->m_tips->gameObject()->activeSelf());
  EXPECT_FALSE(view->loading->gameObject()->activeSelf());
  EXPECT_EQ(view->m_panel->color(), engine::Color::clear());
  EXPECT_FALSE(view->m_panel->raycastTarget());  // the HUD below takes touches again
  app.step(0.5f);
  ASSERT_TRUE(object);
  EXPECT_GT(view->m_bg->alpha(), 0.05f);  // still fading
  EXPECT_LT(view->m_bg->alpha(), 0.95f);
  app.step(0.6f);
  app.step(0.02f);
  EXPECT_FALSE(object);
}

}  // namespace
