#pragma once
// Process-wide constants and state of the game: the power and HP drain, the save paths, the
// language, the running mode, a few flags, the server date and the daily sign-in.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/daily_sign_data.hpp"
#include "framework/common/res_location.hpp"

enum Game_RuningMode {
  Game_RuningMode_none = -1,
  Game_RuningMode_Edit = 0,
  Game_RuningMode_Debug = 1,
  Game_RuningMode_Release = 2,
  Game_RuningMode_max = 3,
};

namespace vorn {

using Common::culture::DateTime;

class Global {
 public:
  static inline float m_pwoerCostPerRate = 4;
  static inline float m_noHealthCostPower = 6;
  static inline float m_powerRate = 30;
  static inline float m_hpCostPerRate = 10;
  static inline float m_hpRate = 15;

  static inline std::string mWritePath;
  static inline std::array<std::string, 3> mSavePath;
  static inline std::string mCurSavePath;
  static inline std::string StreamingAssetsPath;

  static inline bool m_initRes = false;
  static inline res_Location m_curLanguage = res_Location_en;
  static inline Game_RuningMode m_runingMode = Game_RuningMode_Release;
  static inline bool m_isInTeach = false;
  static inline bool m_isQuickBackHome = false;
  static inline engine::Color m_red{1, 0, 0, 1};
  static inline int WATCHAD_INTERVAL = 60;

  static inline DateTime m_serverTime{2000, 1, 1};
  static inline int dailySignRound = 0;
  static inline int dailySignNum = 0;
  static inline bool getDailyReward = false;
  static inline std::string dailyRewardIds;
  static inline DateTime lastGetDailySignTime{1, 1, 1};
  static inline bool needSaveDailySign = false;
  static inline const std::vector<int> FIRST_WEEK_DATA{0, 1, 2, 13, 4, 5, 15};
  static inline const std::vector<int> SECOND_WEEK_DATA{9, 6, 7, 14, 8, 10, 15};
  static inline const std::vector<Common::DailySignType> THIRD_WEEK_DATA{
      Common::type_first, Common::type_first, Common::type_first, Common::type_second,
      Common::type_first, Common::type_first, Common::type_third};

  // Texts written in the code come in pairs: languages 1 and 2 take the Chinese one.
  static bool chinese() { return m_curLanguage == res_Location_cht || m_curLanguage == res_Location_ch; }
  // Seconds as "hh:mm:ss" (at least two digits each).
  static std::string GetTime(float time);
  // The reply handler of the server-date request: stage 1 is success with the reply in data.
  static void timeCallBack(int stage, const std::string& data);
  static void dailySignInit();
  static void initDailySign();
  // A date has come from the time server: the sign-in may move on and pay out. Nothing is
  // ever paid on the local clock alone, which the player can set to any day.
  static bool hasServerDate();

  // The write path, the three slot directories (created when missing) and the streaming
  // assets path. The desktop build keeps its saves like the phone builds do, so these are set.
  static void setPaths(const std::string& writableDir, const std::string& streamingAssetsDir);
  // The reward week in use: the first, the second, or the drawn one. A drawn week that the
  // store damaged (an unreadable part, an id the sign-in table lacks, other than seven days)
  // gives the first week instead, logged once.
  static std::vector<int> currentWeek();
  // The five sign-in preferences, written when needSaveDailySign is set (then cleared).
  static void writeDailySignPreferences();
  // Reads them back at start-up; an unreadable date falls back to 2000-01-01 00:00:00.
  static void readDailySignPreferences();
};

}  // namespace vorn
