/*
 * Shows the current map's picture with the player's arrow, markers and the map's description.
 * showMinMap opens the dialog and hands it the map, the player's place and the rotation; start
 * then sizes the content, fills the description, places the arrow and markers and centres on the
 * arrow. Places pass through offsetOnMap, which makes them relative to the map's centre, and
 * caculateScreenPos, which scales them to the picture. Markers are fresh copies of template nodes,
 * found by scanning the current scene once, so they do not follow objects that move later.
 */
#include "screens/hud/min_map/min_map.hpp"

#include <sstream>

#include "combat/monsters/boss_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/map_description.hpp"
#include "screens/hud/map_records.hpp"
#include "screens/hud/min_map/layout_copy.hpp"
#include "screens/inventory/item_detail.hpp"
#include "world/maps/map_script.hpp"
#include "world/npc/npc_script.hpp"
#include "world/objects/area_des.hpp"
#include "world/triggers/change_map.hpp"

using vorn::Common::GameData;

namespace {

constexpr float kSlideHeight = 500;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTipsSeconds = 0.5f;
constexpr const char* kTraderPicture = "ui/common/minimap/mapicon_13";

bool englishOnly() { return vorn::Global::m_curLanguage == vorn::res_Location_en; }

// The marker text of a task: its name, goal and description.
std::string taskMessage(int taskId) {
  return GameData::getMsgByTaskStr(taskId, "m_name") + "\n\n" + GameData::getMsgByKey(TextKey::key_taskTargetFlag) + "\n" +
         GameData::getMsgByTaskStr(taskId, "m_targetDescrib") + "\n\n" + GameData::getMsgByKey(TextKey::key_taskDescrib) +
         "\n" + GameData::getMsgByTaskStr(taskId, "m_describ");
}

// Lifts a panel by kSlideHeight; slideDown later takes the same distance off again, so the panel
// comes to rest where it started.
void raise(engine::GameObject* panel) {
  if (!panel) return;
  if (auto* rect = engine::ui::rectOf(panel)) rect->sync();
  panel->transform().translate({0, kSlideHeight});
}

void slideDown(engine::GameObject* panel) {
  if (!panel) return;
  // The move is relative, so it needs the earlier raise; without it the panel would end 500 below
  // its place. OutBack overshoots slightly before it settles.
  engine::tween::localMove(&panel->transform(), {0, -kSlideHeight}, kSlideSeconds)
      .setRelative()
      .setEase(engine::Ease::OutBack)
      .setTarget(panel);
}

}  // namespace

void minMap::reflect(engine::Fields<minMap>& f) {
  f.inherit<BaseUI>()
      .add("m_mapImg", &minMap::m_mapImg)
      .add("m_content", &minMap::m_content)
      .add("m_roleIcon", &minMap::m_roleIcon)
      .add("m_entranceFlag", &minMap::m_entranceFlag)
      .add("m_entranceRoomFalg", &minMap::m_entranceRoomFalg)
      .add("m_entranceCaveFlag", &minMap::m_entranceCaveFlag)
      .add("m_mainTaskFlag", &minMap::m_mainTaskFlag)
      .add("m_normalTaskFlag", &minMap::m_normalTaskFlag)
      .add("m_npcFlag", &minMap::m_npcFlag)
      .add("m_bossFlag", &minMap::m_bossFlag)
      .add("m_mapName", &minMap::m_mapName)
      .add("m_selectedMsg", &minMap::m_selectedMsg)
      .add("m_tipsPanel", &minMap::m_tipsPanel)
      .add("m_areaText", &minMap::m_areaText)
      .add("m_RootBg", &minMap::m_RootBg)
      .add("m_RootBg2", &minMap::m_RootBg2)
      .add("m_noRescour", &minMap::m_noRescour)
      .add("m_noMonster", &minMap::m_noMonster)
      .add("bg1", &minMap::bg1)
      .add("bg2", &minMap::bg2)
      .add("m_foodPance", &minMap::m_foodPance)
      .add("m_monsterPance", &minMap::m_monsterPance)
      .add("mapName", &minMap::mapName);
}

