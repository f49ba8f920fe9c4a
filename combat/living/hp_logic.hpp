#pragma once
// The HP bar over a creature (a child of it): a fill scaled along x, optional figures for the
// HP and the attack value. It stays upright and unmirrored however its creature turns.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/world/world_text.hpp"

class HPLogic : public engine::Component {
 public:
  engine::Ref<engine::WorldText> m_HpText;   // optional
  engine::Ref<engine::WorldText> m_atkText;  // optional
  engine::Ref<engine::GameObject> m_hpBar;   // the fill
  engine::Vec2 m_localpos{};                 // offset from the parent, taken at start

  void showMaxHp(int hp);
  void showDamage(int d);
  // The fill's x scale becomes curHp / maxHp; maxHp must be above 0.
  void updateHpPecent(float curHp, float maxHp);

  static void reflect(engine::Fields<HPLogic>& f);

 protected:
  void start() override;
  void lateUpdate() override;
};
