#include "engine/render/text_input.hpp"

#include <SDL.h>

namespace engine::platform {
namespace {
bool g_active = false;
}

void setTextInputActive(bool active) {
  g_active = active;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: typed text comes from scripts
  if (active) SDL_StartTextInput();
  else SDL_StopTextInput();
}

bool textInputActive() { return g_active; }

}  // namespace engine::platform
