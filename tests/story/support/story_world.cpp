/*
 * Builds a small running game for each story test and clears it away afterwards: a controller
 * wired to the HUD, a player and a map, with empty task and cinema tables. Tests fill the tables
 * with addTask and addCinema, then step frames and tap dialogues. Much of the state is static in
 * the game's classes, so both SetUp and TearDown reset it.
 */
#include "tests/story/support/story_world.hpp"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "combat/player/player_logic.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/cinema/cinema_view.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

using vorn::BroadcastCenter;
using vorn::Common::CinemaData;
using vorn::Common::CinemaFrame;
using vorn::Common::GameData;
using vorn::Common::TalkMsg;
using vorn::Common::TaskData;

namespace story_test {
namespace {

// Holding addresses instead of copies means the names are read only in SetUp, after the strings in
// other source files have been constructed.
const std::string* const kBroadcasts[] = {
    &GameData::BROADCAST_DistanceEvent, &GameData::BROADCAST_taskChanged, &GameData::BROADCAST_PlayerDataChanged,
    &GameData::BROADCAST_UIMessage,     &GameData::BROADCAST_MapOpen,     &GameData::BROADCAST_AttackEvent,
    &GameData::BROADCAST_addDialg,      &GameData::BROADCAST_BuyEvent,    &GameData::BROADCAST_CameraShake,
    &GameData::BROADCAST_BagSlotChange, &GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT};

// Every "DistanceEvent", as the game controller's own listener hears it.
void record(vorn::DataBundle* bundle, std::vector<Heard>& heard) {
  heard.push_back({bundle->getValue("type", 0), bundle->getValue("active", false)});
}

}  // namespace

TalkMsg say(const std::string& name, const std::string& text, int toFrame, int completes, int gives) {
  TalkMsg t;
  t.m_name = name;
  t.m_icon = "ui/head/" + name;
  t.m_content = {text};
  t.m_toFrameIdx = {toFrame};
  t.m_compeletTaskIdx = completes;
  t.receiveTaskIdx = gives;
  return t;
}

// Unlike say(), this leaves the icon and both task ids at the defaults of TalkMsg.
TalkMsg choose(std::vector<std::string> options, std::vector<int> targets, std::vector<int> good, std::vector<int> bad) {
  TalkMsg t;
  t.m_name = "zhujue";
  t.m_content = std::move(options);
  t.m_toFrameIdx = std::move(targets);
  t.m_requestGoodReputation = std::move(good);
  t.m_requestBadReputation = std::move(bad);
  return t;
}

CinemaFrame frame(std::vector<TalkMsg> talks, int good, int bad, int item, int count, int event) {
  CinemaFrame f;
  f.m_talks = std::move(talks);
  // Talks are numbered here because their position is known only once they are in a list: the
  // second gets id 1.
  for (size_t i = 0; i < f.m_talks.size(); ++i) f.m_talks[i].m_id = static_cast<int>(i);
  f.m_Goodreputation = good;
  f.m_Badreputation = bad;
  f.m_removeItemIdx = item;
  f.m_removeItemNum = count;
  f.m_eventId = event;
  return f;
}

void StoryWorld::SetUp() {
  static int run = 0;
  // The process id keeps parallel test programs apart and the counter keeps tests of one program
  // apart, as in story-world-4711-0 and then story-world-4711-1.
  dataDir = std::filesystem::temp_directory_path() / ("story-world-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
  // An earlier process with the same id may have left a folder behind, and its saves must not be
  // read.
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir / "0");
  // The paths are stored as plain strings with the closing slash included.
  vorn::Global::mWritePath = dataDir.string() + "/";
  vorn::Global::mCurSavePath = (dataDir / "0").string() + "/";
  vorn::Global::m_curLanguage = vorn::res_Location_en;
  vorn::Global::m_isInTeach = false;
  // The broadcasts are registered before any object is created or any listener added.
  for (const std::string* name : kBroadcasts) BroadcastCenter::registerBroadcast(*name);
  GameData::m_taskData.clear();
  GameData::m_cinemaData.clear();
  // TearDown leaves this table filled, so the file is read once for the whole program.
  if (GameData::m_materialData.empty()) {
    // The shipped items: the bag needs their stack sizes.
    std::ifstream in("assets/Resources/xmlData/materials_en.xml");
    std::stringstream text;
    text << in.rdbuf();
    vorn::Common::readMaterialTable(GameData::m_materialData, text.str(), "materials_en");
  }
  PlayerData::resetRecord();
  PlayerData::m_bagData.Slots(10);
  playerMaterialManager::reset();
  ActionCinemaManager::resetForTests();
  CinemaView::m_cinemaIdx = -1;
  MapScript::clearCachedMapData();
  engine::Time::setTimeScale(1);

  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  control = engine::createGameObject("control")->addComponent<GameControl>();
  // Makes this controller the one that s_Instance() returns to the rest of the game.
  GameControl::s_Instance(control);
  control->m_gameState = Game_State_runing;
  // The real HUD on its layout, as play opens it: the story hides and shows its controls.
  hud = dynamic_cast<GameView*>(vorn::UI::UIManager::loadView(vorn::UI::ui_view_game, nullptr));
  // If the HUD did not open, SetUp ends here; gtest then skips the test body but still runs
  // TearDown.
  ASSERT_TRUE(hud);
  control->m_gameView = hud;
  player = engine::createGameObject("role");
  control->m_playerControl = player->addComponent<PlayerLogic>();
  engine::GameObject* root = engine::createGameObject("map");
  map = root->addComponent<MapScript>();
  map->m_PlayerRole = player;
  control->m_mapScript = map;
  // The controller is looked up when a cut-scene finishes, not captured, so the callback holds no
  // pointer that could go stale.
  ActionCinemaManager::addFinishedCallBack([](ActionCinema* ac) {
    if (GameControl* c = GameControl::s_Instance()) c->ActionCinemaFinished(ac);
  });
  // The listener is registered under this fixture and the number 0, the pair TearDown uses to
  // remove it.
  BroadcastCenter::addListener(GameData::BROADCAST_DistanceEvent,
                               vorn::listen(this, 0, [this](const std::string&, vorn::DataBundle* b) {
                                 if (b) record(b, heard);
                               }));
  frames(1);
}

void StoryWorld::TearDown() {
  // An empty function is enough here, as the owner and the number identify the listener. It has to
  // go before the fixture it captured does.
  BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 0, {}));
  ActionCinemaManager::resetForTests();
  // The scene is cleared while the tables are still filled, so objects being removed can still
  // look things up in them.
  engine::Scene::current().clear(false);
  PlayerData::resetRecord();
  playerMaterialManager::reset();
  GameData::m_taskData.clear();
  GameData::m_cinemaData.clear();
  MapScript::clearCachedMapData();
  CinemaView::m_cinemaIdx = -1;
  std::filesystem::remove_all(dataDir);
}

