/*
 * Builds trees of objects from JSON, with their components, children and nested prefabs.
 * instantiate takes a parsed prefab, usually from the cache, builds a tree whose root is still
 * detached, resolves the references gathered in the FieldContext and then attaches the root to the
 * scene. Most mistakes in a node are reported through that context and building goes on with what
 * is usable.
 */
#include "engine/core/prefab.hpp"

#include <array>
#include <map>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"

namespace engine::prefabs {
namespace {

// Counts prefabs within prefabs, not plain children, which keep the depth of their parent.
constexpr int kMaxNesting = 16;

// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> c;
  return c;
}

// A missing key leaves out as it was, so the caller puts the default there first. The scope adds
// the key to the context while its value is read, and each push needs its pop.
template <class T>
void readIf(const nlohmann::json& node, const char* key, T& out, FieldContext& ctx) {
  auto it = node.find(key);
  if (it == node.end()) return;
  ctx.pushScope(std::string("'") + key + "'");
  FieldCodec<T>::read(*it, out, ctx);
  ctx.popScope();
}

// Starts from the object's present values, so keys that are missing change nothing. This is what
// makes a nested prefab's node a set of overrides: with just "rotation" given, the position from
// the prefab stays.
void applyObjectKeys(GameObject& object, const nlohmann::json& node, FieldContext& ctx) {
  std::string name = object.name(), tag = object.tag();
  bool active = object.activeSelf();
  int layer = object.layer();
  Vec2 position = object.transform().localPosition(), scale = object.transform().localScale();
  float rotation = object.transform().localRotation(), z = object.transform().localZ();
  readIf(node, "name", name, ctx);
  readIf(node, "tag", tag, ctx);
  readIf(node, "active", active, ctx);
  readIf(node, "layer", layer, ctx);
  readIf(node, "position", position, ctx);
  readIf(node, "rotation", rotation, ctx);
  readIf(node, "scale", scale, ctx);
  readIf(node, "z", z, ctx);
  object.setName(name);
  object.setTag(tag);
  object.setActive(active);
  object.setLayer(layer);
  object.transform().setLocalPosition(position);
  object.transform().setLocalRotation(rotation);
  object.transform().setLocalScale(scale);
  object.transform().setLocalZ(z);
}

void addComponents(GameObject& object, const nlohmann::json& list, FieldContext& ctx) {
  if (!list.is_array()) return ctx.error("'components' must be an array");
  for (const auto& spec : list) {
    auto type = spec.find("type");
    // On a value that is not an object, find returns end(), so calling it before the is_object
    // test does no harm.
    if (!spec.is_object() || type == spec.end() || !type->is_string()) {
      ctx.error("a component without a \"type\"");
      continue;
    }
    const std::string typeName = type->get<std::string>();
    ctx.pushScope("component '" + typeName + "'");
    if (const ComponentType* t = components::find(typeName)) {
      std::unique_ptr<Component> c = t->create();
      bool enabled = true;
      readIf(spec, "enabled", enabled, ctx);
      // The switch and the fields are set before addComponent, so the object receives a component
      // that is already configured.
      c->setEnabled(enabled);
      if (t->fields) {
        t->fields->read(c.get(), spec, ctx, {"type", "enabled"});
      } else if (spec.size() > (spec.contains("enabled") ? 2u : 1u)) {
        ctx.error("this component has no fields");
      }
      object.addComponent(std::move(c));
    } else {
      ctx.error("unknown component type");
    }
    ctx.popScope();
  }
}

std::unique_ptr<GameObject> buildNode(Scene& scene, const nlohmann::json& node, FieldContext& ctx, int depth);

void addChildren(Scene& scene, GameObject& object, const nlohmann::json& list, FieldContext& ctx, int depth) {
  if (!list.is_array()) return ctx.error("'children' must be an array");
  for (const auto& childNode : list) {
    auto child = buildNode(scene, childNode, ctx, depth);
    // A bad child node gives null and is skipped, while its siblings are still built.
    if (child) scene.attach(std::move(child), &object);
  }
}

std::unique_ptr<GameObject> buildNode(Scene& scene, const nlohmann::json& node, FieldContext& ctx, int depth) {
  if (!node.is_object()) {
    ctx.error("an object node must be a JSON object");
    return nullptr;
  }
  // Used for messages and for a newly created object. The root of a nested prefab keeps its own
  // name unless this node gives one.
  std::string name = "GameObject";
  if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
  else if (n != node.end()) ctx.error("an object's \"name\" must be a string");
  ctx.pushScope("object '" + name + "'");
  std::unique_ptr<GameObject> object;
  if (auto nested = node.find("prefab"); nested != node.end()) {
    auto prefab = nested->is_string() ? load(nested->get<std::string>()) : nullptr;
    // This ends the recursion of a prefab that contains itself: at depth 16 the node falls back to
    // a plain object.
    if (depth >= kMaxNesting) {
      ctx.error("prefabs nested too deep (a prefab that contains itself?)");
    } else if (!prefab) {
      ctx.error("nested prefab not found");
    } else {
      // The nested prefab's references resolve against its own root.
      FieldContext inner(prefab->path);
      object = buildNode(scene, prefab->root, inner, depth + 1);
      // Runs before this node's own components and children are added, so the inner references see
      // just the nested prefab's tree. References in the additions go to the outer ctx.
      if (object) inner.resolveReferences(object.get());
    }
  }
  // Reached for a plain node and also when a nested prefab failed, so the node's own keys,
  // components and children are still applied.
  if (!object) object = scene.createDetached(name);
  applyObjectKeys(*object, node, ctx);
  if (auto c = node.find("components"); c != node.end()) addComponents(*object, *c, ctx);
  if (auto ch = node.find("children"); ch != node.end()) addChildren(scene, *object, *ch, ctx, depth);
  ctx.popScope();
  return object;
}

}  // namespace

