/*
 * Turns a graph into message bytes in one pass over a growing buffer. The root is written first;
 * classes and arrays it refers to get an id and join a queue, which is drained until no object is
 * left, while strings and shallow value types are written where they are first met. Tables indexed
 * by node and by class remember which ids were given and what has been written, so later uses
 * become back references. Library records must come out before the record that names them, so they
 * are emitted ahead of each class or array header. Problems are thrown as Failure and become an
 * Error at the entry point.
 */
#include "engine/nrbf/writer.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::nrbf {
namespace {

// Value types nested deeper than this are written by reference instead of in place, which keeps the
// writer's recursion bounded whatever graph it is given.
constexpr int kInlineDepth = 64;

class Emitter {
 public:
  explicit Emitter(const Graph& graph)
      : graph_(graph), ids_(graph.nodeCount(), 0), written_(graph.nodeCount(), 0), classIds_(graph.classInfoCount(), 0) {
    // A starting guess of six bytes per value, to avoid most regrowth; used_ tracks the real
    // length, and room enlarges the buffer if the guess is too low.
    out_.resize(256 + graph.valueCount() * 6);
  }

  std::vector<std::uint8_t> run() {
    const std::uint32_t root = graph_.root();
    if (root == Graph::kNoNode || root >= graph_.nodeCount()) throw Failure("the graph has no root object");
    // The stream header: record type, root id, header id -1, then format version 1.0. Taking the
    // root's id here makes it the first one handed out.
    byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    i32(idOf(root));
    i32(-1);
    i32(1);
    i32(0);
    writeNode(root, 0);
    // Writing a node can append more nodes, so the end is checked again each time. Queued nodes
    // start at depth 0, which gives each a fresh allowance for nesting in place.
    while (head_ < queue_.size()) {
      const std::uint32_t next = queue_[head_++];
      if (!written_[next]) writeNode(next, 0);
    }
    byte(static_cast<std::uint8_t>(RecordType::MessageEnd));
    out_.resize(used_);
    // The buffer is moved out, so an Emitter serves for one run only.
    return std::move(out_);
  }

 private:
  // The output grows in large steps and is cut to its used size at the end.
  std::uint8_t* room(std::size_t n) {
    // Growing may move the buffer, so the returned pointer is good only until the next call.
    if (used_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + n));
    std::uint8_t* at = out_.data() + used_;
    used_ += n;
    return at;
  }
  void byte(std::uint8_t b) { *room(1) = b; }
  void record(RecordType type) { byte(static_cast<std::uint8_t>(type)); }

  template <class T>
  void fixed(T v) {
    // Bytes go out in host order, so the format's little-endian layout relies on a little-endian
    // host.
    std::memcpy(room(sizeof(T)), &v, sizeof(T));
  }
  void i32(std::int32_t v) { fixed(v); }

  void lengthPrefixed(std::string_view text) {
    // The length goes out in groups of seven bits, lowest first, with the top bit set on all but
    // the last byte: 300 becomes AC 02. The limit keeps the prefix within five bytes.
    if (text.size() > 0x7FFFFFFFu) throw Failure("string longer than 2 GiB");
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    if (!text.empty()) std::memcpy(room(text.size()), text.data(), text.size());
  }

  // Objects and libraries draw on the same counter, so their ids cannot collide. It starts at 1
  // because 0 means "no id yet" in the tables.
  std::int32_t newId() {
    if (nextId_ == 0x7FFFFFFF) throw Failure("too many objects");
    return nextId_++;
  }

  // Assigns the id on first use and repeats it afterwards. Value types take the negated number: if
  // the counter stands at 5, a struct gets -5 and the next object 6.
  std::int32_t idOf(std::uint32_t node) {
    if (ids_[node] == 0) ids_[node] = graph_.node(node).valueType ? -newId() : newId();
    return ids_[node];
  }

