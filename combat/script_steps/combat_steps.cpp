// Scenario steps of fights, played with the HUD's two sticks the way a thumb plays them, and
// checks of what a fight leaves: the monster's life, the player's hurt on the HUD, the numbers.
//
//   approach NamePath DISTANCE SECONDS   the move stick steered along the map's walkable way
//                                        towards the object until the player is that near it
//   strike SECONDS [ANGLE]               the attack stick touched, pulled towards ANGLE (degrees,
//                                        default -90), held SECONDS and let go: a charge, a strike
//   fight NamePath REACH SECONDS         approach the monster within REACH, charge fully, strike;
//                                        again until it is dead (a failure after SECONDS); done
//                                        at once when it is dead already
//   expect-monster NamePath alive|hurt|dead   whether the monster lives (hurt: below its
//                                        maximum HP, which the bar over its head shows)
//   wait-for-hurt SECONDS                play on until something hurts the player (a failure after
//                                        SECONDS)
//   expect-player-hurt                   HP below its maximum, and the HUD's HP text and bar say so
//   expect-damage-number PREFAB          a damage number of that template ("normalDamage"...) shows
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/living/hp_logic.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/attack_logic.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/joystick/attack_stick.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_space.hpp"
#include "engine/world/world_text.hpp"
#include "framework/common/culture.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

namespace {

using engine::script::Context;

constexpr int kMoveFinger = 0;
constexpr int kAttackFinger = 1;
constexpr float kReplanSeconds = 0.25f;  // how often the thumb looks at the way again

// A finger on one of the HUD's sticks, in input coordinates (y down).
class Thumb {
 public:
  Thumb(int id, engine::Joystick* stick) : id_(id), stick_(stick) {}

  bool down(Context& ctx) {
    engine::ui::updateLayout();
    engine::ui::RectTransform* rect = stick_ ? engine::ui::rectOf(stick_->gameObject()) : nullptr;
    if (!rect || !stick_->gameObject()->activeInHierarchy()) {
      ctx.fail("the HUD shows no such stick");
      return false;
    }
    centre_ = engine::ui::uiToScreen(rect->worldCenter());
    engine::input::pointerDown(id_, centre_);
    at_ = centre_;
    return true;
  }
  // Pushes the knob towards an angle (degrees from +x, y up), `reach` of the stick's radius.
  void push(float degrees, float reach) {
    const float a = degrees * engine::kDeg2Rad;
    at_ = centre_ + engine::ui::uiVectorToScreen(engine::Vec2{std::cos(a), std::sin(a)} * (stick_->radius * reach));
    engine::input::pointerMove(id_, at_);
  }
  void up() { engine::input::pointerUp(id_, at_); }

