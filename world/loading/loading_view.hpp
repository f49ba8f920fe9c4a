#pragma once
// The cover shown while play starts and while the player travels between maps ("Prefabs/
// LoadingView"). It is not a view of the view stack: the game controller creates it as an object
// of its own and later lets it fade out (exitLoading) or removes it at once. It shows one random
// tip in the player's language and an animated "Loading...".
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class LoadingView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_panel;  // full-screen cover behind the rest
  engine::Ref<engine::ui::Image> m_bg;     // the picture; fades in and out
  engine::Ref<engine::ui::Text> m_tips;
  std::vector<std::string> m_desEn;  // English tips
  std::vector<std::string> m_desCh;  // Chinese tips
  engine::Ref<engine::ui::Text> loading;

  // Fades the screen out and removes it a second later.
  void exitLoading();

  static void reflect(engine::Fields<LoadingView>& f);

 protected:
  void start() override;
};
