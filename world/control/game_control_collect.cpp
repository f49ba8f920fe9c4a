// Collecting and fishing as the game controller runs them: the collect target with its queue of
// waiting points, the HUD's hand button, the tool check, the timed collect with the progress bar,
// the hand-over of the yield to the bag or the pick list, the interruptions; and fishing with
// bait, the bite after 5 s, the 2 s countdown and the weighted catch.
//
// A timed collect and a pick list stay bound to the point where they started: a player knocked
// out of the point's radius on the way does not hand its yield to another point.
#include <algorithm>
#include <cmath>

#include "combat/player/player_logic.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/joystick/joystick.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/weapon.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/inventory/collect_view.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/collect/collect_area.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/collect_data.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::GameData;

namespace {

// The same turning time serves the tool collect, the cast and setPlayerLookAtFishArea.
constexpr float kTurnSeconds = 0.2f;
constexpr float kBiteSeconds = 5;
// Played when the hand is pressed again while fishing, and by resetFishTimeCount; the cast itself
// plays the point's own m_roleCollectAnimation.
constexpr const char* kReelIn = "A_FishingRetract";

// With no weapon in use the result is -1, which toolInHand then searches for like an ordinary id,
// so a point's list should hold real ids.
int weaponInUseId() {
  auto weapon = PlayerData::getCurBattleWeapon();
  return weapon ? weapon->m_matIdx : -1;
}

// An empty list means bare hands will do; otherwise one matching id is enough.
bool needsTool(const CollectArea& area) { return !area.m_needGoods.empty(); }

// Looks only at the weapon in use, so a fitting tool lying in the bag does not count. An empty
// list gives false, which is why callers that allow bare hands ask needsTool first.
bool toolInHand(const CollectArea& area) {
  const int id = weaponInUseId();
  return std::find(area.m_needGoods.begin(), area.m_needGoods.end(), id) != area.m_needGoods.end();
}

// A null point and one without run-time data both count as not collected.
bool collected(const CollectArea* area) { return area && area->m_runTimeData && area->m_runTimeData->m_isCollected; }

// The prologue's first shore has no tutorial guide, so its pick list shows no pointer on the
// take-all button, and the player may empty it cell by cell instead. That finishes the collect
// lesson as take-all does: left open, its hand pointer would come back over the hand that the
// collected point hides again (holding the stick for good), and over every later collect point.
void finishCollectLessonByEmptiedList() {
  // The task limit confines this to the start of the story: from main task 2 on, an emptied list
  // leaves the lesson as it is.
  if (vorn::Global::m_isInTeach && PlayerData::curActivedMainTaskIdx <= 1 && !PlayerData::isTeachComplete(teachIdx_collect))
    PlayerData::completeTeach(teachIdx_collect);
}

std::string listing(const std::string& name, int count) { return name + " x" + std::to_string(count); }

// An id without a record is shown as its number, so three pieces of an unknown id 42 are listed as
// "42 x3".
std::string itemName(int id) {
  const auto* record = GameData::m_materialData.find(id);
  return record && *record ? (*record)->m_Name : std::to_string(id);
}

}  // namespace

// ---- the target queue ------------------------------------------------------------------------

void GameControl::collectAreaEntered(CollectArea* area) {
  MapScript* map = m_mapScript.get();
  if (!map) return;
  // A point already collected must not go into the queue, or it would come back as the target
  // later; dropping it here comes before the push below.
  if (collected(map->m_curCollectAble.get())) map->m_curCollectAble.reset();
  if (!area) return;
  // The newest point takes over and the former target waits at the back. Entering A, B, C in turn
  // leaves C as the target and A, B waiting; leaving C then makes A the target and B stays queued.
  if (map->m_curCollectAble) map->m_curCollectList.push_back(map->m_curCollectAble);
  map->m_curCollectAble = area;
  GameView* hud = m_gameView.get();
  if (!hud) return;
  // The second argument is false when the point needs a tool that is not in hand; the hand is
  // shown either way.
  hud->setCollectHandVisiable(true, !needsTool(*area) || toolInHand(*area));
  // The HUD borrows the picture of the point's own icon, but only while that icon is visible in
  // the scene. No icon, a hidden one or one without a sprite renderer ends at the last line.
  engine::GameObject* icon = area->m_pointIcon.get();
  if (icon && icon->activeInHierarchy()) {
    engine::log::info("set hand icon->0");
    if (auto* sprite = icon->getComponent<engine::SpriteRenderer>()) {
      engine::log::info("set hand icon->1");
      return hud->setCollectIcon(sprite->sprite());
    }
    engine::log::info("set hand icon null");
  }
  hud->setCollectIcon("");
}

