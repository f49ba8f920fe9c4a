// An external Tiled tileset (.tsj) as a map names it, placed beside the shipped tilesets.
#include "engine/core/paths.hpp"
#include "engine/tiled/tiled_reader.hpp"
#include "fuzz/fuzz_target.hpp"

FUZZ_TARGET(tiled_tileset) {
  const std::filesystem::path file = engine::paths::resourcesDir() / "Maps/fuzzed.tsj";
  engine::FieldContext ctx("Maps/fuzzed.tsj");
  engine::tiled::Tileset tileset;
  const bool read = engine::tiled::readTilesetText(fuzz::text(input), file, tileset, ctx);
  fuzz::check(read || ctx.errorCount() > 0, "a tileset refused without a reason");
}
