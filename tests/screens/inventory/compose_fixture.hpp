#pragma once
// The item screens' world with the shipped workbench data, for the tests of the crafting
// dialog, its production panel and the build dialog: a storehouse filled by the test, bench
// levels, and the dialogs opened the way the HUD opens them.
#include <initializer_list>
#include <utility>

#include "framework/common/control_bench_type.hpp"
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

class ComposeTest : public InventoryTest {
 protected:
  void SetUp() override;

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
};

}  // namespace inventory_test
