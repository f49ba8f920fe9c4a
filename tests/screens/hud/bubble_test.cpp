// The speech bubble: line breaking by the English and the Chinese rule, the height of its
// background, the typewriter, and a bubble shown again with a new message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/global.hpp"
#include "screens/hud/bubble_wrap.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "tests/screens/hud/hud_fixture.hpp"
#include "world/control/game_control.hpp"

namespace hud_test {
namespace {

int lines(const std::string& s) { return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

TEST(BubbleWrap, EnglishAndChineseRules) {
  struct Case {
    const char* what;
    std::string msg;
    bool chinese;
    float glyphWidth;
    int lines;
    int lastLineChars;
    float height;
  };
  const float g = 18;  // every glyph this tall
  const Case cases[] = {
      {"60 Latin glyphs of 15 break after the 30th", repeat("a", 60), false, 15, 2, 30, 46 + g},
      {"narrow glyphs count as 15", repeat("i", 60), false, 4, 2, 30, 46 + g},
      {"30 Chinese glyphs of 20 break every 12", repeat("字", 30), true, 20, 3, 6, 46 + 2 * g},
      {"one character is one line", "a", false, 15, 1, 1, 46},
      {"a line break of the message starts a line", "ab\ncd", false, 15, 2, 2, 46 + g},
      {"English breaks at the last blank, the word whole", repeat("a", 25) + " " + repeat("b", 10), false, 15, 2, 10,
       46 + g},
      {"Chinese breaks at the character, blanks or not", repeat("字", 10) + " " + repeat("字", 5), true, 20, 2, 4, 46 + g},
  };
  for (const Case& c : cases) {
    const auto w = bubble_wrap::wrap(c.msg, c.chinese, 250, 46, [&](char32_t) {
      return bubble_wrap::GlyphSize{c.glyphWidth, g};
    });
    EXPECT_EQ(w.lines, c.lines) << c.what;
    EXPECT_EQ(lines(w.text), c.lines) << c.what;
    const std::string last = w.text.substr(w.text.rfind('\n') == std::string::npos ? 0 : w.text.rfind('\n') + 1);
    size_t chars = 0;
    for (unsigned char ch : last) chars += (ch & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(chars), c.lastLineChars) << c.what;
    EXPECT_FLOAT_EQ(w.height, c.height) << c.what;
  }
}

class BubbleTest : public HudFixture {
 protected:
  engine::GameObject* speaker = nullptr;
  TalkOverHead* bubble = nullptr;

  void SetUp() override {
    HudFixture::SetUp();
    speaker = engine::createGameObject("speaker");
    speaker->transform().setPosition({2, 1});
    speaker->transform().setRotation(90);
    engine::GameObject* go = engine::instantiate("Prefabs/talkOverHead", speaker);
    ASSERT_TRUE(go);
    bubble = go->getComponent<TalkOverHead>();
    ASSERT_TRUE(bubble);
  }
  std::string shown() { return bubble->m_textMesh->text(); }
};

TEST_F(BubbleTest, TypesItsTextInHalfASecondUprightOverTheSpeaker) {
  GameControl::s_Instance()->m_isShowHeadTip = false;
  bubble->showText("Twenty letters here!", 3, false);
  EXPECT_TRUE(GameControl::s_Instance()->m_isShowHeadTip);
  step(0.25f, 0.0625f);
  EXPECT_EQ(shown(), "Twenty let");  // half the time, half the text
  step(0.3125f, 0.0625f);
  EXPECT_EQ(shown(), "Twenty letters here!");
  EXPECT_FLOAT_EQ(bubble->transform().rotation(), 0);
  const engine::Vec2 size = bubble->getSize();
  EXPECT_NEAR(size.y, 0.46f, 1e-4);
  EXPECT_NEAR(bubble->transform().position().x, 2 + size.x / 2, 1e-4);
  EXPECT_NEAR(bubble->transform().position().y, 1 + size.y / 2 + 0.3f, 1e-4);
  speaker->transform().setPosition({-1, 0});
  frames(1);
  EXPECT_NEAR(bubble->transform().position().x, -1 + size.x / 2, 1e-4);
  step(2.5f);
  EXPECT_FALSE(bubble->gameObject()->activeSelf());  // hidden, kept for another message
}

TEST_F(BubbleTest, AReusedBubbleWrapsAndTypesItsNewMessage) {
  bubble->showText("Hi", 1, false);
  step(1.2f);
  ASSERT_FALSE(bubble->gameObject()->activeSelf());
  const float oneLine = bubble->getSize().y;
  const std::string longer = repeat("word ", 24);  // 120 characters: several lines
  bubble->showText(longer, 3, false);
  EXPECT_TRUE(bubble->gameObject()->activeSelf());
  EXPECT_GT(bubble->getSize().y, oneLine);
  EXPECT_GT(lines(bubble->m_showText), 2);
  frames(1);
  EXPECT_LT(shown().size(), bubble->m_showText.size());  // typed again from the start
  step(0.6f);
  EXPECT_EQ(shown(), bubble->m_showText);
  step(1);
  EXPECT_TRUE(bubble->gameObject()->activeSelf());  // the first message's hide does not cut it short
}

TEST_F(BubbleTest, ChineseWrapsByTheChineseRule) {
  vorn::Global::m_curLanguage = vorn::res_Location_ch;
  engine::Ref<TalkOverHead> kept = bubble;
  bubble->showText(repeat("你好", 15), 2, true);
  EXPECT_GE(lines(bubble->m_showText), 2);
  step(2.1f);
  EXPECT_FALSE(kept);  // destroyed after its time
}

}  // namespace
}  // namespace hud_test
