// A Tiled map (.tmj) as the map loader reads it, placed among the shipped maps so that the
// tilesets it names are the content pack's. A map that reads has every tile layer's cells.
#include "engine/core/paths.hpp"
#include "engine/tiled/tiled_reader.hpp"
#include "fuzz/fuzz_target.hpp"

namespace {

void checkLayers(const std::vector<engine::tiled::Layer>& layers) {
  for (const engine::tiled::Layer& layer : layers) {
    if (layer.kind == engine::tiled::Layer::Kind::Tiles)
      fuzz::check(layer.data.size() == static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height),
                  "a tile layer without its cells");
    checkLayers(layer.layers);
  }
}

}  // namespace

FUZZ_TARGET(tiled_map) {
  const std::filesystem::path file = engine::paths::resourcesDir() / "Prefabs/map/fuzzed.tmj";
  engine::FieldContext ctx("Prefabs/map/fuzzed");
  const std::optional<engine::tiled::Map> map = engine::tiled::readMapText(fuzz::text(input), file, ctx);
  if (!map) {
    fuzz::check(ctx.errorCount() > 0, "a map refused without a reason");
    return;
  }
  fuzz::check(map->width > 0 && map->height > 0 && map->tileWidth > 0 && map->tileHeight > 0, "a map without a size");
  checkLayers(map->layers);
}
