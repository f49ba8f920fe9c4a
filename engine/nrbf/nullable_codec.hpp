/*
 * Chooses the C++ type that a null, a pointer or a variant stands for. On writing, the object's
 * dynamic type or the active alternative selects the codec; on reading, the class name in the
 * graph does. The declared type of the member stays that of the base, whichever subclass is held.
 * Shared pointers also go through the tables of the Encoder and Decoder, keyed by address on the
 * way out and by node and type on the way back.
 */
#pragma once
// Members that may be null, and members declared as a base class that hold one of its subclasses:
//   std::optional<T>                     null or a T
//   std::shared_ptr<T>, std::unique_ptr<T>   null, a T or a declared subclass of T; objects shared
//                                        between shared_ptrs stay shared through a write and a read
//   std::variant<std::monostate, Base, Derived...>   declared as Base (the first alternative)
// Subclasses of a record are declared beside it, once the subclasses are declared:
//   NRBF_SUBCLASSES(taskTypeData, taskKillData, taskCollectData, taskPowerData)
// and a base held by pointer must be polymorphic (a virtual destructor will do).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/nrbf/record.hpp"

// Makes a function whose return type alone carries the list. It is found by argument-dependent
// lookup, so the macro belongs in the namespace of Base.
#define NRBF_SUBCLASSES(Base, ...) \
  [[maybe_unused]] constexpr engine::nrbf::Subclasses<__VA_ARGS__> nrbfSubclasses(Base*) { return {}; }

namespace engine::nrbf {

template <class... S>
struct Subclasses {};

template <class T>
auto subclassesOf() {
  // Gives an empty list when no nrbfSubclasses accepts a T*. The call sits in decltype and is not
  // executed, so the null pointer is harmless.
  if constexpr (requires { nrbfSubclasses(static_cast<T*>(nullptr)); }) {
    return decltype(nrbfSubclasses(static_cast<T*>(nullptr))){};
  } else {
    return Subclasses<>{};
  }
}

// Whether a class record's name is the .NET name of S. For game records the name is compared
// as it stands, without building a string per candidate class.
template <class S>
bool isClassNamed(std::string_view name) {
  if constexpr (Record<S>) {
    return S::nrbfClass == name;
  } else {
    return Codec<S>::typeName() == name;
  }
}

template <class T>
struct Codec<std::optional<T>> {
  static MemberType memberType() { return Codec<T>::memberType(); }
  static std::string typeName() { return Codec<T>::typeName(); }
  static std::string assembly() { return Codec<T>::assembly(); }
  static Value encode(Encoder& e, const std::optional<T>& v) { return v ? Codec<T>::encode(e, *v) : Value::null(); }
  static void decode(Decoder& d, const Value& v, std::optional<T>& out) {
    if (v.isNull()) {
      out.reset();
      return;
    }
    // emplace starts from a fresh T, so nothing of an earlier value in `out` is left for the codec
    // to mix with.
    Codec<T>::decode(d, v, out.emplace());
  }
};

template <class Pointer, Record T>
struct PointerCodec {
  static MemberType memberType() { return Codec<T>::memberType(); }
  static std::string typeName() { return Codec<T>::typeName(); }
  static std::string assembly() { return Codec<T>::assembly(); }

  static Value encode(Encoder& e, const Pointer& p) {
    if (!p) return Value::null();
    if constexpr (std::is_same_v<Pointer, std::shared_ptr<T>>) {
      if (const Value* known = e.knownObject(p.get())) return *known;
    }
    const Value v = encodeDynamic(e, *p, subclassesOf<T>());
    // A second shared_ptr to the same address gets this same Value back, and so refers to the same
    // node instead of writing a copy.
    if constexpr (std::is_same_v<Pointer, std::shared_ptr<T>>) e.rememberObject(p.get(), v);
    return v;
  }

  static void decode(Decoder& d, const Value& v, Pointer& out) {
    if (v.isNull()) {
      out.reset();
      return;
    }
    if constexpr (std::is_same_v<Pointer, std::shared_ptr<T>>) {
      // The type is part of the key because a shared_ptr<void> may be cast back only to the type
      // it was stored from. A node read as both a base and a subclass pointer thus has separate
      // entries.
      if (const std::shared_ptr<void>* known = d.knownObject(v.node(), typeKey<T>())) {
        out = std::static_pointer_cast<T>(*known);
        return;
      }
    }
    const std::string& name = d.graph().classInfo(d.classNode(v)).name;
    if (!decodeDynamic(d, v, name, out, subclassesOf<T>())) {
      d.fail("class " + name + " is neither " + Codec<T>::typeName() + " nor one of its declared subclasses");
    }
    if constexpr (std::is_same_v<Pointer, std::shared_ptr<T>>) d.rememberObject(v.node(), typeKey<T>(), out);
  }

