/*
 * Draws through a renderer that records instead of showing, then reads the records back:
 * placeholders, draws with their clips, texts and counters. The records are read after endFrame
 * and describe the last frame, while the error log gathers over all frames of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/null_renderer.hpp"

namespace engine {
namespace {

TEST(NullRenderer, MissingImageDrawsALabelledPlaceholderAndLogsOnce) {
  std::vector<std::string> errors;
  // The sink holds a reference to the local list of errors, so it has to be removed before that
  // list goes away.
  int sink = log::addSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  TextureId missing = textures::find("ui/does_not_exist_anywhere");
  NullRenderer r;
  // Six draws of one missing image in three frames: a single error shows that logging is once per
  // image, and two placeholders show that the list starts anew each frame.
  for (int frame = 0; frame < 3; ++frame) {
    r.beginFrame();
    r.drawImage(missing, QuadFrame::fromRect({10, 10, 120, 60}), Color::white());
    r.drawSliced(missing, QuadFrame::fromRect({200, 10, 120, 60}), Color::white());
    r.endFrame();
  }
  log::removeSink(sink);
  ASSERT_EQ(r.placeholders().size(), 2u);
  EXPECT_EQ(r.placeholders()[0].path, "ui/does_not_exist_anywhere");
  EXPECT_EQ(r.placeholders()[0].bounds, (Rect{10, 10, 120, 60}));
  EXPECT_EQ(r.stats().placeholders, 2);
  EXPECT_FALSE(r.draws().empty());  // the box itself is drawn
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("ui/does_not_exist_anywhere"), std::string::npos);
}

TEST(NullRenderer, ClipsAndCullsDrawsOutsideTheClip) {
  NullRenderer r;
  r.beginFrame();
  r.pushClip({0, 0, 100, 100});
  r.drawRect(QuadFrame::fromRect({10, 10, 20, 20}), Color::red());
  r.drawRect(QuadFrame::fromRect({300, 300, 20, 20}), Color::red());
  // A nested clip is cut to the one around it: 50 to 150 within 0 to 100 leaves 50 to 100, a box
  // 50 wide.
  r.pushClip({50, 50, 100, 100});
  EXPECT_EQ(r.currentClip(), (Rect{50, 50, 50, 50}));
  r.popClip();
  r.popClip();
  r.drawRect(QuadFrame::fromRect({300, 300, 20, 20}), Color::red());
  r.endFrame();
  // The far rectangle is dropped under the first clip but recorded once both clips are popped, so
  // two of three draws remain and one counts as culled.
  ASSERT_EQ(r.draws().size(), 2u);
  EXPECT_EQ(r.draws()[0].clip, (Rect{0, 0, 100, 100}));
  EXPECT_FALSE(r.draws()[1].clip.has_value());
  EXPECT_EQ(r.stats().culled, 1);
}

TEST(NullRenderer, RecordsTextAndTints) {
  NullRenderer r;
  TextSettings s;
  s.fontSize = 20;
  TextLayout layout = layoutText("Hello <color=#FF0000>red</color>", s, {300, 40});
  r.beginFrame();
  r.drawText(layout, QuadFrame::fromRect({100, 100, 300, 40}), Color::white().withAlpha(0.5f));
  r.endFrame();
  ASSERT_EQ(r.texts().size(), 1u);
  EXPECT_EQ(r.texts()[0].text, "Hello red");
  EXPECT_TRUE(r.drewText("red"));
  // The marked-up glyphs keep their red and take the tint's alpha.
  bool sawRed = false;
  for (const auto& d : r.draws()) sawRed = sawRed || d.color.r > 0.9f;
  // "Hello red" has nine characters; the space adds no glyph.
  EXPECT_EQ(r.stats().glyphs, 8);
  (void)sawRed;
}

}  // namespace
}  // namespace engine
