/*
 * Builds a running shop for a test and takes it down afterwards. SetUp points the preferences and
 * saves at a folder of its own, fills the static tables from the shipped files, resets player,
 * sign-in state, clock and ad network, and last creates the objects the shop needs around it.
 * open() loads the dialog and keeps it in shop, which node(), active(), text() and toasts() read.
 * The game moves on when frames() or seconds() steps the app, so a test must step before it looks
 * at a redraw. Since much of the state is static, it is reset at both ends.
 */
#include "tests/screens/inventory/shop/store_fixture.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/paths.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scene.hpp"
#include "engine/host/ad_mediation.hpp"
#include "engine/ui/text.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/ads_script.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/local_clock.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "world/control/game_control.hpp"

using vorn::Global;
using vorn::Common::GameData;

namespace shop_test {
namespace {

// The path is relative, so the tests have to run from the folder that holds assets. A file that
// cannot be opened gives an empty string and no error here.
std::string shipped(const std::string& table) {
  std::ifstream in("assets/Resources/xmlData/" + table + ".xml");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void resetSignIn() {
  Global::m_serverTime = {2000, 1, 1};
  Global::dailySignRound = 0;
  Global::dailySignNum = 0;
  Global::getDailyReward = false;
  Global::dailyRewardIds.clear();
  Global::lastGetDailySignTime = {2000, 1, 1};
  Global::needSaveDailySign = false;
}

}  // namespace

void StoreFixture::SetUp() {
  // The process id keeps test runs at the same time out of each other's folder; tests within one
  // run share the name, so the folder is emptied first.
  data = std::filesystem::path(::testing::TempDir()) / ("shop_" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  engine::paths::setDataDir(data);
  // Comes after setDataDir(), so that the preferences are read from the empty folder.
  engine::preferences::reload();
  Global::setPaths(data.string(), data.string());
  Global::mCurSavePath = Global::mSavePath[0];
  Global::m_curLanguage = vorn::res_Location_en;
  // The tables are static and would keep what an earlier test added, such as a gift of its own.
  GameData::m_materialData.clear();
  GameData::m_shopItemData.clear();
  GameData::m_msg.clear();
  GameData::m_dailySignData.clear();
  vorn::Common::readMaterialTable(GameData::m_materialData, shipped("materials_en"), "materials_en");
  vorn::Common::readShopTable(GameData::m_shopItemData, shipped("ShopItem_en"), "ShopItem_en");
  // Both files go into the one text table.
  for (const char* table : {"msg", "msg2"})
    vorn::Common::readTextTable(GameData::m_msg, shipped(table), table, vorn::res_Location_en);
  vorn::Common::readDailySignTable(GameData::m_dailySignData, shipped("dailySign"), "dailySign");
  for (const std::string* name : {&GameData::BROADCAST_PlayerDataChanged, &GameData::BROADCAST_taskChanged,
                                  &GameData::BROADCAST_BagSlotChange, &GameData::BROADCAST_BuyEvent,
                                  &GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT})
    vorn::BroadcastCenter::registerBroadcast(*name);
  PlayerData::resetRecord();
  PlayerData::m_isNewPlayer = false;
  // Past the prologue: a save writes the whole record and the sign-in preferences.
  PlayerData::m_curUnlockMap = {"Prefabs/map/Seaside_01", "Prefabs/map/CaveOutSide", "Prefabs/map/CaveOut"};
  playerMaterialManager::reset();
  resetSignIn();
  // A fixed time makes saved dates and countdowns exact.
  local_clock::fix(vorn::Common::culture::DateTime{2026, 3, 5, 10, 0, 0});

  engine::host::adMediation().reset();
  engine::host::adMediation().setShowSeconds(1);
  engine::host::adMediation().init("0a1b2c3d");
  AdsScript::reset();
  AdsScript::initAds();

  // The view stack has to exist before open() loads a dialog on it.
  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  control = engine::createGameObject("control")->addComponent<GameControl>();
  control->m_curMap = "CaveOut";
}

void StoreFixture::TearDown() {
  AdsScript::reset();
  engine::host::adMediation().reset();
  local_clock::fix(std::nullopt);
  resetSignIn();
  PlayerData::resetRecord();
  playerMaterialManager::reset();
  std::filesystem::remove_all(data);
}

StoreView* StoreFixture::open() {
  shop = dynamic_cast<StoreView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_view_mainShopView, nullptr));
  EXPECT_NE(shop, nullptr);
  // Two frames let the view start and draw. A failed load is reported above but does not stop the
  // test; the path helpers accept the null pointer.
  frames(2);
  return shop;
}

void StoreFixture::frames(int n) {
  for (int i = 0; i < n; ++i) app.step(1.0f / 60);
}

void StoreFixture::seconds(float s) {
  // Steps of a tenth of a second, rounded to the nearest: 2 seconds are 20 steps, and the added
  // half keeps a product just below a whole number from losing one.
  for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) app.step(0.1f);
}

engine::GameObject* StoreFixture::node(const std::string& path) const {
  return shop ? shop->gameObject()->find(path) : nullptr;
}

// A path that does not exist also gives false, so a test expecting false depends on the path being
// right.
bool StoreFixture::active(const std::string& path) const {
  engine::GameObject* n = node(path);
  return n && n->activeInHierarchy();
}

std::string StoreFixture::text(const std::string& path) const {
  engine::GameObject* n = node(path);
  auto* t = n ? n->getComponent<engine::ui::Text>() : nullptr;
  // A missing text gives its path, which then shows in the failed comparison.
  return t ? std::string(t->text()) : "<no text at " + path + ">";
}

std::vector<std::string> StoreFixture::toasts() const {
  std::vector<std::string> out;
  if (!shop) return out;
  engine::GameObject* root = shop->gameObject();
  // Toasts are direct children of the shop's root, so nothing deeper is searched; the latest one
  // is at back().
  for (size_t i = 0; i < root->childCount(); ++i)
    if (root->child(i)->name() == "toastText")
      if (auto* t = root->child(i)->getComponent<engine::ui::Text>()) out.emplace_back(t->text());
  return out;
}

}  // namespace shop_test
