// The task screen on its real layout, over tasks the tests write: opening with and without a
// tracked side task, tracking another one (the HUD's panel follows), the detail panel of each
// kind of task, the folding lists, and the player record or the table naming what is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_space.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/tasks/task_item_card.hpp"
#include "story/tasks/task_view.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/control/game_control.hpp"

namespace story_test {
namespace {

using engine::GameObject;
using vorn::Common::GameData;
using vorn::Common::TaskData;

// Runs the task screen in a live story world and compares its nodes, the player record, broadcasts
// and log lines with what each test expects. A test writes its task rows and player state first,
// because the screen builds its lists from them as it starts. It then opens the screen, clicks
// through it and reads it back with the fixture's helpers, which look through the shared view
// pointer and so work only once that is set. One parameterised test runs a single body over a
// table of cases, where each row brings a lambda that writes the task and the player's state.
constexpr int kWood = 1;
constexpr int kStone = 2;
constexpr int kMeat = 52;
constexpr int kBandage = 60;
constexpr int kBerries = 8;
constexpr int kArrows = 9;
constexpr int kWater = 18;
// Stands for an id with no row in the item table; the cases using it expect an empty cell and one
// log line.
constexpr int kNoItem = 99999;
constexpr int kMainTask = 101;
// The text keys use the id plus 1000, and some tests spell them out as key_1151 and key_1152, so
// these two ids can't change alone.
constexpr int kLookout = 151;
constexpr int kPelt = 152;
// Keys into the message table, not display names. SetUp maps them to the names that the expected
// kill lines contain.
const std::string kWolf = "key_combat_wolf";
const std::string kBandit = "key_combat_bandit";

// The members are public because the setup lambdas in kDetails are not members, yet call the task
// builders and atHome through a reference.
class TaskViewTest : public StoryWorld {
 public:
  // The base builds the world first, then the texts, the listener and the log sink are added;
  // TearDown undoes them in reverse.
  void SetUp() override {
    StoryWorld::SetUp();
    GameData::m_msg.set(kWolf, "Grey Wolf");
    GameData::m_msg.set(kBandit, "Bandit");
    // The callback captures this fixture, so it must be removed before the fixture goes. TearDown
    // names it by the same owner and number with an empty callback, so both calls have to keep the
    // same pair.
    vorn::BroadcastCenter::addListener(GameData::BROADCAST_taskChanged,
                                       vorn::listen(this, 1, [this](const std::string&, vorn::DataBundle* b) {
                                         // The fallback of -2 keeps a message without the value
                                         // apart from a real -1, which the opening test expects.
                                         if (b) taskChanged.push_back(b->getValue("cmptidx", -2));
                                       }));
    // Keeps only lines that are not Info and mention TaskView, so messages from the rest of the
    // world don't upset the exact counts. The list starts empty for each test, since gtest builds
    // a new fixture every time.
    logSink = engine::log::addSink([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info && line.find("TaskView") != std::string_view::npos) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::log::removeSink(logSink);
    vorn::BroadcastCenter::removeListener(GameData::BROADCAST_taskChanged, vorn::listen(this, 1, {}));
    // The message table is static and outlives the fixture, so the texts written by a test would
    // otherwise reach the next one.
    GameData::m_msg.clear();
    StoryWorld::TearDown();
  }

  // A task with its texts in the message table ("name <id>", "about <id>").
  TaskData& taskFor(int id, vorn::taskTarget_Type type, bool main = false) {
    TaskData& t = addTask(id, type, main);
    // Task 120, for example, gets the key "key_1120_m_name" and the text "name 120". A test
    // wanting other words must set the key after this call.
    GameData::m_msg.set("key_" + std::to_string(id + 1000) + "_m_name", "name " + std::to_string(id));
    GameData::m_msg.set("key_" + std::to_string(id + 1000) + "_m_describ", "about " + std::to_string(id));
    return t;
  }
  // Monsters and counts pair up by position. Their lengths may differ on purpose: two monsters
  // with one count is a case of its own.
  TaskData& killTaskFor(int id, std::vector<std::string> monsters, std::vector<int> counts) {
    TaskData& t = taskFor(id, vorn::taskTarget_Type_kill);
    auto kill = std::make_shared<vorn::Common::taskKillData>();
    kill->m_taskId = id;
    kill->m_killMonster = std::move(monsters);
    kill->m_killNum = std::move(counts);
    t.m_data = kill;
    return t;
  }
  // Works like killTaskFor with items in place of monsters. The task type and the data class put
  // in m_data are chosen as a pair, so change them together.
  TaskData& goodsTaskFor(int id, std::vector<int> items, std::vector<int> counts) {
    TaskData& t = taskFor(id, vorn::taskTarget_Type_collectOrProduct);
    auto goods = std::make_shared<vorn::Common::taskCollectData>();
    goods->m_taskId = id;
    goods->m_materialIdx = std::move(items);
    goods->m_materialNum = std::move(counts);
    t.m_data = goods;
    return t;
  }

  // The screen as the opener leaves it before its start: flushes counted.
  TaskView* open() {
    // An ASSERT can't be used here, because it returns without a value and this function returns a
    // pointer. Callers therefore check view themselves after opening.
    auto* v = dynamic_cast<TaskView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_taskView, nullptr));
    EXPECT_TRUE(v);
    if (!v) return nullptr;
    // Set before the frames below, because a tracked task already causes one flush while the
    // screen starts.
    v->m_flushUI = [this] { ++flushes; };
    // The last chance to change the view before it builds its cells; the completed list test swaps
    // the cell prefab here.
    if (beforeStart) beforeStart(*v);
    frames(2);
    view = v;
    return v;
  }

