#pragma once
// A monster that attacks in random sequences of animations drawn from groups, and plays its
// own battle music while it fights.
#include <string>
#include <vector>

#include "combat/monsters/attack_animation_group_array.hpp"
#include "combat/monsters/monster.hpp"
#include "engine/audio/audio_source.hpp"

// A notice of battle music switching; nothing here raises it.
using playerBattleMusic = engine::Event<bool>;

class BossLogic : public Monster {
 public:
  std::vector<AttackAnimationGroupArray> m_attackAnimationGroupList;
  int m_curAttackAnimationGroup = 0;
  std::vector<std::string> m_curAtkAnimationList;
  int m_curAttackAnimaIdx = 0;
  engine::Ref<engine::AudioSource> m_audioSource;

  bool isBoss() const override { return true; }
  void playBattleMusic(bool on) override;
  void OnStateChanged(MonsterAI_State state) override;
  void excuteAttack() override;
  void setAttackGroupIdx(int idx);
  // The sequences left in the current one (the AI's pause between attacks asks).
  bool hasAnimationsLeft() const;

  static void reflect(engine::Fields<BossLogic>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  // Draws a sequence of the current group: at wake one of 0..n-2, later r div 10 of 0..10n-2,
  // so the last sequence of a group comes a little less often.
  void drawSequence(bool first);
};
