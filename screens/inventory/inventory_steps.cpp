// Script steps that put the pick list and the trader screen in front of a scenario without a
// map around them, and give the bag and the purse what a scene needs:
//
//   bag-slots COUNT                          the bag's capacity
//   bag-add ITEM COUNT                       items into the bag
//   gold AMOUNT                              the player's gold
//   open-pick-list ITEM:COUNT ...            the collect pick list offering those items
//   open-trader ITEM:STOCK:PRICE:STEP[:NEED*AMOUNT...] ...
//                                            a trader with those offers, and its screen
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/collect_view.hpp"
#include "screens/inventory/shop_view.hpp"
#include "world/npc/npc_script.hpp"

namespace {

// An empty part in the middle is kept but one at the end is dropped: "1::2" gives three parts,
// "1:2:" gives two, and an empty text gives none. Callers check the number of parts before they
// index them.
std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, at);) out.push_back(part);
  return out;
}

// The whole text has to be a number: "12x" is refused because only 2 of its 3 characters were
// used. Empty text, words and values out of range make stof throw, which also counts as a refusal.
bool number(const std::string& text, float& out) {
  try {
    size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

// Opening a view needs a UIManager; one already in the scene is kept.
void viewStack() {
  if (!vorn::UI::UIManager::instance) engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
}

void bagAdd(engine::script::Context& ctx) {
  const auto w = ctx.words();
  float id = 0, count = 0;
  if (w.size() != 2 || !number(w[0], id) || !number(w[1], count)) return ctx.fail("usage: bag-add ITEM COUNT");
  // The casts cut fractions towards zero, so a count of 2.9 adds 2.
  if (!PlayerData::m_bagData.addMaterial(static_cast<int>(id), static_cast<int>(count), nullptr))
    return ctx.fail("the bag took none of item " + w[0]);
}

void bagSlots(engine::script::Context& ctx) {
  float slots = 0;
  // Zero is accepted as a capacity; only negative numbers and text that is not a number are
  // refused.
  if (!number(ctx.argument(), slots) || slots < 0) return ctx.fail("usage: bag-slots COUNT");
  PlayerData::m_bagData.Slots(static_cast<int>(slots));
}

void setGold(engine::script::Context& ctx) {
  float amount = 0;
  if (!number(ctx.argument(), amount)) return ctx.fail("usage: gold AMOUNT");
  PlayerData::Gold(static_cast<int>(amount));
}

void openPickList(engine::script::Context& ctx) {
  PickItems items;
  // The words are all read before the view opens, so a malformed one fails the step with no dialog
  // on screen. With no words at all the list opens empty.
  for (const std::string& word : ctx.words()) {
    const auto parts = split(word, ':');
    float id = 0, count = 0;
    if (parts.size() != 2 || !number(parts[0], id) || !number(parts[1], count))
      return ctx.fail("usage: open-pick-list ITEM:COUNT ...");
    items.set(static_cast<int>(id), static_cast<int>(count));
  }
  viewStack();
  auto* view = dynamic_cast<CollectView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_collectView, nullptr));
  // The cast gives null both when no dialog was loaded and when the loaded one is not a
  // CollectView.
  if (!view) return ctx.fail("the pick list did not open");
  view->setPickItem(items, true);
  ctx.frames(1);
}

void openTrader(engine::script::Context& ctx) {
  auto* npc = engine::createGameObject("trader")->addComponent<NpcScript>();
  for (const std::string& word : ctx.words()) {
    const auto parts = split(word, ':');
    float v[4] = {};
    // The count is checked first because the loop below reads parts 0 to 3 without looking.
    if (parts.size() < 4) return ctx.fail("an offer is ITEM:STOCK:PRICE:STEP[:NEED*AMOUNT...]");
    for (int i = 0; i < 4; ++i)
      if (!number(parts[static_cast<size_t>(i)], v[i])) return ctx.fail("not a number in the offer " + word);
    auto offer = std::make_shared<NpcMateria>();
    // The stock is passed on as the float it was read as, while item, price and step are cut to
    // whole numbers.
    offer->m_owned = MateriaPairs{static_cast<int>(v[0]), v[1], false};
    offer->price = static_cast<int>(v[2]);
    offer->addNum = static_cast<int>(v[3]);
    // What follows the fourth part is a list of needs: "5:10:20:1:7*2" offers item 5 with stock
    // 10, price 20 and step 1, and asks for 2 of item 7.
    for (size_t i = 4; i < parts.size(); ++i) {
      const auto need = split(parts[i], '*');
      float id = 0, amount = 0;
      if (need.size() != 2 || !number(need[0], id) || !number(need[1], amount)) return ctx.fail("a need is ITEM*AMOUNT");
      offer->m_need.push_back(MateriaPairs{static_cast<int>(id), amount, false});
    }
    npc->m_npcMaterias.push_back(offer);
  }
  ctx.frames(1);  // the trader starts and takes its offers
  viewStack();
  // The shop is opened only after the frame above, since the trader has not taken its offers
  // before that.
  npc->invokeShop();
  ctx.frames(1);
}

}  // namespace

ENGINE_SCRIPT_STEP("bag-add", "ITEM COUNT", bagAdd)
ENGINE_SCRIPT_STEP("bag-slots", "COUNT", bagSlots)
ENGINE_SCRIPT_STEP("gold", "AMOUNT", setGold)
ENGINE_SCRIPT_STEP("open-pick-list", "ITEM:COUNT ...", openPickList)
ENGINE_SCRIPT_STEP("open-trader", "ITEM:STOCK:PRICE:STEP[:NEED*AMOUNT...] ...", openTrader)
