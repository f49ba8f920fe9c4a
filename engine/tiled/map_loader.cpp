/*
 * Takes a map from its file to live objects in a scene. loadMap finds the file for a resource path
 * and passes it to loadMapFile, which reads, builds, resolves references and attaches, in that
 * order. One FieldContext runs through these steps and gathers their errors.
 */
#include "engine/tiled/map_loader.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/tiled/map_builder.hpp"
#include "engine/tiled/tiled_reader.hpp"

namespace engine::tiled {

LoadedMap loadMapFile(const std::filesystem::path& file, std::string_view displayName, GameObject* parent) {
  FieldContext ctx{std::string(displayName)};
  LoadedMap out;
  auto map = readMapFile(file, ctx);
  if (!map) {
    out.errors = ctx.errorCount();
    return out;
  }
  Scene& scene = parent ? parent->scene() : Scene::current();
  BuiltMap built = buildMap(scene, *map, file, ctx);
  // References resolve before anything wakes, so awake can use them.
  ctx.resolveReferences(built.root.get());
  out.root = scene.attach(std::move(built.root), parent);
  const Vec2 at = out.root->transform().position();
  // The builder's bounds are relative to the root, so its position is added: x = -5 with the root
  // at 10 becomes 5.
  out.bounds = {built.bounds.x + at.x, built.bounds.y + at.y, built.bounds.w, built.bounds.h};
  // Counted last, so that unresolved references are included.
  out.errors = ctx.errorCount();
  return out;
}

LoadedMap loadMap(std::string_view resourcePath, GameObject* parent) {
  static constexpr std::array<std::string_view, 1> kExtensions{".tmj"};
  const std::string display = std::string(resourcePath) + ".tmj";
  auto file = resources::find(resourcePath, kExtensions);
  if (!file) {
    log::error(display, ": map not found");
    return {nullptr, {}, 1};
  }
  return loadMapFile(*file, display, parent);
}

}  // namespace engine::tiled
