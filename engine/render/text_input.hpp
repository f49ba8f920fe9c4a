#pragma once
// Whether the platform sends typed text (SDL text input: key composition and the on-screen
// keyboard where there is one). The input field turns it on while it has the focus.
namespace engine::platform {

void setTextInputActive(bool active);
bool textInputActive();

}  // namespace engine::platform
