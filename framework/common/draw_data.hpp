#pragma once
#include "framework/common/material_data.hpp"

namespace vorn::Common {

// A blueprint: recipes that name it need it in the storehouse.
class DrawData : public MaterialData {};

}  // namespace vorn::Common
