#pragma once
// Reads our skeleton files (*.skel.json; the format is described in README.md beside this file).
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.hpp"

namespace engine {

// Parses a skeleton file's text. On failure returns null and sets error to a message naming the
// source and the element at fault. imageFolder is used when the file names none.
SkeletonDataPtr parseSkeletonJson(std::string_view text, std::string_view sourceName, std::string_view imageFolder,
                                  std::string& error);

// Loads the skeleton at a resource path ("Spine/wolf/wolf" reads
// assets/Resources/Spine/wolf/wolf.skel.json; images default to "Spine/wolf"). Loaded data is
// shared by every later load of the same path. Null, with an error logged once, when the file
// is missing or broken.
SkeletonDataPtr loadSkeletonData(std::string_view resourcePath);

}  // namespace engine
