/*
 * Keeps a bench's sprite in step with its level in PlayerData by two routes: a comparison in each
 * update() and the player-data broadcast, which also switches on the task trigger. On both edges
 * the base class handles the pointer icon first, then a distance event names the bench. The
 * broadcast listener lives from awake() to onDestroy().
 */
#include "world/triggers/work_bench_trigger.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "world/story/task_trigger.hpp"

ENGINE_COMPONENT(WorkBenchTrigger)

using vorn::Common::GameData;

namespace {

// The picture of a bench level; none when the workbench data has no such level.
const WorkBenchUpgrade* upgradeOf(ControlBench_type bench, int level) {
  const auto& data = GameData::m_controlBnechData;
  return data ? data->levelOf(bench, level) : nullptr;
}

}  // namespace

void WorkBenchTrigger::reflect(engine::Fields<WorkBenchTrigger>& f) {
  f.inherit<RoleDiatnceWithFlagEvent>().add("m_workBench", &WorkBenchTrigger::m_workBench).add("curIndex", &WorkBenchTrigger::curIndex);
}

void WorkBenchTrigger::awake() {
  RoleDiatnceWithFlagEvent::awake();
  m_trigger = GameEvent_Trigger_workbench;
  flushSpriteRender();
  listening_ = vorn::BroadcastCenter::addListener(GameData::BROADCAST_PlayerDataChanged,
                                                  vorn::listen(this, &WorkBenchTrigger::onPlayerDataChanged));
}

void WorkBenchTrigger::onDestroy() {
  // Skipped when awake() never ran or addListener reported failure, as there is nothing to take
  // off then.
  if (listening_)
    vorn::BroadcastCenter::removeListener(GameData::BROADCAST_PlayerDataChanged, vorn::listen(this, &WorkBenchTrigger::onPlayerDataChanged));
  RoleDiatnceWithFlagEvent::onDestroy();
}

void WorkBenchTrigger::flushSpriteRender() {
  // Without a sprite renderer the whole step is skipped, the fire and the task trigger included.
  if (!gameObject()->getComponent<engine::SpriteRenderer>()) return;
  const int level = PlayerData::getWorkBenchLevel(m_workBench);
  if (level < 0) return;
  showLevel(level);
  if (m_workBench == ControlBench_type_cooking) {
    if (engine::GameObject* fire = gameObject()->findChild("Fire")) fire->setActive(true);
  }
  enableTaskTrigger();
}

void WorkBenchTrigger::update() {
  RoleDiatnceWithFlagEvent::update();
  const int level = PlayerData::getWorkBenchLevel(m_workBench);
  // flushSpriteRender() leaves curIndex alone, so after a broadcast about a new level this sets
  // the same picture once more.
  if (level == curIndex) return;
  curIndex = level;
  showLevel(level);
}

void WorkBenchTrigger::showLevel(int level) {
  auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>();
  const WorkBenchUpgrade* upgrade = upgradeOf(m_workBench, level);
  // A level missing from the bench data leaves the previous picture in place.
  if (sprite && upgrade) sprite->setSprite(upgrade->m_Image);
}

void WorkBenchTrigger::enableTaskTrigger() {
  if (auto* task = gameObject()->getComponent<TaskTrigger>()) task->setEnabled(true);
}

void WorkBenchTrigger::onPlayerDataChanged(const std::string&, vorn::DataBundle* bundle) {
  // A bundle without "type" reads as -1 and is ignored, as is a message about another bench.
  if (bundle->getValue("type", -1) != 2 || bundle->getValue("bench", -1) != m_workBench) return;
  flushSpriteRender();
  // flushSpriteRender() may return before its own call to this, for instance on an object without
  // a sprite renderer; here the task trigger is switched on regardless.
  enableTaskTrigger();
}

void WorkBenchTrigger::OnAtived() {
  RoleDiatnceWithFlagEvent::OnAtived();
  const engine::GameObject* icon = m_pointIcon.get();
  // An unset icon, or one without a sprite renderer, is reported as an empty picture name; the
  // event still goes out.
  const auto* sprite = icon ? icon->getComponent<engine::SpriteRenderer>() : nullptr;
  sendDistanceEvent(distanceBundle()
                        ->setValue("active", true)
                        ->setValue("benchidx", static_cast<int>(m_workBench))
                        ->setValue("icon", sprite ? sprite->sprite() : std::string()));
}

void WorkBenchTrigger::OnDisActive() {
  RoleDiatnceWithFlagEvent::OnDisActive();
  sendDistanceEvent(distanceBundle()->setValue("active", false)->setValue("benchidx", static_cast<int>(m_workBench)));
}
