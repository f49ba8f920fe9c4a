/*
 * Writes an NRBF object graph as JSON and builds a graph from such JSON again. Dumper walks from
 * the root, writes an object in full where it is first expanded and as {"$ref": id} elsewhere, and
 * moves what nests too deep to an "objects" list. Builder goes over the JSON twice: the first pass
 * makes blank nodes and notes their "$id"s, the second fills in the values, so a reference may
 * point forwards. Both directions share the names of types, array forms and DateTime kinds. Bad
 * JSON is thrown as a Failure, which gathers the numbers of the enclosing objects and becomes an
 * Error in fromJson.
 */
#include "tools/nrbf/graph_json.hpp"

#include <bit>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

namespace nrbf_tool {
using namespace engine::nrbf;
using Json = nlohmann::ordered_json;

namespace {

// Objects nest this deep in the JSON; deeper ones go to the "objects" list.
constexpr int kInlineDepth = 48;
// Bounds the recursion of declare and fill, so that input nested too deep ends in a message
// instead of using up the stack.
constexpr int kMaxJsonDepth = 4096;
// The two NaN patterns that are written as plain "NaN" and that "NaN" is read back to; a NaN with
// other bits is written with its bits.
constexpr std::uint32_t kDotnetSingleNaN = 0xFFC00000u;
constexpr std::uint64_t kDotnetDoubleNaN = 0xFFF8000000000000ull;

// Indexed by the number of the DateTimeKind when writing and searched for that number when
// reading, so the order must stay that of the enumeration.
const char* const kKinds[] = {"Unspecified", "Utc", "Local", "LocalAmbiguousDst"};

// Leading zeros are dropped, but the last digit is written in any case, so 0 gives "0x0".
std::string hex(std::uint64_t bits) {
  static const char digits[] = "0123456789abcdef";
  std::string out = "0x";
  bool started = false;
  for (int shift = 60; shift >= 0; shift -= 4) {
    const auto d = static_cast<unsigned>((bits >> shift) & 0xF);
    if (d || started || shift == 0) {
      out += digits[d];
      started = true;
    }
  }
  return out;
}

// Three bytes are enough, because the caller passes one UTF-16 unit that is no surrogate. U+00E9
// takes the second branch and gives C3 A9.
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// .NET strings may hold bytes that are no UTF-8 (a damaged file); JSON cannot, so each bad byte
// becomes U+FFFD, as .NET's own decoder would show it.
std::string clean(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char lead = byte(i);
    // Length 0 marks a byte that cannot begin a character: a stray continuation byte (80 to BF),
    // C0 and C1, which could only begin overlong forms, and F5 upwards, which lies beyond
    // U+10FFFF.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    bool valid = length > 0 && i + length <= s.size();
    // The length was checked against the end of the string above, so this loop does not read past
    // it.
    for (std::size_t k = 1; valid && k < length; ++k) valid = (byte(i + k) & 0xC0) == 0x80;
    if (valid && length == 3) {
      const unsigned second = byte(i + 1);
      // After E0 a second byte below A0 is an overlong form; after ED one from A0 upwards encodes
      // a surrogate, which UTF-8 forbids.
      valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
    }
    if (valid && length == 4) {
      const unsigned second = byte(i + 1);
      // After F0 a second byte below 90 is an overlong form; after F4 one from 90 upwards exceeds
      // U+10FFFF.
      valid = !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
    }
    if (!valid) {
      out += "\xEF\xBF\xBD";
      // Only the one bad byte is skipped, so what follows is judged afresh: E2 41 gives U+FFFD and
      // then "A".
      ++i;
      continue;
    }
    out.append(s.substr(i, length));
    i += length;
  }
  return out;
}

// An array of the general Binary form is named by its shape, the others by their form, so that one
// word in the JSON stands for both.
std::string arrayFormName(const Node& n) {
  switch (n.form) {
    case ArrayForm::SinglePrimitive: return "SinglePrimitive";
    case ArrayForm::SingleObject: return "SingleObject";
    case ArrayForm::SingleString: return "SingleString";
    case ArrayForm::Binary: break;
  }
  return std::string(binaryArrayTypeName(n.arrayType));
}

// Types that need a class name become an object, the others a plain string; typeFromJson tells the
// two apart by that.
Json typeJson(const MemberType& t) {
  switch (t.binary) {
    case BinaryType::Primitive: return std::string(primitiveName(t.primitive));
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::ObjectArray: return "Object[]";
    case BinaryType::StringArray: return "String[]";
    case BinaryType::PrimitiveArray: return std::string(primitiveName(t.primitive)) + "[]";
    case BinaryType::SystemClass: return Json{{"systemClass", clean(t.className)}};
    case BinaryType::Class: return Json{{"class", clean(t.className)}, {"library", clean(t.library)}};
  }
  return nullptr;
}

// JSON has no number for NaN or infinity, so these become strings that floatingBits reads back.
// The bits are passed beside the value because the value alone does not tell one NaN from another:
// a Single with the bits 7FC00000 gives "NaN(0x7fc00000)".
Json floating(double v, std::uint64_t bits, std::uint64_t dotnetNaN) {
  if (std::isnan(v)) return bits == dotnetNaN ? std::string("NaN") : "NaN(" + hex(bits) + ")";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Gives the bare value without its type; where the slot does not tell the type, the caller has to
// add it.
Json rawPrimitive(const Graph& g, const Value& v) {
  switch (v.type()) {
    case PrimitiveType::Boolean: return v.asBool();
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64: return v.asUInt64();
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan: return v.asInt64();
    case PrimitiveType::Single: return floating(v.asSingle(), v.bits(), kDotnetSingleNaN);
    case PrimitiveType::Double: return floating(v.asDouble(), v.bits(), kDotnetDoubleNaN);
    case PrimitiveType::Char: {
      const char16_t c = v.asChar();
      // Half of a surrogate pair has no UTF-8 form of its own, so it is written as its number,
      // which charFromJson also takes.
      if (c >= 0xD800 && c <= 0xDFFF) return static_cast<int>(c);
      return utf8(c);
    }
    case PrimitiveType::Decimal: return clean(g.decimalText(v));
    case PrimitiveType::DateTime: {
      const DateTime d = v.asDateTime();
      return Json{{"ticks", d.ticks}, {"kind", kKinds[static_cast<int>(d.kind)]}};
    }
    default: return nullptr;
  }
}

// Serves for one run: the marks in defined_ and the queue in pending_ are not reset.
class Dumper {
 public:
  explicit Dumper(const Graph& graph) : g_(graph), defined_(graph.nodeCount(), 0) {}

  Json run() {
    Json out;
    out["root"] = value(Value::reference(g_.root()), nullptr, 0);
    Json objects = Json::array();
    // Goes by index because object() may append to pending_ while the loop runs. A queued node may
    // be queued twice, or be written inline after it was queued, hence the test of defined_. Each
    // listed object starts again at depth 0 and so has the full inline depth to itself.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      if (!defined_[pending_[i]]) objects.push_back(object(pending_[i], 0));
    }
    if (!objects.empty()) out["objects"] = std::move(objects);
    return out;
  }

 private:
  // The type is the one the slot declares, or null if none is known. A primitive is written bare
  // only in a slot declared primitive; elsewhere its type goes with it, as in {"Int32": 5}, or
  // reading could not tell an Int32 from a Byte.
  Json value(const Value& v, const MemberType* type, int depth) {
    switch (v.kind()) {
      case Value::Kind::Null: return nullptr;
      case Value::Kind::Primitive:
        if (type && type->binary == BinaryType::Primitive) return rawPrimitive(g_, v);
        return Json{{std::string(primitiveName(v.type())), rawPrimitive(g_, v)}};
      case Value::Kind::Reference: break;
    }
    const std::uint32_t n = v.node();
    // Strings are written out wherever they occur and get no "$id"; this must come before the
    // "$ref" below, as a reference to a string would find no definition.
    if (g_.node(n).kind == NodeKind::String) return clean(g_.string(n));
    if (defined_[n]) return Json{{"$ref", n}};
    // An object met at depth 47 is still written in place, and its values then have depth 48, so
    // objects among them that are not yet written are queued.
    if (depth < kInlineDepth) return object(n, depth + 1);
    pending_.push_back(n);
    return Json{{"$ref", n}};
  }

  // The depth is that of the object's values, not of the object itself.
  Json object(std::uint32_t n, int depth) {
    // Marked before the values are visited, so that a cycle leading back here gives a "$ref"
    // instead of endless recursion.
    defined_[n] = 1;
    const Node& node = g_.node(n);
    Json out;
    out["$id"] = n;
    const auto values = g_.values(n);
    if (node.kind == NodeKind::Class) {
      const ClassInfo& info = g_.classInfo(n);
      out["class"] = clean(info.name);
      if (!info.isSystem()) out["library"] = clean(info.library);
      if (node.valueType) out["valueType"] = true;
      // Without member types the members carry no "type", and value() names the type beside each
      // primitive instead.
      if (!info.typed) out["untyped"] = true;
      Json members = Json::array();
      for (std::size_t i = 0; i < values.size(); ++i) {
        Json member;
        member["name"] = clean(info.memberNames[i]);
        const MemberType* type = info.typed ? &info.memberTypes[i] : nullptr;
        if (type) member["type"] = typeJson(*type);
        member["value"] = value(values[i], type, depth);
        members.push_back(std::move(member));
      }
      out["members"] = std::move(members);
      return out;
    }
    out["array"] = arrayFormName(node);
    const MemberType& element = g_.elementType(n);
    out["element"] = typeJson(element);
    const auto lengths = g_.lengths(n);
    // For the other shapes the number of values is the length, which declareArray takes when
    // "lengths" is absent.
    if (node.arrayType == BinaryArrayType::Rectangular) out["lengths"] = std::vector<std::int32_t>(lengths.begin(), lengths.end());
    Json items = Json::array();
    for (const Value& v : values) items.push_back(value(v, &element, depth));
    out["values"] = std::move(items);
    return out;
  }

  const Graph& g_;
  // One mark per node, set as soon as object() starts on it.
  std::vector<std::uint8_t> defined_;
  // Nodes met at the inline depth before they were written, in the order met; duplicates may
  // occur.
  std::vector<std::uint32_t> pending_;
};

// --- JSON to graph ---

[[noreturn]] void fail(const std::string& message) { throw Failure(message); }

// The result points into j and is valid only as long as j is.
const Json& field(const Json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) fail(std::string("missing \"") + key + "\"");
  return j.at(key);
}

