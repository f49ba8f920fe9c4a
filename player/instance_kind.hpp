#pragma once
// The class of instance a record of the item table gets: weapon, armour, medicine, food,
// ammunition, blueprint or plain item. The record's kind names the class to try first; the
// record's class decides. Deciding takes a table look-up and a few type checks, so a caller that
// makes many instances of few records (a save being loaded) decides once per record.
#include <optional>

#include "player/material_base.hpp"

class InstanceKind {
 public:
  using Maker = MaterialRef (*)(int dataId, int durability);

  // None for a data id the item table does not have.
  static std::optional<InstanceKind> of(int dataId);

  InstanceKind(Maker maker, int dataId, int durability) : maker_(maker), dataId_(dataId), durability_(durability) {}

  // A new instance with instance id 0 and count 0; weapons and armour at the full durability
  // their record had when the kind was decided.
  MaterialRef make() const { return maker_(dataId_, durability_); }

 private:
  Maker maker_;
  int dataId_;
  int durability_;
};
