#pragma once
// The walk/run choice of the HUD's toggle.
enum PlayerMoveState {
  PlayerMoveState_none = -1,
  PlayerMoveState_walk = 0,
  PlayerMoveState_run = 1,
  PlayerMoveState_max = 2,
};
