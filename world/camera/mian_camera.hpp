#pragma once
// The component on the scene's main camera. Its wake is where the process starts: number and
// date formatting, the data tables (once per process), the sign-in preferences and the server
// date, then the binding of the camera and the default sound player.
//
// In play it follows the player character every physics step and keeps the view inside the
// current map's bounds; it gives the view a short jolt when asked to shake (the message
// "shake"); it moves to scripted targets, clamped the same way; and it can be locked so that
// scripted camera work is not undone by the follow step.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/world/camera.hpp"

class MianCamera : public engine::Component {
 public:
  float mSize = 2.7f;  // the normal view size (half the view height in world units)
  engine::Ref<engine::Camera> selfCamera;
  float m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;  // the current map's bounds
  engine::Ref<engine::Rigidbody2D> m_follower;
  bool mLockCamera = false;        // scripted camera work holds the camera: no following
  bool isshakeCameraTwo = false;   // a shake runs
  float shakeTimer = 0;            // seconds since the last shake began (or since creation)
  engine::Vec3 cameraPos;          // where the running shake began
  engine::Vec3 camerTarPos;        // where it jolts to
  float timerTarget = 3.5f;        // length of the jolt and of the way back
  float timer = 1.5f;              // seconds left of the running jolt
  // Tasks below this id count as done when play starts (a tester's shortcut; -1: none).
  int m_TestTaskIdx = -1;

  // Shake working values set up at start.
  float setShakeTime = 0;
  float shakeFps = 0;
  float fps = 0, shakeTime = 0, frameTime = 0, shakeDelta = 0;

  float TargetSize() const { return mSize; }
  engine::Rigidbody2D* Folloer() const { return m_follower.get(); }
  void Folloer(engine::Rigidbody2D* body) { m_follower = body; }
  bool LockCameraState() const { return mLockCamera; }
  void LockCameraState(bool locked) { mLockCamera = locked; }

  void setCameraEdge(float minx, float maxx, float miny, float maxy);
  // At most one shake a second; shakelevel does not change the jolt.
  void shake(float shakelevel);
  void shakeTwo(float shakelevel);
  // Clamps the camera into the bounds where it stands, and moves it there.
  void revisesPos();
  // The clamped form of the camera's position, without moving it.
  engine::Vec3 getRevisesPos() const;
  // The clamped form of a target (its z kept).
  engine::Vec3 revisesPos(engine::Vec3 targetp) const;
  // Scripted moves: a tween of the local position to the clamped target in 0.5 s.
  void CameraMove(engine::GameObject* obj);
  void CameraMove(engine::Vec3 pos);
  // The follow step.
  void CameraFollow();

  // Whether the start-up loading broke on a table; the error screen shows instead of play.
  bool startUpFailed() const { return startUpFailed_; }

  static void reflect(engine::Fields<MianCamera>& f) {
    f.add("mSize", &MianCamera::mSize)
        .add("setShakeTime", &MianCamera::setShakeTime)
        .add("shakeFps", &MianCamera::shakeFps)
        .add("m_TestTaskIdx", &MianCamera::m_TestTaskIdx);
  }

 protected:
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;

 private:
  engine::Vec3 position() const;
  engine::Vec2 clamped(engine::Vec2 p) const;

  bool startUpFailed_ = false;
};
