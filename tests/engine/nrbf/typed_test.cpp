// The typed mapping beyond the Mono cross-checks: other C++ shapes of the same records, sharing,
// missing members, and the errors a mismatched file gives.
#include <gtest/gtest.h>

#include "engine/nrbf/same_graph.hpp"
#include "tests/engine/nrbf/support/game_records.hpp"

namespace {
using namespace nrbf_test;
namespace nrbf = engine::nrbf;

// Only a view: the vector passed in must outlive every use of the result.
std::span<const std::uint8_t> span(const std::vector<std::uint8_t>& bytes) { return bytes; }

// The task records the way the game code holds them: a polymorphic base by shared_ptr, lists kept
// as optional vectors, the table in an insertion-ordered map.
namespace game {

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the test below
// depends on. `nrbfMembers` is a template and so cannot be virtual; the concrete classes are
// therefore listed in NRBF_SUBCLASSES further down.
struct taskTypeData {
  static constexpr std::string_view nrbfClass = "taskTypeData";
  virtual ~taskTypeData() = default;
  int m_taskId = 0;
  template <class M>
  void nrbfMembers(M& m) {
    // The string is the member's name in the file and the second argument is the field bound to
    // it. The same function serves writing and reading, so the field is passed by reference and
    // must not be const.
    m("m_taskId", m_taskId);
  }
};
struct taskKillData : taskTypeData {
  static constexpr std::string_view nrbfClass = "taskKillData";
  std::vector<int> m_killNum;
  std::vector<std::optional<std::string>> m_killMonster;
  template <class M>
  void nrbfMembers(M& m) {
    // Own members come first, then those of the base. Keep this order: the game shape is later
    // compared byte for byte with the checked shape.
    m("m_killNum", m_killNum)("m_killMonster", m_killMonster);
    taskTypeData::nrbfMembers(m);
  }
};
struct taskCollectData : taskTypeData {
  static constexpr std::string_view nrbfClass = "taskCollectData";
  std::vector<int> m_materialIdx, m_materialNum;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_materialIdx", m_materialIdx)("m_materialNum", m_materialNum);
    taskTypeData::nrbfMembers(m);
  }
};
struct taskPowerData : taskTypeData {
  static constexpr std::string_view nrbfClass = "taskPowerData";
  int m_targetPower = 0;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_targetPower", m_targetPower);
    taskTypeData::nrbfMembers(m);
  }
};
// A `shared_ptr<taskTypeData>` can only be mapped to classes named here. A new subclass has to be
// added to this list; an unlisted class name is an error on reading, as the UnknownSubclass case
// shows for the checked shape.
NRBF_SUBCLASSES(taskTypeData, taskKillData, taskCollectData, taskPowerData)

struct TaskData {
  static constexpr std::string_view nrbfClass = "TaskData";
  int m_Id = 0;
  // Optional strings keep a null reference apart from an empty string.
  std::optional<std::string> m_name, m_describ, m_targetDescrib;
  int m_finishedCinemaIdx = -1;
  taskTarget_Type m_type = taskTarget_Type::none;
  std::optional<std::string> m_tipForUIMap, m_tipPosInMap, m_mapName;
  int m_nextTask = 0;
  // Three states have to survive a round trip: null (no value), empty (a vector without elements)
  // and filled. The "walk" task in the test below has both a null and an empty list.
  std::optional<std::vector<int>> m_childTaskIdxs, m_rewardIdxs, m_rewardNums;
  // Null for a task without extra data, otherwise an object of one of the listed subclasses.
  std::shared_ptr<taskTypeData> m_data;
  int m_parentIdx = -1;
  bool m_isMianTask = true;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_Id", m_Id)("m_name", m_name)("m_describ", m_describ)("m_targetDescrib", m_targetDescrib);
    m("m_finishedCinemaIdx", m_finishedCinemaIdx)("m_type", m_type)("m_tipForUIMap", m_tipForUIMap);
    m("m_tipPosInMap", m_tipPosInMap)("m_mapName", m_mapName)("m_nextTask", m_nextTask);
    // `asList` maps the vector to a .NET List object, which has its own size next to its storage.
    // The vectors of taskKillData and taskCollectData are passed without it, so leaving it out
    // here would change the file.
    m("m_childTaskIdxs", nrbf::asList(m_childTaskIdxs))("m_rewardIdxs", nrbf::asList(m_rewardIdxs));
    m("m_rewardNums", nrbf::asList(m_rewardNums))("m_data", m_data)("m_parentIdx", m_parentIdx)("m_isMianTask", m_isMianTask);
  }
};

