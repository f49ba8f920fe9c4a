#pragma once
// What the bag (dialog 12) and the home storehouse (dialog 13) share: the detail panel of an item
// with its actions (equip, take off, use or give to a companion, discard), the ammunition chooser
// of a weapon slot and the repair panel with its two-second bar, each in the player's and in a
// companion's form. The two screens differ in where their items live (the carried bag, or the
// storehouse's pages) and in a few texts and redraws, which each gives as its Rules and its
// place operations; the actions themselves are written once, here.
//
// Invariants the actions keep: a weapon or armour piece is flagged worn exactly while a slot of
// the player or of a companion names it, and it keeps its durability wherever it goes; loaded
// shots, stored shots and carried shots together stay the same over loads and unloads.
#include <array>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/ui/base_ui.hpp"
#include "player/material_base.hpp"
#include "screens/inventory/ammo/ammo_loading.hpp"

class ScrollList;
class TeammateData;

class ItemScreen : public vorn::UI::BaseUI {
 public:
  // ---- Layout ----
  bool m_isRole = true;  // true: the player's form; false: a companion's
  engine::Ref<ScrollList> m_listView;
  engine::Ref<engine::GameObject> m_headTransform;  // "txt_hp", "txt_power", "hp_p", "power_p"
  engine::Ref<engine::GameObject> m_equipRoot;      // the player's equipment panel
  engine::Ref<engine::GameObject> m_teamEquipRoot;  // the companion's equipment panel
  engine::Ref<engine::GameObject> m_detailPanel;    // the item detail panel; its content under "bg"
  engine::Ref<engine::GameObject> m_selectedBulletPanel;  // the ammunition chooser ("bulletSelected")
  std::string m_bulletSelectedItem = "Prefabs/view/cells/bullet_entry";  // the chooser's entry
  engine::Ref<engine::GameObject> m_resetWeapon;  // the repair panel; first child slides in
  engine::Ref<engine::GameObject> m_loadPanel;    // the repair's fill bar ("img_Loading/Image")
  engine::Ref<engine::GameObject> repairTip;      // the repair lesson's closing tip

  // ---- State ----
  int m_numOfRow = 4;
  MaterialRef m_curSelectedMaterial;  // the item of the detail panel, the subject of every action
  std::array<float, 3> def{}, def_kang{};  // the defences and resistances last shown
  int m_selectResetDj = 0;  // the repair tool marked in the repair panel

  // ---- The detail panel's actions ----
  void keyExitDetail();
  void keyEquipMaterial();
  void keyUnEquip();
  void keyUse();
  void keyRemoveMaterial();

  // ---- Ammunition ----
  void keyChangeBullet(int idx);
  void keyEquipBullet(int wpidx, int mbId, int num);
  void keyPutOffBullet(int idx);
  void keyDisBulletSelectPanel();

  // ---- Repair ----
  void showResetPancel();
  void refreshResetNum();
  void selectResetNum(int i);
  int getRepaireCostGlod();
  void useResetDj();
  void keyExitResetPancel();
  // A repair's bar is running; presses on the panel do nothing meanwhile.
  bool isRepairing() const { return m_repairing; }

  // ---- Redraws ----
  // The grid of the current page.
  virtual void reloadData() = 0;
  // The header and equipment panel of the screen's form.
  virtual void updateRoleAttribute() = 0;

  static void reflect(engine::Fields<ItemScreen>& f);

  // How the two screens differ.
  struct Rules {
    ammo::Store store;                 // where ammunition comes from and goes back to
    const char* weaponsFullChinese;    // the toast when the three weapon slots are taken
    bool mismatchNamesItem;            // the companion's weapon refusal is bilingual and ends in the data id
    bool switchesHudInTutorial;        // a weapon put on is taken in hand also during the prologue
    bool giftSounds;                   // giving food or medicine to a companion plays eating or drinking
    bool detailOnRealTime;             // the detail panel slides in also while the game is paused
    float chooserY;                    // the chooser's y over weapon slot 0; each slot 80 lower
    bool chooserSetsHeight;            // the chooser's content is sized to its entries
    int repairPoints;                  // durability a repair restores; 0 all that is missing
    bool repairTakesKit;               // a repair uses up one repair kit of the bag
    bool redrawsAtRepairStart;         // the screen is redrawn when the bar starts, not only at its end
    const char* repairedEnglish;       // the success toast, before the new durability
    const char* alreadyFullEnglish;    // the toast for a piece at full durability
  };

 protected:
  virtual const Rules& rules() const = 0;
  // The companion of the companion's form; null in the player's.
  virtual TeammateData* companion() const = 0;
  // The detail panel for the weapon the companion holds (its content under "root/bg").
  virtual engine::GameObject* companionWeaponPanel() const = 0;

  // ---- Where the screen's items live ----
  // A piece flagged worn leaves the screen's items for a slot.
  virtual void wear(const MaterialRef& piece) = 0;
  // A stored worn piece, its flag cleared, comes back among the screen's items.
  virtual void unwear(const MaterialRef& piece) = 0;
  // The shots of a weapon taken off come back.
  virtual void returnShots(int dataId, int count) = 0;
  // One unit of a food or medicine is used up.
  virtual void consumeOne(const MaterialRef& item) = 0;
  // The discard button: the item (or as much of it as its cell showed) is thrown away.
  virtual void discard(const MaterialRef& item) = 0;
  // Free places for items taken off.
  virtual int freeSlots() const = 0;

  // ---- Steps of the screen's own ----
  // The detail panel has slid in on the item.
  virtual void onDetailShown() {}
  // The player's equip button, before anything changes.
  virtual void onPlayerEquip() {}
  // The repair panel opens.
  virtual void onRepairPanelOpen() {}
  // Ammunition was loaded into a slot.
  virtual void onAmmunitionLoaded() { reloadData(); }

  // Opens the detail panel on the item (the companion's weapon panel for the weapon a companion
  // holds) and fills it.
  void showItemDetail(const MaterialRef& mb);
  // Binds the buttons of the panels shared here and the equipment panel's ammunition boxes.
  void bindSharedButtons();
  void hideDetailPanels();
  // A toast on the screen's own canvas.
  void toast(const std::string& msg);
  engine::GameObject* canvasNode() const;

 private:
  void equipPlayer(const MaterialRef& mb);
  void equipCompanion(const MaterialRef& mb);
  bool unEquipPlayer(const MaterialRef& mb);
  bool unEquipCompanion(const MaterialRef& mb);
  void eat(const MaterialRef& mb);
  void give(const MaterialRef& mb);
  void afterAction();
  void afterAmmunition(ammo::Outcome outcome, bool loaded);
  void finishRepair(const MaterialRef& subject, int cost);

  bool m_repairing = false;
  engine::Tween m_repairBar;
};
