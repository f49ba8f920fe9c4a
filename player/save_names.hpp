#pragma once
// Names a save file holds that the game later turns into resource paths and file names: the
// unlocked maps ("Prefabs/map/Seaside_01", whose last part also names the map's state file)
// and the recruited companions (template paths, whose last part names the companion file). A
// save is outside input, so a name is taken only when it is a plain path of plain parts
// (letters, digits, "_" and "-"; no "..", no backslash, nothing absolute) that names a template
// the game ships, or, for a map, one the map descriptions list.
#include <string_view>

namespace save_names {

bool isKnownMap(std::string_view path);
bool isKnownTeammate(std::string_view path);

}  // namespace save_names