// Insertion-ordered, adding through tryAdd, as the game's own table map does.
template <class K, class V>
struct OrderedMap {
  using value_type = std::pair<K, V>;
  // Keeps the entries in the order they were added, which is also the order they are written in;
  // the byte comparison needs that.
  std::vector<value_type> entries;
  // Returns false and keeps the first entry when the key is already there: adding 1 with a, then 1
  // with b, leaves a. The search is linear, which is fine for the handful of entries in these
  // tests.
  bool tryAdd(K key, V value) {
    for (const auto& e : entries) {
      if (e.first == key) return false;
    }
    entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  void clear() { entries.clear(); }
};

}  // namespace game

// Copies the checked record field by field. A field added to the records must be added here and in
// `nrbfMembers` as well, or the bytes of the two shapes will differ.
game::TaskData toGameShape(const TaskData& t) {
  game::TaskData g;
  g.m_Id = t.m_Id;
  g.m_name = t.m_name;
  g.m_describ = t.m_describ;
  g.m_targetDescrib = t.m_targetDescrib;
  g.m_finishedCinemaIdx = t.m_finishedCinemaIdx;
  g.m_type = t.m_type;
  g.m_tipForUIMap = t.m_tipForUIMap;
  g.m_tipPosInMap = t.m_tipPosInMap;
  g.m_mapName = t.m_mapName;
  g.m_nextTask = t.m_nextTask;
  // A null list is left unset. Without the test, an empty optional would be dereferenced and the
  // null state lost.
  if (t.m_childTaskIdxs) g.m_childTaskIdxs = *t.m_childTaskIdxs;
  if (t.m_rewardIdxs) g.m_rewardIdxs = *t.m_rewardIdxs;
  if (t.m_rewardNums) g.m_rewardNums = *t.m_rewardNums;
  // The alternative held by the variant decides which subclass is built. If none of the three
  // matches, `m_data` stays null.
  if (const auto* kill = std::get_if<taskKillData>(&t.m_data)) {
    auto d = std::make_shared<game::taskKillData>();
    d->m_taskId = kill->m_taskId;
    d->m_killNum = kill->m_killNum;
    d->m_killMonster = kill->m_killMonster;
    g.m_data = d;
  } else if (const auto* collect = std::get_if<taskCollectData>(&t.m_data)) {
    auto d = std::make_shared<game::taskCollectData>();
    d->m_taskId = collect->m_taskId;
    d->m_materialIdx = collect->m_materialIdx;
    d->m_materialNum = collect->m_materialNum;
    g.m_data = d;
  } else if (const auto* power = std::get_if<taskPowerData>(&t.m_data)) {
    auto d = std::make_shared<game::taskPowerData>();
    d->m_taskId = power->m_taskId;
    d->m_targetPower = power->m_targetPower;
    g.m_data = d;
  }
  g.m_parentIdx = t.m_parentIdx;
  g.m_isMianTask = t.m_isMianTask;
  return g;
}

TEST(NrbfTyped, GameShapeWritesTheSameBytesAsTheCheckedShape) {
  const TaskTable table = taskTableCase();
  game::OrderedMap<int, game::TaskData> ordered;
  // Adds in the table's own iteration order, so both containers hand their entries to the writer
  // in the same sequence.
  for (const auto& [id, task] : table) ordered.tryAdd(id, toGameShape(task));
  auto checked = nrbf::serialize(table);
  auto ours = nrbf::serialize(ordered);
  ASSERT_TRUE(checked && ours) << checked.error() << ours.error();
  // Equal bytes mean the same class names, member order, sharing and values, without needing a
  // second reader to judge them.
  EXPECT_EQ(*ours, *checked);

  auto back = nrbf::deserialize<game::OrderedMap<int, game::TaskData>>(span(*ours));
  ASSERT_TRUE(back) << back.error();
  ASSERT_EQ(back->entries.size(), table.size());
  // The positions follow the order of `taskTableCase`: 1 is the kill task, 2 the one without data,
  // 4 the power task. Reordering that case means changing these indexes.
  const game::TaskData& kill = back->entries[1].second;
  // Must be an ASSERT, because the static_cast on the next line is valid only when the object
  // really is a taskKillData.
  ASSERT_NE(dynamic_cast<game::taskKillData*>(kill.m_data.get()), nullptr);
  EXPECT_EQ(static_cast<game::taskKillData&>(*kill.m_data).m_killMonster[0], "wolf");
  const game::TaskData& walk = back->entries[2].second;
  EXPECT_EQ(walk.m_data, nullptr);
  EXPECT_FALSE(walk.m_childTaskIdxs.has_value()) << "a null list stays null";
  EXPECT_TRUE(walk.m_rewardNums.has_value() && walk.m_rewardNums->empty()) << "an empty list stays empty";
  EXPECT_EQ(back->entries[4].second.m_type, taskTarget_Type::addpower);
}

