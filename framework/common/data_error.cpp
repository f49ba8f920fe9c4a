/*
 * Builds the one-line text of a table fault for the exception.
 */
#include "framework/common/data_error.hpp"

namespace vorn::Common {

std::string DataError::describe() const {
  std::string out = "data error in " + file;
  if (!element.empty()) out += ", element " + element;
  if (!attribute.empty()) out += ", attribute \"" + attribute + "\"";
  out += ": " + message;
  return out;
}

// The base is initialised first, so describe() runs before error is moved.
DataLoadError::DataLoadError(DataError error) : std::runtime_error(error.describe()), m_error(std::move(error)) {}

}  // namespace vorn::Common
