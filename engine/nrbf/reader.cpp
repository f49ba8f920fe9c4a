/*
 * Parses an MS-NRBF byte stream into a Graph in one forward pass. Parser checks the header, reads
 * top-level records until the end marker, and recurses into the records that sit inside members
 * and array elements. Each object is entered in the id table before its contents are read, so
 * contents can refer back to it; references to objects still to come wait as markers that a last
 * pass replaces. Claimed sizes are checked against the input before storage is made for them.
 * Errors are thrown as Failure inside the parser and turned into an Error result by read().
 */
#include "engine/nrbf/reader.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>

namespace engine::nrbf {
namespace {

// Object ids of a .NET stream count up from 1 (value types down from -1): most land in two dense
// tables no longer than the input could need; any others in a hash map.
class IdMap {
 public:
  // Sets the magnitude from which ids go to the hash map. For 400 input bytes the limit is 116: id
  // 115 uses a dense table, id 116 the map. A huge id therefore cannot force a huge table.
  explicit IdMap(std::size_t inputSize) : denseLimit_(inputSize / 4 + 16) {}

  const std::uint32_t* find(std::int32_t id) const {
    // Positive and negative ids have separate tables, so 5 and -5 do not clash; 0 goes with the
    // positive ones.
    const std::vector<std::uint32_t>& table = id >= 0 ? positive_ : negative_;
    const std::uint64_t index = magnitude(id);
    if (index < denseLimit_) return index < table.size() && table[index] != Graph::kNoNode ? &table[index] : nullptr;
    const auto it = sparse_.find(id);
    return it == sparse_.end() ? nullptr : &it->second;
  }

  // False when the id is taken already.
  bool insert(std::int32_t id, std::uint32_t node) {
    std::vector<std::uint32_t>& table = id >= 0 ? positive_ : negative_;
    const std::uint64_t index = magnitude(id);
    if (index >= denseLimit_) return sparse_.emplace(id, node).second;
    // Grows at least twofold so that rising ids do not resize on each insert. New entries hold
    // kNoNode, the mark of a free id. Pointers handed out by find may dangle after this, so
    // callers copy the node number at once.
    if (index >= table.size()) table.resize(std::max<std::size_t>(index + 1, table.size() * 2), Graph::kNoNode);
    if (table[index] != Graph::kNoNode) return false;
    table[index] = node;
    return true;
  }

 private:
  static std::uint64_t magnitude(std::int32_t id) {
    // Widened before negating, because -2147483648 has no positive counterpart in 32 bits.
    return id >= 0 ? static_cast<std::uint64_t>(id) : static_cast<std::uint64_t>(-static_cast<std::int64_t>(id));
  }

  std::size_t denseLimit_;
  std::vector<std::uint32_t> positive_;
  std::vector<std::uint32_t> negative_;
  std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

// MemberReference ids not yet seen wait in their slot as this marker until the message ends.
constexpr PrimitiveType kUnresolved = PrimitiveType::Null;

class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
      : begin_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()), limits_(limits),
        slotLimit_(bytes.size() + limits.extraNullSlots), objects_(bytes.size()) {
    // Every object takes five bytes or more and every value one or more: with room for that many the
    // tables never move while reading. Pages that stay unused are never touched.
    graph_.reserve(bytes.size() / 5 + 16, bytes.size() + 16);
  }

  // Good for one call, as the graph is moved out at the end. The root is looked up after all
  // records are read, because its object may come anywhere in the message.
  Graph run() {
    const std::int32_t rootId = header();
    for (;;) {
      const auto type = static_cast<RecordType>(u8());
      if (type == RecordType::MessageEnd) break;
      topRecord(type);
    }
    // Without wholeInput, bytes after the end marker are left unread and cause no error.
    if (limits_.wholeInput && left() > 0) fail(std::to_string(left()) + " bytes follow the end of the message");
    resolve();
    const std::uint32_t* root = objects_.find(rootId);
    if (!root) fail("the root object " + std::to_string(rootId) + " never appears");
    graph_.setRoot(*root);
    return std::move(graph_);
  }

  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }

 private:
  // Reports where the cursor stands now. For a value that was read and then refused this is just
  // past it: a bad record type at byte 17 is reported as byte 18.
  [[noreturn]] void fail(const std::string& message) const {
    throw Failure("byte " + std::to_string(offset()) + ": " + message);
  }

