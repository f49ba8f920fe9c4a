/*
 * Converts one Tiled property to the JSON a component field reads, choosing by the declared type
 * first and, for other types, by whether the text looks like an array. Values that need no
 * conversion pass through unchanged.
 */
#include "engine/tiled/property_values.hpp"

#include "engine/tiled/resource_path.hpp"

namespace engine::tiled {
namespace {

using Json = nlohmann::json;

Json colorValue(const std::string& c, FieldContext& ctx) {
  if (c.empty()) return Json();
  // Moves alpha from the front to the back: "#80FF0000" becomes "#FF000080".
  if (c.size() == 9 && c[0] == '#') return "#" + c.substr(3) + c.substr(1, 2);  // #AARRGGBB
  if (c.size() == 7 && c[0] == '#') return c;
  ctx.error("colour \"" + c + "\" is not #AARRGGBB");
  return Json();
}

// A file outside the resources is taken as written: to the field it is a plain name.
Json fileValue(const std::string& relative, const ValueContext& values) {
  if (relative.empty()) return "";
  return resourcePathFor(values.mapFile, relative).value_or(relative);
}

}  // namespace

Json fieldValue(const Property& p, const ValueContext& values, FieldContext& ctx) {
  ctx.pushScope("property '" + p.name + "'");
  Json out = p.value;
  if (p.type == "color") {
    out = colorValue(p.value.is_string() ? p.value.get<std::string>() : std::string(), ctx);
  } else if (p.type == "file") {
    out = fileValue(p.value.is_string() ? p.value.get<std::string>() : std::string(), values);
  } else if (p.type == "object") {
    // Id 0 is Tiled's "no object", so it gives null without an error, as does a value that is no
    // integer.
    const int id = p.value.is_number_integer() ? p.value.get<int>() : 0;
    out = Json();
    if (id != 0) {
      auto path = values.objectPath ? values.objectPath(id) : std::nullopt;
      if (path) out = *path;
      else ctx.error("refers to object id " + std::to_string(id) + ", which the map does not have");
    }
  } else if (p.value.is_string()) {
    const std::string& s = p.value.get_ref<const std::string&>();
    if (!s.empty() && s.front() == '[') {
      // Parses without exceptions; text that merely starts with a bracket, such as "[note] hello",
      // stays a string.
      Json parsed = Json::parse(s, nullptr, false);
      if (!parsed.is_discarded()) out = std::move(parsed);
    }
  }
  ctx.popScope();
  return out;
}

}  // namespace engine::tiled
