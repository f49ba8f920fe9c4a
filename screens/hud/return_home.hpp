#pragma once
// The quick return-home channel bar over the player: a bar that fills in returnTime seconds
// under the caption "Return home...", after which the HUD carries the player home. The HUD
// creates it under the player (GameView::returnHomes) and destroys it early when the player
// moves, attacks or is hit while isCanBreak is set. While one exists, Global::m_isQuickBackHome
// is set; its destruction clears it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/text_mesh.hpp"

class returnHome : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> m_spRenderA;  // the frame, full width
  engine::Ref<engine::SpriteRenderer> m_spRenderB;  // the filling bar, from width 0
  engine::Ref<engine::TextMesh> m_textMesh;
  float timer = 0;
  bool isReturn = false;
  float returnTime = 2;
  std::string tipText;
  // Moving, attacking or being hit may break the countdown.
  bool isCanBreak = false;

  static void reflect(engine::Fields<returnHome>& f);

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;
};