void minMap::showMinMap(MapScript* ms, engine::Vec2 rolepos, float rotate) {
  auto* view = dynamic_cast<minMap*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_miniMap, nullptr));
  if (!view) return;
  // m_mapSc stays null on this path, which makes start skip the description and the markers.
  if (!ms) {
    // Nothing to show: the arrow goes and the picture stays empty.
    hud_nodes::show(view->m_roleIcon.get(), false);
    return;
  }
  if (view->m_mapImg) {
    view->m_mapImg->setSprite(ms->m_minMapSprite);
    // The picture takes its final size here, before start copies that size to the content and
    // scales places by it.
    view->m_mapImg->setNativeSize();
  }
  // start works from the fields written from here on, so they have to be set before it runs.
  view->m_mapSize = ms->m_mapSize;
  view->m_mapSc = ms;
  // The same subtraction as offsetOnMap, done here for the player.
  view->m_rolePos = rolepos - ms->transform().position() - ms->m_mapCenter;
  view->m_roleRote = rotate;
  if (view->m_mapName) view->m_mapName->setText(ms->m_name);
}

engine::Vec2 minMap::caculateScreenPos(engine::Vec2 pos) const {
  const engine::ui::RectTransform* picture = m_mapImg ? m_mapImg->rectTransform() : nullptr;
  // An unset size would divide by zero; the place falls back to the origin, the map's centre.
  if (!picture || m_mapSize.x == 0 || m_mapSize.y == 0) return {};
  const engine::Vec2 size = picture->size();
  // Each axis has its own scale. On a picture 800 wide for a map 40 units wide, one unit is 20, so
  // a place 5 units right of the centre lies at 100.
  return {pos.x * (size.x / m_mapSize.x), pos.y * (size.y / m_mapSize.y)};
}

// The order matters: the arrow must be placed before the content is moved by it, and the panels
// are raised last, ready for initViewFinish to slide them down.
void minMap::start() {
  BaseUI::start();
  bindButtons();
  if (m_content && m_mapImg)
    if (auto* rect = engine::ui::rectOf(m_content.get())) rect->setSizeDelta(m_mapImg->rectTransform()->size());
  if (m_mapSc) {
    // When several records name this map, the one with the lowest key is described.
    if (const std::vector<int> keys = map_records::keysOf(map_records::shortName(m_mapSc->gameObject()->name())); !keys.empty())
      m_Mapid = keys.front();
    refreshMapData();
  }
  // showMinMap hides the arrow when there is no map, and a hidden arrow is not placed.
  if (m_roleIcon && m_roleIcon->activeSelf()) {
    hud_nodes::moveTo(m_roleIcon.get(), caculateScreenPos(m_rolePos));
    m_roleIcon->transform().setLocalRotation(m_roleRote);
  }
  if (m_mapSc) showMarkers();
  if (m_content && m_roleIcon) {
    const engine::Vec2 arrow = hud_nodes::placeOf(m_roleIcon.get());
    // Shifting the content by the negated place brings the player to the middle: an arrow at (120,
    // -30) moves the content to (-120, 30).
    hud_nodes::moveTo(m_content.get(), {-arrow.x, -arrow.y});
  }
  if (!PlayerData::isTeachComplete(teachIdx_minmap)) PlayerData::completeTeach(teachIdx_minmap);
  raise(m_RootBg.get());
  raise(m_RootBg2.get());
}

engine::Routine minMap::initViewFinish() {
  // The wait gives start time to finish, including its raise of both panels, before the slide
  // begins.
  co_await engine::nextFrame();
  slideDown(m_RootBg.get());
  slideDown(m_RootBg2.get());
}

