// Truncated, corrupt and hostile streams end in a clear error: no crash, no hang, no allocation
// beyond what the input could hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/same_graph.hpp"
#include "engine/nrbf/serialize.hpp"
#include "engine/nrbf/writer.hpp"
#include "tests/engine/nrbf/stream_builder.hpp"
#include "tests/engine/nrbf/support/game_records.hpp"
#include "tests/engine/nrbf/support/mono.hpp"

namespace {
using namespace engine::nrbf;
using nrbf_test::StreamBuilder;
using RT = RecordType;

// Built from the source root that the build defines, so the tests find the corpus from any working
// directory.
const std::string kCorpus = std::string(SOURCE_ROOT) + "/fuzz/nrbf/corpus";

// The graph comes back in a Result, which is false on failure and then carries the error text.
Result<Graph> readBytes(const std::vector<std::uint8_t>& bytes, const ReadLimits& limits = {}) {
  return read(std::span<const std::uint8_t>(bytes), limits);
}

// One bad stream: build appends its records to an empty StreamBuilder, and error is a part of the
// message the reader must give, not the whole of it.
struct Hostile {
  const char* name;
  std::function<void(StreamBuilder&)> build;
  const char* error;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const Hostile& c, std::ostream* out) { *out << c.name; }

class NrbfHostile : public testing::TestWithParam<Hostile> {};

TEST_P(NrbfHostile, EndsWithAClearError) {
  StreamBuilder s;
  GetParam().build(s);
  auto graph = readBytes(s.bytes);
  // Stops the test here if a graph was read, because the next line asks for an error that only a
  // failed result has.
  ASSERT_FALSE(graph) << "read a graph from a bad stream";
  EXPECT_NE(graph.error().find(GetParam().error), std::string::npos) << graph.error();
}

// A class "C" (id 1, library 2) with one Object member whose value follows.
StreamBuilder& objectHolder(StreamBuilder& s) {
  // Stops right after the library id that closes the class head, so the next record a caller
  // appends is read as the value of member o.
  s.header().library(2, "Lib");
  return s.classHead(RT::ClassWithMembersAndTypes, 1, "C", {"o"}).binary(BinaryType::Object).i32(2);
}

// Each case breaks one rule and names the message for it, so a stream refused for some other
// reason fails the test. String lengths are stored seven bits to a byte, low bits first: FF FF FF
// FF 07 gives 28 one bits plus 7 << 28, which is 2147483647, the largest length allowed, while a
// last byte of 7F needs 35 bits and is refused as a length before any text is looked for.
INSTANTIATE_TEST_SUITE_P(
    Streams, NrbfHostile,
    testing::Values(
        Hostile{"Empty", [](StreamBuilder&) {}, "empty stream"},
        Hostile{"NoHeader", [](StreamBuilder& s) { s.string(1, "x").end(); }, "not an MS-NRBF stream"},
        Hostile{"OtherVersion", [](StreamBuilder& s) { s.record(RT::SerializedStreamHeader).i32(1).i32(-1).i32(2).i32(0); }, "version 2.0"},
        Hostile{"NoMessageEnd", [](StreamBuilder& s) { s.header().string(1, "x"); }, "unexpected end of data"},
        Hostile{"HugeStringLength", [](StreamBuilder& s) { s.header().record(RT::BinaryObjectString).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07); },
                "bytes needed"},
        Hostile{"StringLengthPast31Bits", [](StreamBuilder& s) { s.header().record(RT::BinaryObjectString).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F); },
                "31 bits"},
        Hostile{"HugeMemberCount", [](StreamBuilder& s) { s.header().record(RT::SystemClassWithMembers).i32(1).text("C").i32(0x7FFFFFFF); },
                "claims 2147483647 members"},
        Hostile{"NegativeCount", [](StreamBuilder& s) { s.header().record(RT::ArraySingleObject).i32(1).i32(-1); }, "negative array length"},
        Hostile{"HugePrimitiveArray",
                [](StreamBuilder& s) { s.header().record(RT::ArraySinglePrimitive).i32(1).i32(0x7FFFFFFF).primitive(PrimitiveType::Int64).end(); },
                "more than the remaining"},
        Hostile{"HugeArrayOfNulls",
                [](StreamBuilder& s) { s.header().record(RT::ArraySingleObject).i32(1).i32(0x7FFFFFFF).record(RT::ObjectNullMultiple).i32(0x7FFFFFFF).end(); },
                "more than the remaining"},
        Hostile{"HugeRectangularArray",
                [](StreamBuilder& s) {
                  // Rank 3 with 2147483647 in each dimension: the product is near 2 to the 93rd,
                  // too big for 64 bits, so a plain multiplication would wrap before it could be
                  // compared with the bytes left.
                  s.header().record(RT::BinaryArray).i32(1).u8(2).i32(3).i32(0x7FFFFFFF).i32(0x7FFFFFFF).i32(0x7FFFFFFF);
                  s.binary(BinaryType::Object).end();
                },
                "more than the remaining"},
        Hostile{"NullRunOverrunsItsArray",
                [](StreamBuilder& s) { s.header().record(RT::ArraySingleObject).i32(1).i32(2).record(RT::ObjectNullMultiple256).u8(3).end(); },
                "overruns"},
        Hostile{"ReferenceToNothing", [](StreamBuilder& s) { objectHolder(s).reference(99).end(); }, "object 99 that never appears"},
        Hostile{"RootNeverAppears", [](StreamBuilder& s) { s.header(5).string(1, "x").end(); }, "root object 5 never appears"},
        Hostile{"UnknownRecordType", [](StreamBuilder& s) { s.header().u8(0x2A); }, "unknown record type 42"},
        Hostile{"RemotingRecord", [](StreamBuilder& s) { s.header().u8(21); }, "remoting record MethodCall"},
        Hostile{"NullAtTopLevel", [](StreamBuilder& s) { s.header().null().end(); }, "ObjectNull is not allowed at the top level"},
        Hostile{"NullRunAsMember", [](StreamBuilder& s) { objectHolder(s).record(RT::ObjectNullMultiple256).u8(2).end(); },
                "ObjectNullMultiple256 is not allowed as a member value"},
        Hostile{"DuplicateId", [](StreamBuilder& s) { s.header().string(1, "a").string(1, "b").end(); }, "object id 1 defined twice"},
        Hostile{"UndefinedLibrary",
                [](StreamBuilder& s) { s.header().classHead(RT::ClassWithMembersAndTypes, 1, "C", {}).i32(7).end(); }, "library 7 is used before"},
        Hostile{"UnknownMetadata", [](StreamBuilder& s) { s.header().record(RT::ClassWithId).i32(1).i32(4).end(); }, "metadata 4 is used before"},
        Hostile{"InvalidPrimitiveType", [](StreamBuilder& s) { objectHolder(s).record(RT::MemberPrimitiveTyped).u8(18).end(); }, "invalid primitive type 18"},
        Hostile{"InvalidMemberType",
                [](StreamBuilder& s) { s.header().classHead(RT::SystemClassWithMembersAndTypes, 1, "C", {"m"}).u8(9).end(); }, "invalid member type 9"},
        Hostile{"BadCharEncoding",
                [](StreamBuilder& s) { objectHolder(s).record(RT::MemberPrimitiveTyped).primitive(PrimitiveType::Char).u8(0xF0).u8(0x9F).end(); },
                "invalid UTF-8 lead byte"},
        Hostile{"DecimalGarbage",
                [](StreamBuilder& s) { objectHolder(s).record(RT::MemberPrimitiveTyped).primitive(PrimitiveType::Decimal).text("12abc").end(); },
                "is not a number"},
        Hostile{"ArrayWithLowerBounds",
                [](StreamBuilder& s) { s.header().record(RT::BinaryArray).i32(1).u8(3).i32(1).i32(1).i32(0).binary(BinaryType::Object).end(); },
                "lower bounds (SingleOffset) are not supported"},
        Hostile{"ArrayOfRankZero", [](StreamBuilder& s) { s.header().record(RT::BinaryArray).i32(1).u8(2).i32(0).end(); }, "invalid array rank 0"},
        Hostile{"PrimitiveInAClassMember",
                [](StreamBuilder& s) {
                  // Member c is declared as class C of library 2; the two values after the Class
                  // type are that declaration's name and library.
                  s.header().library(2, "Lib").classHead(RT::ClassWithMembersAndTypes, 1, "C", {"c"}).binary(BinaryType::Class).text("C").i32(2);
                  // The first 2 is the holder's own library id and ends its head. The Int32 that
                  // follows is well formed in itself and wrong only against the declared type.
                  s.i32(2).record(RT::MemberPrimitiveTyped).primitive(PrimitiveType::Int32).i32(1).end();
                },
                "member c of C holds a primitive but is not declared as one"},
        Hostile{"PrimitiveInAStringArray",
                [](StreamBuilder& s) {
                  // One slot in an array of strings, filled with a typed Byte.
                  s.header().record(RT::ArraySingleString).i32(1).i32(1).record(RT::MemberPrimitiveTyped).primitive(PrimitiveType::Byte).u8(1).end();
                },
                "non-primitive elements holds a primitive"},
        Hostile{"DateTimeBeyond9999",
                [](StreamBuilder& s) { objectHolder(s).record(RT::MemberPrimitiveTyped).primitive(PrimitiveType::DateTime).raw(~0ull >> 2).end(); },
                "DateTime beyond the year 9999"},
        Hostile{"DeepNesting",
                [](StreamBuilder& s) {
                  // The root array has a single slot, and everything below nests inside it.
                  s.header().library(2, "Lib").record(RT::ArraySingleObject).i32(1).i32(1);
                  // Defines the layout that later records reuse through metadata id -2.
                  // ClassWithMembers carries no member types, so inner takes whatever record comes
                  // next.
                  s.classHead(RT::ClassWithMembers, -2, "S", {"inner"}).i32(2);
                  // Each ClassWithId is the value of inner in the one before it, so these 99997
                  // records go one level deeper each time. A reader that recursed without a limit
                  // could run out of stack.
                  for (int i = 3; i < 100000; ++i) s.record(RT::ClassWithId).i32(-i).i32(-2);
                  // The innermost object gets a null, so the stream is complete and depth is its
                  // only fault.
                  s.null().end();
                },
                "nested deeper than 256"}),
    [](const testing::TestParamInfo<Hostile>& param) { return std::string(param.param.name); });

