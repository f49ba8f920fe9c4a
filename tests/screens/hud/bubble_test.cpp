// The speech bubble: line breaking by the English and the Chinese rule, the height of its
// background, the typewriter, a bubble shown again with a new message, and the place it takes
// beside its speaker, clear of the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/global.hpp"
#include "engine/world/camera.hpp"
#include "screens/hud/bubble_place.hpp"
#include "screens/hud/bubble_wrap.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "tests/screens/hud/hud_fixture.hpp"
#include "world/control/game_control.hpp"

namespace hud_test {
namespace {

// Counts line breaks plus one, so an empty text is one line.
int lines(const std::string& s) { return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// Each case wraps a message with a fixed glyph size and checks the line count, the length of the
// last line and the height. The height is 46 for one line plus one glyph height for each further
// line, so three lines of 18 give 46 + 36 = 82.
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
  // Twelve Chinese glyphs of 20 take 240 of the 250 passed to wrap and a thirteenth would need
  // 260, so 30 split into 12, 12 and 6. In the last case the blank counts as a character: 16 in
  // all, 12 on the first line and 4 on the second. The English case moves the word of 10 down
  // whole instead.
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
    // The reported count and the line breaks really put in the text are checked apart, so neither
    // can drift from the other.
    EXPECT_EQ(lines(w.text), c.lines) << c.what;
    // Takes what follows the last line break, or the whole text when there is none.
    const std::string last = w.text.substr(w.text.rfind('\n') == std::string::npos ? 0 : w.text.rfind('\n') + 1);
    size_t chars = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so a Chinese glyph of three bytes counts once.
    for (unsigned char ch : last) chars += (ch & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(chars), c.lastLineChars) << c.what;
    EXPECT_FLOAT_EQ(w.height, c.height) << c.what;
  }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from 0
// to 10 and one from 10 to 20 are clear of each other.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Turns a centre and a size into a rectangle by its lowest corner, the form the overlap and screen
// checks work on.
engine::Rect around(engine::Vec2 centre, engine::Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Touching the border of the 960 by 540 screen still counts as on it.
bool onScreen(const engine::Rect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= 960 && r.y + r.h <= 540; }

// Here y grows upwards: aboveRight starts at 300, over the speaker's 270, and belowRight ends at
// 230, under it. An along of 1 means to the right and -1 to the left.
TEST(BubblePlace, ABubbleTakesTheFirstClearPlaceBesideItsSpeakerOrTheNearestClearOne) {
  using bubble_place::Placement;
  const engine::Rect screen{0, 0, 960, 540};
  const engine::Vec2 size{200, 60};
  const float gap = 20;
  const engine::Vec2 speaker{480, 270};
  const engine::Rect aboveRight{500, 300, 100, 50}, aboveLeft{300, 300, 100, 50}, belowRight{500, 180, 100, 50};
  struct Case {
    const char* what;
    engine::Vec2 speaker;
    std::vector<engine::Rect> blocked;
    Placement current;
    bool below;
    float along;
  };
  // The cases block one place after another, which pins the order of preference: above right,
  // above left, below right, below left. At the top edge a bubble 60 high over a speaker at 530
  // would reach 590 or more, past 540. At the right edge one 200 wide starting at 900 would end at
  // 1100, past 960. The last case passes a current placement that is still clear, and it wins over
  // the preferred one.
  const Case cases[] = {
      {"nothing in the way: above, to the right", speaker, {}, {}, false, 1},
      {"a control above to the right: above, to the left", speaker, {aboveRight}, {}, false, -1},
      {"controls above: below, to the right", speaker, {aboveRight, aboveLeft}, {}, true, 1},
      {"and below to the right: below, to the left", speaker, {aboveRight, aboveLeft, belowRight}, {}, true, -1},
      {"the top edge: below", {480, 530}, {}, {}, true, 1},
      {"the right edge: to the left", {900, 270}, {}, {}, false, -1},
      {"a clear side is kept though a better one is free again", speaker, {}, {true, -1, {}}, true, -1},
  };
  for (const Case& c : cases) {
    const Placement p = bubble_place::choose(c.speaker, size, gap, screen, c.blocked, c.current);
    EXPECT_EQ(p.below, c.below) << c.what;
    EXPECT_EQ(p.along, c.along) << c.what;
    EXPECT_TRUE(onScreen(around(p.centre, size))) << c.what;
    for (const engine::Rect& b : c.blocked) EXPECT_FALSE(overlaps(around(p.centre, size), b)) << c.what;
  }

  // Everything beside the speaker taken: the nearest clear place of the screen, on it.
  const std::vector<engine::Rect> band{{0, 150, 960, 250}};
  // The band covers y 150 to 400. A bubble 60 high fits with its centre at 120 below it or 430
  // above it, which is 150 and 160 away from the speaker at 270, so below is nearer.
  const Placement free = bubble_place::choose(speaker, size, gap, screen, band, {});
  EXPECT_FALSE(overlaps(around(free.centre, size), band[0]));
  EXPECT_TRUE(onScreen(around(free.centre, size)));
  EXPECT_LT(free.centre.y, 150) << "below the band, nearer than above it";
  // No clear place at all: on the screen, where the least of it is covered.
  const std::vector<engine::Rect> most{{0, 0, 960, 500}};
  // Only the strip from 500 to 540 is free, 40 high for a bubble of 60. The least cover comes from
  // pushing the bubble against the top edge, with its centre at 540 - 30 = 510.
  const Placement least = bubble_place::choose({480, 520}, size, gap, screen, most, {});
  EXPECT_TRUE(onScreen(around(least.centre, size)));
  EXPECT_NEAR(least.centre.y, 510, 0.01f);
}

// Hangs a bubble made from the real prefab on a speaker object, so the tests cover the prefab's
// parts as well as the code that drives them.
class BubbleTest : public HudFixture {
 protected:
  engine::GameObject* speaker = nullptr;
  TalkOverHead* bubble = nullptr;

  void SetUp() override {
    HudFixture::SetUp();
    speaker = engine::createGameObject("speaker");
    speaker->transform().setPosition({2, 1});
    // The speaker is turned so that a bubble that merely inherits its parent's rotation would fail
    // the upright check.
    speaker->transform().setRotation(90);
    engine::GameObject* go = engine::instantiate("Prefabs/talkOverHead", speaker);
    ASSERT_TRUE(go);
    bubble = go->getComponent<TalkOverHead>();
    ASSERT_TRUE(bubble);
  }
  // The part typed so far, as drawn; m_showText holds the whole message with its line breaks.
  std::string shown() { return bubble->m_textMesh->text(); }
};

TEST_F(BubbleTest, TypesItsTextInHalfASecondUprightOverTheSpeaker) {
  // Put to false first, so that the true below can only come from showText.
  GameControl::s_Instance()->m_isShowHeadTip = false;
  bubble->showText("Twenty letters here!", 3, false);
  EXPECT_TRUE(GameControl::s_Instance()->m_isShowHeadTip);
  // Four frames of 0.0625, a step that floats hold exactly, add up to 0.25 with no rounding. The
  // next step ends at 0.5625, one frame past the half second that typing takes.
  step(0.25f, 0.0625f);
  EXPECT_EQ(shown(), "Twenty let");  // half the time, half the text
  step(0.3125f, 0.0625f);
  EXPECT_EQ(shown(), "Twenty letters here!");
  EXPECT_FLOAT_EQ(bubble->transform().rotation(), 0);
  const engine::Vec2 size = bubble->getSize();
  EXPECT_NEAR(size.y, 0.46f, 1e-4);
  // The speaker stands at (2, 1). The bubble's position is its centre, so it lies half a width to
  // the right and half a height plus a gap of 0.3 above.
  EXPECT_NEAR(bubble->transform().position().x, 2 + size.x / 2, 1e-4);
  EXPECT_NEAR(bubble->transform().position().y, 1 + size.y / 2 + 0.3f, 1e-4);
  speaker->transform().setPosition({-1, 0});
  frames(1);
  EXPECT_NEAR(bubble->transform().position().x, -1 + size.x / 2, 1e-4);
  // With the 0.5625 seconds already gone this passes the 3 seconds given to showText. The last
  // argument was false, so the bubble is hidden rather than destroyed.
  step(2.5f);
  EXPECT_FALSE(bubble->gameObject()->activeSelf());  // hidden, kept for another message
}

TEST_F(BubbleTest, AReusedBubbleWrapsAndTypesItsNewMessage) {
  bubble->showText("Hi", 1, false);
  // Longer than the one second of the first message, so the second showText finds the bubble
  // inactive and has to wake it.
  step(1.2f);
  ASSERT_FALSE(bubble->gameObject()->activeSelf());
  const float oneLine = bubble->getSize().y;
  const std::string longer = repeat("word ", 24);  // 120 characters: several lines
  bubble->showText(longer, 3, false);
  EXPECT_TRUE(bubble->gameObject()->activeSelf());
  EXPECT_GT(bubble->getSize().y, oneLine);
  EXPECT_GT(lines(bubble->m_showText), 2);
  // One frame is far less than the half second of typing, so a bubble that kept its old progress
  // would already show too much here.
  frames(1);
  EXPECT_LT(shown().size(), bubble->m_showText.size());  // typed again from the start
  step(0.6f);
  EXPECT_EQ(shown(), bubble->m_showText);
  // Some 1.6 seconds into the second message: past the one second of the first, well before the 3
  // of its own.
  step(1);
  EXPECT_TRUE(bubble->gameObject()->activeSelf());  // the first message's hide does not cut it short
}

// Measures the drawn text against the bubble around it, for short and wrapped messages in both
// languages.
TEST_F(BubbleTest, ABubbleIsSizedToItsTextWhichSitsInItsMiddle) {
  struct Case {
    const char* what;
    vorn::res_Location language;
    std::string msg;
  };
  const Case cases[] = {
      {"a word", vorn::res_Location_en, "Hi!"},
      {"an English sentence over lines", vorn::res_Location_en,
       "The tide is turning. Better gather driftwood before the storm."},
      {"two Chinese glyphs", vorn::res_Location_ch, "好的"},
      {"a Chinese sentence over lines", vorn::res_Location_ch, "潮水在变化，暴风雨来之前最好先去收集一些漂流木吧，快点。"},
  };
  float wordWidth = 0;
  for (const Case& c : cases) {
    vorn::Global::m_curLanguage = c.language;
    bubble->showText(c.msg, 3, false);
    // Typing must be over before measuring, as worldSize is compared for the whole text; the
    // ASSERT below makes sure of it.
    step(0.6f);
    ASSERT_EQ(shown(), bubble->m_showText) << c.what;
    const engine::Vec2 size = bubble->getSize();
    const engine::Vec2 text = bubble->m_textMesh->worldSize();
    // The widest line with a margin on either side, the same on both.
    EXPECT_GE(size.x, text.x + 0.2f) << c.what;
    // The floor of 0.8 matters only for text narrower than 0.3, where the margins alone would ask
    // for a smaller bubble.
    EXPECT_LE(size.x, std::max(text.x + 0.5f, 0.8f)) << c.what;
    // The text's origin lies half its own width left of the bubble's middle, which leaves equal
    // margins on both sides.
    EXPECT_NEAR(bubble->m_textMesh->transform().localPosition().x, -text.x / 2, 1e-4) << c.what;
    // Keeps the width of the first case, the single word, for the check after the loop.
    if (wordWidth == 0) wordWidth = size.x;
  }
  EXPECT_LT(wordWidth, 1.0f) << "a word is not a bar";
  vorn::Global::m_curLanguage = vorn::res_Location_en;
}

TEST_F(BubbleTest, ChineseWrapsByTheChineseRule) {
  vorn::Global::m_curLanguage = vorn::res_Location_ch;
  // A Ref turns false once its object is destroyed, so it can be tested after the bubble is gone,
  // where the raw pointer could not.
  engine::Ref<TalkOverHead> kept = bubble;
  // The last argument is true here: the bubble is destroyed when its 2 seconds are over, not kept
  // for another message.
  bubble->showText(repeat("你好", 15), 2, true);
  EXPECT_GE(lines(bubble->m_showText), 2);
  step(2.1f);
  EXPECT_FALSE(kept);  // destroyed after its time
}

TEST_F(BubbleTest, ABubbleUnderTheOptionRowHangsWhereTheHudStaysReadable) {
  openHud();
  engine::GameObject* eye = engine::createGameObject("Main Camera");
  eye->setTag("MainCamera");
  auto* camera = eye->addComponent<engine::Camera>();
  camera->orthographicSize = 2.7f;
  // Just under the Shop and Map buttons: above the speaker, the bubble would cover their labels.
  speaker->transform().setPosition(camera->screenToWorldPoint({620, 360}));
  bubble->showText("The tide is turning. Better gather driftwood before the storm comes in.", 4, true);
  step(0.6f);
  // Screen pixels per world unit, measured through the camera, so that the bubble's world size can
  // be compared with the HUD's rectangles.
  const float perUnit = camera->worldToScreenPoint({1, 0}).x - camera->worldToScreenPoint({0, 0}).x;
  const engine::Rect drawn = around(camera->worldToScreenPoint(bubble->transform().position()), bubble->getSize() * perUnit);
  EXPECT_TRUE(onScreen(drawn));
  const std::vector<engine::Rect>& controls = bubble_place::hudRects();
  // Without this an empty list of controls would let the loop below pass with nothing checked.
  ASSERT_GT(controls.size(), 5u) << "the HUD keeps its panels and controls clear";
  for (const engine::Rect& r : controls) EXPECT_FALSE(overlaps(drawn, r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
  // Hanging below, its tail turns up to the speaker.
  EXPECT_LT(drawn.y + drawn.h, 360);
  // A negative y scale mirrors the background, which turns its tail over.
  EXPECT_LT(bubble->m_spRender->transform().localScale().y, 0);
}

}  // namespace
}  // namespace hud_test