// Two pointers of the same type, so that both can refer to one object.
struct Holder {
  static constexpr std::string_view nrbfClass = "Holder";
  std::shared_ptr<MonsterData> first, second;
  template <class M>
  void nrbfMembers(M& m) {
    m("first", first)("second", second);
  }
};

TEST(NrbfTyped, SharedPointersStayShared) {
  Holder h;
  h.first = std::make_shared<MonsterData>();
  h.first->m_uuid = 5;
  h.second = h.first;
  auto graph = nrbf::toGraph(h);
  ASSERT_TRUE(graph) << graph.error();
  // Equal values here are references to the same node: the object was put in the graph once, not
  // copied for each pointer.
  EXPECT_EQ(graph->member(graph->root(), "first"), graph->member(graph->root(), "second"));
  auto back = nrbf::fromGraph<Holder>(*graph);
  ASSERT_TRUE(back) << back.error();
  // Compares addresses, not contents. Two separate MonsterData objects, both with uuid 5, would
  // fail.
  EXPECT_EQ(back->first, back->second);
  EXPECT_EQ(back->first->m_uuid, 5);
}

// A map file written before the four id lists existed: their members are absent and keep defaults.
TEST(NrbfTyped, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
  nrbf::Graph g;
  const MapData full = mapDataCase();
  auto fullGraph = nrbf::toGraph(full);
  ASSERT_TRUE(fullGraph);
  const std::uint32_t root = fullGraph->root();
  // A copy, so cutting it down leaves the class description of the original root as it was.
  nrbf::ClassInfo old = fullGraph->classInfo(root);
  // Names and types run in parallel and must be cut to the same length. Only the first two members
  // stay, and the unknown one is then appended to both lists.
  old.memberNames.resize(2);
  old.memberTypes.resize(2);
  old.memberNames.push_back("m_fromTheFuture");
  old.memberTypes.push_back(nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Int32));
  auto& target = *fullGraph;
  const auto values = target.values(root);
  // One value for each entry of `old`, in the same order: the two kept members, then 7 for the
  // unknown one. They are copied out before `addClass` changes the graph they come from.
  const nrbf::Value kept[] = {values[0], values[1], nrbf::Value::int32(7)};
  // The class description goes in first, because `addClass` needs its index. The graph then starts
  // at the new object, and the old root is no longer what gets decoded.
  target.setRoot(target.addClass(target.addClassInfo(old), std::span<const nrbf::Value>(kept)));
  auto back = nrbf::fromGraph<MapData>(target);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->m_monsterData, full.m_monsterData);
  EXPECT_EQ(back->m_CollectData, full.m_CollectData);
  // One of the members cut off above: it comes back as the empty list it has by default, and the
  // extra 7 causes no error.
  EXPECT_EQ(back->m_unenableCinemaTriggerIdxs, List<int>{});
}

struct Mismatch {
  const char* name;
  // A function rather than a finished result, so the graph is built and edited when the test runs,
  // not while the cases are being registered.
  std::function<nrbf::Result<TaskTable>()> decode;
  const char* error;
};

void PrintTo(const Mismatch& c, std::ostream* out) { *out << c.name; }

// The task table with one value replaced, decoded again.
nrbf::Result<TaskTable> decodeEdited(const std::function<void(nrbf::Graph&)>& edit) {
  // Each call builds a new graph, so an edit cannot leak into another case. No bytes are written
  // or read in between; the error must therefore come from the typed mapping and not from the
  // reader or writer.
  auto graph = nrbf::toGraph(taskTableCase());
  if (!graph) return nrbf::Error{graph.error()};
  edit(*graph);
  return nrbf::fromGraph<TaskTable>(*graph);
}

// The first node of the named class.
std::uint32_t firstOf(const nrbf::Graph& g, std::string_view name) {
  for (std::uint32_t n = 0; n < g.nodeCount(); ++n) {
    // A prefix is enough, because the full name of a generic class goes on with its type arguments
    // after the "`1" or "`2". The kind is tested first, since strings and arrays are nodes too.
    if (g.node(n).kind == nrbf::NodeKind::Class && g.classInfo(n).name.starts_with(name)) return n;
  }
  // Callers use the result as an index without checking it, so the name they ask for must occur in
  // the task table.
  return nrbf::Graph::kNoNode;
}

