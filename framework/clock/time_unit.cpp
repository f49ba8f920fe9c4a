/*
 * Runs the game clock and the counters that depend on frame time. The time of day is derived from
 * the static GameTime.AllTime, a count of seconds that clockStep raises in fixed steps, calling
 * hourly listeners and then those due at that second of the day. update moves the clock before the
 * counters, and lateUpdate takes out the counters marked for removal. New games and loaded ones
 * both set the time through setGameTime, which tells the start listeners.
 */
#include "framework/clock/time_unit.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "framework/services/binary_file_reader.hpp"
#include "framework/services/binary_file_writer.hpp"

namespace {

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string clockText(int hour, int minute) {
  return twoDigits(hour) + ":" + twoDigits(minute) + (hour > 12 ? " PM" : " AM");
}

// What a watch shows: noon is "12:30 PM", midnight "12:30 AM", the afternoon "1:05 PM".
std::string twelveHourText(int hour, int minute) {
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(shown) + ":" + twoDigits(minute) + (hour >= 12 ? " PM" : " AM");
}

// Wraps round midnight once: 22 plus 5 gives 3. addNum should lie between 0 and 24 for the result
// to be an hour of the day.
int hourAhead(int addNum) {
  int hour = TimeUnit::getHour() + addNum;
  if (hour >= 24) hour -= 24;
  return hour;
}

int secondOfDay() { return TimeUnit::GameTime.AllTime % TimeUnit::kSecondsPerDay; }
// At 3725 seconds into the day, 125 are left over from the hour, which makes minute 2.
int minuteOfHour() { return secondOfDay() % 3600 / 60; }

}  // namespace

TimeUnit::mTime TimeUnit::GameTime;

TimeUnit* TimeUnit::createTimeObject() {
  auto* clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  // The new clock starts out paused, so its owner has to set game time going.
  clock->PauseGameTime();
  return clock;
}

void TimeUnit::awake() {
  Singleton::awake();
  // Only the instance stays; a second clock has already asked for its object to go.
  if (s_Instance() == this) scene().keepAcrossScenes(gameObject());
}

void TimeUnit::update() {
  const float dt = engine::Time::deltaTime();
  clockStep(dt);
  // Counters get the frame time even while game time is paused, since the pause is checked in
  // clockStep alone.
  runCounters(dt);
}

// Removal waits until here so that callbacks can ask for it while runCounters walks the list by
// index; erasing there would shift the entries and skip one. Counters no longer in the list are
// ignored.
void TimeUnit::lateUpdate() {
  for (const auto& tc : m_timeCountEventRemovedPool) {
    auto it = std::find(m_timeCountEvents.begin(), m_timeCountEvents.end(), tc);
    if (it != m_timeCountEvents.end()) m_timeCountEvents.erase(it);
  }
  m_timeCountEventRemovedPool.clear();
}

void TimeUnit::clockStep(float dt) {
  if (m_IsGameTimePause) return;
  m_timeCout += dt;
  // At most one step is made per frame. With m_perMinValue at 1 and 2.5 gathered, this frame steps
  // once and leaves 1.5 for the next ones.
  if (m_timeCout < m_perMinValue) return;
  const int old = GameTime.AllTime;
  GameTime.AllTime += kSecondsPerStep;
  // The remainder carries over, so a long frame delays steps instead of losing them.
  m_timeCout = std::max(0.0f, m_timeCout - m_perMinValue);
  // Whole hours are compared, so going from 7190 to 7250 counts as a new hour, 1 becoming 2.
  if (GameTime.AllTime / 3600 != old / 3600) {
    // Listeners may add or remove hourly listeners; the list is read afresh each time.
    for (size_t i = 0; i < m_preHourEvents.size(); ++i) {
      // Copied so that a listener which removes itself does not destroy the function being run.
      auto call = m_preHourEvents[i].call;
      if (call) call();
    }
  }
  // A listener may change the table, so the matching listeners are copied before the calls.
  auto due = m_perDayEvents.find(secondOfDay());
  if (due == m_perDayEvents.end()) return;
  const std::vector<timeEvent> listeners = due->second;
  for (const auto& te : listeners)
    if (te.call) te.call();
}

