/*
 * Finds texts in the shared message table and empties the static tables; the look-ups differ in
 * what a missing key gives.
 */
#include "framework/common/game_data.hpp"

#include "framework/common/culture.hpp"

namespace vorn::Common {
namespace {

std::string lookUp(std::string_view key) {
  const std::string* text = GameData::m_msg.find(key);
  return text ? *text : std::string();
}

}  // namespace

std::string GameData::getMsgByKey(TextKey::TextKey_Idx keyidx) {
  std::string_view name = TextKey::name(keyidx);
  if (name.empty()) return lookUp(culture::formatInt(keyidx));
  return lookUp(name);
}

std::string GameData::getMsgBykeyStr(std::string_view key) {
  if (key.empty()) return {};
  const std::string* text = m_msg.find(key);
  return text ? *text : std::string(key);
}

// Task 5 with "name" asks for "key_1005_name"; the sum is made in 64 bits, so a large id cannot
// overflow.
std::string GameData::getMsgByTaskStr(int taskId, std::string_view str) {
  return lookUp("key_" + culture::formatInt(static_cast<int64_t>(taskId) + 1000) + "_" + std::string(str));
}

// Accepts one underscore, that of "key_", with only digits and an optional sign after it: "key_12"
// and "key_-12" pass, "key_1_2" does not.
bool GameData::isExportKey(std::string_view msg) {
  if (msg.find("key_") == std::string_view::npos) return false;
  size_t underscore = msg.find('_');
  if (msg.find('_', underscore + 1) != std::string_view::npos) return false;
  std::string_view number = msg.substr(underscore + 1);
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
  for (char c : number) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void GameData::resetTables() {
  m_msg.clear();
  m_materialData.clear();
  m_shopItemData.clear();
  m_taskData.clear();
  m_mapDesData.clear();
  m_cinemaData.clear();
  m_monsterChat.clear();
  m_dailySignData.clear();
  // Back to null, which means not loaded.
  m_controlBnechData.reset();
}

}  // namespace vorn::Common
