/*
 * Builds a detached tree of game objects from a loaded tile map. The first pass walks the layers,
 * creating objects, tiles, sprites and colliders and collecting navigation outlines; the
 * navigation surface follows. Components named by classes and properties wait in a pending list
 * for a second pass, since their values may refer to objects from any layer. Problems are reported
 * to the FieldContext and the build goes on without the faulty part.
 */
#include "engine/tiled/map_builder.hpp"

#include <map>
#include <set>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/physics/physics_layers.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/tiled/context_scope.hpp"
#include "engine/tiled/map_components.hpp"
#include "engine/tiled/object_shapes.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/tile_layer.hpp"

namespace engine::tiled {
namespace {

namespace fs = std::filesystem;

// An object layer of this name supplies ground outlines for navigation instead of game objects.
constexpr std::string_view kWalkableLayer = "walkable";

// The loader's own settings of an object: its own properties first, then its layer's.
class Settings {
 public:
  // Keeps references only, so both property lists must outlive the Settings.
  Settings(const Properties& own, const Properties* inherited) : own_(own), inherited_(inherited) {}
  // An own property hides the layer's even when its type is wrong; the typed getters then return
  // their fallback, not the layer's value.
  const Property* find(std::string_view name) const {
    if (const Property* p = findProperty(own_, name)) return p;
    return inherited_ ? findProperty(*inherited_, name) : nullptr;
  }
  bool flag(std::string_view name) const {
    const Property* p = find(name);
    return p && p->value.is_boolean() && p->value.get<bool>();
  }
  std::string text(std::string_view name, std::string fallback = {}) const {
    const Property* p = find(name);
    return p && p->value.is_string() ? p->value.get<std::string>() : fallback;
  }
  int integer(std::string_view name, int fallback) const {
    const Property* p = find(name);
    return p && p->value.is_number_integer() ? p->value.get<int>() : fallback;
  }

 private:
  const Properties& own_;
  const Properties* inherited_;
};

// Serves a single build() call: the layer counter, the pending list and the outlines gather state
// that is never reset.
class Builder {
 public:
  Builder(Scene& scene, const Map& map, const fs::path& file, FieldContext& ctx)
      : scene_(scene), map_(map), file_(file), ctx_(ctx), space_(pixelsPerUnit(map, ctx), map.pixelSize()) {}

  BuiltMap build() {
    BuiltMap out;
    out.root = scene_.createDetached(file_.stem().string());
    // Set before any layer is built, because object paths end at this object and the navigation
    // surface goes on it.
    root_ = out.root.get();
    for (const Layer& layer : map_.layers) buildLayer(layer, *root_, {}, "");
    addNavSurface();
    // Components last, when every object exists to be referred to.
    values_.mapFile = file_;
    values_.objectPath = [this](int id) -> std::optional<std::string> {
      auto it = byId_.find(id);
      if (it == byId_.end()) return std::nullopt;
      return pathFromRoot(*it->second);
    };
    {
      ContextScope scope(ctx_, "map");
      addNamedComponents(*root_, map_.className, map_.properties, values_, ctx_);
    }
    for (const Pending& p : pending_) {
      // The scopes of the first pass are closed by now, so the full location saved with the entry
      // is put back for its messages.
      ctx_.pushScope(p.scope);
      addNamedComponents(*p.object, p.className, p.properties, values_, ctx_);
      ctx_.popScope();
    }
    const Vec2 size = map_.pixelSize() / space_.pixelsPerUnit();
    // The map is centred on the root: 1600 by 800 pixels at 100 per unit gives 16 by 8, starting
    // at (-8, -4).
    out.bounds = {-size.x / 2, -size.y / 2, size.x, size.y};
    return out;
  }

 private:
  // What the second pass needs for one object. The scope is the whole location as text and the
  // properties are a copy of their own.
  struct Pending {
    GameObject* object;
    std::string scope;
    std::string className;
    Properties properties;
  };

  // Static because the constructor calls it while the members are still being initialised. A bad
  // value is reported and treated like an absent one.
  static float pixelsPerUnit(const Map& map, FieldContext& ctx) {
    const Property* p = findProperty(map.properties, "pixelsPerUnit");
    if (!p) return 100;
    if (p->value.is_number() && p->value.get<float>() > 0) return p->value.get<float>();
    ctx.error("map property 'pixelsPerUnit' must be a positive number");
    return 100;
  }

