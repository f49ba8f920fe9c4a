#pragma once
// Field reflection for data-built objects (prefab layouts, map objects). A component lists its
// fields once:
//
//   class Door : public engine::Component {
//    public:
//     float m_speed = 1;
//     engine::Ref<engine::GameObject> m_target;
//     static void reflect(engine::Fields<Door>& f) {
//       f.inherit<BaseDoor>().add("m_speed", &Door::m_speed).add("m_target", &Door::m_target);
//     }
//   };
//   ENGINE_COMPONENT(Door)   // in door.cpp
//
// Values come as JSON: numbers, booleans, strings, [x, y] vectors, "#RRGGBBAA" or [r, g, b, a]
// colours, arrays, nested objects for structs that have their own reflect, and references as a
// slash path from the root of the tree being built ("" the root itself, null for none).
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Component;

// Where a value comes from, for error messages, and the references waiting for the tree.
class FieldContext {
 public:
  explicit FieldContext(std::string source) : source_(std::move(source)) {}

  // "file: object 'a/b': component 'Door': field 'm_speed'"
  void pushScope(std::string scope) { scopes_.push_back(std::move(scope)); }
  void popScope() { scopes_.pop_back(); }
  void error(std::string_view message);
  int errorCount() const { return errors_; }
  const std::string& source() const { return source_; }

  // Given the object the path names (null when none); returns false when it lacks what the
  // reference needs, which is reported.
  using RefResolver = std::function<bool(GameObject* target)>;
  void deferReference(std::string path, RefResolver resolve);
  // Resolves every deferred reference against the finished tree.
  void resolveReferences(GameObject* root);

 private:
  std::string source_;
  std::vector<std::string> scopes_;
  int errors_ = 0;
  struct Pending {
    std::string path;
    std::string scope;
    RefResolver resolve;
  };
  std::vector<Pending> pending_;
};

template <class T>
struct FieldCodec;
template <class T>
class Fields;

namespace detail {
template <class T>
concept Reflected = requires(Fields<T>& f) { T::reflect(f); };
}

// A type's fields: name -> reader into an object of that type (given as void*).
class FieldTable {
 public:
  using Reader = std::function<void(void* object, const nlohmann::json& value, FieldContext& ctx)>;
  void add(std::string name, Reader reader) { readers_[std::move(name)] = std::move(reader); }
  const Reader* find(const std::string& name) const {
    auto it = readers_.find(name);
    return it == readers_.end() ? nullptr : &it->second;
  }
  // Reads every key of a JSON object into the object; unknown keys are errors. Keys listed in
  // `skip` (like "type") belong to the caller.
  void read(void* object, const nlohmann::json& values, FieldContext& ctx,
            std::initializer_list<std::string_view> skip = {}) const;

 private:
  std::map<std::string, Reader, std::less<>> readers_;
};

template <class T>
class Fields {
 public:
  using Adjust = std::function<T*(void*)>;
  explicit Fields(FieldTable& table, Adjust adjust = [](void* p) { return static_cast<T*>(p); })
      : table_(table), adjust_(std::move(adjust)) {}

  template <class C, class M>
    requires std::is_base_of_v<C, T>
  Fields& add(std::string name, M C::*member) {
    table_.add(std::move(name), [adjust = adjust_, member](void* object, const nlohmann::json& value, FieldContext& ctx) {
      T* self = adjust(object);
      FieldCodec<M>::read(value, static_cast<C*>(self)->*member, ctx);
    });
    return *this;
  }

  // A field whose value goes through a function (for fields that need more than an assignment).
  template <class M>
  Fields& setter(std::string name, std::function<void(T&, const M&)> set) {
    table_.add(std::move(name), [adjust = adjust_, set](void* object, const nlohmann::json& value, FieldContext& ctx) {
      M v{};
      FieldCodec<M>::read(value, v, ctx);
      set(*adjust(object), v);
    });
    return *this;
  }

  // The fields a base class declares.
  template <class B>
    requires std::is_base_of_v<B, T>
  Fields& inherit() {
    Fields<B> base(table_, [adjust = adjust_](void* p) -> B* { return adjust(p); });
    B::reflect(base);
    return *this;
  }

 private:
  FieldTable& table_;
  Adjust adjust_;
};

// The field table of a reflected type, built once.
template <class T>
const FieldTable& fieldTable() {
  static const FieldTable table = [] {
    FieldTable t;
    Fields<T> f(t);
    T::reflect(f);
    return t;
  }();
  return table;
}

// ---- codecs ----------------------------------------------------------------------------------