std::vector<std::string> corpusFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) files.push_back(entry.path().string());
  // Directory iteration has no fixed order; sorting keeps the order of replays the same between
  // runs and machines.
  std::sort(files.begin(), files.end());
  return files;
}

// What the fuzzer checks too: a stream that reads writes back, and reads again as the same graph.
void checkStable(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  // Takes either outcome, a graph or an error with some text, so callers can pass bytes without
  // knowing whether they are still valid.
  auto graph = readBytes(bytes);
  if (!graph) {
    EXPECT_FALSE(graph.error().empty()) << what;
    return;
  }
  // From here on failure is not allowed: whatever the reader accepted, the writer must be able to
  // write and the reader must accept again.
  auto again = write(*graph);
  ASSERT_TRUE(again) << what << ": " << again.error();
  auto reread = readBytes(*again);
  ASSERT_TRUE(reread) << what << ": " << reread.error();
  std::string difference;
  EXPECT_TRUE(sameGraph(*graph, *reread, &difference)) << what << ": " << difference;
}

TEST(NrbfCorpus, EveryFileReplaysCleanly) {
  const auto files = corpusFiles();
  // Keeps the test from passing on an empty or nearly empty corpus, where the loop would check
  // little or nothing.
  ASSERT_GE(files.size(), 10u);
  for (const std::string& file : files) checkStable(nrbf_test::readFile(file), file);
}

