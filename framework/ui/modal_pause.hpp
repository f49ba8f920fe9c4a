#pragma once
// A pause that only the screen which made it may end: the died panel and the confirmations stop
// play (time scale 0) until the player answers them. While one holds, the pause key must leave
// the time scale alone, or a tap of Escape would let play run under the open panel; the game
// controller asks `isHeld` before it toggles.
//
//   vorn::ModalPause::hold(this);     // the panel is up: play stops
//   vorn::ModalPause::release(this);  // answered: play goes on once no other hold is left
namespace vorn {

class ModalPause {
 public:
  // Stops play for this owner (holding twice is one hold).
  static void hold(const void* owner);
  // Ends this owner's hold; the time scale goes back to 1 when it was the last one.
  static void release(const void* owner);
  static bool isHeld();
  static bool isHeldBy(const void* owner);
  // Forgets every hold without touching the time scale (tests, a new scene).
  static void clear();
};

}  // namespace vorn
