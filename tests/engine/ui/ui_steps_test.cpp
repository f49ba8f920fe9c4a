/*
 * Runs short text scripts against a small live UI: each line is a step such as a tap, typing or an
 * expectation, and objects are named by their path from the root. run() gives false when a step
 * fails, which the tests use for a wrong text and an unknown path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/script/script.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class UiSteps : public testing::UiFixture {
 protected:
  bool run(const std::string& text) { return script::run(app, text, "test", 1.0f / 60); }
};

TEST_F(UiSteps, TapDragTypeAndExpectThroughTheRealScreens) {
  GameObject* root = canvas();
  // The fixture names the object "Canvas"; the scripts' paths begin with "Root".
  root->setName("Root");
  GameObject* open = box("btnOpen", root, {-200, 0}, {120, 40});
  GameObject* dialog = box("Dialog", root, {100, 0}, {300, 200});
  dialog->setActive(false);
  open->addComponent<Button>()->onClick.addListener([dialog] { dialog->setActive(true); });
  GameObject* f = box("Name", dialog, {0, 0}, {200, 40});
  f->addComponent<InputField>();
  box("Text", f, {0, 0}, {180, 30}, false)->addComponent<Text>();
  step();

  EXPECT_TRUE(run("expect-inactive Root/Dialog\ntap Root/btnOpen\nexpect-active Root/Dialog"));
  EXPECT_TRUE(run("tap Root/Dialog/Name\ntype Ann 安\nexpect-text Root/Dialog/Name Ann 安"));
  EXPECT_FALSE(run("expect-text Root/Dialog/Name Bob"));
  EXPECT_FALSE(run("tap Root/Nowhere"));
  EXPECT_TRUE(run("drag Root/Dialog 10 -20"));

  auto shot = std::filesystem::temp_directory_path() / "ui_steps_test.png";
  // A picture left by an earlier run would make the exists() check below pass by itself.
  std::filesystem::remove(shot);
  EXPECT_TRUE(run("screenshot " + shot.string()));
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove(shot);
}

}  // namespace
}  // namespace engine::ui
