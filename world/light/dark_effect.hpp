#pragma once
// The night over the screen: a pass on the main camera that, after the world is drawn, darkens
// the picture with a colour and leaves soft round holes around up to nine light items. The
// drawing itself is the engine's darkness overlay on the same object (the "mask"); this pass
// works out what the mask is handed each frame, in screen pixels: the holes' centres, their radii
// and the soft edge, scaled from the 540-pixel reference height to the screen's height.
//
// Items hold their targets weakly: an item whose target is gone (its map was unloaded) is
// dropped before it can take a slot or be read again.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/darkness_overlay.hpp"
#include "engine/world/screen_overlay.hpp"

class DarkEffect : public engine::ScreenOverlay {
 public:
  static constexpr size_t kMaxItems = 9;

  struct Item {
    engine::Ref<engine::GameObject> target;  // the hole's centre
    int radius = 0;                          // pixels at the reference height

    // The target's world position as a screen point (pixels, origin at the bottom left).
    engine::Vec2 GetScreenPosition(const engine::Camera& camera) const;
    static void reflect(engine::Fields<Item>& f);
  };

  // One entry of the mask's item array: screen x, screen y, radius in screen pixels, 0.
  struct ItemData {
    float x = 0, y = 0, radius = 0, unused = 0;
  };

  // What the mask was last handed, by the names it knows them by.
  struct MaskParameters {
    engine::Color _DarkColor = engine::Color::clear();
    int _ItemCnt = 0;
    std::vector<ItemData> _Item;
    int _SmoothLength = 0;
  };

  DarkEffect() { order = 9; }  // just before the mask draws

  engine::Ref<engine::DarknessOverlay> _mainMaterial;  // the mask; added to the object when missing
  int _smoothLength = 20;
  engine::Color _darkColor{0, 0, 0, 1};
  std::vector<Item> _items;
  int TargetScreenHeight = 540;
  engine::Ref<engine::Camera> _mainCamera;
  std::vector<ItemData> _itemDatas;

  // Refused (silently) at nine items or when trs already has one.
  void addLightItem(engine::GameObject* trs, int Range);
  bool continuesLightItem(const engine::GameObject* trs) const;
  // The first item of that target.
  void removeLightItem(const engine::GameObject* trs);
  // Every item whose target is named id.
  void removeLightItemById(const std::string& id);
  // Every item, and the darkness's strength to 0.
  void clearLightItem();
  // Drops the items whose targets no longer exist.
  void pruneLightItems();

  // The pass for a screen of the given height in pixels.
  void OnRenderImage(float screenHeight);
  const MaskParameters& maskParameters() const { return m_mask; }

  void draw(engine::Renderer& renderer) override;

  static void reflect(engine::Fields<DarkEffect>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void handToMask(float scale);

  MaskParameters m_mask;
};
