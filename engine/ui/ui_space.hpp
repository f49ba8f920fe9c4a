#pragma once
// UI positions are logical pixels of the 960x540 screen with the origin at the bottom-left and
// y up, the way the game's layouts and screen code measure them ("200 units above the bottom
// edge", "move 500 units up"). A screen-space canvas sits with its centre at (480, 270), so a
// UI object's world position is its screen position in this space.
//
// Input and the renderer use y down from the top-left; these convert.
#include "engine/core/math.hpp"

namespace engine::ui {

inline constexpr Vec2 kScreenSize{960, 540};

constexpr Vec2 screenToUi(Vec2 yDown) { return {yDown.x, kScreenSize.y - yDown.y}; }
constexpr Vec2 uiToScreen(Vec2 yUp) { return {yUp.x, kScreenSize.y - yUp.y}; }
constexpr Vec2 uiVectorToScreen(Vec2 v) { return {v.x, -v.y}; }

}  // namespace engine::ui
