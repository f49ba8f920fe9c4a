// The writer: what it emits for each kind of record, that every kind reads back as the same graph,
// and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/same_graph.hpp"
#include "engine/nrbf/writer.hpp"

namespace {
using namespace engine::nrbf;

// For graphs that are expected to be writable. ASSERT macros need a function returning void, so a
// failure is recorded with ADD_FAILURE and the caller goes on with an empty vector.
std::vector<std::uint8_t> mustWrite(const Graph& g) {
  auto bytes = write(g);
  if (!bytes) ADD_FAILURE() << bytes.error();
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

std::size_t countOf(const std::vector<std::uint8_t>& bytes, std::string_view needle) {
  std::size_t n = 0;
  auto it = bytes.begin();
  while ((it = std::search(it, bytes.end(), needle.begin(), needle.end())) != bytes.end()) {
    ++n;
    // Moves on by one byte, not by the needle's length, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    ++it;
  }
  return n;
}

// Describes a class whose member types are known, which the final `true` states; `untypedClasses`
// below passes false. `members` and `types` must have the same length and order. The returned
// index can be used for any number of objects.
std::uint32_t typedClass(Graph& g, std::string name, std::string library, std::vector<std::string> members,
                         std::vector<MemberType> types) {
  return g.addClassInfo(ClassInfo{std::move(name), std::move(library), std::move(members), std::move(types), true});
}

// The graph is built when the test runs, from a function that takes no arguments, so each test
// owns its own copy.
struct GraphCase {
  const char* name;
  std::function<Graph()> build;
};

void PrintTo(const GraphCase& c, std::ostream* out) { *out << c.name; }

Graph primitivesGraph() {
  Graph g;
  std::vector<std::string> names;
  std::vector<MemberType> types;
  std::vector<Value> values;
  // Values picked to expose a wrong width or sign: 3000000000 is above the Int32 maximum and 1 <<
  // 63 above the Int64 maximum, so both would turn negative if treated as signed. The check mark
  // takes three bytes in UTF-8, and -1.5 and 0.25 are exact in binary.
  const Value samples[] = {Value::boolean(true), Value::byte(7), Value::character(u'✓'), Value::float64(-1.5),
                           Value::int16(-9), Value::int32(1 << 30), Value::int64(-(1ll << 50)), Value::sbyte(-1),
                           Value::single(0.25f), Value::timeSpan({-77}), Value::dateTime({12345, DateTimeKind::Utc}),
                           Value::uint16(9), Value::uint32(3000000000u), Value::uint64(1ull << 63)};
  for (const Value& v : samples) {
    // Named by the current count, giving m0 to m13. The three vectors grow together, because an
    // object's values are matched to its members by position.
    names.push_back("m" + std::to_string(names.size()));
    types.push_back(MemberType::ofPrimitive(v.type()));
    values.push_back(v);
  }
  names.push_back("dec");
  types.push_back(MemberType::ofPrimitive(PrimitiveType::Decimal));
  // The largest value a .NET decimal can hold, 2^96 - 1. It is made through the graph, unlike the
  // samples above, and so cannot stand in that array.
  values.push_back(g.decimal("79228162514264337593543950335"));
  names.push_back("boxed");
  // Declared as object but holding an integer, so the type has to be stored with the value instead
  // of coming from the class.
  types.push_back(MemberType::object());
  values.push_back(Value::int32(5));
  g.setRoot(g.addClass(typedClass(g, "P", "Lib", names, types), values));
  return g;
}

Graph sharedStringsAndClassReuse() {
  Graph g;
  // `next` is declared with the class itself, so the class name also turns up among its own member
  // types; a later test counts on that.
  const std::uint32_t info = typedClass(g, "Item", "Lib", {"name", "next"}, {MemberType::string(), MemberType::classIn("Item", "Lib")});
  const std::uint32_t text = g.addString("same");
  // Objects are built from the end of the chain, since a reference needs a node that already
  // exists. `last` and `mid` use the same string node.
  const std::uint32_t last = g.addClass(info, std::vector<Value>{Value::reference(text), Value::null()});
  const std::uint32_t mid = g.addClass(info, std::vector<Value>{Value::reference(text), Value::reference(last)});
  const std::uint32_t root = g.addClass(info, std::vector<Value>{Value::reference(g.addString("other")), Value::reference(mid)});
  // The cycle can be closed only now: `last` was made before `root` existed and had null in this
  // place.
  g.values(last)[1] = Value::reference(root);  // a cycle back to the root
  g.setRoot(root);
  return g;
}

Graph untypedClasses() {
  Graph g;
  // No member types are given, which goes with the final `false`. What a member holds must then be
  // told by the value itself, such as the UInt16 in `inner`.
  const std::uint32_t sys = g.addClassInfo(ClassInfo{"Sys", {}, {"a", "b"}, {}, false});
  const std::uint32_t game = g.addClassInfo(ClassInfo{"Game", "Lib", {"x"}, {}, false});
  const std::uint32_t inner = g.addClass(game, std::vector<Value>{Value::uint16(3)});
  g.setRoot(g.addClass(sys, std::vector<Value>{Value::reference(inner), Value::reference(g.addString("s"))}));
  return g;
}

Graph everyArray() {
  Graph g;
  const std::uint32_t ints = g.addArray(ArrayForm::SinglePrimitive, g.addType(MemberType::ofPrimitive(PrimitiveType::Int32)), 3);
  // Only the middle element is set; the other two stay as `addArray` left them.
  g.values(ints)[1] = Value::int32(-4);
  const std::uint32_t decimals = g.addArray(ArrayForm::SinglePrimitive, g.addType(MemberType::ofPrimitive(PrimitiveType::Decimal)), 1);
  g.values(decimals)[0] = g.decimal("0.001");
  const std::uint32_t strings = g.addArray(ArrayForm::SingleString, g.addType(MemberType::string()), 4);
  g.values(strings)[0] = Value::reference(g.addString("a"));
  // Elements 0 and 3 refer to one string node, with two untouched slots between them.
  g.values(strings)[3] = g.values(strings)[0];
  // An array of arrays: its element type is "array of Int32", and the first of its two slots
  // refers to `ints`.
  const std::uint32_t jagged = g.addArray(ArrayForm::Binary, g.addType(MemberType::primitiveArray(PrimitiveType::Int32)),
                                          BinaryArrayType::Jagged, std::vector<std::int32_t>{2});
  g.values(jagged)[0] = Value::reference(ints);
  const std::int32_t dims[] = {2, 2};
  const std::uint32_t rect = g.addArray(ArrayForm::Binary, g.addType(MemberType::ofPrimitive(PrimitiveType::Byte)),
                                        BinaryArrayType::Rectangular, dims);
  // A rectangular array keeps its values in one flat run: 2 * 2 dimensions make 4 values, 0 to 3.
  for (int i = 0; i < 4; ++i) g.values(rect)[static_cast<std::size_t>(i)] = Value::byte(static_cast<std::uint8_t>(i));
  const std::uint32_t e = typedClass(g, "E", "Lib", {"value__"}, {MemberType::ofPrimitive(PrimitiveType::Int32)});
  const std::uint32_t enums = g.addArray(ArrayForm::Binary, g.addType(MemberType::classIn("E", "Lib")), 2);
  // The final `true` marks the object as a value type, which is what an enum is in .NET.
  g.values(enums)[0] = Value::reference(g.addClass(e, std::vector<Value>{Value::int32(1)}, true));
  g.values(enums)[1] = Value::reference(g.addClass(e, std::vector<Value>{Value::int32(2)}, true));
  const std::uint32_t objects = g.addArray(ArrayForm::SingleObject, g.addType(MemberType::object()), 1000);
  const Value parts[] = {Value::reference(ints), Value::reference(decimals), Value::reference(strings), Value::reference(jagged),
                         Value::reference(rect), Value::reference(enums), Value::character(u'x')};
  // Puts the seven parts at 0, 100 and so on up to 600. That leaves gaps of 99 empty slots, which
  // fit a one-byte null count, and 399 at the end, which need the four-byte form.
  for (std::size_t i = 0; i < std::size(parts); ++i) g.values(objects)[i * 100] = parts[i];
  // The object array refers to all the others, directly or through `jagged`, so each of them is
  // reached from the root.
  g.setRoot(objects);
  return g;
}

// The top object of a file need not be a class or an array.
Graph stringRoot() {
  Graph g;
  g.setRoot(g.addString("root text"));
  return g;
}

class NrbfWriterRoundTrip : public testing::TestWithParam<GraphCase> {};

TEST_P(NrbfWriterRoundTrip, ReadsBackAsTheSameGraph) {
  const Graph original = GetParam().build();
  const auto bytes = mustWrite(original);
  auto back = read(std::span<const std::uint8_t>(bytes));
  ASSERT_TRUE(back) << back.error();
  std::string difference;
  // Compares structure and values rather than node numbers, since the reader may number nodes in
  // another order than the builder did.
  EXPECT_TRUE(sameGraph(original, *back, &difference)) << difference;
  // And writing what was read gives the same bytes again.
  EXPECT_EQ(mustWrite(*back), bytes);
}

// The last argument turns the case name into the test's name, so names may hold only letters,
// digits and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(EveryRecordKind, NrbfWriterRoundTrip,
                         testing::Values(GraphCase{"Primitives", primitivesGraph},
                                         GraphCase{"SharedStringsAndClassReuse", sharedStringsAndClassReuse},
                                         GraphCase{"UntypedClasses", untypedClasses}, GraphCase{"EveryArray", everyArray},
                                         GraphCase{"StringRoot", stringRoot}),
                         [](const testing::TestParamInfo<GraphCase>& param) { return std::string(param.param.name); });

TEST(NrbfWriter, WritesEachStringAndEachClassMetadataOnce) {
  // Three objects of one class, two of them sharing a string: enough for a repeated string or
  // class description to show up as a higher count.
  const auto bytes = mustWrite(sharedStringsAndClassReuse());
  EXPECT_EQ(countOf(bytes, "same"), 1u);
  EXPECT_EQ(countOf(bytes, "Item"), 2u) << "the class name and its own member type, in the first record only";
  EXPECT_EQ(countOf(bytes, "Lib"), 1u) << "one library record";
  EXPECT_EQ(countOf(bytes, "next"), 1u) << "member names once: later objects use ClassWithId";
}

TEST(NrbfWriter, CompressesRunsOfNulls) {
  struct Run {
    std::uint32_t nulls;
    std::vector<std::uint8_t> expected;  // the records after the array head
  };
  // A single null is one byte, 0x0A. Longer runs are 0x0D with a one-byte count up to 255. 256 no
  // longer fits, so it takes 0x0E and a four-byte count, lowest byte first: 00 01 00 00.
  const Run runs[] = {{1, {0x0A}}, {5, {0x0D, 5}}, {255, {0x0D, 255}}, {256, {0x0E, 0x00, 0x01, 0x00, 0x00}}};
  for (const Run& run : runs) {
    Graph g;
    // The elements are never set, so the whole array is one run of nulls.
    g.setRoot(g.addArray(ArrayForm::SingleObject, g.addType(MemberType::object()), run.nulls));
    const auto bytes = mustWrite(g);
    // header (17) + ArraySingleObject head (9) + runs + MessageEnd
    ASSERT_EQ(bytes.size(), 17 + 9 + run.expected.size() + 1) << run.nulls;
    // The runs start at 17 + 9 = 26. The size was asserted first, so the comparison cannot go past
    // the end; for 5 nulls it is 17 + 9 + 2 + 1 = 29 bytes.
    EXPECT_TRUE(std::equal(run.expected.begin(), run.expected.end(), bytes.begin() + 26)) << run.nulls;
  }
}

TEST(NrbfWriter, WritesValueTypesInPlaceAndOtherObjectsAfterTheirReferrer) {
  Graph g;
  const std::uint32_t e = typedClass(g, "E", "Lib", {"value__"}, {MemberType::ofPrimitive(PrimitiveType::Int32)});
  const std::uint32_t c = typedClass(g, "C", "Lib", {"kind", "child"}, {MemberType::classIn("E", "Lib"), MemberType::classIn("C", "Lib")});
  // Child and enum are created before the root on purpose: the order found in the file must come
  // from the writer, not from the order of creation.
  const std::uint32_t child = g.addClass(c, std::vector<Value>{Value::null(), Value::null()});
  const std::uint32_t kind = g.addClass(e, std::vector<Value>{Value::int32(3)}, true);
  g.setRoot(g.addClass(c, std::vector<Value>{Value::reference(kind), Value::reference(child)}));
  const auto bytes = mustWrite(g);
  auto back = read(std::span<const std::uint8_t>(bytes));
  ASSERT_TRUE(back) << back.error();
  // Root first, the enum inside it (a negative id, as .NET gives value types), the child after.
  EXPECT_EQ(back->classInfo(back->root()).name, "C");
  const Value kindBack = back->member(back->root(), "kind");
  // The mark as a value type has to survive reading, although the member only holds a reference to
  // a node.
  EXPECT_TRUE(back->node(kindBack.node()).valueType);
  // The literal is split because E is a hex digit and "\x01E" would be read as one escape. The
  // length 6 is given since the text contains zero bytes, where a plain C string would end.
  const std::string_view enumHead("\x01" "E\x01\x00\x00\x00", 6);  // name "E", one member
  const auto at = std::search(bytes.begin(), bytes.end(), enumHead.begin(), enumHead.end());
  ASSERT_NE(at, bytes.end());
  std::int32_t enumId = 0;
  // The object id is the four bytes just before the name's length byte. They are copied out
  // because that position need not be aligned for a 32-bit integer.
  std::memcpy(&enumId, &*(at - 4), 4);
  EXPECT_LT(enumId, 0);
  // The search begins at the enum's name, so the root's own record before it cannot match.
  const auto childRecord = std::find(at, bytes.end(), static_cast<std::uint8_t>(RecordType::ClassWithId));
  EXPECT_NE(childRecord, bytes.end()) << "the child follows the enum, by reference, with the root's metadata";
}

// `error` is only a part of the expected message, so the wording around it may change.
struct BadGraph {
  const char* name;
  std::function<Graph()> build;
  const char* error;
};

void PrintTo(const BadGraph& c, std::ostream* out) { *out << c.name; }

class NrbfWriterRefuses : public testing::TestWithParam<BadGraph> {};

TEST_P(NrbfWriterRefuses, WithAClearError) {
  // The graph itself can be built without complaint; the fault is found when it is written.
  auto bytes = write(GetParam().build());
  ASSERT_FALSE(bytes);
  EXPECT_NE(bytes.error().find(GetParam().error), std::string::npos) << bytes.error();
}

// Each graph has a single fault, so the expected message can have only one cause.
INSTANTIATE_TEST_SUITE_P(
    BadGraphs, NrbfWriterRefuses,
    testing::Values(BadGraph{"NoRoot", [] { return Graph{}; }, "no root"},
                    BadGraph{"NullInAnInt32Member",
                             [] {
                               Graph g;
                               const auto cls = typedClass(g, "C", "L", {"n"}, {MemberType::ofPrimitive(PrimitiveType::Int32)});
                               // A blank object has null in its members, and an Int32 cannot be
                               // null.
                               g.setRoot(g.addBlankClass(cls));
                               return g;
                             },
                             "member n of C is declared Int32"},
                    BadGraph{"PrimitiveInAStringMember",
                             [] {
                               Graph g;
                               const auto cls = typedClass(g, "C", "L", {"s"}, {MemberType::string()});
                               g.setRoot(g.addClass(cls, std::vector<Value>{Value::int32(1)}));
                               return g;
                             },
                             "member s of C holds a primitive"},
                    BadGraph{"DecimalThatIsNoNumber",
                             [] {
                               Graph g;
                               const auto cls = typedClass(g, "C", "L", {"d"}, {MemberType::ofPrimitive(PrimitiveType::Decimal)});
                               // The text is accepted when the value is made and refused on
                               // writing: exponent notation is not allowed, although 1e5 is a
                               // number elsewhere.
                               g.setRoot(g.addClass(cls, std::vector<Value>{g.decimal("1e5")}));
                               return g;
                             },
                             "not a number"},
                    BadGraph{"LoneSurrogateChar",
                             [] {
                               Graph g;
                               const auto a = g.addArray(ArrayForm::SinglePrimitive, g.addType(MemberType::ofPrimitive(PrimitiveType::Char)), 1);
                               g.values(a)[0] = Value::character(u'\xD800');
                               g.setRoot(a);
                               return g;
                             },
                             "surrogate"},
                    BadGraph{"WrongTypeInAPrimitiveArray",
                             [] {
                               Graph g;
                               const auto a = g.addArray(ArrayForm::SinglePrimitive, g.addType(MemberType::ofPrimitive(PrimitiveType::Int32)), 1);
                               // The number 1 would fit an Int32, but the element's type must
                               // match exactly; the writer does not convert.
                               g.values(a)[0] = Value::int64(1);
                               g.setRoot(a);
                               return g;
                             },
                             "another type"}),
    [](const testing::TestParamInfo<BadGraph>& param) { return std::string(param.param.name); });

}  // namespace