  // The first call for a name writes a whole BinaryLibrary record, so it must not happen in the
  // middle of another record. Later calls only return the id.
  std::int32_t libraryId(const std::string& name) {
    const auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    const std::int32_t id = newId();
    libraries_.emplace(name, id);
    record(RecordType::BinaryLibrary);
    i32(id);
    lengthPrefixed(name);
    return id;
  }

  void ensureLibrary(const MemberType& type) {
    if (type.binary == BinaryType::Class) libraryId(type.library);
  }

  void writeNode(std::uint32_t node, int depth) {
    // Marked before the contents are written, so a cycle leading back here finds it written and
    // emits a reference instead of recursing.
    written_[node] = 1;
    switch (graph_.node(node).kind) {
      case NodeKind::String:
        record(RecordType::BinaryObjectString);
        i32(idOf(node));
        lengthPrefixed(graph_.string(node));
        return;
      case NodeKind::Class:
        writeClass(node, depth);
        return;
      case NodeKind::Array:
        writeArray(node, depth);
        return;
    }
  }

  void writeClass(std::uint32_t node, int depth) {
    const Node& n = graph_.node(node);
    const ClassInfo& info = graph_.classInfoAt(n.meta);
    // The member loop below indexes memberTypes by position, so the two lists must match in
    // length.
    if (info.typed && info.memberTypes.size() != info.memberNames.size()) {
      throw Failure("class " + info.name + " has " + std::to_string(info.memberNames.size()) + " members but " +
                    std::to_string(info.memberTypes.size()) + " member types");
    }
    const std::int32_t id = idOf(node);
    // ClassWithId names the object that carried the metadata, not the class itself, so classIds_
    // holds that first object's id.
    if (classIds_[n.meta] != 0) {
      record(RecordType::ClassWithId);
      i32(id);
      i32(classIds_[n.meta]);
    } else {
      writeClassMetadata(info, id);
      // Stored before the members are written, so a value of the same class nested among them can
      // already refer back to it.
      classIds_[n.meta] = id;
    }
    const std::span<const Value> values = graph_.values(node);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Without declared types a reader cannot know what follows, so each value, primitives
      // included, goes out as a self-describing record.
      if (!info.typed) {
        slotValue(values[i], depth);
        continue;
      }
      const MemberType& type = info.memberTypes[i];
      // A declared primitive is written as bare bytes with no record type, so only a value of
      // exactly that type can be read back correctly.
      if (type.binary == BinaryType::Primitive) {
        if (!values[i].isPrimitive() || values[i].type() != type.primitive) {
          throw Failure("member " + info.memberNames[i] + " of " + info.name + " is declared " +
                        std::string(primitiveName(type.primitive)) + " but holds another value");
        }
        rawPrimitive(values[i]);
      } else {
        // Only an Object slot may hold a boxed primitive, which slotValue writes with its type in
        // front.
        if (values[i].isPrimitive() && type.binary != BinaryType::Object) {
          throw Failure("member " + info.memberNames[i] + " of " + info.name + " holds a primitive but is not declared as one");
        }
        slotValue(values[i], depth);
      }
    }
  }

  void writeClassMetadata(const ClassInfo& info, std::int32_t id) {
    std::int32_t library = 0;
    // All libraries used by the class and its members are written now, before the class record
    // opens.
    if (!info.isSystem()) library = libraryId(info.library);
    if (info.typed) {
      for (const MemberType& type : info.memberTypes) ensureLibrary(type);
    }
    if (info.typed) {
      record(info.isSystem() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    } else {
      record(info.isSystem() ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
    }
    i32(id);
    lengthPrefixed(info.name);
    i32(static_cast<std::int32_t>(info.memberNames.size()));
    for (const std::string& name : info.memberNames) lengthPrefixed(name);
    if (info.typed) {
      // The format wants all the kind bytes together first, then the extra details of those
      // members that have any.
      for (const MemberType& type : info.memberTypes) byte(static_cast<std::uint8_t>(type.binary));
      for (const MemberType& type : info.memberTypes) typeInfo(type);
    }
    if (!info.isSystem()) i32(library);
  }

  void typeInfo(const MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!isValuePrimitive(type.primitive)) throw Failure("invalid primitive member type");
        byte(static_cast<std::uint8_t>(type.primitive));
        return;
      case BinaryType::SystemClass:
        lengthPrefixed(type.className);
        return;
      case BinaryType::Class:
        lengthPrefixed(type.className);
        // Only looks up the id, because ensureLibrary has already written this library's record.
        i32(libraryId(type.library));
        return;
      default:
        return;
    }
  }

  void writeArray(std::uint32_t node, int depth) {
    const Node& n = graph_.node(node);
    const MemberType& element = graph_.elementType(node);
    const std::span<const std::int32_t> lengths = graph_.lengths(node);
    const std::int32_t id = idOf(node);
    const bool primitives = element.binary == BinaryType::Primitive;
    // The three compact forms store a single length and no rank, so another shape would lose
    // dimensions.
    if (n.form != ArrayForm::Binary && (lengths.size() != 1 || n.arrayType != BinaryArrayType::Single)) {
      throw Failure("a single array must have one dimension");
    }
    switch (n.form) {
      case ArrayForm::SinglePrimitive:
        if (!primitives) throw Failure("a primitive array needs a primitive element type");
        record(RecordType::ArraySinglePrimitive);
        i32(id);
        i32(lengths[0]);
        byte(static_cast<std::uint8_t>(element.primitive));
        break;
      case ArrayForm::SingleObject:
      case ArrayForm::SingleString:
        record(n.form == ArrayForm::SingleObject ? RecordType::ArraySingleObject : RecordType::ArraySingleString);
        i32(id);
        i32(lengths[0]);
        break;
      case ArrayForm::Binary:
        if (n.arrayType != BinaryArrayType::Single && n.arrayType != BinaryArrayType::Jagged &&
            n.arrayType != BinaryArrayType::Rectangular) {
          throw Failure("arrays with lower bounds are not supported");
        }
        // Has to precede the BinaryArray record, whose element type refers to the library by id.
        ensureLibrary(element);
        record(RecordType::BinaryArray);
        i32(id);
        byte(static_cast<std::uint8_t>(n.arrayType));
        i32(static_cast<std::int32_t>(lengths.size()));
        for (std::int32_t length : lengths) i32(length);
        byte(static_cast<std::uint8_t>(element.binary));
        typeInfo(element);
        break;
    }
    const std::span<const Value> values = graph_.values(node);
    // Primitive elements are packed one after another without record headers, the type having been
    // given once in the array header.
    if (primitives) {
      for (const Value& v : values) {
        if (!v.isPrimitive() || v.type() != element.primitive) throw Failure("primitive array holds a value of another type");
        rawPrimitive(v);
      }
      return;
    }
    for (std::size_t i = 0; i < values.size();) {
      if (!values[i].isNull()) {
        if (values[i].isPrimitive() && element.binary != BinaryType::Object) {
          throw Failure("an array of non-primitive elements holds a primitive");
        }
        slotValue(values[i], depth);
        ++i;
        continue;
      }
      // Consecutive nulls are folded into one record; class members get no such folding and write
      // ObjectNull one by one.
      std::size_t run = 1;
      while (i + run < values.size() && values[i + run].isNull()) ++run;
      nullRun(run);
      i += run;
    }
  }

  // Picks the shortest record: one null takes 1 byte, a run of 255 takes 2, and a run of 256 no
  // longer fits the byte count and takes 5.
  void nullRun(std::size_t run) {
    if (run == 1) {
      record(RecordType::ObjectNull);
    } else if (run < 256) {
      record(RecordType::ObjectNullMultiple256);
      byte(static_cast<std::uint8_t>(run));
    } else {
      record(RecordType::ObjectNullMultiple);
      i32(static_cast<std::int32_t>(run));
    }
  }

  // A value in a slot that holds a record: a member of Object, String or class type, an element of
  // an object or string array.
  void slotValue(const Value& v, int depth) {
    switch (v.kind()) {
      case Value::Kind::Null:
        record(RecordType::ObjectNull);
        return;
      case Value::Kind::Primitive:
        record(RecordType::MemberPrimitiveTyped);
        byte(static_cast<std::uint8_t>(v.type()));
        rawPrimitive(v);
        return;
      case Value::Kind::Reference:
        break;
    }
    const std::uint32_t target = v.node();
    // Must come before the id and written tables are indexed with the target.
    if (target >= graph_.nodeCount()) throw Failure("reference to a node outside the graph");
    if (written_[target]) {
      reference(ids_[target]);
      return;
    }
    const Node& n = graph_.node(target);
    // A value type that already has an id was referred to earlier and waits in the queue, so it is
    // not written in place here.
    if (n.kind == NodeKind::String || (n.valueType && depth < kInlineDepth && ids_[target] == 0)) {
      writeNode(target, depth + 1);
      return;
    }
    // Read before idOf assigns the id. Only the first reference queues the node; the reference
    // itself may precede the object in the stream.
    const bool fresh = ids_[target] == 0;
    const std::int32_t id = idOf(target);
    if (fresh) queue_.push_back(target);
    reference(id);
  }

  void reference(std::int32_t id) {
    record(RecordType::MemberReference);
    i32(id);
  }

  // Narrowing keeps the low bytes of the 64-bit form, which undoes the sign extension: an Int16 of
  // -2 is held as FFFFFFFFFFFFFFFE and written as FFFE.
  void rawPrimitive(const Value& v) {
    const std::uint64_t bits = v.bits();
    switch (v.type()) {
      case PrimitiveType::Boolean: byte(bits ? 1 : 0); return;
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: byte(static_cast<std::uint8_t>(bits)); return;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: fixed(static_cast<std::uint16_t>(bits)); return;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single: fixed(static_cast<std::uint32_t>(bits)); return;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan: fixed(bits); return;
      case PrimitiveType::DateTime:
        if (v.asDateTime().ticks > DateTime::kMaxTicks) throw Failure("DateTime beyond the year 9999");
        fixed(bits);
        return;
      case PrimitiveType::Char: utf8Char(v.asChar()); return;
      case PrimitiveType::Decimal: {
        const std::string_view text = graph_.decimalText(v);
        if (!isDecimalText(text)) throw Failure("Decimal value \"" + std::string(text) + "\" is not a number");
        lengthPrefixed(text);
        return;
      }
      default:
        throw Failure("invalid primitive value");
    }
  }

  // One UTF-16 unit needs at most three UTF-8 bytes: U+20AC becomes E2 82 AC. Surrogate halves
  // have no UTF-8 form of their own.
  void utf8Char(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) throw Failure("a Char cannot hold half of a surrogate pair");
    if (c < 0x80) {
      byte(static_cast<std::uint8_t>(c));
    } else if (c < 0x800) {
      byte(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
      byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else {
      byte(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
      byte(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
      byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    }
  }

  const Graph& graph_;
  std::vector<std::uint8_t> out_;
  std::size_t used_ = 0;
  std::vector<std::int32_t> ids_;
  std::vector<std::uint8_t> written_;
  // Indexed by class info; 0 means the metadata has not been written yet.
  std::vector<std::int32_t> classIds_;
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::vector<std::uint32_t> queue_;
  std::size_t head_ = 0;
  std::int32_t nextId_ = 1;
};

}  // namespace

// The Emitter is built inside the try because its constructor already allocates. On failure the
// partial output is dropped with it.
Result<std::vector<std::uint8_t>> write(const Graph& graph) {
  try {
    Emitter emitter(graph);
    return emitter.run();
  } catch (const Failure& failure) {
    return Error{failure.what()};
  } catch (const std::bad_alloc&) {
    return Error{"out of memory while writing"};
  }
}

}  // namespace engine::nrbf
