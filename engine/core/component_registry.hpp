#pragma once
// Component types by name, so that data (prefab layouts, maps) can name them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace engine {

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  const FieldTable* fields = nullptr;
};

namespace components {

void add(ComponentType type);
const ComponentType* find(std::string_view name);

template <class T>
bool registerType(std::string name) {
  const FieldTable* fields = nullptr;
  if constexpr (detail::Reflected<T>) fields = &fieldTable<T>();
  add({std::move(name), [] { return std::make_unique<T>(); }, fields});
  return true;
}

}  // namespace components
}  // namespace engine

#define ENGINE_COMPONENT_CONCAT_(a, b) a##b
#define ENGINE_COMPONENT_CONCAT(a, b) ENGINE_COMPONENT_CONCAT_(a, b)
// Registers a component type under a name data files use; put it in the type's .cpp file.
#define ENGINE_COMPONENT_NAMED(Type, Name)                                            \
  namespace {                                                                         \
  [[maybe_unused]] const bool ENGINE_COMPONENT_CONCAT(registered_component_, __LINE__) = \
      ::engine::components::registerType<Type>(Name);                                 \
  }
#define ENGINE_COMPONENT(Type) ENGINE_COMPONENT_NAMED(Type, #Type)
