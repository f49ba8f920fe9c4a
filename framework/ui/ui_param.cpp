/*
 * Keeps values by string key in a map that is absent until the first put, so lookups treat a
 * missing map like a missing key.
 */
#include "framework/ui/ui_param.hpp"

#include "engine/core/log.hpp"

namespace vorn::UI {

void uiParam::PutObjectValue(const std::string& str, std::any obj) {
  if (!m_objMap) m_objMap = std::make_unique<std::map<std::string, std::any, std::less<>>>();
  if (!m_objMap->emplace(str, std::move(obj)).second)
    engine::log::warning("uiParam: the key ", str, " is already set; the first value stays");
}

std::any uiParam::GetObjectValue(std::string_view str, std::any defaultValue) const {
  const std::any* v = find(str);
  return v ? *v : defaultValue;
}

// The pointer leads into the map itself; it stays good for later puts, which neither move nor
// replace entries.
const std::any* uiParam::find(std::string_view str) const {
  if (!m_objMap) return nullptr;
  auto it = m_objMap->find(str);
  return it == m_objMap->end() ? nullptr : &it->second;
}

void uiParam::wrongType(std::string_view str) {
  engine::log::warning("uiParam: the value of ", str, " is not of the asked type");
}

}  // namespace vorn::UI
