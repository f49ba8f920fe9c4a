/*
 * Puts the two clipping components in the component registry, nothing more.
 */
#include "engine/ui/mask.hpp"

#include "engine/core/component_registry.hpp"

namespace engine::ui {
ENGINE_COMPONENT(RectMask2D)
ENGINE_COMPONENT(Mask)
}  // namespace engine::ui
