#pragma once
// The states of play, and the kinds of change of the player record that "PlayerDataChanged"
// announces ("type"). The kinds of map trigger are the triggers' own (game_event_trigger.hpp).
#include "world/triggers/game_event_trigger.hpp"

enum Game_State {
  Game_State_none = -1,
  Game_State_init = 0,
  Game_State_pause = 1,
  Game_State_runing = 2,
  Game_State_exit = 3,
  Game_State_max = 4,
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