void GameControl::collectAreaLeft(CollectArea* area) {
  MapScript* map = m_mapScript.get();
  if (!map || !area) return;
  auto& waiting = map->m_curCollectList;
  // Leaving a point that only waits changes neither the target nor the hand; it is just taken out
  // of the queue, along with references whose point is gone.
  if (map->m_curCollectAble.get() != area) {
    std::erase_if(waiting, [area](const engine::Ref<CollectArea>& w) { return w.get() == area || !w; });
    return;
  }
  // Clearing out this point and dead references first makes sure the front taken below is a
  // living, different point.
  std::erase_if(waiting, [area](const engine::Ref<CollectArea>& w) { return w.get() == area || !w; });
  map->m_curCollectAble.reset();
  // This must run before the hand is set below: disCollecting shows the hand again for a point
  // still active, and the queue then decides whether it stays.
  if (m_isCollecting && m_collectingArea.get() == area) disCollecting();
  if (area->m_canFish && isFishing()) {
    stopFishing();
    if (PlayerLogic* player = m_playerControl.get()) player->standByAnimation();
  }
  GameView* hud = m_gameView.get();
  if (!waiting.empty()) {
    // The point that has waited longest is promoted, and is removed from the queue so that it is
    // not held twice.
    map->m_curCollectAble = waiting.front();
    waiting.erase(waiting.begin());
    if (hud) hud->setCollectHandVisiable(true, true);
  } else if (hud) {
    hud->setCollectHandVisiable(false, false);
  }
}

// The announced point is not looked at: whatever is the current target is replaced by the next
// waiting one, or by none.
void GameControl::collectAreaCollected(CollectArea*) {
  MapScript* map = m_mapScript.get();
  GameView* hud = m_gameView.get();
  if (hud) hud->setCollectHandVisiable(true, true);
  if (!map) return;
  // A cleared isCanCheck swallows exactly one announcement: the flag is set again, while the
  // target, the queue and the visible hand stay as they are.
  if (!map->isCanCheck) {
    map->isCanCheck = true;
    return;
  }
  auto& waiting = map->m_curCollectList;
  std::erase_if(waiting, [](const engine::Ref<CollectArea>& w) { return !w; });
  if (waiting.empty()) {
    map->m_curCollectAble.reset();
    if (hud) hud->setCollectHandVisiable(false, false);
    return;
  }
  map->m_curCollectAble = waiting.front();
  waiting.erase(waiting.begin());
  if (hud) hud->setCollectHandVisiable(true, true);
}

// ---- the hand --------------------------------------------------------------------------------

