/*
 * Describes each record type to the serializer through two things: a class name constant and a
 * member function template that hands every field's name and reference to a visitor. The same list
 * therefore serves whatever visitor is passed in, and its order is the field order the visitor
 * sees. Optional types stand for references that may be null, which keeps null apart from an empty
 * string or list. Equality is memberwise where that is enough and written by hand for the types
 * that hold NaN. The functions at the end supply filled values of these types.
 */
#pragma once
// C++ mirrors of the record shapes in mono/Records.cs, and the values of the C# cases in
// mono/Program.cs, for the cross-checks and the benchmark.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/nrbf/serialize.hpp"

namespace nrbf_test {

using engine::nrbf::List;
using OptString = std::optional<std::string>;

// The 32-bit underlying type is fixed and the values are spelled out because they are stored as
// numbers: reordering the names is harmless, changing a number is not.
enum class taskTarget_Type : std::int32_t {
  none = -1,
  kill = 0,
  collectOrProduct = 1,
  sendGoodsToSomeOne = 2,
  goTargetPos = 3,
  talkTosameOne = 4,
  killMonsterToSomeOne = 5,
  addpower = 6,
  max = 7,
};
NRBF_ENUM(taskTarget_Type, "taskTarget_Type")

enum class SmallKind : std::uint8_t { Zero = 0, Big = 200 };
// SmallKind rests on a single unsigned byte, and Big at 200 lies above 127, so it shows whether
// the underlying type is respected; read as a signed byte it would be -56.
NRBF_ENUM(SmallKind, "SmallKind")

struct taskTypeData {
  static constexpr std::string_view nrbfClass = "taskTypeData";
  int m_taskId = 0;
  // The visitor receives references to the members, so it can read or assign them. Each call must
  // return something callable in the same way, since the lists below chain their calls.
  template <class M>
  void nrbfMembers(M& m) {
    m("m_taskId", m_taskId);
  }
  friend bool operator==(const taskTypeData&, const taskTypeData&) = default;
};

// .NET lists a subclass's own fields first, then the inherited ones.
struct taskKillData : taskTypeData {
  // Hides the constant inherited from the base; without it this type would report itself as
  // "taskTypeData".
  static constexpr std::string_view nrbfClass = "taskKillData";
  std::vector<int> m_killNum;
  std::vector<OptString> m_killMonster;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_killNum", m_killNum)("m_killMonster", m_killMonster);
    // The qualification is needed: a plain nrbfMembers(m) would call this same function again
    // without end. Coming last, it puts m_taskId behind the fields of the subclass.
    taskTypeData::nrbfMembers(m);
  }
  // The defaulted comparison includes the base part, so m_taskId counts too.
  friend bool operator==(const taskKillData&, const taskKillData&) = default;
};

// The cases fill both vectors to the same length, entry for entry, though the type itself does not
// enforce it.
struct taskCollectData : taskTypeData {
  static constexpr std::string_view nrbfClass = "taskCollectData";
  std::vector<int> m_materialIdx;
  std::vector<int> m_materialNum;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_materialIdx", m_materialIdx)("m_materialNum", m_materialNum);
    taskTypeData::nrbfMembers(m);
  }
  friend bool operator==(const taskCollectData&, const taskCollectData&) = default;
};

struct taskPowerData : taskTypeData {
  static constexpr std::string_view nrbfClass = "taskPowerData";
  int m_targetPower = 0;
  template <class M>
  void nrbfMembers(M& m) {
    // With the base call after it, the order seen by the visitor is m_targetPower, then m_taskId.
    m("m_targetPower", m_targetPower);
    taskTypeData::nrbfMembers(m);
  }
  friend bool operator==(const taskPowerData&, const taskPowerData&) = default;
};

using TaskTarget = std::variant<std::monostate, taskTypeData, taskKillData, taskCollectData, taskPowerData>;

struct TaskData {
  static constexpr std::string_view nrbfClass = "TaskData";
  int m_Id = 0;
  // Without a value it stands for null, which differs from an empty string; both occur in the task
  // cases.
  OptString m_name;
  OptString m_describ;
  OptString m_targetDescrib;
  // The defaults are part of the test data: the last task in taskTableCase sets just its id and
  // type and relies on the rest.
  int m_finishedCinemaIdx = -1;
  taskTarget_Type m_type = taskTarget_Type::none;
  OptString m_tipForUIMap;
  OptString m_tipPosInMap;
  OptString m_mapName;
  int m_nextTask = 0;
  // Three states are possible: null, an empty list and a filled list.
  std::optional<List<int>> m_childTaskIdxs;
  std::optional<List<int>> m_rewardIdxs;
  std::optional<List<int>> m_rewardNums;
  // Holds std::monostate until a payload is assigned. Storing the concrete type avoids the slicing
  // that a member of the base type would cause.
  TaskTarget m_data;
  int m_parentIdx = -1;
  bool m_isMianTask = true;

