/*
 * Moves the main camera: it follows a body on physics steps, jolts on request and makes scripted
 * moves, passing followed and scripted positions through the same clamp to the map bounds. A shake
 * starts a tween and sets isshakeCameraTwo, which suspends following; update counts the jolt down,
 * clears the flag and starts a second tween. The lock flag suspends following in the same way.
 * Waking must succeed for the camera reference and the "shake" message to be bound.
 */
#include "world/camera/mian_camera.hpp"

#include <any>
#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/log_script.hpp"
#include "player/player_data.hpp"
#include "world/camera/start_up_error_screen.hpp"

ENGINE_COMPONENT(MianCamera)

namespace {

// Jolts: a bow's is small and quick, anything else (or bare hands) a little stronger.
constexpr float kBowShakeTime = 0.05f, kBowShakeAmplitude = 0.08f;
constexpr float kShakeTime = 0.072f, kShakeAmplitude = 0.133f;
constexpr float kShakeInterval = 1.0f;
constexpr float kScriptedMoveTime = 0.5f;

// No weapon in hand, an item without a record, or a record that is not weapon data all count as no
// bow and so get the stronger jolt.
bool holdsABow() {
  std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon();
  if (!weapon) return false;
  const auto* record = vorn::Common::GameData::m_materialData.find(weapon->m_matIdx);
  auto data = record ? std::dynamic_pointer_cast<vorn::Common::WeaponData>(*record) : nullptr;
  return data && data->m_atkType == vorn::attack_typ_arrow;
}

}  // namespace

void MianCamera::awake() {
  if (vorn::Global::m_runingMode == Game_RuningMode_Debug && !gameObject()->getComponent<LogScript>())
    gameObject()->addComponent<LogScript>();
  // A failed load returns before anything below is bound, so selfCamera stays unset and no "shake"
  // message is taken.
  if (!vorn::Common::GameLoader::onCameraWake(*this)) {
    // Half-filled tables must not reach a title screen: the player sees what broke instead.
    startUpFailed_ = true;
    showStartUpError(vorn::Common::GameLoader::fatalError()->describe());
    return;
  }
  selfCamera = gameObject()->getComponent<engine::Camera>();
  AudioManager::m_defaultPlayer = gameObject()->getComponent<engine::AudioSource>();
  bindMessage("shake", [this](const std::any& level) {
    // The pointer form of any_cast gives null for a payload that is not a float, where the
    // reference form would throw; such a message still shakes.
    const float* value = std::any_cast<float>(&level);
    shake(value ? *value : 0);
  });
}

void MianCamera::start() {
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = 0.03f;
  shakeDelta = 0.005f;
}

void MianCamera::setCameraEdge(float minx, float maxx, float miny, float maxy) {
  m_minX = minx;
  m_maxX = maxx;
  m_minY = miny;
  m_maxY = maxy;
}

void MianCamera::shake(float shakelevel) { shakeTwo(shakelevel); }

void MianCamera::shakeTwo(float) {
  // The timer starts at 0 and grows in update, so requests in the first second after creation are
  // dropped as well, not queued.
  if (shakeTimer < kShakeInterval) return;
  shakeTimer = 0;
  isshakeCameraTwo = true;
  cameraPos = position();
  const bool bow = holdsABow();
  timerTarget = bow ? kBowShakeTime : kShakeTime;
  const float a = bow ? kBowShakeAmplitude : kShakeAmplitude;
  // Index 2 means no movement on that axis. With a bow, i = 0 and j = 2 shift the view 0.08 to the
  // left; i = 2 and j = 1 shift it 0.08 up.
  const std::array<float, 3> offsets{-a, a, 0};
  const int i = engine::random::range(0, 2);
  const int j = engine::random::range(0, 2);
  // Both draws on "none" would not move the view at all: that jolt goes right instead.
  const float horizontal = (i == 2 && j == 2) ? a : offsets[static_cast<size_t>(i)];
  camerTarPos = {cameraPos.x + horizontal, cameraPos.y + offsets[static_cast<size_t>(j)], cameraPos.z};
  engine::tween::move(&transform(), {camerTarPos.x, camerTarPos.y}, timerTarget);
  timer = timerTarget;
}

engine::Vec3 MianCamera::position() const {
  const engine::Vec2 p = transform().position();
  return {p.x, p.y, transform().localZ()};
}

engine::Vec2 MianCamera::clamped(engine::Vec2 p) const {
  // A view wider (or higher) than the bounds ends flush with their right (upper) edge, wherever
  // the camera was asked to stand, so a narrow map does not slide against the player's walk.
  const engine::Rect bounds{m_minX, m_minY, m_maxX - m_minX, m_maxY - m_minY};
  if (engine::Camera* camera = selfCamera.get()) return camera->clampIntoBounds(p, bounds);
  return p;
}

void MianCamera::revisesPos() { transform().setPosition(clamped(transform().position())); }

engine::Vec3 MianCamera::getRevisesPos() const { return revisesPos(position()); }

engine::Vec3 MianCamera::revisesPos(engine::Vec3 targetp) const {
  const engine::Vec2 p = clamped({targetp.x, targetp.y});
  return {p.x, p.y, targetp.z};
}

// Takes the object's local position but keeps the camera's own z, so the view depth does not
// change. A null object leaves the camera where it is.
void MianCamera::CameraMove(engine::GameObject* obj) {
  if (!obj) return;
  const engine::Vec2 local = obj->transform().localPosition();
  CameraMove(engine::Vec3{local.x, local.y, transform().localZ()});
}

void MianCamera::CameraMove(engine::Vec3 pos) {
  const engine::Vec3 target = revisesPos(engine::Vec3{pos.x, pos.y, transform().localZ()});
  engine::tween::localMove(&transform(), {target.x, target.y}, kScriptedMoveTime);
}

void MianCamera::CameraFollow() {
  engine::Rigidbody2D* body = m_follower.get();
  // Setting the position during a jolt would overwrite what the tween does, and under a lock it
  // would undo the scripted move.
  if (!body || isshakeCameraTwo || mLockCamera) return;
  transform().setPosition(body->transform().position());
  revisesPos();
}

void MianCamera::fixedUpdate() { CameraFollow(); }

void MianCamera::update() {
  const float dt = engine::Time::deltaTime();
  // Counts outside a shake too, since shakeTwo measures its interval with it.
  shakeTimer += dt;
  if (!isshakeCameraTwo) return;
  timer -= dt;
  // The jolt ends on the first frame that takes the timer below zero: a bow's 0.05 s at 0.016 s a
  // frame ends on the fourth.
  if (timer >= 0) return;
  isshakeCameraTwo = false;
  timer = timerTarget;
  // The target is the present, jolted position clamped, not cameraPos. A jolt that left the bounds
  // is pulled inside; otherwise the follow step, free again now that the flag is down, re-centres
  // the view.
  const engine::Vec3 back = getRevisesPos();
  engine::tween::move(&transform(), {back.x, back.y}, timerTarget);
}
