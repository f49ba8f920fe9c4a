#pragma once
// Draws each frame into the application's renderer (the window's, or the null renderer when
// headless), last in the frame. The renderer is also the one drawing::mainRenderer() returns.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class RenderService : public Service {
 public:
  explicit RenderService(std::unique_ptr<Renderer> renderer);
  ~RenderService() override;

  void render() override;
  Renderer& renderer() { return *renderer_; }
  Color clearColor = Color::black();

 private:
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
