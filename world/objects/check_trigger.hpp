#pragma once
// A one-time check at map start: when the object m_trigger is there and active (the story has
// switched it on), the objects of m_targetObject1 are switched on and those of m_targetObject2
// off; otherwise those of m_targetObject3 on and those of m_targetObject4 off.
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "framework/scripts/base_script.hpp"

class CheckTrigger : public BaseScript {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  engine::Ref<engine::GameObject> m_trigger;
  Objects m_targetObject1;
  Objects m_targetObject2;
  Objects m_targetObject3;
  Objects m_targetObject4;

  engine::Routine excuteCheck();

  static void reflect(engine::Fields<CheckTrigger>& f);

 protected:
  void start() override;
};
