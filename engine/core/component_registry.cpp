/*
 * Keeps one program-wide table of component types, filled by registration and looked up by name.
 */
#include "engine/core/component_registry.hpp"

#include <map>

#include "engine/core/log.hpp"

namespace engine::components {
namespace {

// A function-local static is built on first use, so registrations running during static
// initialisation find it ready.
std::map<std::string, ComponentType, std::less<>>& types() {
  static std::map<std::string, ComponentType, std::less<>> t;
  return t;
}

}  // namespace

void add(ComponentType type) {
  auto& t = types();
  if (t.contains(type.name)) {
    log::error("component type '", type.name, "' registered twice");
    return;
  }
  // The key is taken out before type is moved from.
  std::string name = type.name;
  t.emplace(std::move(name), std::move(type));
}

const ComponentType* find(std::string_view name) {
  auto& t = types();
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

}  // namespace engine::components
