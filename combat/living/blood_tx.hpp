#pragma once
// Put on blood and hit effect templates: the effect removes itself 0.75 s after it starts.
#include "engine/core/component.hpp"

class bloodTx : public engine::Component {
 public:
  bloodTx();

 protected:
  void start() override;
};
