/*
 * Builds the fixed record values that the tests compare with data from the C# side, and defines
 * the equality those comparisons use. Floating-point members of the monster and all-kinds records
 * are compared by bit pattern, so NaN and negative zero count as exact values. The case functions
 * share no mutable state and return fresh objects, so a caller may change its copy. Their contents
 * have to stay in step with the C# cases of the same names.
 */
#include "tests/engine/nrbf/support/game_records.hpp"

#include <bit>
#include <tuple>

namespace nrbf_test {
namespace {

// Differs from == in two ways: a NaN equals a NaN with the same bits, and 0.0 does not equal -0.0.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool sameDoubles(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameBits(a[i], b[i])) return false;
  }
  return true;
}

TaskData task(int id, std::string name, taskTarget_Type type) {
  TaskData t;
  t.m_Id = id;
  t.m_name = std::move(name);
  t.m_type = type;
  return t;
}

// float.NaN as .NET computes it (0/0: the sign bit set).
float dotnetNaN() { return std::bit_cast<float>(0xFFC00000u); }

// Returns by value, so each use gets its own equal copy. The NaN and the infinity are there to
// test that special values survive unchanged.
MonsterData sharedMonster() {
  MonsterData m;
  m.m_uuid = 77;
  m.m_flushDelta = dotnetNaN();
  m.m_dieTime = -std::numeric_limits<double>::infinity();
  return m;
}

}  // namespace

bool operator==(const MonsterData& a, const MonsterData& b) {
  return a.m_uuid == b.m_uuid && sameBits(a.m_flushDelta, b.m_flushDelta) && a.m_isDie == b.m_isDie &&
         sameBits(a.m_dieTime, b.m_dieTime);
}

bool operator==(const Everything& a, const Everything& b) {
  // Ties references to every field except m_double, m_float and m_doubles, which need the bitwise
  // comparison below. A field added to the struct must be added here or there, or a difference in
  // it goes unnoticed.
  const auto fields = [](const Everything& e) {
    return std::tie(e.m_bool, e.m_byte, e.m_sbyte, e.m_char, e.m_decimal, e.m_short, e.m_int, e.m_long, e.m_span, e.m_date,
                    e.m_ushort, e.m_uint, e.m_ulong, e.m_text, e.m_nullText, e.m_small, e.m_bytes, e.m_texts, e.m_jagged,
                    e.m_list, e.m_kinds, e.m_kindArray, e.m_names, e.m_groups, e.m_monsters, e.m_shared, e.m_sharedAgain,
                    e.m_monsterArray, e.m_nested);
  };
  return fields(a) == fields(b) && sameBits(a.m_double, b.m_double) && sameBits(a.m_float, b.m_float) &&
         sameDoubles(a.m_doubles, b.m_doubles);
}

