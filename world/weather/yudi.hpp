#pragma once
// One raindrop splash, a pooled copy of "Prefabs/yudi": it plays its skeleton once and goes
// back to the pool after its lifetime.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class yudi : public engine::Component {
 public:
  float m_desTime = 3.33f;  // seconds the drop lives

  // A fresh spawn: lives `lifetime` seconds from now, then returns to the pool "yudi".
  void spawn(float lifetime);

  static void reflect(engine::Fields<yudi>& f) { f.add("m_desTime", &yudi::m_desTime); }

 protected:
  void awake() override;

 private:
  void temp();
};