std::string text(const Json& j, const char* what) {
  if (!j.is_string()) fail(std::string(what) + " must be a string");
  return j.get<std::string>();
}

// The counterpart of typeJson. After the four fixed names, a trailing "[]" is cut off and the rest
// must name a primitive: "Int32[]" becomes an array of Int32. The error quotes j, since name may
// have been shortened by then.
MemberType typeFromJson(const Json& j) {
  if (j.is_object()) {
    if (j.contains("systemClass")) return MemberType::systemClass(text(j.at("systemClass"), "systemClass"));
    if (j.contains("class")) return MemberType::classIn(text(j.at("class"), "class"), text(field(j, "library"), "library"));
    fail("a type object needs \"systemClass\" or \"class\"");
  }
  std::string name = text(j, "a type");
  if (name == "String") return MemberType::string();
  if (name == "Object") return MemberType::object();
  if (name == "Object[]") return MemberType::objectArray();
  if (name == "String[]") return MemberType::stringArray();
  const bool array = name.ends_with("[]");
  if (array) name.resize(name.size() - 2);
  const auto primitive = primitiveFromName(name);
  if (!primitive || !isValuePrimitive(*primitive)) fail("unknown type \"" + j.get<std::string>() + "\"");
  return array ? MemberType::primitiveArray(*primitive) : MemberType::ofPrimitive(*primitive);
}

