// Scenario steps about companions: where one stands and how it fares, and what the player does
// to it. WHO is a recruited companion's template path ("Prefabs/teammates/Brawler") or the
// NamePath of a companion on the scene.
//
//   expect-companion WHO X Y TOLERANCE [HP]   shown, within TOLERANCE of (X, Y), with HP if given
//   expect-companion-hidden WHO               in the roster but not shown (away from home, defeated)
//   expect-companion-target WHO NamePath      it fights that monster
//   hurt-companion WHO AMOUNT                 a plain hit of AMOUNT, as a monster's strike lands
//   feed-companion WHO HP POWER               HP and power given, as food on it does
//   join-companion NamePath                   a companion on the map joins the player there for
//                                             the rest of its stay, as its recruit trigger makes it
#include <cmath>
#include <string>

#include "combat/living/attack_attribute.hpp"
#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_data.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {

using engine::script::Context;

TeammateLogic* companion(Context& ctx, const std::string& who) {
  if (const auto* known = TeammateManager::Instance().m_tls.find(who); known && *known) return known->get();
  if (engine::GameObject* o = engine::Scene::current().findPath(who))
    if (auto* tl = o->getComponent<TeammateLogic>()) return tl;
  ctx.fail("no companion '" + who + "'");
  return nullptr;
}

void expectCompanion(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 4 && words.size() != 5) return ctx.fail("usage: expect-companion WHO X Y TOLERANCE [HP]");
  const auto v = ctx.numbers(1, words.size() - 1);
  if (v.empty()) return;
  TeammateLogic* tl = companion(ctx, words[0]);
  if (!tl) return;
  if (!tl->gameObject()->activeInHierarchy()) return ctx.fail("'" + words[0] + "' is not shown");
  const engine::Vec2 at = tl->position();
  if (engine::distance(at, {v[0], v[1]}) > v[2])
    return ctx.fail("'" + words[0] + "' stands at " + std::to_string(at.x) + ", " + std::to_string(at.y));
  if (v.size() < 4) return;
  TeammateData* data = tl->m_teamateData.get();
  const int hp = data ? data->getCurHp() : -1;
  if (hp != static_cast<int>(std::lround(v[3]))) ctx.fail("'" + words[0] + "' has " + std::to_string(hp) + " HP");
}

void expectHidden(Context& ctx) {
  TeammateLogic* tl = companion(ctx, ctx.argument());
  if (tl && tl->gameObject()->activeSelf()) ctx.fail("'" + ctx.argument() + "' is shown");
}

void expectTarget(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: expect-companion-target WHO NamePath");
  TeammateLogic* tl = companion(ctx, words[0]);
  if (!tl) return;
  engine::GameObject* monster = engine::Scene::current().findPath(words[1]);
  if (!monster) return ctx.fail("no object '" + words[1] + "'");
  if (tl->m_attackTarget.get() != monster) ctx.fail("'" + words[0] + "' does not fight '" + words[1] + "'");
}

void hurtCompanion(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: hurt-companion WHO AMOUNT");
  const auto v = ctx.numbers(1, 1);
  TeammateLogic* tl = v.empty() ? nullptr : companion(ctx, words[0]);
  if (!tl) return;
  AttackAttribute hit;
  hit.m_BaseDamage = v[0];
  hit.m_AttackType = vorn::attack_typ_normal;
  tl->Attacked(hit);
}

void feedCompanion(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 3) return ctx.fail("usage: feed-companion WHO HP POWER");
  const auto v = ctx.numbers(1, 2);
  TeammateLogic* tl = v.empty() ? nullptr : companion(ctx, words[0]);
  if (!tl) return;
  if (!tl->m_teamateData) return ctx.fail("'" + words[0] + "' has no TeammateData");
  tl->m_teamateData->addCurHp(static_cast<int>(v[0]));
  tl->m_teamateData->addCurPower(static_cast<int>(v[1]));
}

void joinCompanion(Context& ctx) {
  TeammateLogic* tl = companion(ctx, ctx.argument());
  GameControl* gc = GameControl::s_Instance();
  if (!tl) return;
  if (!gc || !gc->m_playerControl || !gc->m_mapScript) return ctx.fail("no player on a map");
  TeammateManager::addDynamicTeammate(tl, gc->m_mapScript->m_savedFileName);
  tl->m_follower = gc->m_playerControl->gameObject();
  tl->m_active = true;
}

}  // namespace

ENGINE_SCRIPT_STEP("expect-companion", "WHO X Y TOLERANCE [HP]", expectCompanion)
ENGINE_SCRIPT_STEP("expect-companion-hidden", "WHO", expectHidden)
ENGINE_SCRIPT_STEP("expect-companion-target", "WHO NamePath", expectTarget)
ENGINE_SCRIPT_STEP("hurt-companion", "WHO AMOUNT", hurtCompanion)
ENGINE_SCRIPT_STEP("feed-companion", "WHO HP POWER", feedCompanion)
ENGINE_SCRIPT_STEP("join-companion", "NamePath", joinCompanion)