// Replaces the value but not the declared type, which is how the cases get a string into an
// integer member. `node` must be a class object that has a member of this name, as the index is
// used unchecked.
void setMember(nrbf::Graph& g, std::uint32_t node, std::string_view member, nrbf::Value v) {
  g.values(node)[static_cast<std::size_t>(g.classInfo(node).memberIndex(member))] = v;
}

class NrbfTypedMismatch : public testing::TestWithParam<Mismatch> {};

TEST_P(NrbfTypedMismatch, SaysWhereAndWhat) {
  auto result = GetParam().decode();
  // Must stop here on success, since only a failed result has an error to look at.
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().find(GetParam().error), std::string::npos) << result.error();
}

// Each case makes one change and expects an error that says what was found and, in several of
// them, where. For IntegerOutOfRange, 1 << 40 is 1099511627776, far above the Int32 maximum of
// 2147483647. For ListLongerThanItsStorage, `_size` claims 99 elements while the backing array has
// 2.
INSTANTIATE_TEST_SUITE_P(
    Edits, NrbfTypedMismatch,
    testing::Values(
        Mismatch{"StringForAnInt",
                 [] { return decodeEdited([](nrbf::Graph& g) { setMember(g, firstOf(g, "TaskData"), "m_Id", nrbf::Value::reference(g.addString("x"))); }); },
                 "TaskData.m_Id: expected an integer, found string"},
        Mismatch{"IntegerOutOfRange",
                 [] { return decodeEdited([](nrbf::Graph& g) { setMember(g, firstOf(g, "TaskData"), "m_Id", nrbf::Value::int64(1ll << 40)); }); },
                 "integer 1099511627776 out of range"},
        Mismatch{"ListLongerThanItsStorage",
                 [] { return decodeEdited([](nrbf::Graph& g) { setMember(g, firstOf(g, "System.Collections.Generic.List`1"), "_size", nrbf::Value::int32(99)); }); },
                 "m_childTaskIdxs: list size 99 does not fit its storage of 2"},
        Mismatch{"UnknownSubclass",
                 [] {
                   return decodeEdited([](nrbf::Graph& g) {
                     // The class has no members, so its unknown name is the only thing the mapping
                     // can object to.
                     const std::uint32_t secret = g.addClassInfo(nrbf::ClassInfo{"taskSecretData", "Lib", {}, {}, true});
                     setMember(g, firstOf(g, "TaskData"), "m_data", nrbf::Value::reference(g.addBlankClass(secret)));
                   });
                 },
                 "class taskSecretData is none of the classes"},
        Mismatch{"RepeatedKey",
                 [] {
                   return decodeEdited([](nrbf::Graph& g) {
                     const std::uint32_t second = firstOf(g, "System.Collections.Generic.KeyValuePair`2") + 0;
                     // Starts one node past the first pair, gives the next pair that one's key and
                     // returns, so exactly one key occurs twice.
                     for (std::uint32_t n = second + 1; n < g.nodeCount(); ++n) {
                       if (g.node(n).kind == nrbf::NodeKind::Class && g.classInfo(n).name.starts_with("System.Collections.Generic.KeyValuePair`2")) {
                         setMember(g, n, "key", g.member(second, "key"));
                         return;
                       }
                     }
                   });
                 },
                 "key repeated"},
        Mismatch{"WrongRoot",
                 [] {
                   return decodeEdited([](nrbf::Graph& g) { g.setRoot(firstOf(g, "TaskData")); });
                 },
                 "expected System.Collections.Generic.Dictionary`2, found class TaskData"}),
    [](const testing::TestParamInfo<Mismatch>& param) { return std::string(param.param.name); });

TEST(NrbfTyped, DateTimeKeepsTicksAndKind) {
  const nrbf::DateTime epoch = nrbf::DateTime::fromUnixSeconds(0);
  // Ticks are 100 ns steps since the start of year 1. 719162 days lie between then and 1970, and
  // 719162 * 864000000000 gives this number.
  EXPECT_EQ(epoch.ticks, 621355968000000000);
  EXPECT_EQ(epoch.kind, nrbf::DateTimeKind::Utc);
  // The largest tick value would show any overlap between the ticks and the bits of the kind.
  const nrbf::DateTime latest{nrbf::DateTime::kMaxTicks, nrbf::DateTimeKind::Local};
  EXPECT_EQ(nrbf::DateTime::fromBits(latest.bits()), latest);
  // The kind sits in the top two bits, above the ticks; Local is 2.
  EXPECT_EQ(latest.bits() >> 62, 2u);
}

}  // namespace
