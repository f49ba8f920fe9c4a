#include "framework/services/audio_manager.hpp"

#include "engine/core/log.hpp"

void AudioManager::playAudio(const std::string& clipName) {
  if (!m_soundEnable || !m_defaultPlayer) return;
  playAudio(m_defaultPlayer.get(), clipName);
}

void AudioManager::playAudio(engine::AudioSource* ads, const std::string& clipName) {
  if (!m_soundEnable) return;
  if (!ads) {
    engine::log::error("没有获取到播放器");
    return;
  }
  // A sound plays at the sound volume itself; the player's own volume is the music's, so
  // turning the music down (even to 0) leaves the sounds as they are.
  ads->playOneShot(addClip(clipName), m_soundVolume);
}

std::shared_ptr<engine::AudioClip> AudioManager::addClip(const std::string& audioName) {
  auto it = mDicAudio.find(audioName);
  if (it != mDicAudio.end()) return it->second;
  auto clip = engine::loadAudioClip("audio/" + audioName);
  mDicAudio.emplace(audioName, clip);
  return clip;
}

void AudioManager::playMusic(engine::AudioSource* ads, const std::string& str) {
  if (!ads) {
    engine::log::error("没有获取到播放器");
    return;
  }
  auto clip = engine::loadAudioClip("audio/" + str);
  if (!clip) return;
  // Switched off, a playing player keeps on as it was; a silent one takes the new tune without
  // playing it, so that switching music on again plays this place's music, not the last one's.
  const bool silent = !m_musicEnable;
  if (silent && ads->isPlaying()) return;
  ads->stop();
  ads->setClip(std::move(clip));
  ads->setLoop(true);
  ads->setVolume(m_musicVolume);
  if (!silent) ads->play();
}

void AudioManager::changeBGVal() {
  if (m_defaultPlayer) m_defaultPlayer->setVolume(m_musicVolume);
}

void AudioManager::closeBG() { isCloseAudio(m_musicEnable); }

void AudioManager::isCloseAudio(bool val) {
  engine::AudioSource* player = m_defaultPlayer.get();
  if (!player) return;
  // The game lets the music play again after every map change and boss fight; music the
  // player switched off stays off.
  if (val && m_musicEnable)
    player->play();
  else if (!val)
    player->stop();
}
