// Broken skeleton files are refused with a message that names the element at fault.
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_json.hpp"
#include "tests/engine/skeleton/test_skeleton.hpp"

namespace engine {
namespace {

// One broken file and the text its error must contain. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct BadFile {
  const char* name;
  const char* json;
  const char* message;  // expected part of the error
};

class BrokenSkeleton : public ::testing::TestWithParam<BadFile> {};

// Needs both halves of the error: the name passed to the parser, which tells which file failed,
// and the reason. Matching parts of the message leaves the rest of its wording free to change.
TEST_P(BrokenSkeleton, IsRefusedWithItsReason) {
  const BadFile& c = GetParam();
  std::string error;
  // The result must be empty as well; an error text beside usable data would not count as a
  // refusal.
  EXPECT_FALSE(parseSkeletonJson(c.json, "broken", "", error));
  EXPECT_NE(error.find("broken: "), std::string::npos) << error;
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

// Apart from its one fault, each file is kept small and plain, so that no other check answers
// first. In "parent_after_child" the bone at index 0 names a parent listed at index 1, hence
// bones[0] in the message. In "keys_back" the times run 1, then 0.5, so the second key, rotate[1],
// is blamed. In "key_shape" a translate key has its time and one value where two are needed. In
// "partial_draw_order" the key lists s but leaves out t.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSkeleton,
    ::testing::Values(
        BadFile{"not_json", R"({"bones": [)", "parse error"},
        BadFile{"no_bones", R"({"bones": []})", "at least one bone"},
        BadFile{"parent_after_child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
                "bones[0]: parent \"b\" must be listed before"},
        BadFile{"twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "appears twice"},
        BadFile{"slot_bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "no bone \"x\""},
        BadFile{"setup_attachment",
                R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "img"}]})",
                "slots/s: no skin holds attachment \"img\""},
        BadFile{"bad_colour", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "#12"}]})",
                "bad colour"},
        BadFile{"unsafe_path", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
                  "skins": {"default": {"s": {"i": {"path": "../../etc/x", "size": [1, 1]}}}}})",
                "unsafe image path"},
        BadFile{"no_size", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
                  "skins": {"default": {"s": {"i": {}}}}})",
                "skins/default/s/i: \"size\""},
        BadFile{"keys_back", R"({"bones": [{"name": "a"}],
                  "animations": {"w": {"bones": {"a": {"rotate": [[1, 0], [0.5, 3]]}}}}})",
                "animations/w/bones/a/rotate[1]: key times must not go back"},
        BadFile{"key_shape", R"({"bones": [{"name": "a"}],
                  "animations": {"w": {"bones": {"a": {"translate": [[0, 1]]}}}}})",
                "a key is [time, 2 value(s)"},
        BadFile{"bad_ease", R"({"bones": [{"name": "a"}],
                  "animations": {"w": {"bones": {"a": {"rotate": [[0, 1, "wobble"]]}}}}})",
                "unknown ease"},
        BadFile{"bad_channel", R"({"bones": [{"name": "a"}],
                  "animations": {"w": {"bones": {"a": {"shear": [[0, 1]]}}}}})",
                "unknown bone channel"},
        BadFile{"undeclared_event", R"({"bones": [{"name": "a"}],
                  "animations": {"w": {"events": [{"time": 0, "name": "hit"}]}}})",
                "event \"hit\" is not declared"},
        BadFile{"partial_draw_order", R"({"bones": [{"name": "a"}],
                  "slots": [{"name": "s", "bone": "a"}, {"name": "t", "bone": "a"}],
                  "animations": {"w": {"drawOrder": [[0, ["s"]]]}}})",
                "must name every slot"}),
    [](const auto& p) { return std::string(p.param.name); });

// Reads the shared test skeleton that the playback tests also use, so changing its data for one of
// them can break the numbers here.
TEST(SkeletonJson, ReadsUnitsAndDurations) {
  SkeletonDataPtr data = test::testSkeletonData();
  // Stops here on a failed parse, since every later line dereferences the data.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name, "tester");
  EXPECT_EQ(data->imageFolder, "Spine/tester");
  EXPECT_FLOAT_EQ(data->bones[1].x, 1.0f);
  // Without a stated duration, an animation lasts until its latest key; a stated one is taken as
  // given, as the next line checks.
  EXPECT_FLOAT_EQ(data->animationDuration("keys"), 4.0f);   // last key
  EXPECT_FLOAT_EQ(data->animationDuration("beat"), 1.0f);   // explicit
  EXPECT_FLOAT_EQ(data->animationDuration("raise"), 0.5f);
  // Two skins in all, so the default one is counted along with the named one.
  ASSERT_EQ(data->skins.size(), 2u);
  EXPECT_EQ(data->defaultSkin().name(), "default");
}

// A resource that does not exist and a path that climbs out of the resource folder both give null,
// so callers need a single check before using the data.
TEST(SkeletonJson, MissingResourceGivesNull) {
  EXPECT_FALSE(loadSkeletonData("Spine/no_such_skeleton/none"));
  EXPECT_FALSE(loadSkeletonData("../outside"));
}

}  // namespace
}  // namespace engine
