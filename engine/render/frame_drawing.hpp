#pragma once
// Who draws what in a frame. The world (sprites, overlays) and the UI register draw layers
// with an order; a frame draws them all, lowest order first, into whichever renderer is
// asked: the window's, the null one, or an offscreen one for a screenshot.
#include <filesystem>
#include <functional>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine::drawing {

inline constexpr int kWorldLayer = 0;
inline constexpr int kOverlayLayer = 500;  // full-screen effects above the world
inline constexpr int kUiLayer = 1000;

using DrawFunction = std::function<void(Renderer&)>;

// Returns a handle for removeLayer. Layers of equal order draw in the order they were added.
int addLayer(int order, DrawFunction draw);
void removeLayer(int handle);

// beginFrame, every layer, endFrame.
void drawFrame(Renderer& renderer, Color clear = Color::black());

// The renderer the frame loop draws into (the window or the null renderer); may be null.
void setMainRenderer(Renderer* renderer);
Renderer* mainRenderer();

// Draws the current frame into an offscreen renderer and writes it as PNG; false on failure.
bool captureScreenshot(const std::filesystem::path& file);

}  // namespace engine::drawing
