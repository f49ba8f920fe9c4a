// Messages, invokes and routines: who receives them, when they run and when they stop.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/time.hpp"

using namespace engine;

namespace {

// Binds its handlers by name in the constructor, so a message or an invoke finds them as soon as
// addComponent returns. Both write to got, and a tick adds the frame count, so a test can check
// the very frame it ran in.
class Receiver : public Component {
 public:
  std::vector<std::string> got;
  Receiver() {
    // The argument has to hold a bool: any_cast throws on another type, an int included.
    bindMessage("setPause", [this](const std::any& a) { got.push_back(std::any_cast<bool>(a) ? "pause" : "go"); });
    bindMethod("tick", [this] { got.push_back("tick@" + std::to_string(Time::frameCount())); });
  }
};

class Runner : public Component {
 public:
  std::vector<std::string> log;
  // Chains three kinds of wait and a nested routine. The frame number in each entry shows which
  // step resumed it.
  Routine steps() {
    log.push_back("first");
    co_await wait(0.25f);
    log.push_back("after-wait@" + std::to_string(Time::frameCount()));
    co_await nextFrame();
    log.push_back("next@" + std::to_string(Time::frameCount()));
    // Waits for the whole child, so "end" comes after the child's entry.
    co_await child();
    log.push_back("end");
  }
  Routine child() {
    co_await waitFrames(2);
    log.push_back("child@" + std::to_string(Time::frameCount()));
  }
  Routine realtime() {
    co_await waitRealtime(0.2f);
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Routine scaled() {
    co_await wait(0.2f);
    log.push_back("scaled@" + std::to_string(Time::frameCount()));
  }
  // Has no end of its own, so a routine count of zero means that something stopped it.
  Routine forever() {
    for (;;) {
      log.push_back("loop");
      co_await nextFrame();
    }
  }
};

}  // namespace

TEST(Messages, ReachEveryActiveComponentBelowAndNeedNoReceiver) {
  Application app;
  auto* root = createGameObject("root");
  auto* child = createGameObject("child", root);
  auto* hidden = createGameObject("hidden", root);
  auto* r1 = root->addComponent<Receiver>();
  auto* r2 = child->addComponent<Receiver>();
  auto* r3 = hidden->addComponent<Receiver>();
  hidden->setActive(false);
  root->broadcastMessage("setPause", true);
  root->broadcastMessage("nobody-listens", 3);
  // Goes to the child's own components: r1 on the parent gets no "go".
  child->sendMessage("setPause", false);
  EXPECT_EQ(r1->got, (std::vector<std::string>{"pause"}));
  EXPECT_EQ(r2->got, (std::vector<std::string>{"pause", "go"}));
  EXPECT_TRUE(r3->got.empty());
}

TEST(Invokes, RunOnScaledTimeRepeatAndStopWithTheirOwner) {
  Application app;
  auto* o = createGameObject("o");
  auto* r = o->addComponent<Receiver>();
  r->invoke("tick", 0.25f);
  EXPECT_TRUE(r->isInvoking("tick"));
  // The delay of 0.25 s is passed at the third step (0.1, 0.2, 0.3), hence tick@3.
  for (int i = 0; i < 3; ++i) app.step(0.1f);
  EXPECT_EQ(r->got, (std::vector<std::string>{"tick@3"}));
  EXPECT_FALSE(r->isInvoking());

  r->got.clear();
  r->invokeRepeating("tick", 0.1f, 0.2f);
  Time::setTimeScale(0);
  // Frames 4 to 8 are counted but add no scaled time, so the first delay has not begun to run down
  // when the scale returns to 1.
  for (int i = 0; i < 5; ++i) app.step(0.1f);
  EXPECT_TRUE(r->got.empty());  // paused
  Time::setTimeScale(1);
  // Scaled time starts at frame 9 with 0.1 s, the first delay. The period of 0.2 s is two steps,
  // which gives 11 and 13.
  for (int i = 0; i < 5; ++i) app.step(0.1f);
  EXPECT_EQ(r->got, (std::vector<std::string>{"tick@9", "tick@11", "tick@13"}));
  r->cancelInvoke("tick");
  EXPECT_FALSE(r->isInvoking("tick"));

  r->invoke("tick", 0.1f);
  // The Ref can be asked after the component is gone, when the plain pointer r must not be used.
  Ref<Receiver> ref(r);
  destroy(o);
  app.step(0.1f);  // destroyed at the end of this frame, after the invoke was due
  app.step(0.1f);
  EXPECT_FALSE(ref);
}

TEST(Routines, FirstStepRunsAtOnceThenWaitsAsAsked) {
  Application app;
  auto* r = createGameObject("o")->addComponent<Runner>();
  r->startCoroutine(r->steps());
  EXPECT_EQ(r->log, (std::vector<std::string>{"first"}));
  // Frame 3 ends the 0.25 s wait, nextFrame resumes at 4 and waitFrames(2) at 6. The last two
  // steps show that nothing more is logged.
  for (int i = 0; i < 8; ++i) app.step(0.1f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"first", "after-wait@3", "next@4", "child@6", "end"}));
  EXPECT_EQ(app.scene().routineCount(), 0u);
}

TEST(Routines, RealTimeGoesOnWhilePausedScaledTimeDoesNot) {
  Application app;
  auto* r = createGameObject("o")->addComponent<Runner>();
  Time::setTimeScale(0);
  r->startCoroutine(r->realtime());
  r->startCoroutine(r->scaled());
  // The real wait of 0.2 s ends at frame 2 despite the zero scale. The scaled one gets its first
  // 0.1 s at frame 5 and ends at frame 6.
  for (int i = 0; i < 4; ++i) app.step(0.1f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real@2"}));
  Time::setTimeScale(1);
  for (int i = 0; i < 2; ++i) app.step(0.1f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real@2", "scaled@6"}));
}

// A way to stop a routine. It takes the application too, because destruction needs a frame to take
// effect.
struct StopCase {
  const char* name;
  std::function<void(Application&, Runner&)> stop;
};

TEST(Routines, StopByNameHandleDeactivationOrDestruction) {
  const std::vector<StopCase> cases = {
      {"by name", [](Application&, Runner& r) { r.stopCoroutine("loop"); }},
      {"all", [](Application&, Runner& r) { r.stopAllCoroutines(); }},
      {"object deactivated", [](Application&, Runner& r) { r.gameObject()->setActive(false); }},
      {"object destroyed", [](Application& a, Runner& r) {
         destroy(r.gameObject());
         a.step(0.1f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new application for each case, so the count starts without routines of the case before.
    Application app;
    auto* r = createGameObject("o")->addComponent<Runner>();
    r->startCoroutine("loop", r->forever());
    app.step(0.1f);
    c.stop(app, *r);
    EXPECT_EQ(app.scene().routineCount(), 0u);
    // Runs a frame after the stop, when a stopped routine must not be resumed. In the last case r
    // is already destroyed, so it is not used here.
    app.step(0.1f);
  }
}

TEST(Routines, AreNotStartedOnAnInactiveObject) {
  Application app;
  auto* o = createGameObject("o");
  auto* r = o->addComponent<Runner>();
  o->setActive(false);
  // The handle tests false and not even the first step runs, which otherwise happens inside
  // startCoroutine.
  EXPECT_FALSE(r->startCoroutine(r->forever()));
  EXPECT_TRUE(r->log.empty());
}
