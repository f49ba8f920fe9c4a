#pragma once
// The ad-mediation service that shows rewarded videos and interstitials. On this build it is a
// stand-in: a "video" is a short placeholder overlay, after which the service raises the same
// events a real network would (rewarded, closed, show failed, unavailable, clicked), always on
// the main thread and from update(), never inside the call that asked for the show. How the
// next video ends, and whether loads find one, can be set (tests, scripted runs).
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::host {

enum class AdKind { RewardedVideo, Interstitial };

// How the next rewarded video ends when it runs its course.
enum class VideoOutcome {
  Watched,            // rewarded, then closed
  WatchedRewardLate,  // closed, then rewarded a frame later (some networks report in this order)
  ClosedEarly,        // closed without the reward
  ShowFailed,         // the show fails as it starts
};

struct AdMediationEvents {
  std::function<void()> rewardedVideoClosed;
  std::function<void()> rewardedVideoUnavailable;
  std::function<void(const std::string& error)> rewardedVideoShowFailed;
  std::function<void()> rewardedVideoRewarded;
  std::function<void()> rewardedVideoClicked;
  std::function<void()> interstitialClicked;
  std::function<void()> interstitialClosed;
};

// Draws the placeholder while an ad "plays"; it may read remainingSeconds() each frame and
// forward the player's click or close to clickShowing() / closeShowing().
class AdOverlay {
 public:
  virtual ~AdOverlay() = default;
  virtual void show(AdKind kind) = 0;
  virtual void hide() = 0;
};

class AdMediation {
 public:
  // The name under which the stand-in reports, as a real network reports its own.
  static constexpr const char* kNetwork = "localads";

  void setSetting(const std::string& key, const std::string& value);
  std::string setting(const std::string& key) const;
  void clearRewardedVideoServerParameters();
  void setManualLoadRewardedVideo(bool manual) { manualLoad_ = manual; }
  void init(const std::string& appKey);
  bool initialised() const { return initialised_; }
  void setEvents(AdMediationEvents events) { events_ = std::move(events); }

  // Looks for a video; when none is found (and one was found before) the unavailable event
  // follows.
  void loadRewardedVideo();
  bool isRewardedVideoAvailable() const { return videoReady_; }
  void showRewardedVideo();
  void loadInterstitial();
  void showInterstitial();

  // Runs shows and delivers events: once a frame, with real seconds (ads play while the game
  // is paused).
  void update(double realSeconds);
  bool showing() const { return showing_; }
  AdKind showingKind() const { return showingKind_; }
  double remainingSeconds() const { return showing_ ? remaining_ : 0.0; }
  // The player's hands on the overlay: a click, or closing it before the video has run.
  void clickShowing();
  void closeShowing();

  // Stand-in controls.
  void setOutcome(VideoOutcome outcome) { outcome_ = outcome; }
  void setFill(bool loadsFindAnAd) { fill_ = loadsFindAnAd; }
  void setShowSeconds(double seconds) { showSeconds_ = seconds; }
  void setOverlay(AdOverlay* overlay) { overlay_ = overlay; }
  // Back to the state of a fresh process (tests).
  void reset();

 private:
  void raiseNow(std::function<void()> event);
  void raiseNextFrame(std::function<void()> event);
  void beginShow(AdKind kind);
  void endShow();
  void finishVideo(bool ranItsCourse);

  struct Pending {
    long frame;
    std::function<void()> fire;
  };

  std::map<std::string, std::string> settings_;
  AdMediationEvents events_;
  AdOverlay* overlay_ = nullptr;
  bool manualLoad_ = false;
  bool initialised_ = false;
  bool videoReady_ = false;
  bool unavailableRaised_ = false;
  bool interstitialReady_ = false;
  bool showing_ = false;
  AdKind showingKind_ = AdKind::RewardedVideo;
  double remaining_ = 0;
  VideoOutcome outcome_ = VideoOutcome::Watched;
  bool fill_ = true;
  double showSeconds_ = 3.0;
  long frame_ = 0;
  std::vector<Pending> pending_;
};

AdMediation& adMediation();

}  // namespace engine::host
