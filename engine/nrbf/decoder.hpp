#pragma once
// The state of turning a Graph back into typed C++ values (see codec.hpp).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/result.hpp"

namespace engine::nrbf {

class Decoder {
 public:
  // Typed values are trees: a graph deeper than this, or one that loops back on itself, cannot be
  // one and is refused.
  static constexpr int kMaxDepth = 512;

  explicit Decoder(const Graph& graph) : graph_(graph), active_(graph.nodeCount(), 0) {}

  const Graph& graph() const { return graph_; }

  // Marks an object as being decoded for as long as the guard lives.
  class Visit {
   public:
    Visit(Decoder& decoder, std::uint32_t node);
    ~Visit();
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

   private:
    Decoder& decoder_;
    std::uint32_t node_;
  };

  // The class node the value refers to; fails unless it is one and, when `name` is given, of that class.
  std::uint32_t classNode(const Value& value, std::string_view name = {}) const;
  // The same for classes whose name starts with `prefix` (generic types such as List`1[[...]]).
  std::uint32_t classNodeWithPrefix(const Value& value, std::string_view prefix) const;
  std::uint32_t arrayNode(const Value& value) const;
  std::int64_t integer(const Value& value, std::int64_t min, std::int64_t max) const {
    // An Int32 in range, nearly every integer of a file, is decided here; the rest in full.
    if (value.isPrimitive() && value.type() == PrimitiveType::Int32 && value.asInt64() >= min && value.asInt64() <= max) {
      return value.asInt64();
    }
    return anyInteger(value, min, max);
  }
  std::uint64_t unsignedInteger(const Value& value, std::uint64_t max) const;
  // The primitive of that exact type.
  const Value& primitive(const Value& value, PrimitiveType type) const;

  // The object already decoded from this node for a shared_ptr of that type, or null.
  const std::shared_ptr<void>* knownObject(std::uint32_t node, const void* type) const;
  void rememberObject(std::uint32_t node, const void* type, std::shared_ptr<void> object);

  // Where the members a record type declares are found in the members of one class of the file
  // (see MemberReader): each declared name, by its address, with its member index (-1: absent).
  struct PlannedMember {
    std::string_view name;
    int index;
  };
  using MemberPlan = std::vector<PlannedMember>;
  // The plan for reading objects of that class as that record type; null when the class is
  // already read as another type.
  MemberPlan* memberPlan(std::uint32_t classInfo, const void* type);

  // "null", "Int32 value", "string", "class TaskData", "array".
  std::string describe(const Value& value) const;
  [[noreturn]] void fail(const std::string& message) const { throw Failure(message); }

 private:
  std::int64_t anyInteger(const Value& value, std::int64_t min, std::int64_t max) const;

  const Graph& graph_;
  std::vector<std::uint8_t> active_;
  int depth_ = 0;
  // Objects decoded for shared_ptrs, so that a node the file shares stays one object. Each node
  // holds the position + 1 of its first entry (0: none); the entries of one node are chained.
  struct Known {
    const void* type;
    std::shared_ptr<void> object;
    std::uint32_t next;
  };
  std::vector<std::uint32_t> firstKnown_;
  std::vector<Known> known_;
  // By class index: the record type the plan is for, and the plan.
  std::vector<std::pair<const void*, MemberPlan>> plans_;
};

}  // namespace engine::nrbf
