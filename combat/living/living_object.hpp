#pragma once
// The base of every creature that can be hurt: the player character, monsters and bosses,
// companions. It takes hits and debuff ticks through overridable operations that do nothing
// here, and shows the floating damage numbers, spaced so that a flurry of hits stays readable.
#include <string>

#include "combat/living/attack_interface.hpp"
#include "combat/living/i_debuff.hpp"
#include "engine/core/math.hpp"
#include "framework/scripts/base_script.hpp"

class LivingObject : public BaseScript, public IDebuff, public AttackInterface {
 public:
  // The time, on the scaled clock, of this creature's last plain number.
  float mLastShowDamageTime = 0;

  void Attacked(const AttackAttribute& attr) override;
  void blood(float damage) override;
  void Burn(float damage) override;
  void Dizzy() override;
  void IDebuffEnd(Debuff_type itype) override;
  void Piosion(float damage) override;
  void xuanyun() override;

  // Shows "-d" at p from the number template at `prefab`. A plain number (isTx false) within
  // mShowDamageDelta of the last one waits 0.2 s and tries again; element and debuff numbers
  // (isTx true) show at once. Nothing for d <= 0.
  void showDamage(int d, engine::Vec3 p, const std::string& prefab, bool isTx);

  static void reflect(engine::Fields<LivingObject>& f);

 protected:
  float mShowDamageDelta = 0.15f;

 private:
  engine::Routine showDamageLater(int d, engine::Vec3 p, std::string prefab);
  void makeNumber(int d, engine::Vec3 p, const std::string& prefab);
};
