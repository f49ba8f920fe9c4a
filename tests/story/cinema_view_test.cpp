// The dialogue view played the way a player taps it: frames and lines with their callbacks,
// reputation changes, choices gated by reputation, items given and taken, task hand-overs, the
// bubble sizes and the cinemas the table must not hold.
#include "combat/teammates/teammate_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/cinema_check.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cinema/cinema_view.hpp"
#include "story/cinema/utf8_width.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/control/game_control.hpp"

namespace story_test {
namespace {

constexpr int kWood = 1;
using vorn::Common::GameData;

class CinemaViewTest : public StoryWorld {
 protected:
  CinemaView* open(int id) {
    CinemaView* view = control->showCinema(id, [this](int cid) { ended.push_back(cid); },
                                           [this](int cid, int fid) { entered.push_back({cid, fid}); });
    if (view) view->addTalkCallback([this](int, int, int talk) { talks.push_back(talk); });
    frames(2);
    return view;
  }
  engine::ui::Button* option(int i) {
    CinemaView* view = dialogues().back();
    engine::GameObject* content = view->m_msgContent->gameObject();
    engine::GameObject* rows = nullptr;
    for (size_t c = content->childCount(); !rows && c-- > 0;) rows = content->child(c)->findChild("Chooses");
    return rows ? rows->child(static_cast<size_t>(i))->getComponent<engine::ui::Button>() : nullptr;
  }
  // A question whose second option asks for good reputation: the frame's own change (20) is the
  // threshold, and entering the frame adds it.
  void askForHelp() {
    addCinema(210, {frame({say("sailor", "Will you help me?"), choose({"Gladly.", "For a price."}, {1, 2}, {0, 5})}, 20),
                    frame({say("sailor", "Thank you.", 1)}), frame({say("sailor", "Hm. Fine.", 2)}, 0, 3)});
  }

  std::vector<int> ended;
  std::vector<std::pair<int, int>> entered;
  std::vector<int> talks;
};

TEST_F(CinemaViewTest, ALineAdvancesByTapsAndTheEndTellsTheOpener) {
  addCinema(211, {frame({say("sailor", "One."), say("zhujue", "Two."), say("sailor", "Three.")})});
  ASSERT_TRUE(open(211));
  EXPECT_EQ(CinemaView::CinemaIdx(), 211);
  EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{211, 0}}));
  tapDialogue();
  tapDialogue();
  EXPECT_TRUE(ended.empty());
  tapDialogue();
  EXPECT_EQ(talks, (std::vector<int>{1, 2, 3}));  // the last one right before the end
  EXPECT_EQ(ended, std::vector<int>{211});
  EXPECT_EQ(CinemaView::CinemaIdx(), -1);
  EXPECT_TRUE(dialogues().empty());
}

TEST_F(CinemaViewTest, AStartFrameWithoutLinesEndsAtOnce) {
  addCinema(212, {frame({})});
  open(212);
  EXPECT_EQ(entered.size(), 1u);
  EXPECT_TRUE(talks.empty());
  EXPECT_EQ(ended, std::vector<int>{212});
}