// A number stored as unsigned is compared as unsigned, so that 18446744073709551615 is refused and
// not taken for -1. It is not compared with min, which works because callers pass a min of 0 or
// less.
std::int64_t integerIn(const Json& j, std::int64_t min, std::int64_t max) {
  if (!j.is_number_integer()) fail("expected an integer, found " + j.dump());
  if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) fail("integer " + j.dump() + " out of range");
  const auto v = j.get<std::int64_t>();
  if (!j.is_number_unsigned() && (v < min || v > max)) fail("integer " + j.dump() + " out of range");
  return v;
}

// A number stored as signed is accepted if it is not negative; the sign is tested before the
// conversion, which would turn -1 into the largest value.
std::uint64_t unsignedIn(const Json& j, std::uint64_t max) {
  if (!j.is_number_integer() || (!j.is_number_unsigned() && j.get<std::int64_t>() < 0)) fail("expected an unsigned integer, found " + j.dump());
  const auto v = j.get<std::uint64_t>();
  if (v > max) fail("integer " + j.dump() + " out of range");
  return v;
}

// The counterpart of floating(): gives the bit pattern, for a Single in the low 32 bits. A JSON
// number is read as a double and, for a Single, rounded to float.
std::uint64_t floatingBits(const Json& j, bool single) {
  if (j.is_number()) {
    const double d = j.get<double>();
    return single ? std::bit_cast<std::uint32_t>(static_cast<float>(d)) : std::bit_cast<std::uint64_t>(d);
  }
  const std::string s = text(j, "a floating value");
  if (s == "NaN") return single ? kDotnetSingleNaN : kDotnetDoubleNaN;
  if (s == "Infinity" || s == "-Infinity") {
    const double inf = s[0] == '-' ? -INFINITY : INFINITY;
    return single ? std::bit_cast<std::uint32_t>(static_cast<float>(inf)) : std::bit_cast<std::uint64_t>(inf);
  }
  if (s.starts_with("NaN(0x") && s.ends_with(")")) {
    std::size_t used = 0;
    const std::uint64_t bits = std::stoull(s.substr(6, s.size() - 7), &used, 16);
    if (used == s.size() - 7) return bits;
  }
  fail("\"" + s + "\" is not a number");
}

