#pragma once
// The root component of every map. Declared here only as far as the player record and the
// scripted object base use it (the map root's children, such as "arrow"); the world's own code
// completes it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/scripts/base_script.hpp"

class MapScript : public engine::Component {
 public:
  // Scripts enabled later without a map of their own belong to this one.
  void awake() override { BaseScript::s_sceneMap = this; }

  // Declared ahead for the story's triggers and cut-scenes; defined by its owner.
  engine::Ref<engine::GameObject> m_PlayerRole;
  bool cheackTaskTriggerEnable(int uuid);
  bool cheackCinemaTriggerEnable(int uuid);
  void rmoveCinemaTrigger(int uuid);
  static void saveMapData();
};