// A companion asked how it is answers with the HUD's companion panel: the frame of that
// question's event has no lines, so the talk is gone, with no empty bubble, as the panel opens
// under it, and the panel's buttons are the ones under the player's finger.
TEST_F(CinemaViewTest, ACompanionsAnswerWithoutLinesClosesTheTalkAsItsPanelOpens) {
  addCinema(213, {frame({say("teammate_scout", "Let me see.", 1)}), frame({}, 0, 0, -1, 0, 2)});
  engine::GameObject* mate = object("teammate");
  auto* data = mate->addComponent<TeammateData>();
  data->m_baseHp = 100;
  data->m_basePower = 100;
  data->m_RewardChatCinemaId = data->m_noRewardChatCinemaId = data->m_onTaskChatCinemaId = 213;
  frames(1);
  data->record().m_curHp = 5;  // badly hurt: the panel offers treatment
  control->m_CurrChatTeamer = mate;
  control->talkToTeammate();
  frames(2);
  ASSERT_EQ(dialogues().size(), 1u);
  engine::Ref<CinemaView> talk(dialogues().back());
  bool panelUnderTalk = false;
  talk->addFrameEventCallBack([&](int, int) { panelUnderTalk = hud->m_teamPancel->activeSelf(); });
  tapDialogue();
  EXPECT_TRUE(panelUnderTalk);  // the game's own handler, added first, opened it
  EXPECT_FALSE(talk);  // gone at once, before it could show an empty frame
  EXPECT_TRUE(dialogues().empty());
  EXPECT_EQ(CinemaView::CinemaIdx(), -1);
  EXPECT_TRUE(hud->m_teamPancel->activeSelf());
  EXPECT_TRUE(hud->m_teamPancel->findChild("btn_trea")->activeSelf());
}

TEST_F(CinemaViewTest, AChoiceNeedingReputationIsShutJustBelowItsNeed) {
  askForHelp();
  PlayerData::setReputation(0);  // 20 once the frame is entered: not above 20
  open(210);
  tapDialogue();
  EXPECT_EQ(PlayerData::getReputation(), 20);
  EXPECT_TRUE(option(0)->isInteractable());
  EXPECT_FALSE(option(1)->isInteractable());
  tapDialogue(1);  // a finger cannot press it
  EXPECT_EQ(entered.size(), 1u);
  tapDialogue(0);
  EXPECT_EQ(entered.back(), (std::pair<int, int>{210, 1}));
}

TEST_F(CinemaViewTest, AChoiceNeedingReputationOpensAboveItsNeedAndLeadsToItsFrame) {
  askForHelp();
  PlayerData::setReputation(1);  // 21 once the frame is entered
  open(210);
  tapDialogue();
  ASSERT_TRUE(option(1)->isInteractable());
  tapDialogue(1);
  EXPECT_EQ(entered.back(), (std::pair<int, int>{210, 2}));
  EXPECT_EQ(PlayerData::getBadReputation(), 3);
  EXPECT_FALSE(option(0)->isInteractable());  // a made choice stays made
  finishDialogue();
  EXPECT_EQ(ended, std::vector<int>{210});
}

TEST_F(CinemaViewTest, TheControllersReputationChecks) {
  struct Case {
    int change, have;
    bool open;
  };
  for (const Case c : {Case{20, 21, true}, Case{20, 20, false}, Case{-10, -11, true}, Case{-10, -10, false},
                       Case{0, 100, false}}) {
    vorn::Common::CinemaFrame f = frame({}, c.change, c.change);
    PlayerData::setReputation(c.have);
    PlayerData::setBadReputation(c.have);
    EXPECT_EQ(control->GoodRepEnable(f), c.open) << c.change << " with " << c.have;
    EXPECT_EQ(control->BadRepEnable(f), c.open) << c.change << " with " << c.have;
  }
  EXPECT_TRUE(control->teammateEnable(210));
}

TEST_F(CinemaViewTest, AFrameTakesOrGivesItsItemsWhenEntered) {
  addCinema(213, {frame({say("sailor", "Hand them over.", 1)}, 0, 0, kWood, -3), frame({say("sailor", "Take these.", 1)}, 0, 0, kWood, 2)});
  PlayerData::m_bagData.addMaterial(kWood, 4, nullptr);
  vorn::Common::CinemaFrame taking = GameData::m_cinemaData.find(213)->get()->m_frames[0];
  EXPECT_TRUE(control->ItemEnable(taking));
  open(213);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 1);
  EXPECT_FALSE(control->ItemEnable(taking));  // it holds fewer than three now
  tapDialogue();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 3);
}

