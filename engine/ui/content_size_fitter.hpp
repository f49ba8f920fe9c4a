#pragma once
// Sizes an object's rectangle to its content: its layout group's or its text's or image's
// preferred (or minimum) size, per axis.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/named_enum.hpp"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void apply();

  static void reflect(Fields<ContentSizeFitter>& f);
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::FitMode, "Unconstrained", "MinSize", "PreferredSize")