// A number of the data as a field of type T takes it, or none when T cannot hold it: an int of
// 3e9, or a float so large it would be infinite (a layout of infinite size draws nothing and
// overflows every pixel count made from it). A decimal given for an integer is truncated.
template <class T>
  requires std::is_arithmetic_v<T>
std::optional<T> fieldNumber(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(d);
  } else {
    if (v.is_number_unsigned()) {
      const auto n = v.get<std::uint64_t>();
      return std::in_range<T>(n) ? std::optional<T>(static_cast<T>(n)) : std::nullopt;
    }
    if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      return std::in_range<T>(n) ? std::optional<T>(static_cast<T>(n)) : std::nullopt;
    }
    const double d = v.get<double>();
    const bool fits = d > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
                      d < static_cast<double>(std::numeric_limits<T>::max()) + 1;
    return fits ? std::optional<T>(static_cast<T>(d)) : std::nullopt;
  }
}

template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static void read(const nlohmann::json& v, T& out, FieldContext& ctx) {
    if (!v.is_number()) return ctx.error("expected a number");
    const std::optional<T> n = fieldNumber<T>(v);
    if (!n) return ctx.error("the number " + v.dump() + " is out of the field's range");
    out = *n;
  }
};

template <>
struct FieldCodec<bool> {
  static void read(const nlohmann::json& v, bool& out, FieldContext& ctx) {
    if (v.is_boolean()) {
      out = v.get<bool>();
    } else if (v.is_number_integer()) {
      out = v.get<std::int64_t>() != 0;
    } else {
      ctx.error("expected true or false");
    }
  }
};

template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& v, std::string& out, FieldContext& ctx) {
    if (v.is_null()) {
      out.clear();
    } else if (!v.is_string()) {
      ctx.error("expected a string");
    } else {
      out = v.get<std::string>();
    }
  }
};

template <class E>
  requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void read(const nlohmann::json& v, E& out, FieldContext& ctx) {
    if (!v.is_number_integer()) return ctx.error("expected an integer enum value");
    out = static_cast<E>(v.get<std::underlying_type_t<E>>());
  }
};

template <>
struct FieldCodec<Vec2> {
  static void read(const nlohmann::json& v, Vec2& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
  static void read(const nlohmann::json& v, Vec3& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Color> {
  static void read(const nlohmann::json& v, Color& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Rect> {
  static void read(const nlohmann::json& v, Rect& out, FieldContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const nlohmann::json& v, std::vector<T>& out, FieldContext& ctx) {
    if (v.is_null()) return out.clear();
    if (!v.is_array()) return ctx.error("expected an array");
    out.assign(v.size(), T{});
    for (size_t i = 0; i < v.size(); ++i) {
      ctx.pushScope("[" + std::to_string(i) + "]");
      FieldCodec<T>::read(v[i], out[i], ctx);
      ctx.popScope();
    }
  }
};

template <class T>
  requires detail::Reflected<T> && (!std::is_base_of_v<Object, T>)
struct FieldCodec<T> {
  static void read(const nlohmann::json& v, T& out, FieldContext& ctx) {
    if (!v.is_object()) return ctx.error("expected an object");
    fieldTable<T>().read(&out, v, ctx);
  }
};

// A record shared with others at run time (a monster's respawn record, the parameters of a
// cut-scene command): null clears it, an object fills the record there is, or a new one.
template <class T>
  requires detail::Reflected<T> && (!std::is_base_of_v<Object, T>)
struct FieldCodec<std::shared_ptr<T>> {
  static void read(const nlohmann::json& v, std::shared_ptr<T>& out, FieldContext& ctx) {
    if (v.is_null()) return out.reset();
    if (!v.is_object()) return ctx.error("expected an object");
    if (!out) out = std::make_shared<T>();
    fieldTable<T>().read(out.get(), v, ctx);
  }
};

GameObject* findForReference(GameObject* root, std::string_view path);
Component* firstComponentWhere(GameObject* object, const std::function<bool(Component*)>& match);

template <class T>
struct FieldCodec<Ref<T>> {
  static void read(const nlohmann::json& v, Ref<T>& out, FieldContext& ctx) {
    if (v.is_null()) return out.reset();
    if (!v.is_string()) return ctx.error("expected a reference path");
    ctx.deferReference(v.get<std::string>(), [&out](GameObject* target) {
      if constexpr (std::is_same_v<T, GameObject>) {
        out = target;
      } else {
        Component* c = firstComponentWhere(target, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
        out = c ? dynamic_cast<T*>(c) : nullptr;
      }
      return static_cast<bool>(out);
    });
  }
};

}  // namespace engine
