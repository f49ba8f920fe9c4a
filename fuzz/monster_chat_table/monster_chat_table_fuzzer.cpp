// The monsters' speech ("xmlData/chatMsg_en").
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

// Looks at no content: refusing and accepting the input both count as success.
FUZZ_TARGET(monster_chat_table) {
  vorn::Common::MonsterChatTable speech;
  (void)fuzz::readTable(input, speech, vorn::Common::readMonsterChatTable);
}
