#pragma once
// The static data tables, filled once per process by GameLoader::initData and read by every
// screen and rule; also the text look-ups and the names of the game's broadcasts.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/common/control_bench_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/common/task_data.hpp"
#include "framework/common/text_key.hpp"

namespace vorn::Common {

using TaskTable = OrderedMap<int, std::shared_ptr<TaskData>>;

class GameData {
 public:
  static inline const std::string BROADCAST_DistanceEvent = "DistanceEvent";
  static inline const std::string BROADCAST_taskChanged = "TaskChanged";
  static inline const std::string BROADCAST_PlayerDataChanged = "PlayerDataChanged";
  static inline const std::string BROADCAST_UIMessage = "BROADCAST_UIMessage";
  static inline const std::string BROADCAST_MapOpen = "BROADCAST_MapOpen";
  static inline const std::string BROADCAST_AttackEvent = "BROADCAST_AttackEvent";
  static inline const std::string BROADCAST_addDialg = "BROADCAST_addDialg";
  static inline const std::string BROADCAST_BuyEvent = "BROADCAST_ButEvent";
  static inline const std::string BROADCAST_CameraShake = "BROADCAST_CameraShake";
  static inline const std::string BROADCAST_BagSlotChange = "BROADCAST_BagSlotChange";
  static inline const std::string BROADCAST_FLUSH_DAILYSIGN_REDDOT = "Flush_Dailysign_Reddot";

  static inline TextTable m_msg;
  static inline MaterialTable m_materialData;
  static inline ShopTable m_shopItemData;
  static inline TaskTable m_taskData;
  static inline MapDesTable m_mapDesData;
  static inline CinemaTable m_cinemaData;
  static inline MonsterChatTable m_monsterChat;
  static inline DailySignTable m_dailySignData;
  static inline std::shared_ptr<ControlBenchData> m_controlBnechData;  // null until loaded

  // The text of the id's name; "" when absent. An id outside the list is looked up by its number.
  static std::string getMsgByKey(TextKey::TextKey_Idx keyidx);
  // "" for an empty key; the key itself when the table lacks it.
  static std::string getMsgBykeyStr(std::string_view key);
  // The text of "key_" + (taskId + 1000) + "_" + str; "" when absent.
  static std::string getMsgByTaskStr(int taskId, std::string_view str);
  static bool isExportKey(std::string_view msg);

  // The item record of id mid as the class the caller names. Asking for an id that does not
  // exist, or as a class the record is not, is a fault of the calling code and throws.
  template <class T>
  static std::shared_ptr<T> getMaterailDataById(int mid) {
    const std::shared_ptr<MaterialData>* found = m_materialData.find(mid);
    if (!found) throw std::out_of_range("no item record " + std::to_string(mid));
    auto typed = std::dynamic_pointer_cast<T>(*found);
    if (!typed) throw std::logic_error("item record " + std::to_string(mid) + " is not of the asked class");
    return typed;
  }

  // Empties every table, as before start-up: for tools and tests that load more than one pack.
  static void resetTables();
};

}  // namespace vorn::Common
