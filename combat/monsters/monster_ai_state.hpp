#pragma once
// The states of a monster's behaviour.
enum MonsterAI_State {
  MonsterAI_State_none = -1,
  MonsterAI_State_standby = 0,
  MonsterAI_State_wander = 1,
  MonsterAI_State_zhiuji = 2,  // chase
  MonsterAI_State_runaway = 3,
  MonsterAI_State_back = 4,
  MonsterAI_State_attack = 5,
  MonsterAI_State_runawayForAttack = 6,
  MonsterAI_State_die = 7,
  MonsterAI_State_dizzy = 8,
  MonsterAI_State_defense = 9,
  MonsterAI_State_hurt = 10,
  MonsterAI_State_max = 11,
};

// The names of a monster's animation events.
enum MonsterAnimaEvents {
  MonsterAnimaEvents_standby = 0,
  MonsterAnimaEvents_move = 1,
  MonsterAnimaEvents_attacking = 2,
  MonsterAnimaEvents_shoot = 3,
  MonsterAnimaEvents_rush = 4,
};
