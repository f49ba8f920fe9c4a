// Every record kind of the format, read from streams built byte by byte.
#include <gtest/gtest.h>

#include <functional>

#include "engine/nrbf/reader.hpp"
#include "tests/engine/nrbf/stream_builder.hpp"

namespace {
using namespace engine::nrbf;
using nrbf_test::StreamBuilder;
using RT = RecordType;

// ADD_FAILURE marks the test as failed without leaving the function, which ASSERT macros cannot do
// here because they need a void return. The caller then gets an empty Graph and runs on, so later
// checks may fail as well; the first message holds the reader's error.
Graph mustRead(const StreamBuilder& s) {
  auto graph = read(std::span<const std::uint8_t>(s.bytes));
  if (!graph) ADD_FAILURE() << graph.error();
  return graph ? std::move(*graph) : Graph{};
}

// A class with one member of each primitive type, typed, in the game library.
TEST(NrbfReader, TypedClassWithEveryPrimitive) {
  StreamBuilder s;
  s.header().library(2, "Lib");
  // The fifteen names, the kinds below and the values written after them must stay in the same
  // order, because the stream ties them together by position alone.
  s.classHead(RT::ClassWithMembersAndTypes, 1, "P",
              {"b", "u8", "ch", "dec", "d", "i16", "i32", "i64", "s8", "f", "span", "date", "u16", "u32", "u64"});
  const PrimitiveType kinds[] = {PrimitiveType::Boolean, PrimitiveType::Byte, PrimitiveType::Char, PrimitiveType::Decimal,
                                 PrimitiveType::Double, PrimitiveType::Int16, PrimitiveType::Int32, PrimitiveType::Int64,
                                 PrimitiveType::SByte, PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
                                 PrimitiveType::UInt16, PrimitiveType::UInt32, PrimitiveType::UInt64};
  // Two loops, not one: the format lists the binary type of every member first and the extra type
  // information of every member after that.
  for (std::size_t i = 0; i < std::size(kinds); ++i) s.binary(BinaryType::Primitive);
  for (PrimitiveType k : kinds) s.primitive(k);
  // The library id closes the class metadata and points at the library record written above; the
  // member values start right after it.
  s.i32(2);
  // A Char is stored as UTF-8, here the three bytes E2 9C 93 for U+2713, and a Decimal as
  // length-prefixed text. Typed primitive members have no record byte in front of them.
  s.u8(1).u8(200).u8(0xE2).u8(0x9C).u8(0x93).text("-12.5").raw(2.5).raw<std::int16_t>(-2).i32(-3).raw<std::int64_t>(-4);
  // The width written follows from the argument's type, so the f suffix matters: 1.5 without it
  // would put eight bytes where a Single takes four.
  s.raw<std::int8_t>(-5).raw(1.5f).raw<std::int64_t>(-6).raw<std::uint64_t>(DateTime{99, DateTimeKind::Local}.bits());
  // These values lie above the signed maximum of their width, for example 65000 against 32767, so
  // a signed reading would come out negative and fail the checks below.
  s.raw<std::uint16_t>(65000).raw<std::uint32_t>(4000000000u).raw<std::uint64_t>(~0ull).end();
  const Graph g = mustRead(s);
  // The stream holds a library record too, but only the object counts as a node.
  ASSERT_EQ(g.nodeCount(), 1u);
  EXPECT_EQ(g.classInfo(g.root()).name, "P");
  EXPECT_EQ(g.classInfo(g.root()).library, "Lib");
  const auto v = g.values(g.root());
  EXPECT_TRUE(v[0].asBool());
  // Byte values come back through the unsigned accessor; 200 taken as a signed byte would be -56.
  EXPECT_EQ(v[1].asUInt64(), 200u);
  EXPECT_EQ(v[2].asChar(), u'✓');
  EXPECT_EQ(g.decimalText(v[3]), "-12.5");
  EXPECT_EQ(v[4].asDouble(), 2.5);
  EXPECT_EQ(v[5].asInt64(), -2);
  EXPECT_EQ(v[6].asInt64(), -3);
  EXPECT_EQ(v[7].asInt64(), -4);
  EXPECT_EQ(v[8].asInt64(), -5);
  EXPECT_EQ(v[9].asSingle(), 1.5f);
  EXPECT_EQ(v[10].asTimeSpan().ticks, -6);
  EXPECT_EQ(v[11].asDateTime(), (DateTime{99, DateTimeKind::Local}));
  EXPECT_EQ(v[12].asUInt64(), 65000u);
  EXPECT_EQ(v[13].asUInt64(), 4000000000u);
  EXPECT_EQ(v[14].asUInt64(), ~0ull);
}

// Untyped class records carry every value as a record of its own.
TEST(NrbfReader, UntypedClassesAndMetadataReuse) {
  StreamBuilder s;
  s.header().library(3, "Lib");
  // A system class has no library id, so its member values follow the names directly.
  s.classHead(RT::SystemClassWithMembers, 1, "Sys", {"a", "b", "c"});
  // One record per member: the boxed 7, a new string with id 5, and a reference to object 2, which
  // the stream has not defined yet.
  s.record(RT::MemberPrimitiveTyped).primitive(PrimitiveType::Int32).i32(7).string(5, "shared").reference(2);
  // The trailing 3 is the library id that this record kind needs after its member names.
  s.classHead(RT::ClassWithMembers, 2, "Game", {"x"}).i32(3);
  s.reference(5);
  // Object 4 borrows the class name and member list of object 2, so the record has just the two
  // ids and then one value for "x".
  s.record(RT::ClassWithId).i32(4).i32(2).null();
  s.end();
  const Graph g = mustRead(s);
  const auto root = g.values(g.root());
  EXPECT_FALSE(g.classInfo(g.root()).typed);
  EXPECT_TRUE(g.classInfo(g.root()).isSystem());
  EXPECT_EQ(root[0], Value::int32(7));
  EXPECT_EQ(g.string(root[1].node()), "shared");
  // node() gives an index into the graph, not the object id from the stream.
  const std::uint32_t game = root[2].node();
  EXPECT_EQ(g.classInfo(game).library, "Lib");
  EXPECT_EQ(g.values(game)[0], root[1]) << "the string is shared by reference";
  // The ClassWithId object takes its metadata from object 2.
  ASSERT_EQ(g.nodeCount(), 4u);
  // Index 3 is the last of the four nodes and belongs to the object written with id 4. Equal meta
  // values show that both objects use one metadata entry.
  EXPECT_EQ(g.node(3).meta, g.node(game).meta);
  EXPECT_TRUE(g.values(3)[0].isNull());
}

TEST(NrbfReader, ForwardReferencesResolveAfterTheirObject) {
  StreamBuilder s;
  s.header().library(2, "Lib");
  s.classHead(RT::ClassWithMembersAndTypes, 1, "Node", {"next", "name"}).binary(BinaryType::Class).binary(BinaryType::String);
  // "Node" and the first 2 are the extra information for the Class member "next", its type name
  // and library id. The String member adds none, and the second 2 is the library of the class
  // itself.
  s.text("Node").i32(2).i32(2);
  // Object 3 does not exist at this point, so the reader has to keep the reference open until the
  // record below supplies it.
  s.reference(3).string(4, "first");
  s.record(RT::ClassWithId).i32(3).i32(1).reference(1).reference(4);  // back to the root: a cycle
  s.end();
  const Graph g = mustRead(s);
  const Value next = g.member(g.root(), "next");
  // An assertion, because next.node() below makes sense only once the reference has been resolved
  // to a class object.
  ASSERT_TRUE(g.isClass(next));
  EXPECT_EQ(g.member(next.node(), "next"), Value::reference(g.root()));
  EXPECT_EQ(g.string(g.member(next.node(), "name").node()), "first");
}

// One array layout: body writes the stream between header and end, and check inspects the graph
// read from it.
struct ArrayCase {
  // Becomes the test name suffix, so it must be unique in the suite and keep to letters, digits
  // and underscores as GoogleTest requires.
  const char* name;
  std::function<void(StreamBuilder&)> body;  // the array record, id 1
  std::function<void(const Graph&)> check;
};

class NrbfReaderArrays : public testing::TestWithParam<ArrayCase> {};

// The header names id 1 as root, so each body must give its outer array that id. An assertion that
// fails inside check leaves just that lambda, which is the last step anyway.
TEST_P(NrbfReaderArrays, Reads) {
  StreamBuilder s;
  s.header();
  GetParam().body(s);
  s.end();
  const Graph g = mustRead(s);
  ASSERT_EQ(g.node(g.root()).kind, NodeKind::Array);
  GetParam().check(g);
}

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ArrayCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(
    EveryArrayRecord, NrbfReaderArrays,
    testing::Values(
        ArrayCase{"SinglePrimitiveChars",
                  [](StreamBuilder& s) {
                    // The length 3 counts characters, not bytes: the elements take one, two and
                    // three bytes, six in all.
                    s.record(RT::ArraySinglePrimitive).i32(1).i32(3).primitive(PrimitiveType::Char).u8('a').u8(0xC3).u8(0xA9);
                    s.u8(0xE4).u8(0xB8).u8(0xAD);
                  },
                  [](const Graph& g) {
                    const auto v = g.values(g.root());
                    ASSERT_EQ(v.size(), 3u);
                    EXPECT_EQ(v[0].asChar(), u'a');
                    EXPECT_EQ(v[1].asChar(), u'é');
                    EXPECT_EQ(v[2].asChar(), u'中');
                    EXPECT_EQ(g.node(g.root()).form, ArrayForm::SinglePrimitive);
                  }},
        ArrayCase{"SingleObjectWithNullRuns",
                  [](StreamBuilder& s) {
                    s.record(RT::ArraySingleObject).i32(1).i32(300);
                    s.record(RT::MemberPrimitiveTyped).primitive(PrimitiveType::Double).raw(0.5);
                    // The runs fill the array exactly: 1 double, 3 nulls, 1 string, 294 nulls and
                    // 1 reference make 300. The second run needs the record with a 32-bit count,
                    // since 294 does not fit in a byte.
                    s.record(RT::ObjectNullMultiple256).u8(3).string(2, "s").record(RT::ObjectNullMultiple).i32(294).reference(2);
                  },
                  [](const Graph& g) {
                    const auto v = g.values(g.root());
                    ASSERT_EQ(v.size(), 300u);
                    EXPECT_EQ(v[0], Value::float64(0.5));
                    // Indexes 1 and 3 are the two ends of the short run; index 4 must then be the
                    // string, which shows that the run was expanded to the right length.
                    EXPECT_TRUE(v[1].isNull() && v[3].isNull());
                    EXPECT_EQ(g.string(v[4].node()), "s");
                    EXPECT_TRUE(v[298].isNull());
                    EXPECT_EQ(v[299], v[4]);
                  }},
        ArrayCase{"SingleString",
                  [](StreamBuilder& s) { s.record(RT::ArraySingleString).i32(1).i32(3).string(2, "x").null().reference(2); },
                  [](const Graph& g) {
                    const auto v = g.values(g.root());
                    EXPECT_EQ(g.string(v[0].node()), "x");
                    EXPECT_TRUE(v[1].isNull());
                    EXPECT_EQ(v[2], v[0]);
                    EXPECT_EQ(g.node(g.root()).form, ArrayForm::SingleString);
                  }},
        ArrayCase{"BinarySingleOfClassesWithInlineStructs",
                  [](StreamBuilder& s) {
                    s.library(2, "Lib");
                    // After the id come the array kind 0, rank 1 and length 2, then the element
                    // type: a class named "E" from library 2.
                    s.record(RT::BinaryArray).i32(1).u8(0).i32(1).i32(2).binary(BinaryType::Class).text("E").i32(2);
                    // The struct stands in the element's place instead of being referenced. Its
                    // negative id follows the format's convention for value types, and the
                    // valueType check below depends on this form.
                    s.classHead(RT::ClassWithMembersAndTypes, -3, "E", {"value__"}).binary(BinaryType::Primitive);
                    s.primitive(PrimitiveType::Int32).i32(2).i32(5);
                    s.library(7, "Other");  // a library may also stand right before the record that needs it
                    s.record(RT::ClassWithId).i32(-4).i32(-3).i32(6);
                  },
                  [](const Graph& g) {
                    const auto v = g.values(g.root());
                    // The element type carries the resolved library name, not the numeric id 2
                    // from the stream.
                    EXPECT_EQ(g.elementType(g.root()), MemberType::classIn("E", "Lib"));
                    ASSERT_TRUE(g.isClass(v[0]) && g.isClass(v[1]));
                    EXPECT_TRUE(g.node(v[0].node()).valueType);
                    EXPECT_EQ(g.member(v[0].node(), "value__"), Value::int32(5));
                    EXPECT_EQ(g.member(v[1].node(), "value__"), Value::int32(6));
                  }},
        ArrayCase{"BinaryJagged",
                  [](StreamBuilder& s) {
                    s.record(RT::BinaryArray).i32(1).u8(1).i32(1).i32(2).binary(BinaryType::PrimitiveArray).primitive(PrimitiveType::Int32);
                    // Both elements are written before the inner array, so the first is a forward
                    // reference to the record that follows.
                    s.reference(2).null();
                    s.record(RT::ArraySinglePrimitive).i32(2).i32(1).primitive(PrimitiveType::Int32).i32(42);
                  },
                  [](const Graph& g) {
                    const auto v = g.values(g.root());
                    EXPECT_EQ(g.node(g.root()).arrayType, BinaryArrayType::Jagged);
                    ASSERT_TRUE(g.isArray(v[0]));
                    EXPECT_EQ(g.values(v[0].node())[0], Value::int32(42));
                    EXPECT_TRUE(v[1].isNull());
                  }},
        ArrayCase{"BinaryRectangularPrimitives",
                  [](StreamBuilder& s) {
                    // Array kind 2 with rank 2 is followed by one length per dimension, 2 and 3,
                    // which calls for 2 * 3 = 6 elements.
                    s.record(RT::BinaryArray).i32(1).u8(2).i32(2).i32(2).i32(3).binary(BinaryType::Primitive).primitive(PrimitiveType::Int16);
                    for (std::int16_t i = 0; i < 6; ++i) s.raw(i);
                  },
                  [](const Graph& g) {
                    const auto lengths = g.lengths(g.root());
                    ASSERT_EQ(lengths.size(), 2u);
                    EXPECT_EQ(lengths[1], 3);
                    // Values are one flat sequence whatever the rank; with the last index running
                    // fastest, element [1][2] sits at 1 * 3 + 2 = 5.
                    EXPECT_EQ(g.values(g.root())[5], Value::int16(5));
                  }}),
    [](const testing::TestParamInfo<ArrayCase>& param) { return std::string(param.param.name); });

}  // namespace
