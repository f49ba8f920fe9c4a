/*
 * Stores the graph in flat vectors that grow at the end: nodes, values, text, dimensions, class
 * metadata and element types refer to each other by index or offset, so a reallocation breaks no
 * link. The add methods append a node's contents first and the node last, and hand back its index.
 * The readers cut spans and views out of the shared stores from a node's first and count, whose
 * meaning depends on its kind. Sizes are checked before they are narrowed to 32-bit node fields.
 */
#include "engine/nrbf/graph.hpp"

#include <algorithm>
#include <limits>

#include "engine/nrbf/result.hpp"

namespace engine::nrbf {
namespace {

// One below the largest 32-bit value, so that no node index can equal Graph::kNoNode and the
// encoder's node + 1 cannot wrap to 0.
constexpr std::size_t kMaxIndex = std::numeric_limits<std::uint32_t>::max() - 1;

void checkIndexRoom(std::size_t used, std::size_t more, const char* what) {
  // Testing `more` first keeps kMaxIndex - more from wrapping, and no sum is formed that could
  // overflow.
  if (more > kMaxIndex || used > kMaxIndex - more) throw Failure(std::string("graph too large: too many ") + what);
}

std::string typeKey(const MemberType& type) {
  std::string key;
  key.reserve(3 + type.className.size() + type.library.size());
  key.push_back(static_cast<char>(type.binary));
  key.push_back(static_cast<char>(type.primitive));
  key += type.className;
  // The separator keeps name "AB" with library "C" apart from name "A" with library "BC".
  key.push_back('\0');
  key += type.library;
  return key;
}

Value zeroOf(const MemberType& element) {
  // Decimal starts as null like the non-primitive elements, because a Decimal value points at text
  // in the graph and a fresh element has none.
  if (element.binary == BinaryType::Primitive && element.primitive != PrimitiveType::Decimal) {
    return Value::primitive(element.primitive, 0);
  }
  return Value::null();
}

}  // namespace

std::uint32_t Graph::addClassInfo(ClassInfo info) {
  checkIndexRoom(classes_.size(), 1, "classes");
  classes_.push_back(std::move(info));
  return static_cast<std::uint32_t>(classes_.size() - 1);
}

std::uint32_t Graph::addType(const MemberType& type) {
  // Graphs hold a handful of element types; only a hostile one has many, and then the index serves.
  constexpr std::size_t kScan = 16;
  for (std::size_t i = 0; i < std::min(kScan, types_.size()); ++i) {
    if (types_[i] == type) return static_cast<std::uint32_t>(i);
  }
  if (types_.size() < kScan) {
    types_.push_back(type);
    return static_cast<std::uint32_t>(types_.size() - 1);
  }
  // Reached only once 16 types exist. Those first 16 are not in the index, but the scan above has
  // already ruled them out, so a type is stored once either way.
  auto [it, added] = typeIndex_.try_emplace(typeKey(type), static_cast<std::uint32_t>(types_.size()));
  if (added) types_.push_back(type);
  return it->second;
}

std::uint32_t Graph::addTextBytes(std::string_view text) {
  checkIndexRoom(text_.size(), text.size(), "text bytes");
  const auto offset = static_cast<std::uint32_t>(text_.size());
  text_.append(text);
  return offset;
}

std::uint32_t Graph::pushValues(std::size_t count, Value fill) {
  checkIndexRoom(values_.size(), count, "values");
  const auto first = static_cast<std::uint32_t>(values_.size());
  // A small run that fits the capacity is pushed value by value; anything else goes through
  // resize. The new values are contiguous from `first` in both cases, as nodes rely on.
  if (count <= 64 && values_.size() + count <= values_.capacity()) {
    for (std::size_t i = 0; i < count; ++i) values_.push_back(fill);
  } else {
    values_.resize(values_.size() + count, fill);
  }
  return first;
}

std::uint32_t Graph::addString(std::string_view text) {
  checkIndexRoom(nodes_.size(), 1, "nodes");
  Node n;
  n.kind = NodeKind::String;
  n.first = addTextBytes(text);
  n.count = static_cast<std::uint32_t>(text.size());
  nodes_.push_back(n);
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

Value Graph::decimal(std::string_view text) {
  const std::uint32_t offset = addTextBytes(text);
  return Value::decimal(offset, static_cast<std::uint32_t>(text.size()));
}

std::uint32_t Graph::pushClassNode(std::uint32_t classInfo, bool valueType, std::uint32_t first, std::size_t count) {
  checkIndexRoom(nodes_.size(), 1, "nodes");
  Node n;
  n.kind = NodeKind::Class;
  n.valueType = valueType;
  n.meta = classInfo;
  n.first = first;
  n.count = static_cast<std::uint32_t>(count);
  nodes_.push_back(n);
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

std::uint32_t Graph::addBlankClass(std::uint32_t classInfo, bool valueType) {
  const std::size_t count = classes_.at(classInfo).memberCount();
  return pushClassNode(classInfo, valueType, pushValues(count, Value::null()), count);
}

std::uint32_t Graph::addClass(std::uint32_t classInfo, std::span<const Value> members, bool valueType) {
  // The count must match exactly, since member() turns a name's position in the metadata straight
  // into an offset from the node's first value.
  if (members.size() != classes_.at(classInfo).memberCount()) {
    throw Failure("class " + classes_[classInfo].name + " takes " + std::to_string(classes_[classInfo].memberCount()) +
                  " members, given " + std::to_string(members.size()));
  }
  checkIndexRoom(values_.size(), members.size(), "values");
  const auto first = static_cast<std::uint32_t>(values_.size());
  values_.insert(values_.end(), members.begin(), members.end());
  return pushClassNode(classInfo, valueType, first, members.size());
}

std::uint32_t Graph::addArray(ArrayForm form, std::uint32_t elementType, std::uint32_t length) {
  const std::int32_t len = static_cast<std::int32_t>(length);
  // Lengths above 2147483647 turn negative in the cast: 2147483648 becomes -2147483648 and is
  // refused.
  if (len < 0) throw Failure("array too long");
  return addArray(form, elementType, BinaryArrayType::Single, std::span<const std::int32_t>(&len, 1));
}

std::uint32_t Graph::addArray(ArrayForm form, std::uint32_t elementType, BinaryArrayType arrayType,
                              std::span<const std::int32_t> lengths) {
  if (lengths.empty()) throw Failure("array without dimensions");
  std::uint64_t total = 1;
  for (std::int32_t len : lengths) {
    if (len < 0) throw Failure("negative array length");
    // The product is checked after each step, so it cannot overflow 64 bits: at most 2^32 - 2
    // times at most 2^31 - 1. Lengths 3 and 4 give 12 values; a zero length gives an array with no
    // values.
    total *= static_cast<std::uint64_t>(len);
    if (total > kMaxIndex) throw Failure("array too large");
  }
  checkIndexRoom(nodes_.size(), 1, "nodes");
  checkIndexRoom(dims_.size(), lengths.size(), "array dimensions");
  Node n;
  n.kind = NodeKind::Array;
  n.form = form;
  n.arrayType = arrayType;
  n.meta = elementType;
  n.rank = static_cast<std::uint32_t>(lengths.size());
  n.dims = static_cast<std::uint32_t>(dims_.size());
  dims_.insert(dims_.end(), lengths.begin(), lengths.end());
  n.count = static_cast<std::uint32_t>(total);
  n.first = pushValues(n.count, zeroOf(types_.at(elementType)));
  nodes_.push_back(n);
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

void Graph::reserve(std::size_t nodes, std::size_t values) {
  nodes_.reserve(nodes);
  values_.reserve(values);
}

std::span<const Value> Graph::values(std::uint32_t node) const {
  const Node& n = nodes_[node];
  // For a string node, first and count measure bytes of text, so using them as value positions
  // would read unrelated values.
  if (n.kind == NodeKind::String) return {};
  return {values_.data() + n.first, n.count};
}

std::span<Value> Graph::values(std::uint32_t node) {
  const Node& n = nodes_[node];
  if (n.kind == NodeKind::String) return {};
  return {values_.data() + n.first, n.count};
}

std::string_view Graph::string(std::uint32_t node) const {
  const Node& n = nodes_[node];
  if (n.kind != NodeKind::String) return {};
  return std::string_view(text_).substr(n.first, n.count);
}

std::string_view Graph::decimalText(const Value& value) const {
  if (value.type() != PrimitiveType::Decimal) return {};
  return std::string_view(text_).substr(value.textOffset(), value.textLength());
}

std::span<const std::int32_t> Graph::lengths(std::uint32_t node) const {
  const Node& n = nodes_[node];
  if (n.kind != NodeKind::Array) return {};
  return {dims_.data() + n.dims, n.rank};
}

Value Graph::member(std::uint32_t node, std::string_view name) const {
  const Node& n = nodes_[node];
  if (n.kind != NodeKind::Class) return Value::null();
  // A missing member and a member that holds null look the same to the caller.
  const int index = classes_[n.meta].memberIndex(name);
  return index < 0 ? Value::null() : values_[n.first + static_cast<std::uint32_t>(index)];
}

}  // namespace engine::nrbf