void minMap::bindButtons() {
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  item_detail::bindButton(canvas, "map/CloseButton", [this] { keyExit(); });
  item_detail::bindButton(canvas, "map/btn_tips", [this] { keyShowTips(); });
  item_detail::bindButton(canvas, "tips/panel/btn_close", [this] { keyExitTips(); });
  item_detail::bindButton(canvas, "des/btn_items", [this] { ChangeMapShow(0); });
  item_detail::bindButton(canvas, "des/btn_monsters", [this] { ChangeMapShow(1); });
}

void minMap::refreshMapData() {
  const vorn::Common::MapDes* record = map_records::record(m_Mapid);
  // Without a record the panel keeps whatever the layout put there.
  if (!record) return engine::log::warning("minMap: no map record for ", m_mapSc ? m_mapSc->gameObject()->name() : "the map");
  map_description::fill({mapName.get(), m_foodPance.get(), m_monsterPance.get(), m_noRescour.get(), m_noMonster.get()},
                        *record, map_description::MonsterSlots::packed);
}

// ---- markers ---------------------------------------------------------------------------------

engine::Vec2 minMap::offsetOnMap(engine::Vec2 world) const {
  // Needs m_mapSc, which start checks before it calls showMarkers. For a map at x 100 with its
  // centre at 10, an object at x 115 gives 5.
  return world - m_mapSc->transform().position() - m_mapSc->m_mapCenter;
}

// Returns null when the template, the parent or the layout's node is absent, so callers that go on
// to change the copy must check it.
engine::GameObject* minMap::placeMarker(engine::GameObject* marker, engine::GameObject* parent,
                                        const engine::GameObject& object, const std::string& msg) {
  if (!marker || !parent) return nullptr;
  engine::GameObject* copy = layout_copy::copyNode(*this, *marker, parent);
  if (!copy) return nullptr;
  copy->setName(object.name());  // a marker is named after what it marks
  hud_nodes::moveTo(copy, caculateScreenPos(offsetOnMap(object.transform().position())));
  copy->transform().setLocalZ(0);
  if (auto* button = copy->getComponent<engine::ui::Button>()) {
    // The message is captured by value because the press comes long after the caller's string is
    // gone.
    button->onClick.removeAllListeners();
    button->onClick.addListener([this, msg] {
      if (m_selectedMsg) m_selectedMsg->setText(msg);
    });
  }
  return copy;
}

void minMap::showMarkers() {
  engine::Scene& scene = engine::Scene::current();
  const std::string battle = englishOnly() ? "There's going to be a battle!" : "将要遭遇一场战斗!";
  for (BossLogic* boss : scene.findObjectsOfType<BossLogic>())
    placeMarker(m_bossFlag.get(), m_bossFlag ? m_bossFlag->parent() : nullptr, *boss->gameObject(),
                "BOSS:" + boss->m_monsterName + "\n" + battle);
  for (changeMap* exit : scene.findObjectsOfType<changeMap>()) {
    // Room and cave entrances have their own templates; any other type falls through to the
    // general one.
    engine::GameObject* marker = exit->m_entranceType == vorn::entrance_type_room   ? m_entranceRoomFalg.get()
                                 : exit->m_entranceType == vorn::entrance_type_cave ? m_entranceCaveFlag.get()
                                                                                    : m_entranceFlag.get();
    engine::GameObject* copy = placeMarker(marker, marker ? marker->parent() : nullptr, *exit->gameObject(),
                                           GameData::getMsgByKey(TextKey::key_go1) + exit->m_nextMapName);
    // The marker turns with the exit, so its picture points the way the exit does in the scene.
    if (copy) copy->transform().setLocalRotation(exit->transform().localRotation());
  }
  engine::GameObject* labels = m_bossFlag ? m_bossFlag->parent() : nullptr;
  // Area labels are plain text with no message on a press, so they are copied directly and not
  // through placeMarker.
  for (areaDes* area : scene.findObjectsOfType<areaDes>()) {
    // Neither the template nor the parent depends on the area, so if one is absent no later label
    // could be made either.
    if (!m_areaText || !labels) break;
    engine::GameObject* label = layout_copy::copyNode(*this, *m_areaText->gameObject(), labels);
    auto* text = label ? label->getComponent<engine::ui::Text>() : nullptr;
    if (!text) continue;
    hud_nodes::moveTo(label, caculateScreenPos(offsetOnMap(area->transform().position())));
    text->setColor(engine::Color::white());
    text->setText(englishOnly() ? area->des_EN : area->dec_CN);
  }
  for (NpcScript* npc : scene.findObjectsOfType<NpcScript>()) {
    engine::GameObject* copy =
        placeMarker(m_npcFlag.get(), m_npcFlag ? m_npcFlag->parent() : nullptr, *npc->gameObject(), npc->m_describ);
    // Other NPCs keep the template's picture.
    if (!copy || !npc->isShop) continue;
    if (auto* picture = copy->getComponent<engine::ui::Image>()) picture->setSprite(kTraderPicture);
  }
  showTaskMarkers();
}

