/*
 * Converts between JSON text and the task table in both directions. Reading parses the text, then
 * takes each entry through a Source, which checks presence and type and throws with the entry's
 * label and the member's name; the kind is settled before the target data, because it decides
 * which record type is built. Writing goes the other way and picks the target data by its concrete
 * type. Both directions share one list of kind names, and a member added to one must be added to
 * the other, or a round trip loses it or fails.
 */
#include "tools/task-export/task_source.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>

namespace task_export {
namespace {

using nlohmann::json;
using namespace vorn::Common;

// The position is the enum value: "goTargetPos" sits at index 3 and is cast to the target kind
// with value 3, and kindName indexes by the same number. Inserting or reordering names would shift
// the kinds after them. "none" is not in the list; both directions handle it separately.
constexpr std::array<std::string_view, 7> kKinds{"kill",          "collectOrProduct", "sendGoodsToSomeOne",
                                                 "goTargetPos",   "talkTosameOne",    "killMonsterToSomeOne",
                                                 "addpower"};

// Holds a reference to the entry, not a copy, so the parsed document must outlive it.
class Source {
 public:
  Source(const json& task, std::string where) : m_task(task), m_where(std::move(where)) {}

  // Being noreturn, it lets the readers below end on a failed check without a value to return.
  [[noreturn]] void fail(const std::string& member, const std::string& message) const {
    throw std::runtime_error(m_where + ", " + member + ": " + message);
  }

  // Only absence fails here; a member that is present but null is handed back. Searching a value
  // that is not an object also finds nothing, so a kill task whose m_data is null is reported as
  // "m_killNum: missing".
  const json& at(const json& obj, const char* member) const {
    auto it = obj.find(member);
    if (it == obj.end()) fail(member, "missing");
    return *it;
  }
  int integer(const json& obj, const char* member) const {
    const json& v = at(obj, member);
    // The test is on the JSON number's form: 3 passes, 3.0 does not.
    if (!v.is_number_integer()) fail(member, "not an integer");
    return v.get<int>();
  }
  std::string text(const char* member) const {
    const json& v = at(m_task, member);
    if (!v.is_string()) fail(member, "not a string");
    return v.get<std::string>();
  }
  template <class T>
  std::vector<T> list(const json& obj, const char* member) const {
    const json& v = at(obj, member);
    if (!v.is_array()) fail(member, "not a list");
    // The conversion of the entries can throw, for instance on a string among ints; the library's
    // exception would not name the task, so it is replaced by one that does.
    try {
      return v.get<std::vector<T>>();
    } catch (const json::exception&) {
      fail(member, "holds entries of the wrong kind");
    }
  }
  // null stays absent; the editor tells "never had one" from "emptied".
  std::optional<std::vector<int>> nullableList(const char* member) const {
    // The member itself is still required: leaving it out fails in at(), null gives no list, and
    // [] gives an empty one.
    if (at(m_task, member).is_null()) return std::nullopt;
    return list<int>(m_task, member);
  }
  int integer(const char* member) const { return integer(m_task, member); }
  const json& task() const { return m_task; }

