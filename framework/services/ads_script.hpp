#pragma once
// The game's side of the ad network: rewarded videos for the main shop (watched to the end, one
// earns a reward), interstitials, and show and click counts per network kept in the preference
// "adsLimit".
//
// One rewarded-video attempt is reported exactly once to the listeners of mVideoCallback:
// success when both the rewarded and the closed event have come (in either order), failure when
// no video was available, the show failed, or the video was closed and no reward followed
// within kRewardGraceSeconds.
#include <map>
#include <string>
#include <vector>

#include "framework/core/event.hpp"

class AdsScript {
 public:
  // The listeners told how an attempt ended: (watched, the network that reported it).
  using VideoComplete = vorn::Event<bool, const std::string&>;

  // How long a closed video may wait for its reward (some networks report it after the close).
  static constexpr double kRewardGraceSeconds = 2.0;

  static inline VideoComplete mVideoCallback;
  static inline std::vector<std::string> mVedioList;
  static inline std::vector<std::string> mInstlList;
  static inline std::map<std::string, std::string> mLimitVideo;
  static inline std::map<std::string, std::string> mLimitInstersitil;
  static inline bool m_hasVideo = false;
  static inline bool isgetreward = false;
  static inline bool isclose = false;
  static inline std::map<std::string, int> mVideoClickNum;
  static inline std::map<std::string, int> mVideoShowNum;
  static inline std::map<std::string, int> mInterstitalShowNum;
  static inline std::map<std::string, int> mInterstitalClickNum;

  // Hears the network's events and loads the first rewarded video.
  static void initAds();
  // Shows a rewarded video, or reports failure at once; the listener must be added first.
  static void RequestVideo(const std::string& platom);
  static bool canplayVideo();
  static void RequestInterstitial();
  static void clearAdsClickNum();
  static void ParserCustomConfig(int state, const std::string& data);

  static int getVideoClickNum(const std::string& platom);
  static int getVideoShowNum(const std::string& platom);
  static int getInsterstitalClickNum(const std::string& platom);
  static int getInsterstitalShowNum(const std::string& platom);
  static int getLimitVideoShow(const std::string& platom);
  static int getLimitVideoClick(const std::string& platom);
  static int getLimitInsterstitalShow(const std::string& platom);
  static int getLimitInsterstitalClick(const std::string& platom);

  // Counts down the wait for a late reward; the frame calls it once initAds has run.
  static void update(double realSeconds);
  // Back to the state of a fresh process (tests).
  static void reset();

 private:
  static void report(bool success);
  static void onRewarded();
  static void onClosed();
  static void onShowFailed(const std::string& error);
  static void onUnavailable();
  static void count(std::map<std::string, int>& counts, const std::string& platom);
  static void saveLimit();

  static inline bool s_reported = true;  // the current attempt has been reported (or none runs)
  static inline double s_rewardWait = -1;  // seconds left for a late reward; below 0 none awaited
};