  // Paths start at the root of the screen here, and at the detail panel in detail() below.
  GameObject* at(const std::string& path) const { return view->gameObject()->find(path); }
  GameObject* detail(const std::string& path) const { return view->m_detailBg->find(path); }
  // The marker text keeps a missing node or component from passing as an empty label, since
  // several checks expect "".
  std::string text(GameObject* node) const {
    auto* t = node ? node->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<no text>";
  }
  // Looks at the whole chain of parents, so a cell in a folded list counts as hidden even if its
  // own flag is on. A null node counts as hidden too.
  bool shown(GameObject* node) const { return node && node->activeInHierarchy(); }
  // List cells are named by their task id, so the pelt's cell is the child called "152".
  GameObject* sideCell(int id) const { return view->m_normalTaskView->findChild(std::to_string(id)); }
  GameObject* doneCell(int id) const { return view->m_completeTaskView->findChild(std::to_string(id)); }
  // Invokes the button's event directly, with no pointer or hit test, then steps a frame. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  void click(GameObject* node) {
    auto* button = node ? node->getComponent<engine::ui::Button>() : nullptr;
    ASSERT_TRUE(button) << (node ? node->name() : "no node");
    button->onClick.invoke();
    frames(1);
  }
  // The tracked mark stands where the cell's own flag stands.
  void expectInPlaceOfTheFlag(GameObject* cell) {
    // Positions are read at once, so pending layout has to be applied first. The flag is hidden by
    // now but still has a place to compare with.
    engine::ui::updateLayout();
    const engine::Vec2 mark = view->m_tradeImg->transform().position();
    const engine::Vec2 flag = cell->findChild("btnTrade")->transform().position();
    EXPECT_NEAR(mark.x, flag.x, 0.5f);
    EXPECT_NEAR(mark.y, flag.y, 0.5f);
  }
  float height(GameObject* node) const { return engine::ui::rectOf(node)->height(); }
  // The map's name decides where goods are counted: the storehouse for "CaveOut", the bag for
  // "Jungle_03".
  void atHome(bool home) { control->m_curMap = home ? "CaveOut" : "Jungle_03"; }

  TaskView* view = nullptr;
  int flushes = 0;
  // The "cmptidx" of each task broadcast, in order of arrival.
  std::vector<int> taskChanged;
  std::vector<std::string> logged;
  // Optional; when left empty, open() changes nothing more before the start.
  std::function<void(TaskView&)> beforeStart;
  // The handle from addSink, which TearDown needs to remove the sink.
  int logSink = 0;
};

