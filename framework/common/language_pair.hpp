#pragma once
// Texts written in the code come in pairs chosen by the language in use: both Chinese
// languages take the Chinese text, any other value the English one.
#include <string>

#include "framework/core/global.hpp"

namespace vorn::Common {

inline bool isChineseLanguage() {
  return Global::m_curLanguage == res_Location_cht || Global::m_curLanguage == res_Location_ch;
}

inline std::string byLanguage(const char* english, const char* chinese) {
  return isChineseLanguage() ? chinese : english;
}

}  // namespace vorn::Common
