// The map descriptions ("xmlData/mapdes"): rows are numbered 0, 1, 2 ... in file order.
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

FUZZ_TARGET(map_des_table) {
  vorn::Common::MapDesTable maps;
  if (!fuzz::readTable(input, maps, vorn::Common::readMapDesTable)) return;
  int row = 0;
  for (const auto& entry : maps) fuzz::check(entry.first == row++, "map descriptions out of their file order");
}