  std::string pathFromRoot(const GameObject& o) const {
    std::string path;
    // Climbs to the root and puts each name in front; the root's own name is left out, so a door
    // in layer "walls" gives "walls/door".
    for (const GameObject* g = &o; g && g != root_; g = g->parent()) path = g->name() + (path.empty() ? "" : "/" + path);
    return path;
  }

  GameObject& child(GameObject& parent, std::unique_ptr<GameObject> object) {
    return *scene_.attach(std::move(object), &parent);
  }

  // Builds one layer and, for a group, everything below it. The summed offset is for outlines,
  // which are not children of the layer's object; the object itself takes only its own offset, as
  // its parent's transform adds the rest.
  void buildLayer(const Layer& layer, GameObject& parent, Vec2 parentOffset, const std::string& outer) {
    const std::string where = outer + (outer.empty() ? "" : ": ") + "layer '" + layer.name + "'";
    ContextScope scope(ctx_, "layer '" + layer.name + "'");
    const Vec2 offset = parentOffset + layer.offset;
    // Each layer takes a number, groups and walkable layers included, before its sublayers do.
    // Later layers thus get a higher default sorting order.
    const int order = layerOrder_++;
    // Returns before an object is created, so this layer appears nowhere in the tree.
    if (layer.name == kWalkableLayer && layer.kind == Layer::Kind::Objects) return addWalkable(layer, offset);
    GameObject& object = child(parent, scene_.createDetached(layer.name));
    object.transform().setLocalPosition(space_.vector(layer.offset));
    if (!layer.visible) object.setActive(false);
    const Settings settings(layer.properties, nullptr);
    switch (layer.kind) {
      case Layer::Kind::Tiles:
        addTiles(layer, object, settings, order);
        break;
      case Layer::Kind::Image:
        addImage(layer, object, settings, order);
        break;
      case Layer::Kind::Objects:
        for (const Object& o : layer.objects) addObject(o, layer, object, offset, order, where);
        break;
      case Layer::Kind::Group:
        for (const Layer& sub : layer.layers) buildLayer(sub, object, offset, where);
        break;
    }
    Properties own;
    // Settings that the loader reads itself are held back, so they are not taken for component
    // data.
    for (const Property& p : layer.properties)
      if (!isLoaderProperty(p.name)) own.push_back(p);
    if (!layer.className.empty() || !own.empty())
      pending_.push_back({&object, where, layer.className, std::move(own)});
  }

  // The picture of a tile id; nullopt (reported once per tileset) when it has none.
  std::optional<TileLayer::Tile> tileOf(uint32_t gid) {
    const Tileset* set = map_.tilesetOf(gid);
    if (!set) {
      // The flip bits are masked off first, so a tile that is missing in several orientations is
      // reported once.
      if (reportedIds_.insert(gid & kGidMask).second)
        ctx_.error("tile id " + std::to_string(gid & kGidMask) + " belongs to no tileset");
      return std::nullopt;
    }
    if (!set->loaded) {
      if (skippedSets_.insert(set->file).second) ctx_.error("the tiles of tileset \"" + set->file + "\" are left out");
      return std::nullopt;
    }
    // Ids count across all tilesets: id 23 in a set that starts at 17 is its tile 6.
    const int local = static_cast<int>(gid & kGidMask) - set->firstGid;
    TileLayer::Tile tile;
    tile.flipX = gid & kFlipX;
    tile.flipY = gid & kFlipY;
    tile.flipDiagonal = gid & kFlipDiagonal;
    if (!set->image.empty()) {
      // Finds the tile in a sheet row by row. With 4 columns, 32 pixel tiles, margin 1 and spacing
      // 2, tile 6 is in column 2 of row 1, at x = 1 + 2 * 34 = 69 and y = 35. The guard keeps a
      // missing column count from dividing by zero.
      const int columns = set->columns > 0 ? set->columns : 1;
      const float x = set->margin + (local % columns) * (set->tileWidth + set->spacing);
      const float y = set->margin + (local / columns) * (set->tileHeight + set->spacing);
      tile.texture = textures::find(set->image);
      Vec2 image{static_cast<float>(set->imageWidth), static_cast<float>(set->imageHeight)};
      // When the tileset gives no image size, the texture's own is used, held to at least 1
      // because the uv rectangle is divided by it.
      if (image.x <= 0 || image.y <= 0) {
        const TextureInfo& info = textures::info(tile.texture);
        image = {static_cast<float>(std::max(info.width, 1)), static_cast<float>(std::max(info.height, 1))};
      }
      tile.uv = {x / image.x, y / image.y, set->tileWidth / image.x, set->tileHeight / image.y};
      tile.size = Vec2{static_cast<float>(set->tileWidth), static_cast<float>(set->tileHeight)} / space_.pixelsPerUnit();
      return tile;
    }
    // A set without a sheet has one picture per tile, so uv keeps its default here.
    const Tileset::Tile* t = set->tile(local);
    if (!t || t->image.empty()) {
      ctx_.error("tile " + std::to_string(local) + " of tileset \"" + set->file + "\" has no image");
      return std::nullopt;
    }
    tile.texture = textures::find(t->image);
    tile.size = Vec2{static_cast<float>(t->imageWidth), static_cast<float>(t->imageHeight)} / space_.pixelsPerUnit();
    return tile;
  }

