#pragma once
// Game classes and enums in the typed mapping.
//
// A class declares its .NET name and its members once; writing and reading both use that list:
//
//   struct MonsterData {
//     static constexpr std::string_view nrbfClass = "MonsterData";
//     int m_uuid = -1;
//     float m_flushDelta = 0;
//     template <class Members>
//     void nrbfMembers(Members& m) {
//       m("m_uuid", m_uuid)("m_flushDelta", m_flushDelta);
//     }
//   };
//
// Optional static members: `nrbfLibrary` (a string_view; kGameLibrary when absent) and
// `nrbfValueType = true` for .NET structs, which are written in place instead of by reference.
// Members are declared in .NET's order (a subclass's own fields first, then the inherited public
// ones), all of them, every time. Reading finds each member by name: a member missing from the file
// keeps the value it had (its default), a member the class does not declare is skipped.
//
// An enum gets its .NET name from a function found by argument-dependent lookup, declared beside it
// with NRBF_ENUM(taskTarget_Type, "taskTarget_Type"); `nrbfEnumLibrary(E)` may name its library.
// Its underlying type must be fixed (`enum taskTarget_Type : int32_t`): as in .NET, a file may
// hold any value of that type, named or not, and only such an enum can hold every one of them.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/nrbf/codec.hpp"

#define NRBF_ENUM(Type, Name) \
  [[maybe_unused]] constexpr std::string_view nrbfEnumName(Type) { return Name; }

namespace engine::nrbf {

template <class T>
concept Record = std::is_class_v<T> && requires {
  { T::nrbfClass } -> std::convertible_to<std::string_view>;
};

template <class T>
std::string recordLibrary() {
  if constexpr (requires { T::nrbfLibrary; }) {
    return std::string(T::nrbfLibrary);
  } else {
    return std::string(kGameLibrary);
  }
}

template <class T>
constexpr bool recordIsValueType() {
  if constexpr (requires { T::nrbfValueType; }) {
    return T::nrbfValueType;
  } else {
    return false;
  }
}

// A member's name as nrbfMembers declares it: a string literal (a constant, checked when the
// program is compiled), so the same text always sits at the same address and a reader that has
// seen it once recognises it by that address.
class MemberName {
 public:
  template <std::size_t N>
  consteval MemberName(const char (&text)[N]) : text_(text, N - 1) {
    if (text[N - 1] != '\0') throw "a member name is a string literal";
  }
  constexpr std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

// Given to nrbfMembers while writing: collects the values (and, for the first object of the class,
// the member names and types).
class MemberWriter {
 public:
  MemberWriter(Encoder& encoder, ClassInfo* collecting) : encoder_(encoder), collecting_(collecting) {}

  template <class F>
  MemberWriter& operator()(MemberName name, const F& field) {
    if (collecting_) {
      collecting_->memberNames.emplace_back(name.view());
      collecting_->memberTypes.push_back(Codec<F>::memberType());
    }
    const Value v = Codec<F>::encode(encoder_, field);
    encoder_.scratch().push_back(v);
    return *this;
  }

 private:
  Encoder& encoder_;
  ClassInfo* collecting_;
};

// Given to nrbfMembers while reading: finds each member by name (in order when the file has the
// declared order) and decodes it into the field. The first object of a class notes where each
// declared member was found; the class's other objects follow that plan while the declaration
// names the same members, so a table of many objects compares each name once.
class MemberReader {
 public:
  MemberReader(Decoder& decoder, std::uint32_t node, Decoder::MemberPlan* plan)
      : decoder_(decoder), node_(node), info_(decoder.graph().classInfo(node)), plan_(plan) {}

  // Takes adapters such as asList(...) as temporaries.
  template <class F>
  MemberReader& operator()(MemberName name, F&& field) {
    const int index = find(name.view());
    if (index < 0) return *this;
    try {
      Codec<std::remove_cvref_t<F>>::decode(decoder_, decoder_.graph().values(node_)[static_cast<std::size_t>(index)], field);
    } catch (const Failure& failure) {
      throw Failure(info_.name + "." + std::string(name.view()) + ": " + failure.what());
    }
    return *this;
  }