void StoryWorld::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) app.step(dt);
}

// Counts sixty frames to the second and rounds to the nearest: 0.51 seconds is 30.6 and becomes 31
// frames.
void StoryWorld::seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

TaskData& StoryWorld::addTask(int id, vorn::taskTarget_Type type, bool main, int next, int finishedCinema) {
  auto task = std::make_shared<TaskData>();
  task->m_Id = id;
  task->m_name = "task " + std::to_string(id);
  task->m_type = type;
  task->m_isMianTask = main;
  task->m_nextTask = next;
  task->m_finishedCinemaIdx = finishedCinema;
  // The table owns the task. The returned reference lets a test fill in further fields and is good
  // only until the table is cleared.
  return *GameData::m_taskData.set(id, task);
}

CinemaData& StoryWorld::addCinema(int id, std::vector<CinemaFrame> frames, int completes, int gives, int people) {
  auto c = std::make_shared<CinemaData>();
  c->m_Idx = id;
  c->m_frames = std::move(frames);
  // Frames are numbered by position, as frame() does for talks: three frames get 0, 1 and 2.
  for (size_t i = 0; i < c->m_frames.size(); ++i) c->m_frames[i].m_Id = static_cast<int>(i);
  c->m_compeletTarkIdx = completes;
  c->m_receiveTaskIdx = gives;
  c->m_talkPeopleNum = people;
  return *GameData::m_cinemaData.set(id, c);
}

engine::GameObject* StoryWorld::object(const std::string& name, engine::Vec2 pos) {
  // The object hangs under the map's root, so code that searches the map can find it.
  engine::GameObject* o = engine::createGameObject(name, map->gameObject());
  o->transform().setPosition(pos);
  return o;
}

// A closed view may stay in the manager's list until its removal is carried out, so views already
// queued for destruction are left out.
std::vector<CinemaView*> StoryWorld::dialogues() {
  std::vector<CinemaView*> out;
  for (vorn::UI::BaseUI* view : vorn::UI::UIManager::instance->views())
    if (auto* cinema = dynamic_cast<CinemaView*>(view); cinema && !cinema->gameObject()->isDestroyQueued())
      out.push_back(cinema);
  return out;
}

void StoryWorld::tapDialogue(int option) {
  auto open = dialogues();
  ASSERT_FALSE(open.empty()) << "no dialogue is open";
  // With several dialogues open, the last in the manager's list takes the tap.
  CinemaView* view = open.back();
  engine::GameObject* target = view->m_panelButton.get();
  // A negative option taps the panel itself; 0 and above picks that row of the choice.
  if (option >= 0) {
    engine::GameObject* content = view->m_msgContent->gameObject();
    // The choice belongs to the newest line, the last child of the content. The count is tested
    // first because subtracting 1 from an unsigned 0 would wrap around.
    engine::GameObject* rows = content->childCount() ? content->child(content->childCount() - 1)->findChild("Chooses") : nullptr;
    ASSERT_TRUE(rows) << "the last line is no choice";
    target = rows->child(static_cast<size_t>(option));
  }
  auto* button = target ? target->getComponent<engine::ui::Button>() : nullptr;
  ASSERT_TRUE(button);
  // A finger can press only what is interactable.
  if (button->isInteractable()) button->onClick.invoke();
  frames(1);
}

// Call this only with a dialogue open. It taps until fewer are open than at the start, so one
// dialogue of two can be finished alone, and the limit of 100 stops a conversation that leads back
// to itself.
void StoryWorld::finishDialogue() {
  const size_t before = dialogues().size();
  for (int taps = 0; taps < 100 && dialogues().size() >= before; ++taps) {
    CinemaView* view = dialogues().back();
    auto* panel = view->m_panelButton->getComponent<engine::ui::Button>();
    // An interactable panel means that a plain line is waiting; otherwise a choice is, and its
    // first permitted option is taken.
    if (panel->isInteractable()) {
      tapDialogue();
      continue;
    }
    engine::GameObject* content = view->m_msgContent->gameObject();
    engine::GameObject* rows = content->child(content->childCount() - 1)->findChild("Chooses");
    for (size_t i = 0; rows && i < rows->childCount(); ++i)
      if (rows->child(i)->getComponent<engine::ui::Button>()->isInteractable()) {
        tapDialogue(static_cast<int>(i));
        // The tap has run a frame that may have changed the rows, so the loop ends and the next
        // round fetches them again.
        break;
      }
  }
}

}  // namespace story_test
