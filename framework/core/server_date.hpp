#pragma once
// The time server's reply to the date request: year, month and day separated by commas, the
// month counted from 0 ("2026,11,18" is the 18th of December 2026). The reply comes over the
// network, so anything else is refused with the reason.
#include <optional>
#include <string>
#include <string_view>

#include "framework/common/culture.hpp"

namespace vorn {

// The date of the reply; none, with why in error, when the reply names no date.
std::optional<Common::culture::DateTime> parseServerDate(std::string_view reply, std::string& error);

}  // namespace vorn
