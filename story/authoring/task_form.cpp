/*
 * Carries a task between its record and the texts the editor shows. formOf fills the texts from a
 * record, checkTaskForm parses them into values or gives a refusal, and storeTaskForm copies those
 * values into a record. The store step checks nothing itself, so it must be given values that came
 * out of the check. Check and store both sort kinds with isKill and isCollect, so that the lists
 * parsed for a kind are the ones stored for it.
 */
#include "story/authoring/task_form.hpp"

#include "framework/common/xml_table.hpp"
#include "story/authoring/authoring_ui.hpp"

using vorn::Common::TaskData;
namespace text = authoring_text;

namespace {

bool isKill(vorn::taskTarget_Type k) { return k == vorn::taskTarget_Type_kill || k == vorn::taskTarget_Type_killMonsterToSomeOne; }
bool isCollect(vorn::taskTarget_Type k) {
  return k == vorn::taskTarget_Type_collectOrProduct || k == vorn::taskTarget_Type_sendGoodsToSomeOne;
}

// Whole numbers split at ","; an empty text is an empty list.
std::optional<std::vector<int>> numbers(const std::string& value, const char* what, FormRefusal& refusal) {
  std::vector<int> out;
  if (value.empty()) return out;
  for (const std::string& piece : vorn::Common::textPieces(value, ',')) {
    std::optional<int> n = authoring_ui::wholeNumber(piece);
    // One bad piece refuses the whole list: with "3,x" the 3 is dropped too, and the detail quotes
    // the x.
    if (!n) {
      refusal = {text::kNotWhole, std::string(what) + ": \"" + piece + "\""};
      return std::nullopt;
    }
    out.push_back(*n);
  }
  return out;
}

template <class A, class B>
bool sameLength(const A& a, const B& b, const char* first, const char* second, FormRefusal& refusal) {
  if (a.size() == b.size()) return true;
  // The detail gives both lengths: three rewards with two counts read "Rewards (3) / counts (2)".
  refusal = {text::kUnequal, std::string(first) + " (" + std::to_string(a.size()) + ") / " + second + " (" +
                                 std::to_string(b.size()) + ")"};
  return false;
}

std::string joined(const std::vector<int>& list) {
  std::string out;
  // Testing the text for emptiness is enough here, since a number never prints as nothing.
  for (int v : list) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

std::string joined(const std::vector<std::string>& list) {
  std::string out;
  // The index decides on the comma, not the text so far: an empty first entry leaves the text
  // empty, and {"", "a"} must still come out as ",a" to keep two entries.
  for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
  return out;
}

}  // namespace

std::variant<TaskFormValues, FormRefusal> checkTaskForm(const TaskFormTexts& form) {
  TaskFormValues v;
  v.texts = form;
  FormRefusal refusal;
  // Rewards with no counts at all get a message of their own, ahead of the length check. Counts
  // with no rewards are left to that check, as 0 against their number.
  if (!form.rewards.empty() && form.rewardNums.empty()) return FormRefusal{text::kRewardNum, ""};
  auto rewards = numbers(form.rewards, "Rewards 奖励", refusal);
  // The counts are parsed only once the rewards are good, so the refusal keeps the first fault.
  // Null counts then stand for either list failing, and the lists are compared only when both
  // exist.
  auto counts = rewards ? numbers(form.rewardNums, "Counts 数量", refusal) : std::nullopt;
  if (!counts || !sameLength(*rewards, *counts, "Rewards", "counts", refusal)) return refusal;
  v.rewards = std::move(*rewards);
  v.rewardNums = std::move(*counts);
  auto cinema = authoring_ui::wholeNumber(form.finishedCinema);
  if (!cinema) return FormRefusal{text::kNotWhole, "Cinema 剧情: \"" + form.finishedCinema + "\""};
  v.finishedCinema = *cinema;
  // formOf adds this 1 back, so the two must change together.
  v.kind = static_cast<vorn::taskTarget_Type>(form.kindOption - 1);
  // Only the chosen kind's target texts are parsed. What was typed for another kind neither
  // refuses the form nor reaches the values, whose other lists stay empty.
  if (isKill(v.kind)) {
    v.killMonsters = vorn::Common::textPieces(form.killMonsters, ',');
    auto kills = numbers(form.killNums, "Kills 数量", refusal);
    if (!kills || !sameLength(v.killMonsters, *kills, "Monsters", "kills", refusal)) return refusal;
    v.killNums = std::move(*kills);
  } else if (isCollect(v.kind)) {
    auto ids = numbers(form.collectIds, "Items 物品", refusal);
    auto nums = ids ? numbers(form.collectNums, "Counts 数量", refusal) : std::nullopt;
    if (!nums || !sameLength(*ids, *nums, "Items", "counts", refusal)) return refusal;
    v.collectIds = std::move(*ids);
    v.collectNums = std::move(*nums);
  } else if (v.kind == vorn::taskTarget_Type_addpower && !form.power.empty()) {
    // Reached only when something was typed: an empty power passes and stays 0.
    auto power = authoring_ui::wholeNumber(form.power);
    if (!power) return FormRefusal{text::kNotWhole, "Power 体力: \"" + form.power + "\""};
    v.power = *power;
  }
  return v;
}

void storeTaskForm(TaskData& task, const TaskFormValues& v) {
  task.m_name = v.texts.name;
  task.m_describ = v.texts.describ;
  task.m_type = v.kind;
  task.m_tipForUIMap = v.texts.tipForUIMap;
  task.m_tipPosInMap = v.texts.tipPosInMap;
  task.m_mapName = v.texts.mapName;
  task.m_targetDescrib = v.texts.target;
  task.m_isMianTask = v.texts.main;
  task.m_finishedCinemaIdx = v.finishedCinema;
  // With no rewards this stores a list that is present but empty, which formOf shows the same way
  // as an absent one.
  task.m_rewardIdxs = v.rewards;
  task.m_rewardNums = v.rewardNums;
  task.m_nextTask = v.texts.nextTask;
  // The target object is made anew at each store, since its class depends on the kind. A kind
  // outside the three groups ends with none, which also drops what an earlier kind left.
  if (isKill(v.kind)) {
    auto data = std::make_shared<vorn::Common::taskKillData>();
    data->m_killMonster = v.killMonsters;
    data->m_killNum = v.killNums;
    task.m_data = data;
  } else if (isCollect(v.kind)) {
    auto data = std::make_shared<vorn::Common::taskCollectData>();
    data->m_materialIdx = v.collectIds;
    data->m_materialNum = v.collectNums;
    task.m_data = data;
  } else if (v.kind == vorn::taskTarget_Type_addpower) {
    auto data = std::make_shared<vorn::Common::taskPowerData>();
    data->m_targetPower = v.power;
    task.m_data = data;
  } else {
    task.m_data = nullptr;
  }
  // The target repeats the task's id, and nothing here sets m_Id, so a new record needs its id
  // before it is stored.
  if (task.m_data) task.m_data->m_taskId = task.m_Id;
}

TaskFormTexts formOf(const TaskData& task) {
  TaskFormTexts form;
  form.name = task.m_name;
  form.describ = task.m_describ;
  form.target = task.m_targetDescrib;
  form.kindOption = static_cast<int>(task.m_type) + 1;
  form.tipForUIMap = task.m_tipForUIMap;
  form.tipPosInMap = task.m_tipPosInMap;
  form.mapName = task.m_mapName;
  form.finishedCinema = std::to_string(task.m_finishedCinemaIdx);
  form.main = task.m_isMianTask;
  // Counts show only beside rewards. Rewards whose counts are absent give an empty count text,
  // which checkTaskForm refuses until it is filled in.
  if (task.m_rewardIdxs && !task.m_rewardIdxs->empty()) {
    form.rewards = joined(*task.m_rewardIdxs);
    form.rewardNums = joined(task.m_rewardNums.value_or(std::vector<int>{}));
  }
  form.nextTask = task.m_nextTask;
  // The class of the target data picks the texts, not m_type, so the form shows what the record
  // really holds. A null target fails all three casts and leaves these texts empty.
  if (auto* k = dynamic_cast<const vorn::Common::taskKillData*>(task.m_data.get())) {
    form.killMonsters = joined(k->m_killMonster);
    form.killNums = joined(k->m_killNum);
  } else if (auto* c = dynamic_cast<const vorn::Common::taskCollectData*>(task.m_data.get())) {
    form.collectIds = joined(c->m_materialIdx);
    form.collectNums = joined(c->m_materialNum);
  } else if (auto* p = dynamic_cast<const vorn::Common::taskPowerData*>(task.m_data.get())) {
    form.power = std::to_string(p->m_targetPower);
  }
  return form;
}
