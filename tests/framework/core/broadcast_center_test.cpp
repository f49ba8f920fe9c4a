// The event bus's rules: registration, order, re-entrant delivery, identity removal and the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"

using namespace vorn;

namespace {

// Logs each delivery as label:event:type. The last part is -1 when the bundle has no "type" and -2
// when there is no bundle, so "a:TaskChanged:-2" means a was called with null.
struct Recorder {
  std::vector<std::string> calls;
  std::string label;
  void onEvent(const std::string& name, DataBundle* b) {
    calls.push_back(label + ":" + name + ":" + std::to_string(b ? b->getValue("type", -1) : -2));
  }
};

// The bus is reached through static functions, so registrations outlive a test. Clearing before
// and after keeps listeners that point at a test's local variables from being called by a later
// test.
class BusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BroadcastCenter::clearAllBroadCasts();
    BroadcastCenter::registerBroadcast("TaskChanged");
  }
  void TearDown() override { BroadcastCenter::clearAllBroadCasts(); }
};

}  // namespace

TEST_F(BusTest, RegistrationIsOnceAndUnregisteredNamesDoNothing) {
  Recorder r{{}, "r"};
  EXPECT_TRUE(BroadcastCenter::addListener("TaskChanged", listen(&r, &Recorder::onEvent)));
  EXPECT_FALSE(BroadcastCenter::registerBroadcast("TaskChanged"));  // second time: false, listeners stay
  EXPECT_FALSE(BroadcastCenter::addListener("Nope", listen(&r, &Recorder::onEvent)));
  // The pointer is kept to show below that the same bundle returns to the pool, even though no
  // listener existed for the name.
  DataBundle* b = DataBundle::getDefaultBundle()->setValue("type", 1);
  BroadcastCenter::BoradCast("Nope", b);  // nobody called; the bundle is taken back, so the pool does not grow
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(b->size(), 0u);
  EXPECT_EQ(DataBundle::getDefaultBundle(), b);
  // Taken out just for the comparison above, so it is handed back by hand; no broadcast will do
  // it.
  b->recovery();
  BroadcastCenter::BoradCast("TaskChanged", DataBundle::getDefaultBundle()->setValue("type", 3));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"r:TaskChanged:3"}));
}

// The order of adding is a, b, a. Removal passes a freshly built listener, so it must match on the
// object and method rather than on one particular listener value. Afterwards a stays at 2 calls
// while b goes from 1 to 2.
TEST_F(BusTest, ListenersRunInOrderTwiceWhenAddedTwiceAndOneRemoveTakesBoth) {
  Recorder a{{}, "a"}, b{{}, "b"};
  BroadcastCenter::addListener("TaskChanged", listen(&a, &Recorder::onEvent));
  BroadcastCenter::addListener("TaskChanged", listen(&b, &Recorder::onEvent));
  BroadcastCenter::addListener("TaskChanged", listen(&a, &Recorder::onEvent));
  BroadcastCenter::BoradCast("TaskChanged", nullptr);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"a:TaskChanged:-2", "a:TaskChanged:-2"}));
  EXPECT_EQ(b.calls.size(), 1u);
  BroadcastCenter::removeListener("TaskChanged", listen(&a, &Recorder::onEvent));
  BroadcastCenter::BoradCast("TaskChanged", nullptr);
  EXPECT_EQ(a.calls.size(), 2u);
  EXPECT_EQ(b.calls.size(), 2u);
}

