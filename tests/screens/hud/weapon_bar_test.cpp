// The weapon bar and its switch: what each slot shows for a sword, a broken axe, a bow with no
// arrows loaded and a rod, and what a tap on each slot does.
#include <gtest/gtest.h>

#include "engine/core/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_space.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "combat/player/player_logic.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

class WeaponBarTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    wearWeapon(0, kKnife, 80);
    wearWeapon(1, kAxe, 0);  // broken
    wearWeapon(2, kBow, 60);
    PlayerData::m_curUsedBullet[2] = kArrow;
    PlayerData::setCurUsedBulletNum(2, 0);
    openHud();
  }
  bool shown(const std::string& path) { return node(path) && node(path)->activeSelf(); }
  bool stickShown() { return hud->m_atkStick->gameObject()->activeSelf(); }
  bool rodButtonShown() { return hud->m_fishingBtn->gameObject()->activeSelf(); }
};

TEST_F(WeaponBarTest, EachSlotShowsItsWeapon) {
  EXPECT_TRUE(shown("Image_wpbg/btnWp0/wp_icon"));
  EXPECT_FALSE(shown("Image_wpbg/btnWp0/bulletbtn"));  // a blade loads nothing
  const auto knife = vorn::Common::GameData::getMaterailDataById<vorn::Common::WeaponData>(kKnife);
  ASSERT_TRUE(knife);
  EXPECT_NEAR(node("Image_wpbg/btnWp0/njd")->getComponent<engine::ui::Image>()->fillAmount(), 80.0f / knife->Durability(),
              1e-4);
  EXPECT_TRUE(shown("Image_wpbg/btnWp0/stars/star0"));
  EXPECT_FALSE(shown("Image_wpbg/btnWp0/stars/star1"));
  EXPECT_TRUE(shown("Image_wpbg/btnWp1/stars/star1"));  // the axe has two stars
  EXPECT_FLOAT_EQ(node("Image_wpbg/btnWp1/njd")->getComponent<engine::ui::Image>()->fillAmount(), 0);
  // A bow with its arrows but none loaded: the ammunition button without a count.
  EXPECT_TRUE(shown("Image_wpbg/btnWp2/bulletbtn"));
  EXPECT_FALSE(shown("Image_wpbg/btnWp2/bulletbtn/Image"));
  EXPECT_FALSE(shown("Image_wpbg/btnWp2/bulletbtn/Text"));
  EXPECT_FALSE(shown("Image_wpbg/usedMark"));
}

TEST_F(WeaponBarTest, SwitchingWeaponsSlotBySlot) {
  struct Case {
    int slot;
    int usedAfter;
    bool stick;
    bool rodButton;
    bool refused;
  };
  const Case cases[] = {
      {0, 0, true, false, false},   // the knife is taken up
      {1, 0, true, false, true},    // the broken axe is refused and the knife stays
      {2, 2, true, false, false},   // the bow, even with no arrows loaded
      {2, -1, true, false, false},  // the slot in use: the weapon is put away
      {1, -1, true, false, true},   // refused with nothing in hand too
  };
  for (const Case& c : cases) {
    const size_t toastsBefore = toasts().size();
    hud->keyChangeWP(c.slot);
    frames(1);
    EXPECT_EQ(PlayerData::m_curUsedWpIdx, c.usedAfter) << "slot " << c.slot;
    EXPECT_EQ(stickShown(), c.stick) << "slot " << c.slot;
    EXPECT_EQ(rodButtonShown(), c.rodButton) << "slot " << c.slot;
    const auto now = toasts();
    EXPECT_EQ(now.size(), toastsBefore + (c.refused ? 1 : 0)) << "slot " << c.slot;
    if (c.refused) {
      EXPECT_EQ(now.back(), "Current equipment is damaged and unusable!");
    }
  }
}

TEST_F(WeaponBarTest, TheRodSwapsTheAttackStickForTheFishingButton) {
  wearWeapon(1, kRod, 50);
  hud->updateWeaponUI();
  hud->keyChangeWP(1);
  EXPECT_EQ(PlayerData::m_curUsedWpIdx, 1);
  EXPECT_FALSE(stickShown());
  EXPECT_TRUE(rodButtonShown());
  control()->m_playerControl->m_isfishing = true;
  hud->keyChangeWP(0);  // another weapon ends the fishing and brings the stick back
  EXPECT_FALSE(control()->m_playerControl->m_isfishing);
  EXPECT_TRUE(stickShown());
  EXPECT_FALSE(rodButtonShown());
}

TEST_F(WeaponBarTest, TheUsedSlotIsMarkedAndLoadedShotsAreCounted) {
  PlayerData::setCurUsedBulletNum(2, 7);
  hud->keyChangeWP(2);
  frames(1);  // the slot change's broadcast is the controller's to turn into a redraw
  hud->updatePlayerAttribute();
  EXPECT_TRUE(shown("Image_wpbg/usedMark"));
  EXPECT_FLOAT_EQ(node("Image_wpbg/usedMark")->transform().localPosition().x,
                  node("Image_wpbg/btnWp2")->transform().localPosition().x);
  EXPECT_EQ(node("Image_wpbg/btnWp2")->getComponent<engine::ui::Image>()->sprite(), "ui/common/bag/bag_box_0");
  EXPECT_FLOAT_EQ(node("Image_wpbg/btnWp0")->transform().localScale().x, 0.9f);
  EXPECT_EQ(node("Image_wpbg/btnWp2/bulletbtn/Text")->getComponent<engine::ui::Text>()->text(), "7");
}

TEST_F(WeaponBarTest, NoSwitchWhileTheAttackStickIsHeld) {
  tap(node("Image_wpbg/btnWp0"));
  EXPECT_EQ(PlayerData::m_curUsedWpIdx, 0);  // a tap on the slot switches
  engine::ui::updateLayout();
  const engine::Vec2 stick = engine::ui::uiToScreen(engine::ui::rectOf(hud->m_atkStick->gameObject())->worldCenter());
  engine::input::pointerDown(1, stick);
  frames(1);
  ASSERT_TRUE(hud->m_atkStick->isTouched());
  hud->keyChangeWP(2);
  EXPECT_EQ(PlayerData::m_curUsedWpIdx, 0);
  engine::input::pointerUp(1, stick);
  frames(1);
}

}  // namespace
}  // namespace hud_test
