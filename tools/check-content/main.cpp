// check-content: reads the whole content pack as the game does and checks what no single
// reader can: ids that point between tables, texts in both languages, the two languages'
// tables agreeing, the ids the game's rules name, and all the content the tables, the layouts,
// the maps, the skeletons and the game's code name (pictures, sounds, skeletons, layouts, maps,
// films), each of its kind and each one loading. Any finding is an error.
//
//   check-content [--assets DIR] [--sources DIR]
//
// With --sources (the source tree), the game's code is read for the content it names.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/application.hpp"
#include "engine/core/paths.hpp"
#include "tools/check-content/checks.hpp"
#include "tools/check-content/load_pack.hpp"

namespace {

// A content pack's root holds "Resources" and "StreamingAssets". A folder without them (one
// level too deep, say) is a slip of the command line: said as such, with the folder that was
// looked for, and the folder above when that is the pack.
bool isPackRoot(const std::filesystem::path& root) {
  for (const char* part : {"Resources", "StreamingAssets"}) {
    std::error_code ec;
    const std::filesystem::path expected = root / part;
    if (std::filesystem::is_directory(expected, ec)) continue;
    std::fprintf(stderr, "check-content: %s is not a content pack: the folder %s is missing\n", root.string().c_str(),
                 expected.string().c_str());
    std::filesystem::path base = root.lexically_normal();
    if (!base.has_filename()) base = base.parent_path();  // a trailing "/"
    const std::filesystem::path above = base.has_parent_path() ? base.parent_path() : ".";
    if (std::filesystem::is_directory(above / part, ec))
      std::fprintf(stderr, "check-content: give the folder that holds it: --assets %s\n", above.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path sources;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) {
      engine::paths::setAssetsRoot(argv[++i]);
    } else if (a == "--sources" && i + 1 < argc) {
      sources = argv[++i];
    } else {
      std::fprintf(stderr, "usage: check-content [--assets DIR] [--sources DIR]\n");
      return 2;
    }
  }
  if (!isPackRoot(engine::paths::assetsRoot())) {
    std::fprintf(stderr, "usage: check-content [--assets DIR] [--sources DIR]\n");
    return 2;
  }
  // Layouts and maps are built in a scene of their own, headless, without waking anything.
  engine::Application app;
  check_content::Report report;
  check_content::ContentPack pack;
  check_content::ResourceSet resources(report);
  if (check_content::loadPack(pack, report)) {
    check_content::checkTexts(pack, report);
    check_content::checkLanguagesAgree(pack, report);
    check_content::checkReferences(pack, report);
    check_content::checkSources(pack, report);
    check_content::checkMapDescriptions(pack, report);
    check_content::checkKillNames(pack, report);
    check_content::checkRequiredIds(pack, report);
    check_content::checkTablePictures(pack, resources);
    check_content::checkMapNodes(pack, report);
  }
  check_content::checkDataFiles(resources, report);
  if (!sources.empty()) check_content::checkCode(sources, resources, report);
  for (const auto& e : report.errors()) std::printf("error: %s\n", e.c_str());
  std::printf("check-content: %zu items, %zu cinemas, %zu tasks, %zu map descriptions\n", pack.en.items.size(),
              pack.en.cinemas.size(), pack.tasks.size(), pack.maps.size());
  std::printf("check-content: %zu errors\n", report.errors().size());
  return report.errors().empty() ? 0 : 1;
}
