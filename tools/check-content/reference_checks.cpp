// Every id a table names must exist where it points.
#include <set>
#include <string>

#include "framework/common/ammo_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/global.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

using namespace vorn::Common;

// Levels run 0, 1 and 2; a recipe's workbench level and the length of a bench's upgrade list are
// both held to this count.
constexpr int kBenchLevels = 3;

// Pairs the pack with the report so that a check reads as one call. A failed lookup adds an error
// and lets the caller go on to the next id. Both members are references, so the pack and the
// report must outlive it.
class Refs {
 public:
  Refs(const ContentPack& pack, Report& report) : p(pack), r(report) {}

  // There is no value for "no item" here: -1 is looked up like any other id and reported, so a
  // caller with an optional field tests for -1 first, as the cinema frames do.
  void item(const std::string& where, int id) {
    if (!p.en.items.contains(id)) r.error(where + ": item " + std::to_string(id) + " does not exist");
  }
  void items(const std::string& where, const std::vector<int>& ids) {
    for (int id : ids) item(where, id);
  }
  // -1 means no task and passes without a lookup, so optional links can be handed over as they
  // are.
  void task(const std::string& where, int id) {
    if (id != -1 && !p.tasks.contains(id)) r.error(where + ": task " + std::to_string(id) + " does not exist");
  }
  void cinema(const std::string& where, int id) {
    if (id != -1 && !p.en.cinemas.contains(id)) r.error(where + ": cinema " + std::to_string(id) + " does not exist");
  }
  // Looks in the English texts only.
  void text(const std::string& where, const std::string& key) {
    if (!p.en.texts.contains(key)) r.error(where + ": text key \"" + key + "\" does not exist");
  }
  // Compares lengths alone, so lists of different element types can be paired: 3 ids with 2
  // amounts are reported as "(3 and 2 entries)".
  template <class A, class B>
  void parallel(const std::string& where, const A& a, const B& b) {
    if (a.size() != b.size()) r.error(where + ": the lists must be parallel (" + std::to_string(a.size()) + " and " +
                                      std::to_string(b.size()) + " entries)");
  }
  void fail(const std::string& text) { r.error(text); }

  const ContentPack& p;

 private:
  Report& r;
};

void checkItems(Refs& refs) {
  for (const auto& [id, m] : refs.p.en.items) {
    const std::string where = "item " + std::to_string(id);
    if (!m->needCompos()) continue;
    refs.items(where + " recipe", m->m_productMaterialId);
    refs.parallel(where + " recipe", m->m_productMaterialId, m->m_productMaterialNum);
    // Starts at 1 because only entry 0 may be a blueprint: in {blueprint, wood, blueprint} the
    // third entry is reported. An unknown ingredient is a null pointer and is passed over, since
    // items() above has already reported it.
    for (size_t i = 1; i < m->m_productMaterialId.size(); ++i) {
      const auto* ingredient = refs.p.en.items.find(m->m_productMaterialId[i]);
      if (ingredient && (*ingredient)->m_type == vorn::material_type_tuzhi) refs.fail(where + ": a blueprint must come first in the recipe");
    }
    // Benches and levels count from 0, so ControlBench_type_max itself is out of range, and so is
    // level 3.
    if (m->m_WorkBenchIdx < 0 || m->m_WorkBenchIdx >= ControlBench_type_max) refs.fail(where + ": no such workbench");
    if (m->m_WorkBenchLevel < 0 || m->m_WorkBenchLevel >= kBenchLevels) refs.fail(where + ": no such workbench level");
    if (m->m_prodectNum < 1) refs.fail(where + ": a recipe must make at least one");
    if (m->m_Capacity < 1) refs.fail(where + ": a stack must hold at least one");
    if (auto* w = dynamic_cast<const WeaponData*>(m.get()); w && (w->m_atkType < 0 || w->m_atkType >= vorn::attack_type_max))
      refs.fail(where + ": no such attack kind");
  }
  // A second pass, because the loop above skips items without a recipe, while ammunition is tested
  // whether it can be made or not.
  for (const auto& [id, m] : refs.p.en.items) {
    auto* a = dynamic_cast<const AmmoData*>(m.get());
    if (a && a->m_atkType != vorn::attack_typ_arrow && a->m_atkType != vorn::attack_typ_bullet && a->m_atkType != vorn::attack_typ_fish)
      refs.fail("item " + std::to_string(id) + ": ammunition must fit arrows, bullets or a rod");
  }
}

void checkShop(Refs& refs) {
  for (const auto& [id, g] : refs.p.en.shop) {
    const std::string where = "shop good " + std::to_string(id);
    refs.items(where, g.rewardIds);
    refs.parallel(where + " rewards", g.rewardIds, g.rewardNums);
    if (g.buyType != 1 && g.buyType != 2) refs.fail(where + ": buy type must be 1 or 2");
  }
}

