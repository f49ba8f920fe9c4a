/*
 * Runs rewarded videos and interstitials through the mediation object and gathers the outcome of
 * each video in a few static flags. RequestVideo clears the flags and starts the show; after that
 * the callbacks registered in initAds and the per-frame update move the attempt on, and its
 * endings meet in report(), where s_reported lets one result through. Clicks and closes raise
 * counters per network, saved at each change as one preference string. ParserCustomConfig fills
 * the network lists, which decide the names written to that string and the names the limits attach
 * to.
 */
#include "framework/services/ads_script.hpp"

#include <charconv>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/time.hpp"
#include "engine/host/ad_mediation.hpp"
#include "engine/host/host_service.hpp"
#include "engine/host/placeholder_ad_overlay.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"

namespace {

using engine::host::adMediation;

// The answer where no usable limit is stored; the default configuration gives the same figure for
// each of its networks.
constexpr int kNoLimit = 100000;
// Left of '|' stand the video networks, ';', the interstitial networks, then after ':' their
// weights in the same layout. Right of it come the "shows-clicks" limits, again video before
// interstitial, matched to the names by position: the third entry belongs to partner_c.
constexpr const char* kDefaultConfig =
    "localads,partner_b,partner_c;localads,partner_b,partner_c:3,2,1;3,2,1|"
    "100000-100000,100000-100000,100000-100000;100000-100000,100000-100000,100000-100000";

// Runs the wait for a late reward with the frame.
class AdsFrame : public engine::Service {
 public:
  // Unscaled time, so slowing or pausing the game's clock does not stretch the wait.
  void afterRoutines() override { AdsScript::update(engine::Time::unscaledDeltaTime()); }
};

// The result has at least one piece, since "" gives {""}; callers may therefore read piece 0
// unchecked. Empty pieces are kept: "a,,b" gives "a", "" and "b", so positions stay aligned.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (size_t end; (end = text.find(separator, begin)) != std::string::npos; begin = end + 1)
    parts.push_back(text.substr(begin, end - begin));
  parts.push_back(text.substr(begin));
  return parts;
}

// The piece at index, or "" when the text has fewer pieces.
std::string pieceAt(const std::vector<std::string>& pieces, size_t index) {
  return index < pieces.size() ? pieces[index] : std::string();
}

void setMuted(bool muted) {
  if (auto* player = AudioManager::m_defaultPlayer.get()) player->setMute(muted);
}

// Looks up with find, so asking about an unknown network does not add it to the map.
int countOf(const std::map<std::string, int>& counts, const std::string& platom) {
  auto it = counts.find(platom);
  return it == counts.end() ? 0 : it->second;
}

// Part 0 (shows) or 1 (clicks) of a "show-click" limit entry; no limit without a usable entry.
int limitPart(const std::map<std::string, std::string>& limits, const std::string& platom, size_t part) {
  auto it = limits.find(platom);
  if (it == limits.end()) return kNoLimit;
  // For "30-5" part 0 is "30" and part 1 is "5"; for "30" part 1 is "", which fails to parse and
  // so means no limit.
  std::string text = pieceAt(split(it->second, '-'), part);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole piece must be a number that fits an int: "30x" stops early and is refused like an
  // empty or overflowing one.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::log::error("ads: bad limit \"", it->second, "\" of ", platom);
    return kNoLimit;
  }
  return value;
}

// "name,shows-clicks;name,shows-clicks" for the networks in order.
std::string countsText(const std::vector<std::string>& networks, const std::map<std::string, int>& shows,
                       const std::map<std::string, int>& clicks) {
  std::string text;
  for (size_t i = 0; i < networks.size(); ++i) {
    if (i > 0) text += ";";
    text += networks[i] + "," + std::to_string(countOf(shows, networks[i])) + "-" +
            std::to_string(countOf(clicks, networks[i]));
  }
  return text;
}

void assignLimits(const std::string& limits, const std::vector<std::string>& networks,
                  std::map<std::string, std::string>& into) {
  // Splitting "" would still yield one empty entry, and the first network would be given a limit
  // that cannot be parsed.
  if (limits.empty()) return;
  auto entries = split(limits, ',');
  // Stops at the shorter of the two lists: surplus entries are dropped, and a network without an
  // entry gets none here.
  for (size_t i = 0; i < entries.size() && i < networks.size(); ++i) into[networks[i]] = entries[i];
}