// Takes a number, as written for surrogates, or a text of one character, decoded from one to three
// bytes of UTF-8: C3 A9 gives (3 << 6) | 0x29, which is E9. A character of four bytes needs two
// UTF-16 units and so does not fit a Char.
char16_t charFromJson(const Json& j) {
  if (j.is_number_integer()) return static_cast<char16_t>(unsignedIn(j, 0xFFFF));
  const std::string s = text(j, "a Char");
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.size() == 1 && b(0) < 0x80) return b(0);
  if (s.size() == 2 && (b(0) & 0xE0) == 0xC0) return static_cast<char16_t>(((b(0) & 0x1F) << 6) | (b(1) & 0x3F));
  if (s.size() == 3 && (b(0) & 0xF0) == 0xE0) return static_cast<char16_t>(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F));
  fail("a Char must be one character of the basic plane, found \"" + s + "\"");
}

// Reads the bare value that rawPrimitive writes; the type comes from the slot or from the name
// beside the value. The graph is needed for Decimal alone.
Value primitiveFromJson(Graph& g, const Json& j, PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      if (!j.is_boolean()) fail("expected true or false, found " + j.dump());
      return Value::boolean(j.get<bool>());
    case PrimitiveType::Byte: return Value::byte(static_cast<std::uint8_t>(unsignedIn(j, 0xFF)));
    case PrimitiveType::UInt16: return Value::uint16(static_cast<std::uint16_t>(unsignedIn(j, 0xFFFF)));
    case PrimitiveType::UInt32: return Value::uint32(static_cast<std::uint32_t>(unsignedIn(j, 0xFFFFFFFFu)));
    case PrimitiveType::UInt64: return Value::uint64(unsignedIn(j, ~0ull));
    case PrimitiveType::SByte: return Value::sbyte(static_cast<std::int8_t>(integerIn(j, -128, 127)));
    case PrimitiveType::Int16: return Value::int16(static_cast<std::int16_t>(integerIn(j, -32768, 32767)));
    case PrimitiveType::Int32: return Value::int32(static_cast<std::int32_t>(integerIn(j, INT32_MIN, INT32_MAX)));
    case PrimitiveType::Int64: return Value::int64(integerIn(j, INT64_MIN, INT64_MAX));
    case PrimitiveType::TimeSpan: return Value::timeSpan({integerIn(j, INT64_MIN, INT64_MAX)});
    case PrimitiveType::Single: return Value::primitive(type, floatingBits(j, true));
    case PrimitiveType::Double: return Value::primitive(type, floatingBits(j, false));
    case PrimitiveType::Char: return Value::character(charFromJson(j));
    case PrimitiveType::Decimal: {
      const std::string s = text(j, "a Decimal");
      if (!isDecimalText(s)) fail("Decimal \"" + s + "\" is not a number");
      return g.decimal(s);
    }
    case PrimitiveType::DateTime: {
      const std::int64_t ticks = integerIn(field(j, "ticks"), 0, DateTime::kMaxTicks);
      const std::string kind = text(field(j, "kind"), "kind");
      for (int k = 0; k < 4; ++k) {
        if (kind == kKinds[k]) return Value::dateTime({ticks, static_cast<DateTimeKind>(k)});
      }
      fail("unknown DateTime kind \"" + kind + "\"");
    }
    default: fail("invalid primitive type");
  }
}

