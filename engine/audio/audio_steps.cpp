// Scenario steps about sound: headless runs play through the null mixer, which remembers.
#include <string>

#include "engine/audio/mixer_backend.hpp"
#include "engine/audio/null_mixer.hpp"
#include "engine/script/script.hpp"

ENGINE_SCRIPT_STEP("expect-sound", "CLIP", [](engine::script::Context& ctx) {
  auto* record = dynamic_cast<engine::NullMixer*>(&engine::mixer());
  if (!record) return ctx.fail("sounds are only recorded in headless runs");
  for (const auto& start : record->starts())
    if (start.clip == ctx.argument() || start.clip.ends_with("/" + ctx.argument())) return;
  ctx.fail("no sound '" + ctx.argument() + "' was played");
})
