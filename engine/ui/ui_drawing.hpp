#pragma once
// Draws every canvas, bottom first, into a renderer.
namespace engine {
class Renderer;
}

namespace engine::ui {

void drawCanvases(Renderer& renderer);

}  // namespace engine::ui
