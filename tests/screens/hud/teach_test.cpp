// The HUD's lessons: which steps refuse to open, the language of each hint, the three taps of
// the HP lesson and what follows them, the move lesson's hand that strokes only its own pointer,
// and the change-map lesson's end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_layout.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "story/tutorial/guid_view.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

using vorn::Common::GameData;

class TeachTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    openHud();
  }
  GuidView* pointer() const {
    return hud->hasTeachPanel() ? hud->mTeachPanel->gameObject()->getComponent<GuidView>() : nullptr;
  }
  std::string hint() const { return pointer() ? pointer()->mDescrib->text() : "(no pointer)"; }
  // Whether the shown pointer's target is this node under the canvas.
  bool pointsAt(const std::string& path) const { return pointer() && pointer()->mTarget.get() == node(path); }
  void closePointer() {
    hud->removeTeachPanel();
    frames(1);
  }
};

TEST_F(TeachTest, LessonStepsRefuseOnceTheirLessonIsDoneOrWhileAnotherPointerIsShown) {
  struct Case {
    const char* name;
    teachIdx lesson;  // done beforehand, or teachIdx_max for none
    bool otherPointer;
    std::function<void(GameView&)> step;
    bool opens;
  };
  const Case cases[] = {
      {"move", teachIdx_max, false, [](GameView& v) { v.showMoveTeach(); }, true},
      {"move once done", teachIdx_move, false, [](GameView& v) { v.showMoveTeach(); }, false},
      {"eat", teachIdx_max, false, [](GameView& v) { v.showEatTeach(); }, true},
      {"eat once done", teachIdx_eat, false, [](GameView& v) { v.showEatTeach(); }, false},
      {"map", teachIdx_max, false, [](GameView& v) { v.showTeachMap(); }, true},
      {"map once done", teachIdx_minmap, false, [](GameView& v) { v.showTeachMap(); }, false},
      {"map over another pointer", teachIdx_max, true, [](GameView& v) { v.showTeachMap(); }, false},
      {"durability over another pointer", teachIdx_max, true, [](GameView& v) { v.showNaiJiuDuTeach(); }, false},
      {"change map over another pointer", teachIdx_max, true, [](GameView& v) { v.showChangemapTeach(); }, false},
  };
  for (const Case& c : cases) {
    PlayerData::m_teachedValue = 0;
    if (c.lesson != teachIdx_max) PlayerData::completeTeach(c.lesson);
    if (c.otherPointer) hud->teachOpenBag();
    engine::GameObject* before = hud->hasTeachPanel() ? hud->mTeachPanel->gameObject() : nullptr;
    c.step(*hud);
    engine::GameObject* after = hud->hasTeachPanel() ? hud->mTeachPanel->gameObject() : nullptr;
    EXPECT_EQ(after != before, c.opens) << c.name;
    closePointer();
  }
}

TEST_F(TeachTest, EachHintSpeaksTheLanguageItsRuleSays) {
  struct Case {
    const char* name;
    std::function<void(GameView&)> step;
    const char* english;
    const char* chinese;
    bool traditionalToo;  // Chinese for language 1 as well, not only for 2
  };
  const Case cases[] = {
      {"move", [](GameView& v) { v.showMoveTeach(); }, "Sliding rocker moving", "滑动摇杆进行移动", true},
      {"collect", [](GameView& v) { v.setCollectHandVisiable(true, true); }, "Tap to pick up items", "点击拾取物品", true},
      {"bag", [](GameView& v) { v.teachOpenBag(); }, "Tap to open your bag", "点击打开背包物品", true},
      {"change weapon", [](GameView& v) { v.teachChangeWeapon(); }, "tap to change weapon", "点击切换武器", false},
      {"eat", [](GameView& v) { v.showEatTeach(); }, "tap to eat food", "点击此处可以快速食用食物", false},
      {"change map", [](GameView& v) { v.showChangemapTeach(); }, "tap to leave", "点击此处离开场景", false},
  };
  for (const Case& c : cases) {
    for (vorn::res_Location language : {vorn::res_Location_en, vorn::res_Location_cht, vorn::res_Location_ch}) {
      vorn::Global::m_curLanguage = language;
      c.step(*hud);
      const bool chinese = language == vorn::res_Location_ch || (language == vorn::res_Location_cht && c.traditionalToo);
      EXPECT_EQ(hint(), chinese ? c.chinese : c.english) << c.name << " in language " << language;
      closePointer();
    }
  }
}

TEST_F(TeachTest, TheHpLessonTakesThreeTapsAndThenPointsAtTheBagWhileTheWeaponIsStillToEquip) {
  hud->m_WalkStateBtn->gameObject()->setActive(false);
  hud->showStateTech();
  step(2.7f);
  EXPECT_FALSE(hud->hasTeachPanel());
  step(0.1f);
  const char* parts[] = {"hp_bg", "power_bg", "nai_bg"};
  const char* texts[] = {"key_teach_hp1", "key_teach_hp2", "key_teach_hp3"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pointer()) << i;
    EXPECT_EQ(pointer()->mTarget.get(), hud->m_headicon->find(parts[i])) << i;
    EXPECT_EQ(hint(), GameData::getMsgBykeyStr(texts[i])) << i;
    EXPECT_FALSE(pointer()->mArrow->activeSelf());
    // The overlay's own button takes the tap: beside the hole, or on the pointed bar itself once
    // the hole has settled.
    step(1.1f);
    tap(i == 1 ? hud->m_headicon->find(parts[i]) : hud->mTeachPanel->gameObject());
  }
  EXPECT_TRUE(hud->m_WalkStateBtn->gameObject()->activeSelf());
  ASSERT_TRUE(pointer());
  EXPECT_TRUE(pointsAt("btn_bag"));
  EXPECT_TRUE(hud->m_btnBag->activeSelf());
  closePointer();
  // With the weapon already on, the lesson just ends.
  PlayerData::completeTeach(teachIdx_equipWp);
  hud->showHPPowerTeach();
  for (int i = 0; i < 3; ++i) tap(hud->mTeachPanel->gameObject());
  frames(1);
  EXPECT_FALSE(hud->hasTeachPanel());
}

