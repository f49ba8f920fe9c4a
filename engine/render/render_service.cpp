/*
 * Owns the application's renderer, putting a null renderer in place of a null pointer, and
 * registers it as the drawing main renderer while the service lives.
 */
#include "engine/render/render_service.hpp"

#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"

namespace engine {

RenderService::RenderService(std::unique_ptr<Renderer> renderer)
    : renderer_(renderer ? std::move(renderer) : std::make_unique<NullRenderer>()) {
  drawing::setMainRenderer(renderer_.get());
}

RenderService::~RenderService() {
  // A renderer registered later by someone else is left in place.
  if (drawing::mainRenderer() == renderer_.get()) drawing::setMainRenderer(nullptr);
}

void RenderService::render() { drawing::drawFrame(*renderer_, clearColor); }

}  // namespace engine
