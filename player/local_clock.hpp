#pragma once
// The local date and time of the device, as the saves record it. Tests may fix it.
#include <optional>

#include "framework/common/culture.hpp"

namespace local_clock {

vorn::Common::culture::DateTime now();
// A fixed answer for now(), or back to the device's clock with nullopt.
void fix(std::optional<vorn::Common::culture::DateTime> value);

}  // namespace local_clock
