// savefile: the player file "gamedata.assets" as JSON and back.
//
//   savefile dump FILE [--items TABLE.xml]          every field of FILE as JSON on stdout
//   savefile write IN.json OUT [--items TABLE.xml]  writes OUT from the JSON
//
// Whether an item carries durability and a worn flag is told by the item table: the game's
// English one unless --items names another. Dump then write gives back the same bytes. A
// damaged file or document is reported on stderr with exit status 1.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/services/binary_file_writer.hpp"
#include "framework/services/file_utils.hpp"
#include "player/piece.hpp"
#include "player/player_save_file.hpp"
#include "tools/savefile/save_file_json.hpp"

using vorn::Common::GameData;

namespace {

int usage() {
  std::cerr << "usage: savefile dump FILE [--items TABLE.xml]\n"
               "       savefile write IN.json OUT [--items TABLE.xml]\n";
  return 2;
}

bool fail(const std::string& message) {
  std::cerr << "savefile: " << message << "\n";
  return false;
}

bool loadItems(const std::string& tablePath) {
  std::optional<std::string> text =
      tablePath.empty() ? engine::resources::loadText("xmlData/materials_en") : engine::resources::readFile(tablePath);
  const std::string name = tablePath.empty() ? "xmlData/materials_en" : tablePath;
  if (!text) return fail("cannot read the item table " + name);
  try {
    vorn::Common::readMaterialTable(GameData::m_materialData, *text, name);
  } catch (const vorn::Common::DataLoadError& e) {
    return fail(e.error().describe());
  }
  return true;
}

bool dump(const std::string& path) {
  std::optional<BinaryFileReader> reader = FileUtils::getFileStream(path);
  if (!reader) return fail(path + ": cannot read the file");
  std::string error;
  std::optional<PlayerSaveFile> file = PlayerSaveFile::read(*reader, error);
  if (!file) return fail(path + ": damaged player file: " + error);
  std::cout << save_file_json::toJson(*file).dump(2) << "\n";
  return true;
}

// Every item must be one the table knows, with wear exactly when the table says it has some,
// or the file would not read back.
std::string itemProblem(const PlayerSaveFile& file) {
  if (!file.progress) return "";
  const std::vector<SavedItem>* lists[] = {&file.progress->m_allMaterials, &file.progress->m_normalGoods,
                                           file.m_taskGoods ? &*file.m_taskGoods : nullptr};
  for (const auto* list : lists) {
    for (const SavedItem& it : list ? *list : std::vector<SavedItem>{}) {
      const auto* rec = GameData::m_materialData.find(it.m_matIdx);
      if (!rec) return "item " + std::to_string(it.m_idx) + ": data id " + std::to_string(it.m_matIdx) + " is not in the item table";
      if (piece::isPieceRecord(**rec) != it.m_curAttr.has_value())
        return "item " + std::to_string(it.m_idx) + ": data id " + std::to_string(it.m_matIdx) +
               (it.m_curAttr ? " carries no wear" : " needs m_curDurability and m_isUsed");
    }
  }
  return "";
}

bool write(const std::string& in, const std::string& out) {
  std::ifstream source(in);
  if (!source) return fail(in + ": cannot read the file");
  PlayerSaveFile file;
  try {
    file = save_file_json::fromJson(save_file_json::Json::parse(source));
  } catch (const std::exception& e) {
    return fail(in + ": " + e.what());
  }
  std::string problem = file.shapeError();
  if (problem.empty()) problem = itemProblem(file);
  if (!problem.empty()) return fail(in + ": " + problem);
  BinaryFileWriter writer(out);
  file.write(writer);
  if (!writer.close()) return fail(out + ": cannot write the file");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::log::setConsoleLevel(engine::LogLevel::Error);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string items;
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != "--items") continue;
    items = args[i + 1];
    args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
    break;
  }
  const bool isDump = args.size() == 2 && args[0] == "dump";
  const bool isWrite = args.size() == 3 && args[0] == "write";
  if (!isDump && !isWrite) return usage();
  if (!loadItems(items)) return 1;
  return (isDump ? dump(args[1]) : write(args[1], args[2])) ? 0 : 1;
}