TEST_F(TaskViewTest, TheSideListOpensUnfoldedOnlyWithATrackedTask) {
  struct Case {
    const char* name;
    int focus;
    bool unfolded;
    int flushes;
    std::vector<int> broadcasts;
  };
  const Case cases[] = {
      {"nothing tracked", -1, false, 0, {}},
      {"the pelt tracked", kPelt, true, 1, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both rounds share one fixture, so the rows are written again under the same ids, which
    // replaces the earlier ones.
    taskFor(kMainTask, vorn::taskTarget_Type_goTargetPos, true);
    taskFor(kLookout, vorn::taskTarget_Type_goTargetPos);
    killTaskFor(kPelt, {kWolf}, {1});
    PlayerData::curActivedMainTaskIdx = kMainTask;
    PlayerData::m_curActivedNormalTaskIdx = {kLookout, kPelt};
    PlayerData::m_curFocusNormalTaskIdx = c.focus;
    // The counters would otherwise carry the first round into the second; they are cleared just
    // before opening so that only the opening is measured.
    flushes = 0;
    taskChanged.clear();
    open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_isNormalShow, c.unfolded);
    EXPECT_EQ(shown(sideCell(kLookout)), c.unfolded);
    EXPECT_EQ(shown(sideCell(kPelt)), c.unfolded);
    EXPECT_EQ(flushes, c.flushes);
    // With the pelt tracked, opening sends one broadcast, and it carries -1 rather than the id
    // 152.
    EXPECT_EQ(taskChanged, c.broadcasts);
    // The main task's detail is shown on opening, its cell selected.
    EXPECT_EQ(text(detail("detailName")), "name 101");
    EXPECT_EQ(view->m_selectImg->parent(), at("Panel/List/Content/mainTask/ItemList/mainCell"));
    if (c.focus != -1) {
      // The tracked task's own flag gives way to the shared mark, while the other cell keeps its
      // flag as a way to track it.
      EXPECT_FALSE(sideCell(kPelt)->findChild("btnTrade")->activeSelf());
      EXPECT_TRUE(sideCell(kLookout)->findChild("btnTrade")->activeSelf());
      EXPECT_EQ(view->m_tradeImg->parent(), sideCell(kPelt));
      EXPECT_EQ(view->m_tradeCell.get(), sideCell(kPelt));
      expectInPlaceOfTheFlag(sideCell(kPelt));
    } else {
      EXPECT_FALSE(view->m_tradeCell);
    }
    // Closes the screen and lets the frames finish that, so the next round opens on a world
    // without it.
    view->keyExit();
    frames(2);
  }
}

TEST_F(TaskViewTest, TrackingMovesTheMarkAndTheHudFollows) {
  taskFor(kLookout, vorn::taskTarget_Type_goTargetPos);
  killTaskFor(kPelt, {kWolf}, {1});
  GameData::m_msg.set("key_1151_m_targetDescrib", "Climb to the lookout");
  GameData::m_msg.set("key_1152_m_targetDescrib", "Kill a wolf");
  PlayerData::m_curActivedNormalTaskIdx = {kLookout, kPelt};
  PlayerData::m_curFocusNormalTaskIdx = kLookout;
  // Opened through the HUD and not through open(), so that the screen carries the HUD's own
  // callback. That is why view is filled in by hand below.
  hud->keyTaskView();
  frames(2);
  view = dynamic_cast<TaskView*>(vorn::UI::UIManager::instance->views().back());
  ASSERT_TRUE(view);
  GameObject* track = view->m_tradeBtn->gameObject();

  // The lookout is tracked from the start, so selecting it hides the button, and selecting the
  // pelt brings it back.
  click(sideCell(kLookout));
  EXPECT_FALSE(shown(track)) << "the tracked task needs no track button";
  click(sideCell(kPelt));
  EXPECT_TRUE(shown(track));
  EXPECT_EQ(view->m_curselectedTaskIdx, kPelt);

  // The button tracks the selected task, so the click on the pelt's cell above has to come first.
  click(track);
  EXPECT_EQ(PlayerData::m_curFocusNormalTaskIdx, kPelt);
  EXPECT_FALSE(shown(track));
  EXPECT_EQ(view->m_tradeImg->parent(), sideCell(kPelt));
  expectInPlaceOfTheFlag(sideCell(kPelt));
  EXPECT_FALSE(sideCell(kPelt)->findChild("btnTrade")->activeSelf());
  EXPECT_TRUE(sideCell(kLookout)->findChild("btnTrade")->activeSelf());
  // The HUD's panel was redrawn through the screen's callback.
  auto* side = hud->m_childTaskText.get();
  ASSERT_TRUE(side);
  EXPECT_EQ(side->text(), "Kill a wolf\n");

  // The flag of a cell tracks its task at once.
  click(sideCell(kLookout)->findChild("btnTrade"));
  // The pelt was the selected task up to here, so the flag works from its own cell and not from
  // the selection.
  EXPECT_EQ(PlayerData::m_curFocusNormalTaskIdx, kLookout);
  EXPECT_EQ(view->m_tradeImg->parent(), sideCell(kLookout));
  EXPECT_TRUE(sideCell(kPelt)->findChild("btnTrade")->activeSelf());
  // The same label is read again, so the HUD must rewrite its text in place.
  EXPECT_EQ(side->text(), "Climb to the lookout\n");
}

