/*
 * Food differs from medicine by its class, not its fields.
 */
#pragma once
#include "framework/common/restore_data.hpp"

namespace vorn::Common {

class FoodData : public RestoreData {};

}  // namespace vorn::Common
