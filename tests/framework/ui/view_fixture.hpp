/*
 * Gives view tests a real UIManager in a stepped application, fed by prefab files that are written
 * for each test. SetUp writes the layouts, points the asset root at them and creates the manager;
 * a SpyView in a layout then adds its appear and disappear calls to a static journal. Tests
 * advance the app with frame() and read the journal through takeJournal(). TearDown puts the
 * former asset root back and deletes the folder.
 */
#pragma once
// A scene with a view manager and small layouts of its own (a temporary content folder), whose
// views write what happens to them into one journal: "SaveView:dis", "StartView:re", ...
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/ui_manager.hpp"

class SpyView : public vorn::UI::BaseUI {
 public:
  static inline std::vector<std::string> journal;
  std::shared_ptr<vorn::UI::uiParam> initParam;
  int inits = 0;

  void initView(std::shared_ptr<vorn::UI::uiParam> param) override {
    ++inits;
    initParam = param;
  }
  void onDisAppear() override { journal.push_back(gameObject()->name() + ":dis"); }
  void onReAppear() override { journal.push_back(gameObject()->name() + ":re"); }

  // -1 stands for a view with no canvas, so it cannot be mistaken for the valid order 0.
  int sortOrder() const { return m_Canvas ? m_Canvas->sortingOrder() : -1; }

  static void reflect(engine::Fields<SpyView>& f) { f.inherit<vorn::UI::BaseUI>(); }
};

class ViewFixture : public ::testing::Test {
 protected:
  // Read while the fixture is constructed, before SetUp replaces the root, so that TearDown can
  // restore it.
  std::filesystem::path previousAssets = engine::paths::assetsRoot();
  std::filesystem::path root;
  engine::Application app{engine::AppConfig{.maxDeltaTime = 1}};
  vorn::UI::UIManager* manager = nullptr;

  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("views-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "Resources/Prefabs/view");
    for (const char* name : {"StartView", "GameUI", "SaveView", "OptionView", "bag", "storehouse", "StartCinemaView"})
      writeLayout(name, spyLayout(name));
    writeLayout("talkView", R"({"name": "talkView", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    writeLayout("taskView", R"({"name": "taskView", "components": [{"type": "SpyView"}]})");
    engine::paths::setAssetsRoot(root);
    // Layout names repeat from test to test, so one cached earlier could be used in place of the
    // file just written.
    engine::prefabs::clearCache();
    // The journal is static and outlives the fixture, so entries of the previous test would still
    // be in it.
    SpyView::journal.clear();
    manager = engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  }

  void TearDown() override {
    engine::paths::setAssetsRoot(previousAssets);
    engine::prefabs::clearCache();
    std::filesystem::remove_all(root);
  }

  static std::string spyLayout(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [960, 540]},
      {"type": "Canvas"}, {"type": "SpyView", "m_tweenTransform": "Panel"}],
      "children": [{"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 300]}]}]})";
  }

  void writeLayout(const std::string& name, const std::string& json) {
    std::ofstream(root / "Resources/Prefabs/view" / (name + ".prefab.json")) << json;
  }

  // Null for a null view as well as for a view of another class, so one ASSERT_TRUE covers both.
  static SpyView* spy(vorn::UI::BaseUI* view) { return dynamic_cast<SpyView*>(view); }
  std::vector<std::string> takeJournal() { return std::exchange(SpyView::journal, {}); }
  void frame() { app.step(0.02f); }
};
