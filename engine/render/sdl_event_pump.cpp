/*
 * Drains SDL's event queue and turns what it finds into calls on the input functions. Mouse and
 * touch positions pass through toLogical() first, so what reaches input does not depend on window
 * size. A wheel turned with Ctrl held goes to pinch(), which keeps two made-up fingers down across
 * calls. Their release is timed by endPinchIfIdle(), run after the queue is empty, so a wheel step
 * from this call has already reset the idle time.
 */
#include "engine/render/sdl_event_pump.hpp"

#include <SDL.h>

#include "engine/core/application.hpp"
#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sdl_renderer.hpp"

namespace engine {
namespace {

constexpr float kPinchRelease = 0.25f;  // seconds without wheel before the fingers lift

// The three ranges are mapped by offset, so Key must list its letters, digits and function keys in
// SDL's order without gaps: SDLK_c becomes Key::A + 2.
Key keyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::Unknown;
  }
}

}  // namespace

Vec2 SdlEventPump::toLogical(float x, float y) const {
  return window_ ? window_->windowToLogical({x, y}) : Vec2{x, y};
}

// The centre is fixed by the first step; later steps ignore around until the fingers lift. One
// step up from a distance of 200 gives 220, which puts the fingers 110 either side of the centre.
void SdlEventPump::pinch(float steps, Vec2 around) {
  const Vec2 half{pinchDistance_ / 2, 0};
  if (!pinching_) {
    pinching_ = true;
    pinchCenter_ = around;
    input::pointerDown(kPinchFingerA, pinchCenter_ - half);
    input::pointerDown(kPinchFingerB, pinchCenter_ + half);
  }
  // The floor keeps the fingers from meeting or crossing, however far the wheel is turned down.
  pinchDistance_ = std::max(20.0f, pinchDistance_ + steps * kPinchStep);
  const Vec2 spread{pinchDistance_ / 2, 0};
  input::pointerMove(kPinchFingerA, pinchCenter_ - spread);
  input::pointerMove(kPinchFingerB, pinchCenter_ + spread);
  pinchIdle_ = 0;
}

void SdlEventPump::endPinchIfIdle(float dt) {
  if (!pinching_) return;
  pinchIdle_ += dt;
  if (pinchIdle_ < kPinchRelease) return;
  const Vec2 half{pinchDistance_ / 2, 0};
  input::pointerUp(kPinchFingerA, pinchCenter_ - half);
  input::pointerUp(kPinchFingerB, pinchCenter_ + half);
  pinching_ = false;
}

void SdlEventPump::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (Application* app = Application::currentOrNull()) app->quit();
        break;
      case SDL_KEYDOWN:
        // A held key is reported as pressed once; the repeats SDL sends are dropped here.
        if (!e.key.repeat) input::pressKey(keyOf(e.key.keysym.sym));
        break;
      case SDL_KEYUP: input::releaseKey(keyOf(e.key.keysym.sym)); break;
      case SDL_TEXTINPUT: input::typeText(e.text.text); break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches. Those are skipped, as the finger events
        // below already deliver them under their own ids.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input::pointerDown(0, toLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input::pointerUp(0, toLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input::pointerMove(0, toLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEWHEEL: {
        const float steps = e.wheel.preciseY;
        if (SDL_GetModState() & KMOD_CTRL) {
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          pinch(steps, toLogical(static_cast<float>(mx), static_cast<float>(my)));
        } else {
          input::scroll(steps);
        }
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Touch fingers get ids above the mouse's 0; SDL gives positions as fractions of the window.
        int w = 0, h = 0;
        if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
        const Vec2 p = toLogical(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
        // For ids from 0 up this yields 1 to 997, clear of the mouse's 0 and of the pinch fingers
        // at 1000 and 1001: 2000 leaves 6 and becomes 7.
        const int id = static_cast<int>(e.tfinger.fingerId % 997) + 1;
        if (e.type == SDL_FINGERDOWN) input::pointerDown(id, p);
        else if (e.type == SDL_FINGERUP) input::pointerUp(id, p);
        else input::pointerMove(id, p);
        break;
      }
      default: break;
    }
  }
  endPinchIfIdle(Time::unscaledDeltaTime());
}

}  // namespace engine
