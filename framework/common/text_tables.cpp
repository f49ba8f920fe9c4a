/*
 * Fills text tables from an XML document with the root Msg: every Item gives one entry, its id as
 * the key and the content_ attribute of a language as the text. One reader fills a single table,
 * the other parses once and appends three.
 */
#include <string>

#include "framework/common/table_readers.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {
namespace {

void addText(TextTable& dic, const XmlElement& item, std::string_view key, std::string_view value) {
  if (!dic.tryAdd(std::string(key), std::string(value))) item.fail("id", "the key \"" + std::string(key) + "\" occurs twice");
}

std::string contentAttribute(vorn::res_Location language) {
  return "content_" + std::string(resLocationShortName(language));
}

}  // namespace

void readTextTable(TextTable& dic, std::string xml, const std::string& file, vorn::res_Location language) {
  XmlTable table(std::move(xml), file);
  const std::string content = contentAttribute(language);
  table.root("Msg").forEachChild("Item", [&](const XmlElement& item) {
    addText(dic, item, item.text("id"), item.text(content.c_str()));
  });
}

void readTextTableAllLanguages(std::vector<TextTable>& arrdata, std::string xml, const std::string& file) {
  XmlTable table(std::move(xml), file);
  // Tables already present keep their places: with 2 in the vector, the new ones take positions 2,
  // 3 and 4.
  size_t first = arrdata.size();
  arrdata.resize(first + 3);
  table.root("Msg").forEachChild("Item", [&](const XmlElement& item) {
    std::string_view key = item.text("id");
    for (int l = 0; l < 3; ++l) {
      const std::string content = contentAttribute(static_cast<vorn::res_Location>(l));
      // A missing translation becomes an empty text here, while the single-language reader fails
      // on it.
      addText(arrdata[first + static_cast<size_t>(l)], item, key, item.optionalText(content.c_str()).value_or(""));
    }
  });
}

}  // namespace vorn::Common
