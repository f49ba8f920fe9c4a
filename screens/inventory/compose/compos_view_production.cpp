// The production panel of the cooking and mechanics benches: the running order drawn every frame
// (its product with finished and ordered counts, the ingredients still bound in it, the progress
// of the unit under way and, every 5 seconds, the time left), collecting the finished units and
// cancelling the order behind a confirmation that stops play.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/modal_pause.hpp"
#include "player/player_material_manager.hpp"
#include "player/recipe.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "screens/inventory/compose/compose_nodes.hpp"
#include "screens/inventory/compose/production_order.hpp"

using compose_nodes::itemRecord;
using compose_nodes::setText;
using vorn::Common::MaterialData;

namespace {

constexpr float kTimeTextSeconds = 5;
constexpr float kLabelSeconds = 1.5f;
constexpr float kSlideSeconds = 1;

// The cell itself must exist; one without a button is left alone.
void setButtonEnabled(engine::GameObject* cell, bool enabled) {
  if (auto* button = cell->getComponent<engine::ui::Button>()) button->setEnabled(enabled);
}

}  // namespace

// Draws the bench's order in one of three states: no order, units still being made, or all units
// finished and waiting to be collected. It only reads the order; getFood and sureNeedCancel are
// what change it. A bench without timed orders draws nothing.
void ComposView::refreshMakeFood() {
  auto order = ProductionOrder::of(m_curType);
  if (!order) return;
  // An order whose product has no item record is drawn like an idle bench.
  const MaterialData* product = order->idle() ? nullptr : itemRecord(order->product());
  if (!product) {
    showProgress(-1);
    hideOrderCells();
    if (m_finFood)
      for (size_t i = 0; i < m_finFood->childCount(); ++i) m_finFood->child(i)->setActive(false);
    if (m_MainTime) m_MainTime->setText("");
    return;
  }
  if (m_finFood) {
    for (size_t i = 0; i < m_finFood->childCount(); ++i) m_finFood->child(i)->setActive(true);
    engine::GameObject* icon = m_finFood->findChild("icon");
    if (auto* image = icon ? icon->getComponent<engine::ui::Image>() : nullptr) image->setSprite(product->m_icon);
    setText(m_finFood.get(), "finsh", std::to_string(order->finished()));
    setText(m_finFood.get(), "main", std::to_string(order->ordered()));
  }
  // Once the last unit is finished no ingredients are bound any more, but the product and its
  // counts stay visible until they are collected.
  const bool allDone = order->finished() >= order->ordered();
  if (allDone) hideOrderCells();
  else drawOrderCells(*product, order->waiting());
  // Counts the waiting units at their full time, without taking off what has passed of the current
  // one: 3 units of 300 seconds give 900, shown as 15 minutes. The main time below does take it
  // off.
  if (m_cancelText) m_cancelText->setText(getTimeStr3(order->waiting() * order->unitSeconds()));
  const int now = TimeUnit::GameTime.AllTime;
  // A unit time of 0 never finishes: its bar stays at the start.
  const float p = order->unitSeconds() > 0 ? static_cast<float>(now - order->unitStart()) / static_cast<float>(order->unitSeconds()) : 0;
  // For a unit begun at 1000 that takes 300 seconds, p is 0.5 at 1150. At 1 or more the unit's
  // time is up although the order does not count it as finished yet, so the bar is hidden.
  showProgress(p >= 1 || allDone ? -1 : p);
  if (!m_MainTime) return;
  engine::GameObject* timeNode = m_MainTime->gameObject();
  if (allDone) return timeNode->setActive(false);
  // Cleared on reappearing, so that the text of an earlier order does not show until the timer
  // next allows a redraw.
  if (!timeNode->activeSelf()) {
    m_MainTime->setText("");
    timeNode->setActive(true);
  }
  // With 3 units of 300 seconds waiting, the current one begun at 1000 and the clock at 1150, this
  // is 900 + 1000 - 1150 = 750 seconds. m_makeTimer is read here but neither advanced nor reset.
  if (m_makeTimer >= kTimeTextSeconds) drawMainTime(order->waiting() * order->unitSeconds() + order->unitStart() - now);
}

