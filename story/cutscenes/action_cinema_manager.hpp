#pragma once
// The runner of action cut-scenes: the command lists of ActionCinema triggers on the map, any
// number at a time, one current command each. A command either continues at once or waits (a
// move, a timer, a tween, a button); a command may open a dialogue cinema whose frames and lines
// start further commands. Each finished cut-scene goes to the finished listeners.
//
// Continuations run through one queue, never by recursion, and a cut-scene that runs more than
// kMaxStepsPerFrame commands in one frame without waiting is taken for a loop and finished.
// Cut-scenes are held weakly: one whose trigger is destroyed (its map unloads) is finished.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/core/event.hpp"

class ActionCinema;

class ActionCinemaManager {
 public:
  using ActionCinemaComplete = vorn::Event<ActionCinema*>;
  static constexpr int kMaxStepsPerFrame = 256;

  // The one runner, made on first use.
  static ActionCinemaManager& instance();

  // Registers the cut-scene as running at command 0 and runs that command.
  static void StartActionCinema(ActionCinema* ac);
  // The player character, which commands with m_withRole drive.
  static void setRoleObject(engine::GameObject* obj);
  static engine::GameObject* roleObject();
  // Called with each cut-scene that finishes, in the order added; the token removes it.
  static int addFinishedCallBack(std::function<void(ActionCinema*)> handler);
  static void removeFinishedCallBack(int token);
  // False while a running cut-scene hides the HUD.
  static bool canOpenUI();
  static std::vector<ActionCinema*> getCurrentActiveActionCinema();
  static bool isCinemaActive();
  static bool isRunning(const ActionCinema* ac);
  // The text of a message key; the key itself when the table lacks it.
  static std::string getStr(const std::string& key);
  // Finishes the cut-scene now (its trigger is going away).
  static void abandon(ActionCinema* ac);

  // Runs command idx of ac, or finishes ac when idx is outside its list.
  void nextAction(ActionCinema* ac, int idx);
  // The current command of ac is done: open its dialogue or go on with its next index.
  void actionEnd(ActionCinema* ac);
  // A wait of command `serial` of ac has ended; dropped when ac has moved on since.
  void waitEnded(ActionCinema* ac, unsigned serial);
  // Opens dialogue cinema idx bound to ac.
  void showTextCinema(ActionCinema* ac, int idx);
  // The dialogue callbacks.
  void CinemaEnd(int cid);
  void CinemaFrameChoose(int cid, int fid);
  void CinemaTalk(int cid, int fid, int talkidx);

  // The serial of ac's current command, for the waits it starts.
  unsigned currentSerial(const ActionCinema* ac) const;
  // Runs `work` once every command queued now (and whatever they queue) has run.
  void afterSteps(std::function<void()> work);

  // Forgets every running cut-scene and listener (tests and a new scene).
  static void resetForTests();

 private:
  struct Running {
    engine::Ref<ActionCinema> cinema;
    int index = 0;
    unsigned serial = 0;  // grows with every command started, so stale waits can be told apart
    long long frame = -1;
    int stepsThisFrame = 0;
  };
  struct Step {
    engine::Ref<ActionCinema> cinema;
    int index;
  };

  Running* find(const ActionCinema* ac);
  void queue(ActionCinema* ac, int idx);
  void pump();
  void run(ActionCinema* ac, int idx);
  void finish(ActionCinema* ac);
  bool countStep(Running& r);
  ActionCinema* boundTo(int cid);
  void continueFromDialogue(ActionCinema* ac, int idx);

  ActionCinemaComplete m_finishedCallback;
  engine::Ref<engine::GameObject> m_roleObject;
  bool m_cheackCinmaEnd = false;
  std::vector<Running> mCurActivedCinema;  // with the current index of each, in start order
  std::map<int, engine::Ref<ActionCinema>> mActionBindCinema;
  std::deque<Step> m_steps;
  std::deque<std::function<void()>> m_afterSteps;
  bool m_pumping = false;
};
