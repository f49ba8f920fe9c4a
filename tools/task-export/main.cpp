// task-export: writes the task table data/td.dt from its readable source, with the writer the
// task editor uses.
//
//   task-export SOURCE.json OUT.dt          write OUT.dt
//   task-export --check SOURCE.json FILE.dt  fail unless FILE.dt is what SOURCE.json gives
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/atomic_file.hpp"
#include "engine/core/resources.hpp"
#include "framework/common/task_table.hpp"
#include "tools/task-export/task_source.hpp"

// Exit codes: 0 when the table was written or matches, 1 for any reported failure including a
// stale table, 2 for a wrong argument count.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The flag counts only in first place. Once erased, both modes expect exactly two paths:
  // "--check a.json b.dt" leaves two, while "a.json b.dt --check" leaves three and ends in the
  // usage text.
  const bool check = !args.empty() && args[0] == "--check";
  if (check) args.erase(args.begin());
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: task-export [--check] SOURCE.json TABLE.dt\n");
    return 2;
  }
  auto source = engine::resources::readFile(args[0]);
  if (!source) {
    std::fprintf(stderr, "task-export: cannot read %s\n", args[0].c_str());
    return 1;
  }
  try {
    const vorn::Common::TaskTable tasks = task_export::readTaskSource(*source);
    // The whole table is built in memory before the output path is touched, so a faulty source
    // throws here and leaves the existing table as it was.
    const std::vector<std::uint8_t> bytes = vorn::Common::writeTaskTable(tasks);
    if (check) {
      auto current = engine::resources::readBinaryFile(args[1]);
      // A table that cannot be read is treated like one that differs; otherwise the comparison is
      // byte for byte.
      if (!current || *current != std::vector<unsigned char>(bytes.begin(), bytes.end())) {
        std::fprintf(stderr, "task-export: %s is not up to date with %s; run task-export %s %s\n", args[1].c_str(),
                     args[0].c_str(), args[0].c_str(), args[1].c_str());
        return 1;
      }
      std::printf("task-export: %s is up to date (%zu tasks)\n", args[1].c_str(), tasks.size());
      return 0;
    }
    if (!engine::files::writeAtomic(args[1], std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
      std::fprintf(stderr, "task-export: cannot write %s\n", args[1].c_str());
      return 1;
    }
    std::printf("task-export: wrote %zu tasks to %s\n", tasks.size(), args[1].c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "task-export: %s\n", e.what());
    return 1;
  }
  return 0;
}
