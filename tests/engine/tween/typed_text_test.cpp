// Typing a text out: whole characters, whole tags, and the old text under the new one.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/typed_text.hpp"

namespace {

struct Step {
  const char* from;
  const char* to;
  bool rich;
  float p;
  const char* expected;
};

const Step kSteps[] = {
    {"", "abcd", false, 0, ""},
    {"", "abcd", false, 0.5f, "ab"},
    {"", "abcd", false, 1, "abcd"},
    // Chinese characters are three bytes each and come whole.
    {"", "点击拾取", false, 0.5f, "点击"},
    {"", "a点b", false, 0.34f, "a"},
    {"", "a点b", false, 0.67f, "a点"},
    // Typing over the old text: only the new tail appears.
    {"Loading", "Loading...", false, 0, "Loading"},
    {"Loading", "Loading...", false, 0.8f, "Loading."},
    {"Loading", "Loading...", false, 1, "Loading..."},
    {"abcdef", "XY", false, 0.5f, "Xbcdef"},
    // Tags are written whole and closed while their text is still typing.
    {"", "a<color=#FF0000>bc</color>d", true, 0.25f, "a"},
    {"", "a<color=#FF0000>bc</color>d", true, 0.5f, "a<color=#FF0000>b</color>"},
    {"", "a<color=#FF0000>bc</color>d", true, 0.75f, "a<color=#FF0000>bc</color>"},
    {"", "a<color=#FF0000>bc</color>d", true, 1, "a<color=#FF0000>bc</color>d"},
    // Without rich text the angle brackets are ordinary characters.
    {"", "<b>", false, 0.34f, "<"},
    // A broken tag is text.
    {"", "a<colo", true, 0.5f, "a<c"},
};

}  // namespace

TEST(TypedText, RevealsWholeCharactersAndTags) {
  for (const auto& s : kSteps) {
    engine::TypedText typed(s.from, s.to, s.rich);
    EXPECT_EQ(typed.at(s.p), s.expected) << s.to << " at " << s.p;
  }
}

TEST(TypedText, CountsVisibleCharacters) {
  EXPECT_EQ(engine::TypedText("", "a<color=#FF0000>点c</color>", true).length(), 3u);
  EXPECT_EQ(engine::TypedText("", "a<color=#FF0000>点c</color>", false).length(), 26u);
}

TEST(TypedText, TruncatedUtf8IsNotReadPastTheEnd) {
  const std::string cut = std::string("ab") + "\xE7\x82";  // the first two bytes of a three-byte character
  engine::TypedText typed("", cut, false);
  EXPECT_EQ(typed.length(), 3u);
  EXPECT_EQ(typed.at(1), cut);
}
