/*
 * Turns the "Item" children of the "Parent" root into reward records keyed by their id.
 */
#include <string>

#include "framework/common/table_readers.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {

void readDailySignTable(DailySignTable& dic, std::string xml, const std::string& file) {
  XmlTable table(std::move(xml), file);
  table.root("Parent").forEachChild("Item", [&](const XmlElement& item) {
    DailySignData reward;
    reward.m_id = item.integer("id");
    reward.m_groupType = item.enumerated("groupId", type_none, type_max);
    reward.m_rewardId = item.integer("rewardId");
    reward.m_rewardNum = item.integer("rewardNum");
    int id = reward.m_id;
    // Ids already in dic count as well, so a second file read into the same table must bring new
    // ones.
    if (!dic.tryAdd(id, reward)) item.fail("id", "the sign-in id " + std::to_string(id) + " occurs twice");
  });
}

}  // namespace vorn::Common
