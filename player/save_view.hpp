#pragma once
// The dialog over the three save slots. Each slot button shows whether the slot holds a game
// and, if so, when it was saved and how many days the player had survived. In new-game mode a
// slot starts a new game (a used slot asks first); in load mode it loads the game and starts
// play; in save mode it copies the slot in use into the chosen slot and saves there.
#include <memory>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "framework/ui/base_ui.hpp"

class SaveView : public vorn::UI::BaseUI {
 public:
  enum functionType {
    functionType_save = 0,
    functionType_load = 1,
    functionType_newGame = 2,
  };

  functionType m_funtype = functionType_save;
  // One button per slot, in slot order; each has the children "Text" (shown for an empty slot),
  // "headIcon", "GameTime" and "lastTime" (shown for a used one).
  std::vector<engine::Ref<engine::ui::Button>> m_buttons;
  // The confirmation before a new game overwrites a used slot; its parent is the sliding panel.
  engine::Ref<engine::GameObject> m_saveTip;
  bool isLoading = false;
  int currIndex = 0;

  // The layout's controls: the dialog's close button and the confirmation's two buttons.
  engine::Ref<engine::ui::Button> m_closeButton;
  engine::Ref<engine::ui::Button> m_confirmButton;
  engine::Ref<engine::ui::Button> m_cancelButton;

  void initView(std::shared_ptr<vorn::UI::uiParam> param) override;
  // Draws every slot and binds its click (once: earlier click listeners are removed).
  void flushView();
  void saveTofile(int i);
  void loadFromFile();
  void keyNewGame();
  void keyExitSaveTip();
  void keyExit();

  static void reflect(engine::Fields<SaveView>& f);

 protected:
  void start() override;

 private:
  void drawSlot(int i);
  void clickEmpty(int j);
  void clickUsed(int j);
  // A load starts play and is never started twice from one dialog: every slot action that
  // loads is refused (and logged) while one runs, until the dialog is closed.
  bool refusedWhileLoading() const;
  bool beginLoad();
  void toast(const char* english, const char* chinese);
};
