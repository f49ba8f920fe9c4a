#pragma once
// A countdown in seconds of frame time: started, it counts up to its duration, then calls its
// finish and end listeners, and may start over. The creator and whatever advances it (the game
// clock, or a world object's own step) share it by pointer.
#include <any>
#include <memory>

#include "framework/core/event.hpp"

class TimeCounter {
 public:
  enum Time_State {
    Time_State_none = -1,
    Time_State_start = 1,
    Time_State_run = 2,
    Time_State_end = 3,
    Time_State_max = 4,
  };

  using OnCounterStart = vorn::Event<>;
  using OnCounterFinish = vorn::Event<>;
  using OnCounterFinishWithParam = vorn::Event<const std::any&>;
  using OnCounterEnd = vorn::Event<TimeCounter&>;

  // A game-time counter runs half its delta: ten game-time units are five seconds of play.
  explicit TimeCounter(float delta, bool isGameTime = false);

  // Starts, or starts over: the first update after this calls the start listeners.
  void Start();
  // One step of dt seconds.
  void updateTime(float dt);
  // 0 at the start, 1 or more once the duration is reached.
  float getPregress() const { return mTime / mDelta; }
  Time_State getState() const { return mState; }
  bool Loop() const { return mIsLoop; }
  void Loop(bool loop) { mIsLoop = loop; }

  float mTime = 0;
  float mDelta = 0;
  std::any mParam;
  Time_State mState = Time_State_none;
  OnCounterStart mStartCallback;
  OnCounterFinish mFinishCallBack;
  OnCounterFinishWithParam mFinishWitParam;
  OnCounterEnd mEndCallBack;
  bool mIsLoop = false;
};

using TimeCounterRef = std::shared_ptr<TimeCounter>;
