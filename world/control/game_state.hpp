#pragma once
// The states of play, and the kinds of the events the game controller hears: what a map
// trigger announces with "DistanceEvent" ("type") and what a change of the player record
// announces with "PlayerDataChanged" ("type").

enum Game_State {
  Game_State_none = -1,
  Game_State_init = 0,
  Game_State_pause = 1,
  Game_State_runing = 2,
  Game_State_exit = 3,
  Game_State_max = 4,
};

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
  GameEvent_Trigger_enableGameObject = 10,
  GameEvent_Trigger_UINodeEnable = 11,
  GameEvent_Trigger_teammateTalk = 12,
  GameEvent_Trigger_TaskCheck = 13,
  GameEvent_Trigger_Collected = 14,
  GameEvent_Trigger_max = 15,
};

enum PlayerEvent_Trigger {
  PlayerEvent_Trigger_none = -1,
  PlayerEvent_Trigger_equipChange = 0,
  PlayerEvent_Trigger_taskMateriaGet = 1,
  PlayerEvent_Trigger_workBenchComplete = 2,
  PlayerEvent_Trigger_power = 3,
  PlayerEvent_Trigger_hp = 4,
  PlayerEvent_Trigger_MateriaGet = 5,
  PlayerEvent_Trigger_animalKill = 6,
  PlayerEvent_Trigger_fish = 7,
  PlayerEvent_Trigger_costDurability = 9,
  PlayerEvent_Trigger_max = 10,
};
