#pragma once
// The on-screen debug log of the Debug running mode: game code appends lines with Log(); the
// screen shows them in a box with a button that empties it, and a button that hides or shows
// the log. The controls are debug controls at fixed pixel rectangles from the top-left corner,
// drawn over everything.
#include <string>

#include "engine/core/math.hpp"
#include "framework/core/singleton.hpp"

namespace engine {
class Renderer;
}

class LogScript : public vorn::Singleton<LogScript> {
 public:
  static constexpr engine::Rect kToggleButton{850, 150, 100, 30};
  static constexpr engine::Rect kClearButton{850, 100, 100, 30};
  static constexpr engine::Rect kLogLabel{10, 100, 800, 400};

  // The text of the log.
  std::string sb;
  // Whether the log is shown.
  static inline bool m_enable = true;

  // Appends a line break and the text to the log of the living instance; nothing without one.
  static void Log(const std::string& log);

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  enum class Control { None, Toggle, Clear };
  Control controlAt(engine::Vec2 point) const;
  void press(Control control);
  void draw(engine::Renderer& renderer) const;

  int drawLayer_ = 0;
  Control pressed_ = Control::None;
};