void GameControl::CollectBtnSelected() {
  // Decides between fishing, an instant collect and a timed one. The target is read once here and
  // bound to m_collectingArea, so later changes of m_curCollectAble do not redirect the yield.
  MapScript* map = m_mapScript.get();
  CollectArea* target = map ? map->m_curCollectAble.get() : nullptr;
  GameView* hud = m_gameView.get();
  if (hud && hud->hasTeachPanel()) {
    hud->removeTeachPanel();
    // Input goes off when the lesson's panel closes, but the move stick is enabled again;
    // CollectTimeBack turns input on once the collect ends.
    hud->setInputEnable(false);
    if (hud->m_moveStick) hud->m_moveStick->setEnabled(true);
  }
  if (!target) return;
  // Fishing points leave here, before m_collectingArea is set; startFishing keeps its own point in
  // m_fishArea.
  if (target->m_canFish) {
    if (checkCollectItem()) startFishing();
    return;
  }
  // Only the first yield entry is compared. The emptiness test has to come before the index, and
  // completing the lesson at once keeps the picture from showing a second time.
  if (!PlayerData::isTeachComplete(teachIdx_eat) && !target->m_collectMaterialIdx.empty() && target->m_collectMaterialIdx[0] == 8) {
    if (hud) hud->showTechEatImg();
    PlayerData::completeTeach(teachIdx_eat);
  }
  m_collectingArea = target;
  // With no time to wait there is no bar and m_isCollecting stays false, so disCollecting has
  // nothing to break off. The binding must already be set, since CollectTimeBack takes its point
  // from there.
  if (target->m_collectNeedTime <= 0) {
    if (hud) hud->setCollectHandVisiable(false, false);
    CollectTimeBack();
    return;
  }
  PlayerLogic* player = m_playerControl.get();
  const bool tool = needsTool(*target);
  if (tool && !checkCollectItem()) {
    // A refused collect must release the binding made above, because no completion will come to
    // clear it.
    m_collectingArea.reset();
    return;
  }
  // The yield is handed over only by this callback when the bar runs out; disCollecting drops the
  // bar and the callback with it.
  if (hud) hud->showTipLoading(target->m_collectNeedTime, target->m_collectMsg, [this] { CollectTimeBack(); });
  if (!target->m_roleCollectAnimation.empty() && player) {
    if (tool) player->LookAt(target->transform().position(), kTurnSeconds);
    player->playBodyAnimation(target->m_roleCollectAnimation, true);
    if (tool) target->showCollectAnimation();
  }
  if (!target->m_audio.empty()) AudioManager::playAudio(target->m_audio);
  // From here on an interruption has something to cancel; disCollecting returns early while this
  // is false.
  m_isCollecting = true;
  if (hud) hud->setCollectHandVisiable(false, false);
}

// Shows the point's own message on refusal. An empty m_needGoods is refused too, so a fishing
// point must name its rods, while timed collects call this only after needsTool.
bool GameControl::checkCollectItem() {
  CollectArea* target = m_mapScript ? m_mapScript->m_curCollectAble.get() : nullptr;
  if (!target) return false;
  if (toolInHand(*target)) return true;
  plainToast(target->m_errorMsg);
  return false;
}

void GameControl::plainToast(const std::string& msg) {
  if (msg.empty() || !m_gameView) return;
  // The toast is attached to the HUD's Canvas child, or to the HUD object itself if there is none;
  // without a RectTransform nothing is shown.
  engine::GameObject* canvas = m_gameView->gameObject()->findChild("Canvas");
  auto* rect = (canvas ? canvas : m_gameView->gameObject())->getComponent<engine::ui::RectTransform>();
  if (rect) vorn::UI::BaseUI::ShowToast(rect, msg, engine::Color::white(), 20);
}

// ---- the end of a collect --------------------------------------------------------------------

void GameControl::CollectTimeBack() {
  // The point is read before the binding is cleared, and all collecting state is reset before the
  // early return, so a point or map that has vanished meanwhile does not leave the player stuck in
  // the collect.
  CollectArea* target = m_collectingArea.get();
  m_collectingArea.reset();
  m_isCollecting = false;
  GameView* hud = m_gameView.get();
  if (hud) {
    hud->disTipLoading();
    if (!hud->getInputEnable()) hud->setInputEnable(true);
  }
  if (PlayerLogic* player = m_playerControl.get()) player->standByAnimation();
  MapScript* map = m_mapScript.get();
  if (!target || !map) return;
  const auto& ids = target->m_collectMaterialIdx;
  const auto& nums = target->m_collectMaterialNum;
  const bool home = isInHome();
  // The pick list is skipped only for a single kind of item whose whole amount fits, and only
  // after the collect lesson. A yield of 5 with room for 4 opens the list. At home the bag's room
  // is not asked.
  const bool fits = !ids.empty() && ids.size() <= 1 && !nums.empty() &&
                    PlayerData::m_bagData.CanFillNumOfMaterialDataId(ids[0]) >= nums[0] &&
                    PlayerData::isTeachComplete(teachIdx_collect);
  if (!home && !fits) {
    PickItems yield;
    // Ids and amounts are parallel lists; stopping at the shorter one keeps an id without an
    // amount from being read out of range.
    for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) yield.set(ids[i], nums[i]);
    return openPickList(target, yield);
  }
  std::string text;
  for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
    PlayerData::m_bagData.addMaterial(ids[i], nums[i], nullptr);
    if (!text.empty()) text += ",";
    text += listing(itemName(ids[i]), nums[i]);
  }
  // At home the bag is emptied into the storehouse right after the yield went in, and the map is
  // saved further down; in the field neither happens here.
  if (home) PlayerData::fillBagDataToStorehouse(true);
  if (hud && !text.empty()) hud->showDefaultToast(text);
  map->CollectedArea(target);
  if (home) map->saveDataToFile();
  if (teachNPC::s_InstanceExists() && PlayerData::isTeachComplete(teachIdx_atk) && hud) {
    hud->flushQuickUseBtn(false);
    hud->showEatTeach();
  }
}

