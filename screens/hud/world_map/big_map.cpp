/*
 * Runs the world map dialog from opening to departure. The storehouse pages are filled in awake,
 * so they are ready when start draws the grids; start also holds the player still, which onDestroy
 * undoes. Pressing a node stores its path in curSelectMap, and the description panel's travel
 * button later hands that path to the game controller as the next map. Both that button and the
 * transfer panel's departure end in changeMap, which expects the next map to be set already.
 */
#include "screens/hud/world_map/big_map.hpp"

#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/map_records.hpp"
#include "screens/hud/world_map/cloud_cover.hpp"
#include "screens/hud/world_map/world_map_node.hpp"
#include "screens/inventory/item_detail.hpp"
#include "world/control/game_control.hpp"
#include "world/control/map_names.hpp"

using vorn::BroadcastCenter;
using vorn::Common::GameData;

namespace {

constexpr float kCloudAlpha = 0.6f;
// Added to the node's y for both task markers. The player marker gets no such rise, so a task on
// the player's own map stands above that marker instead of on it.
constexpr float kTaskMarkerRise = 35;
constexpr float kSlideSeconds = 0.5f;
constexpr engine::Color kLockedTint{0.55f, 0.55f, 0.55f, 1};

GameControl* control() { return GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr; }

std::string notUnlocked() { return vorn::Common::byLanguage("Not unlocked yet!", "尚未解锁!"); }

// The map a task leads to, "" for none.
std::string taskMap(int taskId) {
  // A negative id means that no task is tracked. An unknown id or an empty table entry gives "" as
  // well, which nodeOf turns into null, so no marker is placed for it.
  if (taskId < 0) return {};
  const auto* task = GameData::m_taskData.find(taskId);
  return task && *task ? (*task)->m_mapName : std::string();
}

}  // namespace

void bigMap::reflect(engine::Fields<bigMap>& f) {
  f.inherit<BaseUI>()
      .add("m_content", &bigMap::m_content)
      .add("m_cloud", &bigMap::m_cloud)
      .add("m_clouePawn", &bigMap::m_clouePawn)
      .add("m_playerPosImg", &bigMap::m_playerPosImg)
      .add("m_mainTaskImg", &bigMap::m_mainTaskImg)
      .add("m_normalTaskImg", &bigMap::m_normalTaskImg)
      .add("m_curMapDes", &bigMap::m_curMapDes)
      .add("mask", &bigMap::mask)
      .add("mapName", &bigMap::mapName)
      .add("m_foodPance", &bigMap::m_foodPance)
      .add("m_monsterPance", &bigMap::m_monsterPance)
      .add("m_noRescour", &bigMap::m_noRescour)
      .add("m_noMonster", &bigMap::m_noMonster)
      .add("m_ItemView", &bigMap::m_ItemView)
      .add("m_bagView", &bigMap::m_bagView)
      .add("m_storeView", &bigMap::m_storeView)
      .add("mpageBtns", &bigMap::mpageBtns)
      .add("m_spBtnNormal", &bigMap::m_spBtnNormal)
      .add("m_spBtnSelected", &bigMap::m_spBtnSelected)
      .add("m_StoreNumText", &bigMap::m_StoreNumText)
      .add("m_SlotText", &bigMap::m_SlotText)
      .add("m_equipRoot", &bigMap::m_equipRoot);
}

// ---- opening, start and closing --------------------------------------------------------------

void bigMap::awake() {
  // onDestroy removes the listener with the same event and method. The two calls must stay a
  // matching pair, or the broadcast would still reach a destroyed dialog.
  BroadcastCenter::addListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &bigMap::slotChange));
  FillData();
  if (m_cloud) m_cloud->setAlpha(kCloudAlpha);
}

void bigMap::start() {
  BaseUI::start();
  bindButtons();
  setPlayerStill(true);
  // Must come before showPickItemView, because the bag rows are drawn from m_normalSlot, which is
  // still empty until this call.
  flushNormalSlot();
  showTaskMarkers();
  if (toPickup) showPickItemView();
  showPlayerPos();
  openCloud();
  updateRoleAttri();
}

