// Script steps that set up and check what the HUD shows, the way play would leave it:
//
//   wear-weapon SLOT ITEM DURABILITY   a weapon of the item table worn in a weapon slot (0 to 2)
//   player-vitals HP POWER             the player's HP and power as they are now
//   hurt AMOUNT                        a hit of that much HP (the hurt flash; at 0 the died panel)
//   expect-vitals HP POWER             the player's HP and power
//   expect-time-scale SCALE            the time scale (0 while play stands still)
//   hud-quick-use                      the quick-use button as away from home: the bag's best food
//   set-clock HH:MM                    the game clock at that time of the current day, the map's
//                                      darkness as a load at that hour leaves it
//   speak NamePath SECONDS TEXT        a speech bubble over that object for some seconds
//   hud-point NamePath TEXT            the tutorial pointer overlay over the HUD, its hole on that
//                                      control and TEXT as its hint, as a HUD lesson opens it
//   hud-point-end                      the lesson step is done: the overlay goes
//
// Each redraws the HUD when one is open, as the game controller does on the player's changes.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "framework/clock/time_unit.hpp"
#include "engine/script/script.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "world/light/light_manager.hpp"

namespace {

using engine::script::Context;

constexpr engine::Vec2 kHintPlace{0, -60};  // the hint below the player, clear of the sticks

GameView* openHud() {
  if (!vorn::UI::UIManager::instance) return nullptr;
  for (vorn::UI::BaseUI* view : vorn::UI::UIManager::instance->views())
    if (auto* hud = dynamic_cast<GameView*>(view)) return hud;
  return nullptr;
}

void redraw() {
  if (GameView* hud = openHud()) hud->updatePlayerAttribute();
}

void wearWeapon(Context& ctx) {
  int slot = -1, item = 0, durability = 0;
  if (std::sscanf(ctx.argument().c_str(), "%d %d %d", &slot, &item, &durability) != 3 || slot < 0 ||
      slot >= PlayerData::getWeaponCount())
    return ctx.fail("usage: wear-weapon SLOT ITEM DURABILITY");
  auto weapon = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::createMaterial(item));
  if (!weapon) return ctx.fail("item " + std::to_string(item) + " is not a weapon");
  weapon->m_num = 1;
  weapon->m_curAttr.m_curDurability = durability;
  weapon->m_curAttr.m_isUsed = true;
  playerMaterialManager::AddMaterial(weapon);
  PlayerData::setUsedWeapon(slot, weapon->m_idx, false);
  redraw();
}

bool twoNumbers(Context& ctx, float& a, float& b, const char* usage) {
  if (std::sscanf(ctx.argument().c_str(), "%f %f", &a, &b) == 2) return true;
  ctx.fail(usage);
  return false;
}

void playerVitals(Context& ctx) {
  float hp = 0, power = 0;
  if (!twoNumbers(ctx, hp, power, "usage: player-vitals HP POWER")) return;
  PlayerData::m_curHp = hp;
  PlayerData::m_curPower = power;
  redraw();
}

void hurt(Context& ctx) {
  const double amount = ctx.number();
  if (ctx.failed()) return;
  PlayerData::addCurHp(-static_cast<int>(amount));
  redraw();
}

void expectVitals(Context& ctx) {
  float hp = 0, power = 0;
  if (!twoNumbers(ctx, hp, power, "usage: expect-vitals HP POWER")) return;
  if (std::fabs(PlayerData::m_curHp - hp) > 0.01f || std::fabs(PlayerData::m_curPower - power) > 0.01f)
    ctx.fail("HP and power are " + std::to_string(PlayerData::m_curHp) + " and " + std::to_string(PlayerData::m_curPower));
}

void expectTimeScale(Context& ctx) {
  const double scale = ctx.number();
  if (!ctx.failed() && std::fabs(engine::Time::timeScale() - scale) > 1e-4)
    ctx.fail("the time scale is " + std::to_string(engine::Time::timeScale()));
}

void quickUse(Context& ctx) {
  GameView* hud = openHud();
  if (!hud) return ctx.fail("no HUD is open");
  hud->flushQuickUseBtn(false);
}

void setClock(Context& ctx) {
  int hours = -1, minutes = -1;
  if (std::sscanf(ctx.argument().c_str(), "%d:%d", &hours, &minutes) != 2 || hours < 0 || hours > 23 || minutes < 0 ||
      minutes > 59)
    return ctx.fail("usage: set-clock HH:MM");
  const int day = TimeUnit::GameTime.AllTime / TimeUnit::kSecondsPerDay;
  TimeUnit::setGameTime(day * TimeUnit::kSecondsPerDay + hours * 3600 + minutes * 60);
  LightManager::setDarkEftByTime();
  if (GameView* hud = openHud()) hud->flushTime();
}

void speak(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() < 3) return ctx.fail("usage: speak NamePath SECONDS TEXT");
  engine::GameObject* speaker = engine::Scene::current().findPath(words[0]);
  if (!speaker) return ctx.fail("no object at '" + words[0] + "'");
  float seconds = 0;
  if (std::sscanf(words[1].c_str(), "%f", &seconds) != 1) return ctx.fail("usage: speak NamePath SECONDS TEXT");
  const std::string& all = ctx.argument();
  const std::string text = all.substr(all.find(words[1], words[0].size()) + words[1].size() + 1);
  engine::GameObject* bubble = engine::instantiate("Prefabs/talkOverHead", speaker);
  auto* talk = bubble ? bubble->getComponent<TalkOverHead>() : nullptr;
  if (!talk) return ctx.fail("the speech bubble could not be made");
  talk->showText(text, seconds, true);
}

void hudPoint(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() < 2) return ctx.fail("usage: hud-point NamePath TEXT");
  GameView* hud = openHud();
  if (!hud) return ctx.fail("no HUD is open");
  engine::GameObject* target = engine::Scene::current().findPath(words[0]);
  if (!target) return ctx.fail("no object at '" + words[0] + "'");
  const std::string text = ctx.argument().substr(ctx.argument().find(' ') + 1);
  if (!hud->openTeachPanel(target, text, kHintPlace, false, false)) ctx.fail("the pointer overlay could not be made");
}

void hudPointEnd(Context& ctx) {
  GameView* hud = openHud();
  if (!hud) return ctx.fail("no HUD is open");
  hud->removeTeachPanel();
}

}  // namespace

ENGINE_SCRIPT_STEP("wear-weapon", "SLOT ITEM DURABILITY", wearWeapon)
ENGINE_SCRIPT_STEP("player-vitals", "HP POWER", playerVitals)
ENGINE_SCRIPT_STEP("hurt", "AMOUNT", hurt)
ENGINE_SCRIPT_STEP("expect-vitals", "HP POWER", expectVitals)
ENGINE_SCRIPT_STEP("expect-time-scale", "SCALE", expectTimeScale)
ENGINE_SCRIPT_STEP("hud-quick-use", "", quickUse)
ENGINE_SCRIPT_STEP("set-clock", "HH:MM", setClock)
ENGINE_SCRIPT_STEP("speak", "NamePath SECONDS TEXT", speak)
ENGINE_SCRIPT_STEP("hud-point", "NamePath TEXT", hudPoint)
ENGINE_SCRIPT_STEP("hud-point-end", "", hudPointEnd)
