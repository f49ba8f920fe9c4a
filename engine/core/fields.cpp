/*
 * Turns JSON values into fields and reports what does not fit, with the scope path of the failing
 * value. A FieldTable picks the reader for each key, and the codecs here read vectors, colours and
 * rectangles. References are only queued while reading, because the object they name may not exist
 * yet; resolveReferences must run once the tree is complete.
 */
#include "engine/core/fields.hpp"

#include <charconv>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

void FieldContext::error(std::string_view message) {
  ++errors_;
  std::string where = source_;
  for (auto& s : scopes_) where += ": " + s;
  log::error(where, ": ", message);
}

// The scope is flattened to text now, because the scopes will have been popped by the time the
// reference is resolved.
void FieldContext::deferReference(std::string path, RefResolver resolve) {
  std::string scope;
  for (auto& s : scopes_) scope += (scope.empty() ? "" : ": ") + s;
  pending_.push_back({std::move(path), std::move(scope), std::move(resolve)});
}

// The queued resolvers write to the Ref fields they captured by reference, so the objects read
// must not have moved or died before this runs.
void FieldContext::resolveReferences(GameObject* root) {
  for (auto& p : pending_) {
    GameObject* target = findForReference(root, p.path);
    // Called for a null target too, so that the resolver can clear the field before the failure is
    // reported.
    if (!p.resolve(target)) {
      ++errors_;
      log::error(source_, ": ", p.scope, ": reference '", p.path, "' names no such object or component");
    }
  }
  pending_.clear();
}

// A bad or unknown field is reported and reading goes on, so one pass can collect several errors.
void FieldTable::read(void* object, const nlohmann::json& values, FieldContext& ctx,
                      std::initializer_list<std::string_view> skip) const {
  if (!values.is_object()) return ctx.error("expected an object of fields");
  for (auto it = values.begin(); it != values.end(); ++it) {
    const std::string& key = it.key();
    bool skipped = false;
    for (auto s : skip) skipped = skipped || s == key;
    if (skipped) continue;
    ctx.pushScope("field '" + key + "'");
    if (const Reader* r = find(key)) {
      (*r)(object, it.value(), ctx);
    } else {
      ctx.error("unknown field");
    }
    ctx.popScope();
  }
}

namespace {

// May fill part of out before failing, so callers pass a local array and copy it only on success.
// Entries past the array's length keep the caller's defaults.
bool readFloats(const nlohmann::json& v, float* out, size_t minCount, size_t maxCount) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    const std::optional<float> n = fieldNumber<float>(v[i]);
    if (!n) return false;
    out[i] = *n;
  }
  return true;
}

// "#FF8000" gives the bytes 255, 128, 0 and keeps the preset alpha of 255; nine characters supply
// the alpha as well.
bool parseHexColor(std::string_view s, Color& out) {
  if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) return false;
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    auto part = s.substr(1 + i * 2, 2);
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + 2, bytes[i], 16);
    // The end pointer is checked because from_chars accepts "4G" by stopping after the 4.
    if (ec != std::errc{} || ptr != part.data() + 2) return false;
  }
  out = Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

}  // namespace

void FieldCodec<Vec2>::read(const nlohmann::json& v, Vec2& out, FieldContext& ctx) {
  float f[2];
  if (!readFloats(v, f, 2, 2)) return ctx.error("expected [x, y]");
  out = {f[0], f[1]};
}

void FieldCodec<Vec3>::read(const nlohmann::json& v, Vec3& out, FieldContext& ctx) {
  // Two numbers are enough: [1, 2] becomes (1, 2, 0).
  float f[3] = {0, 0, 0};
  if (!readFloats(v, f, 2, 3)) return ctx.error("expected [x, y, z]");
  out = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::read(const nlohmann::json& v, Color& out, FieldContext& ctx) {
  if (v.is_string()) {
    if (!parseHexColor(v.get<std::string>(), out)) ctx.error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  // With three numbers the alpha stays 1. Components are not clamped here.
  float f[4] = {1, 1, 1, 1};
  if (!readFloats(v, f, 3, 4)) return ctx.error("expected a colour [r, g, b, a]");
  out = {f[0], f[1], f[2], f[3]};
}

void FieldCodec<Rect>::read(const nlohmann::json& v, Rect& out, FieldContext& ctx) {
  float f[4];
  if (!readFloats(v, f, 4, 4)) return ctx.error("expected [x, y, w, h]");
  out = {f[0], f[1], f[2], f[3]};
}

GameObject* findForReference(GameObject* root, std::string_view path) {
  if (path.empty() || path == ".") return root;
  return root->find(path);
}

Component* firstComponentWhere(GameObject* object, const std::function<bool(Component*)>& match) {
  if (!object) return nullptr;
  for (size_t i = 0; i < object->componentCount(); ++i)
    if (match(object->componentAt(i))) return object->componentAt(i);
  return nullptr;
}

}  // namespace engine
