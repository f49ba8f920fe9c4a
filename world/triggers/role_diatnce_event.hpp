#pragma once
// The distance trigger. Each frame while the game controller runs, it measures its plane
// distance to the player: crossing m_activedDistance inwards calls OnAtived, outwards
// OnDisActive. The player exactly at the radius is inside. The flag changes before the call, so
// at most one edge happens a frame and the operation sees the new flag.
//
// A subclass sets its kind in its wake step after calling this one, overrides OnAtived and
// OnDisActive, and calls RoleDiatnceEvent::update() first when it replaces the per-frame step
// and still wants the test. The distance test replaces the scripted object's timer step:
// delayed callbacks of a distance trigger do not advance.
//
// A subclass that destroys its own object in an edge (or in a call the game controller makes
// back during the edge's broadcast) goes through removeSelf(): the object is destroyed at the
// end of the frame, and nothing of the trigger runs again from that moment.
#include "engine/core/fields.hpp"
#include "world/triggers/base_event.hpp"
#include "world/control/game_state.hpp"

namespace vorn {
class DataBundle;
}

class RoleDiatnceEvent : public BaseEvent {
 public:
  float m_activedDistance = 0;  // radius in world units
  GameEvent_Trigger m_trigger = GameEvent_Trigger_none;
  bool m_isActive = false;      // the player is inside

  bool isActive() const { return m_isActive; }
  // The trigger's object is queued for destruction: it measures and calls nothing any more.
  bool isRemoved() const { return removed_; }

  static void reflect(engine::Fields<RoleDiatnceEvent>& f);

 protected:
  void awake() override;
  void update() override;
  // Destroys the trigger's object at the end of the frame; from now on it is silent.
  void removeSelf();
  // A bundle for "DistanceEvent" with "type" set to this trigger's kind; send it with sendDistanceEvent.
  vorn::DataBundle* distanceBundle() const;
  static void sendDistanceEvent(vorn::DataBundle* bundle);

 private:
  bool removed_ = false;
};
