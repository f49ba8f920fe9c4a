#pragma once
// Draws every canvas, bottom first, into a renderer; kept in pictures where the renderer keeps
// them and pictures are given (canvas_pictures.hpp).
namespace engine {
class Renderer;
}

namespace engine::ui {

class CanvasPictures;

void drawCanvases(Renderer& renderer, CanvasPictures* pictures = nullptr);

}  // namespace engine::ui