 private:
  int id_;
  engine::Joystick* stick_;
  engine::Vec2 centre_{};
  engine::Vec2 at_{};
};

GameView* hud(Context& ctx) {
  GameControl* control = GameControl::s_Instance();
  if (!control || control->m_gameState != Game_State_runing || !control->m_playerControl || !control->m_gameView) {
    ctx.fail("play is not running");
    return nullptr;
  }
  return control->m_gameView.get();
}

engine::Vec2 playerAt() { return GameControl::s_Instance()->m_playerControl->transform().position(); }

engine::GameObject* fieldObject(Context& ctx, const std::string& path) {
  engine::GameObject* o = engine::Scene::current().find(path);
  if (!o) ctx.fail("no active object '" + path + "'");
  return o;
}

// The direction a player would steer to reach `to`: along the walkable way when the map has
// one, else straight at it.
float steeringAngle(engine::Vec2 to) {
  const engine::Vec2 from = playerAt();
  engine::Vec2 aim = to;
  if (engine::NavSurface* surface = engine::NavSurface::current())
    if (engine::NavMeshPtr mesh = surface->mesh()) {
      const engine::NavPath path = mesh->findPath(from, to);
      for (engine::Vec2 corner : path.points)
        if (engine::distance(corner, from) > 0.2f) {
          aim = corner;
          break;
        }
    }
  const engine::Vec2 d = aim - from;
  return std::atan2(d.y, d.x) * engine::kRad2Deg;
}

// Steers the move stick towards the object until the player is within `distance` of it, at
// most `seconds`; false when it was not reached (or the object went).
bool steerTo(Context& ctx, engine::Ref<engine::GameObject> target, float distance, float seconds) {
  GameView* view = hud(ctx);
  if (!view) return false;
  Thumb thumb(kMoveFinger, view->m_moveStick.get());
  if (!thumb.down(ctx)) return false;
  ctx.frames(1);
  const int frames = static_cast<int>(seconds / ctx.dt());
  const int replan = std::max(1, static_cast<int>(kReplanSeconds / ctx.dt()));
  bool reached = false;
  for (int i = 0; i < frames && target && target->activeInHierarchy(); ++i) {
    if (engine::distance(playerAt(), target->transform().position()) <= distance) {
      reached = true;
      break;
    }
    if (i % replan == 0) thumb.push(steeringAngle(target->transform().position()), 1);
    ctx.frames(1);
  }
  thumb.up();
  ctx.frames(1);
  return reached;
}

void approach(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 3) return ctx.fail("usage: approach NamePath DISTANCE SECONDS");
  auto v = ctx.numbers(1, 2);
  engine::GameObject* target = v.empty() ? nullptr : fieldObject(ctx, words[0]);
  if (target && !steerTo(ctx, target, v[0], v[1]))
    ctx.fail("the player did not get within " + words[1] + " of '" + words[0] + "'");
}

// Touches the attack stick, pulls it and holds it `seconds`, lets go.
void charge(Context& ctx, float seconds, float degrees) {
  GameView* view = hud(ctx);
  if (!view) return;
  Thumb thumb(kAttackFinger, view->m_atkStick.get());
  if (!thumb.down(ctx)) return;
  ctx.frames(1);
  thumb.push(degrees, 0.5f);
  ctx.seconds(seconds);
  thumb.up();
  ctx.frames(1);
}

void strike(Context& ctx) {
  auto v = ctx.numbers(0, 1);
  if (!v.empty()) charge(ctx, v[0], v.size() > 1 ? v[1] : -90);
}

Monster* monsterOf(Context& ctx, engine::GameObject* o) {
  auto* m = o ? o->getComponent<Monster>() : nullptr;
  if (o && !m) ctx.fail("'" + o->name() + "' is no monster");
  return m;
}

bool dead(const Monster* m) { return !m->m_ai || m->m_ai->CurState() == MonsterAI_State_die; }

void fight(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 3) return ctx.fail("usage: fight NamePath REACH SECONDS");
  auto v = ctx.numbers(1, 2);
  // A companion may have finished it already: a dead monster leaves the field, the fight is over.
  engine::GameObject* body = v.empty() ? nullptr : engine::Scene::current().findPath(words[0]);
  if (!v.empty() && !body) return ctx.fail("no object '" + words[0] + "'");
  Monster* m = monsterOf(ctx, body);
  if (!m || dead(m)) return;
  engine::Ref<Monster> monster = m;
  PlayerLogic* player = GameControl::s_Instance()->m_playerControl.get();
  const double limit = v[1];
  double spent = 0;
  while (!ctx.failed() && monster && !dead(monster.get())) {
    if (spent > limit) return ctx.fail("'" + words[0] + "' still lives after " + words[2] + " seconds of fighting");
    const float reach = v[0];
    const float left = static_cast<float>(limit - spent);
    if (engine::distance(playerAt(), monster->transform().position()) > reach) {
      const int64_t before = engine::Time::frameCount();
      steerTo(ctx, monster->gameObject(), reach * 0.8f, std::min(left, 2.0f));
      spent += static_cast<double>(engine::Time::frameCount() - before) * ctx.dt();
      continue;
    }
    // A full charge: the weapon's charge time, and the attack animation after the strike.
    const float full = player->m_atkLogic ? player->m_atkLogic->MaxReadyTime() : 1.2f;
    charge(ctx, full + 0.05f, -90);
    ctx.seconds(0.6);
    spent += full + 0.05 + 0.6 + 3 * ctx.dt();
  }
}

