#pragma once
// A collect point: a place on a map where the player gathers items (plants, ore, crates,
// fishing spots, the loot of a dead monster). As a distance trigger it announces itself to the
// game controller when the player comes near ("DistanceEvent" type 5) and leaves again; the
// controller runs the collecting and tells the map root when the point is emptied. The point
// keeps its state in the map's saved state (a CollectData record found by m_uuid) and comes back
// once m_flushDelta seconds of Unix time have passed; with a delay of 0 or less it is gone for
// good. A point below a collect group (collectPawn) is shown and hidden by the group.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "screens/inventory/pick_items.hpp"
#include "world/triggers/role_diatnce_with_flag_event.hpp"

class CollectData;
class MapScript;
class collectPawn;

namespace engine {
class SkeletonAnimation;
}

class CollectArea : public RoleDiatnceWithFlagEvent {
 public:
  std::vector<int> m_collectMaterialIdx;  // item ids of the yield
  std::vector<int> m_collectMaterialNum;  // the count of each, same positions
  float m_flushDelta = -1;                // refresh delay in Unix seconds; 0 or less: removed once collected
  float m_collectNeedTime = 0;            // seconds of the progress bar; 0 or less collects at once
  engine::Ref<engine::GameObject> m_Render;  // the visible part, hidden while collected
  int m_uuid = -1;
  std::string m_standbyAnim;
  std::string m_collectedAnim;      // played while a tool works on the point; routes the end through the finish
  std::string m_finishCollectAnim;  // played once at the end; the point counts as collected when it ends
  std::shared_ptr<CollectData> m_runTimeData;
  std::vector<int> m_needGoods;  // weapon ids that serve as tools; empty: no tool needed
  std::string m_roleCollectAnimation;
  std::string m_collectMsg = "Collecting...";  // text key of the progress caption; its text after wake
  std::string m_errorMsg;                      // text key of the wrong-tool toast; its text after wake
  std::string m_audio;                         // sound played when a collect starts
  bool isDynamic = false;                      // made at run time (loot): its record is not kept
  bool m_canFish = false;
  bool isFollowPar = false;  // the parent carries a collect group

  void OnAtived() override;
  void OnDisActive() override;

  // Marks the point collected (or destroys it for good) and announces type 14.
  void Collected();
  // Shows the point again with a fresh record.
  void initColect();
  void hide();
  // Turns the point towards objForward and plays the finishing animation; the point counts as
  // collected when that animation ends.
  void showCollectCompleteAnimation(engine::GameObject* objForward);
  void showCollectAnimation();
  void showStandbyAnimation();
  // Before the start step: the point's record lives with the point, not in the map state.
  void setDynamic() { isDynamic = true; }

  // The yield becomes what the pick list left (item id -> count, in its order); the leftovers
  // are kept in the record too, so that they outlive the visit.
  void keepLeftovers(const PickItems& left);

  static void reflect(engine::Fields<CollectArea>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::SkeletonAnimation* skeleton() const;
  MapScript* map() const;
  collectPawn* group() const;
  void listenForFinish();
  void broadcastCollect(bool active);
  void broadcastCollected();

  // The yield as the map template gives it, offered again when the point comes back.
  std::vector<int> m_fullMaterialIdx;
  std::vector<int> m_fullMaterialNum;
};
