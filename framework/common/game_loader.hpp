#pragma once
// Start-up: loads every static table into GameData once per process, with one reader per table.
// A shipped table that breaks its reader's rules stops the loading; the error (file, element,
// attribute) stays readable through fatalError() so the program can show it instead of playing
// on half-filled tables.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/data_error.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/res_location.hpp"

namespace engine {
class Component;
}

namespace vorn::Common {

class GameLoader {
 public:
  // Loads everything, in the start-up order. Errors are logged; a fatal one ends the loading.
  static void initData();
  // Every table of GameData from the resources, in the start-up order; throws DataLoadError.
  static void loadTables();
  // The table error that stopped initData, if any.
  static const std::optional<DataError>& fatalError() { return s_fatalError; }

  // The once-per-process work of the main camera's wake: fixes number and date formatting,
  // then (first wake only) initData, the sign-in preferences and the server-date request,
  // which runs as a routine of `camera`. False when a table broke: the camera's own binding
  // and the title screen must not follow, the error screen must.
  static bool onCameraWake(engine::Component& camera);

  // Each reader adds to `dic`; a missing resource adds nothing. They throw DataLoadError.
  static void ParserMsg(TextTable& dic, std::string_view path, vorn::res_Location ltype);
  static void ParserAllLanguageMsg(std::vector<TextTable>& arrdata, std::string_view path);
  static void ParserMaterials(MaterialTable& dic, std::string_view str);
  static void ParserShopItem(ShopTable& dic);
  static void ParserMapMsg(MapDesTable& dic, vorn::res_Location res);
  static void ParserMonsterChatMsg(MonsterChatTable& dic, vorn::res_Location res);
  static void ParserDailySignData(DailySignTable& dic);
  static void ParserCinema(CinemaTable& dic);
  // Replaces `dic` by the task table "data/td.dt" of the streaming assets: an empty table (and
  // an error in the log) when the file is missing or empty; DataLoadError when it does not decode.
  static void loadTaskData(TaskTable& dic);
  // The workbench asset "ControlBenchData"; null when it is missing.
  static std::shared_ptr<ControlBenchData> loadControlBenchData();

  // Local time minus UTC, in milliseconds (negative west of Greenwich).
  static int64_t localOffsetMillis();

  // Build settings. Scheme and host of the time server ("" for none: no date is asked for);
  // the ad network's application key.
  static inline std::string s_serverTimeHost;
  static inline std::string s_adsAppKey = "5c1e8a2f";
  // Creates the scene object "timeObject" with the game clock, paused. Set by the clock's owner
  // (the world), which the framework cannot name.
  static inline std::function<void()> s_createTimeObject;

  // For tools and tests that start more than one process's worth of loading.
  static void resetForTests();

 private:
  static inline std::optional<DataError> s_fatalError;
};

}  // namespace vorn::Common
