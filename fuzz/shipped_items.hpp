#pragma once
// The item table of the content pack, loaded once: the player file's reader asks it which items
// carry wear, so the corpus holds files of the shipped items.
#include <string>

#include "engine/core/resources.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "fuzz/fuzz_target.hpp"

namespace fuzz {

inline void loadShippedItems() {
  static const bool loaded = [] {
    const std::string file = std::string(SOURCE_ROOT) + "/assets/Resources/xmlData/materials_en.xml";
    auto text = engine::resources::readFile(file);
    check(text.has_value(), "the shipped item table is missing:", file);
    vorn::Common::readMaterialTable(vorn::Common::GameData::m_materialData, std::move(*text), file);
    return true;
  }();
  (void)loaded;
}

}  // namespace fuzz