TaskTable taskTableCase() {
  TaskTable table;
  TaskData kill = task(1, "task_kill", taskTarget_Type::kill);
  kill.m_describ = "Hunt the wolves";
  kill.m_targetDescrib = "wolves";
  kill.m_finishedCinemaIdx = 12;
  kill.m_tipForUIMap = "north";
  kill.m_tipPosInMap = "npc_a#,gate";
  kill.m_mapName = "Seaside_01";
  kill.m_nextTask = 2;
  // Tasks 10 and 11 below point back to this one through m_parentIdx.
  kill.m_childTaskIdxs = List<int>{10, 11};
  kill.m_rewardIdxs = List<int>{5, 7};
  kill.m_rewardNums = List<int>{3, 1};
  taskKillData killData;
  killData.m_taskId = 1;
  killData.m_killNum = {3, 1};
  // The missing second name puts a null element inside a string array.
  killData.m_killMonster = {"wolf", std::nullopt};
  // Assigning the concrete type selects that alternative of the variant, so the derived fields are
  // kept.
  kill.m_data = killData;
  table[1] = kill;

  TaskData walk = task(2, "task_walk", taskTarget_Type::goTargetPos);
  // An empty string is a different value from the unset m_describ of the same task, which stands
  // for null.
  walk.m_targetDescrib = "";
  walk.m_mapName = "Seaside_01";
  walk.m_nextTask = -1;
  walk.m_rewardIdxs = List<int>{9};
  // Likewise an empty list, next to m_childTaskIdxs, which stays null in this task.
  walk.m_rewardNums = List<int>{};
  walk.m_isMianTask = false;
  table[2] = walk;

  TaskData collect = task(10, "task_collect", taskTarget_Type::collectOrProduct);
  collect.m_parentIdx = 1;
  collect.m_isMianTask = false;
  collect.m_rewardIdxs = List<int>{};
  collect.m_rewardNums = List<int>{};
  taskCollectData collectData;
  collectData.m_taskId = 10;
  collectData.m_materialIdx = {100, 101};
  collectData.m_materialNum = {2, 4};
  collect.m_data = collectData;
  table[10] = collect;

  // A name outside ASCII makes the byte length of the string differ from its character count.
  TaskData power = task(11, "任务：力量", taskTarget_Type::addpower);
  power.m_parentIdx = 1;
  power.m_isMianTask = false;
  taskPowerData powerData;
  powerData.m_taskId = 11;
  powerData.m_targetPower = 250;
  power.m_data = powerData;
  table[11] = power;

  // Everything but id and type keeps its default, so the strings and lists are null and m_data
  // holds no alternative. The negative key makes this the first entry when the map is iterated.
  TaskData last;
  last.m_Id = -5;
  last.m_type = taskTarget_Type::max;
  table[-5] = last;
  return table;
}

// Every field is computed from i, so the same count gives the same table each time. Zero or a
// negative count gives an empty one.
TaskTable largeTaskTable(int count) {
  static const char* const maps[] = {"Seaside_01", "Jungle_02", "Cave_03", "City_04"};
  TaskTable table;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // i % 7 runs from kill (0) to addpower (6), leaving out none and max. The payload below goes
    // by i % 3 instead, so type and payload are independent: task 4 is talkTosameOne but carries
    // collect data.
    TaskData t = task(i, "task_" + n, static_cast<taskTarget_Type>(i % 7));
    t.m_describ = "Description of task " + n + " with some words";
    t.m_targetDescrib = "Target " + n;
    // Ranges from -1 to 5.
    t.m_finishedCinemaIdx = i % 7 - 1;
    t.m_tipForUIMap = "tip " + n;
    t.m_tipPosInMap = "npc_" + std::to_string(i % 13) + "#,gate_" + std::to_string(i % 5);
    t.m_mapName = maps[i % 4];
    // The last task points to count, a key the table does not hold.
    t.m_nextTask = i + 1;
    t.m_childTaskIdxs = List<int>{i * 2, i * 2 + 1};
    // The first index is in 0..49 and the second in 50..79, so the two never coincide.
    t.m_rewardIdxs = List<int>{i % 50, i % 30 + 50};
    t.m_rewardNums = List<int>{1, i % 9};
    // Tasks form chains of three: 3 has no parent, 4 has parent 3, and 5 has parent 4.
    t.m_parentIdx = i % 3 == 0 ? -1 : i - 1;
    t.m_isMianTask = i % 3 == 0;
    if (i % 3 == 0) {
      taskKillData d;
      d.m_taskId = i;
      d.m_killNum = {3, i % 5};
      d.m_killMonster = {"wolf", "boar_" + std::to_string(i % 11)};
      t.m_data = d;
    } else if (i % 3 == 1) {
      taskCollectData d;
      d.m_taskId = i;
      d.m_materialIdx = {100 + i % 20};
      d.m_materialNum = {1 + i % 4};
      t.m_data = d;
    } else {
      taskPowerData d;
      d.m_taskId = i;
      d.m_targetPower = 10 * i;
      t.m_data = d;
    }
    table[i] = std::move(t);
  }
  return table;
}

