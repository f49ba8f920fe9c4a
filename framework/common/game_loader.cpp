/*
 * Brings up the broadcasts, paths, static tables and ads in a fixed order, then asks a time server
 * for the date. The camera's wake enters through onCameraWake, whose first run calls initData;
 * that sets language and paths, calls loadTables and leaves before the ads when a table is broken.
 * Text tables pass through readResource, which hands a found text to its reader; the task table is
 * read as bytes instead. Language and paths are shared through Global, and s_fatalError tells
 * later wakes how the loading ended.
 */
#include "framework/common/game_loader.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "engine/host/ad_mediation.hpp"
#include "framework/common/cinema_check.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/task_table.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/ads_script.hpp"
#include "framework/services/http_utils.hpp"

namespace vorn::Common {
namespace {

// True for both Chinese languages, whereas the item and shop files are chosen by res_Location_ch
// alone.
bool chineseTexts() { return Global::m_curLanguage == res_Location_cht || Global::m_curLanguage == res_Location_ch; }

// A missing table is not an error of the data: the table stays empty and loading goes on.
template <class Reader>
void readResource(std::string_view path, Reader&& read) {
  std::optional<std::string> text = engine::resources::loadText(path);
  if (!text) {
    engine::log::warning("table ", path, " is missing; it stays empty");
    return;
  }
  // The reader runs before this returns, so the callers' lambdas may capture their locals by
  // reference.
  read(std::move(*text), std::string(path));
}

void registerBroadcasts() {
  // Pointers spare copies of the names. A broadcast added to GameData must be listed here too to
  // be registered at start-up.
  for (const std::string* name :
       {&GameData::BROADCAST_DistanceEvent, &GameData::BROADCAST_taskChanged, &GameData::BROADCAST_PlayerDataChanged,
        &GameData::BROADCAST_UIMessage, &GameData::BROADCAST_MapOpen, &GameData::BROADCAST_AttackEvent,
        &GameData::BROADCAST_addDialg, &GameData::BROADCAST_BuyEvent, &GameData::BROADCAST_CameraShake,
        &GameData::BROADCAST_BagSlotChange, &GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT}) {
    BroadcastCenter::registerBroadcast(*name);
  }
}

// The settings go in before init, and the first interstitial is requested after initAds. The key
// is read at this moment, so a build must set s_adsAppKey before initData.
void setUpAds() {
  auto& ads = engine::host::adMediation();
  ads.setSetting("is_deviceid_optout", "true");
  ads.setSetting("is_child_directed", "true");
  ads.clearRewardedVideoServerParameters();
  ads.setManualLoadRewardedVideo(true);
  ads.init(GameLoader::s_adsAppKey);
  AdsScript::initAds();
  AdsScript::RequestInterstitial();
}

void logCounts() {
  // A missing workbench asset leaves a null pointer, which is counted as 0 instead of being
  // followed.
  engine::log::info("tables: ", GameData::m_msg.size(), " texts, ", GameData::m_materialData.size(), " items, ",
                    GameData::m_cinemaData.size(), " cinemas, ", GameData::m_shopItemData.size(), " shop goods, ",
                    GameData::m_taskData.size(), " tasks, ", GameData::m_mapDesData.size(), " map descriptions, ",
                    GameData::m_monsterChat.size(), " monster speeches, ", GameData::m_dailySignData.size(),
                    " sign-in rewards, ",
                    GameData::m_controlBnechData ? GameData::m_controlBnechData->m_benches.size() : 0, " workbenches");
}

}  // namespace

// Needs the language and the streaming assets path in Global beforehand. The three message files
// fill one table, and a throw part-way leaves the tables read so far filled.
void GameLoader::loadTables() {
  for (const char* path : {"xmlData/msg", "xmlData/msg2", "xmlData/msgTask"})
    GameLoader::ParserMsg(GameData::m_msg, path, Global::m_curLanguage);
  GameLoader::ParserMaterials(GameData::m_materialData,
                              Global::m_curLanguage == res_Location_ch ? "xmlData/materials" : "xmlData/materials_en");
  GameLoader::ParserCinema(GameData::m_cinemaData);
  GameLoader::ParserShopItem(GameData::m_shopItemData);
  GameLoader::loadTaskData(GameData::m_taskData);
  GameLoader::ParserMapMsg(GameData::m_mapDesData, Global::m_curLanguage);
  GameLoader::ParserMonsterChatMsg(GameData::m_monsterChat, Global::m_curLanguage);
  GameLoader::ParserDailySignData(GameData::m_dailySignData);
  GameData::m_controlBnechData = GameLoader::loadControlBenchData();
}

void GameLoader::initData() {
  // Set before the work starts, so a wake after a failed load does not load again.
  Global::m_initRes = true;
  // Must come before loadTables, which picks the files by language; with this value the "_en" ones
  // are read.
  Global::m_curLanguage = res_Location_en;
  if (s_createTimeObject) {
    s_createTimeObject();
  } else {
    engine::log::warning("initData: no game clock is registered; \"timeObject\" is not made");
  }
  registerBroadcasts();
  // loadTaskData builds its path from Global::StreamingAssetsPath, so the paths come before the
  // tables.
  Global::setPaths(engine::paths::dataDir().string(), engine::paths::streamingAssetsDir().string());
  try {
    loadTables();
  } catch (const DataLoadError& e) {
    // Keeps a copy, since the exception ends with this handler. Other kinds of exception are not
    // caught here and leave initData.
    s_fatalError = e.error();
    engine::log::error("start-up stopped: ", e.what());
    return;
  }
  logCounts();
  setUpAds();
}

bool GameLoader::onCameraWake(engine::Component& camera) {
  culture::useInvariantProcessFormatting();
  // Later wakes load nothing and only repeat the outcome of the first.
  if (Global::m_initRes) return !s_fatalError;
  Global::m_initRes = true;
  initData();
  if (s_fatalError) return false;
  Global::readDailySignPreferences();
  if (s_serverTimeHost.empty()) {
    // Without a time server the date is not asked for at all: the sign-in waits for one.
    engine::log::info("server date: no time server is set (--time-server); the daily sign-in waits");
    return true;
  }
  HttpUtils::Query query{{"offsetMill", culture::formatInt(localOffsetMillis())}, {"retFormet", "YMD"}};
  // The answer comes later through timeCallBack, so the true returned below says nothing about the
  // date.
  camera.startCoroutine(HttpUtils::GET(s_serverTimeHost + "/FileServerTest/servlet/getServerTime", std::move(query),
                                       [](int state, const std::string& data) { Global::timeCallBack(state, data); }));
  return true;
}

void GameLoader::ParserMsg(TextTable& dic, std::string_view path, vorn::res_Location ltype) {
  readResource(path, [&](std::string text, const std::string& file) { readTextTable(dic, std::move(text), file, ltype); });
}

void GameLoader::ParserAllLanguageMsg(std::vector<TextTable>& arrdata, std::string_view path) {
  readResource(path, [&](std::string text, const std::string& file) { readTextTableAllLanguages(arrdata, std::move(text), file); });
}

void GameLoader::ParserMaterials(MaterialTable& dic, std::string_view str) {
  readResource(str, [&](std::string text, const std::string& file) { readMaterialTable(dic, std::move(text), file); });
}

void GameLoader::ParserShopItem(ShopTable& dic) {
  readResource(Global::m_curLanguage == res_Location_ch ? "xmlData/ShopItem" : "xmlData/ShopItem_en",
               [&](std::string text, const std::string& file) { readShopTable(dic, std::move(text), file); });
}

void GameLoader::ParserMapMsg(MapDesTable& dic, vorn::res_Location) {
  // One file serves every language, because its map and trader names are text keys.
  readResource("xmlData/mapdes", [&](std::string text, const std::string& file) { readMapDesTable(dic, std::move(text), file); });
}

void GameLoader::ParserMonsterChatMsg(MonsterChatTable& dic, vorn::res_Location) {
  readResource(chineseTexts() ? "xmlData/chatMsg" : "xmlData/chatMsg_en",
               [&](std::string text, const std::string& file) { readMonsterChatTable(dic, std::move(text), file); });
}

void GameLoader::ParserDailySignData(DailySignTable& dic) {
  readResource("xmlData/dailySign", [&](std::string text, const std::string& file) { readDailySignTable(dic, std::move(text), file); });
}

void GameLoader::ParserCinema(CinemaTable& dic) {
  readResource(chineseTexts() ? "xmlData/cinema" : "xmlData/cinema_en", [&](std::string text, const std::string& file) {
    readCinemaTable(dic, std::move(text), file);
    // A cinema whose frames lead nowhere would stop the dialogue view; it is left out, loudly.
    removeFaultyCinemas(dic, file);
  });
}

void GameLoader::loadTaskData(TaskTable& dic) {
  // The streaming assets are plain files on this build, so the read cannot hang: the wait for a
  // request that phones need has nothing to wait for here.
  const std::string path = Global::StreamingAssetsPath + "data/td.dt";
  std::optional<std::vector<unsigned char>> bytes = engine::resources::readBinaryFile(path);
  if (!bytes) {
    engine::log::error("loadTaskData: cannot read ", path);
    // Unlike the readers that add to dic, this one replaces it, so old tasks do not survive a
    // failed read.
    dic = TaskTable{};
    return;
  }
  if (bytes->empty()) {
    engine::log::error("loadTaskData: the data is empty: ", path);
    dic = TaskTable{};
    return;
  }
  // The new table is complete before it is assigned, so a decoding error leaves dic as it was.
  dic = readTaskTable(*bytes, "data/td.dt");
  engine::log::info("loadTaskData: loaded ", dic.size(), " tasks from td.dt");
}

// The callback that sets data is not reached for a missing asset, so the initial null is returned.
std::shared_ptr<ControlBenchData> GameLoader::loadControlBenchData() {
  std::shared_ptr<ControlBenchData> data;
  readResource("ControlBenchData",
               [&](std::string text, const std::string& file) { data = readControlBenchData(text, file); });
  return data;
}

int64_t GameLoader::localOffsetMillis() {
  using namespace std::chrono;
  // Local first, then UTC, as two readings of the clock.
  const auto localReading = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(localReading);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  // tm_gmtoff counts seconds east of UTC, daylight saving included: two hours ahead gives 7200 *
  // 1000 = 7200000.
  const int64_t localMillis = duration_cast<milliseconds>(localReading.time_since_epoch()).count() +
                              static_cast<int64_t>(parts.tm_gmtoff) * 1000;
  // Time passing between the two readings is taken off the offset, so 7200000 may come out as
  // 7199999.
  const int64_t utcMillis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return localMillis - utcMillis;
}

// Clearing m_initRes lets the next wake load again; the language, paths and registered broadcasts
// stay.
void GameLoader::resetForTests() {
  s_fatalError.reset();
  GameData::resetTables();
  Global::m_initRes = false;
}

}  // namespace vorn::Common
