/*
 * Checks and bookkeeping behind decoding: codecs ask for the class node, array or number they
 * expect and get either that or a Failure. Tables carry state between calls: active_ and depth_
 * for objects in progress, firstKnown_ and known_ for objects that several references share, and
 * plans_ for where a record type's members sit in a class.
 */
#include "engine/nrbf/decoder.hpp"

namespace engine::nrbf {

// Both checks come before any state changes: when the constructor throws, the destructor does not
// run, so nothing would undo a mark already set.
Decoder::Visit::Visit(Decoder& decoder, std::uint32_t node) : decoder_(decoder), node_(node) {
  if (decoder.active_[node]) decoder.fail("reference cycle through " + decoder.describe(Value::reference(node)));
  if (decoder.depth_ >= kMaxDepth) decoder.fail("objects nested deeper than " + std::to_string(kMaxDepth));
  decoder.active_[node] = 1;
  ++decoder.depth_;
}

Decoder::Visit::~Visit() {
  decoder_.active_[node_] = 0;
  --decoder_.depth_;
}

const std::shared_ptr<void>* Decoder::knownObject(std::uint32_t node, const void* type) const {
  if (node >= firstKnown_.size()) return nullptr;
  // Links are positions plus one. If a node's first object lands in known_[0] and its second in
  // known_[1], firstKnown_ holds 2, that entry's next holds 1, and the first entry's next is 0,
  // which ends the walk.
  for (std::uint32_t at = firstKnown_[node]; at != 0; at = known_[at - 1].next) {
    if (known_[at - 1].type == type) return &known_[at - 1].object;
  }
  return nullptr;
}

void Decoder::rememberObject(std::uint32_t node, const void* type, std::shared_ptr<void> object) {
  // Sized on first use; until then knownObject finds the table empty and returns null.
  if (firstKnown_.empty()) firstKnown_.resize(graph_.nodeCount(), 0);
  known_.push_back(Known{type, std::move(object), firstKnown_[node]});
  firstKnown_[node] = static_cast<std::uint32_t>(known_.size());
}

Decoder::MemberPlan* Decoder::memberPlan(std::uint32_t classInfo, const void* type) {
  // Sized once for all classes, so plan pointers handed out earlier stay valid.
  if (plans_.empty()) plans_.resize(graph_.classInfoCount());
  auto& [planType, plan] = plans_[classInfo];
  if (!planType) planType = type;
  return planType == type ? &plan : nullptr;
}

std::string Decoder::describe(const Value& value) const {
  switch (value.kind()) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Primitive:
      return std::string(primitiveName(value.type())) + " value";
    case Value::Kind::Reference:
      break;
  }
  switch (graph_.node(value.node()).kind) {
    case NodeKind::String: return "string";
    case NodeKind::Array: return "array";
    case NodeKind::Class: break;
  }
  return "class " + graph_.classInfo(value.node()).name;
}

std::uint32_t Decoder::classNode(const Value& value, std::string_view name) const {
  if (!graph_.isClass(value) || (!name.empty() && graph_.classInfo(value.node()).name != name)) {
    fail("expected " + (name.empty() ? std::string("an object") : "class " + std::string(name)) + ", found " + describe(value));
  }
  return value.node();
}

std::uint32_t Decoder::classNodeWithPrefix(const Value& value, std::string_view prefix) const {
  if (!graph_.isClass(value) || !graph_.classInfo(value.node()).name.starts_with(prefix)) {
    fail("expected " + std::string(prefix) + ", found " + describe(value));
  }
  return value.node();
}

std::uint32_t Decoder::arrayNode(const Value& value) const {
  if (!graph_.isArray(value)) fail("expected an array, found " + describe(value));
  if (graph_.node(value.node()).rank != 1) fail("expected a one-dimensional array");
  return value.node();
}

std::int64_t Decoder::anyInteger(const Value& value, std::int64_t min, std::int64_t max) const {
  if (!value.isPrimitive() || !isIntegerPrimitive(value.type())) fail("expected an integer, found " + describe(value));
  // Unsigned values are compared as unsigned first, since a UInt64 above the Int64 maximum has no
  // signed counterpart to test.
  if (!isSignedPrimitive(value.type()) && value.asUInt64() > static_cast<std::uint64_t>(max)) {
    fail("integer " + std::to_string(value.asUInt64()) + " out of range");
  }
  const std::int64_t v = value.asInt64();
  if (isSignedPrimitive(value.type()) && (v < min || v > max)) fail("integer " + std::to_string(v) + " out of range");
  return v;
}

std::uint64_t Decoder::unsignedInteger(const Value& value, std::uint64_t max) const {
  if (!value.isPrimitive() || !isIntegerPrimitive(value.type())) fail("expected an integer, found " + describe(value));
  // A negative number has to be refused before the unsigned comparison, which cannot see the sign.
  if (isSignedPrimitive(value.type()) && value.asInt64() < 0) fail("integer " + std::to_string(value.asInt64()) + " out of range");
  if (value.asUInt64() > max) fail("integer " + std::to_string(value.asUInt64()) + " out of range");
  return value.asUInt64();
}

const Value& Decoder::primitive(const Value& value, PrimitiveType type) const {
  if (!value.isPrimitive() || value.type() != type) {
    fail("expected " + std::string(primitiveName(type)) + ", found " + describe(value));
  }
  return value;
}

}  // namespace engine::nrbf
