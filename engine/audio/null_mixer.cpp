/*
 * Imitates a sound device: start() gives a voice a fresh id and adds it to playing_, and requests
 * for a live voice are appended to events_. No time passes here, so a voice leaves playing_ only
 * through stop(), finishOneShots() or the one-shot limit. Requests for an id no longer in playing_
 * are ignored and not recorded.
 */
#include "engine/audio/null_mixer.hpp"

#include <algorithm>
#include <memory>
#include <system_error>

namespace engine {

NullMixer& NullMixer::install() {
  auto backend = std::make_unique<NullMixer>();
  // Taken before ownership moves to setMixer(); the reference dies when another mixer is
  // installed.
  NullMixer& installed = *backend;
  setMixer(std::move(backend));
  return installed;
}

std::shared_ptr<AudioClip> NullMixer::load(const std::filesystem::path& file, std::string name) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  ++loads_;
  return std::make_shared<AudioClip>(std::move(name));
}

std::shared_ptr<AudioClip> NullMixer::fromSamples(std::vector<int16_t> samples, std::string name) {
  sampleFrames_ = samples.size() / 2;
  return std::make_shared<AudioClip>(std::move(name));
}

VoiceId NullMixer::start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  // Looping voices neither count towards kVoices nor are ended by it.
  if (!loop) makeRoomForOneShot();
  VoiceId id = nextId_++;
  playing_.push_back({id, clip->name(), loop});
  record({MixerEvent::Kind::Start, id, clip->name(), volume, loop});
  return id;
}

void NullMixer::makeRoomForOneShot() {
  const auto oneShots = std::count_if(playing_.begin(), playing_.end(), [](const Voice& v) { return !v.loop; });
  if (static_cast<size_t>(oneShots) < kVoices) return;
  // Voices are appended as they start, so the first one that does not loop is the oldest.
  playing_.erase(std::find_if(playing_.begin(), playing_.end(), [](const Voice& v) { return !v.loop; }));
}

// At 8192 entries the oldest 4096 go before the new one is added, which leaves 4097.
void NullMixer::record(MixerEvent event) {
  // Dropped half a record at a time, so that keeping the record bounded costs little per request.
  if (events_.size() >= 2 * kRecordedEvents)
    events_.erase(events_.begin(), events_.end() - static_cast<std::ptrdiff_t>(kRecordedEvents));
  events_.push_back(std::move(event));
}

void NullMixer::stop(VoiceId voice) {
  if (!find(voice)) return;
  // Recorded before the erase, since clipOf() looks the name up in playing_.
  record({MixerEvent::Kind::Stop, voice, clipOf(voice)});
  std::erase_if(playing_, [voice](const Voice& v) { return v.id == voice; });
}

void NullMixer::setVolume(VoiceId voice, float volume) {
  if (!find(voice)) return;
  record({MixerEvent::Kind::Volume, voice, clipOf(voice), volume});
}

void NullMixer::setLooping(VoiceId voice, bool loop) {
  auto it = std::find_if(playing_.begin(), playing_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == playing_.end()) return;
  // From here on a voice with looping off counts as a one-shot.
  it->loop = loop;
  record({MixerEvent::Kind::Looping, voice, it->clip, 0, loop});
}

bool NullMixer::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

void NullMixer::finishOneShots() {
  std::erase_if(playing_, [](const Voice& v) { return !v.loop; });
}

std::vector<MixerEvent> NullMixer::starts() const {
  std::vector<MixerEvent> out;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
               [](const MixerEvent& e) { return e.kind == MixerEvent::Kind::Start; });
  return out;
}

const NullMixer::Voice* NullMixer::find(VoiceId id) const {
  auto it = std::find_if(playing_.begin(), playing_.end(), [id](const Voice& v) { return v.id == id; });
  // Points into playing_, so it is invalid once a voice is added or removed.
  return it == playing_.end() ? nullptr : &*it;
}

std::string NullMixer::clipOf(VoiceId id) const {
  const Voice* v = find(id);
  return v ? v->clip : std::string();
}

}  // namespace engine
