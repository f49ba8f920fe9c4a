// The view stack: who has the focus, canvas order, what each way of closing does.
#include <gtest/gtest.h>

#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "view_fixture.hpp"

using namespace vorn::UI;
using Journal = std::vector<std::string>;

// Traces the canvas counter: the title gets 0 on opening and 1 in its start step, the dialog takes
// one value on opening and ends at 3 after its own start step, and the title gets 4 when the focus
// comes back.
TEST_F(ViewFixture, ADialogOverTheTitleScreenTakesTheFocusAndHandsItBack) {
  SpyView* title = spy(UIManager::loadView(ui_view_mian, nullptr));
  ASSERT_TRUE(title);
  EXPECT_EQ(takeJournal(), Journal{"StartView:re"});
  EXPECT_EQ(title->sortOrder(), 0);
  frame();  // the start step takes the next counter value
  EXPECT_EQ(title->sortOrder(), 1);
  EXPECT_EQ(title->inits, 1);

  SpyView* save = spy(UIManager::LoadDialg(ui_view_dialg_save, nullptr));
  ASSERT_TRUE(save);
  EXPECT_EQ(takeJournal(), (Journal{"StartView:dis", "SaveView:re"}));
  EXPECT_TRUE(save->IsFocusView());
  EXPECT_FALSE(title->IsFocusView());
  EXPECT_EQ(save->m_uiType, ui_view_dialg_save);
  EXPECT_EQ(manager->mNextDialg, ui_view_none);
  frame();
  EXPECT_EQ(save->sortOrder(), 3);
  EXPECT_EQ(UIManager::GetCurrViewObj(), save->gameObject());

  UIManager::DestoryCurActived();
  EXPECT_EQ(takeJournal(), (Journal{"SaveView:dis", "StartView:re"}));
  EXPECT_TRUE(title->IsFocusView());
  EXPECT_EQ(title->sortOrder(), 4);  // above every canvas given before
  EXPECT_EQ(UIManager::GetCurrViewObj(), title->gameObject());
  // The focus moves at once, but the closed view's object leaves the scene only when the frame
  // ends.
  frame();
  EXPECT_EQ(engine::Scene::current().find("SaveView"), nullptr);
}

// With false one matching view closes, with true the closing goes on while the top still has the
// type. Two bags over the title: false leaves the title and one bag, so 2 views. After another bag
// is opened, true closes both and stops at the title.
TEST_F(ViewFixture, DestoryTopWithTypeClosesOnlyMatchingTopViews) {
  UIManager::loadView(ui_view_mian, nullptr);
  UIManager::LoadDialg(ui_view_dialg_bag, nullptr);
  UIManager::LoadDialg(ui_view_dialg_bag, nullptr);
  UIManager::DestoryTopWithType(ui_view_dialg_bag, false);
  EXPECT_EQ(manager->views().size(), 2u);
  UIManager::LoadDialg(ui_view_dialg_bag, nullptr);
  UIManager::DestoryTopWithType(ui_view_dialg_bag, true);
  ASSERT_EQ(manager->views().size(), 1u);
  EXPECT_EQ(manager->views()[0]->m_uiType, ui_view_mian);
  EXPECT_TRUE(manager->views()[0]->IsFocusView());

  UIManager::LoadDialg(ui_view_dialg_save, nullptr);
  UIManager::DestoryTopWithType(ui_view_dialg_bag, true);  // another type on top: nothing closes
  EXPECT_EQ(manager->views().size(), 2u);
}

TEST_F(ViewFixture, DestoryViewBelowTheTopLeavesTheFocusWhereItIs) {
  UIManager::loadView(ui_view_mian, nullptr);
  BaseUI* bag = UIManager::LoadDialg(ui_view_dialg_bag, nullptr);
  BaseUI* save = UIManager::LoadDialg(ui_view_dialg_save, nullptr);
  // Drops the entries from opening the three views, so that the next check sees the closing alone.
  takeJournal();
  UIManager::DestoryView(bag);
  // The bag was covered, so taking it out changes nothing for the view on top and calls neither
  // hook. Clearing the whole stack is different: there covered views hear a disappear call too.
  EXPECT_EQ(takeJournal(), Journal{});
  EXPECT_TRUE(save->IsFocusView());
  auto views = manager->views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->m_uiType, ui_view_mian);
  EXPECT_EQ(views[1], save);

  UIManager::DestoryView(save);  // the focused top closes as DestoryCurActived does
  EXPECT_EQ(takeJournal(), (Journal{"SaveView:dis", "StartView:re"}));
}

