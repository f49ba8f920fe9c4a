#pragma once
// A shipped table that breaks its reader's rules. The tables come with the game, so such a
// table is a fault of the build: start-up stops and the player is told which file broke.
#include <stdexcept>
#include <string>

namespace vorn::Common {

struct DataError {
  std::string file;       // the table as the game names it: "xmlData/materials_en", "data/td.dt"
  std::string element;    // where in it: "Materials/Weapons/Item[3] ID=4401"; "" for the whole file
  std::string attribute;  // "" when the fault is not one attribute's
  std::string message;    // what is wrong: "missing attribute", "\"1,5\" is not a decimal number"

  // One line for the log and the error screen.
  std::string describe() const;
};

class DataLoadError : public std::runtime_error {
 public:
  explicit DataLoadError(DataError error);
  const DataError& error() const { return m_error; }

 private:
  DataError m_error;
};

}  // namespace vorn::Common
