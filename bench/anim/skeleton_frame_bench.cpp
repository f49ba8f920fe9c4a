// One frame of 100 animated characters: advancing their tracks, posing and placing every bone;
// then the same through the scene components, and their drawing into the null renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_json.hpp"

namespace engine {
namespace {

constexpr int kCharacters = 100;
constexpr float kFrame = 1.0f / 60;

struct Cast {
  const char* path;
  const char* animation;
};
// The loops below pick an entry with i % 4, so that number must follow the length of this table;
// 100 characters give each entry 25 times.
constexpr Cast kCast[] = {{"Spine/wolf/wolf", "run"},
                          {"Spine/villager/villager", "walk"},
                          {"Spine/player_body/player_body", "Melee1Walk"},
                          {"Spine/player_legs/player_legs", "move"}};

// Times the skeleton code by itself, with no scene or application; loading and set-up stay outside
// the timed loop.
void AnimateSkeletons(benchmark::State& state) {
  struct Character {
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> animation;
  };
  std::vector<Character> characters;
  for (int i = 0; i < kCharacters; ++i) {
    const Cast& c = kCast[i % 4];
    SkeletonDataPtr data = loadSkeletonData(c.path);
    Character ch{std::make_unique<Skeleton>(data), std::make_unique<AnimationState>(data)};
    ch.animation->setAnimation(0, c.animation, true);
    ch.animation->onEvent.add([](TrackEntry&, const SkeletonEvent& e) { benchmark::DoNotOptimize(e.time); });
    // Character 99, for example, starts 1.287 s in.
    ch.animation->update(0.013f * i);  // out of step with each other
    characters.push_back(std::move(ch));
  }
  for (auto _ : state) {
    for (Character& ch : characters) {
      // The order matters: update moves the track times on, apply poses the bones from them, and
      // only then can the world transforms be worked out from that pose.
      ch.animation->update(kFrame);
      ch.animation->apply(*ch.skeleton);
      ch.skeleton->updateWorldTransform();
    }
    benchmark::ClobberMemory();
  }
  state.counters["skeletons"] = kCharacters;
}
BENCHMARK(AnimateSkeletons)->Unit(benchmark::kMicrosecond);

// The same 100 characters as components of a running application, shared by the two benchmarks
// below. The pointers in anims are borrowed from the scene and hold only while app lives.
class SceneOfCharacters {
 public:
  SceneOfCharacters() {
    for (int i = 0; i < kCharacters; ++i) {
      const Cast& c = kCast[i % 4];
      GameObject* o = app.scene().createObject("character");
      // Ten columns by ten rows, the integer division giving the row: character 0 stands at (-4.5,
      // -2.5) and character 99 at (3.6, 2).
      o->transform().setPosition({(i % 10) * 0.9f - 4.5f, (i / 10) * 0.5f - 2.5f});
      auto* anim = o->addComponent<SkeletonAnimation>();
      anim->setSkeleton(c.path);
      anim->state().setAnimation(0, c.animation, true);
      anims.push_back(anim);
    }
    // DrawCharacters never steps the application itself, so this is the one frame its characters
    // get before they are drawn.
    app.step(kFrame);
  }
  Application app;
  std::vector<SkeletonAnimation*> anims;
};

void AnimateComponentsInAFrame(benchmark::State& state) {
  SceneOfCharacters scene;
  for (auto _ : state) scene.app.step(kFrame);
  state.counters["skeletons"] = kCharacters;
}
BENCHMARK(AnimateComponentsInAFrame)->Unit(benchmark::kMicrosecond);

// Times drawing alone: no time passes between iterations, so the same poses are drawn over and
// over.
void DrawCharacters(benchmark::State& state) {
  SceneOfCharacters scene;
  NullRenderer renderer;
  renderer.setRecording(false);
  // 100 pixels to a world unit, y flipped to point down, the world's origin at (480, 270): world
  // (1, 1) lands on (580, 170).
  Affine worldToScreen{100, 0, 0, -100, 480, 270};
  for (auto _ : state) {
    renderer.beginFrame();
    for (SkeletonAnimation* anim : scene.anims) anim->draw(renderer, worldToScreen);
    renderer.endFrame();
  }
  state.counters["skeletons"] = kCharacters;
}
BENCHMARK(DrawCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
