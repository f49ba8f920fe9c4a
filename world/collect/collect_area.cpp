/*
 * Runs a collect point from its saved record to its return. The start step attaches a CollectData
 * record, from the map or private, and restores leftovers; coming near then broadcasts the point.
 * When the finishing animation completes, or on a direct call, Collected marks the record, hides
 * or destroys the point and broadcasts again. The update step compares the record's time with the
 * clock and calls initColect once the delay is over, except for grouped points. Until the start
 * step has set the record, the handlers do little or nothing.
 */
#include "world/collect/collect_area.hpp"

#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/skeleton/skeleton_calls.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "world/collect/collect_pawn.hpp"
#include "world/maps/collect_data.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::GameData;

void CollectArea::reflect(engine::Fields<CollectArea>& f) {
  f.inherit<RoleDiatnceWithFlagEvent>()
      .add("m_collectMaterialIdx", &CollectArea::m_collectMaterialIdx)
      .add("m_collectMaterialNum", &CollectArea::m_collectMaterialNum)
      .add("m_flushDelta", &CollectArea::m_flushDelta)
      .add("m_collectNeedTime", &CollectArea::m_collectNeedTime)
      .add("m_Render", &CollectArea::m_Render)
      .add("m_uuid", &CollectArea::m_uuid)
      .add("m_standbyAnim", &CollectArea::m_standbyAnim)
      .add("m_collectedAnim", &CollectArea::m_collectedAnim)
      .add("m_finishCollectAnim", &CollectArea::m_finishCollectAnim)
      .add("m_needGoods", &CollectArea::m_needGoods)
      .add("m_roleCollectAnimation", &CollectArea::m_roleCollectAnimation)
      .add("m_collectMsg", &CollectArea::m_collectMsg)
      .add("m_errorMsg", &CollectArea::m_errorMsg)
      .add("m_audio", &CollectArea::m_audio)
      .add("m_canFish", &CollectArea::m_canFish);
}

void CollectArea::awake() {
  RoleDiatnceWithFlagEvent::awake();
  // The key is overwritten by its text, so this may run only once per object; a second lookup
  // would use the text as a key.
  m_collectMsg = GameData::getMsgBykeyStr(m_collectMsg);
  m_errorMsg = GameData::getMsgBykeyStr(m_errorMsg);
  m_trigger = GameEvent_Trigger_Collect;
}

// A map set on the point itself wins over the scene's map; the result is null when neither exists.
MapScript* CollectArea::map() const { return m_mapLogic ? m_mapLogic.get() : BaseScript::s_sceneMap.get(); }

collectPawn* CollectArea::group() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent ? parent->getComponent<collectPawn>() : nullptr;
}

void CollectArea::start() {
  isFollowPar = group() != nullptr;
  // Copied before leftovers from the record can replace the lists below; otherwise initColect
  // would bring back only what was left.
  m_fullMaterialIdx = m_collectMaterialIdx;
  m_fullMaterialNum = m_collectMaterialNum;
  MapScript* root = map();
  // Loot, or a point on no map, gets a record that nothing else stores, so the code below can use
  // m_runTimeData in either case.
  if (isDynamic || !root) {
    if (!isDynamic) engine::log::error("CollectArea ", gameObject()->name(), ": no map root; its state is not kept");
    m_runTimeData = std::make_shared<CollectData>();
    m_runTimeData->m_uuid = m_uuid;
  } else {
    // The record is found again by m_uuid; on a first visit there is none, so one is created in
    // the map and tagged for the next time.
    m_runTimeData = root->findCollectDataByUUID(m_uuid);
    if (!m_runTimeData) {
      m_runTimeData = root->createCollectData();
      m_runTimeData->m_uuid = m_uuid;
    }
  }
  // Leftovers apply only while the point is uncollected. If the template gives ids {101, 102} with
  // counts {3, 2} and the player took all of 101, the record holds {102} and {2}, and that is what
  // is offered now.
  if (!m_runTimeData->m_leftMaterialIdx.empty() && !m_runTimeData->m_isCollected) {
    m_collectMaterialIdx = m_runTimeData->m_leftMaterialIdx;
    m_collectMaterialNum = m_runTimeData->m_leftMaterialNum;
  }
  if (!isFollowPar) {
    if (m_runTimeData->m_isCollected) {
      if (m_Render) m_Render->setActive(false);
      // A point that does not refresh and was collected on an earlier visit is removed right away,
      // before a listener is attached.
      if (m_flushDelta <= 0) {
        engine::destroy(gameObject());
        return;
      }
    } else if (m_Render) {
      m_Render->setActive(true);
    }
  }
  if (!m_finishCollectAnim.empty() && !skeleton()) {
    engine::GameObject* first = gameObject()->child(0);
    engine::log::error("has error ", first ? first->name() : std::string());
  }
  listenForFinish();
}

// Ties the end of the finishing animation to Collected. Other animations complete on the same body
// too, such as the looping collect one, so the name is compared; the Ref is tested because the
// callback can arrive after the point is gone.
void CollectArea::listenForFinish() {
  engine::SkeletonAnimation* body = m_Render ? engine::skeleton_calls::find(m_Render.get()) : nullptr;
  if (!body) return;
  engine::Ref<CollectArea> self(this);
  engine::skeleton_calls::onComplete(body, [self](const std::string& animation) {
    if (self && !self->m_finishCollectAnim.empty() && animation == self->m_finishCollectAnim) self->Collected();
  });
}