// Splits the one name of arrayFormName into form and shape again: "Jagged" gives the Binary form
// with the Jagged shape, while the three Single... forms keep the shape Single.
ArrayForm formFromName(const std::string& name, BinaryArrayType& shape) {
  shape = BinaryArrayType::Single;
  if (name == "SinglePrimitive") return ArrayForm::SinglePrimitive;
  if (name == "SingleObject") return ArrayForm::SingleObject;
  if (name == "SingleString") return ArrayForm::SingleString;
  if (name == "Single") return ArrayForm::Binary;
  if (name == "Jagged") {
    shape = BinaryArrayType::Jagged;
    return ArrayForm::Binary;
  }
  if (name == "Rectangular") {
    shape = BinaryArrayType::Rectangular;
    return ArrayForm::Binary;
  }
  fail("unknown array kind \"" + name + "\"");
}

// The "$id" is part of the test, because without it nothing could be entered in ids_; references
// and wrapped primitives such as {"Int32": 5} are no definitions.
bool isDefinition(const Json& j) { return j.is_object() && (j.contains("class") || j.contains("array")) && j.contains("$id"); }

// Builds one graph; run moves it out at the end, so a Builder serves for one run.
class Builder {
 public:
  Graph run(const Json& json) {
    const Json& root = field(json, "root");
    const Json* objects = json.contains("objects") ? &json.at("objects") : nullptr;
    if (objects && !objects->is_array()) fail("\"objects\" must be a list");
    // The root and the whole "objects" list are declared before anything is filled, since the root
    // may refer to an object that stands only in the list.
    declare(root, 0);
    if (objects) {
      for (const Json& o : *objects) declare(o, 0);
    }
    const Value rootValue = fill(root, nullptr, 0);
    if (objects) {
      // The returned reference is not needed: the values go into the node that the first pass
      // made.
      for (const Json& o : *objects) fill(o, nullptr, 0);
    }
    // A string passes, because it is a node of the graph too; null or a wrapped primitive does
    // not.
    if (!rootValue.isReference()) fail("the root must be an object or a string");
    graph_.setRoot(rootValue.node());
    return std::move(graph_);
  }

