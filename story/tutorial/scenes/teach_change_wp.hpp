#pragma once
// A weapon handed to the player in a scene: when its object comes on, the weapon slots are
// emptied and a machete (item 279) is put on in the second slot.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class teachChangeWp : public engine::Component {
 public:
  static constexpr int kHandedWeapon = 279;
  static constexpr int kSlot = 1;

  static void reflect(engine::Fields<teachChangeWp>&) {}

 protected:
  void onEnable() override;
};
