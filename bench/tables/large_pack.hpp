#pragma once
// A content pack far larger than the shipped one, made in code: the load must stay quick as
// the content grows.
#include <filesystem>

namespace tables_bench {

struct PackSize {
  int items = 600;
  int tasks = 320;
  int cinemas = 120;
};

// Writes the pack below root (Resources/..., StreamingAssets/data/td.dt).
void writeLargePack(const std::filesystem::path& root, const PackSize& size);

// The default-sized pack, written once per process into the temporary directory.
const std::filesystem::path& largePack();

}  // namespace tables_bench