  void addTiles(const Layer& layer, GameObject& object, const Settings& settings, int order) {
    // Cell (0, 0) is the map's top-left corner.
    object.transform().setLocalPosition(space_.vector(layer.offset) + space_.point({0, 0}));
    auto* tiles = object.addComponent<TileLayer>();
    tiles->sortingLayer = settings.text("sortingLayer", "Default");
    tiles->sortingOrder = settings.integer("sortingOrder", order);
    tiles->color.a = layer.opacity;
    const Vec2 cell = Vec2{static_cast<float>(map_.tileWidth), static_cast<float>(map_.tileHeight)} / space_.pixelsPerUnit();
    tiles->setGrid(layer.width, layer.height, cell);
    for (int row = 0; row < layer.height; ++row) {
      for (int col = 0; col < layer.width; ++col) {
        // Cells are stored row after row. An id of 0 below the flip bits marks an empty cell.
        const uint32_t gid = layer.data[static_cast<size_t>(row) * layer.width + col];
        if ((gid & kGidMask) == 0) continue;
        if (auto tile = tileOf(gid)) tiles->setTile(col, row, *tile);
      }
    }
  }

  void addImage(const Layer& layer, GameObject& object, const Settings& settings, int order) {
    // Replaces the position set in buildLayer: a picture starts at the map's top-left corner,
    // which is also why the pivot is (0, 1).
    object.transform().setLocalPosition(space_.vector(layer.offset) + space_.point({0, 0}));
    auto* sprite = object.addComponent<SpriteRenderer>();
    sprite->setSprite(layer.image);
    sprite->pivot = Vec2{0, 1};
    sprite->pixelsPerUnit = space_.pixelsPerUnit();
    sprite->sortingLayer = settings.text("sortingLayer", "Default");
    sprite->sortingOrder = settings.integer("sortingOrder", order);
    sprite->color.a = layer.opacity;
    sprite->still = true;  // what a map lays out stays where it was laid
  }

  // Makes the object from its prefab if it names one. When that fails, a plain object takes its
  // place, so the object's id, placement and components still work.
  std::unique_ptr<GameObject> makeObject(const Settings& settings, const std::string& name) {
    const std::string prefab = settings.text("prefab");
    if (!prefab.empty()) {
      if (auto p = prefabs::load(prefab)) {
        // A context of its own, so messages from inside the prefab name the prefab's file.
        FieldContext inner(p->path);
        auto built = prefabs::build(scene_, p->root, inner);
        if (built) {
          inner.resolveReferences(built.get());
          built->setName(name);
          return built;
        }
      }
      ctx_.error("prefab \"" + prefab + "\" could not be built");
    }
    return scene_.createDetached(name);
  }

  void addObject(const Object& o, const Layer& layer, GameObject& layerObject, Vec2 layerOffset, int order,
                 const std::string& where) {
    const std::string scope = describe(o);
    ContextScope inside(ctx_, scope);
    // A tile object takes its tile's class and properties unless it sets its own.
    std::string className = o.className;
    // A copy, because the tile's properties may be added to it and the map is const.
    Properties properties = o.properties;
    // Has to come before the name is made, since an unnamed object is called after its class:
    // class "chest" with id 12 gives "chest 12".
    if (o.shape == Object::Shape::Tile) inheritTileData(o.gid, className, properties);
    const Settings settings(properties, &layer.properties);
    std::string name = o.name.empty() ? (className.empty() ? "object" : className) + " " + std::to_string(o.id) : o.name;

    GameObject& object = child(layerObject, makeObject(settings, name));
    // Recorded for objectPath, which turns ids into paths in the second pass.
    byId_[o.id] = &object;
    const Placement place = placementOf(o, space_);
    object.transform().setLocalPosition(place.position);
    object.transform().setLocalRotation(place.rotation);
    if (!o.visible) object.setActive(false);
    if (const std::string tag = settings.text("tag"); !tag.empty()) object.setTag(tag);
    if (const std::string layerName = settings.text("layer"); !layerName.empty()) {
      const int physicsLayer = layers::nameToLayer(layerName);
      if (physicsLayer < 0) ctx_.error("unknown physics layer \"" + layerName + "\"");
      else object.setLayer(physicsLayer);
    }
    // "trigger" is enough on its own to get a collider.
    if (settings.flag("collider") || settings.flag("trigger"))
      addShapeCollider(object, o, space_, settings.flag("trigger"), ctx_);
    if (settings.flag("navObstacle")) {
      // Uses the summed layer offset, as the outline goes to the root's navigation surface and not
      // to this object.
      auto outline = placedOutline(o, space_, layerOffset);
      if (outline.size() >= 3) obstacles_.push_back(std::move(outline));
      else ctx_.error("a navObstacle needs a shape with an area");
    }
    if (o.shape == Object::Shape::Tile) addTileSprite(o, object, settings, order);
    // Must stay the last step: settings refers to these properties, which are moved away here.
    pending_.push_back({&object, where + ": " + scope, className, std::move(properties)});
  }