 private:
  template <class... S>
  static Value encodeDynamic(Encoder& e, const T& object, Subclasses<S...>) {
    Value v;
    if constexpr (sizeof...(S) > 0) {
      static_assert(std::is_polymorphic_v<T>, "a record with subclasses must be polymorphic to be written by pointer");
      // The fold stops at the first exact match, so the order of the declared subclasses does not
      // matter.
      if ((encodeAs<S>(e, object, v) || ...)) return v;
      // An undeclared subclass is refused here; falling through would write just its T part and
      // lose the rest without notice.
      if (typeid(object) != typeid(T)) throw Failure("an object of a subclass of " + Codec<T>::typeName() + " not declared with NRBF_SUBCLASSES");
    }
    return Codec<T>::encode(e, object);
  }

  template <class S>
  static bool encodeAs(Encoder& e, const T& object, Value& v) {
    // Compares exact types, not ancestry: a subclass of S does not match S and needs its own place
    // in the list.
    if (typeid(object) != typeid(S)) return false;
    v = Codec<S>::encode(e, static_cast<const S&>(object));
    return true;
  }

  template <class... S>
  static bool decodeDynamic(Decoder& d, const Value& v, const std::string& name, Pointer& out, Subclasses<S...>) {
    // T itself is tried before its subclasses, and the first class whose name matches is the one
    // decoded.
    return decodeAs<T>(d, v, name, out) || (decodeAs<S>(d, v, name, out) || ...);
  }

  template <class S>
  static bool decodeAs(Decoder& d, const Value& v, const std::string& name, Pointer& out) {
    if (!isClassNamed<S>(name)) return false;
    auto object = [] {
      if constexpr (std::is_same_v<Pointer, std::shared_ptr<T>>) {
        return std::make_shared<S>();
      } else {
        return std::make_unique<S>();
      }
    }();
    Codec<S>::decode(d, v, *object);
    // Assigned after decoding, so an exception from the codec leaves the old pointer in `out`.
    out = std::move(object);
    return true;
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> : PointerCodec<std::shared_ptr<T>, T> {};

template <class T>
struct Codec<std::unique_ptr<T>> : PointerCodec<std::unique_ptr<T>, T> {};

template <class First, class... Rest>
struct Codec<std::variant<std::monostate, First, Rest...>> {
  using Variant = std::variant<std::monostate, First, Rest...>;

  // The slot is declared as First even when one of the others is held; the object's own class
  // record then tells which.
  static MemberType memberType() { return Codec<First>::memberType(); }
  static std::string typeName() { return Codec<First>::typeName(); }
  static std::string assembly() { return Codec<First>::assembly(); }

  static Value encode(Encoder& e, const Variant& v) {
    return std::visit(
        [&e](const auto& alternative) -> Value {
          using A = std::decay_t<decltype(alternative)>;
          if constexpr (std::is_same_v<A, std::monostate>) {
            return Value::null();
          } else {
            return Codec<A>::encode(e, alternative);
          }
        },
        v);
  }

  static void decode(Decoder& d, const Value& v, Variant& out) {
    if (v.isNull()) {
      out = std::monostate{};
      return;
    }
    const std::string& name = d.graph().classInfo(d.classNode(v)).name;
    // Tries First, then the rest in order, and stops at the first name that matches. If two
    // alternatives had the same .NET name, the earlier would win.
    if (!(decodeAs<First>(d, v, name, out) || ... || decodeAs<Rest>(d, v, name, out))) {
      d.fail("class " + name + " is none of the classes this member may hold");
    }
  }

 private:
  template <class A>
  static bool decodeAs(Decoder& d, const Value& v, const std::string& name, Variant& out) {
    if (!isClassNamed<A>(name)) return false;
    A value{};
    Codec<A>::decode(d, v, value);
    out = std::move(value);
    return true;
  }
};

}  // namespace engine::nrbf
