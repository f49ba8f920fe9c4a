#pragma once
// A monster's respawn record within its map: its id, the respawn delay, whether it is dead and
// the Unix time of its death. Shared by the monster and its map's saved state, so a death
// recorded on the monster is the one the map writes.
//
// Declared ahead for the monsters' respawn record; completed by its owner (the map state).
class MonsterData {
 public:
  int m_uuid = -1;
  float m_flushDelta = 0;  // seconds; 0 or less: never comes back
  bool m_isDie = false;
  double m_dieTime = 0;
};
