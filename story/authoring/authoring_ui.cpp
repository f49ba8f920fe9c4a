/*
 * Builds, places and clears list rows made from prefab templates, wires their buttons, and sends
 * each message to both the log and a toast. A destroyed row remains a child until the frame ends,
 * so liveChildren skips such rows and discard renames them; together they let a list be rebuilt
 * within one frame. refuse and report differ only in the log level.
 */
#include "story/authoring/authoring_ui.hpp"

#include <charconv>

#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/base_ui.hpp"

namespace authoring_ui {
namespace {

void show(engine::Component& screen, const AuthoringText& text, const std::string& detail) {
  auto* canvas = screen.gameObject()->getComponent<engine::ui::RectTransform>();
  std::string shown = text.english;
  if (!detail.empty()) shown += " " + detail;
  shown += std::string(" ") + text.chinese;
  vorn::UI::BaseUI::ShowToast(canvas, shown, engine::Color::white(), "ui/Toast", 20, false);
}

}  // namespace

std::vector<engine::GameObject*> liveChildren(engine::GameObject* parent) {
  std::vector<engine::GameObject*> out;
  for (size_t i = 0; parent && i < parent->childCount(); ++i)
    if (!parent->child(i)->isDestroyQueued()) out.push_back(parent->child(i));
  return out;
}

void discard(engine::GameObject* row) {
  if (!row) return;
  // The row can still be found by path until the frame ends, so it gives up its name first;
  // otherwise a new row called "350" could be mistaken for the old one.
  row->setName("(removed)");
  engine::destroy(row);
}

void destroyChildren(engine::GameObject* parent) {
  // Walks a separate list, and rows already queued for destruction are not discarded twice.
  for (engine::GameObject* child : liveChildren(parent)) discard(child);
}

engine::GameObject* rowFrom(const std::string& prefab, engine::GameObject* parent, float top, std::string name) {
  engine::GameObject* row = engine::instantiate(prefab, parent);
  if (!row) return nullptr;
  row->setName(std::move(name));
  if (auto* rect = row->getComponent<engine::ui::RectTransform>()) {
    // Anchors and pivot share the top left corner, the point placeRow measures from.
    rect->setAnchors({0, 1}, {0, 1});
    rect->setPivot({0, 1});
  }
  placeRow(row, top);
  return row;
}

void placeRow(engine::GameObject* row, float top) {
  // Upward is positive, so a top of 40 becomes y = -40; x is kept from the template.
  if (auto* rect = row ? row->getComponent<engine::ui::RectTransform>() : nullptr)
    rect->setAnchoredPosition({rect->anchoredPosition().x, -top});
}

bool onTap(engine::GameObject* go, std::string_view path, std::function<void()> action) {
  auto* button = partOf<engine::ui::Button>(go, path);
  if (!button) return false;
  button->onClick.removeAllListeners();
  button->onClick.addListener([action = std::move(action)] {
    AudioManager::playAudio("au_Click");
    action();
  });
  return true;
}

std::string ownerMark(const std::string& script) {
  if (script.empty()) return "";
  const size_t slash = script.rfind('/');
  return "by " + (slash == std::string::npos ? script : script.substr(slash + 1));
}

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  // from_chars accepts a minus sign but no plus, so the plus is stepped over here.
  if (!text.empty() && text.front() == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
  // The whole text must be used up: "12" gives 12, while "", "+", "12a" and a number too large for
  // an int give nothing.
  if (ec != std::errc{} || end != text.data() + text.size() || begin == end) return std::nullopt;
  return value;
}

void refuse(engine::Component& screen, const AuthoringText& text, const std::string& detail) {
  engine::log::error(text.chinese, detail.empty() ? "" : " ", detail);
  show(screen, text, detail);
}

void report(engine::Component& screen, const AuthoringText& text, const std::string& detail) {
  engine::log::info(text.chinese, detail.empty() ? "" : " ", detail);
  show(screen, text, detail);
}

void endSession(engine::Component& screen) {
  engine::log::info("keyExit");
  engine::destroy(screen.gameObject());
  engine::Application::current().quit();
}

}  // namespace authoring_ui
