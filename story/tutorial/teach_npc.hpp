#pragma once
// The prologue's tutorial guide, present only while the prologue runs (callers test that it
// exists). Declared here as far as the rest of the game calls it; the story code defines it.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"
#include "player/teach_idx.hpp"

class ActionCinema;

class teachNPC : public vorn::Singleton<teachNPC> {
 public:
  // The player character, whose position the guide follows while it leads the lessons.
  engine::Ref<engine::GameObject> m_role;
  // The action cut-scene whose end ends the prologue.
  ActionCinema* mEndCinema = nullptr;

  // Told of a finished lesson before the player record marks it.
  void teachCmp(teachIdx tid);
  // The player was hit during the attack lesson.
  void attackedPlaySuccess();
  // Ends the prologue and opens the second opening film.
  void openTeachEndCinema();

  // Declared ahead for the HUD's weapon switch during the attack lesson; defined by its owner.
  void excuteAtkTeach();
};