TEST_F(BusTest, ChangesDuringDeliveryApplyFromTheNextDelivery) {
  std::vector<std::string> calls;
  int owner = 0;
  // Here a listener is identified by the owner's address and a number. The callable plays no part
  // in the match, which is why an empty one is enough to remove it.
  BroadcastListener self = listen(&owner, 1, [&](const std::string&, DataBundle*) {
    calls.push_back("self-removing");
    BroadcastCenter::removeListener("TaskChanged", listen(&owner, 1, {}));
    BroadcastCenter::addListener("TaskChanged", listen(&owner, 3, [&](const std::string&, DataBundle*) { calls.push_back("added"); }));
  });
  BroadcastCenter::addListener("TaskChanged", self);
  BroadcastCenter::addListener("TaskChanged", listen(&owner, 2, [&](const std::string&, DataBundle*) {
    calls.push_back("second");
    BroadcastCenter::removeListener("TaskChanged", listen(&owner, 2, {}));  // removed, but this delivery already called it
  }));
  BroadcastCenter::BoradCast("TaskChanged", nullptr);
  // Listener 3 was added while this delivery ran, so it is not called yet. Removing listener 1
  // must not make the delivery skip listener 2 either.
  EXPECT_EQ(calls, (std::vector<std::string>{"self-removing", "second"}));
  calls.clear();
  BroadcastCenter::BoradCast("TaskChanged", nullptr);
  // Listeners 1 and 2 are gone by now and 3 is left.
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(BusTest, ANestedBroadcastIsDeliveredBeforeTheOuterGoesOn) {
  BroadcastCenter::registerBroadcast("PlayerDataChanged");
  std::vector<std::string> calls;
  int owner = 0;
  BroadcastCenter::addListener("TaskChanged", listen(&owner, 1, [&](const std::string&, DataBundle*) {
    calls.push_back("outer-1");
    // The inner event runs to its end inside this call, before the outer one reaches listener 2. A
    // queued delivery would give outer-1, outer-2, inner instead.
    BroadcastCenter::BoradCast("PlayerDataChanged", DataBundle::getDefaultBundle());
  }));
  BroadcastCenter::addListener("TaskChanged", listen(&owner, 2, [&](const std::string&, DataBundle*) { calls.push_back("outer-2"); }));
  BroadcastCenter::addListener("PlayerDataChanged", listen(&owner, 3, [&](const std::string&, DataBundle*) { calls.push_back("inner"); }));
  BroadcastCenter::BoradCast("TaskChanged", DataBundle::getDefaultBundle());
  EXPECT_EQ(calls, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

TEST_F(BusTest, BundlesComeBackEmptyFromThePoolLastInFirstOut) {
  DataBundle* b = DataBundle::getDefaultBundle();
  b->setValue("cmptidx", -1);
  // Broadcasting gives up the bundle: it is emptied and pooled once delivery ends, so a caller
  // must not go on using its values. Reading b here works because the pool keeps the object.
  BroadcastCenter::BoradCast("TaskChanged", b);
  EXPECT_EQ(b->size(), 0u);
  EXPECT_EQ(DataBundle::getDefaultBundle(), b);
  b->recovery();
}

TEST(DataBundleTest, KeysKeepTheirFirstValueAndTheirType) {
  enum Kind { Kind_a = 4 };
  std::vector<std::string> errors;
  // The sink writes into a local vector, so it has to be removed before the test returns.
  int sink = engine::log::addSink([&](engine::LogLevel l, std::string_view m) {
    if (l == engine::LogLevel::Error) errors.emplace_back(m);
  });
  DataBundle* b = DataBundle::getDefaultBundle();
  // The second "type" is refused with a logged error and 5 stays. The chain goes on after the
  // refusal, so the later keys are still stored.
  b->setValue("type", 5)->setValue("type", 6)->setValue("kind", Kind_a)->setValue("name", "wolf")->setValue("isFood", true);
  EXPECT_EQ(b->getValue("type", 0), 5);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("重复的key值"), std::string::npos);
  EXPECT_EQ(b->getValue("kind", -1), 4);  // an enum read as an int
  EXPECT_EQ(b->getValue<Kind>("kind", Kind{}), Kind_a);
  EXPECT_EQ(b->getValue("name", ""), "wolf");
  EXPECT_TRUE(b->getValue("isFood", false));
  EXPECT_EQ(b->getValue("bench", -1), -1);
  // The type of the default selects the type that is read. The stored int 5 is not converted to
  // 5.0f.
  EXPECT_FLOAT_EQ(b->getValue("type", 2.5f), 2.5f);  // stored as an int: the default, and logged
  b->recovery();
  engine::log::removeSink(sink);
}
