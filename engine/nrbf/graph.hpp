#pragma once
// A decoded MS-NRBF message as a graph: class objects, arrays and strings (the nodes), whose
// members and elements are Values that hold primitives, nulls or references to other nodes.
// References are node indices, resolved whatever order the stream wrote the objects in; the graph
// may share nodes and may hold cycles.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/class_info.hpp"
#include "engine/nrbf/member_type.hpp"
#include "engine/nrbf/value.hpp"

namespace engine::nrbf {

enum class NodeKind : std::uint8_t { Class, Array, String };

// Which array record an array comes from (and is written back as).
enum class ArrayForm : std::uint8_t { SinglePrimitive, SingleObject, SingleString, Binary };

struct Node {
  NodeKind kind = NodeKind::Class;
  ArrayForm form = ArrayForm::SingleObject;
  BinaryArrayType arrayType = BinaryArrayType::Single;
  // A value type (struct, enum, key-value pair): written in place where it is used, as .NET does.
  bool valueType = false;
  std::uint32_t rank = 0;   // arrays: number of dimensions
  std::uint32_t meta = 0;   // class: ClassInfo index; array: element type index
  std::uint32_t first = 0;  // class, array: first value; string: first byte of its text
  std::uint32_t count = 0;  // class, array: number of values; string: bytes of its text
  std::uint32_t dims = 0;   // arrays: where its lengths start in the dimension store
};

class Graph {
 public:
  static constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;

  // --- building (spans and string views taken before a later add may be invalidated) ---
  std::uint32_t addClassInfo(ClassInfo info);
  // Element types of arrays are kept once per distinct type.
  std::uint32_t addType(const MemberType& type);
  std::uint32_t addString(std::string_view text);
  Value decimal(std::string_view text);
  // A class object whose members are all null until set.
  std::uint32_t addBlankClass(std::uint32_t classInfo, bool valueType = false);
  std::uint32_t addClass(std::uint32_t classInfo, std::span<const Value> members, bool valueType = false);
  // An array with every element null (or primitive zero for primitive element types) until set.
  std::uint32_t addArray(ArrayForm form, std::uint32_t elementType, std::uint32_t length);
  std::uint32_t addArray(ArrayForm form, std::uint32_t elementType, BinaryArrayType arrayType,
                         std::span<const std::int32_t> lengths);
  void setRoot(std::uint32_t node) { root_ = node; }
  void reserve(std::size_t nodes, std::size_t values);

  // --- reading ---
  std::uint32_t root() const { return root_; }
  std::size_t nodeCount() const { return nodes_.size(); }
  const Node& node(std::uint32_t index) const { return nodes_[index]; }
  std::span<const Value> values(std::uint32_t node) const;
  std::span<Value> values(std::uint32_t node);
  // Text of a string node.
  std::string_view string(std::uint32_t node) const;
  // Text of a Decimal value.
  std::string_view decimalText(const Value& value) const;
  const ClassInfo& classInfo(std::uint32_t node) const { return classes_[nodes_[node].meta]; }
  const ClassInfo& classInfoAt(std::uint32_t index) const { return classes_[index]; }
  std::size_t classInfoCount() const { return classes_.size(); }
  const MemberType& elementType(std::uint32_t node) const { return types_[nodes_[node].meta]; }
  const MemberType& typeAt(std::uint32_t index) const { return types_[index]; }
  std::span<const std::int32_t> lengths(std::uint32_t node) const;
  // The member of that name of a class node; null when the class has no such member.
  Value member(std::uint32_t node, std::string_view name) const;

  bool isString(const Value& v) const { return v.isReference() && nodes_[v.node()].kind == NodeKind::String; }
  bool isClass(const Value& v) const { return v.isReference() && nodes_[v.node()].kind == NodeKind::Class; }
  bool isArray(const Value& v) const { return v.isReference() && nodes_[v.node()].kind == NodeKind::Array; }

  std::size_t valueCount() const { return values_.size(); }

 private:
  std::uint32_t addTextBytes(std::string_view text);
  std::uint32_t pushValues(std::size_t count, Value fill);
  std::uint32_t pushClassNode(std::uint32_t classInfo, bool valueType, std::uint32_t first, std::size_t count);

  std::vector<Node> nodes_;
  std::vector<Value> values_;
  std::string text_;
  std::vector<ClassInfo> classes_;
  std::vector<MemberType> types_;
  std::unordered_map<std::string, std::uint32_t> typeIndex_;
  std::vector<std::int32_t> dims_;
  std::uint32_t root_ = kNoNode;
};

}  // namespace engine::nrbf