void CollectArea::update() {
  RoleDiatnceWithFlagEvent::update();
  if (!m_runTimeData) return;
  m_runTimeData->update();
  if (isFollowPar || !m_runTimeData->m_isCollected || m_flushDelta <= 0) return;
  // Subtracted before narrowing to float: near 1.7 billion a float moves in steps of 128, too
  // coarse for a delay in seconds, while the small difference keeps its precision.
  const float elapsed = static_cast<float>(engine::wall_clock::unixSeconds() - m_runTimeData->m_lastCollectedTime);
  if (elapsed < m_flushDelta) return;
  initColect();
}

void CollectArea::OnAtived() {
  // A point that is collected, hidden or emptied stays silent, and the base step is skipped with
  // it.
  if (!m_runTimeData || m_runTimeData->m_isCollected) return;
  if (!m_Render || !m_Render->activeSelf() || m_collectMaterialIdx.empty()) return;
  RoleDiatnceWithFlagEvent::OnAtived();
  broadcastCollect(true);
}

void CollectArea::OnDisActive() {
  // The base step runs in every case so the trigger's own state is ended, but a collected point
  // sends no leave message.
  RoleDiatnceWithFlagEvent::OnDisActive();
  if (m_runTimeData && !m_runTimeData->m_isCollected) broadcastCollect(false);
}

// Coming near and leaving share one type and differ only in "active"; the end of a collect has its
// own type and carries no such flag.
void CollectArea::broadcastCollect(bool active) {
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_DistanceEvent, vorn::DataBundle::getDefaultBundle()
                                                                           ->setValue("active", active)
                                                                           ->setValue("type", GameEvent_Trigger_Collect)
                                                                           ->setValue("CollectArea", this));
}

void CollectArea::broadcastCollected() {
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_DistanceEvent, vorn::DataBundle::getDefaultBundle()
                                                                           ->setValue("type", GameEvent_Trigger_Collected)
                                                                           ->setValue("CollectArea", this));
}

void CollectArea::Collected() {
  if (!m_runTimeData) return;
  // Marked before the group is handled, because the group may copy m_lastCollectedTime from this
  // record. Clearing the leftovers keeps them from being offered on a later visit.
  m_runTimeData->Collected();
  m_runTimeData->m_leftMaterialIdx.clear();
  m_runTimeData->m_leftMaterialNum.clear();
  if (m_flushDelta <= 0) {
    // Gone at the end of the frame, so the broadcast below still names a live point.
    engine::destroy(gameObject());
  } else {
    if (collectPawn* pawn = group(); pawn && pawn->m_runTimeData) {
      // Only the first point taken from a full group sets the group's time. With a maximum of 5,
      // the step from 5 to 4 stores it and the step from 4 to 3 does not, so the comparison must
      // come before the count is lowered.
      if (pawn->m_maxNum == pawn->CurNum()) pawn->m_runTimeData->m_lastCollectedTime = m_runTimeData->m_lastCollectedTime;
      pawn->CurNum(pawn->CurNum() - 1);
    }
    hide();
  }
  broadcastCollected();
}

void CollectArea::initColect() {
  if (m_Render) m_Render->setActive(true);
  if (m_runTimeData) m_runTimeData->reset();
  // A point that comes back offers its whole yield again.
  m_collectMaterialIdx = m_fullMaterialIdx;
  m_collectMaterialNum = m_fullMaterialNum;
}

void CollectArea::hide() {
  // Only the visible part and the icon are switched off; the object stays active, so its update
  // can go on waiting for the refresh delay.
  if (m_Render) m_Render->setActive(false);
  if (m_pointIcon) m_pointIcon->setActive(false);
}

engine::SkeletonAnimation* CollectArea::skeleton() const { return engine::skeleton_calls::find(gameObject()); }

void CollectArea::showCollectCompleteAnimation(engine::GameObject* objForward) {
  if (objForward) {
    const engine::Vec2 d = objForward->transform().position() - transform().position();
    // With x given first, the angle is measured from the up axis, and the negative factor turns
    // radians into counter-clockwise degrees. A target straight above gives 0; one directly to the
    // right gives -90.
    transform().setRotation(std::atan2(d.x, d.y) * -57.295776f);
  }
  engine::skeleton_calls::play(skeleton(), 0, m_finishCollectAnim, false);
  if (m_pointIcon) m_pointIcon->setActive(false);
}

void CollectArea::showCollectAnimation() {
  // Loops, since the length of the work is not set by the animation; without a name the current
  // animation keeps running.
  if (!m_collectedAnim.empty()) engine::skeleton_calls::play(skeleton(), 0, m_collectedAnim, true);
}

void CollectArea::showStandbyAnimation() { engine::skeleton_calls::play(skeleton(), 0, m_standbyAnim, false); }

// An empty list is valid and leaves an empty yield, after which OnAtived no longer announces the
// point. m_fullMaterialIdx and m_fullMaterialNum are untouched, so a refresh still restores
// everything.
void CollectArea::keepLeftovers(const PickItems& left) {
  m_collectMaterialIdx.clear();
  m_collectMaterialNum.clear();
  for (const auto& [id, count] : left) {
    m_collectMaterialIdx.push_back(id);
    m_collectMaterialNum.push_back(count);
  }
  // Loot keeps its leftovers only in its own lists, as its record is not stored in the map.
  if (!m_runTimeData || isDynamic) return;
  m_runTimeData->m_leftMaterialIdx = m_collectMaterialIdx;
  m_runTimeData->m_leftMaterialNum = m_collectMaterialNum;
}

ENGINE_COMPONENT(CollectArea)