 private:
  static void checkDepth(int depth) {
    if (depth > kMaxJsonDepth) fail("JSON nested deeper than " + std::to_string(kMaxJsonDepth));
  }

  // First pass: a node for every object definition, so that references may point anywhere.
  void declare(const Json& j, int depth) {
    checkDepth(depth);
    if (j.is_array()) fail("a value cannot be a JSON list");
    // Nulls, strings, references and primitives need no node yet; whether they are valid is left
    // to fill.
    if (!isDefinition(j)) return;
    const Json& id = field(j, "$id");
    if (!id.is_number_integer()) fail("\"$id\" must be an integer");
    const auto key = id.get<std::int64_t>();
    std::uint32_t node = 0;
    try {
      node = j.contains("class") ? declareClass(j) : declareArray(j);
      if (!ids_.emplace(key, node).second) fail("defined twice");
      if (j.contains("class")) {
        for (const Json& m : field(j, "members")) declare(field(m, "value"), depth + 1);
      } else {
        for (const Json& v : field(j, "values")) declare(v, depth + 1);
      }
    } catch (const Failure& failure) {
      // Each enclosing object puts its number in front, so the message reads as a path from the
      // outside in: "object 1: object 4: ...".
      fail("object " + std::to_string(key) + ": " + failure.what());
    }
  }

  std::uint32_t declareClass(const Json& j) {
    ClassInfo info;
    info.name = text(field(j, "class"), "class");
    if (j.contains("library")) info.library = text(j.at("library"), "library");
    info.typed = !(j.contains("untyped") && j.at("untyped") == true);
    const Json& members = field(j, "members");
    if (!members.is_array()) fail("\"members\" must be a list");
    // Objects share a class info only if name, library, typed or not, member names and member
    // types all agree, so all of them go into the key. A class P of library L with an Int32 member
    // x gives P, L, T and x on separate lines, with a tab and "Int32" after the x.
    std::string key = info.name + '\n' + info.library + (info.typed ? "\nT" : "\nU");
    for (const Json& m : members) {
      info.memberNames.push_back(text(field(m, "name"), "a member name"));
      key += '\n' + info.memberNames.back();
      if (info.typed) {
        info.memberTypes.push_back(typeFromJson(field(m, "type")));
        key += '\t' + field(m, "type").dump();
      }
    }
    auto [it, added] = classes_.try_emplace(key, 0);
    // The info is moved away here, so the key has to be complete before.
    if (added) it->second = graph_.addClassInfo(std::move(info));
    // Being a value type is a property of the single object, not of the shared class info, and so
    // is not part of the key.
    const bool valueType = j.contains("valueType") && j.at("valueType") == true;
    return graph_.addBlankClass(it->second, valueType);
  }

  std::uint32_t declareArray(const Json& j) {
    BinaryArrayType shape = BinaryArrayType::Single;
    const ArrayForm form = formFromName(text(field(j, "array"), "array"), shape);
    const MemberType element = typeFromJson(field(j, "element"));
    const Json& values = field(j, "values");
    if (!values.is_array()) fail("\"values\" must be a list");
    // One dimension as long as the list of values, unless "lengths" says otherwise; lengths of 2
    // and 3 go with six values.
    std::vector<std::int32_t> lengths{static_cast<std::int32_t>(values.size())};
    if (j.contains("lengths")) {
      lengths.clear();
      std::uint64_t total = 1;
      for (const Json& l : j.at("lengths")) {
        lengths.push_back(static_cast<std::int32_t>(integerIn(l, 0, INT32_MAX)));
        total *= static_cast<std::uint64_t>(lengths.back());
        if (total > values.size()) break;
      }
      if (total != values.size()) fail("\"lengths\" do not multiply to the number of values");
    }
    if (form == ArrayForm::SinglePrimitive && element.binary != BinaryType::Primitive) fail("a SinglePrimitive array needs a primitive element");
    return graph_.addArray(form, graph_.addType(element), shape, lengths);
  }