// Six views and a frame have moved the counter well past 0 by the time the HUD opens, so an order
// of 0 for it can only come from a restart.
TEST_F(ViewFixture, AFullScreenViewClearsTheStackAndRestartsTheCounter) {
  UIManager::loadView(ui_view_mian, nullptr);
  for (ui_view d : {ui_view_dialg_save, ui_view_dialg_optionView, ui_view_dialg_bag, ui_view_dialg_storehouse,
                    ui_view_dialg_bag})
    UIManager::LoadDialg(d, nullptr);
  frame();
  takeJournal();
  SpyView* hud = spy(UIManager::loadView(ui_view_game, nullptr));
  ASSERT_TRUE(hud);
  // No ":re" may stand between the closings: a view uncovered on the way down is about to close
  // itself and must not get the focus for a moment. The title already heard "dis" when the first
  // dialog covered it, so a view can get that call twice in a row.
  const Journal j = takeJournal();
  // The five dialogs (top first) and the title screen disappear; then the HUD appears.
  EXPECT_EQ(j, (Journal{"bag:dis", "storehouse:dis", "bag:dis", "OptionView:dis", "SaveView:dis", "StartView:dis",
                        "GameUI:re"}));
  EXPECT_EQ(manager->views().size(), 1u);
  EXPECT_EQ(hud->sortOrder(), 0);
  frame();
  EXPECT_EQ(hud->sortOrder(), 1);
  // Two bags were open, and the search by name finds nothing only if both are gone.
  EXPECT_EQ(engine::Scene::current().find("bag"), nullptr);
  EXPECT_EQ(manager->mNextView, ui_view_none);
}

// Each way of closing has to cope with a stack that has no top, and DestoryView with a null view
// as well.
TEST_F(ViewFixture, ClosingAnEmptyStackDoesNothing) {
  UIManager::DestoryCurActived();
  UIManager::DestoryTopWithType(ui_view_dialg_bag, true);
  UIManager::DestoryView(nullptr);
  EXPECT_EQ(UIManager::GetCurrViewObj(), nullptr);
  EXPECT_TRUE(manager->views().empty());
}

TEST_F(ViewFixture, TypesWithoutALayoutOrWithoutABaseUIOpenNothing) {
  // The last type differs from the others: it has a layout that loadView opens, and is refused
  // here because of its kind.
  for (ui_view t : {ui_view_none, ui_view_loading, ui_view_max, static_cast<ui_view>(99), ui_view_mian})
    EXPECT_EQ(UIManager::LoadDialg(t, nullptr), nullptr) << t;  // the title screen is no dialog
  // A successful open sets mNextDialg back to none, so what remains is the type of the last
  // refused call in the loop.
  EXPECT_EQ(manager->mNextDialg, ui_view_mian);                 // a failed open keeps the stored type

  // A layout without BaseUI stays on the scene, outside the stack.
  EXPECT_EQ(UIManager::LoadDialg(ui_view_dialg_talkView, nullptr), nullptr);
  // Null from LoadDialg therefore does not mean that nothing was created.
  EXPECT_NE(engine::Scene::current().find("talkView"), nullptr);

  UIManager::loadView(ui_view_mian, nullptr);
  UIManager::LoadDialg(ui_view_dialg_bag, nullptr);
  EXPECT_EQ(UIManager::loadView(ui_view_dialg_bag, nullptr), nullptr);  // a dialog is no full-screen view
  EXPECT_TRUE(manager->views().empty());                                  // but the stack was emptied first
}

TEST_F(ViewFixture, AViewWithoutACanvasLeavesTheCounterAlone) {
  UIManager::loadView(ui_view_mian, nullptr);
  // Lets the title's start step take its counter value first, or that step would be counted
  // against the task view below.
  frame();
  const int before = UIManager::m_maxCanvasSortLayer;
  BaseUI* task = UIManager::LoadDialg(ui_view_dialg_taskView, nullptr);
  ASSERT_TRUE(task);
  EXPECT_TRUE(task->IsFocusView());
  frame();
  EXPECT_EQ(UIManager::m_maxCanvasSortLayer, before);
}

// The bundle's "type" picks the dialog and its "param" ends up in initView, so a sender needs no
// access to the manager.
TEST_F(ViewFixture, TheAddDialogBroadcastOpensTheDialogWithItsParameters) {
  vorn::BroadcastCenter::registerBroadcast(vorn::Common::GameData::BROADCAST_addDialg);
  frame();  // the manager listens from its start step
  auto param = std::make_shared<uiParam>();
  param->PutObjectValue("m_funtype", 1);
  vorn::BroadcastCenter::BoradCast(
      vorn::Common::GameData::BROADCAST_addDialg,
      vorn::DataBundle::getDefaultBundle()->setValue("type", ui_view_dialg_save)->setValue("param", param));
  auto* save = spy(dynamic_cast<BaseUI*>(manager->views().empty() ? nullptr : manager->views().back()));
  ASSERT_TRUE(save);
  EXPECT_EQ(save->m_uiType, ui_view_dialg_save);
  // The view goes through its start step in this frame, so the parameters are checked after it.
  frame();
  ASSERT_TRUE(save->initParam);
  EXPECT_EQ(save->initParam->GetObjectValue("m_funtype", 0), 1);
  // The registration is not tied to the fixture, so it is taken back here for the tests that
  // follow.
  vorn::BroadcastCenter::removeBroadCast(vorn::Common::GameData::BROADCAST_addDialg);
}