 private:
  const json& m_task;
  std::string m_where;
};

vorn::taskTarget_Type kindOf(const Source& s) {
  const std::string name = s.text("m_type");
  if (name == "none") return vorn::taskTarget_Type_none;
  for (size_t i = 0; i < kKinds.size(); ++i) {
    if (kKinds[i] == name) return static_cast<vorn::taskTarget_Type>(i);
  }
  s.fail("m_type", "\"" + name + "\" is no target kind");
}

// Builds the record type that fits the kind. Kinds that share a shape share a branch, and the
// lists are read from the nested m_data object rather than from the task itself.
std::shared_ptr<taskTypeData> targetData(const Source& s, vorn::taskTarget_Type kind, int id) {
  const json& data = s.at(s.task(), "m_data");
  std::shared_ptr<taskTypeData> out;
  switch (kind) {
    case vorn::taskTarget_Type_kill:
    case vorn::taskTarget_Type_killMonsterToSomeOne: {
      auto k = std::make_shared<taskKillData>();
      k->m_killNum = s.list<int>(data, "m_killNum");
      k->m_killMonster = s.list<std::string>(data, "m_killMonster");
      out = k;
      break;
    }
    case vorn::taskTarget_Type_collectOrProduct:
    case vorn::taskTarget_Type_sendGoodsToSomeOne: {
      auto c = std::make_shared<taskCollectData>();
      c->m_materialIdx = s.list<int>(data, "m_materialIdx");
      c->m_materialNum = s.list<int>(data, "m_materialNum");
      out = c;
      break;
    }
    case vorn::taskTarget_Type_addpower: {
      auto p = std::make_shared<taskPowerData>();
      p->m_targetPower = s.integer(data, "m_targetPower");
      out = p;
      break;
    }
    default:
      // Kinds without target data must say so with an explicit null, so data left behind after a
      // change of kind is reported instead of dropped.
      if (!data.is_null()) s.fail("m_data", "this target kind has no target data");
      return nullptr;
  }
  // The id comes from the enclosing task and is not part of m_data in the source. The default
  // branch has returned by now, so out is set.
  out->m_taskId = id;
  return out;
}

// The inverse of kindOf. "none" is answered before the range test since it has no slot in kKinds,
// and the sign is tested before the cast to size_t. A value of 7 is past the seven names and
// throws.
nlohmann::ordered_json kindName(vorn::taskTarget_Type kind) {
  if (kind == vorn::taskTarget_Type_none) return "none";
  if (kind < 0 || static_cast<size_t>(kind) >= kKinds.size())
    throw std::runtime_error("target kind " + std::to_string(static_cast<int>(kind)) + " has no name");
  return std::string(kKinds[static_cast<size_t>(kind)]);
}

nlohmann::ordered_json nullableList(const std::optional<std::vector<int>>& list) {
  return list ? nlohmann::ordered_json(*list) : nlohmann::ordered_json(nullptr);
}

// Chooses by the object's actual type, not by m_type. A task without data fails each cast, because
// a dynamic_cast of null is null, and comes out as JSON null, which is what targetData demands for
// such kinds.
nlohmann::ordered_json dataOf(const TaskData& t) {
  using nlohmann::ordered_json;
  if (auto* k = dynamic_cast<const taskKillData*>(t.m_data.get()))
    return ordered_json{{"m_killNum", k->m_killNum}, {"m_killMonster", k->m_killMonster}};
  if (auto* c = dynamic_cast<const taskCollectData*>(t.m_data.get()))
    return ordered_json{{"m_materialIdx", c->m_materialIdx}, {"m_materialNum", c->m_materialNum}};
  if (auto* p = dynamic_cast<const taskPowerData*>(t.m_data.get())) return ordered_json{{"m_targetPower", p->m_targetPower}};
  return nullptr;
}

}  // namespace

std::string writeTaskSource(const TaskTable& tasks) {
  using nlohmann::ordered_json;
  // Started as an explicit array so that an empty table is written as [] and not as null, which
  // readTaskSource would reject.
  ordered_json list = ordered_json::array();
  for (const auto& [id, t] : tasks) {
    if (!t) throw std::runtime_error("task " + std::to_string(id) + " has no record");
    // The ordered JSON type keeps members in the order given here, where the plain one would sort
    // them by name; reordering these pairs therefore changes the written text.
    list.push_back(ordered_json{
        {"m_Id", t->m_Id}, {"m_name", t->m_name}, {"m_describ", t->m_describ}, {"m_targetDescrib", t->m_targetDescrib},
        {"m_finishedCinemaIdx", t->m_finishedCinemaIdx}, {"m_type", kindName(t->m_type)},
        {"m_tipForUIMap", t->m_tipForUIMap}, {"m_tipPosInMap", t->m_tipPosInMap}, {"m_mapName", t->m_mapName},
        {"m_nextTask", t->m_nextTask}, {"m_childTaskIdxs", nullableList(t->m_childTaskIdxs)},
        {"m_rewardIdxs", nullableList(t->m_rewardIdxs)}, {"m_rewardNums", nullableList(t->m_rewardNums)},
        {"m_data", dataOf(*t)}, {"m_parentIdx", t->m_parentIdx}, {"m_isMianTask", t->m_isMianTask}});
  }
  return ordered_json{{"tasks", list}}.dump(2) + "\n";
}

TaskTable readTaskSource(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value, which the next test turns
  // into the same error as a wrong outer shape. The object test has to come before the member
  // lookups.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("tasks") || !doc["tasks"].is_array())
    throw std::runtime_error("the task source must be an object with a list \"tasks\"");
  TaskTable table;
  for (size_t i = 0; i < doc["tasks"].size(); ++i) {
    const json& entry = doc["tasks"][i];
    if (!entry.is_object()) throw std::runtime_error("tasks[" + std::to_string(i) + "] is not an object");
    // Until the id is known, errors can only name the position: a fifth entry without an id gives
    // "tasks[4], m_Id: missing". Once it is read, the second Source names the task instead, as in
    // "task 12, m_name: missing".
    Source s(entry, "tasks[" + std::to_string(i) + "]");
    auto t = std::make_shared<TaskData>();
    t->m_Id = s.integer("m_Id");
    Source named(entry, "task " + std::to_string(t->m_Id));
    t->m_name = named.text("m_name");
    t->m_describ = named.text("m_describ");
    t->m_targetDescrib = named.text("m_targetDescrib");
    t->m_finishedCinemaIdx = named.integer("m_finishedCinemaIdx");
    t->m_type = kindOf(named);
    t->m_tipForUIMap = named.text("m_tipForUIMap");
    t->m_tipPosInMap = named.text("m_tipPosInMap");
    t->m_mapName = named.text("m_mapName");
    t->m_nextTask = named.integer("m_nextTask");
    t->m_childTaskIdxs = named.nullableList("m_childTaskIdxs");
    t->m_rewardIdxs = named.nullableList("m_rewardIdxs");
    t->m_rewardNums = named.nullableList("m_rewardNums");
    // Needs m_type and m_Id filled in above, so it cannot move ahead of them.
    t->m_data = targetData(named, t->m_type, t->m_Id);
    t->m_parentIdx = named.integer("m_parentIdx");
    const json& main = named.at(entry, "m_isMianTask");
    if (!main.is_boolean()) named.fail("m_isMianTask", "not true or false");
    t->m_isMianTask = main.get<bool>();
    // Copied out first because t is moved in the call, and the message for a duplicate still needs
    // the id.
    int id = t->m_Id;
    if (!table.tryAdd(id, std::move(t))) throw std::runtime_error("task " + std::to_string(id) + " occurs twice");
  }
  return table;
}

}  // namespace task_export
