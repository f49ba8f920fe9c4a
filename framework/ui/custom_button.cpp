/*
 * Registers CustomButton as a component; its behaviour comes from PointerButton.
 */
#include "framework/ui/custom_button.hpp"

#include "engine/core/component_registry.hpp"

ENGINE_COMPONENT(CustomButton)
