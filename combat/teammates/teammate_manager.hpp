#pragma once
// The companion roster: every recruited companion (one per template path, in the order they
// were added), the temporary companions that joined the player on one map, and the one
// companion that follows the player. It places companions at home, hides and shows them on map
// changes and cut-scenes, hands out the follow spots round the player, tells monsters which
// companion is nearest and saves the companion file of every recruited companion.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "framework/common/ordered_map.hpp"

class TeammateLogic;

namespace engine {
class GameObject;
}

class TeammateManager {
 public:
  static constexpr std::size_t kSpots = 8;

  static inline TeammateManager* m_instance = nullptr;
  std::array<engine::Vec2, kSpots> mOffsetPosToFollower{{{-1, -1}, {-1, 1}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};
  engine::Ref<TeammateLogic> m_curUsedTeammate;
  vorn::Common::OrderedMap<std::string, engine::Ref<TeammateLogic>> m_tls;
  vorn::Common::OrderedMap<std::string, std::vector<engine::Ref<TeammateLogic>>> mDynamicTeammates;

  TeammateManager() { m_instance = this; }

  // The roster, made on first use.
  static TeammateManager& Instance();
  // Creates the companion of the template at path (active) and adds it to the roster. None,
  // logged, when the template cannot be made or holds no companion.
  static TeammateLogic* InstantiateTeammate(const std::string& path);
  static void AddTeammateLogic(TeammateLogic* tl);
  // The roster's companion for path, made when there is none.
  static TeammateLogic* GetTeammate(const std::string& path);
  // A temporary companion that joined the player on the map of that state file name.
  static void addDynamicTeammate(TeammateLogic* tl, const std::string& mapName);
  TeammateLogic* currentUsedTeammate() const;
  void currentUsedTeammate(TeammateLogic* value);
  // A defeated companion leaves: hidden, and no longer the follower.
  static void teammateLeave(TeammateLogic* tl);
  static void flushOffsetPos();
  // A field map was entered: temporary companions of other maps are destroyed.
  static void onMapChanged(const std::string& mapName);
  static void DestoryTeammate(TeammateLogic* teammate);
  // Every map change hides the recruited companions but the follower.
  void isHideTeamer(bool isHide);
  // Shows every recruited companion and puts the i-th at points[i] (its home position).
  void resetHomeTeammatePos(const std::vector<engine::Vec2>& points);
  // An action cut-scene that hides the controls starts / ends.
  static void onActionCinemaStart();
  static void onActionCinemaEnd();
  // The follower or temporary companion nearest to target; none when there is none.
  static engine::GameObject* getNearestTeammateToTaregt(engine::Vec2 target);
  // Writes the companion file of every recruited companion; false when one could not be written
  // (the others are written all the same).
  static bool saveTeammate();
  // Play starts: companions of an earlier start in this process are forgotten.
  static void clearRoster();

  // The recruited companions that still exist, in roster order.
  std::vector<TeammateLogic*> recruited() const;
};
