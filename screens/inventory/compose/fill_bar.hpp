#pragma once
// The 2-second fill bar that crafting at once and building run before they take effect: the
// dialog's load panel is shown (it covers the dialog, so nothing else can be pressed), the
// image "img_Loading/Image" fills from 0 to 1, and at the end the panel hides, the fill goes back
// to 0 and the action runs. A dialog closed while its bar runs takes the bar with it: the action
// never runs.
#include <functional>

namespace engine {
class GameObject;
}

namespace fill_bar {

// The bar of this panel is filling.
bool running(const engine::GameObject* loadPanel);
// Starts the bar; false, and nothing started, while it already runs or without a panel (or
// its filling image).
bool start(engine::GameObject* loadPanel, std::function<void()> done);

}  // namespace fill_bar