TEST_F(CinemaViewTest, ALineCompletesATaskAndHandsOutASideTaskButNoMainOne) {
  addTask(120, vorn::taskTarget_Type_talkTosameOne);
  addTask(121, vorn::taskTarget_Type_goTargetPos);
  addTask(122, vorn::taskTarget_Type_goTargetPos, true);
  PlayerData::setTask(false, 120);
  addCinema(214, {frame({say("sailor", "Done?", 0, 120), say("sailor", "Then this.", 0, -1, 121),
                         say("sailor", "And that.", 0, -1, 122)})});
  open(214);
  EXPECT_TRUE(PlayerData::isTaskComplete(120));
  tapDialogue();
  tapDialogue();
  EXPECT_EQ(PlayerData::m_curActivedNormalTaskIdx, std::vector<int>{121});
  EXPECT_EQ(PlayerData::curActivedMainTaskIdx, -1);
}

TEST_F(CinemaViewTest, TheEndOfACinemaCompletesItsTaskAndGivesItsNextOne) {
  addTask(123, vorn::taskTarget_Type_talkTosameOne);
  addTask(124, vorn::taskTarget_Type_goTargetPos, true);
  PlayerData::setTask(false, 123);
  addCinema(215, {frame({say("sailor", "Good.")})}, 123, 124);
  open(215);
  finishDialogue();
  EXPECT_TRUE(PlayerData::isTaskComplete(123));
  // No main task was active and the cinema completed one: the given task is not made main.
  EXPECT_EQ(PlayerData::curActivedMainTaskIdx, -1);

  addCinema(216, {frame({say("sailor", "Go.")})}, -1, 124);
  open(216);
  finishDialogue();
  EXPECT_EQ(PlayerData::curActivedMainTaskIdx, 124);
}

TEST_F(CinemaViewTest, BubblesAreSizedByTheirText) {
  struct Case {
    std::string text;
    int width;
    float bubbleW, bubbleH, cellH;
  };
  const std::string chinese40 = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "好";
    return s;
  }();
  for (const Case& c : {Case{"0123456789", 140, 150, 40, 70}, Case{"abc", 56, 70, 40, 70},
                        Case{chinese40, 820, 390, 81, 111}}) {
    EXPECT_EQ(story_text::bubbleWidth(c.text), c.width) << c.text;
    engine::GameObject* cell = engine::instantiate("Prefabs/view/cinema/npcmsg");
    ASSERT_TRUE(cell);
    cell->find("Image/Text")->getComponent<engine::ui::Text>()->setText(c.text);
    CinemaView view;
    view.suitCell(cell);
    engine::ui::RectTransform* image = engine::ui::rectOf(cell->findChild("Image"));
    EXPECT_FLOAT_EQ(image->sizeDelta().x, c.bubbleW) << c.text;
    EXPECT_FLOAT_EQ(image->sizeDelta().y, c.bubbleH) << c.text;
    EXPECT_FLOAT_EQ(engine::ui::rectOf(cell)->height(), c.cellH) << c.text;
  }
}

TEST_F(CinemaViewTest, ACinemaWhoseFramesLeadNowhereIsLeftOut) {
  vorn::Common::CinemaTable table;
  auto add = [&](int id, std::vector<vorn::Common::CinemaFrame> frames, int start = 0) {
    auto c = std::make_shared<vorn::Common::CinemaData>();
    c->m_Idx = id;
    c->m_startFrame = start;
    c->m_frames = std::move(frames);
    table.tryAdd(id, c);
  };
  add(1, {frame({say("a", "fine")})});
  add(2, {frame({say("a", "to nowhere", 3)})});
  add(3, {frame({choose({"x", "y", "z"}, {0, 0})})});
  add(4, {frame({choose({"x", "y"}, {0, 0}, {5})})});
  add(5, {frame({say("a", "fine")})}, 1);
  add(6, {frame({choose({"x", "y"}, {0, 0}, {5, 0}, {})})});
  EXPECT_EQ(vorn::Common::removeFaultyCinemas(table, "test"), 4);
  EXPECT_TRUE(table.contains(1));
  EXPECT_TRUE(table.contains(6));
}

}  // namespace
}  // namespace story_test
