/*
 * Plays clips as SDL_mixer chunks, one mixer channel to a voice. start() takes a channel that is
 * not playing, advances its generation and packs both into the voice id. The other voice calls go
 * through channelOf(), which rejects an id from an earlier use of the channel, so a late stop()
 * cannot cut off a newer sound.
 */
#include "engine/audio/sdl_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

namespace engine {
namespace {

// Channel indexes must fit in the low kChannelBits of a voice id, so 256 channels is the ceiling.
constexpr int kChannels = 32;
// A voice id packs the channel in its low byte and the channel's generation above it, so an
// id outlives its sound harmlessly.
constexpr uint32_t kChannelBits = 8;

// Owns its chunk, which either holds samples decoded by SDL_mixer or points into samples_.
class SdlClip : public AudioClip {
 public:
  SdlClip(std::string name, Mix_Chunk* chunk, uint32_t lengthMs)
      : AudioClip(std::move(name)), chunk_(chunk), lengthMs_(lengthMs) {}
  // A clip over samples it keeps: they outlive the chunk, which only points at them.
  SdlClip(std::string name, std::vector<Uint8> samples, uint32_t lengthMs)
      : AudioClip(std::move(name)), samples_(std::move(samples)), lengthMs_(lengthMs) {
    // samples_ must not be resized after this, as the chunk keeps its address. The result can be
    // null, which fromSamples() checks.
    chunk_ = Mix_QuickLoad_RAW(samples_.data(), Uint32(samples_.size()));
  }
  // Mix_FreeChunk halts channels still playing the chunk, and this runs before samples_ is
  // destroyed, so the device stops reading the samples before their memory goes.
  ~SdlClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* chunk() const { return chunk_; }
  uint32_t lengthMs() const { return lengthMs_; }

 private:
  std::vector<Uint8> samples_;
  Mix_Chunk* chunk_ = nullptr;
  uint32_t lengthMs_;
};

// Works in the device's format, to which SDL_mixer converts what it loads. In 16-bit stereo at
// 44100 a frame is 4 bytes, so 176400 bytes are 44100 frames, or 1000 ms. 0 stands for an unknown
// length.
uint32_t chunkLengthMs(const Mix_Chunk* chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  const uint64_t bytesPerFrame = uint64_t(SDL_AUDIO_BITSIZE(format) / 8) * uint64_t(channels);
  if (bytesPerFrame == 0) return 0;
  // In 32 bits the product with 1000 would overflow after about 97 seconds of sound at 44100.
  return uint32_t(uint64_t(chunk->alen) / bytesPerFrame * 1000 / uint64_t(frequency));
}

// Maps 0..1 to 0..128, so 0.5 gives 64. Mix_Volume takes a negative value as a query, so without
// the clamp such a volume would change nothing.
int mixVolume(float volume) { return int(std::lround(clamp01(volume) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning("audio: no sound device (", SDL_GetError(), "); playing silently");
    return nullptr;
  }
  // Only a warning, since the device can still play formats that need no Ogg decoder.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) log::warning("audio: no Ogg Vorbis decoder: ", Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::warning("audio: cannot open the sound device (", Mix_GetError(), "); playing silently");
    // Undoes the earlier steps, as no SdlMixer exists whose destructor would do it.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The count actually allocated sizes channels_, so each channel index has its own entry.
  int channels = Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlMixer>(new SdlMixer(channels));
}

bool SdlMixer::install() {
  auto device = open();
  if (!device) return false;
  setMixer(std::move(device));
  return true;
}

SdlMixer::SdlMixer(int channels) : channels_(size_t(channels)) {}

SdlMixer::~SdlMixer() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixer::load(const std::filesystem::path& file, std::string name) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    log::error("audio: cannot decode ", file.string(), ": ", Mix_GetError());
    return nullptr;
  }
  return std::make_shared<SdlClip>(std::move(name), chunk, chunkLengthMs(chunk));
}

std::shared_ptr<AudioClip> SdlMixer::fromSamples(std::vector<int16_t> samples, std::string name) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) {
    log::error("audio: the sound device is closed; cannot play ", name);
    return nullptr;
  }
  // Samples go to the device as it was opened; SDL converts them once, here.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, kSampleRate, format, Uint8(channels), frequency) < 0) {
    log::error("audio: cannot convert the samples of ", name, ": ", SDL_GetError());
    return nullptr;
  }
  const size_t bytes = samples.size() * sizeof(int16_t);
  // SDL converts in place and may need up to len_mult times the input size on the way; the buffer
  // is cut to the real length afterwards.
  std::vector<Uint8> out(bytes * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
  if (!samples.empty()) std::memcpy(out.data(), samples.data(), bytes);
  if (cvt.needed) {
    cvt.buf = out.data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) {
      log::error("audio: cannot convert the samples of ", name, ": ", SDL_GetError());
      return nullptr;
    }
    out.resize(size_t(cvt.len_cvt));
  } else {
    out.resize(bytes);
  }
  // Counted from the input, not the converted bytes: 88200 samples are 44100 stereo frames, or
  // 1000 ms.
  const uint32_t lengthMs = uint32_t(uint64_t(samples.size() / 2) * 1000 / kSampleRate);
  auto clip = std::make_shared<SdlClip>(std::move(name), std::move(out), lengthMs);
  if (!clip->chunk()) {
    log::error("audio: cannot make a clip of ", clip->name(), ": ", Mix_GetError());
    return nullptr;
  }
  return clip;
}

