/*
 * Reports text keys that a language's table lacks or holds with an empty text: the TextKey names
 * in English, Chinese and traditional Chinese, the keys made from task ids in English and Chinese.
 */
#include <string>

#include "framework/common/culture.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

void requireText(const vorn::Common::TextTable& texts, const std::string& language, const std::string& key,
                 const std::string& usedBy, Report& report) {
  const std::string* text = texts.find(key);
  if (!text || text->empty()) report.error(usedBy + ": no " + language + " text for \"" + key + "\"");
}

}  // namespace

void checkTexts(const ContentPack& pack, Report& report) {
  for (int i = 0; i < TextKey::count; ++i) {
    const std::string key(TextKey::name(static_cast<TextKey::TextKey_Idx>(i)));
    requireText(pack.en.texts, "English", key, "TextKey", report);
    requireText(pack.ch.texts, "Chinese", key, "TextKey", report);
    requireText(pack.textsTraditional, "traditional Chinese", key, "TextKey", report);
  }
  for (const auto& [id, task] : pack.tasks) {
    for (const char* field : {"m_name", "m_describ", "m_targetDescrib"}) {
      // The number in the key is the task id plus 1000, so task 5 looks for 1005; the id is
      // widened to 64 bits first, so the sum cannot overflow.
      const std::string key = "key_" + vorn::Common::culture::formatInt(int64_t{id} + 1000) + "_" + field;
      requireText(pack.en.texts, "English", key, "task " + std::to_string(id), report);
      requireText(pack.ch.texts, "Chinese", key, "task " + std::to_string(id), report);
    }
  }
}

}  // namespace check_content
