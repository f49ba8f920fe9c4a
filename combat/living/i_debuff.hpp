#pragma once
// What running debuffs (and the hit code, for the stun) call on the creature that bears them.
#include "combat/living/combat_kinds.hpp"

class IDebuff {
 public:
  virtual ~IDebuff() = default;
  virtual void Dizzy() = 0;                       // stunned
  virtual void Piosion(float damage) = 0;         // one poison tick
  virtual void Burn(float damage) = 0;            // one burning tick
  virtual void blood(float damage) = 0;           // one bleeding tick
  virtual void xuanyun() = 0;                     // nothing calls it
  virtual void IDebuffEnd(Debuff_type itype) = 0; // the debuff of that type has ended
};
