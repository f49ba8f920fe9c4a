#pragma once
// The trigger of one action cut-scene: a distance trigger on the map carrying the command list.
// Coming within its radius announces it ("DistanceEvent" type 4) and the game controller starts
// it through ActionCinemaManager; once played it is recorded as used in the map state (unless it
// is meant to remain) and removed, so it does not play again on this map.
//
// The map's author writes the commands as the property "m_actionDatas": a JSON array of
// commands, each with its "m_param" object (see ActionCinemaData::reflect). A list whose
// commands lack what they read (per-node arrays shorter than the nodes, a move without the
// speed of a node) is rejected when the map loads, with a log naming the trigger.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "framework/common/action_cinema_data.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class ActionCinema : public RoleDiatnceEvent {
 public:
  int m_uuid = -1;
  std::vector<vorn::Common::ActionCinemaData> m_actionDatas;
  bool m_needHideUI = true;   // the HUD controls are hidden while it runs
  bool m_willRemain = false;  // the trigger stays after it has played

  // Unless m_willRemain: records the id as used in the map state and destroys the trigger.
  void Complete();

  // What is wrong with the command list, "" when nothing.
  std::string checkCommands() const;

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<ActionCinema>& f);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void announce(bool active);
};
