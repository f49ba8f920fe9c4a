#pragma once
// Where a speech bubble goes beside its speaker, so that the player can read both the bubble and
// the HUD. A bubble starts above its speaker, to the right; when that would cover a HUD control
// or leave the screen it goes above to the left, then below to the right, below to the left,
// then above or below the speaker, centred or half across. When none of these is clear it takes
// the clear place of the screen nearest to its speaker, straight above or below one of those; and
// where the HUD leaves none, the place on the screen where the HUD covers the least of it. A
// bubble keeps its place beside the speaker for as long as the place stays clear, so that it
// does not jump between sides while its speaker walks.
//
// Rectangles are in UI units (the 960 x 540 screen, origin bottom-left, y up).
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace bubble_place {

struct Placement {
  bool below = false;  // under the speaker (else above it)
  float along = 1;     // the bubble's centre from the speaker across, in half widths (-1 to 1)
  engine::Vec2 centre{};

  bool left() const { return along < 0; }
};

// The bubble of `size`, `gap` above (or below) `speaker`, kept clear of `blocked` and inside
// `screen`; `current` is where it is now.
Placement choose(engine::Vec2 speaker, engine::Vec2 size, float gap, const engine::Rect& screen,
                 const std::vector<engine::Rect>& blocked, const Placement& current);

// What the HUD shows now and a bubble must keep clear of: each of its shown controls and
// panels with its labels, in UI units. Empty while the HUD is hidden or absent. Gathered once a
// frame, however many bubbles ask.
const std::vector<engine::Rect>& hudRects();

// The rectangle a UI node covers on the screen, in UI units.
engine::Rect screenRectOf(engine::GameObject* node);

}  // namespace bubble_place
