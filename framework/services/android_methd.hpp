#pragma once
// The game's calls into its host activity (com.harrowdeep.game.MainActivity). No game step uses
// them; they are the game's side of the host's interface, and on this build the host is the
// stand-in that logs each call.
#include <string>

class androidMethd {
 public:
  // Through the current activity.
  static void onEvent(const std::string& key, const std::string& param);
  static void EventLevel(int level);
  static void onUse(const std::string& items, int num);
  static void onTdReward(const std::string& describ, int num);
  static void onMissionBegin(const std::string& levelid);
  static void onMissionSuccess(const std::string& level);
  static void onMissionFaild(const std::string& level, const std::string& type);
  // Through the activity's "sContext".
  static void showMobileToast(const std::string& str);
  static void Rate();
  static void toWeb(const std::string& url);
  static void showProgress();
  static void DisProgress();
  static bool isAdsReady(const std::string& platom);
  static void showVideoAsd(const std::string& platom);
  static void showExitGameDialog();
  static void moreGame();
  static void toGooglePlay(const std::string& pkg);
  static bool isInstallGame(const std::string& package);
};
