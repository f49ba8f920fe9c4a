// regroup-materials: regroups the items table into the grouped form the items loader reads.
//
//   regroup-materials TABLE.xml          regroup the table in place (written aside, then renamed)
//   regroup-materials --check TABLE.xml  fail when a run would change the table
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/atomic_file.hpp"
#include "engine/core/resources.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "tools/regroup-materials/regroup.hpp"

// Exit status is 2 for a wrong command line, 1 when the table cannot be read, parsed, regrouped or
// written or when --check finds a difference, and 0 otherwise.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The option counts only as the first argument. Exactly one argument must be left once it is
  // taken off, so "TABLE.xml --check" has two and gets the usage text.
  const bool check = !args.empty() && args[0] == "--check";
  if (check) args.erase(args.begin());
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: regroup-materials [--check] TABLE.xml\n");
    return 2;
  }
  std::printf("regroup-materials: version %s\n", talkingDataSdk::kAppVersion);
  const std::string& file = args[0];
  std::optional<std::string> text = engine::resources::readFile(file);
  if (!text) {
    std::fprintf(stderr, "regroup-materials: cannot read %s\n", file.c_str());
    return 1;
  }
  std::string error;
  std::optional<vorn::Common::XmlDocument> document = vorn::Common::parseXmlDocument(*text, error);
  if (!document) {
    std::fprintf(stderr, "regroup-materials: %s is no XML table: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  RegroupCount count;
  if (error = regroupMaterials(*document, count); !error.empty()) {
    std::fprintf(stderr, "regroup-materials: %s: %s; nothing was written\n", file.c_str(), error.c_str());
    return 1;
  }
  // Both modes regroup in memory and build the full text, so the check compares against what a
  // real run would write.
  const std::string written = vorn::Common::writeXmlDocument(*document);
  if (check) {
    // Compares whole texts, not counts: a table that gains only an empty group, or whose layout
    // the XML writer would change, fails here too, with 0 items to copy.
    if (written != *text) {
      std::fprintf(stderr, "regroup-materials: a run would change %s (%d items to copy); run regroup-materials %s\n",
                   file.c_str(), count.copied, file.c_str());
      return 1;
    }
    std::printf("regroup-materials: %s is regrouped (%d items already in their groups)\n", file.c_str(), count.skipped);
    return 0;
  }
  if (!engine::files::writeAtomic(file, written)) {
    std::fprintf(stderr, "regroup-materials: cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("regroup-materials: %s: %d items copied into their groups, %d already there\n", file.c_str(), count.copied,
              count.skipped);
  return 0;
}
