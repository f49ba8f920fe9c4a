/*
 * Works out what a hit costs from the attacker's record and the victim's defences, and reads the
 * three-number arrays from JSON. The physical part and each element are reduced separately, so
 * armour does not touch element damage and resistance does not touch the physical part.
 */
#include "combat/living/attack_attribute.hpp"

void engine::FieldCodec<TripleValues>::read(const nlohmann::json& v, TripleValues& out, engine::FieldContext& ctx) {
  if (!v.is_array() || v.size() != 3) return ctx.error("expected three numbers");
  for (size_t i = 0; i < 3; ++i) {
    if (!v[i].is_number()) return ctx.error("expected three numbers");
    out[i] = v[i].get<float>();
  }
}

float AttackAttribute::armourFactor(vorn::attack_type kind, defense_type slot) {
  // Rows: normal, cutting, blunt, arrow, bullet; columns: normal, light, heavy armour.
  static constexpr float kFactors[5][3] = {
      {1.0f, 1.25f, 1.5f}, {0.8f, 0.67f, 1.5f}, {0.67f, 1.5f, 1.0f}, {0.8f, 1.0f, 1.5f}, {0.67f, 1.0f, 1.0f},
  };
  // A factor of 0 makes the armour count as nothing, so an attack kind outside the table deals its
  // full base damage.
  if (kind < vorn::attack_typ_normal || kind > vorn::attack_typ_bullet) return 0;
  if (slot < defense_type_normal || slot > defense_type_heavy) return 0;
  return kFactors[kind][slot];
}

// With base 100, an arrow and defence {0, 40, 20}, the light slot is found first: 40 * 1.0 gives
// 100 * 80 / 120, about 66.7, and the heavy 20 is ignored. A resistance of 50 halves its element.
std::array<float, 4> AttackAttribute::calculateDamage(const TripleValues& defence, const TripleValues& eleDef) const {
  float armour = 0;
  for (int slot = defense_type_normal; slot <= defense_type_heavy; ++slot) {
    if (defence[static_cast<size_t>(slot)] > 0) {
      armour = defence[static_cast<size_t>(slot)] * armourFactor(m_AttackType, static_cast<defense_type>(slot));
      break;
    }
  }
  std::array<float, 4> out{};
  out[0] = m_BaseDamage * 80.0f / (armour + 80.0f);
  for (size_t i = 0; i < 3; ++i) {
    float d = m_ElementDamage[i];
    if (d > 0 && eleDef[i] > 0) d = d * 50.0f / (eleDef[i] + 50.0f);
    out[i + 1] = d;
  }
  return out;
}

void AttackAttribute::setDamage(Kangxing_leixing type, float value) {
  if (type >= Kangxing_leixing_huo && type < Kangxing_leixing_max) m_ElementDamage[static_cast<size_t>(type)] = value;
}

void AttackAttribute::reflect(engine::Fields<AttackAttribute>& f) {
  f.add("m_BaseDamage", &AttackAttribute::m_BaseDamage)
      .add("m_AttackType", &AttackAttribute::m_AttackType)
      .add("m_ElementDamage", &AttackAttribute::m_ElementDamage)
      .add("mBeatbackDis", &AttackAttribute::mBeatbackDis)
      .add("mBeatbackDelay", &AttackAttribute::mBeatbackDelay);
}
