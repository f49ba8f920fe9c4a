#pragma once
// Carries an id for the map's numbering and the map state's list of used save-map triggers. It
// has no behaviour of its own.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class SaveMapDataTrigger : public engine::Component {
 public:
  int m_uuid = -1;
  bool m_repeat = false;

  static void reflect(engine::Fields<SaveMapDataTrigger>& f);
};