void TimeUnit::runCounters(float dt) {
  // Counters registered by a callback run in the same pass.
  for (size_t i = 0; i < m_timeCountEvents.size(); ++i) {
    // A copy of the pointer, because a callback that adds a counter may move the vector's storage
    // during the update.
    TimeCounterRef tc = m_timeCountEvents[i];
    tc->updateTime(dt);
    if (tc->getState() == TimeCounter::Time_State_end) removeTimeCount(tc);
  }
}

// Equal listeners may be added more than once here, and removePerDayEvents takes out one at a
// time; addHourEvent ignores an equal one.
void TimeUnit::addPerDayEvents(int time, timeEvent te) { m_perDayEvents[time].push_back(std::move(te)); }

void TimeUnit::removePerDayEvents(int time, const timeEvent& te) {
  auto it = m_perDayEvents.find(time);
  if (it == m_perDayEvents.end()) return;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), te);
  if (found != list.end()) list.erase(found);
}

void TimeUnit::addHourEvent(timeEvent te) {
  if (std::find(m_preHourEvents.begin(), m_preHourEvents.end(), te) == m_preHourEvents.end())
    m_preHourEvents.push_back(std::move(te));
}

void TimeUnit::removeHourEvent(const timeEvent& te) {
  auto found = std::find(m_preHourEvents.begin(), m_preHourEvents.end(), te);
  if (found != m_preHourEvents.end()) m_preHourEvents.erase(found);
}

void TimeUnit::addTimeCount(const TimeCounterRef& tc) {
  m_timeCountEvents.push_back(tc);
  // Adding starts the counter from zero, even if it was partly run before.
  tc->Start();
}

// A counter marked for removal still counts as present until lateUpdate.
bool TimeUnit::hasTimeCount(const TimeCounterRef& tc) const {
  return std::find(m_timeCountEvents.begin(), m_timeCountEvents.end(), tc) != m_timeCountEvents.end();
}

void TimeUnit::removeTimeCount(const TimeCounterRef& tc) { m_timeCountEventRemovedPool.push_back(tc); }

// Counts hourly, start and daily listeners; the time counters are not included.
size_t TimeUnit::listenerCount() const {
  size_t count = m_preHourEvents.size() + m_timeStartEvent.size();
  for (const auto& [time, listeners] : m_perDayEvents) count += listeners.size();
  return count;
}

int TimeUnit::getHour() { return secondOfDay() / 3600; }

std::string TimeUnit::getShowTime() { return clockText(getHour(), minuteOfHour()); }

std::string TimeUnit::getShowTime(int addNum) { return clockText(hourAhead(addNum), minuteOfHour()); }

std::string TimeUnit::getClockForPlayer(int addNum) { return twelveHourText(hourAhead(addNum), minuteOfHour()); }

bool TimeUnit::getIsAm() {
  const int hour = getHour();
  // True from 6:00 up to 17:59, so it tells day from night rather than morning from afternoon.
  return hour >= 6 && hour <= 17;
}

// Days count from 1: the first day lasts until AllTime reaches kSecondsPerDay.
int TimeUnit::getSurviverDay() { return GameTime.AllTime / kSecondsPerDay + 1; }

// Jumps without calling listeners: clockStep compares the hour before and after its own step, so
// hours skipped here are not made up for.
void TimeUnit::addTime(int time) { GameTime.AllTime += time; }

void TimeUnit::init() { setGameTime(kNewGameTime); }

void TimeUnit::saveToFile(BinaryFileWriter& writer) { writer.writeInt32(GameTime.AllTime); }

void TimeUnit::loadFromFile(BinaryFileReader& reader) { setGameTime(reader.readInt32()); }

void TimeUnit::setGameTime(int allTime) {
  GameTime.AllTime = allTime;
  // Raised after the time is set, so that listeners read the new value. Without a clock instance
  // the time is still set, but nobody is told.
  raiseTimeStart();
}

void TimeUnit::raiseTimeStart() {
  if (TimeUnit* clock = s_Instance()) clock->m_timeStartEvent.invoke();
}
