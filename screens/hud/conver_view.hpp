#pragma once
// The title screen (view 0, "Prefabs/view/StartView"), the first view the view manager opens.
// A splash fades in and goes; then the title background and the logo of the player's language
// fade in and the buttons slide in one after the other: continue (only when a save slot holds a
// game), new game and exit. Continue and new game open the save-slot dialog in load or new-game
// mode; exit quits. Its music is "bgm_Cover".
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui/base_ui.hpp"

class ConverView : public vorn::UI::BaseUI {
 public:
  engine::Ref<engine::ui::Image> m_logo;  // the logo in use, chosen at start
  engine::Ref<engine::ui::Image> m_logo_en;
  engine::Ref<engine::ui::Image> m_logo_ch;
  engine::Ref<engine::ui::Image> m_bg;
  // Continue, new game, exit; element 0 is the continue button.
  std::vector<engine::Ref<engine::ui::Button>> m_buttons;
  engine::Ref<engine::GameObject> m_logoBg;  // the splash; its first child is the splash image

  void keyNewGame();
  void keyResumeGame();
  void keyExit();

  engine::Routine initViewFinish() override;

  static void reflect(engine::Fields<ConverView>& f);

 protected:
  void start() override;

 private:
  static bool anySaveExists(size_t slots);
};
