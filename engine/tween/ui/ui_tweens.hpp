#pragma once
// Tween shortcuts for UI graphics: fades and colours of images and texts, the fade of a canvas
// group, the fill of a filled image and text typed into a label. Each tween's target is the
// component it changes, so it ends quietly with it and tween::kill(component) stops it.
#include <string>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

namespace engine::tween {

Tween fade(ui::Graphic* graphic, float alpha, float duration);
Tween fade(ui::CanvasGroup* group, float alpha, float duration);
Tween color(ui::Graphic* graphic, Color to, float duration);
Tween fillAmount(ui::Image* image, float to, float duration);
// Types `text` over the label's current text, character by character.
Tween typeText(ui::Text* label, std::string text, float duration, bool richText = true);

}  // namespace engine::tween