TEST_F(ViewFixture, ThePanelSlidesInFromAboveWithAnOvershoot) {
  BaseUI* save = UIManager::LoadDialg(ui_view_dialg_save, nullptr);
  engine::Transform& panel = save->m_tweenTransform->transform();
  frame();  // start: 500 up
  EXPECT_FLOAT_EQ(panel.localPosition().y, 500);
  // The lowest point is tracked because the end position alone could not tell an overshoot from a
  // plain ease.
  float lowest = 500;
  for (int i = 0; i < 30; ++i) {
    frame();
    lowest = std::min(lowest, panel.localPosition().y);
  }
  EXPECT_LT(lowest, -10);  // the back-out ease passes its place before settling
  EXPECT_NEAR(panel.localPosition().y, 0, 1e-3f);
}

TEST_F(ViewFixture, ExitListenersHearTheViewGo) {
  BaseUI* save = UIManager::LoadDialg(ui_view_dialg_save, nullptr);
  BaseUI* heard = nullptr;
  save->addExitListener([&](BaseUI* v) { heard = v; });
  UIManager::DestoryCurActived();
  EXPECT_EQ(heard, nullptr);  // destroyed at the end of the frame
  frame();
  // Only addresses are compared: the view has been destroyed by now and must not be dereferenced.
  EXPECT_EQ(heard, save);
}

TEST_F(ViewFixture, TheManagerOpensItsFirstViewWhenItWakesUnlessEditing) {
  // The manager comes from a prefab here so that mNextView already has its value when the
  // component wakes.
  writeLayout("Manager", R"({"name": "Manager", "components": [{"type": "UIManager", "mNextView": "ui_view_mian"}]})");
  // The fixture's own manager has to go first, since instance and the counter are static. Its
  // destruction, done by the end of the frame, clears the one and sets the other back to 0.
  engine::destroy(manager->gameObject());
  frame();
  EXPECT_FALSE(UIManager::instance);
  EXPECT_EQ(UIManager::m_maxCanvasSortLayer, 0);

  vorn::Global::m_runingMode = Game_RuningMode_Edit;
  engine::GameObject* edit = engine::instantiate("Prefabs/view/Manager");
  EXPECT_EQ(engine::Scene::current().find("StartView"), nullptr);
  engine::destroy(edit);
  frame();

  vorn::Global::m_runingMode = Game_RuningMode_Release;
  engine::instantiate("Prefabs/view/Manager");
  // No frame runs between instantiate and these checks, so the first view must open on waking, not
  // in the start step.
  ASSERT_TRUE(UIManager::instance);
  EXPECT_NE(UIManager::GetCurrViewObj(), nullptr);
  EXPECT_EQ(UIManager::instance->mNextView, ui_view_none);
}

// A second Put under the same key is ignored: 1 and then 2 reads back as 1. Asking for another
// type than the stored one gives the caller's default, with neither a conversion nor an exception.
TEST(uiParam, AbsentKeysGiveTheDefaultAndTheFirstValueStays) {
  uiParam empty;
  EXPECT_EQ(empty.GetObjectValue("m_funtype", 7), 7);
  EXPECT_FALSE(empty.GetObjectValue("NpcScript", std::any{}).has_value());
  uiParam p;
  p.PutObjectValue("m_funtype", 1);
  p.PutObjectValue("m_funtype", 2);
  EXPECT_EQ(p.GetObjectValue("m_funtype", 0), 1);
  EXPECT_EQ(p.GetObjectValue<std::string>("m_funtype", "x"), "x");  // stored as an int
}

// A type can be in the table and still open nothing: loading has an entry of kind Nothing, while
// 25 has no entry and gives null. Code that uses viewInfo must handle both.
TEST(ui_view, NamesAndLayoutsComeFromOneTable) {
  EXPECT_EQ(ui_viewName(ui_view_dialg_bag), "ui_view_dialg_bag");
  EXPECT_EQ(ui_viewFromName("ui_view_dialog_sleepView"), ui_view_dialog_sleepView);
  EXPECT_EQ(viewInfo(ui_view_dialog_atkteack)->layout, "Prefabs/atk_teach");
  EXPECT_EQ(viewInfo(ui_view_view_startCinema)->kind, ViewKind::FullScreen);
  EXPECT_EQ(viewInfo(ui_view_loading)->kind, ViewKind::Nothing);
  EXPECT_EQ(viewInfo(static_cast<ui_view>(25)), nullptr);
}