// The cells stay in place as empty slots; just their icon, number and button are switched off.
void ComposView::hideOrderCells() {
  if (!m_caliliaoContent) return;
  for (size_t i = 0; i < m_caliliaoContent->childCount(); ++i) {
    engine::GameObject* cell = m_caliliaoContent->child(i);
    setButtonEnabled(cell, false);
    compose_nodes::show(cell, "icon", false);
    compose_nodes::show(cell, "num", false);
  }
}

// Cell i shows ingredient i. Cells past the recipe's end are emptied, and ingredients past the
// last cell are not drawn.
void ComposView::drawOrderCells(const MaterialData& product, int units) {
  if (!m_caliliaoContent) return;
  const std::vector<recipe::Ingredient> entries = recipe::ingredients(product);
  for (size_t i = 0; i < m_caliliaoContent->childCount(); ++i) {
    engine::GameObject* cell = m_caliliaoContent->child(i);
    const bool shown = i < entries.size();
    setButtonEnabled(cell, shown);
    compose_nodes::show(cell, "icon", shown);
    compose_nodes::show(cell, "num", shown);
    if (!shown) continue;
    const MaterialData* ingredient = itemRecord(entries[i].dataId);
    engine::GameObject* icon = cell->findChild("icon");
    if (auto* image = icon ? icon->getComponent<engine::ui::Image>() : nullptr; image && ingredient) image->setSprite(ingredient->m_icon);
    // The amount for all the given units: 3 units that take 2 each show 6.
    setText(cell, "num", std::to_string(units * entries[i].count));
  }
}

// p below 0 hides the bar and its label.
void ComposView::showProgress(float p) {
  engine::GameObject* bar = m_shengyuSlider ? m_shengyuSlider->gameObject() : nullptr;
  engine::GameObject* label = m_shengyuDes ? m_shengyuDes->gameObject() : nullptr;
  hud_nodes::show(bar, p >= 0);
  hud_nodes::show(label, p >= 0);
  if (p < 0 || !m_shengyuSlider) return;
  // A last value of -1 means no progress has been drawn yet: the label starts typing and the bar
  // jumps to p instead of sliding there.
  if (m_lastVal == -1) {
    startWorkingLabel();
    m_shengyuSlider->setValue(p);
    m_lastVal = p;
  }
  // Called every frame, so a new slide starts only if the bar is not at p and p is not already its
  // target. The clock is read as an int, so p repeats exactly until it moves on; without the
  // second test each frame would restart the slide.
  if (m_shengyuSlider->value() != p && m_lastVal != p) {
    m_lastVal = p;
    // The newest target wins: the bar eases towards where the unit is now.
    engine::ui::Slider* slider = m_shengyuSlider.get();
    // This finds the running slide by the target set at the end of the chain below; without that
    // setTarget, old and new slides would pull the bar at once.
    engine::tween::kill(slider);
    engine::Ref<engine::ui::Slider> target(slider);
    engine::tween::to([target] { return target ? target->value() : 0.0f; },
                      [target](const float& v) {
                        if (target) target->setValue(v);
                      },
                      p, kSlideSeconds)
        .setTarget(slider);
  }
}

void ComposView::startWorkingLabel() {
  if (!m_shengyuDes) return;
  const bool cooking = m_curType == ControlBench_type_cooking;
  const bool chinese = vorn::Common::isChineseLanguage();
  const std::string word = cooking ? (chinese ? "烹饪中" : "Cooking") : (chinese ? "制作中" : "Making");
  m_shengyuDes->setText(word);
  engine::Tween typing = engine::tween::typeText(m_shengyuDes.get(), word + "...", kLabelSeconds, true);
  // The English dots keep running; the Chinese label is typed once.
  if (!chinese) typing.setLoops(-1);
}

