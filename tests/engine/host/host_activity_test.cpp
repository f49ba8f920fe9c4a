#include "engine/host/host_activity.hpp"

#include <gtest/gtest.h>

namespace engine::host {
namespace {

TEST(HostActivity, RecordsEachCallAndAnswersZeroUnlessTold) {
  HostActivity host;
  EXPECT_EQ(host.call(HostReceiver::CurrentActivity, "tdEvent", {"key", "param"}), 0);
  EXPECT_EQ(host.call(HostReceiver::Context, "canShowVedioAds", {"video"}), 0);
  host.setAnswer("canShowVedioAds", 1);
  EXPECT_EQ(host.call(HostReceiver::Context, "canShowVedioAds", {"video"}), 1);

  ASSERT_EQ(host.calls().size(), 3u);
  EXPECT_EQ(host.calls()[0].receiver, HostReceiver::CurrentActivity);
  EXPECT_EQ(host.calls()[0].method, "tdEvent");
  EXPECT_EQ(host.calls()[0].args, (std::vector<std::string>{"key", "param"}));
  EXPECT_EQ(host.calls()[1].receiver, HostReceiver::Context);

  host.clear();
  EXPECT_TRUE(host.calls().empty());
  // clear() forgets the answers as well as the calls: the method that answered 1 is back to 0.
  EXPECT_EQ(host.call(HostReceiver::Context, "canShowVedioAds"), 0);
}

}  // namespace
}  // namespace engine::host
