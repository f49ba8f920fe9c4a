// The save-slot dialog driven through its layout the way a player does, by scenario scripts:
// a new game in an empty slot, loading it, overwriting it, and copying it into another slot.
#include "player/save_view.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/render/render_service.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_save_file.hpp"
#include "tests/player/player_fixture.hpp"
#include "tests/player/sample_save.hpp"

using namespace player_test;
namespace fs = std::filesystem;

namespace {

class SaveViewScript : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The dialog's layouts, pictures and the opening film come with the game; the maps are the
    // test's own.
    for (const char* folder : {"Prefabs/view", "ui", "Video"})
      fs::copy(shippedAssets_ / "Resources" / folder, root_ / "assets/Resources" / folder, fs::copy_options::recursive);
    app.addService<engine::RenderService>(nullptr);
    app.service<engine::ui::UiService>();
    engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
    logSink_ = engine::log::addSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_ += std::string(line) + "\n";
    });
  }
  void TearDown() override {
    engine::log::removeSink(logSink_);
    PlayerTest::TearDown();
  }

  void play(const std::string& script) { ASSERT_TRUE(engine::script::run(app, script, "save view scenario", 0.05f)); }

  // What play does to the view stack once it starts (its HUD replaces every view).
  void closeViews() {
    for (vorn::UI::BaseUI* view : vorn::UI::UIManager::instance->views()) vorn::UI::UIManager::DestoryView(view);
    app.step(0.05f);
  }

  // A new process: the record and the clock as they start, the screens gone.
  void restart() {
    closeViews();
    PlayerData::resetRecord();
    TimeUnit::GameTime.AllTime = 0;
    vorn::Global::mCurSavePath.clear();
    world_fakes::calls().initGames = 0;
  }

  static std::optional<PlayerSaveFile> fileIn(int slot) {
    std::ifstream in(vorn::Global::mSavePath[static_cast<size_t>(slot)] + PlayerData::kSaveFileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return PlayerSaveFile::read(bytes, error);
  }

  std::string errors_;
  int logSink_ = 0;
};

TEST_F(SaveViewScript, NewGameLoadOverwriteAndCopy) {
  // A new game in the empty slot 0 plays the opening cut-scene; the slot holds the header.
  play(R"(
open-save-dialog new
wait 0.7
expect-view ui_view_dialg_save
expect-text SaveView/Panel/Slot0/Text Empty slot  空存档
expect-inactive SaveView/Panel/Slot0/GameTime
tap SaveView/Panel/Slot0
wait 0.1
expect-view ui_view_view_startCinema
)");
  ASSERT_TRUE(fileIn(0).has_value());
  EXPECT_FALSE(fileIn(0)->progress.has_value());
  EXPECT_EQ(vorn::Global::mCurSavePath, vorn::Global::mSavePath[0]);
  EXPECT_EQ(world_fakes::calls().initGames, 0);

  // Played past the prologue and saved on day 3.
  PlayerData::m_curUnlockMap.push_back(PlayerData::kPrologueEndMap);
  TimeUnit::GameTime.AllTime = 2 * 86400 + 5000;
  ASSERT_TRUE(PlayerData::saveToFile());
  std::ofstream(slot(0) / "CaveOut") << "map state";

  // Loading it starts play once, however often the slot is tapped.
  restart();
  play(R"(
open-save-dialog load
wait 0.7
expect-active SaveView/Panel/Slot0/headIcon
expect-inactive SaveView/Panel/Slot0/Text
expect-text SaveView/Panel/Slot0/GameTime Survive Days:3
expect-text SaveView/Panel/Slot1/Text Empty slot  空存档
tap SaveView/Panel/Slot0
tap SaveView/Panel/Slot0
)");
  EXPECT_EQ(world_fakes::calls().initGames, 1);
  EXPECT_NE(errors_.find("正在加载"), std::string::npos);
  EXPECT_TRUE(PlayerData::isMapUnlocked(PlayerData::kPrologueEndMap));
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 2 * 86400 + 5000);

  // Copied into slot 2 from the save mode: the player file and the map states go along.
  closeViews();
  play(R"(
open-save-dialog save
wait 0.7
tap SaveView/Panel/Slot2
expect-text SaveView/Panel/Slot2/GameTime Survive Days:3
tap SaveView/Panel/CloseButton
wait 0.1
)");
  EXPECT_EQ(vorn::Global::mCurSavePath, vorn::Global::mSavePath[2]);
  EXPECT_TRUE(fs::exists(slot(2) / "CaveOut"));
  ASSERT_TRUE(fileIn(2).has_value());
  EXPECT_TRUE(fileIn(2)->progress.has_value());

  // A new game over slot 0 asks first; cancelling keeps the game, confirming clears the slot.
  restart();
  play(R"(
open-save-dialog new
wait 0.7
tap SaveView/Panel/Slot0
expect-active SaveView/Panel/SaveTip
tap SaveView/Panel/SaveTip/Cancel
expect-inactive SaveView/Panel/SaveTip
expect-view ui_view_dialg_save
)");
  EXPECT_TRUE(fileIn(0)->progress.has_value());
  play(R"(
tap SaveView/Panel/Slot0
tap SaveView/Panel/SaveTip/Confirm
wait 0.1
expect-view ui_view_view_startCinema
)");
  EXPECT_FALSE(fs::exists(slot(0) / "CaveOut"));
  ASSERT_TRUE(fileIn(0).has_value());
  EXPECT_FALSE(fileIn(0)->progress.has_value());
  EXPECT_TRUE(fileIn(2)->progress.has_value());
}

TEST_F(SaveViewScript, ADamagedSlotIsShownAndRefusedWithoutStartingPlay) {
  std::ofstream(slot(1) / PlayerData::kSaveFileName, std::ios::binary) << "\x30short";
  auto complete = bytesOf(fullSample());
  complete.resize(complete.size() / 2);
  std::ofstream(slot(0) / PlayerData::kSaveFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(complete.data()), std::streamsize(complete.size()));
  play(R"(
open-save-dialog load
wait 0.7
expect-text SaveView/Panel/Slot1/lastTime Damaged save
expect-text SaveView/Panel/Slot1/GameTime Survive Days: 1
expect-text SaveView/Panel/Slot0/GameTime Survive Days:12
tap SaveView/Panel/Slot0
expect-view ui_view_dialg_save
tap SaveView/Panel/Slot1
expect-view ui_view_dialg_save
)");
  EXPECT_EQ(world_fakes::calls().initGames, 0);
  EXPECT_EQ(errors_.find("正在加载"), std::string::npos);  // a refused load does not block the next
  EXPECT_EQ(fs::file_size(slot(0) / PlayerData::kSaveFileName), complete.size());
}

TEST_F(SaveViewScript, DrawingTwiceLeavesOneActionPerSlot) {
  play(R"(
open-save-dialog save
wait 0.7
)");
  auto* view = vorn::UI::UIManager::instance->views().back();
  auto* dialog = dynamic_cast<SaveView*>(view);
  ASSERT_NE(dialog, nullptr);
  dialog->flushView();
  dialog->flushView();
  for (auto& button : dialog->m_buttons) EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

}  // namespace
