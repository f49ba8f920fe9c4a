/*
 * Makes a boss fight in drawn sequences of attack animations and fades its battle music in and out
 * with its AI's active state. awake() guarantees a usable first group and draws the opening
 * sequence; each excuteAttack() then plays one animation and moves the index on, drawing anew when
 * the list is used up. The music's on or off state is kept in the audio source's enabled flag,
 * which update() and OnStateChanged() both consult.
 */
#include "combat/monsters/boss_logic.hpp"

#include <sstream>

#include "combat/monsters/monster_ai.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/services/audio_manager.hpp"

namespace {

// Empty names are dropped, so "a,,b" gives a and b; spaces are kept as part of a name.
std::vector<std::string> splitSequence(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string name; std::getline(in, name, ',');)
    if (!name.empty()) out.push_back(name);
  return out;
}

}  // namespace

void BossLogic::awake() {
  Monster::awake();
  const bool usable = !m_attackAnimationGroupList.empty() && !m_attackAnimationGroupList[0].m_atkAnimationGroup.empty();
  if (!usable) {
    // A boss must come with attack groups; without them it fights with its plain attack.
    engine::log::error("boss '" + gameObject()->name() + "' has no attack group; it uses its attack animation");
    m_attackAnimationGroupList = {AttackAnimationGroupArray{{m_atkAnimation}}};
  }
  m_curAttackAnimationGroup = 0;
  drawSequence(true);
}

void BossLogic::drawSequence(bool first) {
  const auto& group = m_attackAnimationGroupList[static_cast<size_t>(m_curAttackAnimationGroup)].m_atkAnimationGroup;
  const int n = static_cast<int>(group.size());
  int index = 0;
  if (first) {
    // With two or more entries, the last one is never the opening sequence.
    index = n >= 2 ? engine::random::range(0, n - 2) : 0;
  } else {
    // Dividing by ten gives each entry a block of ten numbers, the last block cut short: with
    // three entries, 0 to 9 picks the first, 10 to 19 the second and the rest the third, which
    // comes up slightly less often.
    index = engine::random::range(0, 10 * n - 2) / 10;
  }
  m_curAtkAnimationList = splitSequence(group[static_cast<size_t>(index)]);
  m_curAttackAnimaIdx = 0;
}

void BossLogic::start() {
  Monster::start();
  m_audioSource = gameObject()->getComponent<engine::AudioSource>();
  // Disabled means "not playing" to the checks below; left enabled, the source would never get its
  // fade-in.
  if (m_audioSource) m_audioSource->setEnabled(false);
}

void BossLogic::update() {
  Monster::update();
  if (m_ai && m_ai->getIsActive() && m_audioSource && !m_audioSource->enabled()) playBattleMusic(true);
}

void BossLogic::playBattleMusic(bool on) {
  engine::AudioSource* source = m_audioSource.get();
  if (!source) return;
  // Stops a fade still under way, so that two tweens do not pull the volume in opposite
  // directions.
  engine::tween::kill(source);
  engine::Ref<engine::AudioSource> ref = source;
  auto getter = [ref] { return ref ? ref->volume() : 0.0f; };
  auto setter = [ref](const float& v) {
    if (ref) ref->setVolume(v);
  };
  if (on) {
    source->setEnabled(true);
    source->setVolume(0);
    source->play();
    AudioManager::isCloseAudio(false);
    engine::tween::to(getter, setter, 0.4f, 0.4f).setTarget(source);
    return;
  }
  // The source stays enabled through the 0.8 s fade and is switched off only once silent.
  engine::tween::to(getter, setter, 0.0f, 0.8f).setTarget(source).onComplete([ref] {
    if (!ref) return;
    ref->stop();
    AudioManager::isCloseAudio(true);
    ref->setEnabled(false);
  });
}

void BossLogic::OnStateChanged(MonsterAI_State state) {
  Monster::OnStateChanged(state);
  // Death returns before the music is touched, so this method does not fade it out then.
  if (!m_ai || !m_audioSource || state == MonsterAI_State_die) return;
  const bool active = m_ai->getIsActive();
  if (active && !m_audioSource->enabled()) playBattleMusic(true);
  else if (!active && m_audioSource->enabled()) playBattleMusic(false);
}

void BossLogic::excuteAttack() {
  // A new sequence is drawn only here, once the old one is used up, which is why a group change
  // waits for the current sequence to finish.
  if (m_curAttackAnimaIdx >= static_cast<int>(m_curAtkAnimationList.size())) drawSequence(false);
  if (m_curAtkAnimationList.empty()) return;
  m_attackType = attack_type_normal;
  m_atkAnimation = m_curAtkAnimationList[static_cast<size_t>(m_curAttackAnimaIdx)];
  playOnce(m_atkAnimation);
  if (engine::GameObject* player = scene().findWithTag("Player")) LookAt(player->transform().position(), 0.3f);
  if (m_isCanTarget) isReady = true;
  cheackWaringShow(m_atkAnimation);
  ++m_curAttackAnimaIdx;
}

bool BossLogic::hasAnimationsLeft() const { return m_curAttackAnimaIdx < static_cast<int>(m_curAtkAnimationList.size()); }

void BossLogic::setAttackGroupIdx(int idx) {
  // An index outside the list is ignored and the current group stays in use.
  if (idx < 0 || idx >= static_cast<int>(m_attackAnimationGroupList.size())) return;
  // The sequence under way is played out; the next one comes from the new group.
  m_curAttackAnimationGroup = idx;
  m_curDelta_group = m_attackDelta;
}

void BossLogic::reflect(engine::Fields<BossLogic>& f) {
  f.inherit<Monster>().add("m_attackAnimationGroupList", &BossLogic::m_attackAnimationGroupList);
}

ENGINE_COMPONENT(BossLogic)
