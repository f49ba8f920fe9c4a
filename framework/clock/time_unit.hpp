#pragma once
// The game clock: game seconds since 00:00 of day 1, moved on by 60 for every second of frame
// time while not paused, with hourly and time-of-day listeners. It also runs every registered
// TimeCounter, paused or not. One lives on its own object for the whole process.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/call_identity.hpp"
#include "framework/core/event.hpp"
#include "framework/core/singleton.hpp"
#include "framework/clock/time_counter.hpp"

class BinaryFileReader;
class BinaryFileWriter;

class TimeUnit : public vorn::Singleton<TimeUnit> {
 public:
  // The clock value: whole game seconds from 00:00 of day 1.
  struct mTime {
    int AllTime = 0;
  };

  // A listener known by its identity (the target together with its operation, or an owner and
  // a tag), so that it can be listed once and removed again.
  struct timeEvent {
    vorn::CallIdentity identity;
    std::function<void()> call;

    template <class C>
    static timeEvent of(C* target, void (C::*op)()) {
      return {vorn::CallIdentity::of(target, op), [target, op] { (target->*op)(); }};
    }
    static timeEvent of(const void* owner, int tag, std::function<void()> fn) {
      return {vorn::CallIdentity::of(owner, tag), std::move(fn)};
    }
    bool operator==(const timeEvent& other) const { return identity == other.identity; }
  };

  // Makes the clock's own object "timeObject" with the clock paused; play resumes it. The
  // start-up loading calls this through its time-object hook.
  static TimeUnit* createTimeObject();

  static constexpr int kNewGameTime = 21000;  // 05:50 of day 1
  static constexpr int kSecondsPerStep = 60;
  static constexpr int kSecondsPerDay = 86400;

  static mTime GameTime;

  void PauseGameTime() { m_IsGameTimePause = true; }
  void resumeGameTime() { m_IsGameTimePause = false; }
  bool isGameTimePaused() const { return m_IsGameTimePause; }

  // Returns the token that takes the listener back (a listener on a map goes with the map).
  int addTimeStartListener(std::function<void()> listener) { return m_timeStartEvent.add(std::move(listener)); }
  void removeTimeStartListener(int token) { m_timeStartEvent.remove(token); }
  void addPerDayEvents(int time, timeEvent te);
  void removePerDayEvents(int time, const timeEvent& te);
  void addHourEvent(timeEvent te);
  void removeHourEvent(const timeEvent& te);
  // Registers and restarts the counter (a counter registered twice runs twice per frame).
  void addTimeCount(const TimeCounterRef& tc);
  bool hasTimeCount(const TimeCounterRef& tc) const;
  // Queued: the counter stays registered, and keeps running, until the end of the frame.
  void removeTimeCount(const TimeCounterRef& tc);

  static int getHour();
  // "hh:mm" and " AM", or " PM" after 12 o'clock; the hour stays in its 0-23 form (the game's
  // own clock text, which the day-and-night control reads).
  static std::string getShowTime();
  // The same text addNum hours later (wrapped once past midnight).
  static std::string getShowTime(int addNum);
  // The clock as the player reads it, a real 12-hour clock, addNum hours later (wrapped once):
  // "5:50 AM", "12:30 PM" at noon, "1:05 PM", "12:00 AM" at midnight.
  static std::string getClockForPlayer(int addNum = 0);
  // Daytime: 06:00 to 17:59.
  static bool getIsAm();
  static int getSurviverDay();
  // Jumps the clock; no listener hears of the hours jumped over.
  static void addTime(int time);
  // A new game's clock; tells the time-start listeners.
  static void init();
  static void saveToFile(BinaryFileWriter& writer);
  static void loadFromFile(BinaryFileReader& reader);
  // Sets the clock to a loaded value and tells the time-start listeners.
  static void setGameTime(int allTime);

  size_t timeCountSize() const { return m_timeCountEvents.size(); }
  // Hourly, time-of-day and time-start listeners together.
  size_t listenerCount() const;

 protected:
  void awake() override;
  void update() override;
  void lateUpdate() override;

 private:
  static void raiseTimeStart();
  void clockStep(float dt);
  void runCounters(float dt);

  std::map<int, std::vector<timeEvent>> m_perDayEvents;
  std::vector<timeEvent> m_preHourEvents;
  std::vector<TimeCounterRef> m_timeCountEvents;
  std::vector<TimeCounterRef> m_timeCountEventRemovedPool;
  float m_timeCout = 0;
  vorn::Event<> m_timeStartEvent;
  bool m_IsGameTimePause = false;
  float m_perMinValue = 1.0f;
};