// The caller still has to resolve the references in ctx and attach the tree.
std::unique_ptr<GameObject> build(Scene& scene, const nlohmann::json& node, FieldContext& ctx) {
  return buildNode(scene, node, ctx, 0);
}

std::shared_ptr<const Prefab> parse(std::string path, std::string_view json) {
  auto prefab = std::make_shared<Prefab>();
  prefab->path = std::move(path);
  // With exceptions turned off, bad JSON comes back as a discarded value. The shape of valid JSON
  // is not checked until it is built.
  prefab->root = nlohmann::json::parse(json, nullptr, false);
  if (prefab->root.is_discarded()) {
    log::error(prefab->path, ": not valid JSON");
    return nullptr;
  }
  return prefab;
}

std::shared_ptr<const Prefab> load(std::string_view resourcePath) {
  auto& c = cache();
  if (auto it = c.find(resourcePath); it != c.end()) return it->second;
  static constexpr std::array<std::string_view, 1> kExt{".prefab.json"};
  auto file = resources::find(resourcePath, kExt);
  std::shared_ptr<const Prefab> prefab;
  if (!file) {
    log::error("prefab not found: ", resourcePath);
  } else if (auto text = resources::readFile(*file)) {
    prefab = parse(std::string(resourcePath), *text);
  } else {
    log::error("prefab unreadable: ", file->string());
  }
  // Failures are cached as null too, so a missing prefab is logged once and stays missing until
  // clearCache.
  c.emplace(std::string(resourcePath), prefab);
  return prefab;
}

// Prefabs still held through a shared_ptr elsewhere outlive this.
void clearCache() { cache().clear(); }

}  // namespace engine::prefabs

namespace engine {

GameObject* instantiate(const Prefab& prefab, GameObject* parent) {
  Scene& scene = parent ? parent->scene() : Scene::current();
  FieldContext ctx(prefab.path);
  auto tree = prefabs::build(scene, prefab.root, ctx);
  if (!tree) return nullptr;
  // Has to come before attach, so that the tree enters the scene with its references filled in.
  ctx.resolveReferences(tree.get());
  return scene.attach(std::move(tree), parent);
}

GameObject* instantiate(std::string_view resourcePath, GameObject* parent) {
  auto prefab = prefabs::load(resourcePath);
  // The local shared_ptr keeps the prefab alive while it is built, even if the cache is cleared
  // meanwhile.
  return prefab ? instantiate(*prefab, parent) : nullptr;
}

}  // namespace engine

void engine::FieldCodec<std::shared_ptr<const engine::Prefab>>::read(const nlohmann::json& v,
                                                                     std::shared_ptr<const Prefab>& out,
                                                                     FieldContext& ctx) {
  // Null or an empty string means "no template" and is not an error. A value of another type is
  // reported and leaves out unchanged, while an unknown path sets it to null.
  if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return out.reset();
  if (!v.is_string()) return ctx.error("expected the resource path of a template");
  out = prefabs::load(v.get<std::string>());
  if (!out) ctx.error("no template \"" + v.get<std::string>() + "\"");
}
