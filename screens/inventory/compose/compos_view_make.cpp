// Making the selected recipe: a timed order at the cooking bench (and the mechanics bench for
// items with a make time), saved as soon as it is placed; anything else through the 2-second
// fill bar, after which the ingredients become products.
#include <string>

#include "framework/clock/time_unit.hpp"
#include "framework/common/language_pair.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "screens/inventory/compose/fill_bar.hpp"
#include "screens/inventory/compose/production_order.hpp"
#include "screens/inventory/compose/compose_nodes.hpp"


void ComposView::make() {
  // The bar covers the dialog; a press that still gets through must not pay for a second run.
  if (fill_bar::running(m_loadPanel.get()) || !m_selection.md) return;
  if (ProductionOrder::isTimed(m_curType, *m_selection.md)) return placeOrder(m_selection.num);
  makeAtOnce(m_selection.num);
}

void ComposView::placeOrder(int n) {
  auto order = ProductionOrder::of(m_curType);
  const int id = m_selection.md->m_Id;
  // A bench holds one product at a time: the busy tip keeps other recipes from being ordered.
  if (!order || (!order->idle() && order->product() != id)) return;
  order->place(*m_selection.md, n, TimeUnit::GameTime.AllTime);
  playerMaterialManager::CompositeMaterial(id, n, false);
  redrawAfterChange(m_selection.itemidx, m_selection.haveDraw);
  PlayerData::saveToFile();
}

void ComposView::makeAtOnce(int n) {
  const int id = m_selection.md->m_Id;
  const int itemidx = m_selection.itemidx;
  const bool haveDraw = m_selection.haveDraw;
  playAudio();
  engine::Ref<ComposView> self(this);
  const bool started = fill_bar::start(m_loadPanel.get(), [self, id, n, itemidx, haveDraw] {
    if (self) self->finishMakeAtOnce(id, n, itemidx, haveDraw);
  });
  if (started) PlayerData::saveToFile();
}

void ComposView::finishMakeAtOnce(int id, int n, int itemidx, bool haveDraw) {
  // What the bar was started for may have gone meanwhile (a timed order of the same bench
  // takes from the same storehouse): a run that cannot be paid is not made.
  if (!playerMaterialManager::CanCompositeMaterial(id, n)) {
    toast(vorn::Common::byLanguage("Insufficient material!", "材料不足!"));
    redrawAfterChange(itemidx, haveDraw);
    return;
  }
  playerMaterialManager::CompositeMaterial(id, n, true);
  toast(vorn::Common::byLanguage("Crafting Succeed：", "合成成功：") + compose_nodes::itemName(id) + "x" + std::to_string(n));
  // After the change, so that the file holds what the toast announces.
  PlayerData::saveToFile();
  redrawAfterChange(itemidx, haveDraw);
}

void ComposView::redrawAfterChange(int itemidx, bool haveDraw) {
  showCreateView(false, false);
  keyCompAttr(itemidx, haveDraw);
}
