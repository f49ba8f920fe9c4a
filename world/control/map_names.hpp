#pragma once
// Map names as the home rules compare them. A map is named by the text of its state file before
// the first "." ("CaveOut.dat" is "CaveOut"), and a map's resource path by its last part
// ("Prefabs/map/CaveOut" is "CaveOut"). Names are compared whole: "CaveOutSide", the field just
// outside the cave, is not the home "CaveOut".
#include <string>
#include <string_view>

namespace map_names {

// The short name of a resource path or a state file name.
std::string mapName(std::string_view pathOrFile);
// One of the two home maps, by exact name.
bool isHome(std::string_view name, std::string_view homeMap, std::string_view secondHomeMap);

}  // namespace map_names
