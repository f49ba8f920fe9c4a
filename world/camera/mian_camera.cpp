#include "world/camera/mian_camera.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/log_script.hpp"
#include "world/camera/start_up_error_screen.hpp"

ENGINE_COMPONENT(MianCamera)

void MianCamera::awake() {
  if (vorn::Global::m_runingMode == Game_RuningMode_Debug && !gameObject()->getComponent<LogScript>())
    gameObject()->addComponent<LogScript>();
  if (!vorn::Common::GameLoader::onCameraWake(*this)) {
    // Half-filled tables must not reach a title screen: the player sees what broke instead.
    startUpFailed_ = true;
    showStartUpError(vorn::Common::GameLoader::fatalError()->describe());
    return;
  }
  selfCamera = gameObject()->getComponent<engine::Camera>();
  AudioManager::m_defaultPlayer = gameObject()->getComponent<engine::AudioSource>();
}

void MianCamera::start() {
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = 0.03f;
  shakeDelta = 0.005f;
}
