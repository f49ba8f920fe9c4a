/*
 * Gathers log lines in one string and paints them through a drawing layer that lives as long as
 * the component. update turns the touches of finger 0 into button presses, which flip m_enable or
 * empty the text, and draw reads both when the layer is next drawn. Hiding the log does not stop
 * Log from appending.
 */
#include "framework/services/log_script.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/input.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_layout.hpp"

namespace {

// Above every canvas: debug controls are drawn last.
constexpr int kDebugLayer = engine::drawing::kUiLayer + 1000;

void drawLabel(engine::Renderer& renderer, engine::Rect rect, const std::string& text, engine::TextAnchor alignment) {
  engine::TextSettings settings;
  settings.fontSize = 14;
  settings.alignment = alignment;
  // Log text is shown as it stands, so tags inside it are not taken for markup.
  settings.richText = false;
  renderer.drawText(engine::layoutText(text, settings, {rect.w, rect.h}), engine::QuadFrame::fromRect(rect),
                    engine::Color::white());
}

void drawButton(engine::Renderer& renderer, engine::Rect rect, const std::string& text) {
  renderer.drawRect(engine::QuadFrame::fromRect(rect), engine::Color{0.2f, 0.2f, 0.2f, 0.85f});
  drawLabel(renderer, rect, text, engine::TextAnchor::MiddleCenter);
}

}  // namespace

void LogScript::Log(const std::string& log) {
  // The line break comes first: after "a" and "b" the text is "\na\nb", so the box opens with an
  // empty line.
  if (LogScript* instance = s_Instance()) instance->sb += "\n" + log;
}

void LogScript::awake() {
  Singleton::awake();
  // An instance that did not become the singleton adds no layer, and its drawLayer_ stays 0, which
  // onDestroy takes as nothing to remove.
  if (s_Instance() != this) return;
  drawLayer_ = engine::drawing::addLayer(kDebugLayer, [this](engine::Renderer& renderer) {
    if (isActiveAndEnabled()) draw(renderer);
  });
}

void LogScript::onDestroy() {
  // The layer's callback holds `this`, so it has to go before the object does.
  if (drawLayer_ != 0) engine::drawing::removeLayer(drawLayer_);
  Singleton::onDestroy();
}

LogScript::Control LogScript::controlAt(engine::Vec2 point) const {
  if (kToggleButton.contains(point)) return Control::Toggle;
  // The clear button is drawn only while the log is shown, so it can be hit only then.
  if (m_enable && kClearButton.contains(point)) return Control::Clear;
  return Control::None;
}

void LogScript::update() {
  // A button acts when a press that began on it is released on it.
  for (const auto& touch : engine::input::touches()) {
    if (touch.fingerId != 0) continue;
    if (touch.phase == engine::TouchPhase::Began) pressed_ = controlAt(touch.position);
    if (touch.phase == engine::TouchPhase::Ended) {
      if (pressed_ != Control::None && controlAt(touch.position) == pressed_) press(pressed_);
      pressed_ = Control::None;
    }
  }
}

void LogScript::press(Control control) {
  if (control == Control::Toggle) m_enable = !m_enable;
  if (control == Control::Clear) sb.clear();
}

void LogScript::draw(engine::Renderer& renderer) const {
  drawButton(renderer, kToggleButton, m_enable ? "停止Log" : "启动Log");
  if (!m_enable) return;
  if (!sb.empty()) drawLabel(renderer, kLogLabel, sb, engine::TextAnchor::UpperLeft);
  drawButton(renderer, kClearButton, "清理");
}

ENGINE_COMPONENT(LogScript)
