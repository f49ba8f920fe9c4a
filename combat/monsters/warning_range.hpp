#pragma once
// The danger-zone sprite under a monster: opaque while it plays one of the listed attack
// animations, transparent otherwise.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/world/sprite_renderer.hpp"

class WarningRange : public engine::Component {
 public:
  std::vector<std::string> m_animaName;
  engine::Ref<engine::SpriteRenderer> m_render;

  void cheackAndShow(const std::string& animation);
  void disWaring();

  static void reflect(engine::Fields<WarningRange>& f);

 protected:
  void start() override;

 private:
  void setAlpha(float a);
};