// The video screen's line in the player's language, counting down to the reward.
std::string videoLine(engine::host::AdKind kind, int secondsLeft) {
  const std::string n = std::to_string(secondsLeft);
  if (kind == engine::host::AdKind::RewardedVideo)
    return vorn::Global::chinese() ? n + " 秒后获得金币" : "Your coins in " + n + " s";
  return vorn::Global::chinese() ? "广告：" + n + " 秒" : "Advertisement: " + n + " s";
}

}  // namespace

void AdsScript::initAds() {
  engine::host::PlaceholderAdOverlay::setCaption(videoLine);
  // A show is counted when the ad closes, not when it opens; onClosed does this for the videos.
  adMediation().setEvents({
      .rewardedVideoClosed = onClosed,
      .rewardedVideoUnavailable = onUnavailable,
      .rewardedVideoShowFailed = onShowFailed,
      .rewardedVideoRewarded = onRewarded,
      .rewardedVideoClicked = [] { count(mVideoClickNum, engine::host::AdMediation::kNetwork); },
      .interstitialClicked = [] { count(mInterstitalClickNum, engine::host::AdMediation::kNetwork); },
      .interstitialClosed = [] { count(mInterstitalShowNum, engine::host::AdMediation::kNetwork); },
  });
  if (auto* app = engine::Application::currentOrNull()) {
    app->service<engine::host::HostService>();
    app->service<AdsFrame>();
  }
  adMediation().loadRewardedVideo();
}

// The network name is ignored, as the mediation object chooses what to show. Clearing s_reported
// must come before any report(), which would otherwise drop this attempt's result; the wait is
// reset so that a countdown left from the previous attempt cannot end this one.
void AdsScript::RequestVideo(const std::string&) {
  isgetreward = false;
  isclose = false;
  s_reported = false;
  s_rewardWait = -1;
  if (!adMediation().isRewardedVideoAvailable()) {
    report(false);
    adMediation().loadRewardedVideo();
    return;
  }
  adMediation().showRewardedVideo();
  setMuted(true);
  m_hasVideo = true;
}

// Refuses only while a video is up and listeners are waiting for it. Otherwise it also drops the
// old listeners, so call it before adding the new one, not between that and RequestVideo.
bool AdsScript::canplayVideo() {
  if (!mVideoCallback.empty() && m_hasVideo) return false;
  mVideoCallback.clear();
  return true;
}

void AdsScript::RequestInterstitial() {
  adMediation().showInterstitial();
  adMediation().loadInterstitial();
}

void AdsScript::update(double realSeconds) {
  if (s_rewardWait < 0) return;
  s_rewardWait -= realSeconds;
  // With 2 seconds to wait and frames of 0.5, the fourth call reaches 0 and reports. report() then
  // sets the wait to -1, which stops the countdown.
  if (s_rewardWait > 0) return;
  engine::log::info("ads: the video was closed without its reward");
  report(false);
}

// Both fields are set before the listeners run, so a listener that requests the next video from
// its callback does not get the new attempt's state overwritten afterwards.
void AdsScript::report(bool success) {
  if (s_reported) return;
  s_reported = true;
  s_rewardWait = -1;
  mVideoCallback.invoke(success, engine::host::AdMediation::kNetwork);
}

// A reward that comes before the close is only remembered, and onClosed reports it; one that comes
// after the close ends the wait here. Once the wait has run out, report() ignores the late reward
// and just the log line remains.
void AdsScript::onRewarded() {
  m_hasVideo = false;
  if (s_reported) engine::log::info("ads: a reward came for an attempt already reported; not counted again");
  isgetreward = true;
  if (isclose) report(true);
  adMediation().loadRewardedVideo();
}

// Starts the countdown only if no reward has come and the attempt is still open, so a close after
// a reported failure starts no second one.
void AdsScript::onClosed() {
  m_hasVideo = false;
  isclose = true;
  if (isgetreward)
    report(true);
  else if (!s_reported)
    s_rewardWait = kRewardGraceSeconds;
  setMuted(false);
  count(mVideoShowNum, engine::host::AdMediation::kNetwork);
}

void AdsScript::onShowFailed(const std::string& error) {
  m_hasVideo = false;
  engine::log::error("ads: the video could not be shown: ", error);
  // The sounds were muted for the show that never came.
  setMuted(false);
  report(false);
}

