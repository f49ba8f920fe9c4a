/*
 * Keeps the drawables of the world, each listed once and numbered by arrival.
 */
#include "engine/render/world_drawable.hpp"

#include <algorithm>

#include "engine/core/application.hpp"

namespace engine {

void WorldDrawList::add(WorldDrawable& drawable) {
  auto same = [&](const Entry& e) { return e.drawable == &drawable; };
  if (std::find_if(entries_.begin(), entries_.end(), same) != entries_.end()) return;
  // A drawable that leaves and joins again gets a new, higher serial.
  entries_.push_back({&drawable, nextSerial_++});
}

void WorldDrawList::remove(WorldDrawable& drawable) {
  std::erase_if(entries_, [&](const Entry& e) { return e.drawable == &drawable; });
}

void WorldDrawList::join(WorldDrawable& drawable) {
  if (Application* app = Application::currentOrNull()) app->service<WorldDrawList>().add(drawable);
}

// The list holds plain pointers, so a drawable must leave before it is destroyed.
void WorldDrawList::leave(WorldDrawable& drawable) {
  if (Application* app = Application::currentOrNull()) app->service<WorldDrawList>().remove(drawable);
}

}  // namespace engine
