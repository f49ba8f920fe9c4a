#pragma once
// What every table target checks: a table either reads or is refused with a DataLoadError that
// names the table and says what is wrong; nothing else may escape the reader.
#include <string>

#include "framework/common/data_error.hpp"
#include "fuzz/fuzz_target.hpp"

namespace fuzz {

inline const std::string kTableName = "xmlData/fuzzed";

// read(table, text, name) with the input's text; true when the table read.
template <class Table, class Read>
bool readTable(Input input, Table& table, Read read) {
  try {
    read(table, text(input), kTableName);
    return true;
  } catch (const vorn::Common::DataLoadError& e) {
    check(e.error().file == kTableName, "a table error that names another file:", e.error().file);
    check(!e.error().message.empty(), "a table error without a message:", e.error().describe());
    return false;
  }
}

}  // namespace fuzz
