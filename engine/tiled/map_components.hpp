#pragma once
// The components a Tiled class and custom properties name, with their fields (see
// map_builder.hpp for the rules).
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/tiled/property_values.hpp"
#include "engine/tiled/tiled_map.hpp"

namespace engine {
class GameObject;
}

namespace engine::tiled {

// Properties the map loader reads itself; they name no field.
bool isLoaderProperty(std::string_view name);

void addNamedComponents(GameObject& target, const std::string& classNames, const Properties& properties,
                        const ValueContext& values, FieldContext& ctx);

}  // namespace engine::tiled
