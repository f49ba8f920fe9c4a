/*
 * Checks a link's scheme, then hands it to SDL or, in a headless run, just logs it.
 */
#include "engine/host/link_opener.hpp"

#include <SDL.h>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace engine::host {

bool openLink(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    log::error("link opener: '", url, "' is not a web link; not opened");
    return false;
  }
  const Application* app = Application::currentOrNull();
  // Having no application at all counts as headless, so the link is logged and reported as a
  // success.
  if (!app || app->config().headless) {
    log::info("link opener: ", url, " (headless: not opened)");
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::error("link opener: could not open ", url, ": ", SDL_GetError());
    return false;
  }
  log::info("link opener: opened ", url);
  return true;
}

}  // namespace engine::host