  // Fills gaps only: the object's own class and properties win over those of its tile.
  void inheritTileData(uint32_t gid, std::string& className, Properties& properties) const {
    const Tileset* set = map_.tilesetOf(gid);
    const Tileset::Tile* t = set ? set->tile(static_cast<int>(gid & kGidMask) - set->firstGid) : nullptr;
    if (!t) return;
    if (className.empty()) className = t->className;
    for (const Property& p : t->properties)
      if (!findProperty(properties, p.name)) properties.push_back(p);
  }

  void addTileSprite(const Object& o, GameObject& object, const Settings& settings, int order) {
    auto tile = tileOf(o.gid);
    if (!tile) return;
    auto* sprite = object.addComponent<SpriteRenderer>();
    sprite->setSprite(textures::info(tile->texture).path);
    const TextureInfo& info = textures::info(tile->texture);
    // Turns the uv fractions back into texture pixels: 0.25 of a 512 pixel width is 128. A tile
    // that covers its whole picture needs no source rectangle.
    if (tile->uv != Rect{0, 0, 1, 1})
      sprite->sourceRect = Rect{tile->uv.x * info.width, tile->uv.y * info.height, tile->uv.w * info.width, tile->uv.h * info.height};
    // The object's size counts, not the tile's, so a tile object resized in the map is drawn
    // stretched.
    sprite->size = o.size / space_.pixelsPerUnit();
    sprite->pivot = Vec2{0.5f, 0.5f};
    sprite->flipX = tile->flipX;
    sprite->flipY = tile->flipY;
    sprite->sortingLayer = settings.text("sortingLayer", "Default");
    sprite->sortingOrder = settings.integer("sortingOrder", order);
    sprite->still = true;
  }

  void addWalkable(const Layer& layer, Vec2 offset) {
    for (const Object& o : layer.objects) {
      auto outline = placedOutline(o, space_, offset);
      // Fewer than three points enclose no area, so such a shape is reported and skipped while the
      // rest of the layer still counts.
      if (outline.size() >= 3) {
        walkable_.push_back(std::move(outline));
      } else {
        ContextScope scope(ctx_, describe(o));
        ctx_.error("walkable ground needs shapes with an area");
      }
    }
  }

  void addNavSurface() {
    // Without ground there is no surface to cut obstacles from, so none is added.
    if (walkable_.empty()) {
      if (!obstacles_.empty()) ctx_.error("navigation obstacles without a \"walkable\" layer are ignored");
      return;
    }
    auto* surface = root_->addComponent<NavSurface>();
    surface->walkable = std::move(walkable_);
    surface->obstacles = std::move(obstacles_);
  }

  Scene& scene_;
  // Held by reference, like the scene and the context, so the map must outlive the builder.
  const Map& map_;
  fs::path file_;
  FieldContext& ctx_;
  PixelSpace space_;
  GameObject* root_ = nullptr;
  int layerOrder_ = 0;
  std::map<int, GameObject*> byId_;
  std::vector<Pending> pending_;
  std::set<std::string> skippedSets_;
  std::set<uint32_t> reportedIds_;
  std::vector<NavOutline> walkable_, obstacles_;
  ValueContext values_;
};

}  // namespace

BuiltMap buildMap(Scene& scene, const Map& map, const fs::path& file, FieldContext& ctx) {
  return Builder(scene, map, file, ctx).build();
}

}  // namespace engine::tiled