// The defaults describe an active task with a target block, no rewards and nothing logged, so a
// row states only where it differs.
struct Detail {
  const char* name;
  std::function<void(TaskViewTest&)> setup;  // writes task 120 and the player's state
  bool complete = false;
  std::vector<std::string> killLines;  // the lines shown, in order; none: no kill block
  // An empty list means the task has no item cells to check, while an empty string means a cell
  // that must show neither icon nor count.
  std::vector<std::string> itemNums;   // the item cells' counts shown, in order ("" a cell left empty)
  std::vector<std::string> rewardNums;  // the four reward cells' counts; none: no reward block
  bool targets = true;                  // the target block is shown
  int logLines = 0;
};

// A case prints as its name.
void PrintTo(const Detail& d, std::ostream* os) { *os << d.name; }

class TaskDetailTest : public TaskViewTest, public ::testing::WithParamInterface<Detail> {
 public:
  // The shape of a case in its name, for the test's list.
  static std::string caseName(const ::testing::TestParamInfo<Detail>& info) {
    // gtest allows only letters, digits and underscores here, so "a kill of 3 of 5" becomes
    // "akillof3of5". Names must still differ once stripped, because duplicates are rejected.
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (const char* c = info.param.name; *c; ++c)
      if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
  }
};

// The test body expects "name 120" and "about 120" literally, so a new id means changing those
// too.
constexpr int kShown = 120;

// Counts are optional because a row without any is a case of its own: no reward block appears,
// even though a reward is listed.
void rewards(TaskData& t, std::vector<int> ids, std::optional<std::vector<int>> counts) {
  t.m_rewardIdxs = std::move(ids);
  t.m_rewardNums = std::move(counts);
}