void GameControl::openPickList(CollectArea* area, const PickItems& items) {
  // Remembers the point for onCollectViewClose, which receives only the items left over and could
  // not tell where they belong.
  m_pickArea = area;
  auto* view = dynamic_cast<CollectView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_collectView, nullptr));
  if (!view) return engine::log::error("GameControl: the collect pick list did not open");
  view->m_onclose.add([this](const PickItems& left) { onCollectViewClose(left); });
  view->setPickItem(items, true);
  if (teachNPC::s_InstanceExists()) view->teachCollectDelay();
}

void GameControl::onCollectViewClose(const PickItems& dic) {
  CollectArea* target = m_pickArea.get();
  // Cleared before the outcome is handled, so a later list starts without an old binding.
  m_pickArea.reset();
  MapScript* map = m_mapScript.get();
  GameView* hud = m_gameView.get();
  if (target && map) {
    // Anything left over keeps the point open with just those items; an empty set means all was
    // taken and the point counts as collected. For a yield of 5 with 3 taken, the remaining 2 go
    // back to the point.
    if (!dic.empty()) {
      if (target->m_isActive) {
        if (hud) hud->setCollectHandVisiable(true, true);
        if (!target->m_standbyAnim.empty()) target->showStandbyAnimation();
      }
      map->unFinishCollectArea(target, dic);
    } else {
      // The lesson is closed before the point is marked collected, since that hides the hand the
      // lesson's pointer would return to.
      finishCollectLessonByEmptiedList();
      map->CollectedArea(target);
    }
  }
  if (teachNPC::s_InstanceExists() && PlayerData::isTeachComplete(teachIdx_atk) && hud) hud->showEatTeach();
}

// ---- interruptions ---------------------------------------------------------------------------

void GameControl::disCollecting() {
  // Many events call this, so it does nothing unless a timed collect is running. The flag and
  // binding are cleared first, and no yield is given.
  if (!m_isCollecting) return;
  m_isCollecting = false;
  CollectArea* target = m_collectingArea.get();
  m_collectingArea.reset();
  GameView* hud = m_gameView.get();
  if (hud) hud->disTipLoading();  // also cancels its completion
  // Only a point still active gets its hand and standby animation back.
  if (target && target->m_isActive) {
    if (hud) hud->setCollectHandVisiable(true, true);
    if (!target->m_standbyAnim.empty()) target->showStandbyAnimation();
  }
}

// Grabbing the stick ends fishing as well as a timed collect, whereas dragging it further only has
// a collect to break off.
void GameControl::onSticksActive() {
  if (isFishing()) stopFishing();
  disCollecting();
}

void GameControl::onSticksDrag(engine::Vec2) { disCollecting(); }

void GameControl::onSticksDisActive() {
  if (m_gameView) m_gameView->disShowCancelArea();
}

void GameControl::onAtkStickActive() {
  if (m_gameView) m_gameView->showCancelArea();
  onChagePlayerMoveState();
  disCollecting();
}