  template <class M>
  void nrbfMembers(M& m) {
    // Each chained call is made on the result of the one before, so the fields are visited from
    // left to right, in declaration order.
    m("m_Id", m_Id)("m_name", m_name)("m_describ", m_describ)("m_targetDescrib", m_targetDescrib);
    m("m_finishedCinemaIdx", m_finishedCinemaIdx)("m_type", m_type)("m_tipForUIMap", m_tipForUIMap);
    m("m_tipPosInMap", m_tipPosInMap)("m_mapName", m_mapName)("m_nextTask", m_nextTask);
    m("m_childTaskIdxs", m_childTaskIdxs)("m_rewardIdxs", m_rewardIdxs)("m_rewardNums", m_rewardNums);
    m("m_data", m_data)("m_parentIdx", m_parentIdx)("m_isMianTask", m_isMianTask);
  }
  // For m_data both the chosen alternative and its contents must match, so a kill payload is
  // unequal to a collect payload with the same m_taskId.
  friend bool operator==(const TaskData&, const TaskData&) = default;
};

using TaskTable = std::map<int, TaskData>;

// Has no defaulted comparison, since == on a NaN member would make a record unequal to itself.
struct MonsterData {
  static constexpr std::string_view nrbfClass = "MonsterData";
  int m_uuid = -1;
  float m_flushDelta = 0;
  bool m_isDie = false;
  double m_dieTime = 0;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_uuid", m_uuid)("m_flushDelta", m_flushDelta)("m_isDie", m_isDie)("m_dieTime", m_dieTime);
  }
};
// Bitwise, so NaN members compare equal to themselves.
bool operator==(const MonsterData& a, const MonsterData& b);

struct CollectData {
  static constexpr std::string_view nrbfClass = "CollectData";
  double m_lastCollectedTime = 0;
  // A float holds 1e9 exactly, so this default can be compared without rounding.
  float m_existTime = 1e9f;
  float m_existTimeCount = 0;
  bool m_isCollected = false;
  int m_maxNum = -1;
  int m_curNum = -1;
  int m_uuid = -1;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_lastCollectedTime", m_lastCollectedTime)("m_existTime", m_existTime)("m_existTimeCount", m_existTimeCount);
    m("m_isCollected", m_isCollected)("m_maxNum", m_maxNum)("m_curNum", m_curNum)("m_uuid", m_uuid);
  }
  // Compares floating-point members with ==, which suffices as long as no case puts a NaN in them.
  friend bool operator==(const CollectData&, const CollectData&) = default;
};

struct MapData {
  static constexpr std::string_view nrbfClass = "MapData";
  // Elements may be null here, unlike those of m_CollectData, which are plain values.
  List<std::optional<MonsterData>> m_monsterData;
  List<CollectData> m_CollectData;
  // These four lists start out empty instead of null, in contrast to the lists of TaskData. An
  // untouched one therefore equals List<int>{} and not std::nullopt.
  std::optional<List<int>> m_unenableCinemaTriggerIdxs = List<int>{};
  std::optional<List<int>> m_unenableTaskTriggerIdxs = List<int>{};
  std::optional<List<int>> m_unenableOverHeadTextTriggerIdxs = List<int>{};
  std::optional<List<int>> m_unEnableSaveMapTriggerIdxs = List<int>{};
  template <class M>
  void nrbfMembers(M& m) {
    m("m_monsterData", m_monsterData)("m_CollectData", m_CollectData);
    m("m_unenableCinemaTriggerIdxs", m_unenableCinemaTriggerIdxs)("m_unenableTaskTriggerIdxs", m_unenableTaskTriggerIdxs);
    m("m_unenableOverHeadTextTriggerIdxs", m_unenableOverHeadTextTriggerIdxs);
    m("m_unEnableSaveMapTriggerIdxs", m_unEnableSaveMapTriggerIdxs);
  }
  friend bool operator==(const MapData&, const MapData&) = default;
};