TEST(NrbfCorpus, EveryTruncationAndEveryByteFlipEndsCleanly) {
  const auto bytes = nrbf_test::readFile(kCorpus + "/task_table.bin");
  // Runs from the empty stream up to one byte short of the whole file. No shorter piece may read,
  // because the record that ends the message comes last.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    auto graph = readBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
    ASSERT_FALSE(graph) << "a stream cut at byte " << n << " read";
  }
  // Unlike a cut, a changed byte can leave a valid stream, for example inside the text of a
  // string, so this asks only for a stable result.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto flipped = bytes;
    // XOR with a nonzero value changes the byte whatever it was: 0x00 becomes 0xA5 and 0xFF
    // becomes 0x5A.
    flipped[i] ^= 0xA5;
    checkStable(flipped, "flip at " + std::to_string(i));
  }
}

TEST(NrbfCorpus, RandomGarbageAfterAHeaderEndsCleanly) {
  // The seed is fixed and the raw output of mt19937 is set by the standard, so a failing round can
  // be repeated by its number. A standard distribution could give other values with another
  // library.
  std::mt19937 random(20240229);
  for (int round = 0; round < 3000; ++round) {
    StreamBuilder s;
    s.header();
    // From 0 to 63 bytes, so a header with nothing after it is tried too.
    const int length = static_cast<int>(random() % 64);
    for (int i = 0; i < length; ++i) s.u8(static_cast<std::uint8_t>(random() % 24));  // mostly valid record tags
    checkStable(s.bytes, "round " + std::to_string(round));
  }
}

