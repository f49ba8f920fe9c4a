/*
 * Drives the running cut-scenes from command to command through one queue. Starting a cut-scene
 * registers it and queues command 0; pump takes steps off the queue and run hands each command to
 * ActionCinemaSteps. A command that is done at once goes straight to actionEnd, while a waiting
 * one comes back through waitEnded with the serial it was started under. actionEnd then either
 * queues the next index or opens a dialogue, whose frame, line and end callbacks look for the
 * command to continue with. An index outside the list leads to finish, which unregisters the
 * cut-scene and tells the listeners.
 */
#include "story/cutscenes/action_cinema_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "framework/common/game_data.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/action_cinema_steps.hpp"
#include "story/cinema/cinema_view.hpp"
#include "world/control/game_control.hpp"

using vorn::Common::ActionCinemaData;

namespace {

std::string nameOf(const ActionCinema* ac) {
  if (!ac) return "(none)";
  return std::to_string(ac->m_uuid) + " (" + ac->gameObject()->path() + ")";
}

bool matches(const ActionCinemaData& c, int cid, int fid, int talk) {
  return c.m_triggerInCinemaIdx == cid && c.m_triggerInCinemaFrameIdx == fid && c.m_triggerInCinemaTalkIdx == talk;
}

}  // namespace

ActionCinemaManager& ActionCinemaManager::instance() {
  static ActionCinemaManager runner;
  return runner;
}

// The result points into mCurActivedCinema, so it must not be used after a cut-scene has been
// added or removed. Callers look it up again instead of keeping it. The search compares addresses
// and does not read through ac.
ActionCinemaManager::Running* ActionCinemaManager::find(const ActionCinema* ac) {
  if (!ac) return nullptr;
  for (Running& r : mCurActivedCinema)
    if (r.cinema.get() == ac) return &r;
  return nullptr;
}

void ActionCinemaManager::StartActionCinema(ActionCinema* ac) {
  if (!ac) return;
  ActionCinemaManager& m = instance();
  if (m.find(ac)) {
    engine::log::warning("cut-scene ", nameOf(ac), " is already running");
    return;
  }
  // Registration comes first, because run drops a step whose cut-scene is not in this list.
  m.mCurActivedCinema.push_back(Running{ac});
  m.nextAction(ac, 0);
}

void ActionCinemaManager::setRoleObject(engine::GameObject* obj) { instance().m_roleObject = obj; }
engine::GameObject* ActionCinemaManager::roleObject() { return instance().m_roleObject.get(); }

int ActionCinemaManager::addFinishedCallBack(std::function<void(ActionCinema*)> handler) {
  return instance().m_finishedCallback.add(std::move(handler));
}

void ActionCinemaManager::removeFinishedCallBack(int token) { instance().m_finishedCallback.remove(token); }

bool ActionCinemaManager::canOpenUI() {
  for (const Running& r : instance().mCurActivedCinema)
    if (const ActionCinema* ac = r.cinema.get(); ac && ac->m_needHideUI) return false;
  return true;
}

std::vector<ActionCinema*> ActionCinemaManager::getCurrentActiveActionCinema() {
  std::vector<ActionCinema*> out;
  for (const Running& r : instance().mCurActivedCinema)
    if (ActionCinema* ac = r.cinema.get()) out.push_back(ac);
  return out;
}

bool ActionCinemaManager::isCinemaActive() { return !getCurrentActiveActionCinema().empty(); }
bool ActionCinemaManager::isRunning(const ActionCinema* ac) { return instance().find(ac) != nullptr; }

std::string ActionCinemaManager::getStr(const std::string& key) { return vorn::Common::GameData::getMsgBykeyStr(key); }

// Serials start at 1 with the first command, so 0 means that ac is not running or has not begun
// its first command.
unsigned ActionCinemaManager::currentSerial(const ActionCinema* ac) const {
  for (const Running& r : mCurActivedCinema)
    if (r.cinema.get() == ac) return r.serial;
  return 0;
}

void ActionCinemaManager::queue(ActionCinema* ac, int idx) { m_steps.push_back(Step{ac, idx}); }

