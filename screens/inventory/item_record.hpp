#pragma once
// The item table's record of a data id as the class asked for, or null: screens draw whatever a
// save or a table holds, and an id the table lacks is drawn as nothing rather than failing.
#include <memory>

#include "framework/common/game_data.hpp"
#include "framework/common/material_data.hpp"

namespace item_record {

template <class T = vorn::Common::MaterialData>
std::shared_ptr<T> find(int dataId) {
  const std::shared_ptr<vorn::Common::MaterialData>* found = vorn::Common::GameData::m_materialData.find(dataId);
  return found ? std::dynamic_pointer_cast<T>(*found) : nullptr;
}

}  // namespace item_record
