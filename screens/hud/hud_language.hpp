#pragma once
// The texts written in the HUD's code come in pairs: the Chinese one for traditional and
// simplified Chinese (languages 1 and 2), the English one for any other; a few tutorial texts
// are Chinese only in simplified Chinese.
#include <string>

#include "framework/core/global.hpp"

namespace hud_language {

inline bool chinese() {
  return vorn::Global::m_curLanguage == vorn::res_Location_cht || vorn::Global::m_curLanguage == vorn::res_Location_ch;
}

inline std::string pick(const char* english, const char* chineseText) { return chinese() ? chineseText : english; }

// Chinese only for simplified Chinese.
inline std::string pickSimplified(const char* english, const char* chineseText) {
  return vorn::Global::m_curLanguage == vorn::res_Location_ch ? chineseText : english;
}

}  // namespace hud_language
