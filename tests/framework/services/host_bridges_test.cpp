/*
 * Checks two platform bridges with no device behind them. An Android call must arrive at a shared
 * activity object as one record of receiver, method name and argument texts, and the yes/no
 * questions are answered from values set on that same object. A Facebook share must come back
 * through the registered callbacks as a failure. Both sides keep state between tests, so the tests
 * clear what they use before and after.
 */
#include <gtest/gtest.h>

#include "engine/host/host_activity.hpp"
#include "framework/services/android_methd.hpp"
#include "framework/services/face_book_utils.hpp"

namespace {

using engine::host::activity;
using engine::host::HostReceiver;

TEST(androidMethd, EachCallReachesItsHostMethodWithItsArguments) {
  struct Case {
    std::function<void()> call;
    HostReceiver receiver;
    std::string method;
    std::vector<std::string> args;
  };
  const auto A = HostReceiver::CurrentActivity;
  const auto C = HostReceiver::Context;
  // The method names are the strings the host is called with, so spellings such as
  // "onMissionFaild" and "dissMissProgress" have to be kept letter for letter. Numbers travel as
  // decimal text, so level 3 arrives as "3", and showProgress supplies its own "loading..." text.
  const Case cases[] = {
      {[] { androidMethd::onEvent("k", "p"); }, A, "tdEvent", {"k", "p"}},
      {[] { androidMethd::EventLevel(3); }, A, "tdSetLevel", {"3"}},
      {[] { androidMethd::onUse("wood", 2); }, A, "onUse", {"wood", "2"}},
      {[] { androidMethd::onTdReward("gold", 5); }, A, "onTdReward", {"gold", "5"}},
      {[] { androidMethd::onMissionBegin("L1"); }, A, "onMissionBegin", {"L1"}},
      {[] { androidMethd::onMissionSuccess("L1"); }, A, "onMissionSuccess", {"L1"}},
      {[] { androidMethd::onMissionFaild("L1", "dead"); }, A, "onMissionFaild", {"L1", "dead"}},
      {[] { androidMethd::showMobileToast("hi"); }, C, "showToast", {"hi"}},
      {[] { androidMethd::Rate(); }, C, "Rate", {}},
      {[] { androidMethd::toWeb("https://example.org"); }, C, "toWebView", {"https://example.org"}},
      {[] { androidMethd::showProgress(); }, C, "showProgress", {"loading..."}},
      {[] { androidMethd::DisProgress(); }, C, "dissMissProgress", {}},
      {[] { androidMethd::isAdsReady("video"); }, C, "canShowVedioAds", {"video"}},
      {[] { androidMethd::showVideoAsd("video"); }, C, "showAds", {"video"}},
      {[] { androidMethd::showExitGameDialog(); }, C, "showExitGameDialog", {}},
      {[] { androidMethd::moreGame(); }, C, "moreGame", {}},
      {[] { androidMethd::toGooglePlay("com.x"); }, C, "toGooglePlay", {"com.x"}},
      {[] { androidMethd::isInstallGame("com.x"); }, C, "isInstallGame", {"com.x"}},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that a size of 1 means this call alone reached the host exactly
    // once.
    activity().clear();
    c.call();
    ASSERT_EQ(activity().calls().size(), 1u) << c.method;
    EXPECT_EQ(activity().calls()[0].receiver, c.receiver) << c.method;
    EXPECT_EQ(activity().calls()[0].method, c.method);
    EXPECT_EQ(activity().calls()[0].args, c.args) << c.method;
  }
  activity().clear();
}

TEST(androidMethd, TheQuestionsAreTrueOnlyWhenTheHostAnswersOne) {
  activity().clear();
  // With no answer set, both questions come out false.
  EXPECT_FALSE(androidMethd::isAdsReady("video"));
  EXPECT_FALSE(androidMethd::isInstallGame("com.x"));
  // The answer is compared with 1 and not merely with zero, so 2 and -1 both mean no.
  for (auto [answer, expected] : {std::pair{1, true}, std::pair{2, false}, std::pair{-1, false}}) {
    // Answers are filed under the host's method name, which for isAdsReady is "canShowVedioAds".
    activity().setAnswer("canShowVedioAds", answer);
    activity().setAnswer("isInstallGame", answer);
    EXPECT_EQ(androidMethd::isAdsReady("video"), expected) << answer;
    EXPECT_EQ(androidMethd::isInstallGame("com.x"), expected) << answer;
  }
  activity().clear();
}

TEST(FaceBookUtils, ASharePromptlyTellsEveryCallbackThatNothingWasShared) {
  FaceBookUtils& facade = FaceBookUtils::FaceBookInstance();
  // Initialising returns the same single instance, so calls can be chained on it.
  EXPECT_EQ(&facade.initFacebookSdk(), &facade);
  EXPECT_EQ(facade.getFBuserId(), "");
  facade.mShareCallBack.clear();

  std::vector<std::pair<bool, std::string>> heard;
  auto sharedEnd = [&](bool success, const std::string& result) { heard.emplace_back(success, result); };
  facade.mShareCallBack.add(sharedEnd);
  facade.shareFeed("url", "title", "caption", "description", "image");
  // No frame is stepped in between: the callback has already run when shareFeed returns.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0].first);
  EXPECT_EQ(heard[0].second, "Facebook SDK not included");

  facade.mShareCallBack.add(sharedEnd);  // a second opening of the dialog adds it again
  facade.shareLink("url", "title", "description", "image");
  // The callback list keeps duplicates, so one call from shareFeed and two from shareLink make 3.
  EXPECT_EQ(heard.size(), 3u);
  // The callback refers to the local list and the facade outlives this test, so it has to be
  // removed before the list is gone.
  facade.mShareCallBack.clear();
}

}  // namespace
