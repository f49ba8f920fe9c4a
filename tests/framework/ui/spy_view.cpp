/*
 * Registers SpyView as an engine component, in a single source file.
 */
#include "engine/core/component_registry.hpp"
#include "view_fixture.hpp"

ENGINE_COMPONENT(SpyView)
