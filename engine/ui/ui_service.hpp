#pragma once
// The UI's part of the frame: at the start of each frame the layout pass and the pointer
// events, and a draw layer that lays out again (code may have changed things since) and draws
// the canvases above the world (kept in pictures where the renderer keeps them). Made on first use by Application::service<UiService>().
#include "engine/core/service.hpp"
#include "engine/ui/canvas_pictures.hpp"
#include "engine/ui/event_system.hpp"

namespace engine::ui {

class UiService : public Service {
 public:
  UiService();
  ~UiService() override;

  void input() override;
  EventSystem& events() { return events_; }

 private:
  EventSystem events_;
  CanvasPictures pictures_;
  int drawLayer_ = 0;
};

}  // namespace engine::ui
