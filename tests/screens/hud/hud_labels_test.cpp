// The HUD's labels in the language in use: its buttons and panels show the message table's texts,
// and in Chinese no label of the HUD is left in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

using vorn::Common::GameData;

struct Label {
  const char* path;  // under the HUD's canvas
  const char* key;
};

// Panels and buttons the HUD shows only at times (the bag button once the collect lesson is
// done): shown here so that their labels start.
const char* const kShownAtTimes[] = {"btn_changeMap", "btn_returnHome", "btn_stopReturn", "entranceSwitch", "teamPanel",
                                     "rewardTip", "shareTip", "unlockSafeRoom", "roleDiedPancel", "quickUse", "btn_bag"};

// The clock's texts are the same in both languages ("DAY : 1", "05:50 AM").
const char* const kClockTexts[] = {"time", "day"};

bool hasLatin(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

class HudLabelsTest : public HudFixture {
 protected:
  void speak(vorn::res_Location language) {
    vorn::Global::m_curLanguage = language;
    GameData::m_msg.clear();
    for (const char* table : {"xmlData/msg", "xmlData/msg2", "xmlData/msgTask"})
      vorn::Common::GameLoader::ParserMsg(GameData::m_msg, table, language);
  }
  // The HUD opened in `language`, with what it shows only at times shown.
  void openHudSpeaking(vorn::res_Location language) {
    speak(language);
    openHud();
    for (const char* path : kShownAtTimes) node(path)->setActive(true);
    frames(1);
  }
  std::string labelAt(const std::string& path) {
    engine::GameObject* n = node(path);
    auto* text = n ? n->getComponent<engine::ui::Text>() : nullptr;
    EXPECT_TRUE(text) << path;
    return text ? text->text() : std::string();
  }
};

TEST_F(HudLabelsTest, ButtonsAndPanelsReadTheMessageTableInTheLanguageInUse) {
  const Label labels[] = {
      {"optionBg/btn_shop/label", "key_shop_title"},       {"optionBg/btn_minmap/label", "key_minMap"},
      {"optionBg/btn_map/label", "key_bigMap"},            {"optionBg/btn_option/label", "key_option"},
      {"btn_bag/label", "key_bag"},                        {"btn_walk/label", "key_hud_walkRun"},
      {"btn_changeMap/label", "key_hud_leave"},            {"btn_returnHome/label", "key_hud_home"},
      {"btn_stopReturn/Text", "key_hud_stop"},             {"quickUse/label", "key_kuaisushiyong"},
      {"entranceSwitch/panel/title", "key_hud_whereTo"},   {"rewardTip/Text", "key_hud_ratingReward"},
      {"roleDiedPancel/hint", "key_hud_wakeAtBase"},       {"roleDiedPancel/title", "key_nibeishasile"},
  };
  for (vorn::res_Location language : {vorn::res_Location_en, vorn::res_Location_ch}) {
    SCOPED_TRACE(language == vorn::res_Location_en ? "English" : "Chinese");
    openHudSpeaking(language);
    for (const Label& l : labels) {
      const std::string* expected = GameData::m_msg.find(l.key);
      ASSERT_TRUE(expected) << l.key;
      EXPECT_EQ(labelAt(l.path), *expected) << l.path;
    }
    EXPECT_EQ(labelAt("optionBg/btn_shop/label"), language == vorn::res_Location_en ? "Shop" : "商店");
    EXPECT_EQ(labelAt("btn_walk/label"), language == vorn::res_Location_en ? "Walk / Run" : "走 / 跑");
    if (language == vorn::res_Location_ch) {
      for (engine::ui::Text* t : hud->gameObject()->find("Canvas")->getComponentsInChildren<engine::ui::Text>(false)) {
        const std::string& name = t->gameObject()->name();
        if (std::find(std::begin(kClockTexts), std::end(kClockTexts), name) != std::end(kClockTexts)) continue;
        EXPECT_FALSE(hasLatin(t->text())) << name << " shows \"" << t->text() << "\" in Chinese";
      }
    }
  }
}

// The options switch's "Off" (key_close) is not the word of a button that closes a panel.
TEST_F(HudLabelsTest, ClosingButtonsReadClose) {
  const char* const closing[] = {"teamPanel/btn_exit/Text", "shareTip/btn_close/Text",
                                 "unlockSafeRoom/card/btn_close/Text", "entranceSwitch/panel/btn_close/Text"};
  for (vorn::res_Location language : {vorn::res_Location_en, vorn::res_Location_ch}) {
    SCOPED_TRACE(language == vorn::res_Location_en ? "English" : "Chinese");
    openHudSpeaking(language);
    for (const char* path : closing) EXPECT_EQ(labelAt(path), language == vorn::res_Location_en ? "Close" : "关闭") << path;
  }
}

}  // namespace
}  // namespace hud_test
