// check-content: reads the whole content pack as the game does and checks what no single
// reader can: ids that point between tables, texts in both languages, the two languages'
// tables agreeing, the ids the game's rules name, and the pictures the tables name.
//
//   check-content [--assets DIR] [--strict] [--pending FILE]
//
// Pictures that other work has yet to draw are listed apart as warnings when their path starts
// with a prefix of the pending list; --strict turns them into errors.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/paths.hpp"
#include "tools/check-content/checks.hpp"
#include "tools/check-content/load_pack.hpp"

namespace {

std::vector<std::string> readPrefixes(const std::string& file) {
  std::vector<std::string> prefixes;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() != '#') prefixes.push_back(line);
  }
  return prefixes;
}

}  // namespace

int main(int argc, char** argv) {
  bool strict = false;
  std::string pendingFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--strict") {
      strict = true;
    } else if (a == "--assets" && i + 1 < argc) {
      engine::paths::setAssetsRoot(argv[++i]);
    } else if (a == "--pending" && i + 1 < argc) {
      pendingFile = argv[++i];
    } else {
      std::fprintf(stderr, "usage: check-content [--assets DIR] [--strict] [--pending FILE]\n");
      return 2;
    }
  }
  check_content::Report report;
  check_content::ContentPack pack;
  if (check_content::loadPack(pack, report)) {
    check_content::checkTexts(pack, report);
    check_content::checkLanguagesAgree(pack, report);
    check_content::checkReferences(pack, report);
    check_content::checkRequiredIds(pack, report);
    const std::vector<std::string> pending = strict || pendingFile.empty() ? std::vector<std::string>{} : readPrefixes(pendingFile);
    check_content::checkResources(pack, pending, report);
  }
  for (const auto& e : report.errors()) std::printf("error: %s\n", e.c_str());
  if (!report.pendingAssets().empty()) {
    std::printf("pictures still to be drawn (%zu):\n", report.pendingAssets().size());
    for (const auto& w : report.pendingAssets()) std::printf("  warning: %s\n", w.c_str());
  }
  std::printf("check-content: %zu items, %zu cinemas, %zu tasks, %zu map descriptions\n", pack.en.items.size(),
              pack.en.cinemas.size(), pack.tasks.size(), pack.maps.size());
  std::printf("check-content: %zu errors, %zu pictures still to be drawn\n", report.errors().size(), report.pendingAssets().size());
  return report.errors().empty() ? 0 : 1;
}
