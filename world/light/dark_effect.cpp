/*
 * Turns a list of light items into the mask's colour, soft edge and holes each time the pass is
 * drawn. draw gives OnRenderImage the screen height; it prunes the list, scales the items into
 * _itemDatas and m_mask, and handToMask copies the result to the DarknessOverlay. _items and
 * _itemDatas are matched by index, so neither may change between the pruning and the handing over.
 */
#include "world/light/dark_effect.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"

ENGINE_COMPONENT(DarkEffect)

namespace {

bool targetGone(const DarkEffect::Item& item) { return !item.target; }

}  // namespace

void DarkEffect::Item::reflect(engine::Fields<Item>& f) {
  f.add("target", &Item::target).add("radius", &Item::radius);
}

engine::Vec2 DarkEffect::Item::GetScreenPosition(const engine::Camera& camera) const {
  const engine::GameObject* t = target.get();
  return t ? camera.worldToScreenPoint(t->transform().position()) : engine::Vec2{};
}

void DarkEffect::reflect(engine::Fields<DarkEffect>& f) {
  f.inherit<engine::ScreenOverlay>()
      .add("_smoothLength", &DarkEffect::_smoothLength)
      .add("_darkColor", &DarkEffect::_darkColor)
      .add("_items", &DarkEffect::_items)
      .add("TargetScreenHeight", &DarkEffect::TargetScreenHeight);
}

void DarkEffect::onEnable() {
  ScreenOverlay::onEnable();
  // The mask is looked up only while the reference is empty, so enabling again reuses it and adds
  // no second one.
  if (!_mainMaterial) {
    _mainMaterial = gameObject()->getComponent<engine::DarknessOverlay>();
    if (!_mainMaterial) _mainMaterial = gameObject()->addComponent<engine::DarknessOverlay>();
  }
  _mainCamera = gameObject()->getComponent<engine::Camera>();
}

void DarkEffect::onDisable() {
  ScreenOverlay::onDisable();
  // The mask draws on its own; without the pass it must not keep the last night on screen.
  if (engine::DarknessOverlay* mask = _mainMaterial.get()) mask->color = engine::Color::clear();
}

void DarkEffect::pruneLightItems() { std::erase_if(_items, targetGone); }

void DarkEffect::addLightItem(engine::GameObject* trs, int Range) {
  if (!trs) return;
  // Items of unloaded maps must not hold slots.
  pruneLightItems();
  if (_items.size() >= kMaxItems || continuesLightItem(trs)) return;
  _items.push_back({trs, Range});
}

bool DarkEffect::continuesLightItem(const engine::GameObject* trs) const {
  return trs && std::any_of(_items.begin(), _items.end(), [trs](const Item& i) { return i.target.get() == trs; });
}

void DarkEffect::removeLightItem(const engine::GameObject* trs) {
  auto it = std::find_if(_items.begin(), _items.end(), [trs](const Item& i) { return i.target.get() == trs; });
  if (it != _items.end()) _items.erase(it);
}

void DarkEffect::removeLightItemById(const std::string& id) {
  // Nothing is pruned here, so the target is tested before its name is read.
  std::erase_if(_items, [&id](const Item& i) { return i.target && i.target->name() == id; });
}

void DarkEffect::clearLightItem() {
  _items.clear();
  // Only the alpha drops; the mask shows it once the next pass hands the colour on.
  _darkColor.a = 0;
}

void DarkEffect::OnRenderImage(float screenHeight) {
  pruneLightItems();
  // On a 1080-pixel screen s is 1080 / 540 = 2, so a radius of 100 becomes 200. A reference height
  // of 0 or less counts as 540, which keeps the division valid.
  const float s = screenHeight / static_cast<float>(TargetScreenHeight > 0 ? TargetScreenHeight : 540);
  if (_itemDatas.size() != _items.size()) _itemDatas.assign(_items.size(), {});
  const engine::Camera* camera = _mainCamera.get();
  for (size_t k = 0; k < _items.size(); ++k) {
    // The camera measures its 540-pixel-high reference screen; the screen may be another.
    const engine::Vec2 p = camera ? _items[k].GetScreenPosition(*camera) * s : engine::Vec2{};
    // Screen points count up from the bottom, these entries down from the top: at height 1080 a
    // scaled y of 200 becomes 880.
    _itemDatas[k] = {p.x, screenHeight - p.y, s * static_cast<float>(_items[k].radius), 0};
  }
  m_mask._SmoothLength = static_cast<int>(s * static_cast<float>(_smoothLength));
  m_mask._DarkColor = _darkColor;
  m_mask._ItemCnt = static_cast<int>(_itemDatas.size());
  m_mask._Item = _itemDatas;
  handToMask(s);
}

void DarkEffect::handToMask(float scale) {
  engine::DarknessOverlay* mask = _mainMaterial.get();
  if (!mask) return;
  mask->color = m_mask._DarkColor;
  // Dividing by scale goes back to reference pixels, less what the whole-number cast cut off: at
  // height 720 an edge of 20 scales to 26.67, is kept as 26 and arrives as 19.5.
  mask->softEdge = static_cast<float>(m_mask._SmoothLength) / scale;
  // Each hole gets the target itself, not the screen centre worked out above.
  mask->holes.resize(_items.size());
  for (size_t k = 0; k < _items.size(); ++k)
    mask->holes[k] = {.world = {}, .target = _items[k].target, .radius = _itemDatas[k].radius / scale};
}

void DarkEffect::draw(engine::Renderer& renderer) { OnRenderImage(renderer.logicalSize().y); }
