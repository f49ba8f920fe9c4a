// The item table ("xmlData/materials_en").
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

using namespace vorn::Common;

FUZZ_TARGET(material_table) {
  MaterialTable items;
  if (!fuzz::readTable(input, items, readMaterialTable)) return;
  for (const auto& [id, record] : items) {
    // Comes before the id check, which dereferences the record; a failed check aborts, so null
    // never gets there.
    fuzz::check(record != nullptr, "an item without a record");
    fuzz::check(record->m_Id == id, "an item filed under another id");
  }
}
