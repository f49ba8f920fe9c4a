#include "framework/core/global.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/random.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/server_date.hpp"

namespace vorn {
namespace {

namespace culture = Common::culture;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t secondsOf(const DateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::string twoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

const DateTime kNoServerDate{2000, 1, 1};

}  // namespace

std::string Global::GetTime(float time) {
  const int64_t hours = static_cast<int64_t>(std::floor(time / 3600.0));
  const int64_t minutes = static_cast<int64_t>(std::floor(time / 60.0 - hours * 60.0));
  const int64_t seconds = static_cast<int64_t>(std::floor(time - minutes * 60.0 - hours * 3600.0));
  return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

void Global::timeCallBack(int stage, const std::string& data) {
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
  dailySignInit();
}

void Global::dailySignInit() {
  if (m_serverTime.year == 2000) return;
  if (secondsOf(m_serverTime) - secondsOf(lastGetDailySignTime) <= 0) return;
  if (m_serverTime.day == lastGetDailySignTime.day && m_serverTime.month == lastGetDailySignTime.month) return;
  if (!getDailyReward) return;
  dailySignNum += 1;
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
  for (int id = 0; id < static_cast<int>(table.size()); ++id) {
    const Common::DailySignData* record = table.find(id);
    if (!record) continue;
    if (record->m_groupType >= Common::type_first && record->m_groupType <= Common::type_third)
      pools[record->m_groupType].push_back(record->m_id);
  }
  dailyRewardIds.clear();
  for (Common::DailySignType group : THIRD_WEEK_DATA) {
    auto& pool = pools[group];
    if (pool.empty()) {
      // A table too small for a random week: the week is left shorter rather than repeating ids.
      engine::log::error("daily sign-in: no reward left in group ", static_cast<int>(group));
      continue;
    }
    size_t at = static_cast<size_t>(engine::random::range(0, static_cast<int>(pool.size()) - 1));
    int id = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    if (!dailyRewardIds.empty()) dailyRewardIds += ",";
    dailyRewardIds += culture::formatInt(id);
  }
}

std::vector<int> Global::currentWeek() {
  if (dailySignRound == 0) return FIRST_WEEK_DATA;
  if (dailySignRound == 1) return SECOND_WEEK_DATA;
  std::vector<int> ids;
  size_t start = 0;
  while (start < dailyRewardIds.size()) {
    size_t comma = dailyRewardIds.find(',', start);
    if (comma == std::string::npos) comma = dailyRewardIds.size();
    if (auto v = culture::parseInt(std::string_view(dailyRewardIds).substr(start, comma - start))) ids.push_back(*v);
    start = comma + 1;
  }
  return ids;
}

void Global::setPaths(const std::string& writableDir, const std::string& streamingAssetsDir) {
  mWritePath = writableDir + "/";
  for (size_t i = 0; i < mSavePath.size(); ++i) {
    mSavePath[i] = mWritePath + std::to_string(i) + "/";
    std::error_code ec;
    std::filesystem::create_directories(mSavePath[i], ec);
    if (ec) engine::log::error("cannot create the save slot ", mSavePath[i], ": ", ec.message());
  }
  StreamingAssetsPath = streamingAssetsDir + "/";
}

void Global::writeDailySignPreferences() {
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
