// Traders: stock falling with sales, offers that go when sold out, a fresh stock at each load of
// the map, and the shop opening from frame event 0 of the trader's own cinema.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene.hpp"
#include "engine/world/text_mesh.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "world/npc/npc_script.hpp"

using vorn::Common::GameData;

namespace {

// The trader as the map template gives it: 5 wood (goes when sold out), 3 stone (stays at 0).
constexpr const char* kTemplate = R"({"m_name": "Trader", "isShop": true, "m_npcMaterias": [
  {"m_owned": {"m_MateriaIdx": 1, "m_MateriaNum": 5, "m_willRemve": true}, "price": 2, "addNum": 1},
  {"m_owned": {"m_MateriaIdx": 2, "m_MateriaNum": 3}, "m_need": [{"m_MateriaIdx": 1, "m_MateriaNum": 2}], "price": 3, "addNum": 1}]})";

// Each test gets a bare application and a trader read from kTemplate. The tests call the trader's
// methods directly and then look at its offer lists, or at opened, which collects the type of each
// dialog asked for over the broadcast.
class NpcTest : public ::testing::Test {
 protected:
  // The template is read into the component before the frame is stepped, so the stock the trader
  // sets up as it starts comes from these offers.
  NpcScript* load() {
    engine::GameObject* go = engine::createGameObject("trader");
    auto* npc = go->addComponent<NpcScript>();
    engine::FieldContext ctx("trader template");
    engine::fieldTable<NpcScript>().read(npc, nlohmann::json::parse(kTemplate), ctx);
    // A template that does not read cleanly shows up here, not as a puzzling stock count later on.
    EXPECT_EQ(ctx.errorCount(), 0);
    app.step(1.0f / 60);
    return npc;
  }
  void SetUp() override {
    vorn::BroadcastCenter::registerBroadcast(GameData::BROADCAST_addDialg);
    vorn::BroadcastCenter::addListener(GameData::BROADCAST_addDialg,
                                       vorn::listen(this, 0, [this](const std::string&, vorn::DataBundle* b) {
                                         // A bundle without a type is recorded as -1, so an
                                         // unexpected dialog still makes opened non-empty.
                                         opened.push_back(b->getValue("type", -1));
                                       }));
  }
  // The callback captures this fixture, so it has to go before the fixture does. The owner and the
  // number 0 pick it out, which is why an empty callback is enough here.
  void TearDown() override { vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 0, {})); }

  engine::Application app;
  std::vector<int> opened;
};

TEST_F(NpcTest, SellingLowersTheStockOfTheFirstMatchingOffer) {
  NpcScript* npc = load();
  npc->buyItem(1, 2);
  ASSERT_NE(npc->getMateria(1), nullptr);
  // 5 wood less the 2 sold leaves 3. The stone's 3 on the next line is its untouched starting
  // count.
  EXPECT_EQ(npc->getMateria(1)->m_owned.m_MateriaNum, 3);
  EXPECT_EQ(npc->getMateria(2)->m_owned.m_MateriaNum, 3);
  npc->buyItem(99, 1);  // not offered: nothing changes
  EXPECT_EQ(npc->m_npcCurMaterias.size(), 2u);
}

TEST_F(NpcTest, BuyingOutAnOfferThatGoesRemovesItFromBothLists) {
  NpcScript* npc = load();
  // Selling exactly the 5 in stock brings the offer to 0, and its m_willRemve flag then takes it
  // out.
  npc->buyItem(1, 5);
  EXPECT_EQ(npc->getMateria(1), nullptr);
  EXPECT_EQ(npc->m_npcCurMaterias.size(), 1u);
  EXPECT_EQ(npc->m_npcMaterias.size(), 1u);
  npc->buyItem(2, 3);  // this one stays, sold out
  ASSERT_NE(npc->getMateria(2), nullptr);
  EXPECT_EQ(npc->getMateria(2)->m_owned.m_MateriaNum, 0);
}

TEST_F(NpcTest, LoadingTheMapAgainRestoresEveryOffer) {
  NpcScript* first = load();
  first->buyItem(1, 5);
  first->buyItem(2, 1);
  // The object is only queued for destruction, so a frame has to pass before the second trader is
  // made.
  engine::destroy(first->gameObject());
  app.step(1.0f / 60);
  NpcScript* again = load();
  ASSERT_EQ(again->m_npcCurMaterias.size(), 2u);
  // The first trader had lost its wood offer and was down to 2 stone, so 5 and 3 can only come
  // from the template again.
  EXPECT_EQ(again->getMateria(1)->m_owned.m_MateriaNum, 5);
  EXPECT_EQ(again->getMateria(2)->m_owned.m_MateriaNum, 3);
}

TEST_F(NpcTest, OnlyFrameEventZeroOfItsOwnCinemaOpensTheShop) {
  NpcScript* npc = load();
  npc->m_triggerCinemaIdx = 300;
  // Right cinema with the wrong event, then the wrong cinema with the right event.
  npc->CinemaShopEventListener(300, 1);
  npc->CinemaShopEventListener(301, 0);
  // These 0.1 s are longer than the delay measured below, so a wrongly accepted event would have
  // opened the shop by now.
  for (int i = 0; i < 10; ++i) app.step(0.01f);
  EXPECT_TRUE(opened.empty());
  npc->CinemaShopEventListener(300, 0);
  // The shop opens after a short delay: still closed at 0.04 s, open at 0.06 s.
  app.step(0.04f);
  EXPECT_TRUE(opened.empty());
  app.step(0.02f);
  EXPECT_EQ(opened, (std::vector<int>{7}));
}

TEST_F(NpcTest, TheLabelFloatsAboveTheTraderUpright) {
  NpcScript* npc = load();
  npc->transform().setPosition({2, 3});
  npc->transform().setRotation(90);
  npc->RotateName(npc->m_nickName.get());
  ASSERT_TRUE(npc->m_nickName);
  EXPECT_NEAR(npc->m_nickName->transform().position().x, 2, 1e-4);
  // The label sits 0.35 above the trader in world space, 3 + 0.35. Were the offset turned with the
  // trader's 90 degrees, it would move x instead of y.
  EXPECT_NEAR(npc->m_nickName->transform().position().y, 3.35, 1e-4);
  EXPECT_NEAR(npc->m_nickName->transform().rotation(), 0, 1e-4);
  // A name over the head, not a banner across the screen (the view is about 10 units wide).
  auto* text = npc->m_nickName->getComponent<engine::TextMesh>();
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->worldSize().y, 0.1f);
  EXPECT_LT(text->worldSize().y, 0.4f);
}

}  // namespace