 private:
  int find(std::string_view name) {
    if (plan_ && step_ < plan_->size()) {
      const Decoder::PlannedMember& planned = (*plan_)[step_];
      if (planned.name.data() == name.data() && planned.name.size() == name.size()) {
        ++step_;
        if (planned.index >= 0) next_ = static_cast<std::size_t>(planned.index) + 1;
        return planned.index;
      }
      plan_ = nullptr;  // declared otherwise this time: found by name from here on
    }
    const int index = search(name);
    if (plan_) {
      plan_->push_back({name, index});
      ++step_;
    }
    return index;
  }

  int search(std::string_view name) {
    const auto& names = info_.memberNames;
    if (next_ < names.size() && names[next_] == name) return static_cast<int>(next_++);
    const int index = info_.memberIndex(name);
    if (index >= 0) next_ = static_cast<std::size_t>(index) + 1;
    return index;
  }

  Decoder& decoder_;
  std::uint32_t node_;
  const ClassInfo& info_;
  Decoder::MemberPlan* plan_;
  std::size_t step_ = 0;
  std::size_t next_ = 0;
};

template <Record T>
struct Codec<T> {
  static MemberType memberType() { return MemberType::classIn(typeName(), assembly()); }
  static std::string typeName() { return std::string(T::nrbfClass); }
  static std::string assembly() { return recordLibrary<T>(); }

  static Value encode(Encoder& e, const T& value) {
    const std::size_t mark = e.scratch().size();
    ClassInfo info;
    const bool first = e.classFor(typeSlot<T>()) == Graph::kNoNode;
    MemberWriter writer(e, first ? &info : nullptr);
    // nrbfMembers is one template for both directions; the writer only reads the fields.
    const_cast<T&>(value).nrbfMembers(writer);
    std::uint32_t index = e.classFor(typeSlot<T>());
    if (index == Graph::kNoNode) {
      info.name = typeName();
      info.library = assembly();
      index = e.addClassFor(typeSlot<T>(), std::move(info));
    }
    const std::span<const Value> members(e.scratch().data() + mark, e.scratch().size() - mark);
    const std::uint32_t node = e.graph().addClass(index, members, recordIsValueType<T>());
    e.scratch().resize(mark);
    return Value::reference(node);
  }

  // Null leaves the object as it is (default-constructed where the caller made it).
  static void decode(Decoder& d, const Value& v, T& out) {
    if (v.isNull()) return;
    const std::uint32_t node = d.classNode(v, T::nrbfClass);
    Decoder::Visit visit(d, node);
    MemberReader reader(d, node, d.memberPlan(d.graph().node(node).meta, typeKey<T>()));
    out.nrbfMembers(reader);
  }
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T e) {
  { nrbfEnumName(e) } -> std::convertible_to<std::string_view>;
};

// .NET writes an enum as a small struct of its own class with one member, value__.
template <NamedEnum T>
struct Codec<T> {
  using Underlying = std::underlying_type_t<T>;
  // Only an enum of a fixed underlying type can be initialised from a number in braces.
  static_assert(requires { T{Underlying{}}; }, "an enum in a file needs a fixed underlying type");

  static MemberType memberType() { return MemberType::classIn(typeName(), assembly()); }
  static std::string typeName() { return std::string(nrbfEnumName(T{})); }
  static std::string assembly() {
    if constexpr (requires(T e) { nrbfEnumLibrary(e); }) {
      return std::string(nrbfEnumLibrary(T{}));
    } else {
      return std::string(kGameLibrary);
    }
  }

  static Value encode(Encoder& e, const T& value) {
    std::uint32_t index = e.classFor(typeSlot<T>());
    if (index == Graph::kNoNode) {
      ClassInfo info{typeName(), assembly(), {"value__"}, {Codec<Underlying>::memberType()}, true};
      index = e.addClassFor(typeSlot<T>(), std::move(info));
    }
    const Value member = Codec<Underlying>::encode(e, static_cast<Underlying>(value));
    return Value::reference(e.graph().addClass(index, std::span<const Value>(&member, 1), true));
  }

  // Takes the enum object, or a bare integer as an untyped writer may store it.
  static void decode(Decoder& d, const Value& v, T& out) {
    Underlying raw{};
    if (v.isPrimitive()) {
      Codec<Underlying>::decode(d, v, raw);
    } else {
      const std::uint32_t node = d.classNode(v, nrbfEnumName(T{}));
      Codec<Underlying>::decode(d, d.graph().member(node, "value__"), raw);
    }
    out = static_cast<T>(raw);
  }
};

}  // namespace engine::nrbf