// Monster names, attack and defence share an index, and so do trader names and their goods, hence
// a length check for each companion list.
void checkMaps(Refs& refs) {
  for (const auto& [row, m] : refs.p.maps) {
    const std::string where = "map description " + std::to_string(row) + " (" + m.name + ")";
    refs.text(where, m.mapName);
    for (const auto& monster : m.monsterName) refs.text(where, monster);
    for (const auto& shop : m.m_shopName) refs.text(where, shop);
    refs.parallel(where + " monster attack", m.monsterName, m.monsterAtk);
    refs.parallel(where + " monster defence", m.monsterName, m.monsterDef);
    refs.parallel(where + " traders", m.m_shopName, m.m_shopIdex);
    refs.items(where, m.foodId);
    for (const auto& [k, drops] : m.MonsterfoodId) {
      // k is an index into monsterName. The cast turns a negative k into a huge value, so one
      // comparison covers both ends: with 2 monsters, 0 and 1 pass while 2 and -1 fail. The drops
      // are followed either way.
      if (static_cast<size_t>(k) >= m.monsterName.size()) refs.fail(where + ": drops for a monster it does not list");
      refs.items(where, drops);
    }
    for (const auto& goods : m.m_shopIdex) refs.items(where, goods);
  }
}

void checkSignIn(Refs& refs) {
  int groups[3] = {0, 0, 0};
  // Moves on once per row, matching or not, so a gap also marks the rows after it: keys 0, 1, 3, 4
  // are compared with 0, 1, 2, 3, and both 3 and 4 are reported.
  int id = 0;
  for (const auto& [key, reward] : refs.p.signIn) {
    const std::string where = "sign-in reward " + std::to_string(key);
    // The draw of a random week walks the ids from 0 up.
    if (key != id++) refs.fail(where + ": the ids must run from 0 without gaps");
    refs.item(where, reward.m_rewardId);
    if (reward.m_rewardNum < 1) refs.fail(where + ": gives nothing");
    // The bounds test keeps an unexpected group from indexing outside the three counters; such a
    // reward counts toward no group.
    if (reward.m_groupType >= 0 && reward.m_groupType < 3) ++groups[reward.m_groupType];
  }
  // Counts of 5, 1 and 1 are the least that pass; 4, 2 and 2 fail although there are more rewards
  // in total.
  if (groups[0] < 5 || groups[1] < 1 || groups[2] < 1)
    refs.fail("sign-in: a random week needs 5 rewards of the first group and 1 of each other");
  // These two weeks are fixed in code, so their rewards are looked up one by one, whatever the
  // group totals say.
  for (const auto* week : {&vorn::Global::FIRST_WEEK_DATA, &vorn::Global::SECOND_WEEK_DATA}) {
    for (int day : *week) {
      if (!refs.p.signIn.contains(day)) refs.fail("sign-in week: reward " + std::to_string(day) + " does not exist");
    }
  }
}

void checkCinemas(Refs& refs) {
  for (const auto& [id, c] : refs.p.en.cinemas) {
    const std::string where = "cinema " + std::to_string(id);
    const int frames = static_cast<int>(c->m_frames.size());
    // Frames are addressed by their position in m_frames, not by m_Id: with 4 frames, 0 to 3
    // exist. A cinema without frames therefore fails on its start frame.
    auto frameExists = [&](int f) { return f >= 0 && f < frames; };
    if (!frameExists(c->m_startFrame)) refs.fail(where + ": the start frame does not exist");
    refs.task(where, c->m_compeletTarkIdx);
    refs.task(where, c->m_receiveTaskIdx);
    for (const CinemaFrame& f : c->m_frames) {
      const std::string fw = where + " frame " + std::to_string(f.m_Id);
      if (f.m_removeItemIdx != -1) refs.item(fw, f.m_removeItemIdx);
      for (const TalkMsg& t : f.m_talks) {
        const std::string tw = fw + " talk " + std::to_string(t.m_id);
        for (int target : t.m_toFrameIdx) {
          if (!frameExists(target)) refs.fail(tw + ": target frame " + std::to_string(target) + " does not exist");
        }
        refs.task(tw, t.m_compeletTaskIdx);
        refs.task(tw, t.receiveTaskIdx);
        // A talk with fewer than two content entries is not held to parallel lists; its targets
        // and tasks have been checked above all the same.
        if (t.m_content.size() < 2) continue;
        refs.parallel(tw + " targets", t.m_content, t.m_toFrameIdx);
        // An empty reputation list is allowed, but one with entries must cover each content entry.
        if (!t.m_requestGoodReputation.empty()) refs.parallel(tw + " good reputation", t.m_content, t.m_requestGoodReputation);
        if (!t.m_requestBadReputation.empty()) refs.parallel(tw + " bad reputation", t.m_content, t.m_requestBadReputation);
      }
    }
  }
}