// Marks the places of the main task and of the side task in focus. A negative index means that no
// task is tracked.
void minMap::showTaskMarkers() {
  struct Tracked {
    int task;
    engine::GameObject* marker;
  };
  // This changes the player's data, not just the view: a finished side task loses the focus for
  // the other readers of that field too.
  if (PlayerData::m_curFocusNormalTaskIdx >= 0 && PlayerData::isTaskComplete(PlayerData::m_curFocusNormalTaskIdx))
    PlayerData::m_curFocusNormalTaskIdx = -1;
  engine::Scene& scene = engine::Scene::current();
  for (const Tracked tracked : {Tracked{PlayerData::curActivedMainTaskIdx, m_mainTaskFlag.get()},
                                Tracked{PlayerData::m_curFocusNormalTaskIdx, m_normalTaskFlag.get()}}) {
    if (tracked.task < 0 || !tracked.marker) continue;
    const auto* task = GameData::m_taskData.find(tracked.task);
    if (!task || !*task) continue;
    // The places are object names separated by commas. "#gate,,well" gives "gate", an empty place
    // that is skipped, and "well". Spaces are not trimmed, so one after a comma becomes part of
    // the name.
    std::istringstream places((*task)->m_tipPosInMap);
    for (std::string place; std::getline(places, place, ',');) {
      std::erase(place, '#');
      // Only objects of the scene that are active; names are looked up whole.
      engine::GameObject* object = place.empty() ? nullptr : scene.find(place);
      // A name not found in this scene gets no marker, and the task's other places are still
      // tried.
      if (object) placeMarker(tracked.marker, tracked.marker->parent(), *object, taskMessage(tracked.task));
    }
  }
}

// ---- buttons ---------------------------------------------------------------------------------

void minMap::keyExit() {
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_miniMap, false);
}

void minMap::keyShowTips() {
  AudioManager::playAudio("au_Click");
  if (!m_tipsPanel) return;
  hud_nodes::show(m_tipsPanel->parent(), true);
  // Starting from zero makes the panel grow again at each opening; keyExitTips hides the parent
  // and leaves the scale at its last value.
  m_tipsPanel->transform().setLocalScale({0, 0});
  engine::tween::scale(&m_tipsPanel->transform(), {1, 1}, kTipsSeconds).setEase(engine::Ease::OutBack).setTarget(m_tipsPanel.get());
}

void minMap::keyExitTips() {
  if (m_tipsPanel) hud_nodes::show(m_tipsPanel->parent(), false);
  AudioManager::playAudio("au_Click");
}

// Index 0 shows the items side and any other value the monsters side; bindButtons passes 0 and 1.
void minMap::ChangeMapShow(int idx) {
  AudioManager::playAudio("au_Click");
  hud_nodes::show(bg1.get(), idx == 0);
  hud_nodes::show(bg2.get(), idx != 0);
}

ENGINE_COMPONENT(minMap)
