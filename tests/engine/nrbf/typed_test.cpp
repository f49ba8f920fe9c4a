#include <gtest/gtest.h>

#include "tests/engine/nrbf/support/game_records.hpp"

namespace {
using namespace nrbf_test;
namespace nrbf = engine::nrbf;

TEST(NrbfTyped, TaskTableRoundTrip) {
  const TaskTable table = taskTableCase();
  auto bytes = nrbf::serialize(table);
  ASSERT_TRUE(bytes) << bytes.error();
  auto back = nrbf::deserialize<TaskTable>(std::span<const std::uint8_t>(*bytes));
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, table);
}

}  // namespace