void ActionCinemaManager::pump() {
  // Continuations are queued and run here one after the other: a chain of commands that never
  // wait (even one that loops) cannot deepen the stack.
  if (m_pumping) return;
  // While this is set, a nextAction or afterSteps called from inside a command only adds to its
  // queue, and this loop gets to it once the command has returned.
  m_pumping = true;
  while (!m_steps.empty() || !m_afterSteps.empty()) {
    if (m_steps.empty()) {
      // Work that must wait until every queued command has run (a map change after the rest of
      // its cut-scene went on).
      auto after = std::move(m_afterSteps.front());
      // Taken off the queue before it is called, since the work may add more. The loop then looks
      // at m_steps again, so steps queued by this work run before the next piece of work.
      m_afterSteps.pop_front();
      after();
      continue;
    }
    Step step = m_steps.front();
    m_steps.pop_front();
    // The step holds its trigger weakly; one destroyed while the step was queued is skipped.
    if (ActionCinema* ac = step.cinema.get()) run(ac, step.index);
  }
  m_pumping = false;
}

void ActionCinemaManager::afterSteps(std::function<void()> work) {
  m_afterSteps.push_back(std::move(work));
  pump();
}

void ActionCinemaManager::nextAction(ActionCinema* ac, int idx) {
  queue(ac, idx);
  pump();
}

// The count starts again whenever the frame number changes. With a limit of 256, command 256 of a
// frame still runs and command 257 is refused.
bool ActionCinemaManager::countStep(Running& r) {
  const long long frame = engine::Time::frameCount();
  if (r.frame != frame) {
    r.frame = frame;
    r.stepsThisFrame = 0;
  }
  return ++r.stepsThisFrame <= kMaxStepsPerFrame;
}

void ActionCinemaManager::run(ActionCinema* ac, int idx) {
  Running* r = find(ac);
  // Steps left in the queue by a finished cut-scene end here.
  if (!r) return;
  const int n = static_cast<int>(ac->m_actionDatas.size());
  // This is how a list ends normally: with four commands, a next index of -1 or 4 finishes the
  // cut-scene.
  if (idx < 0 || idx >= n) {
    finish(ac);
    return;
  }
  if (!countStep(*r)) {
    engine::log::error("cut-scene ", nameOf(ac), " ran ", kMaxStepsPerFrame,
                       " commands in one frame without waiting (its next indices loop): it is stopped");
    finish(ac);
    return;
  }
  r->index = idx;
  // Identifies this start of the command, even if the same index runs again later. If command 4 is
  // waiting and a dialogue line starts command 5, the wait of 4 returns with an old number and is
  // dropped.
  const unsigned serial = ++r->serial;
  // The command works on its own copy, so it does not depend on the trigger's list while it runs
  // code that may destroy the trigger.
  const ActionCinemaData command = ac->m_actionDatas[static_cast<size_t>(idx)].clone();
  engine::Ref<ActionCinema> ref(ac);
  const bool atOnce = ActionCinemaSteps::run(*ac, command, [ref, serial] {
    if (ActionCinema* alive = ref.get()) instance().waitEnded(alive, serial);
  });
  // The command may have finished the cut-scene, which leaves r unusable here; actionEnd therefore
  // looks it up afresh.
  if (atOnce) actionEnd(ac);
}

void ActionCinemaManager::waitEnded(ActionCinema* ac, unsigned serial) {
  Running* r = find(ac);
  // A wait of a command the cut-scene has left (a dialogue line started another one) is over.
  if (!r || r->serial != serial) return;
  actionEnd(ac);
}

void ActionCinemaManager::actionEnd(ActionCinema* ac) {
  Running* r = find(ac);
  if (!r) return;
  const ActionCinemaData& c = ac->m_actionDatas[static_cast<size_t>(r->index)];
  // Cinema 0 is a valid dialogue, and a negative number means none. When a dialogue opens,
  // m_nextIdx is not followed yet: the dialogue callbacks decide what comes next.
  if (c.m_showCinemaAtEnd >= 0) {
    showTextCinema(ac, c.m_showCinemaAtEnd);
    return;
  }
  nextAction(ac, c.m_nextIdx);
}

