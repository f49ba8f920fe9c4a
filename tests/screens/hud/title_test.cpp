// The title screen: the logo of the language, the save probe that shows or hides continue, the
// buttons sliding in one after another, and the two ways into the save-slot dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/save_view.hpp"
#include "screens/hud/conver_view.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

class TitleTest : public HudFixture {
 protected:
  ConverView* title = nullptr;
  std::vector<float> restX;  // where each button's slide ends

  void openTitle() {
    title = dynamic_cast<ConverView*>(vorn::UI::UIManager::loadView(vorn::UI::ui_view_mian, nullptr));
    ASSERT_TRUE(title);
    frames(1);  // its start: the buttons wait 600 to the right
    for (auto& b : title->m_buttons) restX.push_back(b->transform().localPosition().x - 600);
  }
  void saveIn(int slot) {
    std::ofstream(vorn::Global::mWritePath + std::to_string(slot) + "/gamedata.assets") << "saved";
  }
  bool moving(int i) { return title->m_buttons[i]->transform().localPosition().x < restX[i] + 600 - 0.5f; }
  bool shown(int i) { return title->m_buttons[i]->gameObject()->activeSelf(); }
  // Seconds from the title's start until each shown button starts to slide.
  std::vector<float> slideStarts() {
    std::vector<float> starts(title->m_buttons.size(), -1);
    const float dt = 1.0f / 100;
    for (float t = dt; t < 4; t += dt) {
      app.step(dt);
      for (size_t i = 0; i < starts.size(); ++i)
        if (starts[i] < 0 && shown(static_cast<int>(i)) && moving(static_cast<int>(i))) starts[i] = t;
    }
    return starts;
  }
};

TEST_F(TitleTest, WithoutASaveContinueIsHiddenAndTheOthersSlideInAtHalfASecondAndSevenTenths) {
  openTitle();
  EXPECT_FALSE(shown(0));
  const auto starts = slideStarts();
  // After a frame and two seconds the title fades in; the buttons follow 0.5 s and 0.7 s later.
  EXPECT_NEAR(starts[1], 2.5f, 0.04f);
  EXPECT_NEAR(starts[2], 2.7f, 0.04f);
  for (int i : {1, 2}) EXPECT_NEAR(title->m_buttons[i]->transform().localPosition().x, restX[i], 0.5f);
  EXPECT_FLOAT_EQ(title->m_bg->alpha(), 1);
  EXPECT_FALSE(title->m_logoBg->activeSelf());  // the splash has gone
}

TEST_F(TitleTest, ASaveInTheLastSlotShowsContinueFirst) {
  saveIn(2);
  openTitle();
  EXPECT_TRUE(shown(0));
  const auto starts = slideStarts();
  EXPECT_NEAR(starts[0], 2.5f, 0.04f);
  EXPECT_NEAR(starts[1], 2.7f, 0.04f);
  EXPECT_NEAR(starts[2], 2.9f, 0.04f);
}

TEST_F(TitleTest, TheLogoFollowsTheLanguage) {
  for (auto language : {vorn::res_Location_en, vorn::res_Location_cht, vorn::res_Location_ch}) {
    vorn::Global::m_curLanguage = language;
    openTitle();
    const bool chinese = language != vorn::res_Location_en;
    EXPECT_EQ(title->m_logo.get(), chinese ? title->m_logo_ch.get() : title->m_logo_en.get()) << language;
    EXPECT_EQ(title->m_logo_ch->gameObject()->activeSelf(), chinese);
    EXPECT_EQ(title->m_logo_en->gameObject()->activeSelf(), !chinese);
    restX.clear();
  }
}

TEST_F(TitleTest, ContinueAndNewGameOpenTheSaveDialogInTheirModes) {
  saveIn(0);
  openTitle();
  step(3.5f);
  tap(title->m_buttons[0]->gameObject());
  auto* load = dynamic_cast<SaveView*>(vorn::UI::UIManager::instance->views().back());
  ASSERT_TRUE(load);
  EXPECT_EQ(load->m_funtype, SaveView::functionType_load);
  vorn::UI::UIManager::DestoryCurActived();
  frames(1);
  tap(title->m_buttons[1]->gameObject());
  auto* fresh = dynamic_cast<SaveView*>(vorn::UI::UIManager::instance->views().back());
  ASSERT_TRUE(fresh);
  frames(1);
  EXPECT_EQ(fresh->m_funtype, SaveView::functionType_newGame);
}

TEST_F(TitleTest, ExitQuits) {
  openTitle();
  step(3.5f);
  tap(title->m_buttons[2]->gameObject());
  EXPECT_TRUE(app.quitting());
}

}  // namespace
}  // namespace hud_test
