/*
 * Plays one fixed sound per enabling and keeps no state.
 */
#include "story/tutorial/scenes/teach_play_audio.hpp"

#include "engine/core/component_registry.hpp"
#include "framework/services/audio_manager.hpp"

void teachPlayAudio::onEnable() { AudioManager::playAudio(kSound); }

ENGINE_COMPONENT(teachPlayAudio)
