// The order in which the scene calls components, pinned case by case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.hpp"

using namespace engine;

namespace {

// Shared by the probes of all the tests and of each local Application, so a check clears it just
// before the step it measures.
std::vector<std::string> g_calls;

// Writes "label.hook" to g_calls for each lifecycle call it receives. onStart and onUpdate run
// after the entry is written, so whatever they trigger is recorded behind it.
class Probe : public Component {
 public:
  std::string label = "p";
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onStart;
  int value = 0;
  // Stays -1 until start() runs; value begins at 0, so the two cases cannot be confused.
  int valueSeenAtStart = -1;

 protected:
  void awake() override { g_calls.push_back(label + ".awake"); }
  void onEnable() override { g_calls.push_back(label + ".onEnable"); }
  void start() override {
    valueSeenAtStart = value;
    g_calls.push_back(label + ".start");
    if (onStart) onStart(*this);
  }
  void update() override {
    g_calls.push_back(label + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void lateUpdate() override { g_calls.push_back(label + ".lateUpdate"); }
  void onDisable() override { g_calls.push_back(label + ".onDisable"); }
  void onDestroy() override { g_calls.push_back(label + ".onDestroy"); }
};

// The label is set only after addComponent returns. On an active object awake and onEnable have
// run by then and are recorded as "p."; on an inactive one they come later and carry the given
// label.
Probe* addProbe(GameObject* o, std::string label) {
  auto* p = o->addComponent<Probe>();
  p->label = std::move(label);
  return p;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // Returns the calls of a single step. g_calls keeps them too until the next clear, so calls made
  // after the frame are added behind them.
  std::vector<std::string> frame() {
    g_calls.clear();
    app.step(0.1f);
    return g_calls;
  }
  Application app;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentStartWaitsForTheNextFrame) {
  auto* o = createGameObject("o");
  auto* p = o->addComponent<Probe>();  // label is set after awake: awake sees the default
  EXPECT_EQ(g_calls, (Calls{"p.awake", "p.onEnable"}));
  p->label = "a";
  // Set after awake but before the first step. start() must see 7, which is what lets a caller
  // configure a component after adding it.
  p->value = 7;
  EXPECT_EQ(frame(), (Calls{"a.start", "a.update", "a.lateUpdate"}));
  EXPECT_EQ(p->valueSeenAtStart, 7);
  EXPECT_EQ(frame(), (Calls{"a.update", "a.lateUpdate"}));
}

// frame1 lists the calls of the step in which duringUpdate first runs, frame2 those of the step
// after. The hook stays in place, so it runs again in the second step if the probe still updates.
struct MidFrameCase {
  const char* name;
  std::function<void(Probe&)> duringUpdate;
  Calls frame1;
  Calls frame2;
};

TEST_F(LifecycleTest, ChangesDuringUpdateFollowTheFrameRules) {
  const std::vector<MidFrameCase> cases = {
      {"add during update starts next frame",
       [](Probe& self) {
         // The hook runs in both measured steps; without this check the second one would add
         // another "late" and its awake would show up in frame2.
         if (!self.gameObject()->findChild("late")) addProbe(createGameObject("late", self.gameObject()), "late");
       },
       // addProbe names the probe after addComponent, so its awake still has the default label
       {"a.update", "p.awake", "p.onEnable", "a.lateUpdate"},
       {"late.start", "a.update", "late.update", "a.lateUpdate", "late.lateUpdate"}},
      {"destroy during update takes effect at the end of the frame, with no late update before it",
       [](Probe& self) { destroy(self.gameObject()); },
       {"a.update", "a.onDisable", "a.onDestroy"},
       {}},
      {"deactivate during update stops updates at once",
       [](Probe& self) { self.gameObject()->setActive(false); },
       {"a.update", "a.onDisable"},
       {}},
      {"disable the component during update",
       [](Probe& self) { self.setEnabled(false); },
       {"a.update", "a.onDisable"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Application for each case keeps the objects of one case out of the next. It exists
    // beside the fixture's app, and the objects created after it are the ones local.step() runs.
    Application local;
    auto* p = addProbe(createGameObject("o"), "a");
    local.step(0.1f);  // started
    // Installed after the first step, so the change falls in the measured step and start is
    // already out of the way.
    p->onUpdate = c.duringUpdate;
    g_calls.clear();
    local.step(0.1f);
    EXPECT_EQ(g_calls, c.frame1);
    // Some cases have destroyed the probe by now, so the pointer is dropped before the next step.
    p = nullptr;
    g_calls.clear();
    local.step(0.1f);
    EXPECT_EQ(g_calls, c.frame2);
  }
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndRefsReadNull) {
  auto* parent = createGameObject("parent");
  auto* child = createGameObject("child", parent);
  addProbe(parent, "p");
  auto* cp = addProbe(child, "c");
  Ref<GameObject> childRef(child);
  Ref<Probe> probeRef(cp);
  frame();
  // Only the parent is named, yet the child goes with it. Both get onDisable before either gets
  // onDestroy.
  destroy(parent);
  EXPECT_TRUE(childRef);  // still there until the frame ends
  auto calls = frame();
  // Queued between frames: neither the parent nor its child runs another step.
  EXPECT_EQ(calls, (Calls{"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(probeRef.get(), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
  auto* o = createGameObject("o");
  // Must come before the probe is added: on an active object addComponent would call awake at
  // once.
  o->setActive(false);
  addProbe(o, "a");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_TRUE(frame().empty());
  o->setActive(true);
  // setActive itself makes these two calls, without waiting for a step; start still waits for the
  // next frame.
  EXPECT_EQ(g_calls, (Calls{"a.awake", "a.onEnable"}));
  EXPECT_EQ(frame(), (Calls{"a.start", "a.update", "a.lateUpdate"}));
  o->setActive(false);
  o->setActive(true);
  // The first three entries are left from the frame above. Activating again adds onDisable and
  // onEnable but no second awake or start.
  EXPECT_EQ(g_calls, (Calls{"a.start", "a.update", "a.lateUpdate", "a.onDisable", "a.onEnable"}));
}

TEST_F(LifecycleTest, ADisabledComponentStartsOnlyOnceEnabled) {
  auto* p = addProbe(createGameObject("o"), "a");
  p->setEnabled(false);
  frame();
  frame();
  EXPECT_EQ(p->valueSeenAtStart, -1);
  p->setEnabled(true);
  EXPECT_EQ(frame(), (Calls{"a.start", "a.update", "a.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  auto* o = createGameObject("o");
  auto* a = addProbe(o, "a");
  addProbe(o, "b");
  frame();
  // The component is taken out at the end of the step, so b finishes its update and late update
  // before a is torn down.
  destroy(a);
  auto calls = frame();
  EXPECT_EQ(calls, (Calls{"b.update", "b.lateUpdate", "a.onDisable", "a.onDestroy"}));
  EXPECT_EQ(o->componentCount(), 1u);
  EXPECT_EQ(frame(), (Calls{"b.update", "b.lateUpdate"}));
}

TEST_F(LifecycleTest, SceneClearKeepsObjectsMarkedToSurvive) {
  auto* kept = createGameObject("kept");
  auto* gone = createGameObject("gone");
  createGameObject("child", kept);
  app.scene().keepAcrossScenes(kept);
  Ref<GameObject> goneRef(gone);
  // Takes effect at once, with no step in between: goneRef reads null on the next line. Marking
  // the root is enough to keep its child.
  app.scene().clear();
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(app.scene().rootCount(), 1u);
  EXPECT_NE(app.scene().findPath("kept/child"), nullptr);
}

// Objects on their way out take no part in the frame they were condemned in: not a start, not an
// update, not a late update. A duplicate one-instance component that destroys itself when it wakes
// is the usual case; so is a sibling destroyed by another component's update.
TEST_F(LifecycleTest, NothingQueuedForDestructionRunsAnotherStep) {
  struct Case {
    const char* name;
    // Runs before the measured step and may step local itself, to get the start calls of some
    // probes over with.
    std::function<void(Application&, std::vector<Probe*>&)> arrange;
    Calls frame;
  };
  const std::vector<Case> cases = {
      {"an object destroyed as soon as it woke never starts",
       [](Application&, std::vector<Probe*>& probes) {
         auto* o = createGameObject("dup");
         probes.push_back(addProbe(o, "dup"));
         destroy(o);
       },
       {"dup.onDisable", "dup.onDestroy"}},
      {"a child of an object queued before the frame neither starts nor updates",
       [](Application& local, std::vector<Probe*>& probes) {
         auto* parent = createGameObject("parent");
         probes.push_back(addProbe(parent, "p"));
         // Only the parent has started when it is queued. The child added afterwards is still
         // waiting for its start, so a missing "c.start" shows that the queued parent holds it
         // back.
         local.step(0.1f);
         probes.push_back(addProbe(createGameObject("child", parent), "c"));
         destroy(parent);
       },
       {"p.onDisable", "c.onDisable", "p.onDestroy", "c.onDestroy"}},
      {"a sibling destroyed by an earlier update misses its own update",
       [](Application& local, std::vector<Probe*>& probes) {
         // The killer has to update before the victim, or the victim would already have had its
         // update when it is queued.
         auto* killer = addProbe(createGameObject("killer"), "k");
         auto* victim = addProbe(createGameObject("victim"), "v");
         local.step(0.1f);
         // Held by Ref because the hook may run again after the victim is gone; the Ref then reads
         // null and the hook does nothing.
         killer->onUpdate = [v = Ref<Probe>(victim)](Probe&) {
           if (v) destroy(v->gameObject());
         };
         probes.push_back(killer);
       },
       {"k.update", "k.lateUpdate", "v.onDisable", "v.onDestroy"}},
      {"a component queued for destruction while its object stays",
       [](Application& local, std::vector<Probe*>& probes) {
         auto* o = createGameObject("o");
         auto* gone = addProbe(o, "gone");
         probes.push_back(addProbe(o, "kept"));
         local.step(0.1f);
         destroy(gone);
       },
       {"kept.update", "kept.lateUpdate", "gone.onDisable", "gone.onDestroy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Application local;
    std::vector<Probe*> probes;
    c.arrange(local, probes);
    // Drops what arrange recorded, such as the awake and onEnable of the probes it added.
    g_calls.clear();
    local.step(0.1f);
    EXPECT_EQ(g_calls, c.frame);
  }
}
