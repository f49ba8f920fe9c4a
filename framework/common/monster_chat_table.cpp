/*
 * Reads what each kind of monster says on five occasions, with the chance of each, into a map
 * keyed by the monster's name.
 */
#include <string>

#include "framework/common/table_readers.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {

void readMonsterChatTable(MonsterChatTable& dic, std::string xml, const std::string& file) {
  XmlTable table(std::move(xml), file);
  table.root("chatMsg").forEachChild("Item", [&](const XmlElement& item) {
    monsterChat chat;
    chat.name = item.text("name");
    chat.zhuijiMsg = item.textList("zhuijiMsg", '/');
    chat.zhuijiGl = item.integer("zhuijiGl");
    // Split at commas, unlike the other four lists, which split at '/' and may therefore hold
    // commas within a line.
    chat.leaveMsg = item.textList("leaveMsg", ',');
    chat.leaveGl = item.integer("leaveGl");
    chat.attackMsg = item.textList("attackMsg", '/');
    chat.attackGl = item.integer("attackGl");
    chat.hurtMsg = item.textList("hurtMsg", '/');
    chat.hurtGl = item.integer("hurtGl");
    chat.diedMsg = item.textList("diedMsg", '/');
    chat.diedGl = item.integer("diedGl");
    // The key is a copy because chat is moved into the map, and the error message still needs the
    // name.
    std::string key = chat.name;
    if (!dic.tryAdd(key, std::move(chat))) item.fail("name", "the monster \"" + key + "\" occurs twice");
  });
}

}  // namespace vorn::Common
