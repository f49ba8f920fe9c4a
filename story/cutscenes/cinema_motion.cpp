/*
 * Moves, turns and animates characters for cut-scene commands and steers the main camera. Commands
 * address the player character through m_withRole and everything else through m_gameobjects. Most
 * of the timed ones end in after(), which turns a length in seconds into the "done now or call
 * back later" answer the steps need; walks and the camera zoom report their own end instead.
 * Camera commands share the lock on MianCamera, which stays set until a release command or the end
 * of a cut-scene clears it.
 */
#include "story/cutscenes/cinema_motion.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/monsters/monster.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world/camera.hpp"
#include "framework/clock/time_unit.hpp"
#include "world/camera/mian_camera.hpp"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kRoleTurnSeconds = 0.3f;
constexpr float kLookTurnSeconds = 0.1f;
constexpr double kDegreesPerRadian = 57.29578;

// Null both without a player character and when the object has no PlayerLogic, so callers need a
// single test.
PlayerLogic* playerOf(GameObject* role) { return role ? role->getComponent<PlayerLogic>() : nullptr; }

// Something that can walk a node to a point and say when it got there: a monster walks itself,
// anything else (companions, the people of the story) through its navigation agent; false when
// it has neither.
bool walk(GameObject* node, Vec2 to, float speed, std::function<void()> arrived) {
  if (auto* monster = node->getComponent<Monster>()) {
    // The flag that comes with the callback is ignored: the cut-scene goes on whichever value it
    // has. `arrived` is empty for nodes nobody waits for.
    monster->MovetToWithCinema(to, speed, [arrived](bool) {
      if (arrived) arrived();
    });
    return true;
  }
  auto* agent = node->getComponent<engine::NavAgent>();
  // Nothing has been started at this point, so the caller knows that `arrived` will not be called.
  if (!agent) return false;
  agent->maxSpeed = speed;
  agent->setDestination(to, [arrived](bool) {
    if (arrived) arrived();
  });
  return true;
}

void warnInactive() { engine::log::warning("acd.m_param.m_gameobjects[i].activeSelf is false"); }

}  // namespace

// Calls done only if it returned false. For 0 seconds or less it returns true and drops done, so
// the command is not ended twice.
bool CinemaMotion::after(float seconds, Done done) {
  if (seconds <= 0) return true;
  auto counter = std::make_shared<TimeCounter>(seconds, false);
  counter->mFinishCallBack.add(std::move(done));
  if (TimeUnit* clock = TimeUnit::s_Instance()) {
    clock->addTimeCount(counter);
  } else {
    // Without the clock object (a scene of its own) the same wait runs as a tween.
    engine::tween::wait(seconds).onComplete([counter] { counter->mFinishCallBack.invoke(); });
  }
  return false;
}

// Looked up on each call, so no camera of an earlier scene is kept.
MianCamera* CinemaMotion::mainCamera() {
  engine::Scene* scene = engine::Scene::currentOrNull();
  return scene ? scene->findObjectOfType<MianCamera>() : nullptr;
}

// Degrees that turn something facing up at rotation 0 towards the target. The angle is measured
// from the x axis, gets its sign from d.y and is then shifted by 90: a target straight above gives
// 90 - 90 = 0, to the right 0 - 90 = -90, to the left 180 - 90 = 90, and below -90 - 90 = -180.
float CinemaMotion::lookRotation(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  const double length = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y);
  double theta = 0;
  // Equal points skip the division by zero and end up at -90. The clamp keeps a rounding error
  // just beyond 1 from making acos return NaN.
  if (length >= 1e-15) theta = std::acos(std::clamp(static_cast<double>(d.x) / length, -1.0, 1.0)) * kDegreesPerRadian;
  if (d.y < 0) theta = -theta;
  return static_cast<float>(theta - 90);
}

void CinemaMotion::turnTowards(GameObject* node, Vec2 target) {
  engine::tween::rotate(&node->transform(), lookRotation(node->transform().position(), target), kLookTurnSeconds);
}

// At most one walker is waited for: the last node, or the player when there are no nodes. With
// three nodes, the cut-scene goes on when the third arrives, even if the other two are still
// walking.
bool CinemaMotion::move(const Param& p, GameObject* role, Done done) {
  PlayerLogic* player = p.m_withRole ? playerOf(role) : nullptr;
  const bool wait = p.m_needWaite;
  if (player) player->MoveToDestPos(p.m_targetPosistion, wait && p.m_gameobjects.empty() ? done : Done{}, p.m_time);
  const size_t count = p.m_gameobjects.size();
  for (size_t i = 0; i < count; ++i) {
    GameObject* node = p.m_gameobjects[i].get();
    if (!node) continue;
    const bool last = i + 1 == count;
    if (!walk(node, p.m_posistion[i], p.m_spd[i], wait && last ? done : Done{}) && wait && last) {
      // Nothing would ever say that this node arrived: the cut-scene must not stand still.
      engine::log::error("cut-scene move: ", node->path(), " has nothing to walk it; going on");
      return true;
    }
  }
  if (!wait) return true;
  if (count == 0) return !player;  // no player either: nothing to wait for
  // The loop skipped this empty node, so no walker holds done and waiting would never end.
  if (!p.m_gameobjects.back()) {
    engine::log::error("cut-scene move: the last node to wait for is empty; going on");
    return true;
  }
  return false;
}

