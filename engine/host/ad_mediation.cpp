/*
 * Simulates loading and showing ads, with the events that follow. A load sets a ready flag, a show
 * spends it and starts a countdown, and update() runs that countdown and delivers the queued
 * events. Handlers are looked up at delivery, not when the event is queued, so replacing them in
 * between affects events already waiting.
 */
#include "engine/host/ad_mediation.hpp"

#include "engine/core/log.hpp"

namespace engine::host {
namespace {

// Calls an event handler when one is registered.
template <class Handler, class... Args>
void fire(const Handler& handler, Args&&... args) {
  if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace

void AdMediation::setSetting(const std::string& key, const std::string& value) {
  log::info("ads: setting ", key, " = ", value);
  settings_[key] = value;
}

std::string AdMediation::setting(const std::string& key) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? std::string() : it->second;
}

void AdMediation::clearRewardedVideoServerParameters() { log::info("ads: rewarded-video server parameters cleared"); }

void AdMediation::init(const std::string& appKey) {
  log::info("ads: initialised with key ", appKey, manualLoad_ ? " (manual video loading)" : "");
  initialised_ = true;
}

void AdMediation::loadRewardedVideo() {
  if (!initialised_) log::warning("ads: video load before init");
  if (videoReady_) return;
  // Before init this comes out false, so an early load takes the same path as a failed one.
  videoReady_ = initialised_ && fill_;
  // Like a real network, it tells of a change of availability, not of every failed look: a game
  // that loads again on "unavailable" must not spin once a frame.
  if (videoReady_) {
    unavailableRaised_ = false;
    return;
  }
  // One event covers a run of failures: two failed loads, a successful one, a show and another
  // failed load raise it twice in all.
  if (unavailableRaised_) return;
  unavailableRaised_ = true;
  raiseNow([this] { fire(events_.rewardedVideoUnavailable); });
}

void AdMediation::showRewardedVideo() {
  if (showing_ || !videoReady_) {
    raiseNow([this] { fire(events_.rewardedVideoShowFailed, std::string("no video is ready to show")); });
    return;
  }
  // The video is spent before the outcome is looked at, so a failed show also needs a new load.
  videoReady_ = false;
  if (outcome_ == VideoOutcome::ShowFailed) {
    raiseNow([this] { fire(events_.rewardedVideoShowFailed, std::string("the video could not be shown")); });
    return;
  }
  beginShow(AdKind::RewardedVideo);
}

// A failed load raises no event here, and loading again with fill off drops an interstitial that
// was ready.
void AdMediation::loadInterstitial() { interstitialReady_ = initialised_ && fill_; }

void AdMediation::showInterstitial() {
  if (showing_ || !interstitialReady_) {
    log::info("ads: no interstitial ready");
    return;
  }
  interstitialReady_ = false;
  beginShow(AdKind::Interstitial);
}

void AdMediation::update(double realSeconds) {
  // Counting up first makes everything queued since the last update due now, while events raised
  // by a show ending below still go out in this same call.
  ++frame_;
  if (showing_) {
    remaining_ -= realSeconds;
    if (remaining_ <= 0) {
      if (showingKind_ == AdKind::RewardedVideo) {
        finishVideo(true);
      } else {
        endShow();
        raiseNow([this] { fire(events_.interstitialClosed); });
      }
    }
  }
  // Handlers may ask for more (a new load, a new show): deliver over a copy.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.frame > frame_) return false;
    due.push_back(std::move(p));
    return true;
  });
  // Whatever a handler raises here lands in pending_ and waits for the next update.
  for (auto& p : due) p.fire();
}

void AdMediation::clickShowing() {
  if (!showing_) return;
  if (showingKind_ == AdKind::RewardedVideo)
    raiseNow([this] { fire(events_.rewardedVideoClicked); });
  else
    raiseNow([this] { fire(events_.interstitialClicked); });
}

void AdMediation::closeShowing() {
  if (!showing_) return;
  if (showingKind_ == AdKind::RewardedVideo) {
    finishVideo(false);
  } else {
    endShow();
    raiseNow([this] { fire(events_.interstitialClosed); });
  }
}

// This also drops the settings, the registered handlers, the overlay pointer and undelivered
// events.
void AdMediation::reset() { *this = AdMediation(); }

void AdMediation::raiseNow(std::function<void()> event) { pending_.push_back({frame_, std::move(event)}); }

void AdMediation::raiseNextFrame(std::function<void()> event) { pending_.push_back({frame_ + 1, std::move(event)}); }

void AdMediation::beginShow(AdKind kind) {
  log::info("ads: showing a placeholder ", kind == AdKind::RewardedVideo ? "rewarded video" : "interstitial");
  showing_ = true;
  showingKind_ = kind;
  remaining_ = showSeconds_;
  if (overlay_) overlay_->show(kind);
}

void AdMediation::endShow() {
  showing_ = false;
  if (overlay_) overlay_->hide();
}

// The outcome is read as the show ends, so a change made while it plays still counts. A close by
// the player gives no reward whatever the outcome.
void AdMediation::finishVideo(bool ranItsCourse) {
  endShow();
  if (!ranItsCourse || outcome_ == VideoOutcome::ClosedEarly) {
    raiseNow([this] { fire(events_.rewardedVideoClosed); });
  } else if (outcome_ == VideoOutcome::WatchedRewardLate) {
    raiseNow([this] { fire(events_.rewardedVideoClosed); });
    // If the video ends in update 10, closed goes out in 10 and the reward, marked 11, in the
    // next.
    raiseNextFrame([this] { fire(events_.rewardedVideoRewarded); });
  } else {
    raiseNow([this] { fire(events_.rewardedVideoRewarded); });
    raiseNow([this] { fire(events_.rewardedVideoClosed); });
  }
}

AdMediation& adMediation() {
  static AdMediation instance;
  return instance;
}

}  // namespace engine::host
