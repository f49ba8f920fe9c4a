#pragma once
// The game's sounds by name: short sounds once on the default player (the main camera's), music
// looped on a given player, and the two switches and volumes of the options dialog. The
// settings last for the process only.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"

class AudioManager {
 public:
  // Sounds played by name so far, loaded once (a name without a resource is kept as null).
  static inline std::map<std::string, std::shared_ptr<engine::AudioClip>> mDicAudio;
  static inline engine::Ref<engine::AudioSource> m_defaultPlayer;
  static inline engine::Ref<engine::AudioSource> m_weatherPlayer;
  static inline bool m_musicEnable = true;
  static inline bool m_soundEnable = true;
  static inline float m_musicVolume = 1.0f;
  static inline float m_soundVolume = 1.0f;

  // Plays "audio/" + clipName once on the default player.
  static void playAudio(const std::string& clipName);
  static void playAudio(engine::AudioSource* ads, const std::string& clipName);
  // The cached clip, loaded on first use.
  static std::shared_ptr<engine::AudioClip> addClip(const std::string& audioName);
  // Loops "audio/" + str on a player at the music volume.
  static void playMusic(engine::AudioSource* ads, const std::string& str);
  static void changeBGVal();
  static void closeBG();
  // true plays the default player's music from its start, false stops it.
  static void isCloseAudio(bool val);
};