TEST_F(TeachTest, TheHandStrokesOnlyItsOwnPointerAndStopsWithIt) {
  hud->showMoveTeach();
  ASSERT_TRUE(pointer());
  engine::Transform& hand = pointer()->mArrow->transform();
  // The arrow reaches the stick after 1 s; from then on it strokes 60 to the left in 1 s, is
  // put back and waits half a second before the next stroke.
  step(1.9f);
  const float stroked = hand.localPosition().x;
  step(0.3f);
  const float rest = hand.localPosition().x;
  EXPECT_LT(stroked, rest - 40);
  step(0.8f);
  EXPECT_LT(hand.localPosition().x, rest - 10);
  // The collect pointer replaces it within the stroke: its arrow goes to the hand button and
  // stays there.
  hud->setCollectHandVisiable(true, true);
  GuidView* collect = pointer();
  ASSERT_TRUE(collect);
  step(1.5f);
  const float settled = collect->mArrow->transform().localPosition().x;
  step(2.0f);
  EXPECT_NEAR(collect->mArrow->transform().localPosition().x, settled, 0.01f);
  EXPECT_TRUE(pointsAt("btn_hand"));
}

TEST_F(TeachTest, TheChangeMapLessonEndsOnTheJourneyOnlyInTheTutorial) {
  PlayerData::curActivedMainTaskIdx = 3;
  hud->changeMapBtnVisiable(true, false);
  hud->showChangemapTeach();
  ASSERT_TRUE(pointsAt("btn_changeMap"));
  EXPECT_FALSE(hud->m_moveStick->enabled());
  vorn::Global::m_isInTeach = false;
  hud->changeMapTeachEnd();
  EXPECT_TRUE(hud->hasTeachPanel());
  EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_changemap));
  // In the tutorial the button moves the pointer to the entrance switch, and the journey ends
  // the lesson.
  vorn::Global::m_isInTeach = true;
  hud->keyChangeMap();
  frames(1);
  EXPECT_FALSE(hud->hasTeachPanel());
  step(0.55f);
  EXPECT_TRUE(pointsAt("teach_changeMap"));
  EXPECT_TRUE(hud->m_moveStick->enabled());
  hud->changeMapTeachEnd();
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_changemap));
  frames(1);
  EXPECT_FALSE(hud->hasTeachPanel());
}

TEST_F(TeachTest, TheAttackLessonExplainsTheStickInADialogThatItsButtonCloses) {
  hud->m_atkStick->gameObject()->setActive(false);
  hud->showAtkTeach();
  vorn::UI::BaseUI* dialog = vorn::UI::UIManager::instance->views().back();
  ASSERT_EQ(dialog->m_uiType, vorn::UI::ui_view_dialog_atkteack);
  EXPECT_TRUE(hud->m_atkStick->gameObject()->activeSelf());
  EXPECT_TRUE(node("stick_atk/guid")->activeSelf());
  step(0.6f);  // the dialog has slid in
  tap(dialog->gameObject()->find("Panel/Button"));
  frames(1);
  EXPECT_NE(vorn::UI::UIManager::instance->views().back()->m_uiType, vorn::UI::ui_view_dialog_atkteack);
  hud->AtkTeachEnd();
  EXPECT_FALSE(node("stick_atk/guid")->activeSelf());
  // With the lesson already done (a first strike before the dialog) the hint would never go.
  PlayerData::completeTeach(teachIdx_atk);
  hud->showAtkTeach();
  EXPECT_FALSE(node("stick_atk/guid")->activeSelf());
}

TEST_F(TeachTest, AJourneyStraightFromTheChangeMapButtonEndsTheLessonWithoutASecondPointer) {
  vorn::Global::m_isInTeach = true;
  PlayerData::curActivedMainTaskIdx = 3;
  hud->changeMapBtnVisiable(true, false);
  hud->showChangemapTeach();
  hud->keyChangeMap();
  hud->changeMapTeachEnd();  // an entrance without the switch: the journey begins at once
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_changemap));
  step(0.8f);
  EXPECT_FALSE(hud->hasTeachPanel());
}

TEST_F(TeachTest, TheDurabilityLessonEndsItselfAfterFourSeconds) {
  hud->showNaiJiuDuTeach();
  ASSERT_TRUE(pointsAt("Image_wpbg/btnWp0"));
  EXPECT_EQ(hint(), GameData::getMsgBykeyStr("key_teach_naijiudu"));
  step(3.9f);
  EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_wuqinaijiudu));
  step(0.2f);
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_wuqinaijiudu));
  EXPECT_FALSE(hud->hasTeachPanel());
}

}  // namespace
}  // namespace hud_test
