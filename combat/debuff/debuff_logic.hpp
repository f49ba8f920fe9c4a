#pragma once
// One running debuff on its bearer's object: burning and poison tick every second, bleeding
// every two seconds; at the end the bearer is told and the component removes itself. A bearer
// holds at most one of each type; a second one renews the first.
#include "combat/living/combat_kinds.hpp"
#include "combat/living/i_debuff.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

class DebuffLogic : public engine::Component {
 public:
  IDebuff* m_target = nullptr;
  Debuff_type m_type = Debuff_type_none;
  float m_delta = 0;   // duration in seconds
  float m_timing = 0;  // since it began or was last renewed
  float m_damage = 0;  // of each tick
  float m_timingSecond = 1;
  float m_bloodTiemSecond = 2;
  float m_curBuffNum = 1;  // bleeding applications
  engine::Ref<engine::GameObject> m_eft;

  // Right after the component is added: the bearer, duration, tick damage and type; burning,
  // poison and electric show their effect on the bearer.
  void initData(IDebuff* target, float delta, float damage, Debuff_type type);
  // Renewal: the larger damage, the elapsed time from 0 again, the new duration. (0, 0) ends
  // the debuff at its next step.
  void resetDelta(float delta, float damage);
  // Renewal of bleeding: up to four applications add up, and a tick follows at once.
  void resetDeltaByLiuxue(float delta, float damage);
  Debuff_type BuffType() const { return m_type; }

  // The effect template each type shows; "" for none.
  static const char* effectPath(Debuff_type type);

 protected:
  void start() override;
  void update() override;

 private:
  // The bearer, while its component lives.
  IDebuff* bearer() const;
  engine::Ref<engine::Component> m_targetComponent;
  bool m_ended = false;
};
