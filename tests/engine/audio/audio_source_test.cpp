/*
 * Checks the AudioSource component as part of a game object: built from prefab JSON it plays
 * without a call to play(), and it falls silent when it is disabled or when its object is
 * deactivated or destroyed. A NullMixer installed by the fixture records the starts, and the
 * fixture's Application hosts the objects and runs the frame that carries out a destroy.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/null_mixer.hpp"
#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    null = &NullMixer::install();
  }
  void TearDown() override { setMixer(nullptr); }

  Application app;
  NullMixer* null = nullptr;
};

TEST_F(AudioSourceTest, ALayoutSetsTheClipAndPlayOnAwakeStartsIt) {
  auto prefab = prefabs::parse("camera", R"({"name": "camera", "components": [
      {"type": "AudioSource", "clip": "audio/bgm_Cover", "volume": 0.25, "loop": true, "playOnAwake": true}]})");
  ASSERT_NE(prefab, nullptr);
  GameObject* camera = instantiate(*prefab);
  auto* source = camera->getComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(null->starts().size(), 1u);
  EXPECT_EQ(null->starts()[0].clip, "audio/bgm_Cover");
  EXPECT_FLOAT_EQ(null->starts()[0].volume, 0.25f);
  EXPECT_TRUE(null->starts()[0].loop);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsIt) {
  auto* object = createGameObject("boss");
  auto* source = object->addComponent<AudioSource>();
  source->setClip(std::make_shared<AudioClip>("battle"));
  source->setLoop(true);

  source->play();
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());

  source->setEnabled(true);
  source->play();
  object->setActive(false);
  EXPECT_FALSE(source->isPlaying());

  object->setActive(true);
  source->play();
  // Saved now because the source cannot be asked once its object is gone; the mixer can still be
  // asked about the voice.
  VoiceId voice = null->starts().back().voice;
  destroy(object);
  // destroy() only queues the object; the removal happens in this step.
  app.step(0.02f);
  EXPECT_FALSE(null->isPlaying(voice));
}

}  // namespace
}  // namespace engine
