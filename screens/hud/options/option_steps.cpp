// Script steps that check what the options dialog changed:
//
//   expect-music playing|stopped    the music of the default player (the main camera's)
//   expect-sound-volume CLIP VOLUME the last time CLIP played, it played at VOLUME (0 to 1)
//   expect-slider NamePath VALUE    the slider there stands at VALUE
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/mixer_backend.hpp"
#include "engine/audio/null_mixer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/slider.hpp"
#include "framework/services/audio_manager.hpp"

namespace {

using engine::script::Context;

// Values are compared as floats, so a small gap passes: 0.505 is accepted for 0.5, while 0.52 is
// not.
constexpr float kTolerance = 0.01f;

std::string number(float v) {
  // Three significant digits keep failure messages short: 0.33333 is written as 0.333.
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", v);
  return text;
}

void expectMusic(Context& ctx) {
  const std::string& want = ctx.argument();
  if (want != "playing" && want != "stopped") return ctx.fail("usage: expect-music playing|stopped");
  engine::AudioSource* player = AudioManager::m_defaultPlayer.get();
  // No player at all counts as stopped, so "expect-music stopped" passes without one.
  const bool playing = player && player->isPlaying();
  if (playing != (want == "playing")) ctx.fail(std::string("the music is ") + (playing ? "playing" : "stopped"));
}

void expectSoundVolume(Context& ctx) {
  const auto words = ctx.words();
  const auto volume = ctx.numbers(1, 1);
  if (words.size() != 2 || volume.empty()) return ctx.fail("usage: expect-sound-volume CLIP VOLUME");
  // Only the null mixer keeps a list of what was started; with another mixer the step fails
  // instead of passing unchecked.
  auto* record = dynamic_cast<engine::NullMixer*>(&engine::mixer());
  if (!record) return ctx.fail("sounds are only recorded in headless runs");
  const auto starts = record->starts();
  // The search runs from the newest start backwards, and the first match decides: an earlier play
  // at the right volume does not help.
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    // A clip matches by its whole path or by its last part: "click" matches "audio/click" but not
    // "audio/doubleclick".
    if (it->clip != words[0] && !it->clip.ends_with("/" + words[0])) continue;
    if (std::abs(it->volume - volume[0]) > kTolerance)
      ctx.fail("'" + words[0] + "' last played at " + number(it->volume) + ", not " + words[1]);
    return;
  }
  ctx.fail("no sound '" + words[0] + "' was played");
}

void expectSlider(Context& ctx) {
  const std::string& argument = ctx.argument();
  // The path may contain spaces, so the last one splits it from the value: "Canvas/Music Slider
  // 0.5" gives "Canvas/Music Slider" and 0.5.
  const auto space = argument.rfind(' ');
  const auto value = ctx.numbers(ctx.words().size() - 1, 1);
  if (space == std::string::npos || value.empty()) return ctx.fail("usage: expect-slider NamePath VALUE");
  const std::string path = argument.substr(0, space);
  engine::GameObject* node = engine::Scene::current().findPath(path);
  auto* slider = node ? node->getComponent<engine::ui::Slider>() : nullptr;
  // A path that leads nowhere and a node without a slider fail with the same message.
  if (!slider) return ctx.fail("no slider at '" + path + "'");
  if (std::abs(slider->value() - value[0]) > kTolerance)
    ctx.fail("'" + path + "' stands at " + number(slider->value()) + ", not " + argument.substr(space + 1));
}

}  // namespace

// The handlers are local to this source, so scripts reach them through these registered names.
ENGINE_SCRIPT_STEP("expect-music", "playing|stopped", expectMusic)
ENGINE_SCRIPT_STEP("expect-sound-volume", "CLIP VOLUME", expectSoundVolume)
ENGINE_SCRIPT_STEP("expect-slider", "NamePath VALUE", expectSlider)