MapData mapDataCase() {
  MapData map;
  MonsterData dead;
  dead.m_uuid = 4;
  dead.m_flushDelta = 120.5f;
  dead.m_isDie = true;
  // The fractions in this case, such as .25 and .5, are exact in binary, so no rounding can
  // disturb a comparison.
  dead.m_dieTime = 1700000000.25;
  MonsterData alive;
  alive.m_uuid = 9;
  // The null third entry is why the list holds optional elements.
  map.m_monsterData = {dead, alive, std::nullopt};
  CollectData point;
  point.m_lastCollectedTime = 1700000123.5;
  point.m_existTime = 30;
  point.m_existTimeCount = 2.5f;
  point.m_isCollected = true;
  point.m_maxNum = 3;
  point.m_curNum = 1;
  point.m_uuid = 17;
  map.m_CollectData = {point};
  map.m_unenableCinemaTriggerIdxs = List<int>{1, 2, 3};
  map.m_unenableTaskTriggerIdxs = List<int>{8};
  map.m_unEnableSaveMapTriggerIdxs = List<int>{-1};
  // m_unenableOverHeadTextTriggerIdxs is left at its default, an empty list and not null.
  return map;
}

TeammateSerizlizaData teammateCase() {
  TeammateSerizlizaData t;
  t.m_curHp = 80;
  t.m_curPower = 55;
  t.m_curUsedWeaponIdx = 1003;
  // Five entries, the same length as the member's default.
  t.m_curUsedEquip = {-1, 2001, -1, -1, 2005};
  t.m_lastRewardDay = 12;
  return t;
}

Everything everythingCase() {
  Everything e;
  e.m_bool = true;
  e.m_byte = 250;
  e.m_sbyte = -100;
  e.m_char = u'é';
  e.m_decimal = {"-1234.5678"};
  e.m_double = 3.141592653589793;
  e.m_short = -32768;
  e.m_int = std::numeric_limits<std::int32_t>::min();
  e.m_long = std::numeric_limits<std::int64_t>::max();
  // Negative zero equals 0.0f under ==; the bitwise comparison is what catches a lost sign.
  e.m_float = -0.0f;
  e.m_span = {-123456789};
  e.m_date = {638448111101234567, engine::nrbf::DateTimeKind::Utc};
  e.m_ushort = 65535;
  e.m_uint = std::numeric_limits<std::uint32_t>::max();
  e.m_ulong = std::numeric_limits<std::uint64_t>::max();
  e.m_text = "line\nwith \"quotes\" and ünïcødé ✓";
  e.m_small = SmallKind::Big;
  e.m_bytes = {0, 1, 255};
  e.m_doubles = {1.5, -2.25e300};
  // Three nulls in a row, a repeated "a" and a final empty string: a null run, equal strings and
  // the difference between empty and null in one array.
  e.m_texts = {"a", std::nullopt, std::nullopt, std::nullopt, "a", ""};
  e.m_jagged = {std::vector<int>{1, 2}, std::nullopt, std::vector<int>{}};
  e.m_list = {"x", std::nullopt, "y"};
  e.m_kinds = {taskTarget_Type::none, taskTarget_Type::addpower};
  e.m_kindArray = {taskTarget_Type::kill};
  e.m_names = {{"one", "eins"}, {"two", std::nullopt}};
  e.m_groups = {{"empty", {}}, {"g", {1}}};
  MonsterData one;
  one.m_uuid = 1;
  // 1 << 40 is 1099511627776, a key that does not fit in 32 bits.
  e.m_monsters = {{std::int64_t{1} << 40, one}};
  // The two members are equal but separate objects, because MonsterData is held by value and C++
  // keeps no shared identity here.
  e.m_shared = sharedMonster();
  e.m_sharedAgain = sharedMonster();
  e.m_monsterArray = {sharedMonster(), std::nullopt, MonsterData{}};
  e.m_nested = {List<int>{5}, std::nullopt};
  return e;
}

}  // namespace nrbf_test
