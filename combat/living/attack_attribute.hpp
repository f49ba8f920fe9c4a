#pragma once
// The hit record an attacker hands its victim: physical base damage of a kind, element damage,
// and the knock-back. The victim brings its defences and resistances; calculateDamage turns
// the two into what the hit actually costs.
#include <array>

#include "combat/living/combat_kinds.hpp"
#include "engine/core/fields.hpp"
#include "framework/common/attack_type.hpp"

// Three numbers, one per armour class or element. Data with another count is refused.
using TripleValues = std::array<float, 3>;

template <>
struct engine::FieldCodec<TripleValues> {
  static void read(const nlohmann::json& v, TripleValues& out, engine::FieldContext& ctx);
};

class AttackAttribute {
 public:
  float m_BaseDamage = 0;
  vorn::attack_type m_AttackType = vorn::attack_type_none;
  TripleValues m_ElementDamage{};  // by Kangxing_leixing
  float mBeatbackDis = 0;          // world units; 0 is none
  float mBeatbackDelay = 0;        // seconds the victim stays hurt after the knock-back

  const TripleValues& ElementDamage() const { return m_ElementDamage; }
  void ElementDamage(const TripleValues& damage) { m_ElementDamage = damage; }

  // [physical, fire, poison, electric] after armour (80 / (a + 80)) and resistance
  // (50 / (r + 50)). Only the first armour class above 0 counts, weighted for this attack kind.
  std::array<float, 4> calculateDamage(const TripleValues& defence, const TripleValues& eleDef) const;
  void setDamage(Kangxing_leixing type, float value);

  float getBeatbackDis() const { return mBeatbackDis; }
  float getBeatbackDelay() const { return mBeatbackDelay; }
  void setBeatbackDis(float dis) { mBeatbackDis = dis; }
  void setBeatbackDelay(float time) { mBeatbackDelay = time; }

  // How much one armour class counts against an attack kind; 0 where armour is ignored.
  static float armourFactor(vorn::attack_type kind, defense_type slot);

  static void reflect(engine::Fields<AttackAttribute>& f);
};
