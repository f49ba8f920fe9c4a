#pragma once
#include "framework/common/restore_data.hpp"

namespace vorn::Common {

// Medicine.
class HerbData : public RestoreData {};

}  // namespace vorn::Common
