#include "engine/nrbf/date_time.hpp"

namespace engine::nrbf {

bool isDecimalText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // 29 significant digits at most, plus room for leading zeros of a scaled value.
  return digits > 0 && digits <= 60;
}

}  // namespace engine::nrbf