void GameControl::onPlayerAttacked(engine::GameObject*, float) { disCollecting(); }

void GameControl::MoveStickDisActive() {}

void GameControl::activeAtkStick() {
  // A missing HUD, or a stick widget of another kind, gives null here and the call has no effect.
  auto* stick = m_gameView ? dynamic_cast<engine::Joystick*>(m_gameView->m_atkStick.get()) : nullptr;
  if (stick) stick->setActivated(true);
}

void GameControl::DisActiveAtkStick() {
  auto* stick = m_gameView ? dynamic_cast<engine::Joystick*>(m_gameView->m_atkStick.get()) : nullptr;
  if (stick) stick->setActivated(false);
}

void GameControl::setPlayerLookAtFishArea() {
  CollectArea* target = m_mapScript ? m_mapScript->m_curCollectAble.get() : nullptr;
  if (target && m_playerControl) m_playerControl->LookAt(target->transform().position(), kTurnSeconds);
}

// ---- fishing ---------------------------------------------------------------------------------

bool GameControl::CheckCanFish() {
  // Each refusal up to the render test has its own toast; a missing player or too great a distance
  // fails silently. The limit is inclusive: an offset of 3 and 4 is a distance of 5 and passes
  // with m_activedDistance 5.
  CollectArea* target = m_mapScript ? m_mapScript->m_curCollectAble.get() : nullptr;
  if (!target || !target->m_canFish) {
    plainToast(GameData::getMsgByKey(TextKey::key_cantFish));
    return false;
  }
  if (!target->m_Render || !target->m_Render->activeSelf()) {
    plainToast(GameData::getMsgByKey(TextKey::key_comeLater));
    return false;
  }
  if (!m_playerControl) return false;
  const engine::Vec2 d = target->transform().position() - m_playerControl->transform().position();
  return std::sqrt(d.x * d.x + d.y * d.y) <= target->m_activedDistance;
}

void GameControl::startFishing() {
  if (!CheckCanFish()) return;
  PlayerLogic* player = m_playerControl.get();
  TimeUnit* clock = TimeUnit::s_Instance();
  // A second press reels in. If the bite counter is still running it is taken off the clock and
  // restarted, so checkFishComplete does not find it ended; if it has ended, the countdown is
  // hidden and the ended state is left for checkFishComplete to read.
  if (isFishing()) {
    if (m_fishTc && clock && clock->hasTimeCount(m_fishTc)) {
      clock->removeTimeCount(m_fishTc);
      m_fishTc->Start();
    } else if (m_fishTc && m_fishTc->getState() == TimeCounter::Time_State_end) {
      hideFishCountDown();
    }
    player->playBodyAnimation(kReelIn, false);
    return;
  }
  const int slot = PlayerData::getCurUsedWeaponPosIdx();
  // The slot is tested before it is used as an index, as a negative one cast to size_t would reach
  // far outside the array.
  const int bait = slot >= 0 ? PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] : -1;
  if (slot < 0 || bait == -1 || PlayerData::getCurUsedBulletNum(slot) <= 0) {
    plainToast(GameData::getMsgByKey(TextKey::key_needBait));
    return;
  }
  // Bait is spent on the cast, whatever the outcome. With one piece left the count falls to 0 and
  // the slot is set to -1, so the next cast asks for bait.
  PlayerData::setCurUsedBulletNum(slot, PlayerData::getCurUsedBulletNum(slot) - 1);
  if (PlayerData::getCurUsedBulletNum(slot) < 1) PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = -1;
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged,
                                   vorn::DataBundle::getDefaultBundle()->setValue("type", 0)->setValue("removeBullet", true));
  CollectArea* target = m_mapScript->m_curCollectAble.get();
  // fishCollect pays out from this point even if another one becomes the target meanwhile.
  m_fishArea = target;
  if (player) {
    player->m_isfishing = true;
    player->LookAt(target->transform().position(), kTurnSeconds);
    player->playBodyAnimation(target->m_roleCollectAnimation, false);
  }
  // The counter is made once and reused; adding the callback on each cast would announce one bite
  // several times.
  if (!m_fishTc) {
    m_fishTc = std::make_shared<TimeCounter>(kBiteSeconds);
    m_fishTc->mEndCallBack.add([this](TimeCounter& counter) { showFishCountDown(counter); });
  }
  if (clock) clock->addTimeCount(m_fishTc);
}

