#pragma once
// Small pieces the authoring screens share: the parts of a row built from a template, found by
// name; whole numbers typed into a field; and refusals and reports, logged and shown as a toast
// on the screen's canvas.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "story/authoring/authoring_texts.hpp"

namespace authoring_ui {

// The component T on the object at `path` below `go` ("" for go itself); null, logged, when missing.
template <class T>
T* partOf(engine::GameObject* go, std::string_view path) {
  engine::GameObject* at = go ? (path.empty() ? go : go->find(path)) : nullptr;
  T* part = at ? at->getComponent<T>() : nullptr;
  if (!part) engine::log::error(go ? go->path() : "nothing", ": the layout lacks ", path);
  return part;
}

// The children that are not on their way out (a destroy takes effect at the end of the frame).
std::vector<engine::GameObject*> liveChildren(engine::GameObject* parent);
// Destroys a row, out of the way of the paths that name its successors at once.
void discard(engine::GameObject* row);
void destroyChildren(engine::GameObject* parent);
// A row from its template, under parent, its top `top` units below the parent's top edge; the
// row is named `name` so that a scenario can reach it ("Content/350/Button").
engine::GameObject* rowFrom(const std::string& prefab, engine::GameObject* parent, float top, std::string name);
// Puts a row `top` units below its parent's top edge.
void placeRow(engine::GameObject* row, float top);

// What a list row says of the script that owns it ("by make-companions.py"), "" for none.
std::string ownerMark(const std::string& script);

// The button at `path` below `go` ("" for go itself) does `action`, and nothing it did before,
// after the click every button of these screens plays. False (logged) when there is none.
bool onTap(engine::GameObject* go, std::string_view path, std::function<void()> action);

// A decimal integer with an optional sign and nothing else.
std::optional<int> wholeNumber(std::string_view text);

// Logged as an error (the Chinese text first, as the editors always logged it) and shown on
// the screen's own rectangle.
void refuse(engine::Component& screen, const AuthoringText& text, const std::string& detail = "");
void report(engine::Component& screen, const AuthoringText& text, const std::string& detail = "");

// The end of an authoring session, once the table is read again: "keyExit" in the log, the
// screen destroyed and the program ended.
void endSession(engine::Component& screen);

}  // namespace authoring_ui
