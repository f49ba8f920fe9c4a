// The figures the long run records at 06:00 of every day: each counts what it says, up when a
// thing of its kind comes and down again when it goes, so that a leak shows as a climbing figure.
#include "framework/soak/run_figures.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/broadcast_center.hpp"

namespace {

// Binds a method that does nothing, so that invoke has a name to set a timer on.
struct Probe : engine::Component {
  Probe() { bindMethod("later", [] {}); }
};

TEST(RunFigures, EachCountFollowsWhatItCounts) {
  engine::Application app;
  // Kept in a variable because the same listener has to be handed to removeListener later.
  const vorn::BroadcastListener listener = vorn::listen(&app, 0, [](const std::string&, vorn::DataBundle*) {});
  vorn::BroadcastCenter::registerBroadcast("figures-probe");
  // Measured after the application and the broadcast exist, so the later figures differ from these
  // only by what the test adds.
  const vorn::soak::RunFigures before = vorn::soak::measureRun();

  engine::GameObject* thing = engine::createGameObject("thing");
  Probe* probe = thing->addComponent<Probe>();
  // The timer and the tween below are given 60, far longer than the few frames stepped here, so
  // neither can run out before it is counted.
  probe->invoke("later", 60);
  engine::tween::move(&thing->transform(), {5, 0}, 60);
  vorn::BroadcastCenter::addListener("figures-probe", listener);
  app.step(1.0f / 60);
  const vorn::soak::RunFigures during = vorn::soak::measureRun();
  EXPECT_EQ(during.objects, before.objects + 1);
  EXPECT_EQ(during.components, before.components + 1);
  EXPECT_EQ(during.tweens, before.tweens + 1);
  EXPECT_EQ(during.timers, before.timers + 1);
  EXPECT_EQ(during.listeners, before.listeners + 1);
  EXPECT_EQ(during.frames, before.frames + 1);
  // These belong to the whole process and have no exact value to expect, so only bounds are
  // checked.
  EXPECT_GT(during.residentKb, 0u);
  EXPECT_GT(during.openFiles, 0u);
  EXPECT_GE(during.cpuSeconds, before.cpuSeconds);

  // The listener was not registered on behalf of the object, so it is removed by hand; the timer
  // is not cancelled and has to go with its component.
  vorn::BroadcastCenter::removeListener("figures-probe", listener);
  engine::destroy(thing);
  app.step(1.0f / 60);  // the object goes at the end of this frame, its tween in the next
  app.step(1.0f / 60);
  const vorn::soak::RunFigures after = vorn::soak::measureRun();
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.components, before.components);
  EXPECT_EQ(after.tweens, before.tweens);
  EXPECT_EQ(after.timers, before.timers);
  EXPECT_EQ(after.listeners, before.listeners);
  vorn::BroadcastCenter::removeBroadCast("figures-probe");
}

TEST(RunFigures, TheHeapFigureFollowsWhatIsHeldNotWhatWasOnceHeld) {
  const size_t before = vorn::soak::measureRun().heapKb;
  // 8 << 20 bytes are 8192 KB; asking for a change of 8000 leaves 192 KB for whatever else the
  // heap does meanwhile.
  auto block = std::make_unique<std::vector<char>>(8 << 20, 'x');
  const size_t during = vorn::soak::measureRun().heapKb;
  EXPECT_GE(during, before + 8000);
  block.reset();
  EXPECT_LT(vorn::soak::measureRun().heapKb, during - 8000);
}

TEST(RunFigures, TheLogLineNamesEveryFigureForTheReport) {
  vorn::soak::RunFigures f;
  f.frames = 86400;
  f.residentKb = 101234;
  f.heapKb = 40321;
  f.openFiles = 36;
  f.cpuSeconds = 21.5;
  f.objects = 420;
  f.components = 755;
  f.tweens = 4;
  f.timers = 3;
  f.routines = 1;
  f.listeners = 19;
  f.clockListeners = 4;
  // The line is compared whole, so the names, their order and the three decimals of cpu_s (21.5
  // gives 21.500) are all fixed.
  EXPECT_EQ(vorn::soak::figuresLine("day-3", f),
            "figures day-3 frames=86400 rss_kb=101234 heap_kb=40321 fds=36 cpu_s=21.500 objects=420 components=755 tweens=4 "
            "timers=3 routines=1 listeners=19 clock_listeners=4");
}

}  // namespace
