/*
 * Reduces paths to bare map names and tests such names against two homes.
 */
#include "world/control/map_names.hpp"

namespace map_names {

std::string mapName(std::string_view pathOrFile) {
  const size_t slash = pathOrFile.find_last_of('/');
  if (slash != std::string_view::npos) pathOrFile.remove_prefix(slash + 1);
  return std::string(pathOrFile.substr(0, pathOrFile.find('.')));
}

bool isHome(std::string_view name, std::string_view homeMap, std::string_view secondHomeMap) {
  // An empty name is refused first, since an unset home would equal it.
  return !name.empty() && (name == homeMap || name == secondHomeMap);
}

}  // namespace map_names
