#pragma once
// Keys and pointers as game code reads them during a frame. The platform layer (SDL events on
// the desktop) and the script runner feed events in; beginFrame() makes them this frame's state.
//
// Pointer positions are in logical screen pixels (960 x 540), origin at the top-left, y down.
// The mouse is touch 0; on a touch screen each finger has its own id.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class Key {
  Unknown, Escape, Space, Return, Backspace, Tab, Delete, Left, Right, Up, Down,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// "Escape", "Space", "A", "F1"... for scripts; Unknown for a name that is no key.
Key keyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

namespace input {

bool getKey(Key key);      // held
bool getKeyDown(Key key);  // went down this frame
bool getKeyUp(Key key);    // went up this frame
bool anyKeyDown();

// Touches this frame (mouse button 0 held counts as finger 0).
const std::vector<Touch>& touches();
int touchCount();
Vec2 pointerPosition();  // last known position of finger 0 / the mouse
float scrollDelta();     // wheel steps this frame
const std::string& textTyped();  // text typed this frame (UTF-8)

// Feeding events (platform layer, scripts, tests). They take effect at the next beginFrame.
void pressKey(Key key);
void releaseKey(Key key);
void pointerDown(int fingerId, Vec2 position);
void pointerMove(int fingerId, Vec2 position);
void pointerUp(int fingerId, Vec2 position);
void scroll(float steps);
void typeText(std::string_view utf8);

void beginFrame();
void reset();

}  // namespace input
}  // namespace engine
