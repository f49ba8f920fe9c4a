#pragma once
// The UI controls announce what happened (onClick, onValueChanged) through engine events.
#include "engine/core/event.hpp"

namespace engine::ui {

template <class... Args>
using UiEvent = engine::Event<Args...>;

}  // namespace engine::ui