struct TeammateSerizlizaData {
  static constexpr std::string_view nrbfClass = "TeammateSerizlizaData";
  int m_curHp = 0;
  int m_curPower = 0;
  int m_curUsedWeaponIdx = 0;
  // The parentheses matter: (5, 0) makes five zeros, while {5, 0} would make the two elements 5
  // and 0.
  std::vector<int> m_curUsedEquip = std::vector<int>(5, 0);
  int m_lastRewardDay = 0;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_curHp", m_curHp)("m_curPower", m_curPower)("m_curUsedWeaponIdx", m_curUsedWeaponIdx);
    m("m_curUsedEquip", m_curUsedEquip)("m_lastRewardDay", m_lastRewardDay);
  }
  friend bool operator==(const TeammateSerizlizaData&, const TeammateSerizlizaData&) = default;
};

// Gathers the supported field kinds in one record: the primitives, strings, an enum, arrays, lists
// and maps, with null allowed at several depths. A new field has to go into the declaration, the
// member list and the comparison in the .cpp file.
struct Everything {
  static constexpr std::string_view nrbfClass = "Everything";
  bool m_bool = false;
  std::uint8_t m_byte = 0;
  std::int8_t m_sbyte = 0;
  // One UTF-16 code unit, so a character outside the basic plane cannot be held here.
  char16_t m_char = 0;
  engine::nrbf::Decimal m_decimal;
  double m_double = 0;
  std::int16_t m_short = 0;
  std::int32_t m_int = 0;
  std::int64_t m_long = 0;
  float m_float = 0;
  engine::nrbf::TimeSpan m_span;
  engine::nrbf::DateTime m_date;
  std::uint16_t m_ushort = 0;
  std::uint32_t m_uint = 0;
  std::uint64_t m_ulong = 0;
  std::string m_text;
  // Stays null in everythingCase, whereas m_text cannot express null at all.
  OptString m_nullText;
  SmallKind m_small = SmallKind::Zero;
  std::vector<std::uint8_t> m_bytes;
  std::vector<double> m_doubles;
  std::vector<OptString> m_texts;
  // An inner array may be null or empty, and the case contains both.
  std::vector<std::optional<std::vector<int>>> m_jagged;
  List<OptString> m_list;
  List<taskTarget_Type> m_kinds;
  std::vector<taskTarget_Type> m_kindArray;
  std::map<std::string, OptString> m_names;
  std::map<std::string, List<int>> m_groups;
  std::map<std::int64_t, MonsterData> m_monsters;
  MonsterData m_shared;
  MonsterData m_sharedAgain;
  // A null element is distinct from a default MonsterData, whose m_uuid is -1; the case has one of
  // each.
  std::vector<std::optional<MonsterData>> m_monsterArray;
  List<std::optional<List<int>>> m_nested;

  template <class M>
  void nrbfMembers(M& m) {
    m("m_bool", m_bool)("m_byte", m_byte)("m_sbyte", m_sbyte)("m_char", m_char)("m_decimal", m_decimal);
    m("m_double", m_double)("m_short", m_short)("m_int", m_int)("m_long", m_long)("m_float", m_float);
    m("m_span", m_span)("m_date", m_date)("m_ushort", m_ushort)("m_uint", m_uint)("m_ulong", m_ulong);
    m("m_text", m_text)("m_nullText", m_nullText)("m_small", m_small)("m_bytes", m_bytes)("m_doubles", m_doubles);
    m("m_texts", m_texts)("m_jagged", m_jagged)("m_list", m_list)("m_kinds", m_kinds)("m_kindArray", m_kindArray);
    m("m_names", m_names)("m_groups", m_groups)("m_monsters", m_monsters)("m_shared", m_shared);
    m("m_sharedAgain", m_sharedAgain)("m_monsterArray", m_monsterArray)("m_nested", m_nested);
  }
};
// Written by hand because m_double, m_float and m_doubles need a bitwise comparison; the monsters
// inside go through their own operator.
bool operator==(const Everything& a, const Everything& b);

// The same values as the C# cases of the same names.
TaskTable taskTableCase();
// Keys run from 0 to count - 1, and the contents depend on nothing but count.
TaskTable largeTaskTable(int count);
MapData mapDataCase();
TeammateSerizlizaData teammateCase();
Everything everythingCase();

}  // namespace nrbf_test