void expectMonster(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2 || (words[1] != "alive" && words[1] != "hurt" && words[1] != "dead"))
    return ctx.fail("usage: expect-monster NamePath alive|hurt|dead");
  engine::GameObject* o = engine::Scene::current().findPath(words[0]);
  if (!o) return ctx.fail("no object '" + words[0] + "'");
  Monster* m = monsterOf(ctx, o);
  if (!m) return;
  if (dead(m) != (words[1] == "dead")) return ctx.fail("'" + words[0] + "' is not " + words[1]);
  if (words[1] != "hurt") return;
  if (m->m_curHp >= m->m_hp) return ctx.fail("'" + words[0] + "' is not hurt");
  // Its bar over its head says so too.
  HPLogic* bar = m->m_hpProgress.get();
  const std::string shown = std::to_string(static_cast<int>(m->m_curHp));
  if (!bar || !bar->m_HpText || bar->m_HpText->text() != shown)
    return ctx.fail("the HP over '" + words[0] + "' does not read " + shown);
  if (!bar->m_hpBar || std::fabs(bar->m_hpBar->transform().localScale().x - m->m_curHp / m->m_hp) > 0.001f)
    ctx.fail("the bar over '" + words[0] + "' does not show " + shown);
}

void expectPlayerHurt(Context& ctx) {
  GameView* view = hud(ctx);
  if (!view) return;
  if (PlayerData::m_curHp >= PlayerData::m_Hp) return ctx.fail("the player is not hurt");
  using vorn::Common::culture::formatFloat;
  const std::string shown = formatFloat(PlayerData::m_curHp) + "/" + formatFloat(PlayerData::m_Hp);
  engine::GameObject* text = view->gameObject()->findDeep("txt_hp");
  auto* t = text ? text->getComponent<engine::ui::Text>() : nullptr;
  if (!t || t->text() != shown) return ctx.fail("the HUD's HP reads '" + (t ? t->text() : std::string("?")) + "', not '" + shown + "'");
  engine::GameObject* bar = view->gameObject()->findDeep("hp_p");
  auto* fill = bar ? bar->getComponent<engine::ui::Image>() : nullptr;
  if (!fill || std::fabs(fill->fillAmount() - PlayerData::m_curHp / PlayerData::m_Hp) > 0.001f)
    ctx.fail("the HUD's HP bar does not show " + shown);
}

void waitForHurt(Context& ctx) {
  auto v = ctx.numbers(0, 1);
  if (v.empty() || !hud(ctx)) return;
  const float before = PlayerData::m_curHp;
  const int frames = static_cast<int>(v[0] / ctx.dt());
  for (int i = 0; i < frames && PlayerData::m_curHp >= before; ++i) ctx.frames(1);
  if (PlayerData::m_curHp >= before) ctx.fail("nothing hurt the player in " + ctx.argument() + " seconds");
}

void expectDamageNumber(Context& ctx) {
  for (engine::WorldText* t : engine::Scene::current().findObjectsOfType<engine::WorldText>()) {
    engine::GameObject* root = t->gameObject()->parent();
    if (t->gameObject()->name() == "damageText" && root && root->name() == ctx.argument() && !t->text().empty()) return;
  }
  ctx.fail("no damage number '" + ctx.argument() + "' shows");
}

}  // namespace

ENGINE_SCRIPT_STEP("approach", "NamePath DISTANCE SECONDS", approach)
ENGINE_SCRIPT_STEP("strike", "SECONDS [ANGLE]", strike)
ENGINE_SCRIPT_STEP("fight", "NamePath REACH SECONDS", fight)
ENGINE_SCRIPT_STEP("expect-monster", "NamePath alive|hurt|dead", expectMonster)
ENGINE_SCRIPT_STEP("wait-for-hurt", "SECONDS", waitForHurt)
ENGINE_SCRIPT_STEP("expect-player-hurt", "", expectPlayerHurt)
ENGINE_SCRIPT_STEP("expect-damage-number", "PREFAB", expectDamageNumber)
