#pragma once
// The item screens' world with the shipped workbench data, for the tests of the crafting
// dialog, its production panel and the build dialog: a storehouse filled by the test, bench
// levels, and the dialogs opened the way the HUD opens them.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/common/control_bench_type.hpp"
#include "framework/common/material_data.hpp"
#include "tests/screens/inventory/inventory_fixture.hpp"

class ComposView;
class WorkBnechBuildView;

namespace engine {
class GameObject;
}

namespace inventory_test {

enum CraftItem : int {
  kIronScrap = 3,
  kCloth = 4,
  kRawMeat = 16,
  kNails = 31,
  kRoastMeat = 52,
  kIronOre = 301,
  kPickaxe = 300,
  kFireAxe = 42,
  kFireAxePrint = 151,
};

// A recipe record of a small table of the test's own: kind, bench, level, stars, ingredients,
// make time (-1 at once) and, for a weapon, its attack kind.
struct Recipe {
  int id;
  int kind;
  int bench = 0;
  int level = 0;
  int stars = 1;
  std::vector<std::pair<int, int>> needs = {{1, 1}};
  int makeTime = -1;
  int attack = 0;
};

class ComposeTest : public InventoryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the item table by wood (1), a blueprint (151) and these recipes, in this order.
  void useTable(const std::vector<Recipe>& recipes);

  // Replaces the storehouse by these items and counts.
  void store(std::initializer_list<std::pair<int, int>> items);
  int held(int id) const;
  // The crafting dialog of a bench, opened as the HUD opens it, after its start step.
  ComposView* openCrafting(ControlBench_type bench);
  WorkBnechBuildView* openBuild(ControlBench_type bench);
  void closeTop();
  // The dialog's object at a path below its root.
  static engine::GameObject* at(const ComposView* view, const char* path);
  // The text of the Text at a path below the view's root, markup left in.
  static std::string textAt(const ComposView* view, const char* path);
  // Taps the button at a path below the view's root (its click listeners).
  static void click(const ComposView* view, const char* path);
  // The toasts shown on the view's canvas, oldest first.
  static std::vector<std::string> toasts(const ComposView* view);

  std::filesystem::path saves;  // the slot the dialogs save into
};

}  // namespace inventory_test
