/*
 * Moves a counter from start through run to end, calling listeners on the way.
 */
#include "framework/clock/time_counter.hpp"

TimeCounter::TimeCounter(float delta, bool isGameTime) : mDelta(isGameTime ? delta * 0.5f : delta) {}

void TimeCounter::Start() {
  mState = Time_State_start;
  mTime = 0;
}

void TimeCounter::updateTime(float dt) {
  if (mState == Time_State_start) {
    mStartCallback.invoke();
    mState = Time_State_run;
  }
  if (mState != Time_State_run) return;
  mTime += dt;
  if (mTime >= mDelta) {
    // Set before the calls, so that a listener's Start is not overwritten and the check below can
    // see it.
    mState = Time_State_end;
    mFinishCallBack.invoke();
    mFinishWitParam.invoke(mParam);
  }
  // A finish listener that restarted the counter skips the end step.
  if (mState != Time_State_end) return;
  mEndCallBack.invoke(*this);
  // Looping leaves the end state before updateTime returns, so TimeUnit does not remove the
  // counter.
  if (mIsLoop) {
    mState = Time_State_start;
    mTime = 0;
  }
}
