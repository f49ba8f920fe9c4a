#pragma once
// Waits for a map to be unlocked ("BROADCAST_MapOpen", or already unlocked at start) and then
// switches another object on, hides itself or removes itself. m_foucsMap names the map by its
// short name or its resource path ("Seaside_02" and "Prefabs/map/Seaside_02" both wait for
// "Prefabs/map/Seaside_02").
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace vorn {
class DataBundle;
}

class MapOpenListener : public engine::Component {
 public:
  enum MapOpenAction {
    MapOpenAction_none = -1,
    MapOpenAction_activeOther = 0,
    MapOpenAction_disActiveSelf = 1,
    MapOpenAction_destroySelf = 2,
    MapOpenAction_max = 3,
  };

  std::string m_foucsMap;
  engine::Ref<engine::GameObject> m_activedGameObject;
  MapOpenAction m_action = MapOpenAction_destroySelf;
  bool isListener = false;

  bool cheackMapOpen() const;
  // Whether the map of that resource path is the one this listener waits for.
  bool isFocusMap(const std::string& path) const;
  void OnMapOpened(const std::string& broadcast, vorn::DataBundle* bundle);

  static void reflect(engine::Fields<MapOpenListener>& f);

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void act(bool atStart);
  void stopListening();
};
