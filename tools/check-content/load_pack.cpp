/*
 * Fills a content pack from the game's tables with the game's own readers, first the two
 * languages, then the tables they share and the binary task table. Failures go to the report
 * through one loader object, which also remembers that something went wrong. Loading carries on
 * after a failure, so a single run names all the tables that cannot be read.
 */
#include "tools/check-content/load_pack.hpp"

#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "framework/common/task_table.hpp"

namespace check_content {
namespace {

using namespace vorn::Common;

class Loader {
 public:
  explicit Loader(Report& report) : m_report(report) {}

  // Hands the text and its path to the reader. A missing table or a DataLoadError becomes a report
  // entry; other exceptions pass through to the caller.
  template <class Read>
  void table(const std::string& path, Read&& read) {
    auto text = engine::resources::loadText(path);
    if (!text) {
      fail(path + ": the table is missing");
      return;
    }
    try {
      read(std::move(*text), path);
    } catch (const DataLoadError& e) {
      fail(e.what());
    }
  }

  void fail(std::string text) {
    m_report.error(std::move(text));
    m_ok = false;
  }
  bool ok() const { return m_ok; }

 private:
  Report& m_report;
  bool m_ok = true;
};

// The message files hold several languages, so the same three are read with the language as a
// selector and gathered in one table. The other tables have a file per language, such as
// xmlData/materials_en.
void loadLanguage(Loader& load, LanguagePack& pack, vorn::res_Location language, const std::string& suffix) {
  for (const char* path : {"xmlData/msg", "xmlData/msg2", "xmlData/msgTask"})
    load.table(path, [&](std::string t, const std::string& f) { readTextTable(pack.texts, std::move(t), f, language); });
  load.table("xmlData/materials" + suffix, [&](std::string t, const std::string& f) { readMaterialTable(pack.items, std::move(t), f); });
  load.table("xmlData/cinema" + suffix, [&](std::string t, const std::string& f) { readCinemaTable(pack.cinemas, std::move(t), f); });
  load.table("xmlData/ShopItem" + suffix, [&](std::string t, const std::string& f) { readShopTable(pack.shop, std::move(t), f); });
  load.table("xmlData/chatMsg" + suffix, [&](std::string t, const std::string& f) { readMonsterChatTable(pack.chat, std::move(t), f); });
}

}  // namespace

bool loadPack(ContentPack& pack, Report& report) {
  Loader load(report);
  pack.en.name = "English";
  pack.ch.name = "Chinese";
  loadLanguage(load, pack.en, vorn::res_Location_en, "_en");
  loadLanguage(load, pack.ch, vorn::res_Location_ch, "");
  for (const char* path : {"xmlData/msg", "xmlData/msg2", "xmlData/msgTask"})
    load.table(path, [&](std::string t, const std::string& f) {
      readTextTable(pack.textsTraditional, std::move(t), f, vorn::res_Location_cht);
    });
  load.table("xmlData/mapdes", [&](std::string t, const std::string& f) { readMapDesTable(pack.maps, std::move(t), f); });
  load.table("xmlData/dailySign", [&](std::string t, const std::string& f) { readDailySignTable(pack.signIn, std::move(t), f); });
  load.table("ControlBenchData", [&](std::string t, const std::string& f) { pack.benches = readControlBenchData(t, f); });
  // Read apart from the others because it is binary and lies outside the resource folder, while
  // table() loads text by resource path.
  const auto file = engine::paths::streamingAssetsDir() / "data" / "td.dt";
  auto bytes = engine::resources::readBinaryFile(file);
  if (!bytes || bytes->empty()) {
    load.fail("data/td.dt: the task table is missing or empty");
  } else {
    try {
      pack.tasks = readTaskTable(*bytes, "data/td.dt");
    } catch (const DataLoadError& e) {
      load.fail(e.what());
    }
  }
  // On false the pack is only partly filled, and benches may still be null.
  return load.ok();
}

}  // namespace check_content