TEST(NrbfLimits, NullAllowanceIsAdjustable) {
  StreamBuilder s;
  // One short record fills all 5000 slots, so the array's length is far beyond what the size of
  // the stream could justify. The default limits accept that, and an allowance of 100 does not.
  s.header().record(RT::ArraySingleObject).i32(1).i32(5000).record(RT::ObjectNullMultiple).i32(5000).end();
  EXPECT_TRUE(readBytes(s.bytes));
  ReadLimits tight;
  tight.extraNullSlots = 100;
  EXPECT_FALSE(readBytes(s.bytes, tight));
}

// The smallest type that can form a chain or a loop: its one member points to another of its own
// kind.
struct Node {
  static constexpr std::string_view nrbfClass = "Node";
  std::shared_ptr<Node> next;
  template <class M>
  void nrbfMembers(M& m) {
    // The same listing serves writing and reading; the visitor passed as M decides which.
    m("next", next);
  }
};

// The generic graph may loop; typed values are trees, so decoding one from a loop is an error.
TEST(NrbfHostileTyped, CyclesAndDepthAreRefused) {
  // The vector from readFile is a temporary that lives until the end of this statement, long
  // enough for the span over it.
  auto cycle = deserialize<Node>(std::span<const std::uint8_t>(nrbf_test::readFile(kCorpus + "/cycle.bin")));
  ASSERT_FALSE(cycle);
  EXPECT_NE(cycle.error().find("reference cycle"), std::string::npos) << cycle.error();

  // The head is on the stack with 1000 nodes behind it, 1001 levels in all, well past the typed
  // limit of 512.
  Node head;
  Node* tail = &head;
  for (int i = 0; i < 1000; ++i) {
    tail->next = std::make_shared<Node>();
    tail = tail->next.get();
  }
  // Writing has to succeed, so that the refusal below can come only from decoding.
  auto bytes = serialize(head);
  ASSERT_TRUE(bytes) << bytes.error();
  auto deep = deserialize<Node>(std::span<const std::uint8_t>(*bytes));
  ASSERT_FALSE(deep);
  EXPECT_NE(deep.error().find("nested deeper than 512"), std::string::npos) << deep.error();
  auto graph = read(std::span<const std::uint8_t>(*bytes));
  EXPECT_TRUE(graph) << "the generic reader takes the chain: it is flat in the stream";
  // Here n stays at the head, and each step drops the node after it. With head, A and B, the head
  // takes over B first and A is then freed with an empty next. Letting the head go out of scope
  // with the chain intact would nest 1000 destructors.
  for (Node* n = &head; n->next;) n->next = std::move(n->next->next);  // unlink without deep recursion
}

}  // namespace