// The lambdas run inside the test body, after SetUp, so building this table touches neither the
// world nor the player's state.
const Detail kDetails[] = {
    {.name = "a completed task shows its name and description only",
     .setup = [](TaskViewTest& t) {
       // The task has both a kill target and a reward, which proves that completion hides the two
       // blocks and not a lack of data.
       rewards(t.killTaskFor(kShown, {kWolf}, {5}), {kMeat}, {{2}});
       PlayerData::m_curCompleteTask = {kShown};
     },
     .complete = true, .targets = false},
    {.name = "a kill of 3 of 5",
     .setup = [](TaskViewTest& t) {
       t.killTaskFor(kShown, {kWolf}, {5});
       // The progress record is matched by task id and its counts by position, so 3 stands against
       // the first monster's 5.
       PlayerData::m_curActiveTaskFinishDic = {CountTypeTask(kShown)};
       PlayerData::m_curActiveTaskFinishDic[0].m_curCount = {3};
     },
     .killLines = {"Grey Wolf(3 / 5)"}},
    {.name = "a kill task without a progress record counts none",
     .setup = [](TaskViewTest& t) { t.killTaskFor(kShown, {kWolf, kBandit}, {5, 2}); },
     .killLines = {"Grey Wolf(0 / 5)", "Bandit(0 / 2)"}},
    {.name = "two monsters and one count show one line",
     .setup = [](TaskViewTest& t) { t.killTaskFor(kShown, {kWolf, kBandit}, {5}); },
     .killLines = {"Grey Wolf(0 / 5)"}},
    {.name = "wood at home is counted in the storehouse",
     .setup = [](TaskViewTest& t) {
       // The storehouse holds 4 wood and the bag 1, so the number shown tells which was read: "4 /
       // 10" here. Stone is in neither and shows "0 / 3".
       t.goodsTaskFor(kShown, {kWood, kStone}, {10, 3});
       playerMaterialManager::AddMaterial(kWood, 4);
       PlayerData::m_bagData.addMaterial(kWood, 1, nullptr);
       t.atHome(true);
     },
     .itemNums = {"4 / 10", "0 / 3"}},
    {.name = "wood on a field map is counted in the bag",
     .setup = [](TaskViewTest& t) {
       // The same stock as in the case before, with only the map changed, now gives "1 / 10" from
       // the bag.
       t.goodsTaskFor(kShown, {kWood}, {10});
       playerMaterialManager::AddMaterial(kWood, 4);
       PlayerData::m_bagData.addMaterial(kWood, 1, nullptr);
       t.atHome(false);
     },
     .itemNums = {"1 / 10"}},
    {.name = "an item target missing from the item table leaves its cell empty",
     .setup = [](TaskViewTest& t) { t.goodsTaskFor(kShown, {kNoItem, kWood}, {1, 2}); },
     .itemNums = {"", "0 / 2"}, .logLines = 1},
    {.name = "going somewhere has no targets",
     .setup = [](TaskViewTest& t) { rewards(t.taskFor(kShown, vorn::taskTarget_Type_goTargetPos), {kMeat}, {{2}}); },
     .rewardNums = {"2", "", "", ""}, .targets = false},
    {.name = "five rewards show four",
     .setup = [](TaskViewTest& t) {
       // There are four reward cells, so the fifth reward, with its count of 5, is dropped.
       rewards(t.taskFor(kShown, vorn::taskTarget_Type_goTargetPos), {kMeat, kBandage, kBerries, kArrows, kWater},
               {{1, 2, 3, 4, 5}});
     },
     .rewardNums = {"1", "2", "3", "4"}, .targets = false},
    {.name = "no rewards",
     .setup = [](TaskViewTest& t) { rewards(t.taskFor(kShown, vorn::taskTarget_Type_goTargetPos), {}, {{}}); },
     .targets = false},
    {.name = "a first reward of -1 is none",
     .setup = [](TaskViewTest& t) { rewards(t.taskFor(kShown, vorn::taskTarget_Type_goTargetPos), {-1, kMeat}, {{1, 1}}); },
     .targets = false},
    {.name = "rewards without counts are none",
     .setup = [](TaskViewTest& t) { rewards(t.taskFor(kShown, vorn::taskTarget_Type_goTargetPos), {kMeat}, std::nullopt); },
     .targets = false},
    {.name = "two rewards and one count show one",
     .setup = [](TaskViewTest& t) { rewards(t.taskFor(kShown, vorn::taskTarget_Type_goTargetPos), {kMeat, kBandage}, {{2}}); },
     .rewardNums = {"2", "", "", ""}, .targets = false},
    {.name = "a reward missing from the item table is left out",
     .setup = [](TaskViewTest& t) {
       // The missing item takes no cell and costs one log line; the reward before it still shows.
       rewards(t.taskFor(kShown, vorn::taskTarget_Type_goTargetPos), {kMeat, kNoItem}, {{2, 1}});
     },
     .rewardNums = {"2", "", "", ""}, .targets = false, .logLines = 1},
};

