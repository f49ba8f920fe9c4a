#pragma once
// The kind of a distance trigger: the "type" of its "DistanceEvent" broadcast, by which the game
// controller dispatches it.

enum GameEvent_Trigger {
  GameEvent_Trigger_none = -1,
  GameEvent_Trigger_workbench = 0,
  GameEvent_Trigger_mapEntrance = 1,
  GameEvent_Trigger_cinema = 2,
  GameEvent_Trigger_task = 3,
  GameEvent_Trigger_ActionCinema = 4,
  GameEvent_Trigger_Collect = 5,
  GameEvent_Trigger_overHeadMsg = 6,
  GameEvent_Trigger_teammate = 7,
  GameEvent_Trigger_lihgt = 8,
  GameEvent_Trigger_saveMapData = 9,
  GameEvent_Trigger_value = 10,  // switching objects on and off; nothing is broadcast
  GameEvent_Trigger_UINodeEnable = 11,
  GameEvent_Trigger_teammateTalk = 12,
  GameEvent_Trigger_TaskCheck = 13,
  GameEvent_Trigger_Collected = 14,
  GameEvent_Trigger_max = 15,
};
