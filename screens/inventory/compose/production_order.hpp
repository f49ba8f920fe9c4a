#pragma once
// The timed order of the cooking bench or the mechanics bench, as the player record holds it:
// one product, the units ordered and finished, the game seconds a unit takes and the game time
// the current unit started. The ingredients of every unit are taken when it is ordered; the
// game controller finishes units from the game clock; the crafting dialog places, collects and
// cancels. Only these two benches have one.
#include <optional>
#include <vector>

#include "framework/common/control_bench_type.hpp"
#include "framework/common/material_data.hpp"
#include "player/recipe.hpp"

class ProductionOrder {
 public:
  // The order of a bench that has one; none for the sewing and chemistry benches.
  static std::optional<ProductionOrder> of(ControlBench_type bench);
  // Whether making the record at the bench places a timed order rather than making it at once:
  // every cooking recipe, and the mechanics recipes with a make time.
  static bool isTimed(ControlBench_type bench, const vorn::Common::MaterialData& md);

  bool idle() const { return m_foodId == -1; }
  int product() const { return m_foodId; }
  int finished() const { return m_finished; }
  int ordered() const { return m_ordered; }
  int unitSeconds() const { return m_unitSeconds; }
  int unitStart() const { return m_lastFinTime; }
  // Units ordered that are not finished yet.
  int waiting() const { return m_ordered - m_finished; }

  // A new order of n units starting now (the unit time taken from the record's make time in
  // game minutes), or n more units of the product already ordered.
  void place(const vorn::Common::MaterialData& md, int n, int now);
  // Takes the finished units off the order and returns how many: the order goes on with the
  // rest, or ends when none is left.
  int collect();
  // Back to idle.
  void reset();

  // The ingredients that return when `units` ordered units are cancelled: what ordering took of
  // each entry. Blueprints, weapons and armour in a recipe are required but never taken, so
  // nothing of them comes back.
  static std::vector<recipe::Ingredient> refundOf(const vorn::Common::MaterialData& md, int units);

 private:
  ProductionOrder(int& foodId, int& finished, int& ordered, int& unitSeconds, int& lastFinTime)
      : m_foodId(foodId), m_finished(finished), m_ordered(ordered), m_unitSeconds(unitSeconds), m_lastFinTime(lastFinTime) {}

  int& m_foodId;
  int& m_finished;
  int& m_ordered;
  int& m_unitSeconds;
  int& m_lastFinTime;
};
