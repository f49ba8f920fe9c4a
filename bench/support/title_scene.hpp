#pragma once
// The title screen as the game program starts it: the UI, the first scene "Scenes/Main" and its
// start view, 3.5 s in (the title's own entrance played out). Frames run with the renderer given
// (a quiet null renderer when none is).
#include <filesystem>
#include <memory>

#include "engine/core/application.hpp"
#include "engine/render/renderer.hpp"

namespace bench_support {

class TitleScene {
 public:
  explicit TitleScene(std::unique_ptr<engine::Renderer> renderer = nullptr);
  ~TitleScene();
  TitleScene(const TitleScene&) = delete;
  TitleScene& operator=(const TitleScene&) = delete;

  // False when the first scene could not start.
  explicit operator bool() const { return started_; }
  void frame() { app.step(1.0f / 60); }

  engine::Application app;

 private:
  std::filesystem::path dir_;
  bool started_ = false;
};

}  // namespace bench_support
