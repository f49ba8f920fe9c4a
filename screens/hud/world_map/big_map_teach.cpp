// The warehouse lesson: while it is pending, each opening of the transfer panel points the
// player to the food page, to a food in the storehouse and then to the bag; a departure ends it
// as well. So that there is something to pack, the first opening with an empty bag and no stored
// food gives one food.
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/ui/guide_overlay.hpp"
#include "framework/ui/scroll_list.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/world_map/big_map.hpp"

using vorn::Common::GameData;

namespace {

constexpr int kStarterFood = 8;
constexpr float kHintDelay = 0.3f;

}  // namespace

bool bigMap::lessonPending() const { return !PlayerData::isTeachComplete(teachIdx_cangku); }

void bigMap::giveStarterFood() {
  // FillData calls this after sorting items onto pages but before it writes the tab counts and
  // sorts, so the new food takes part in both. An id missing from the item table gives nothing and
  // leaves the page as it was.
  MaterialRef food = playerMaterialManager::createMaterial(kStarterFood);
  if (!food) return engine::log::error("bigMap: the lesson's food ", kStarterFood, " is not in the item table");
  food->m_num = 1;
  playerMaterialManager::AddMaterial(food);
  // The page is read again from the storehouse instead of getting the food appended, so it lists
  // what the storehouse really holds after the addition.
  auto& page = m_materials[Page_idx_sw];
  page.clear();
  for (const auto& [idx, mb] : playerMaterialManager::AllMaterals())
    if (mb && store_pages::pageOf(*mb) == Page_idx_sw) page.push_back(mb);
}

engine::Routine bigMap::initViewFinish() {
  co_await engine::nextFrame();
  // Tested after the wait, so a lesson that ended during that frame is not started again.
  if (!toPickup || !lessonPending()) co_return;
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  engine::GameObject* start = m_ItemView ? m_ItemView->findChild("teach1") : nullptr;
  engine::GameObject* panel = canvas ? engine::instantiate("Prefabs/teachPanel", canvas) : nullptr;
  if (!panel || !start) {
    engine::log::error("bigMap: the warehouse lesson has no pointer overlay or no \"teach1\"");
    co_return;
  }
  start->setActive(true);
  panel->transform().setLocalPosition({0, 0});
  panel->transform().setLocalScale({1, 1});
  // Must be set before pointAt, which takes the overlay from it. The later steps also read a null
  // here as "no lesson is running" and do nothing.
  mTeachPanel = panel;
  hud_nodes::show(panel->findChild("arrow"), true);
  hud_nodes::show(panel->findChild("txtPanel"), true);
  pointAt(start, TextKey::key_teach_cangku, {150, 0});
}

void bigMap::pointAt(engine::GameObject* target, int textKey, engine::Vec2 hintPlace) {
  auto* guide = mTeachPanel ? mTeachPanel->getComponent<GuideOverlay>() : nullptr;
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  // A missing target is no error: the overlay simply keeps pointing where it did, for example when
  // the food page has no first row.
  if (!guide || !target || !canvas) return;
  guide->setTargetObject(target, engine::ui::rectOf(canvas), false, false);
  guide->setDescrib(GameData::getMsgByKey(static_cast<TextKey::TextKey_Idx>(textKey)), kHintDelay, false);
  guide->setTextPanelPos(hintPlace);
}

void bigMap::teachFoodTab() {
  hud_nodes::show(m_ItemView ? m_ItemView->findChild("teach1") : nullptr, false);
  pointAt(m_ItemView ? m_ItemView->find("storebg/btn_food") : nullptr, TextKey::key_teach_ckshiwu, {50, -100});
}

void bigMap::teachAfterPage() {
  if (!mTeachPanel || !lessonPending() || !m_storeView) return;
  // keyPage reloads the grid before calling this, so row 0 already belongs to the food page and
  // its first child is the first food cell.
  engine::GameObject* firstRow = m_storeView->getCellAtIdx(0);
  pointAt(firstRow ? firstRow->child(0) : nullptr, TextKey::key_teach_storetobag, {0, 0});
}

void bigMap::teachAfterMove() {
  // moveItem calls this after a completed move in either direction. A move on another page leaves
  // the lesson waiting at its current step.
  if (!mTeachPanel || !lessonPending() || m_curPageIdx != Page_idx_sw) return;
  engine::GameObject* last = m_ItemView ? m_ItemView->findChild("teach2") : nullptr;
  hud_nodes::show(last, true);
  pointAt(last, TextKey::key_teach_bagtock, {-150, 0});
}

void bigMap::completeTeach() {
  hud_nodes::show(m_ItemView ? m_ItemView->findChild("teach2") : nullptr, false);
  if (toPickup && lessonPending()) endLesson();
}

void bigMap::endLesson() {
  // Once this is recorded, lessonPending turns false, so a departure after completeTeach does not
  // end the lesson a second time.
  PlayerData::completeTeach(teachIdx_cangku);
  if (mTeachPanel) engine::destroy(mTeachPanel.get());
  mTeachPanel = nullptr;
}