  std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }

  void need(std::size_t n) const {
    // Compares with the bytes left instead of advancing the pointer by n, which could run past the
    // end of the buffer or overflow.
    if (left() < n) fail("unexpected end of data (" + std::to_string(n) + " bytes needed, " + std::to_string(left()) + " left)");
  }

  template <class T>
  T fixed() {
    need(sizeof(T));
    T v;
    // Copied with memcpy because values in the stream have no alignment. The bytes are taken in
    // the host's order.
    std::memcpy(&v, p_, sizeof(T));
    p_ += sizeof(T);
    return v;
  }

  std::uint8_t u8() { return fixed<std::uint8_t>(); }
  std::int32_t i32() { return fixed<std::int32_t>(); }

  // Refusing negatives here lets callers cast the result to an unsigned size without getting a
  // huge number.
  std::int32_t count(const char* what) {
    const std::int32_t n = i32();
    if (n < 0) fail(std::string("negative ") + what + " " + std::to_string(n));
    return n;
  }

  // The length comes in groups of seven bits, lowest first, with the high bit set while more
  // follow: bytes 0xAC 0x02 give 44 + (2 << 7) = 300. The returned view points into the input, so
  // anything kept for longer must be copied.
  std::string_view lengthPrefixed() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = u8();
      // Four bytes give 28 bits, leaving three for the fifth. The test also refuses a fifth byte
      // with its high bit set, so the loop ends after five bytes at most.
      if (shift == 28 && b > 0x07) fail("string length does not fit in 31 bits");
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    need(length);
    std::string_view text(reinterpret_cast<const char*>(p_), length);
    p_ += length;
    return text;
  }

  std::int32_t header() {
    // Has to come before the first byte is looked at, since the check below reads *p_ without
    // calling need().
    if (left() == 0) fail("empty stream");
    if (*p_ != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      fail("not an MS-NRBF stream: it starts with byte " + std::to_string(*p_) + " instead of a header");
    }
    ++p_;
    const std::int32_t rootId = i32();
    i32();  // header id: only used by remoting messages
    const std::int32_t major = i32();
    const std::int32_t minor = i32();
    if (major != 1 || minor != 0) {
      fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    return rootId;
  }

  void topRecord(RecordType type) {
    switch (type) {
      case RecordType::BinaryLibrary:
        library();
        return;
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        // Depth 0 marks a record that stands by itself. Its node number is dropped here, because
        // top-level objects are reached through their ids.
        classRecord(type, 0);
        return;
      case RecordType::BinaryObjectString:
        stringRecord();
        return;
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        arrayRecord(type, 0);
        return;
      default:
        unexpected(type, "at the top level");
    }
  }

  [[noreturn]] void unexpected(RecordType type, const char* where) const {
    const auto code = static_cast<int>(type);
    if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
      fail("remoting record " + std::string(recordTypeName(type)) + " is not supported");
    }
    const std::string_view name = recordTypeName(type);
    // Codes without a name are reported by number, the others by name and the place where they
    // turned up.
    if (name == "unknown") fail("unknown record type " + std::to_string(code));
    fail("record " + std::string(name) + " is not allowed " + where);
  }

  void library() {
    const std::int32_t id = i32();
    const std::string_view name = lengthPrefixed();
    // The name is copied into the map, and a repeated id is refused rather than replacing a name
    // that earlier classes may have used.
    if (!libraries_.try_emplace(id, name).second) fail("library id " + std::to_string(id) + " defined twice");
  }

  const std::string& libraryName(std::int32_t id) const {
    const auto it = libraries_.find(id);
    if (it == libraries_.end()) fail("library " + std::to_string(id) + " is used before it is defined");
    return it->second;
  }

  // Must run before an object's members or elements are read. A member that refers to the object
  // around it then resolves at once, and a cycle needs no special care.
  void define(std::int32_t id, std::uint32_t node) {
    if (!objects_.insert(id, node)) fail("object id " + std::to_string(id) + " defined twice");
  }

  void checkSlots(std::uint64_t slots, const char* what) const {
    // Counts all values stored so far against one budget, since a short run of nulls can claim
    // many slots. With 100 input bytes and 50 extra slots the limit is 150: after 120 values, 30
    // more pass and 31 fail. The min keeps the subtraction from wrapping below zero.
    if (slots > slotLimit_ - std::min<std::size_t>(slotLimit_, graph_.valueCount())) {
      fail(std::string(what) + " of " + std::to_string(slots) + " entries is more than the remaining " +
           std::to_string(left()) + " bytes can hold");
    }
  }

  // Reads the next record type of a value slot, taking any library records in front of it.
  RecordType slotRecordType() {
    for (;;) {
      const auto type = static_cast<RecordType>(u8());
      if (type != RecordType::BinaryLibrary) return type;
      library();
    }
  }

  // Turns one record into the Value for its slot. Nested strings, classes and arrays become nodes
  // of their own and leave a reference here. Runs of nulls end in the default case, as they make
  // sense only in arrays, where recordElements takes them before calling this.
  Value valueRecord(RecordType type, int depth) {
    switch (type) {
      case RecordType::ObjectNull:
        return Value::null();
      case RecordType::MemberReference:
        return reference(i32());
      case RecordType::MemberPrimitiveTyped: {
        const PrimitiveType primitive = primitiveType();
        return primitiveValue(primitive);
      }
      case RecordType::BinaryObjectString:
        return Value::reference(stringRecord());
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return Value::reference(classRecord(type, depth));
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return Value::reference(arrayRecord(type, depth));
      default:
        unexpected(type, "as a member value");
    }
  }

  // A primitive in a record slot (MemberPrimitiveTyped), which only Object slots may hold.
  static bool isBoxed(const Value& v) { return v.isPrimitive() && v.type() != kUnresolved; }

  Value reference(std::int32_t id) {
    if (const std::uint32_t* node = objects_.find(id)) return Value::reference(*node);
    // Keeps the id in the value's bits until resolve() runs. A negative id survives the trip: -3
    // is stored as 0xFFFFFFFD and cast back to -3.
    return Value::primitive(kUnresolved, static_cast<std::uint32_t>(id));
  }

  PrimitiveType primitiveType() {
    const auto type = static_cast<PrimitiveType>(u8());
    if (!isValuePrimitive(type)) fail("invalid primitive type " + std::to_string(static_cast<int>(type)));
    return type;
  }

  Value primitiveValue(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: return Value::boolean(u8() != 0);
      case PrimitiveType::Byte: return Value::byte(u8());
      case PrimitiveType::SByte: return Value::sbyte(fixed<std::int8_t>());
      case PrimitiveType::Int16: return Value::int16(fixed<std::int16_t>());
      case PrimitiveType::UInt16: return Value::uint16(fixed<std::uint16_t>());
      case PrimitiveType::Int32: return Value::int32(i32());
      case PrimitiveType::UInt32: return Value::uint32(fixed<std::uint32_t>());
      case PrimitiveType::Int64: return Value::int64(fixed<std::int64_t>());
      case PrimitiveType::UInt64: return Value::uint64(fixed<std::uint64_t>());
      // Floating-point values are kept as raw bits, so no conversion can alter a NaN.
      case PrimitiveType::Single: return Value::primitive(type, fixed<std::uint32_t>());
      case PrimitiveType::Double: return Value::primitive(type, fixed<std::uint64_t>());
      case PrimitiveType::TimeSpan: return Value::primitive(type, fixed<std::uint64_t>());
      case PrimitiveType::DateTime: {
        const Value v = Value::primitive(type, fixed<std::uint64_t>());
        if (v.asDateTime().ticks > DateTime::kMaxTicks) fail("DateTime beyond the year 9999");
        return v;
      }
      case PrimitiveType::Char: return Value::character(utf8Char());
      case PrimitiveType::Decimal: {
        const std::string_view text = lengthPrefixed();
        if (!isDecimalText(text)) fail("Decimal value \"" + std::string(text.substr(0, 40)) + "\" is not a number");
        // The text is copied into the graph, as the view points into the input.
        return graph_.decimal(text);
      }
      default:
        fail("invalid primitive type " + std::to_string(static_cast<int>(type)));
    }
  }

  // .NET writes a Char as the UTF-8 form of one UTF-16 code unit: one to three bytes.
  char16_t utf8Char() {
    const std::uint8_t lead = u8();
    if (lead < 0x80) return lead;
    int extra = 0;
    std::uint32_t code = 0;
    // Leads 0xC0 and 0xC1 are left out because they could only spell characters below 0x80, which
    // take one byte. Leads from 0xF0 up are left out because their characters need two UTF-16
    // units.
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      code = lead & 0x0F;
    } else {
      fail("invalid UTF-8 lead byte " + std::to_string(lead) + " in a Char");
    }
    for (int i = 0; i < extra; ++i) {
      const std::uint8_t b = u8();
      if ((b & 0xC0) != 0x80) fail("invalid UTF-8 continuation in a Char");
      // Each continuation byte adds six bits: 0xE2 0x82 0xAC gives 0x02, then 0x82, then 0x20AC.
      code = (code << 6) | (b & 0x3F);
    }
    // Refuses three-byte forms of characters that fit in two bytes, and surrogates, which are not
    // valid in UTF-8.
    if ((extra == 2 && code < 0x800) || (code >= 0xD800 && code <= 0xDFFF)) fail("invalid UTF-8 Char");
    return static_cast<char16_t>(code);
  }

  std::uint32_t stringRecord() {
    const std::int32_t id = i32();
    const std::string_view text = lengthPrefixed();
    const std::uint32_t node = graph_.addString(text);
    define(id, node);
    return node;
  }

  // Reads what follows a member type code: a primitive type byte, a class name, a class name with
  // a library id, or nothing at all.
  MemberType typeInfo(BinaryType binary) {
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return {binary, primitiveType(), {}, {}};
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        return {binary, PrimitiveType::None, {}, {}};
      case BinaryType::SystemClass:
        return MemberType::systemClass(std::string(lengthPrefixed()));
      case BinaryType::Class: {
        // Read in its own statement because the order in which call arguments are evaluated is not
        // fixed, while the stream has the name before the library id.
        std::string name(lengthPrefixed());
        return MemberType::classIn(std::move(name), libraryName(i32()));
      }
    }
    fail("invalid member type " + std::to_string(static_cast<int>(binary)));
  }

  BinaryType binaryType() {
    const std::uint8_t code = u8();
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) fail("invalid member type " + std::to_string(code));
    return static_cast<BinaryType>(code);
  }

  ClassInfo classMetadata(RecordType type) {
    ClassInfo info;
    info.name = lengthPrefixed();
    const std::int32_t members = count("member count");
    // Each member name takes at least its length byte, so a larger count cannot be genuine.
    // Checking first keeps the reserve below bounded by the input.
    if (static_cast<std::size_t>(members) > left()) {
      fail("class " + info.name + " claims " + std::to_string(members) + " members but only " + std::to_string(left()) +
           " bytes remain");
    }
    info.memberNames.reserve(static_cast<std::size_t>(members));
    for (std::int32_t i = 0; i < members; ++i) info.memberNames.emplace_back(lengthPrefixed());
    info.typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    if (info.typed) {
      // All type codes come first and their details after them, so the codes are collected before
      // typeInfo reads on. For a primitive and a system class member the order is code, code,
      // primitive type, class name.
      std::vector<BinaryType> kinds(static_cast<std::size_t>(members));
      for (auto& kind : kinds) kind = binaryType();
      info.memberTypes.reserve(kinds.size());
      for (BinaryType kind : kinds) info.memberTypes.push_back(typeInfo(kind));
    }
    if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
      info.library = libraryName(i32());
      // System classes leave the library empty, so an empty name here would make this class look
      // like one of them.
      if (info.library.empty()) fail("class " + info.name + " names an empty library");
    }
    return info;
  }

  void checkDepth(int depth) const {
    // Nested records are read by recursion, so this bounds the use of the call stack. With a
    // maxDepth of 64, depth 64 is still read and 65 is refused.
    if (depth > limits_.maxDepth) fail("records nested deeper than " + std::to_string(limits_.maxDepth));
  }

  std::uint32_t classRecord(RecordType type, int depth) {
    checkDepth(depth);
    const std::int32_t id = i32();
    std::uint32_t infoIndex = 0;
    if (type == RecordType::ClassWithId) {
      const std::int32_t metadataId = i32();
      // The metadata id is that of an earlier object whose ClassInfo is shared by index, not
      // copied. An enclosing object counts, as it is defined before its members are read: a
      // linked-list node can hold the next node this way.
      const std::uint32_t* source = objects_.find(metadataId);
      if (!source || graph_.node(*source).kind != NodeKind::Class) {
        fail("class metadata " + std::to_string(metadataId) + " is used before it is defined");
      }
      infoIndex = graph_.node(*source).meta;
      // A member takes at least one byte, so a class with more members than bytes left is refused
      // before its values are made.
      if (graph_.classInfoAt(infoIndex).memberCount() > left()) fail("class members run past the end of data");
    } else {
      infoIndex = graph_.addClassInfo(classMetadata(type));
    }
    const ClassInfo& info = graph_.classInfoAt(infoIndex);
    checkSlots(info.memberCount(), "class");
    // Class records found inside another record are marked as value types, those at the top level
    // are not. The mark comes from depth alone, not from the class.
    const std::uint32_t node = graph_.addBlankClass(infoIndex, depth > 0);
    define(id, node);
    // Taken before the loop, because `info` may dangle once a nested class adds metadata.
    const std::size_t members = info.memberCount();
    for (std::size_t i = 0; i < members; ++i) {
      // The metadata vector may grow while members are read (nested classes), so look it up again.
      const ClassInfo& current = graph_.classInfoAt(infoIndex);
      // Records without type information let each member hold whatever a record can, so they are
      // treated as Object.
      const BinaryType declared = current.typed ? current.memberTypes[i].binary : BinaryType::Object;
      Value v;
      if (declared == BinaryType::Primitive) {
        // A declared primitive is stored bare, with no record type byte in front of it.
        v = primitiveValue(current.memberTypes[i].primitive);
      } else {
        v = valueRecord(slotRecordType(), depth + 1);
        if (isBoxed(v) && declared != BinaryType::Object) {
          // Looked up again, since reading the value may have added classes and moved `current`.
          const ClassInfo& after = graph_.classInfoAt(infoIndex);
          fail("member " + after.memberNames[i] + " of " + after.name + " holds a primitive but is not declared as one");
        }
      }
      // The span is taken after the value has been read: nested records append to the same store
      // and could move it.
      graph_.values(node)[i] = v;
    }
    return node;
  }

  std::uint32_t arrayRecord(RecordType type, int depth) {
    checkDepth(depth);
    const std::int32_t id = i32();
    switch (type) {
      case RecordType::ArraySinglePrimitive: {
        const std::int32_t length = count("array length");
        const MemberType element = MemberType::ofPrimitive(primitiveType());
        return primitiveElements(id, ArrayForm::SinglePrimitive, element, BinaryArrayType::Single, {&length, 1});
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const std::int32_t length = count("array length");
        const bool strings = type == RecordType::ArraySingleString;
        const MemberType element = strings ? MemberType::string() : MemberType::object();
        return recordElements(id, strings ? ArrayForm::SingleString : ArrayForm::SingleObject, element,
                              BinaryArrayType::Single, {&length, 1}, depth);
      }
      default:
        // Callers pass just the four array record types, so what remains here is BinaryArray.
        return binaryArray(id, depth);
    }
  }

  std::uint32_t binaryArray(std::int32_t id, int depth) {
    const std::uint8_t shapeCode = u8();
    if (shapeCode > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
      fail("invalid array shape " + std::to_string(shapeCode));
    }
    const auto shape = static_cast<BinaryArrayType>(shapeCode);
    if (shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
        shape == BinaryArrayType::RectangularOffset) {
      fail("arrays with lower bounds (" + std::string(binaryArrayTypeName(shape)) + ") are not supported");
    }
    const std::int32_t rank = count("array rank");
    // Bounds the vector of lengths made below, and rules out an array without dimensions.
    if (rank == 0 || rank > 32) fail("invalid array rank " + std::to_string(rank));
    if (rank != 1 && shape != BinaryArrayType::Rectangular) fail("a single or jagged array must have rank 1");
    std::vector<std::int32_t> lengths(static_cast<std::size_t>(rank));
    for (auto& length : lengths) length = count("array length");
    const MemberType element = typeInfo(binaryType());
    // Primitive elements follow as bare values packed together, whereas other elements each come
    // as a record or as part of a run of nulls.
    if (element.binary == BinaryType::Primitive) {
      return primitiveElements(id, ArrayForm::Binary, element, shape, lengths);
    }
    return recordElements(id, ArrayForm::Binary, element, shape, lengths, depth);
  }

  static std::uint64_t product(std::span<const std::int32_t> lengths) {
    std::uint64_t total = 1;
    for (std::int32_t length : lengths) {
      total *= static_cast<std::uint64_t>(length);
      // Stops as soon as the product passes 32 bits, so the next step cannot overflow 64: lengths
      // 65536 and 65536 give 4294967296 and return at once. A later zero length does not bring the
      // total back; addArray refuses such lengths too.
      if (total > 0xFFFFFFFFull) return total;
    }
    return total;
  }

  std::uint32_t primitiveElements(std::int32_t id, ArrayForm form, const MemberType& element, BinaryArrayType shape,
                                  std::span<const std::int32_t> lengths) {
    const std::uint64_t total = product(lengths);
    // Types with no fixed size count as one byte, the least a value can take.
    const auto size = static_cast<std::uint64_t>(std::max(1, fixedSize(element.primitive)));
    // Divides instead of multiplying, so a large total cannot overflow. With 40 bytes left and a
    // size of 4, 10 values pass and 11 are refused.
    if (total > left() / size) {
      fail("array of " + std::to_string(total) + " " + std::string(primitiveName(element.primitive)) +
           " values is more than the remaining " + std::to_string(left()) + " bytes hold");
    }
    checkSlots(total, "array");
    const std::uint32_t node = graph_.addArray(form, graph_.addType(element), shape, lengths);
    define(id, node);
    const PrimitiveType type = element.primitive;
    for (std::uint64_t i = 0; i < total; ++i) graph_.values(node)[i] = primitiveValue(type);
    return node;
  }

  std::uint32_t recordElements(std::int32_t id, ArrayForm form, const MemberType& element, BinaryArrayType shape,
                               std::span<const std::int32_t> lengths, int depth) {
    const std::uint64_t total = product(lengths);
    checkSlots(total, "array");
    const std::uint32_t node = graph_.addArray(form, graph_.addType(element), shape, lengths);
    define(id, node);
    // No step in the loop header, as a run of nulls advances by its length and a single record by
    // one.
    for (std::uint64_t i = 0; i < total;) {
      const RecordType type = slotRecordType();
      if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
        const std::uint64_t nulls = type == RecordType::ObjectNullMultiple256 ? u8() : static_cast<std::uint64_t>(count("null count"));
        // Compared with the slots still open: in an array of 5 with 2 filled, a run of 3 finishes
        // it and a run of 4 is refused.
        if (nulls > total - i) fail("a run of " + std::to_string(nulls) + " nulls overruns its array");
        i += nulls;  // the slots already hold null
        continue;
      }
      const Value v = valueRecord(type, depth + 1);
      if (isBoxed(v) && element.binary != BinaryType::Object) fail("an array of non-primitive elements holds a primitive");
      graph_.values(node)[i] = v;
      ++i;
    }
    return node;
  }

  // Runs once all objects are defined, so an id that is still unknown is an error. String nodes
  // give an empty span and are passed over. Values are replaced in place and nothing is added, so
  // the spans stay valid during the walk.
  void resolve() {
    for (std::uint32_t n = 0; n < graph_.nodeCount(); ++n) {
      for (Value& v : graph_.values(n)) {
        if (!v.isPrimitive() || v.type() != kUnresolved) continue;
        const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(v.bits()));
        const std::uint32_t* node = objects_.find(id);
        // Thrown directly instead of through fail(), as the cursor is past the whole message and
        // its offset would say nothing about the reference.
        if (!node) throw Failure("reference to object " + std::to_string(id) + " that never appears");
        v = Value::reference(*node);
      }
    }
  }

  const std::uint8_t* begin_;
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  ReadLimits limits_;
  std::size_t slotLimit_;
  Graph graph_;
  IdMap objects_;
  std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace

// Failures of parsing and of memory come back as an Error; other exceptions pass through to the
// caller. Strings and decimal texts have been copied into the graph, so the result does not depend
// on `bytes` staying alive.
Result<Graph> read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  try {
    Parser parser(bytes, limits);
    return parser.run();
  } catch (const Failure& failure) {
    return Error{failure.what()};
  } catch (const std::bad_alloc&) {
    return Error{"out of memory while reading"};
  }
}

Result<Graph> read(std::string_view bytes, const ReadLimits& limits) {
  return read(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), limits);
}

}  // namespace engine::nrbf
