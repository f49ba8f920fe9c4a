// The text tables ("xmlData/msg", "msg2", "msgTask"), read for one language and for all three.
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

using namespace vorn::Common;

FUZZ_TARGET(text_table) {
  TextTable english;
  const bool read = fuzz::readTable(input, english, [](TextTable& t, std::string xml, const std::string& file) {
    readTextTable(t, std::move(xml), file, vorn::res_Location_en);
  });
  std::vector<TextTable> languages;
  const bool readAll = fuzz::readTable(input, languages, readTextTableAllLanguages);
  // The English table needs its content attribute, the three-language read does not.
  if (read) {
    fuzz::check(readAll, "a table that reads in English does not read in all languages");
    fuzz::check(languages.size() == 3 && languages[0].size() == english.size(), "the languages hold other keys");
  }
}