void bigMap::onDestroy() {
  BaseUI::onDestroy();
  // The player or the HUD may already be gone when the dialog closes, so setPlayerStill tests each
  // of them separately and restores whichever is left.
  setPlayerStill(false);
  BroadcastCenter::removeListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &bigMap::slotChange));
}

void bigMap::bindButtons() {
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  item_detail::bindButton(canvas, "top/CloseButton", [this] { keyExit(); });
  item_detail::bindButton(canvas, "mask", [this] { keyExitMapDes(); });
  item_detail::bindButton(canvas, "mapDes/CloseButton", [this] { keyExitMapDes(); });
  // The empty argument is not read: showMapDes travels to curSelectMap, stored by the node press
  // that opened the panel.
  item_detail::bindButton(canvas, "mapDes/btn_go", [this] { showMapDes(""); });
  if (m_content) {
    for (WorldMapNode* node : m_content->getComponentsInChildren<WorldMapNode>(true)) {
      auto* button = node->gameObject()->getComponent<engine::ui::Button>();
      if (!button) continue;
      button->onClick.removeAllListeners();
      // The path is captured by value, so each button keeps its own node's destination after the
      // loop has moved on.
      button->onClick.addListener([this, path = node->m_mapPath] { keyDestination(path); });
    }
  }
  bindTransferButtons();
}

void bigMap::setPlayerStill(bool still) {
  PlayerLogic* player = world_links::playerCharacter();
  if (auto* collider = player ? player->gameObject()->getComponent<engine::CircleCollider2D>() : nullptr)
    collider->setEnabled(!still);
  if (GameView* hud = world_links::hud(); hud && hud->m_moveStick) hud->m_moveStick->setEnabled(!still);
}

void bigMap::keyExit() { vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_BigMap, false); }

// ---- the nodes, the markers and the cloud cover ----------------------------------------------

engine::GameObject* bigMap::nodeOf(const std::string& shortMapName) const {
  if (!m_content || shortMapName.empty()) return nullptr;
  // Looks at direct children only, so an equal name deeper inside a node cannot match. A child
  // with the right name but without a WorldMapNode is passed over and the search goes on.
  for (size_t i = 0; i < m_content->childCount(); ++i) {
    engine::GameObject* child = m_content->child(i);
    if (child->name() == shortMapName && child->getComponent<WorldMapNode>()) return child;
  }
  return nullptr;
}

void bigMap::showTaskMarkers() {
  if (PlayerData::curActivedMainTaskIdx >= 0) {
    // Without a node the main marker keeps the state it had, while the side task's marker below is
    // switched on or off either way.
    if (engine::GameObject* node = nodeOf(taskMap(PlayerData::curActivedMainTaskIdx)); node && m_mainTaskImg) {
      const engine::Vec2 at = hud_nodes::placeOf(node);
      hud_nodes::moveTo(m_mainTaskImg.get(), {at.x, at.y + kTaskMarkerRise});
      m_mainTaskImg->setActive(true);
    }
  }
  if (!m_normalTaskImg) return;
  engine::GameObject* node = nodeOf(taskMap(PlayerData::m_curFocusNormalTaskIdx));
  m_normalTaskImg->setActive(node != nullptr);
  if (!node) return;
  const engine::Vec2 at = hud_nodes::placeOf(node);
  hud_nodes::moveTo(m_normalTaskImg.get(), {at.x, at.y + kTaskMarkerRise});
}

void bigMap::showPlayerPos() {
  GameControl* gc = control();
  engine::GameObject* node = gc ? nodeOf(gc->m_curMap) : nullptr;
  if (!node || !m_playerPosImg || !m_content) return;
  m_playerPosImg->setParent(node, false);
  hud_nodes::moveTo(m_playerPosImg.get(), {0, 0});
  // The content moves by the node's negated place, which brings the player's map to the point
  // where the content's origin lay. A node at (320, -150) puts the content at (-320, 150).
  const engine::Vec2 at = hud_nodes::placeOf(node);
  hud_nodes::moveTo(m_content.get(), {-at.x, -at.y});
}

