/*
 * Runs the save-slot screen, which saves, loads or starts a new game depending on m_funtype.
 * flushView() draws the slots and binds each button to clickEmpty() or clickUsed(), according to
 * whether the slot has a player file. Saving goes through saveTofile(), loading and new games
 * through loadFromFile(), and Global::mCurSavePath must name the slot before either calls
 * PlayerData. isLoading, taken through beginLoad(), keeps a second load from starting during the
 * first.
 */
#include "player/world_links.hpp"
#include "player/save_view.hpp"

#include <filesystem>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/file_utils.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/save_head.hpp"

using vorn::Global;
using vorn::UI::UIManager;

namespace {

bool chinese() { return Global::m_curLanguage == vorn::res_Location_cht || Global::m_curLanguage == vorn::res_Location_ch; }

std::string slotFile(int i) { return Global::mSavePath[static_cast<size_t>(i)] + PlayerData::kSaveFileName; }

void show(engine::GameObject* parent, const char* child, bool visible) {
  if (engine::GameObject* go = parent->findChild(child)) go->setActive(visible);
}

void write(engine::GameObject* parent, const char* child, const std::string& text) {
  engine::GameObject* go = parent->findChild(child);
  if (auto* label = go ? go->getComponent<engine::ui::Text>() : nullptr) label->setText(text);
}

}  // namespace

void SaveView::reflect(engine::Fields<SaveView>& f) {
  f.inherit<BaseUI>()
      .add("m_buttons", &SaveView::m_buttons)
      .add("m_saveTip", &SaveView::m_saveTip)
      .add("m_closeButton", &SaveView::m_closeButton)
      .add("m_confirmButton", &SaveView::m_confirmButton)
      .add("m_cancelButton", &SaveView::m_cancelButton);
}

void SaveView::initView(std::shared_ptr<vorn::UI::uiParam> param) {
  if (!param) return;
  const std::any mode = param->GetObjectValue("m_funtype", std::any{});
  // The mode may come as a plain int or as the enum. any_cast matches the exact type and gives
  // null otherwise, so both are tried, and m_funtype keeps its value when neither fits.
  if (const int* v = std::any_cast<int>(&mode)) m_funtype = static_cast<functionType>(*v);
  if (const functionType* v = std::any_cast<functionType>(&mode)) m_funtype = *v;
}

void SaveView::start() {
  BaseUI::start();  // also slides in the panel the confirmation stands on
  if (m_closeButton) m_closeButton->onClick.addListener([this] { keyExit(); });
  if (m_confirmButton) m_confirmButton->onClick.addListener([this] { keyNewGame(); });
  if (m_cancelButton) m_cancelButton->onClick.addListener([this] { keyExitSaveTip(); });
  if (m_saveTip) m_saveTip->setActive(false);
  flushView();
}

void SaveView::flushView() {
  // Bounded by both lists, as the layout may have more buttons than there are save paths, or
  // fewer.
  for (size_t i = 0; i < m_buttons.size() && i < Global::mSavePath.size(); ++i) drawSlot(static_cast<int>(i));
}

void SaveView::drawSlot(int i) {
  engine::ui::Button* button = m_buttons[static_cast<size_t>(i)].get();
  if (!button) return;
  engine::GameObject* go = button->gameObject();
  // Slots are drawn again after a save. Without this, a slot that was empty before would run its
  // old clickEmpty() as well as the new clickUsed().
  button->onClick.removeAllListeners();
  std::error_code ec;
  const bool used = std::filesystem::exists(slotFile(i), ec);
  show(go, "Text", !used);
  show(go, "headIcon", used);
  show(go, "GameTime", used);
  show(go, "lastTime", used);
  if (!used) {
    button->onClick.addListener([this, i] { clickEmpty(i); });
    return;
  }
  const SaveHead head = SaveHead::readFile(slotFile(i));
  write(go, "lastTime", head.readable ? head.saveTime : (chinese() ? "存档已损坏" : "Damaged save"));
  const char* days = chinese() ? "生存天数:" : "Survive Days:";
  // A file without a readable day count, such as one that ends after the save time, is shown as
  // day 1.
  write(go, "GameTime", head.day ? days + std::to_string(*head.day) : std::string(days) + " 1");
  button->onClick.addListener([this, i] { clickUsed(i); });
}

void SaveView::clickEmpty(int j) {
  if (m_funtype == functionType_save) {
    saveTofile(j);
    flushView();
    return;
  }
  if (!beginLoad()) return;
  Global::mCurSavePath = Global::mSavePath[static_cast<size_t>(j)];
  // The changed mode makes loadFromFile() open the startCinema view instead of calling
  // startPlay().
  if (m_funtype == functionType_load) m_funtype = functionType_newGame;  // an empty slot starts a new game
  loadFromFile();
}

