/*
 * Rebuilds the list of entries under a chooser panel's scroll content. A fill clears the old
 * entries, has ammo::entriesOf split the stacks, copies the template for each entry and ties its
 * button to the caller's choose callback. The unload entry, where the caller wants one, goes in
 * last. No state stays here between calls: the entries live in the scene and each button holds its
 * own copy of what it needs.
 */
#include "screens/inventory/ammo/ammo_chooser.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/item_record.hpp"

using hud_nodes::part;
using hud_nodes::show;

namespace ammo_chooser {
namespace {

constexpr int kStars = 5;
constexpr float kSpacing = 4;

void clear(engine::GameObject* content) {
  // Runs from the last child down, so the indexes still to come stay valid if a child leaves the
  // list; an empty content ends at once.
  for (size_t i = content->childCount(); i-- > 0;) {
    engine::GameObject* entry = content->child(i);
    entry->setActive(false);  // gone from the layout now, destroyed at the end of the frame
    engine::destroy(entry);
  }
}

engine::GameObject* makeEntry(engine::GameObject* content, const Rows& rows, std::function<void()> press) {
  engine::GameObject* entry = engine::instantiate(rows.entryTemplate, content);
  if (!entry) {
    engine::log::error("the ammunition chooser has no entry template ", rows.entryTemplate);
    return nullptr;
  }
  entry->setActive(true);
  entry->transform().setLocalScale({1, 1});
  if (auto* button = entry->getComponent<engine::ui::Button>()) button->onClick.addListener(std::move(press));
  return entry;
}

void showStars(engine::GameObject* entry, int stars) {
  for (int k = 0; k < kStars; ++k) show(hud_nodes::child(entry, "star" + std::to_string(k)), k < stars);
}

}  // namespace

engine::GameObject* scrollView(engine::GameObject* panel) { return hud_nodes::child(panel, "bulletSelected"); }

engine::GameObject* content(engine::GameObject* panel) {
  engine::GameObject* view = scrollView(panel);
  return view && view->childCount() > 0 ? view->child(0) : nullptr;
}

float fill(engine::GameObject* panel, const std::vector<std::shared_ptr<Danyao>>& stacks, const Rows& rows) {
  engine::GameObject* box = content(panel);
  if (!box) return 0;
  clear(box);
  // The threshold is on stacks, not entries: one stack of 90 with a capacity of 30 makes three
  // entries but counts as one.
  if (auto* fitter = box->getComponent<engine::ui::ContentSizeFitter>()) fitter->setEnabled(stacks.size() > 3);
  float height = 0;
  for (const ammo::Entry& e : ammo::entriesOf(stacks)) {
    // choose and e are captured by value because the press comes long after the loop, when rows
    // may be gone.
    engine::GameObject* entry = makeEntry(box, rows, [choose = rows.choose, e] {
      if (choose) choose(e);
    });
    // Without a template no later entry can be made either, so the fill stops here, before the
    // unload entry.
    if (!entry) return height;
    const auto record = item_record::find<vorn::Common::MaterialData>(e.dataId);
    if (auto* icon = part<engine::ui::Image>(entry, "Image"); icon && record) icon->setSprite(record->m_icon);
    if (auto* count = part<engine::ui::Text>(entry, "Text")) count->setText(std::to_string(e.count));
    show(hud_nodes::child(entry, "Text1"), false);
    showStars(entry, rows.starsOf ? rows.starsOf(e) : 0);
    // Three entries 60 high add up to 3 * (60 + 4) = 192.
    if (auto* rect = engine::ui::rectOf(entry)) height += rect->height() + kSpacing;
  }
  if (!rows.unload) return height;
  if (engine::GameObject* entry = makeEntry(box, rows, rows.unload)) {
    show(hud_nodes::child(entry, "Image"), false);
    show(hud_nodes::child(entry, "Text"), false);
    showStars(entry, 0);
    show(hud_nodes::child(entry, "Text1"), true);
  }
  return height;
}

}  // namespace ammo_chooser
