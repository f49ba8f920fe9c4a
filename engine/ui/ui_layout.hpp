#pragma once
// The layout pass, run each frame before input and drawing: root canvases take the screen's
// rectangle, rectangles follow their parents, then fitters and layout groups size and place
// children, innermost first.
namespace engine {
class GameObject;
}

namespace engine::ui {

void updateLayout();
// The same for one tree (a root canvas object, or a test's UI root).
void updateLayout(GameObject& root);

}  // namespace engine::ui