bool CinemaMotion::attack(const Param& p, GameObject* role, Done done) {
  float longest = 0;
  if (PlayerLogic* player = p.m_withRole ? playerOf(role) : nullptr)
    longest = std::max(longest, std::max(0.0f, player->attackWithCinema(p.m_rotate)));
  for (size_t i = 0; i < p.m_gameobjects.size(); ++i)
    if (auto* monster = p.m_gameobjects[i] ? p.m_gameobjects[i]->getComponent<Monster>() : nullptr)
      longest = std::max(longest, monster->excuteAttackByCinema(p.m_strArr[i], p.m_damage, p.m_rotates[i]));
  if (!p.m_needWaite) return true;
  return after(longest, std::move(done));
}

// The wait is m_time, whatever the length of the animation, and m_needWaite is not consulted.
bool CinemaMotion::excuteAnimation(const Param& p, GameObject* role, Done done) {
  if (PlayerLogic* player = p.m_withRole ? playerOf(role) : nullptr) {
    engine::tween::rotate(&role->transform(), p.m_rotate, kRoleTurnSeconds);
    player->playBodyAnimation(p.m_AnimationName, false);
  }
  for (const auto& ref : p.m_gameobjects) {
    GameObject* node = ref.get();
    // An animation is set only on a valid skeleton; other nodes are passed over.
    if (auto* skeleton = node ? node->getComponent<engine::SkeletonAnimation>() : nullptr; skeleton && skeleton->valid())
      skeleton->state().setAnimation(0, p.m_AnimationName, false);
  }
  return after(p.m_time, std::move(done));
}

bool CinemaMotion::standby(const Param& p, GameObject* role) {
  if (PlayerLogic* player = p.m_withRole ? playerOf(role) : nullptr) player->standbykWithCinema(p.m_rotate);
  for (const auto& ref : p.m_gameobjects)
    if (auto* monster = ref ? ref->getComponent<Monster>() : nullptr) monster->standbyWithCinema(p.m_AnimationName, p.m_rotate);
  return true;
}

bool CinemaMotion::movecamera(const Param& p, Done done) {
  MianCamera* camera = mainCamera();
  if (camera) {
    camera->mLockCamera = true;
    engine::tween::move(&camera->transform(), p.m_targetPosistion, p.m_time);
  }
  if (!p.m_needWaite) return true;
  // Waits by a timer as long as the tween, so the command takes the same time when there is no
  // camera to move.
  return after(p.m_time, std::move(done));
}

bool CinemaMotion::releasecamera() {
  if (MianCamera* camera = mainCamera()) {
    camera->mLockCamera = false;
    // Undoes a zoom left by cameraFocusOn by going back to the size kept in mSize.
    if (camera->selfCamera) camera->selfCamera->orthographicSize = camera->mSize;
  }
  return true;
}

// Node 0 is the target and does not turn; the nodes from index 1 on, and the player character if
// asked for, turn towards it. Without a target nothing turns.
bool CinemaMotion::lookat(const Param& p, GameObject* role) {
  GameObject* first = p.m_gameobjects.empty() ? nullptr : p.m_gameobjects[0].get();
  if (!first) return true;
  const Vec2 target = first->transform().position();
  for (size_t i = 1; i < p.m_gameobjects.size(); ++i) {
    GameObject* node = p.m_gameobjects[i].get();
    if (!node) continue;
    if (!node->activeSelf()) {
      warnInactive();
      continue;
    }
    turnTowards(node, target);
  }
  if (p.m_withRole && role) turnTowards(role, target);
  return true;
}

// The reverse of lookat: the player character is the target, so every node in the list may turn,
// the first included.
bool CinemaMotion::lookatRole(const Param& p, GameObject* role) {
  if (!role) return true;
  const Vec2 target = role->transform().position();
  for (const auto& ref : p.m_gameobjects) {
    GameObject* node = ref.get();
    if (!node) continue;
    if (!node->activeSelf()) {
      warnInactive();
      continue;
    }
    turnTowards(node, target);
  }
  return true;
}

bool CinemaMotion::cameraFocusOn(const Param& p, Done done) {
  MianCamera* camera = mainCamera();
  engine::Camera* view = camera ? camera->selfCamera.get() : nullptr;
  if (!view) {
    engine::log::warning("cut-scene camera focus: no main camera");
    return true;
  }
  camera->mLockCamera = true;
  // The size jumps to m_spd[0] and then moves to m_spd[1] over m_time: with 5 and 3, the view
  // starts at 5 and closes in to 3. checkCommands makes sure that both entries exist.
  view->orthographicSize = p.m_spd[0];
  // The tween may outlive the camera, so both of its functions test this weak reference on each
  // use.
  engine::Ref<engine::Camera> ref(view);
  auto tween = engine::tween::to([ref] { return ref ? ref->orthographicSize : 0.0f; },
                                 [ref](const float& size) {
                                   if (ref) ref->orthographicSize = size;
                                 },
                                 p.m_spd[1], p.m_time)
                   .setTarget(view);
  // The zoom keeps running in the background while the next command starts.
  if (!p.m_needWaite) return true;
  tween.onComplete(std::move(done));
  return false;
}