// The caller must have checked m_MainTime, which is used here without a test.
void ComposView::drawMainTime(int remaining) {
  const std::string s = getTimeStr2(remaining);
  if (s.empty()) return m_MainTime->setText("");
  std::string prefix = "总时间：";
  if (!vorn::Common::isChineseLanguage()) prefix = m_curType == ControlBench_type_cooking ? "Total Time:" : "Time Remaining：";
  m_MainTime->setText(prefix + s);
}

std::string ComposView::getTimeStr3(int time) const {
  const std::string hm = getTimeStr2(time);
  if (hm.empty()) return "";
  return vorn::Common::byLanguage("Remaining", "尚需") + "\n" + hm + "\n" + vorn::Common::byLanguage("To Finish", "制作完成");
}

// Hours and whole minutes, with leftover seconds dropped: 7500 gives h = 2 and m = 125 - 120 = 5,
// while 59 gives 0 and 0. The result is empty when the bench has no order with units left to
// finish, whatever time is passed in, and both callers test for that.
std::string ComposView::getTimeStr2(int time) const {
  auto order = ProductionOrder::of(m_curType);
  if (!order || order->finished() >= order->ordered()) return "";
  const int h = time / 3600;
  const int m = time / 60 - 60 * h;
  return std::to_string(h) + vorn::Common::byLanguage("Hours", "小时") + std::to_string(m) + vorn::Common::byLanguage("Minutes", "分");
}

// ---- collecting and cancelling ---------------------------------------------------------------

void ComposView::getFood() {
  auto order = ProductionOrder::of(m_curType);
  if (!order || order->finished() < 1) return;
  AudioManager::playAudio("au_Click");
  const int product = order->product();
  // Product and count are read before collect() changes the order.
  const int f = order->finished();
  playerMaterialManager::AddMaterial(product, f);
  toast(compose_nodes::itemName(product) + "X" + std::to_string(f));
  order->collect();
  // While units are still being made the order goes on and the grid stays as it is; only when the
  // bench falls idle are the grid and the details redrawn.
  if (!order->idle()) return;
  showCreateView(false, false);
  keyCompAttr(m_curSelectIdx, true);
}

void ComposView::needCancel() {
  AudioManager::playAudio("au_Click");
  hud_nodes::show(m_needCancel.get(), true);
  // Play stops until the question is answered; the pause key cannot end it meanwhile.
  vorn::ModalPause::hold(this);
}

void ComposView::hideNeedCancel() {
  vorn::ModalPause::release(this);
  hud_nodes::show(m_needCancel.get(), false);
}

// Ends the order: finished units go to the player as products, the waiting ones come back as
// ingredients, and one toast lists both.
void ComposView::sureNeedCancel() {
  AudioManager::playAudio("au_Click");
  // Closed before the order is looked at, so that play resumes on the early return too.
  hideNeedCancel();
  auto order = ProductionOrder::of(m_curType);
  const MaterialData* product = order && !order->idle() ? itemRecord(order->product()) : nullptr;
  if (!product) return;
  const int f = order->finished();
  std::string listing = "\n";
  if (f > 0) {
    playerMaterialManager::AddMaterial(product->m_Id, f);
    listing += product->m_Name + ":" + std::to_string(f) + "\n";
  }
  for (const recipe::Ingredient& back : ProductionOrder::refundOf(*product, order->waiting())) {
    playerMaterialManager::AddMaterial(back.dataId, back.count);
    listing += compose_nodes::itemName(back.dataId) + ":" + std::to_string(back.count) + "\n";
  }
  toast(listing, true);
  // Reset comes last, because the finished and waiting counts above are taken from the order.
  order->reset();
  showCreateView(false, false);
  keyCompAttr(m_curSelectIdx, true);
}
