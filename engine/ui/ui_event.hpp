#pragma once
// The UI controls announce what happened (onClick, onValueChanged) through engine events.
#include "engine/core/signal.hpp"

namespace engine::ui {

template <class... Args>
using UiEvent = engine::Signal<Args...>;

}  // namespace engine::ui