// Tells whether the class of m_data is the one the task's kind calls for. Casting a null pointer
// gives null, so missing data fails the listed kinds, while the remaining kinds must carry none.
bool dataFits(const TaskData& t) {
  switch (t.m_type) {
    case vorn::taskTarget_Type_kill:
    case vorn::taskTarget_Type_killMonsterToSomeOne: return dynamic_cast<const taskKillData*>(t.m_data.get()) != nullptr;
    case vorn::taskTarget_Type_collectOrProduct:
    case vorn::taskTarget_Type_sendGoodsToSomeOne: return dynamic_cast<const taskCollectData*>(t.m_data.get()) != nullptr;
    case vorn::taskTarget_Type_addpower: return dynamic_cast<const taskPowerData*>(t.m_data.get()) != nullptr;
    default: return t.m_data == nullptr;
  }
}

// Family links are tested from both ends, the parent's list against the child's m_parentIdx and
// the reverse, so a link written on one side only is found.
void checkTasks(Refs& refs) {
  for (const auto& [id, t] : refs.p.tasks) {
    const std::string where = "task " + std::to_string(id);
    if (t->m_Id != id) refs.fail(where + ": its record says " + std::to_string(t->m_Id));
    if (!dataFits(*t)) refs.fail(where + ": the target data does not fit the target kind");
    if (t->m_data && t->m_data->m_taskId != id) refs.fail(where + ": the target data names another task");
    refs.task(where + " next", t->m_nextTask);
    refs.cinema(where, t->m_finishedCinemaIdx);
    if (t->m_rewardIdxs) refs.items(where + " rewards", *t->m_rewardIdxs);
    if (t->m_rewardIdxs && t->m_rewardNums) refs.parallel(where + " rewards", *t->m_rewardIdxs, *t->m_rewardNums);
    // The class of the data picks the branch, not the task's kind, so its ids are followed even
    // when dataFits() has reported a mismatch. Null data skips both branches.
    if (auto* c = dynamic_cast<const taskCollectData*>(t->m_data.get())) {
      refs.items(where, c->m_materialIdx);
      refs.parallel(where + " goods", c->m_materialIdx, c->m_materialNum);
    }
    if (auto* k = dynamic_cast<const taskKillData*>(t->m_data.get())) {
      for (const auto& monster : k->m_killMonster) refs.text(where, monster);
      refs.parallel(where + " kills", k->m_killMonster, k->m_killNum);
    }
    if (t->m_childTaskIdxs) {
      for (int child : *t->m_childTaskIdxs) {
        const auto* c = refs.p.tasks.find(child);
        // A child that does not exist and one that names another parent give the same finding.
        if (!c || (*c)->m_parentIdx != id) refs.fail(where + ": child " + std::to_string(child) + " does not name it as parent");
      }
    }
    if (t->m_parentIdx != -1) {
      const auto* parent = refs.p.tasks.find(t->m_parentIdx);
      // The count must be exactly 1: a parent that lists a child twice passes the loop above both
      // times, yet fails here with a count of 2.
      bool listed = parent && (*parent)->m_childTaskIdxs &&
                    std::count((*parent)->m_childTaskIdxs->begin(), (*parent)->m_childTaskIdxs->end(), id) == 1;
      if (!listed || t->m_isMianTask) refs.fail(where + ": a child task must be listed once by its parent and not be main");
    }
  }
}

void checkBenches(Refs& refs) {
  // The null test comes first so that the size is not read through a missing table, and the return
  // keeps the loop below from doing so.
  if (!refs.p.benches || refs.p.benches->m_benches.size() != ControlBench_type_max) {
    refs.fail("ControlBenchData: needs the four workbenches");
    return;
  }
  for (const ControlBench& b : refs.p.benches->m_benches) {
    if (b.m_upgradeData.size() != kBenchLevels) refs.fail("ControlBenchData: every bench needs levels 0, 1 and 2");
    // Runs to the list's own length rather than kBenchLevels, so a list that is too short is still
    // read within its bounds.
    for (size_t l = 0; l < b.m_upgradeData.size(); ++l) {
      const WorkBenchUpgrade& u = b.m_upgradeData[l];
      const std::string where = "workbench " + std::to_string(b.m_workBench) + " level " + std::to_string(l);
      refs.items(where, u.m_materiaIdx);
      for (int task : u.m_needCompleteTask) refs.task(where, task);
    }
  }
}

}  // namespace

// Each check only adds to the report and none depends on another's outcome, so their order sets
// just the order of the findings.
void checkReferences(const ContentPack& pack, Report& report) {
  Refs refs(pack, report);
  checkItems(refs);
  checkShop(refs);
  checkMaps(refs);
  checkSignIn(refs);
  checkCinemas(refs);
  checkTasks(refs);
  checkBenches(refs);
}

}  // namespace check_content
