/*
 * Wraps the general tweens in getters and setters for UI components and makes each component the
 * target, so the tween does not outlive the raw pointer its lambdas hold.
 */
#include "engine/tween/ui/ui_tweens.hpp"

#include <utility>

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine::tween {

Tween fade(ui::Graphic* g, float alpha, float duration) {
  return to([g] { return g->alpha(); }, [g](const float& a) { g->setAlpha(a); }, alpha, duration).setTarget(g);
}

// Writes the group's own field; groupStateOf multiplies it in whenever the state is next asked
// for.
Tween fade(ui::CanvasGroup* group, float alpha, float duration) {
  return to([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, alpha, duration)
      .setTarget(group);
}

Tween color(ui::Graphic* g, Color target, float duration) {
  return to([g] { return g->color(); }, [g](const Color& c) { g->setColor(c); }, target, duration).setTarget(g);
}

Tween fillAmount(ui::Image* image, float target, float duration) {
  return to([image] { return image->fillAmount(); }, [image](const float& f) { image->setFillAmount(f); }, target,
            duration)
      .setTarget(image);
}

// Copies the label's text now, so if the tween is delayed, a change made to the label meanwhile is
// typed over.
Tween typeText(ui::Text* label, std::string text, float duration, bool richText) {
  return typeText([label](const std::string& s) { label->setText(s); }, label->text(), std::move(text), duration,
                  richText)
      .setTarget(label);
}

}  // namespace engine::tween
