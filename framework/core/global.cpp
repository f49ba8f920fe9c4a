/*
 * Turns the time server's reply into a position in the daily sign-in, a week and a day from 0 to
 * 6, and finds the rewards that belong to it. A good reply stores the date, moves the position on
 * if a new day allows it, and then announces the change. The stored state has to be read before
 * the reply arrives, because the step compares the new date with the last one paid. All of it is
 * static state shared with the callers.
 */
#include "framework/core/global.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/random.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/server_date.hpp"

namespace vorn {
namespace {

namespace culture = Common::culture;

std::string twoDigits(int64_t v) {
  // The longest 64-bit number takes 20 characters with its sign, so 24 bytes also hold the
  // terminator.
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

// Stands for "no date yet". hasServerDate compares the year alone, so a date anywhere in 2000
// counts as none.
const DateTime kNoServerDate{2000, 1, 1};
constexpr size_t kDaysInWeek = 7;

// The drawn week as the store holds it: seven ids of the sign-in table joined by ",".
std::optional<std::vector<int>> readDrawnWeek(const std::string& text, std::string& why) {
  std::vector<int> ids;
  size_t start = 0;
  // The last part has no comma and ends at the text's end, which puts start one past the size and
  // stops the loop. For "3,5" start goes 0, 2, 4 against a size of 3.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string_view part = std::string_view(text).substr(start, comma - start);
    const std::optional<int> id = culture::parseInt(part);
    // The comma operator fills why first; the value returned is nullopt.
    if (!id) return why = "has the unreadable part '" + std::string(part) + "'", std::nullopt;
    if (!Common::GameData::m_dailySignData.contains(*id))
      return why = "names the reward " + culture::formatInt(*id) + ", which the sign-in table lacks", std::nullopt;
    ids.push_back(*id);
    start = comma + 1;
  }
  if (ids.size() != kDaysInWeek) return why = "holds " + culture::formatInt(int64_t(ids.size())) + " days, not 7", std::nullopt;
  return ids;
}

std::string dayText(const DateTime& t) {
  auto two = [](int v) { return (v < 10 ? "0" : "") + culture::formatInt(v); };
  return culture::formatInt(t.year) + "-" + two(t.month) + "-" + two(t.day);
}

}  // namespace

std::string Global::GetTime(float time) {
  // Each unit is what remains after the larger ones: 3725 seconds give 1 hour, 62 - 60 = 2 minutes
  // and 5 seconds, "01:02:05". Hours do not wrap at a day, so 360000 gives "100:00:00".
  const int64_t hours = static_cast<int64_t>(std::floor(time / 3600.0));
  const int64_t minutes = static_cast<int64_t>(std::floor(time / 60.0 - hours * 60.0));
  const int64_t seconds = static_cast<int64_t>(std::floor(time - minutes * 60.0 - hours * 3600.0));
  return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

void Global::timeCallBack(int stage, const std::string& data) {
  // A failed request also forgets a date taken earlier, which blocks the sign-in until a good
  // reply comes. An unreadable reply below leaves the earlier date in place.
  if (stage != 1) {
    m_serverTime = kNoServerDate;
    return;
  }
  std::string error;
  const std::optional<DateTime> date = parseServerDate(data, error);
  if (!date) {
    engine::log::error(error);
    return;
  }
  m_serverTime = *date;
  // Runs before the broadcast, so that listeners redraw from the new position.
  dailySignInit();
  engine::log::info("server date ", dayText(m_serverTime), " taken: sign-in week ", dailySignRound, ", day ",
                    dailySignNum, getDailyReward ? ", taken" : ", waiting");
  // The reply may come while play runs: the red dots and an open sign-in panel redraw.
  BroadcastCenter::BoradCast(Common::GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT, nullptr);
}

bool Global::hasServerDate() { return m_serverTime.year != kNoServerDate.year; }

void Global::dailySignInit() {
  if (!hasServerDate()) return;
  if (culture::secondsOf(m_serverTime) - culture::secondsOf(lastGetDailySignTime) <= 0) return;
  if (m_serverTime.day == lastGetDailySignTime.day && m_serverTime.month == lastGetDailySignTime.month) return;
  // An untaken reward holds the position, so missed days cost nothing. The step is one day however
  // many have passed.
  if (!getDailyReward) return;
  dailySignNum += 1;
  // From round 0, day 6, the next step gives round 1, day 0, the second fixed week. The step after
  // that week's day 6 gives round 2 and draws a week, as does each later round.
  if (dailySignNum > 6) {
    dailySignRound += 1;
    dailySignNum = 0;
    if (dailySignRound > 1) initDailySign();
  }
  getDailyReward = false;
}

void Global::initDailySign() {
  std::vector<int> pools[3];
  const auto& table = Common::GameData::m_dailySignData;
  // Ids are tried from 0 to the record count minus 1, so the table should number its rewards
  // without gaps. A gap is skipped, and an id at or above the count is not drawn.
  for (int id = 0; id < static_cast<int>(table.size()); ++id) {
    const Common::DailySignData* record = table.find(id);
    if (!record) continue;
    if (record->m_groupType >= Common::type_first && record->m_groupType <= Common::type_third)
      pools[record->m_groupType].push_back(record->m_id);
  }
  dailyRewardIds.clear();
  // A full week takes five rewards of the first group and one of each other group. A shorter one
  // is refused by readDrawnWeek, and currentWeek then offers the first week.
  for (Common::DailySignType group : THIRD_WEEK_DATA) {
    auto& pool = pools[group];
    if (pool.empty()) {
      // A table too small for a random week: the week is left shorter rather than repeating ids.
      engine::log::error("daily sign-in: no reward left in group ", static_cast<int>(group));
      continue;
    }
    size_t at = static_cast<size_t>(engine::random::range(0, static_cast<int>(pool.size()) - 1));
    int id = pool[at];
    // Taking the reward out of its pool keeps it from being drawn again this week.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    if (!dailyRewardIds.empty()) dailyRewardIds += ",";
    dailyRewardIds += culture::formatInt(id);
  }
}

std::vector<int> Global::currentWeek() {
  if (dailySignRound == 0) return FIRST_WEEK_DATA;
  if (dailySignRound == 1) return SECOND_WEEK_DATA;
  std::string why;
  if (auto drawn = readDrawnWeek(dailyRewardIds, why)) return *drawn;
  // Said once for each damaged text, not at every redraw of the panel.
  static std::string told;
  if (told != dailyRewardIds) {
    told = dailyRewardIds;
    engine::log::error("daily sign-in: the drawn week '", dailyRewardIds, "' ", why, "; the first week's rewards are offered");
  }
  return FIRST_WEEK_DATA;
}

void Global::setPaths(const std::string& writableDir, const std::string& streamingAssetsDir) {
  mWritePath = writableDir + "/";
  for (size_t i = 0; i < mSavePath.size(); ++i) {
    mSavePath[i] = mWritePath + std::to_string(i) + "/";
    // The error_code form reports failure without throwing, so one slot that cannot be made does
    // not stop the others or the streaming path from being set.
    std::error_code ec;
    std::filesystem::create_directories(mSavePath[i], ec);
    if (ec) engine::log::error("cannot create the save slot ", mSavePath[i], ": ", ec.message());
  }
  StreamingAssetsPath = streamingAssetsDir + "/";
}

void Global::writeDailySignPreferences() {
  // Whoever changes the sign-in state has to set the flag, or the change is not stored here.
  if (!needSaveDailySign) return;
  needSaveDailySign = false;
  engine::preferences::setInt("dailySignRound", dailySignRound);
  engine::preferences::setInt("dailySignNum", dailySignNum);
  engine::preferences::setInt("getDailyReward", getDailyReward ? 1 : 0);
  engine::preferences::setString("dailyRewardIds", dailyRewardIds);
  engine::preferences::setString("lastGetDailySignTime", culture::formatGeneralDate(lastGetDailySignTime));
}

void Global::readDailySignPreferences() {
  dailySignRound = engine::preferences::getInt("dailySignRound", 0);
  dailySignNum = engine::preferences::getInt("dailySignNum", 0);
  // The round has no upper limit, because every round above 1 uses the drawn week. Only the
  // position is reset; the reward flag, drawn ids and date are still read from the store.
  if (dailySignRound < 0 || dailySignNum < 0 || dailySignNum > 6) {
    // The position indexes the seven days of a week: a damaged store starts the first week over.
    engine::log::error("stored daily sign-in state ", dailySignRound, "/", dailySignNum, " is out of range; starting over");
    dailySignRound = 0;
    dailySignNum = 0;
  }
  getDailyReward = engine::preferences::getInt("getDailyReward", 0) == 1;
  dailyRewardIds = engine::preferences::getString("dailyRewardIds", "");
  const std::string stored = engine::preferences::getString("lastGetDailySignTime", culture::formatGeneralDate(kNoServerDate));
  if (auto date = culture::parseGeneralDate(stored)) {
    lastGetDailySignTime = *date;
  } else {
    engine::log::error("stored lastGetDailySignTime '", stored, "' is unreadable; using ", culture::formatGeneralDate(kNoServerDate));
    lastGetDailySignTime = kNoServerDate;
  }
}

}  // namespace vorn
