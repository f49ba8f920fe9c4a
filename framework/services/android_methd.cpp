/*
 * Turns each static method into one call on the host activity, naming the host method as text and
 * passing the arguments as strings. Two helpers choose the receiver: onActivity the current
 * activity, onContext the context object. The class keeps no state, and apart from the two
 * yes-or-no queries the host's answer is dropped.
 */
#include "framework/services/android_methd.hpp"

#include "engine/host/host_activity.hpp"

namespace {

using engine::host::HostReceiver;

int onActivity(const char* method, std::vector<std::string> args = {}) {
  return engine::host::activity().call(HostReceiver::CurrentActivity, method, std::move(args));
}

int onContext(const char* method, std::vector<std::string> args = {}) {
  return engine::host::activity().call(HostReceiver::Context, method, std::move(args));
}

}  // namespace

void androidMethd::onEvent(const std::string& key, const std::string& param) { onActivity("tdEvent", {key, param}); }
// The call carries only strings, so numbers travel as decimal text: level 12 is sent as "12".
void androidMethd::EventLevel(int level) { onActivity("tdSetLevel", {std::to_string(level)}); }
void androidMethd::onUse(const std::string& items, int num) { onActivity("onUse", {items, std::to_string(num)}); }
void androidMethd::onTdReward(const std::string& describ, int num) {
  onActivity("onTdReward", {describ, std::to_string(num)});
}
void androidMethd::onMissionBegin(const std::string& levelid) { onActivity("onMissionBegin", {levelid}); }
void androidMethd::onMissionSuccess(const std::string& level) { onActivity("onMissionSuccess", {level}); }
void androidMethd::onMissionFaild(const std::string& level, const std::string& type) {
  onActivity("onMissionFaild", {level, type});
}

void androidMethd::showMobileToast(const std::string& str) { onContext("showToast", {str}); }
void androidMethd::Rate() { onContext("Rate"); }
void androidMethd::toWeb(const std::string& url) { onContext("toWebView", {url}); }
void androidMethd::showProgress() { onContext("showProgress", {"loading..."}); }
// Host method names are plain text that the compiler cannot check; keep their spelling exactly as
// the host has it, here and in "canShowVedioAds".
void androidMethd::DisProgress() { onContext("dissMissProgress"); }
// Only an answer of 1 means ready; any other value reads as false.
bool androidMethd::isAdsReady(const std::string& platom) { return onContext("canShowVedioAds", {platom}) == 1; }
void androidMethd::showVideoAsd(const std::string& platom) { onContext("showAds", {platom}); }
void androidMethd::showExitGameDialog() { onContext("showExitGameDialog"); }
void androidMethd::moreGame() { onContext("moreGame"); }
void androidMethd::toGooglePlay(const std::string& pkg) { onContext("toGooglePlay", {pkg}); }
bool androidMethd::isInstallGame(const std::string& package) { return onContext("isInstallGame", {package}) == 1; }
