// Reading many objects of one class follows the member layout found on the first: these cases
// read objects whose declaration differs from the first one's and still get every member right.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nrbf/serialize.hpp"

namespace {
namespace nrbf = engine::nrbf;

struct Point {
  static constexpr std::string_view nrbfClass = "Point";
  int x = 0;
  int y = 0;
  template <class M>
  void nrbfMembers(M& m) {
    m("x", x)("y", y);
  }
};

// The same class read as another record type: its own names, in another order, one of them absent.
struct Swapped {
  static constexpr std::string_view nrbfClass = "Point";
  int y = 0;
  int z = -1;
  int x = 0;
  template <class M>
  void nrbfMembers(M& m) {
    m("y", y)("z", z)("x", x);
  }
};

struct Written {
  static constexpr std::string_view nrbfClass = "Shapes";
  std::vector<Point> first, second;
  template <class M>
  void nrbfMembers(M& m) {
    m("first", first)("second", second);
  }
};

struct ReadBack {
  static constexpr std::string_view nrbfClass = "Shapes";
  std::vector<Point> first;
  std::vector<Swapped> second;
  template <class M>
  void nrbfMembers(M& m) {
    m("first", first)("second", second);
  }
};

TEST(NrbfMemberPlan, OneClassReadAsTwoRecordTypes) {
  const Written w{{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
  auto bytes = nrbf::serialize(w);
  ASSERT_TRUE(bytes) << bytes.error();
  auto back = nrbf::deserialize<ReadBack>(*bytes);
  ASSERT_TRUE(back) << back.error();
  ASSERT_EQ(back->second.size(), 2u);
  EXPECT_EQ(back->first[1].x, 3);
  EXPECT_EQ(back->first[1].y, 4);
  EXPECT_EQ(back->second[1].x, 7);
  EXPECT_EQ(back->second[1].y, 8);
  EXPECT_EQ(back->second[1].z, -1);
}

// A declaration that names its members otherwise from one object to the next.
struct Turning {
  static constexpr std::string_view nrbfClass = "Point";
  static inline int objects = 0;
  int x = 0;
  int y = 0;
  template <class M>
  void nrbfMembers(M& m) {
    if (objects++ % 2 == 0) {
      m("x", x)("y", y);
    } else {
      m("y", y)("x", x);
    }
  }
};

TEST(NrbfMemberPlan, ADeclarationThatChangesIsReadByName) {
  const std::vector<Point> points{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  auto bytes = nrbf::serialize(points);
  ASSERT_TRUE(bytes) << bytes.error();
  auto back = nrbf::deserialize<std::vector<Turning>>(*bytes);
  ASSERT_TRUE(back) << back.error();
  ASSERT_EQ(back->size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ((*back)[i].x, points[i].x) << i;
    EXPECT_EQ((*back)[i].y, points[i].y) << i;
  }
}

}  // namespace