void bigMap::openCloud() {
  // The cover follows the unlocked maps every time, also after an unlock in play.
  if (m_clouePawn) {
    // The cover is withdrawn from the first child on: with three regions revealed, children 0, 1
    // and 2 are switched off and child 3 and those after it stay on.
    const int open = cloud_cover::revealedRegions();
    for (size_t k = 0; k < m_clouePawn->childCount(); ++k) m_clouePawn->child(k)->setActive(static_cast<int>(k) >= open);
  }
  if (!m_content) return;
  for (WorldMapNode* node : m_content->getComponentsInChildren<WorldMapNode>(true)) {
    engine::GameObject* go = node->gameObject();
    // The same test as in keyDestination, so a node drawn with a lock is also one that refuses the
    // press.
    const bool unlocked = map_records::isUnlocked(map_names::mapName(node->m_mapPath));
    go->setActive(true);
    hud_nodes::show(go->findChild("lock"), !unlocked);
    if (auto* picture = go->getComponent<engine::ui::Image>()) picture->setColor(unlocked ? engine::Color::white() : kLockedTint);
  }
}

// ---- a destination, travel and departure -----------------------------------------------------

void bigMap::keyDestination(const std::string& str) {
  AudioManager::playAudio("au_Click");
  const std::string map = map_names::mapName(str);
  if (!map_records::isUnlocked(map)) return toast(notUnlocked());
  // Stored after the unlock test, so a refused press leaves the earlier destination in place.
  curSelectMap = str;
  const std::vector<int> keys = map_records::keysOf(map);
  // A map without a record has nothing to describe, so the press travels at once. The return also
  // guarantees that back() below has an element; with keys 4 and 9 the panel describes record 9.
  if (keys.empty()) return showMapDes(str);
  m_Mapid = keys.back();
  hud_nodes::show(mask.get(), true);
  refreshMapData();
  if (!m_curMapDes) return;
  m_curMapDes->setActive(true);
  hud_nodes::placeOf(m_curMapDes.get());  // its rectangle settled where the layout puts it
  item_detail::slideIn(m_curMapDes.get(), kSlideSeconds, false);
}

void bigMap::keyExitMapDes() {
  hud_nodes::show(mask.get(), false);
  hud_nodes::show(m_curMapDes.get(), false);
}

void bigMap::showMapDes(const std::string&) {
  if (!PlayerData::isMapUnlocked(curSelectMap)) return toast(notUnlocked());
  GameControl* gc = control();
  if (!gc) return engine::log::error("bigMap: no game controller to travel with");
  // Must precede changeMap, which passes no destination on: toNextMap goes by what the controller
  // already holds.
  gc->setNextMap(curSelectMap, 0, false, true);
  changeMap();
}

void bigMap::changeMap() {
  if (closing_) return;  // the dialog goes at the end of the frame; one departure is enough
  closing_ = true;
  PlayerData::removeStorehouseToBagData();
  // Departing counts as finishing the warehouse lesson, even when the player skipped its steps. It
  // is settled here, while the overlay and the dialog still exist.
  if (toPickup && lessonPending()) endLesson();
  if (GameControl* gc = control()) gc->toNextMap();
  vorn::UI::UIManager::DestoryView(this);
}

void bigMap::toast(const std::string& msg) {
  // The toast hangs on the dialog's first child, or on the dialog itself when there is none.
  // Without a rectangle to hang on, the message is dropped.
  engine::GameObject* canvas = gameObject()->child(0);
  if (auto* rect = engine::ui::rectOf(canvas ? canvas : gameObject()))
    ShowToast(rect, msg, engine::Color::white(), "ui/Toast", 20, false);
}

ENGINE_COMPONENT(bigMap)
ENGINE_COMPONENT(WorldMapNode)