void SaveView::clickUsed(int j) {
  const std::string slot = Global::mSavePath[static_cast<size_t>(j)];
  switch (m_funtype) {
    case functionType_save:
      saveTofile(j);
      flushView();
      return;
    case functionType_load:
      if (!beginLoad()) return;
      Global::mCurSavePath = slot;
      loadFromFile();
      return;
    case functionType_newGame: {
      // Only tests isLoading and does not take it: keyNewGame() calls beginLoad() itself after the
      // confirmation and would be refused if it were already set.
      if (refusedWhileLoading()) return;
      std::error_code ec;
      if (std::filesystem::exists(slotFile(j), ec)) {
        Global::mCurSavePath = slot;
        // Carries the slot to keyNewGame(), which the confirm button calls without an index.
        currIndex = j;
        if (m_saveTip) m_saveTip->setActive(true);
        return;
      }
      // The file went away since the slots were drawn: an empty slot after all.
      if (!beginLoad()) return;
      FileUtils::DeleteFilesInDir(slot);
      Global::mCurSavePath = slot;
      loadFromFile();
      return;
    }
  }
}

bool SaveView::refusedWhileLoading() const {
  if (isLoading) engine::log::error("正在加载");
  return isLoading;
}

// A successful load leaves isLoading set, so further clicks are refused; loadFromFile() clears it
// on failure and keyExit() on closing.
bool SaveView::beginLoad() {
  if (refusedWhileLoading()) return false;
  isLoading = true;
  return true;
}

void SaveView::keyNewGame() {
  // Comes before the deletion, so a second press of the button during a load is refused before it
  // can delete files.
  if (!beginLoad()) return;
  const std::string slot = Global::mSavePath[static_cast<size_t>(currIndex)];
  FileUtils::DeleteFilesInDir(slot);
  Global::mCurSavePath = slot;
  loadFromFile();
}

void SaveView::keyExitSaveTip() {
  if (m_saveTip) m_saveTip->setActive(false);
}

void SaveView::keyExit() {
  isLoading = false;
  AudioManager::playAudio("au_Click");
  UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_save, false);
}

void SaveView::saveTofile(int i) {
  if (Global::mCurSavePath.empty()) {
    engine::log::warning("SaveView: no game in progress, nothing to save");
    return toast("Save failed!", "保存失败!");
  }
  const std::string target = Global::mSavePath[static_cast<size_t>(i)];
  // Saving into the slot in use skips all of this, since deleting the target's files would then
  // delete the source of the copy.
  if (Global::mCurSavePath != target) {
    // The slot's player file goes first and comes back last: a save cut short in between leaves
    // an empty slot, never one game's player with another game's maps.
    std::error_code ec;
    // remove() also returns false when there was no file, which is fine for an empty slot; only a
    // set error code stops the save.
    if (!std::filesystem::remove(slotFile(i), ec) && ec) {
      engine::log::error("SaveView: cannot replace the game in ", target, ": ", ec.message());
      return toast("Save failed!", "保存失败!");
    }
    FileUtils::DeleteFilesInDir(target);
    // The slot in use stays the slot in use unless its whole game reached the new one.
    if (!FileUtils::CopyDirectory(Global::mCurSavePath, target, PlayerData::kSaveFileName))
      return toast("Save failed!", "保存失败!");
  }
  // saveToFile() takes no slot, so the target must be the current path before the call. For
  // another slot, this is the step that brings the player file back.
  Global::mCurSavePath = target;
  if (!PlayerData::saveToFile()) toast("Save failed!", "保存失败!");
}

void SaveView::loadFromFile() {
  if (!PlayerData::loadFromFile()) {
    // The file is kept as it is; the player may choose another slot.
    isLoading = false;
    if (m_saveTip) m_saveTip->setActive(false);
    return toast("This save cannot be read.", "存档已损坏，无法读取。");
  }
  if (m_funtype == functionType_newGame) {
    UIManager::loadView(vorn::UI::ui_view_view_startCinema, nullptr);
    return;
  }
  if (!world_links::links().startPlay()) engine::log::error("SaveView: no game controller to start play");
}

void SaveView::toast(const char* english, const char* chinese_) {
  // The view's canvas is preferred, then its own rectangle; with neither, no message appears.
  auto* canvas = m_Canvas ? m_Canvas->gameObject()->getComponent<engine::ui::RectTransform>() : nullptr;
  if (!canvas) canvas = gameObject()->getComponent<engine::ui::RectTransform>();
  if (canvas) ShowToast(canvas, chinese() ? chinese_ : english, engine::Color::white(), "ui/Toast", 20, false);
}

ENGINE_COMPONENT(SaveView)
