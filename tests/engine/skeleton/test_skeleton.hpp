/*
 * Embeds a small skeleton as JSON text and turns it into a SkeletonDataPtr through the JSON
 * parser, so no file is read. A test calls the helper, builds one or more Skeleton objects on the
 * result, then samples animations or updates world transforms. The expected numbers in those tests
 * follow from the keys and sizes in the text, so the two change together.
 */
#pragma once
// A small skeleton in the file format, shared by the skeleton tests: a root, an arm with a hand,
// two slots, a second skin and animations that exercise every channel and events.
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_json.hpp"

namespace engine::test {

// Lengths are in pixels: the arm's x of 100 at 100 pixels per unit becomes 1. Rotation keys are
// offsets from the setup pose, so 90 at time 1 turns the arm to 180.
inline const char* kTestSkeleton = R"({
  "name": "tester",
  "pixelsPerUnit": 100,
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 100, "scale": [2, 1]}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "fist", "bone": "hand", "attachment": "fist", "color": "#ff000080"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"path": "body", "size": [100, 50]}, "bag": {"path": "bag_1", "size": [10, 10]}},
      "fist": {"fist": {"size": [20, 20], "x": 10}, "open": {"size": [20, 20]}}
    },
    "red": {"body": {"body": {"path": "red/body", "size": [100, 50]}}}
  },
  "events": {"hit": {"string": "melee"}, "step": {"int": 7}},
  "animations": {
    "keys": {
      "bones": {
        "arm": {
          "rotate": [[0, 0], [1, 90, "step"], [2, 30], [3, 0, "smooth"], [4, 90]],
          "translate": [[1, 0, 0], [2, 100, -50]],
          "scale": [[0, 1, 1], [2, 3, 0.5]]
        }
      },
      "slots": {
        "fist": {
          "color": [[0, "#000000"], [2, "#ffffffff"]],
          "attachment": [[1, "open"], [3, null]]
        }
      },
      "drawOrder": [[2, ["fist", "body"]]]
    },
    "beat": {
      "duration": 1,
      "events": [
        {"time": 0, "name": "step"},
        {"time": 0.5, "name": "hit", "string": "claw"},
        {"time": 1, "name": "hit"}
      ]
    },
    "swing": {"bones": {"arm": {"rotate": [[0, 40], [1, 40]]}}},
    "raise": {"bones": {"arm": {"rotate": [[0, -40], [0.5, -40]]}, "hand": {"rotate": [[0, 60], [0.5, 60]]}}}
  }
})";

// EXPECT is used because ASSERT needs a function that returns void; after a failed parse the empty
// pointer is still returned.
inline SkeletonDataPtr testSkeletonData() {
  std::string error;
  SkeletonDataPtr data = parseSkeletonJson(kTestSkeleton, "tester", "Spine/tester", error);
  EXPECT_TRUE(data) << error;
  return data;
}

}  // namespace engine::test