VoiceId SdlMixer::start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  // A null clip or one made by another backend gives null here and starts nothing.
  auto* sdlClip = dynamic_cast<const SdlClip*>(clip.get());
  if (!sdlClip) return 0;
  int channel = freeChannel();
  if (channel < 0) return 0;
  // The volume goes on before the channel starts, so no sample sounds at the old level.
  Mix_Volume(channel, mixVolume(volume));
  // The argument counts repeats after the first pass: 0 plays once, -1 loops without end.
  if (Mix_PlayChannel(channel, sdlClip->chunk(), loop ? -1 : 0) < 0) {
    log::warning("audio: cannot play ", clip->name(), ": ", Mix_GetError());
    return 0;
  }
  Channel& c = channels_[size_t(channel)];
  // The generation has 24 bits and skips 0 when it wraps, so an id is never 0, even on channel 0.
  // Generation 1 on channel 3 gives (1 << 8) | 3 = 259.
  c.generation = (c.generation + 1) & ((1u << (32 - kChannelBits)) - 1);
  if (c.generation == 0) c.generation = 1;
  c.startedLooping = loop;
  c.startTicks = SDL_GetTicks();
  c.lengthMs = sdlClip->lengthMs();
  return (c.generation << kChannelBits) | uint32_t(channel);
}

void SdlMixer::stop(VoiceId voice) {
  int channel = channelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixer::setVolume(VoiceId voice, float volume) {
  int channel = channelOf(voice);
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlMixer::setLooping(VoiceId voice, bool loop) {
  int channel = channelOf(voice);
  if (channel < 0) return;
  const Channel& c = channels_[size_t(channel)];
  if (!c.startedLooping) return;  // a single pass cannot be stretched into a loop
  // An expiry of -1 cancels one set earlier, so looping can be turned back on before the pass
  // ends. A zero length must not reach the modulo below.
  if (loop || c.lengthMs == 0) {
    Mix_ExpireChannel(channel, -1);
    return;
  }
  // SDL_mixer cannot change a channel's loop count, so end it where the current pass ends.
  uint32_t elapsed = SDL_GetTicks() - c.startTicks;
  // A 3000 ms clip started 7000 ms ago is 1000 ms into its third pass, so it expires in 2000 ms.
  Mix_ExpireChannel(channel, int(c.lengthMs - elapsed % c.lengthMs));
}

bool SdlMixer::isPlaying(VoiceId voice) const {
  int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlMixer::channelOf(VoiceId voice) const {
  if (voice == 0) return -1;
  size_t channel = voice & ((1u << kChannelBits) - 1);
  // An id still matches after its sound ends, until the channel is started again, which is why
  // isPlaying() also asks SDL_mixer.
  if (channel >= channels_.size() || channels_[channel].generation != voice >> kChannelBits) return -1;
  return int(channel);
}

int SdlMixer::freeChannel() const {
  for (size_t i = 0; i < channels_.size(); ++i)
    if (Mix_Playing(int(i)) == 0) return int(i);
  return -1;
}

}  // namespace engine
