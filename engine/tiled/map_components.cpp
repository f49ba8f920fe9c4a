/*
 * Turns an object's class string and custom properties into components on a GameObject. Work goes
 * in two passes over one list of Wanted entries: class names and properties first fill the list
 * and each entry's JSON fields, then every registered entry is created or matched to a component
 * already there, and its fields are read. Nothing touches the target until all properties are
 * sorted, so several properties can feed one component.
 */
#include "engine/tiled/map_components.hpp"

#include <array>
#include <typeinfo>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

namespace engine::tiled {
namespace {

// A null `registered` marks a name the registry does not know; the entry stays in the list so that
// the last loop can report it.
struct Wanted {
  std::string type;
  const ComponentType* registered;
  nlohmann::json fields = nlohmann::json::object();
};

std::vector<std::string> splitClasses(const std::string& names) {
  std::vector<std::string> out;
  std::string current;
  // The added comma flushes the last name: "NpcScript, Rigidbody2D" gives two entries, and empty
  // pieces give none.
  for (char c : names + ",") {
    if (c == ',' || c == ';') {
      while (!current.empty() && current.back() == ' ') current.pop_back();
      if (!current.empty()) out.push_back(current);
      current.clear();
    } else if (c != ' ' || !current.empty()) {
      current += c;
    }
  }
  return out;
}

Component* sameType(const GameObject& object, const Component& like) {
  for (size_t i = 0; i < object.componentCount(); ++i)
    if (typeid(*object.componentAt(i)) == typeid(like)) return object.componentAt(i);
  return nullptr;
}

std::string listOf(const std::vector<Wanted>& wanted) {
  std::string out;
  for (const Wanted& w : wanted) out += (out.empty() ? "" : ", ") + w.type;
  return out;
}

}  // namespace

bool isLoaderProperty(std::string_view name) {
  static constexpr std::array<std::string_view, 9> kNames{"tag",          "layer",         "collider", "trigger", "navObstacle",
                                                          "sortingLayer", "sortingOrder", "prefab",   "pixelsPerUnit"};
  for (auto n : kNames)
    if (n == name) return true;
  return false;
}

void addNamedComponents(GameObject& target, const std::string& classNames, const Properties& properties,
                        const ValueContext& values, FieldContext& ctx) {
  std::vector<Wanted> wanted;
  // Finds or appends, so a type named twice stays one component. The reference points into the
  // vector and holds only until the next append.
  auto want = [&](const std::string& type) -> Wanted& {
    for (Wanted& w : wanted)
      if (w.type == type) return w;
    return wanted.emplace_back(Wanted{type, components::find(type)});
  };
  for (const std::string& type : splitClasses(classNames)) want(type);

  for (const Property& p : properties) {
    if (isLoaderProperty(p.name)) continue;
    const std::string classType = p.propertyType.empty() ? p.name : p.propertyType;
    if (p.type == "class" && components::find(classType)) {
      Wanted& w = want(classType);
      if (p.value.is_object()) w.fields.update(p.value);
      continue;
    }
    // Splits at the first dot: "Rigidbody2D.bodyType" sets bodyType, and adds Rigidbody2D if the
    // class did not name it.
    if (const size_t dot = p.name.find('.'); dot != std::string::npos) {
      want(p.name.substr(0, dot)).fields[p.name.substr(dot + 1)] = fieldValue(p, values, ctx);
      continue;
    }
    // The first entry in list order that has the field wins, so the order of the class names
    // matters.
    Wanted* owner = nullptr;
    for (Wanted& w : wanted)
      if (!owner && w.registered && w.registered->fields && w.registered->fields->find(p.name)) owner = &w;
    if (owner) {
      owner->fields[p.name] = fieldValue(p, values, ctx);
    } else if (wanted.empty()) {
      ctx.error("property '" + p.name + "' has no component to go to (the object has no class)");
    } else {
      ctx.error("property '" + p.name + "' is no field of " + listOf(wanted));
    }
  }

  for (Wanted& w : wanted) {
    if (!w.registered) {
      ctx.error("unknown class '" + w.type + "'");
      continue;
    }
    ctx.pushScope("component '" + w.type + "'");
    // Made even when the target has this type, since the typeid comparison needs an instance; an
    // unused one is destroyed at the end of the pass.
    std::unique_ptr<Component> made = w.registered->create();
    // An instance of a prefab may have the component already: the map then sets its fields.
    Component* c = sameType(target, *made);
    if (!c) c = made.get();
    if (w.registered->fields) {
      w.registered->fields->read(c, w.fields, ctx);
    } else if (!w.fields.empty()) {
      ctx.error("this component has no fields");
    }
    if (c == made.get()) target.addComponent(std::move(made));
    ctx.popScope();
  }
}

}  // namespace engine::tiled
