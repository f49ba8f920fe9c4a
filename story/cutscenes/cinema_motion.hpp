#pragma once
// The action cut-scene commands that move things: the player character, monsters, companions
// and objects with a navigation agent walk, attack, animate, stand by and turn; the main camera
// moves, zooms and is released. Each returns true when the command is done at once, else calls
// `done` when its wait ends.
#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "framework/common/action_cinema_data.hpp"

class MianCamera;

class CinemaMotion {
 public:
  using Done = std::function<void()>;
  using Param = vorn::Common::ActionCinemaParam;

  static bool move(const Param& p, engine::GameObject* role, Done done);
  static bool attack(const Param& p, engine::GameObject* role, Done done);
  static bool excuteAnimation(const Param& p, engine::GameObject* role, Done done);
  static bool standby(const Param& p, engine::GameObject* role);
  static bool movecamera(const Param& p, Done done);
  static bool releasecamera();
  static bool lookat(const Param& p, engine::GameObject* role);
  static bool lookatRole(const Param& p, engine::GameObject* role);
  static bool cameraFocusOn(const Param& p, Done done);

  // The rotation (z, degrees) that turns a node at `from` so its up axis points at `to`.
  static float lookRotation(engine::Vec2 from, engine::Vec2 to);
  // Turns a node so its up axis points at `target`, in 0.1 s.
  static void turnTowards(engine::GameObject* node, engine::Vec2 target);
  static MianCamera* mainCamera();
  // Runs `done` after `seconds` of frame time on the game clock's counters (at once for 0).
  static bool after(float seconds, Done done);
};