TEST_P(TaskDetailTest, ShowsTheTargetsAndRewardsOfItsKind) {
  const Detail& d = GetParam();
  d.setup(*this);
  // Completed cases fill m_curCompleteTask in their own setup, so they must not be listed as
  // active as well.
  if (!d.complete) PlayerData::m_curActivedNormalTaskIdx = {kShown};
  open();
  ASSERT_TRUE(view);
  // Nothing is tracked in these cases, so the lists start folded, and the one holding the task is
  // unfolded first.
  if (d.complete) view->showCompleteTask();
  else view->showNormalTask();
  // Opening selects the main task, so the detail of task 120 appears only after this click.
  click(d.complete ? doneCell(kShown) : sideCell(kShown));

  EXPECT_EQ(text(detail("detailName")), "name 120");
  EXPECT_EQ(text(detail("detailDes")), "about 120");
  EXPECT_EQ(shown(view->m_targetBg.get()), d.targets);
  // An active task shows the button because none is tracked here; a completed one can't be
  // tracked.
  EXPECT_EQ(shown(view->m_tradeBtn->gameObject()), !d.complete);
  // A target block without item counts means a kill task, which must hide the parts used for
  // items.
  if (d.targets && d.itemNums.empty()) {
    EXPECT_FALSE(shown(view->m_NoKillSlot.get()));
    EXPECT_FALSE(shown(detail("targetBg/target")));
    // All four lines are checked, not just the expected ones, so a line left on by mistake fails
    // too.
    for (size_t k = 0; k < 4; ++k) {
      GameObject* line = view->m_targetBg->child(k);
      EXPECT_EQ(shown(line), k < d.killLines.size()) << "line " << k;
      if (k < d.killLines.size()) {
        EXPECT_EQ(text(line), d.killLines[k]);
      }
    }
  }
  if (!d.itemNums.empty()) {
    EXPECT_TRUE(shown(view->m_NoKillSlot.get()));
    EXPECT_TRUE(shown(detail("targetBg/target")));
    for (size_t k = 0; k < 4; ++k) {
      GameObject* cell = view->m_tarSlotPwn->child(k);
      // For {"", "0 / 2"} only cell 1 is filled: cell 0 is blank by the case, and cells 2 and 3
      // lie past the end.
      const bool filled = k < d.itemNums.size() && !d.itemNums[k].empty();
      EXPECT_EQ(shown(cell->findChild("icon")), filled) << "cell " << k;
      EXPECT_EQ(shown(cell->findChild("num")), filled) << "cell " << k;
      if (filled) {
        EXPECT_EQ(text(cell->findChild("num")), d.itemNums[k]);
      }
    }
  }
  if (d.targets) {
    EXPECT_TRUE(shown(detail("targetBg/Text")));
  }
  // An empty list expects the whole block hidden, and the loop below then has nothing to check.
  EXPECT_EQ(shown(view->m_rewardBg.get()), !d.rewardNums.empty());
  for (size_t k = 0; k < d.rewardNums.size(); ++k) {
    GameObject* cell = detail("rewardBg/reward0/frame/cells")->child(k);
    // Unused reward cells must have an empty count text, whereas unused target cells hide the
    // count node.
    EXPECT_EQ(text(cell->findChild("num")), d.rewardNums[k]) << "reward " << k;
    EXPECT_EQ(shown(cell->findChild("icon")), !d.rewardNums[k].empty()) << "reward " << k;
  }
  // An exact match, so a case that sets no logLines also proves that nothing was logged.
  EXPECT_EQ(static_cast<int>(logged.size()), d.logLines);
}

// Each row becomes its own test, with a name such as
// Kinds/TaskDetailTest.ShowsTheTargetsAndRewardsOfItsKind/akillof3of5.
INSTANTIATE_TEST_SUITE_P(Kinds, TaskDetailTest, ::testing::ValuesIn(kDetails), TaskDetailTest::caseName);

