// Scenario steps around the workbenches:
//
//   expect-sprite NamePath PICTURE   the map object's sprite shows PICTURE ("ui/bench/mechanics_1";
//                                    "" for none): a bench's building site or its level
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace {

using engine::script::Context;

void expectSprite(Context& ctx) {
  const auto words = ctx.words();
  if (words.empty() || words.size() > 2) return ctx.fail("usage: expect-sprite NamePath PICTURE");
  engine::GameObject* go = engine::Scene::current().findPath(words[0]);
  auto* sprite = go ? go->getComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return ctx.fail("'" + words[0] + "' has no sprite");
  const std::string wanted = words.size() == 2 ? words[1] : "";
  if (sprite->sprite() != wanted) ctx.fail("'" + words[0] + "' shows '" + sprite->sprite() + "', not '" + wanted + "'");
}

}  // namespace

ENGINE_SCRIPT_STEP("expect-sprite", "NamePath PICTURE", expectSprite)