bool GameControl::isFishing() { return m_playerControl && m_playerControl->m_isfishing; }

void GameControl::stopFishing() {
  if (m_playerControl) m_playerControl->m_isfishing = false;
  TimeUnit* clock = TimeUnit::s_Instance();
  // Only a counter the clock still holds is withdrawn and restarted, so no bite is announced after
  // fishing has stopped.
  if (m_fishTc && clock && clock->hasTimeCount(m_fishTc)) {
    clock->removeTimeCount(m_fishTc);
    m_fishTc->Start();
  }
}

void GameControl::showFishCountDown(TimeCounter&) {
  AudioManager::playAudio("au_HookedUp");
  if (m_gameView && m_playerControl) m_gameView->showFishCountDown(m_playerControl->transform().position());
}

void GameControl::hideFishCountDown() {
  if (m_gameView) m_gameView->hideFishCountDown();
}

void GameControl::resetFishTimeCount() {
  if (m_fishTc) m_fishTc->Start();
  if (m_playerControl) m_playerControl->playBodyAnimation(kReelIn, false);
}

void GameControl::checkFishComplete() {
  if (!m_fishTc) return;
  // Each completed attempt wears the rod, with or without a catch. A rod without weapon data loses
  // 0, and one worn down to 0 is handed to weaponBroken.
  if (auto rod = PlayerData::getCurBattleWeapon()) {
    auto record = rod->getMaterialData<vorn::Common::WeaponData>();
    rod->useWeapin(record ? record->m_DurabilityOff : 0);
    if (rod->getDurability() <= 0) weaponBroken(rod);
  }
  // An ended counter means the player waited for the bite. Its state is tested before Start is
  // called on it for the next attempt.
  if (m_fishTc->getState() == TimeCounter::Time_State_end) {
    fishCollect();
    m_fishTc->Start();
    return;
  }
  const std::string failed = GameData::getMsgByKey(TextKey::key_fishing_failed);
  if (!failed.empty() && m_gameView) m_gameView->showDefaultToast(failed);
}

void GameControl::fishCollect() {
  m_isCollecting = false;
  CollectArea* spot = m_fishArea ? m_fishArea.get() : (m_mapScript ? m_mapScript->m_curCollectAble.get() : nullptr);
  if (!spot || spot->m_collectMaterialIdx.empty()) return;
  const auto& ids = spot->m_collectMaterialIdx;
  const auto& nums = spot->m_collectMaterialNum;
  int total = 0;
  // The amounts serve as weights here, not as counts: one fish is caught. Negative weights count
  // as 0.
  for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) total += std::max(0, nums[i]);
  const int r = total > 0 ? engine::random::range(0, total - 1) : 0;
  // The entry whose share of the weights holds r: each entry wins as often as its weight says.
  int caught = ids.back();
  int sum = 0;
  // With weights 3 and 1 the total is 4: r of 0 to 2 picks the first entry and 3 the second. If
  // all weights are 0 no sum exceeds r and the last id stays chosen.
  for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
    sum += std::max(0, nums[i]);
    if (sum > r) {
      caught = ids[i];
      break;
    }
  }
  const bool home = isInHome();
  std::string text;
  // At home room in the bag does not matter, as it is emptied into the storehouse just below. In
  // the field a full bag opens the pick list, and text stays empty so no toast claims a catch.
  if (home || PlayerData::m_bagData.CanFillNumOfMaterialDataId(caught) >= 1) {
    PlayerData::m_bagData.addMaterial(caught, 1, nullptr);
    text = itemName(caught) + " x 1";
  } else {
    PickItems one;
    one.set(caught, 1);
    openPickList(spot, one);
  }
  if (home) PlayerData::fillBagDataToStorehouse(true);
  if (!text.empty() && m_gameView) m_gameView->showDefaultToast(text);
}
