#pragma once
// The languages of the texts.
#include <string_view>

namespace vorn {

enum res_Location {
  res_Location_none = -1,
  res_Location_en = 0,
  res_Location_cht = 1,
  res_Location_ch = 2,
  res_Location_max = 3,
};

// The value's name without "res_Location_": "en", "cht", "ch"; "" for the others.
constexpr std::string_view resLocationShortName(res_Location l) {
  switch (l) {
    case res_Location_en: return "en";
    case res_Location_cht: return "cht";
    case res_Location_ch: return "ch";
    default: return "";
  }
}

}  // namespace vorn
