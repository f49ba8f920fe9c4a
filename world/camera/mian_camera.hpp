#pragma once
// The component on the scene's main camera. Its wake is where the process starts: number and
// date formatting, the data tables (once per process), the sign-in preferences and the server
// date, then the binding of the camera and the default sound player. Following the player, the
// bounds, shakes and scripted moves are the camera's play-time work.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/world/camera.hpp"

class MianCamera : public engine::Component {
 public:
  float mSize = 2.7f;
  engine::Ref<engine::Rigidbody2D> m_follower;
  engine::Ref<engine::Camera> selfCamera;
  float setShakeTime = 0;
  float shakeFps = 0;
  float fps = 0, shakeTime = 0, frameTime = 0, shakeDelta = 0;

  float TargetSize() const { return mSize; }
  engine::Rigidbody2D* Folloer() const { return m_follower.get(); }
  void Folloer(engine::Rigidbody2D* body) { m_follower = body; }

  // Whether the start-up loading broke on a table; the error screen shows instead of play.
  bool startUpFailed() const { return startUpFailed_; }

  // Declared ahead for the action cut-scene commands; defined by its owner. While set, the camera
  // stops following the player.
  bool mLockCamera = false;

  static void reflect(engine::Fields<MianCamera>& f) {
    f.add("mSize", &MianCamera::mSize).add("setShakeTime", &MianCamera::setShakeTime).add("shakeFps", &MianCamera::shakeFps);
  }

  // Declared ahead for the map root, which gives the camera its map's bounds; defined by its owner.
  void setCameraEdge(float minx, float maxx, float miny, float maxy);

 protected:
  void awake() override;
  void start() override;

 private:
  bool startUpFailed_ = false;
};
