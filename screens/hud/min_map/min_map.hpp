#pragma once
// The minimap (dialog 14, "Prefabs/view/miniMap"): the current map's picture with the player's
// arrow and markers for bosses, exits (by the kind of entrance), area names, NPCs (traders with
// their own picture) and the places the tracked tasks point to; pressing a marker shows its
// message. Beside it the description of the map: the items found there (each opens the compact
// item card) and its monsters with their numbers and drops. Opening it completes the minimap
// lesson. The game controller opens it during play through showMinMap, once task 3 is done.
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui.hpp"

class MapScript;

class minMap : public vorn::UI::BaseUI {
 public:
  engine::Ref<engine::ui::Image> m_mapImg;               // the map's picture
  engine::Ref<engine::GameObject> m_content;             // holds the picture and the markers; the picture's size
  engine::Ref<engine::GameObject> m_roleIcon;            // the player's arrow
  engine::Ref<engine::GameObject> m_entranceFlag;        // marker templates of exits: any other kind,
  engine::Ref<engine::GameObject> m_entranceRoomFalg;    //   into a room,
  engine::Ref<engine::GameObject> m_entranceCaveFlag;    //   into a cave
  engine::Ref<engine::GameObject> m_mainTaskFlag;        // the main task's places
  engine::Ref<engine::GameObject> m_normalTaskFlag;      // the side task's places
  engine::Ref<engine::GameObject> m_npcFlag;
  engine::Ref<engine::GameObject> m_bossFlag;            // its parent also takes the area labels
  engine::Ref<engine::ui::Text> m_mapName;               // the map's own name
  engine::Ref<engine::ui::Text> m_selectedMsg;           // the message of the last marker pressed
  int m_Mapid = 0;                                       // the map record described
  engine::Ref<engine::GameObject> m_tipsPanel;           // inside a parent that is shown and hidden
  engine::Vec2 m_rolePos;                                // the player from the map's centre, world units
  float m_roleRote = 0;                                  // the player's rotation, degrees
  engine::Vec2 m_mapSize;                                // the map's size, world units
  engine::Ref<engine::ui::Text> m_areaText;              // the template of an area label
  engine::Ref<MapScript> m_mapSc;
  engine::Ref<engine::GameObject> m_RootBg;              // the two panels that slide in
  engine::Ref<engine::GameObject> m_RootBg2;
  engine::Ref<engine::GameObject> m_noRescour;
  engine::Ref<engine::GameObject> m_noMonster;
  engine::Ref<engine::GameObject> bg1;                   // two backgrounds, switched by ChangeMapShow
  engine::Ref<engine::GameObject> bg2;
  engine::Ref<engine::GameObject> m_foodPance;           // item slots ("icon", "name")
  engine::Ref<engine::GameObject> m_monsterPance;        // monster slots ("icon", "name", "hp", "food")
  engine::Ref<engine::ui::Text> mapName;                 // the description's title

  // Opens the minimap of a map with the player at a position and rotation (world units, degrees).
  static void showMinMap(MapScript* ms, engine::Vec2 rolepos, float rotate);

  // Where a place pos world units from the map's centre lies on the picture.
  engine::Vec2 caculateScreenPos(engine::Vec2 pos) const;

  // Buttons.
  void keyExit();
  void keyShowTips();
  void keyExitTips();
  void ChangeMapShow(int idx);

  static void reflect(engine::Fields<minMap>& f);

 protected:
  void start() override;
  engine::Routine initViewFinish() override;

 private:
  void bindButtons();
  void refreshMapData();
  void showMarkers();
  void showTaskMarkers();
  // A copy of a marker template at an object's place, named after the object, whose press
  // shows msg.
  engine::GameObject* placeMarker(engine::GameObject* marker, engine::GameObject* parent, const engine::GameObject& object,
                                  const std::string& msg);
  engine::Vec2 offsetOnMap(engine::Vec2 world) const;
};