TEST_F(TaskViewTest, TheCompletedListGrowsTheContentByItsCellsAndFoldsBack) {
  // Id 0 is included because it is a valid task, so a check for ids above zero would lose a cell.
  for (int id : {0, 1, 2}) taskFor(id, vorn::taskTarget_Type_goTargetPos, true);
  PlayerData::m_curCompleteTask = {0, 1, 2};
  // Cells of height 40: 3 x (40 + 12) = 156.
  beforeStart = [](TaskView& v) {
    // Replaces the layout's own cell so that the expected sum rests on a height fixed here.
    v.m_completeCell = engine::prefabs::parse(
        "test/completeCell", R"({"name": "c", "components": [{"type": "RectTransform", "sizeDelta": [300, 40]},
                                 {"type": "Image"}, {"type": "Button"}],
                                 "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  };
  open();
  ASSERT_TRUE(view);
  GameObject* list = view->m_completeTaskView.get();
  GameObject* arrow = list->find("title/btn_spread/Image");
  // Both heights are taken while the list is folded, as the base for the checks after unfolding
  // and folding back.
  const float content = height(view->m_content.get());
  const float folded = height(list);
  // The height is already worked out while the list is folded; unfolding only applies it.
  EXPECT_FLOAT_EQ(view->m_completeTaskHeight, 156);
  EXPECT_FLOAT_EQ(arrow->transform().localRotation(), 90);

  click(list->find("title/btn_spread"));
  EXPECT_TRUE(view->m_isCompleteShow);
  // The list and the content around it must grow by the same 156.
  EXPECT_FLOAT_EQ(height(view->m_content.get()), content + 156);
  EXPECT_FLOAT_EQ(height(list), folded + 156);
  EXPECT_FLOAT_EQ(arrow->transform().localRotation(), -90);
  for (int id : {0, 1, 2}) EXPECT_TRUE(shown(doneCell(id)));

  // The same button folds the list again, and the heights must return exactly to where they began.
  click(list->find("title/btn_spread"));
  EXPECT_FALSE(view->m_isCompleteShow);
  EXPECT_FLOAT_EQ(height(view->m_content.get()), content);
  EXPECT_FLOAT_EQ(height(list), folded);
  EXPECT_FLOAT_EQ(arrow->transform().localRotation(), 90);
  for (int id : {0, 1, 2}) EXPECT_FALSE(shown(doneCell(id)));
}

TEST_F(TaskViewTest, TaskIdsMissingFromTheTableAreLeftOutWithOneLineEach) {
  // An empty table, as a missing td.dt leaves it, under a player record that names tasks.
  PlayerData::curActivedMainTaskIdx = kMainTask;
  PlayerData::m_curActivedNormalTaskIdx = {kLookout, kPelt};
  PlayerData::m_curFocusNormalTaskIdx = kPelt;
  PlayerData::m_curCompleteTask = {0, 1};
  open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_normalTaskView->childCount(), 1u) << "only the title";
  EXPECT_EQ(view->m_completeTaskView->childCount(), 1u) << "only the title";
  EXPECT_EQ(text(at("Panel/List/Content/mainTask/ItemList/mainCell/Text")), "");
  EXPECT_EQ(text(detail("detailName")), "");
  // Five ids, five lines: the pelt is both active and tracked, yet is reported once.
  EXPECT_EQ(logged.size(), 5u);
  for (int id : {kMainTask, kLookout, kPelt, 0, 1}) {
    // The trailing space keeps ids apart: without it, "task 1" would also match the lines for 101,
    // 151 and 152.
    const std::string named = "task " + std::to_string(id) + " ";
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [&](const std::string& l) { return l.find(named) != std::string::npos; }), 1)
        << named;
  }
  // Folding an empty list changes nothing.
  const float content = height(view->m_content.get());
  view->sprateTitle(view->m_completeTaskView.get());
  EXPECT_FLOAT_EQ(height(view->m_content.get()), content);
}