void ActionCinemaManager::showTextCinema(ActionCinema* ac, int idx) {
  Running* r = find(ac);
  if (!r) return;
  GameControl* control = GameControl::s_Instance();
  CinemaView* view = control ? control->showCinema(
                                   idx, [](int cid) { instance().CinemaEnd(cid); },
                                   [](int cid, int fid) { instance().CinemaFrameChoose(cid, fid); })
                             : nullptr;
  if (!view) {
    // Refused (the cinema is on screen already, or missing): waiting for its end would hold the
    // cut-scene, the hidden HUD and the blocked input for ever.
    engine::log::error("cut-scene ", nameOf(ac), ": dialogue cinema ", idx, " did not open; it goes on without it");
    nextAction(ac, ac->m_actionDatas[static_cast<size_t>(r->index)].m_nextIdx);
    return;
  }
  if (ActionCinema* bound = boundTo(idx); bound && bound != ac)
    engine::log::warning("dialogue cinema ", idx, " moves from cut-scene ", nameOf(bound), " to ", nameOf(ac));
  // Bindings are keyed by cinema id, so a dialogue drives one cut-scene at a time and the latest
  // to open it takes over.
  mActionBindCinema[idx] = ac;
  view->addTalkCallback([](int cid, int fid, int talk) { instance().CinemaTalk(cid, fid, talk); });
  // Lets the end of the dialogue continue with the current command's next index, unless a frame or
  // line starts a command before that.
  m_cheackCinmaEnd = true;
}

ActionCinema* ActionCinemaManager::boundTo(int cid) {
  auto it = mActionBindCinema.find(cid);
  if (it == mActionBindCinema.end()) return nullptr;
  ActionCinema* ac = it->second.get();
  // A binding outlives neither its cut-scene nor the cut-scene's trigger.
  if (!ac || !find(ac)) {
    mActionBindCinema.erase(it);
    return nullptr;
  }
  return ac;
}

void ActionCinemaManager::continueFromDialogue(ActionCinema* ac, int idx) {
  nextAction(ac, idx);
  m_cheackCinmaEnd = false;
}

void ActionCinemaManager::CinemaFrameChoose(int cid, int fid) {
  ActionCinema* ac = boundTo(cid);
  if (!ac) return;
  // The first match in list order wins. The -1 leaves commands meant for a particular line to
  // CinemaTalk.
  for (size_t i = 0; i < ac->m_actionDatas.size(); ++i)
    if (matches(ac->m_actionDatas[i], cid, fid, -1)) return continueFromDialogue(ac, static_cast<int>(i));
}

void ActionCinemaManager::CinemaTalk(int cid, int fid, int talkidx) {
  ActionCinema* ac = boundTo(cid);
  if (!ac) return;
  for (size_t i = 0; i < ac->m_actionDatas.size(); ++i)
    if (matches(ac->m_actionDatas[i], cid, fid, talkidx)) return continueFromDialogue(ac, static_cast<int>(i));
}

void ActionCinemaManager::CinemaEnd(int cid) {
  ActionCinema* ac = boundTo(cid);
  if (!ac) return;
  // A command written for the end of this dialogue goes before the next index of the command that
  // opened it.
  for (size_t i = 0; i < ac->m_actionDatas.size(); ++i)
    if (matches(ac->m_actionDatas[i], cid, -1, -1)) return continueFromDialogue(ac, static_cast<int>(i));
  // Cleared once the dialogue has started a command: that command now carries the cut-scene on,
  // and following the next index as well would run a second chain.
  if (!m_cheackCinmaEnd) return;
  Running* r = find(ac);
  // r cannot be null, because boundTo returns only cut-scenes that find knows.
  nextAction(ac, ac->m_actionDatas[static_cast<size_t>(r->index)].m_nextIdx);
}

// The cut-scene leaves both lists before the listeners are called, so isRunning and canOpenUI
// already answer without it when they ask. Entries whose trigger has gone are cleared out on the
// way.
void ActionCinemaManager::finish(ActionCinema* ac) {
  ActionCinemaSteps::releaseCameraLock();
  std::erase_if(mCurActivedCinema, [ac](const Running& r) { return r.cinema.get() == ac || !r.cinema; });
  std::erase_if(mActionBindCinema, [ac](const auto& entry) { return entry.second.get() == ac || !entry.second; });
  m_finishedCallback.invoke(ac);
}

void ActionCinemaManager::abandon(ActionCinema* ac) {
  ActionCinemaManager& m = instance();
  // Destroying a trigger that is not running, or has already finished, must not call the finished
  // listeners.
  if (!m.find(ac)) return;
  engine::log::info("cut-scene ", nameOf(ac), " ends with its trigger");
  m.finish(ac);
}

// Running cut-scenes are dropped without being finished, so no listener is called and the camera
// lock is left as it is.
void ActionCinemaManager::resetForTests() {
  ActionCinemaManager& m = instance();
  m.m_finishedCallback.clear();
  m.m_roleObject.reset();
  m.m_cheackCinmaEnd = false;
  m.mCurActivedCinema.clear();
  m.mActionBindCinema.clear();
  m.m_steps.clear();
  m.m_afterSteps.clear();
  m.m_pumping = false;
}
