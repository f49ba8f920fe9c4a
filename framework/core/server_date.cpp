#include "framework/core/server_date.hpp"

namespace vorn {

std::optional<Common::culture::DateTime> parseServerDate(std::string_view reply, std::string& error) {
  int parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t comma = reply.find(',', start);
    auto value = Common::culture::parseInt(reply.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!value || (i < 2 && comma == std::string_view::npos)) {
      error = "server date reply not understood: '" + std::string(reply) + "'";
      return std::nullopt;
    }
    parts[i] = *value;
    start = comma + 1;
  }
  // The month is checked before it is moved to 1..12: a reply of any number must not overflow.
  const bool month = parts[1] >= 0 && parts[1] < 12;
  const Common::culture::DateTime date{parts[0], month ? parts[1] + 1 : 0, parts[2]};
  if (!date.isValid()) {
    error = "server date reply names no date: '" + std::string(reply) + "'";
    return std::nullopt;
  }
  return date;
}

}  // namespace vorn