// Reports nothing: a request made while no video is available gets its failure from RequestVideo.
void AdsScript::onUnavailable() {
  m_hasVideo = false;
  adMediation().loadRewardedVideo();
}

// A network's first event creates its entry at 0 and raises it to 1. Saving at each event matters
// because a mobile process can end without notice.
void AdsScript::count(std::map<std::string, int>& counts, const std::string& platom) {
  ++counts[platom];
  saveLimit();
}

// Writes shows before clicks, videos before interstitials, for example
// "localads,3-1;partner_b,0-0|localads,2-0". Only networks in the two lists are written.
void AdsScript::saveLimit() {
  engine::preferences::setString("adsLimit", countsText(mVedioList, mVideoShowNum, mVideoClickNum) + "|" +
                                                 countsText(mInstlList, mInterstitalShowNum, mInterstitalClickNum));
  engine::preferences::save();
}

void AdsScript::clearAdsClickNum() {
  engine::preferences::deleteKey("adsLimit");
  engine::preferences::save();
  mVideoClickNum.clear();
  mVideoShowNum.clear();
  mInterstitalShowNum.clear();
  mInterstitalClickNum.clear();
  // The getters answer 0 for a missing name as well; these entries just make the zeros explicit.
  for (const auto& network : mVedioList) mVideoClickNum[network] = mVideoShowNum[network] = 0;
  for (const auto& network : mInstlList) mInterstitalShowNum[network] = mInterstitalClickNum[network] = 0;
}

// State 1 takes the given text, any other state the built-in one. Names are appended to the lists,
// not put in place of the old ones; reset() empties them.
void AdsScript::ParserCustomConfig(int state, const std::string& data) {
  engine::log::info(data);
  const std::string text = state == 1 ? data : kDefaultConfig;
  auto halves = split(text, '|');
  auto sections = split(halves[0], ':');
  auto names = split(pieceAt(sections, 0), ';');
  auto weights = split(pieceAt(sections, 1), ';');
  // A group of networks is taken only if its weights are present too; the weights themselves are
  // not kept.
  if (!pieceAt(names, 0).empty() && !pieceAt(weights, 0).empty())
    for (auto& network : split(names[0], ',')) mVedioList.push_back(network);
  if (!pieceAt(names, 1).empty() && !pieceAt(weights, 1).empty())
    for (auto& network : split(names[1], ',')) mInstlList.push_back(network);
  if (halves.size() < 2) {
    engine::log::error("ads: the configuration has no limits part");
    return;
  }
  // The literal text "null" means that no limits were set, so none are assigned and no error is
  // logged.
  if (halves[1] == "null") return;
  // Must follow the filling of the lists, because limits find their network by its position there.
  auto limits = split(halves[1], ';');
  assignLimits(pieceAt(limits, 0), mVedioList, mLimitVideo);
  assignLimits(pieceAt(limits, 1), mInstlList, mLimitInstersitil);
}

int AdsScript::getVideoClickNum(const std::string& platom) { return countOf(mVideoClickNum, platom); }
int AdsScript::getVideoShowNum(const std::string& platom) { return countOf(mVideoShowNum, platom); }
int AdsScript::getInsterstitalClickNum(const std::string& platom) { return countOf(mInterstitalClickNum, platom); }
int AdsScript::getInsterstitalShowNum(const std::string& platom) { return countOf(mInterstitalShowNum, platom); }
int AdsScript::getLimitVideoShow(const std::string& platom) { return limitPart(mLimitVideo, platom, 0); }
int AdsScript::getLimitVideoClick(const std::string& platom) { return limitPart(mLimitVideo, platom, 1); }
int AdsScript::getLimitInsterstitalShow(const std::string& platom) { return limitPart(mLimitInstersitil, platom, 0); }
int AdsScript::getLimitInsterstitalClick(const std::string& platom) { return limitPart(mLimitInstersitil, platom, 1); }

void AdsScript::reset() {
  mVideoCallback.clear();
  mVedioList.clear();
  mInstlList.clear();
  mLimitVideo.clear();
  mLimitInstersitil.clear();
  m_hasVideo = isgetreward = isclose = false;
  mVideoClickNum.clear();
  mVideoShowNum.clear();
  mInterstitalShowNum.clear();
  mInterstitalClickNum.clear();
  // No attempt is running, so a stray event after the reset reports nothing to listeners.
  s_reported = true;
  s_rewardWait = -1;
}
