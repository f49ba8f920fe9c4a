// The markers over the objects the active tasks point at.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "world/maps/map_script.hpp"

namespace {
constexpr const char* kMarker = "Prefabs/taskTipInMap";
}

// Rebuilds the markers from nothing, so a call at any time leaves no stale or doubled ones.
// Without an active main task, the focused normal task gets no markers either.
void MapScript::refreshTaskTip(const std::string&, vorn::DataBundle*) {
  for (const auto& tip : m_taskTipList)
    if (tip) engine::destroy(tip.get());
  m_taskTipList.clear();
  if (PlayerData::curActivedMainTaskIdx == -1) return;
  placeTaskTips(PlayerData::curActivedMainTaskIdx);
  if (PlayerData::m_curFocusNormalTaskIdx != -1) placeTaskTips(PlayerData::m_curFocusNormalTaskIdx);
}

void MapScript::placeTaskTips(int taskIdx) {
  const auto* task = vorn::Common::GameData::m_taskData.find(taskIdx);
  if (!task || !*task) return;
  const std::string_view tips = (*task)->m_tipPosInMap;
  // A missing comma gives npos, which min turns into the end of the text. For "#a,#b" the entries
  // start at 0 and 3, then start becomes 6, past the size 5, and the loop ends.
  for (size_t start = 0; start <= tips.size();) {
    const size_t end = std::min(tips.find(',', start), tips.size());
    placeMarker(tips.substr(start, end - start));
    start = end + 1;
  }
}

void MapScript::placeMarker(std::string_view entry) {
  // Entries without '#' are skipped; in the others every '#' is dropped, so "#door" looks for an
  // object named "door".
  if (entry.find('#') == std::string_view::npos) return;
  std::string name;
  for (char c : entry)
    if (c != '#') name += c;
  engine::GameObject* target = scene().find(name);
  if (!target) return;
  engine::GameObject* marker = engine::instantiate(kMarker, target);
  if (!marker) return;
  // The offset is set while the marker is still the target's child, so it counts from the target;
  // only then does the marker move to the target's parent.
  marker->transform().setLocalPosition({0, 1});
  marker->setParent(target->parent(), true);
  m_taskTipList.push_back(marker);
}