  // Second pass: the values.
  Value fill(const Json& j, const MemberType* type, int depth) {
    checkDepth(depth);
    const bool primitiveSlot = type && type->binary == BinaryType::Primitive;
    if (j.is_null()) return Value::null();
    // Must come before the test for a string: in a primitive slot a JSON string is a Char, a
    // Decimal or a "NaN", not a String object.
    if (primitiveSlot) return primitiveFromJson(graph_, j, type->primitive);
    if (j.is_string()) return string(j.get<std::string>());
    if (!j.is_object()) fail("a " + std::string(j.type_name()) + " needs a primitive type: write {\"Int32\": 5}");
    if (j.contains("$ref")) {
      const Json& ref = j.at("$ref");
      // The first pass has entered every definition by now, so the target may stand later in the
      // JSON. A "$ref" that is no integer is treated like an unknown one.
      const auto it = ref.is_number_integer() ? ids_.find(ref.get<std::int64_t>()) : ids_.end();
      if (it == ids_.end()) fail("reference " + ref.dump() + " to an object that is not defined");
      return Value::reference(it->second);
    }
    if (isDefinition(j)) return fillObject(j, depth);
    // An object with a single key that names a primitive type is a value with its type, as value()
    // writes it outside primitive slots.
    if (j.size() == 1) {
      const auto primitive = primitiveFromName(j.begin().key());
      if (primitive && isValuePrimitive(*primitive)) return primitiveFromJson(graph_, j.begin().value(), *primitive);
    }
    fail("not a value: " + j.dump().substr(0, 80));
  }

  Value fillObject(const Json& j, int depth) {
    const auto key = j.at("$id").get<std::int64_t>();
    // Found for certain, as declare has gone through the same definitions before.
    const std::uint32_t node = ids_.at(key);
    // Declared outside the try so that the message can give the index of the value that failed:
    // "object 4 [2]" is the third value of object 4.
    std::size_t i = 0;
    try {
      if (graph_.node(node).kind == NodeKind::Class) {
        for (const Json& m : j.at("members")) {
          const ClassInfo& info = graph_.classInfo(node);
          const Value v = fill(field(m, "value"), info.typed ? &info.memberTypes[i] : nullptr, depth + 1);
          // The values are asked for only after fill has returned, since fill may add strings to
          // the graph and a view taken earlier might no longer hold.
          graph_.values(node)[i++] = v;
        }
      } else {
        // A copy, so that the pointer given to fill stays valid while the graph grows.
        const MemberType element = graph_.elementType(node);
        for (const Json& item : j.at("values")) {
          const Value v = fill(item, &element, depth + 1);
          graph_.values(node)[i++] = v;
        }
      }
    } catch (const Failure& failure) {
      fail("object " + std::to_string(key) + " [" + std::to_string(i) + "]: " + failure.what());
    }
    return Value::reference(node);
  }

  // Equal texts share one node, so a string that occurs three times in the JSON gives three
  // references to the same node.
  Value string(const std::string& s) {
    auto [it, added] = strings_.try_emplace(s, 0);
    if (added) it->second = graph_.addString(s);
    return Value::reference(it->second);
  }

  Graph graph_;
  // From the "$id" in the JSON to the node in the new graph; the two numbers need not agree.
  std::unordered_map<std::int64_t, std::uint32_t> ids_;
  // From the key made in declareClass to the class info in the graph.
  std::map<std::string, std::uint32_t> classes_;
  std::unordered_map<std::string, std::uint32_t> strings_;
};

}  // namespace

Json toJson(const Graph& graph) { return Dumper(graph).run(); }

Result<Graph> fromJson(const Json& json) {
  try {
    return Builder().run(json);
  } catch (const Failure& failure) {
    return Error{failure.what()};
  } catch (const nlohmann::json::exception& e) {
    return Error{e.what()};
  }
}

}  // namespace nrbf_tool