TEST_F(TaskViewTest, LongChineseTextsWrapInTheirCells) {
  vorn::Global::m_curLanguage = vorn::res_Location_ch;
  taskFor(kLookout, vorn::taskTarget_Type_goTargetPos);
  // Written after taskFor, which would otherwise put back its short texts under the same keys.
  GameData::m_msg.set("key_1151_m_name", "爬上森林上方那座又高又陡的悬崖顶上的旧瞭望台");
  GameData::m_msg.set("key_1151_m_describ",
                      "森林上方的悬崖能望见整个山谷，从那里可以看清河流、道路、商人的营地和狼群出没的地方，"
                      "还能找到回家最近的路，不过悬崖又高又陡，天黑以后千万不要一个人上去。");
  PlayerData::m_curActivedNormalTaskIdx = {kLookout};
  open();
  ASSERT_TRUE(view);
  view->showNormalTask();
  click(sideCell(kLookout));
  // The sizes compared below are only right once layout has run on the unfolded list and the new
  // detail text.
  engine::ui::updateLayout();
  for (GameObject* node : {sideCell(kLookout)->findChild("Text"), detail("detailDes")}) {
    SCOPED_TRACE(node->name());
    auto* label = node->getComponent<engine::ui::Text>();
    const engine::TextLayout& laid = label->layout();
    EXPECT_GE(laid.lines.size(), 2u) << "wrapped";
    int kept = 0;
    for (const engine::TextLine& line : laid.lines) kept += line.charCount;
    // Each character in these texts takes three bytes in UTF-8, so the 66 bytes of the name are 22
    // characters. This holds only while the texts contain no ASCII letters, spaces or line breaks.
    EXPECT_EQ(laid.text.size() / 3, static_cast<size_t>(kept)) << "every character is shown";
    // The half unit allows for rounding in the measured text.
    EXPECT_LE(laid.textSize.y, engine::ui::rectOf(node)->height() + 0.5f);
    EXPECT_LE(laid.textSize.x, engine::ui::rectOf(node)->width() + 0.5f);
  }
}

TEST_F(TaskViewTest, AnItemTargetOpensTheItemCardInTheFormOfItsKind) {
  using Form = itemDesView::Form;
  struct Case {
    vorn::material_type kind;
    Form form;
  };
  const Case cases[] = {
      {vorn::material_type_teshu, Form::compact}, {vorn::material_type_equip_glove, Form::recipe},
      {vorn::material_type_wuqi, Form::recipe},   {vorn::material_type_tuzhi, Form::recipe},
      {vorn::material_type_shiwu, Form::full},    {vorn::material_type_base, Form::full},
      {vorn::material_type_danyao, Form::full},
  };
  // Checks the choice of form by itself first; the rest of the test then checks that the screen
  // opens its cards accordingly.
  for (const Case& c : cases) EXPECT_EQ(task_item_card::formOf(c.kind), c.form) << "kind " << c.kind;

  // Roast Meat (food, kind 8) opens the full card; the knife (a weapon) the card with its recipe.
  constexpr int kKnife = 33;
  // Items fill the cells in order, so cell 1 is the meat, cell 2 the knife, and cell 3 stays empty
  // for the last check.
  goodsTaskFor(kShown, {kWood, kMeat, kKnife}, {5, 2, 1});
  // As the main task, its detail is shown on opening, so no list has to be unfolded and no cell
  // selected.
  PlayerData::curActivedMainTaskIdx = kShown;
  open();
  ASSERT_TRUE(view);
  struct Opened {
    size_t cell;
    int item;
    // Both false means the full card.
    bool small, recipe;
  };
  for (const Opened& o : {Opened{1, kMeat, false, false}, Opened{2, kKnife, false, true}}) {
    click(view->m_tarSlotPwn->child(o.cell));
    // An opened card lies on top of the stack; if none opened, the top is still the task screen
    // and the cast gives null.
    auto* card = dynamic_cast<itemDesView*>(vorn::UI::UIManager::instance->views().back());
    ASSERT_TRUE(card) << "cell " << o.cell;
    EXPECT_EQ(card->m_curIdx, o.item);
    EXPECT_EQ(card->isShowSmallDes, o.small);
    EXPECT_EQ(card->isShowHecheng, o.recipe);
    frames(2);
    EXPECT_EQ(shown(card->m_normalDes.get()), !o.small);
    // Closed each time, so that the task screen is on top again for the next click and for the
    // final check.
    card->keyExit();
    frames(2);
  }
  // A cell without an item opens nothing.
  click(view->m_tarSlotPwn->child(3));
  EXPECT_EQ(vorn::UI::UIManager::instance->views().back(), view);
}

}  // namespace
}  // namespace story_test
