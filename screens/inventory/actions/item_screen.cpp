/*
 * Carries out what a press does to the selected item: equip, take off, use or give, discard, load
 * ammunition and repair, for the player when m_isRole is set and for the companion otherwise.
 * showItemDetail stores the item in m_curSelectedMaterial, which the button handlers then act on.
 * Most handlers change the worn flags, slots or bag first and redraw the lists and attributes
 * afterwards. What differs between screens comes from rules() and from hooks such as onPlayerEquip
 * and onDetailShown. Repair runs over time, with m_repairing holding off other repair presses
 * until finishRepair.
 */
#include "screens/inventory/actions/item_screen.hpp"

#include <memory>

#include "combat/teammates/teammate_data.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/common/restore_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/scroll_list.hpp"
#include "player/food.hpp"
#include "player/medicine.hpp"
#include "player/piece.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/ammo/ammo_chooser.hpp"
#include "screens/inventory/item_detail.hpp"
#include "screens/inventory/item_record.hpp"
#include "screens/inventory/repair/repair_rules.hpp"
#include "world/control/game_control.hpp"
#include "world/control/game_state.hpp"

using hud_nodes::child;
using hud_nodes::part;
using hud_nodes::show;
using vorn::Common::byLanguage;
using vorn::Common::GameData;

namespace {

constexpr float kPanelSlideSeconds = 0.4f;
constexpr float kRepairSeconds = 2;
constexpr float kEmptyChooserHeight = 180;
constexpr float kChooserPadding = 10;
constexpr float kChooserStep = 80;
constexpr int kRepairKit = 121;
constexpr const char* kChosenTool = "ui/common/bag/bag_box_0";
constexpr const char* kOtherTool = "ui/common/bag/bag_box_11";

// Weapon or armour is decided by the object's runtime class; the kind number from getType only
// picks the armour slot.
bool isWeapon(const MaterialBase& mb) { return dynamic_cast<const Weapon*>(&mb) != nullptr; }
bool isArmour(const MaterialBase& mb) { return dynamic_cast<const Equip*>(&mb) != nullptr; }

// The armour slot of a piece: its kind minus one (cap, cloth, glove, trouser, shoes).
int armourSlot(const MaterialBase& mb) {
  const int slot = static_cast<int>(mb.getType()) - 1;
  // Kinds 1 to 5 become slots 0 to 4. Anything else becomes -1, which callers must test before
  // using it as a slot.
  return slot >= 0 && slot < 5 ? slot : -1;
}

void setWorn(const MaterialBase& mb, bool worn) {
  // An item without attributes has no worn flag and is passed over. keyRemoveMaterial reads the
  // same flag to protect worn pieces from being discarded.
  if (ItemAttr* attr = piece::attr(const_cast<MaterialBase&>(mb))) attr->m_isUsed = worn;
}

void bind(engine::GameObject* root, const char* path, std::function<void()> action) {
  item_detail::bindButton(root, path, std::move(action));
}

// A weapon taken off while in hand is put away with it, as a broken one is: the HUD would
// otherwise keep the empty slot chosen, with no attack stick (or the rod's fishing button), and
// the next weapon put on in that slot would be put away by the switch that takes it in hand.
void putAwayIfInHand(int slot) {
  if (PlayerData::getCurUsedWeaponPosIdx() != slot) return;
  // Without a HUD there is no switch to run, so the chosen slot is cleared directly.
  if (GameView* hud = world_links::hud())
    hud->keyChangeWP(slot);
  else
    PlayerData::setCurUsedWeaponPosIdx(-1);
}

void setSprite(engine::GameObject* root, const char* name, const char* sprite) {
  engine::GameObject* node = vorn::UI::BaseUI::Find(root, name, true);
  if (auto* image = node ? node->getComponent<engine::ui::Image>() : nullptr) image->setSprite(sprite);
}

}  // namespace

void ItemScreen::reflect(engine::Fields<ItemScreen>& f) {
  f.inherit<BaseUI>()
      .add("m_isRole", &ItemScreen::m_isRole)
      .add("m_listView", &ItemScreen::m_listView)
      .add("m_headTransform", &ItemScreen::m_headTransform)
      .add("m_equipRoot", &ItemScreen::m_equipRoot)
      .add("m_teamEquipRoot", &ItemScreen::m_teamEquipRoot)
      .add("m_detailPanel", &ItemScreen::m_detailPanel)
      .add("m_selectedBulletPanel", &ItemScreen::m_selectedBulletPanel)
      .add("m_bulletSelectedItem", &ItemScreen::m_bulletSelectedItem)
      .add("m_resetWeapon", &ItemScreen::m_resetWeapon)
      .add("m_loadPanel", &ItemScreen::m_loadPanel)
      .add("repairTip", &ItemScreen::repairTip);
}

engine::GameObject* ItemScreen::canvasNode() const {
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  // A screen without a Canvas child serves as its own canvas, so toasts still have a node to be
  // looked up on.
  return canvas ? canvas : gameObject();
}

void ItemScreen::toast(const std::string& msg) {
  if (auto* canvas = engine::ui::rectOf(canvasNode())) ShowToast(canvas, msg, engine::Color::white(), "ui/Toast", 20, false);
}

void ItemScreen::bindSharedButtons() {
  // Both detail panels get the same handlers. The handlers read m_curSelectedMaterial and not the
  // panel they were pressed on, so either layout works, and a missing panel is skipped.
  for (engine::GameObject* panel : {m_detailPanel.get(), child(companionWeaponPanel(), "root")}) {
    if (!panel) continue;
    bind(panel, "bg/btn_use", [this] { keyUse(); });
    bind(panel, "bg/btn_equip", [this] { keyEquipMaterial(); });
    bind(panel, "bg/btn_unequip", [this] { keyUnEquip(); });
    bind(panel, "bg/btn_remove", [this] { keyRemoveMaterial(); });
    bind(panel, "bg/btn_remove_center", [this] { keyRemoveMaterial(); });
    bind(panel, "bg/isEquip", [this] { showResetPancel(); });
    bind(panel, "bg/btn_close", [this] { keyExitDetail(); });
  }
  if (engine::GameObject* panel = m_resetWeapon.get()) {
    bind(panel, "xiufu/useOne", [this] { selectResetNum(0); });
    bind(panel, "xiufu/useTwo", [this] { selectResetNum(1); });
    bind(panel, "xiufu/btn_repair", [this] { useResetDj(); });
    bind(panel, "xiufu/btn_close", [this] { keyExitResetPancel(); });
  }
  bind(m_selectedBulletPanel.get(), "", [this] { keyDisBulletSelectPanel(); });
  // The slot number is captured by value because the loop variable is gone by the time the button
  // is pressed.
  for (int i = 0; i < PlayerData::getWeaponCount(); ++i)
    bind(m_equipRoot.get(), ("wp" + std::to_string(i) + "/bulletbg").c_str(), [this, i] { keyChangeBullet(i); });
  // The panels start out hidden. For the companion's weapon the outer node is hidden, although its
  // buttons hang under the child "root", so showing it again must also go through the outer node.
  for (engine::GameObject* panel : {m_detailPanel.get(), companionWeaponPanel(), m_selectedBulletPanel.get(),
                                    m_resetWeapon.get(), m_loadPanel.get(), repairTip.get()})
    show(panel, false);
}

// ---- the detail panel ------------------------------------------------------------------------

void ItemScreen::showItemDetail(const MaterialRef& mb) {
  if (!mb) return;
  TeammateData* mate = m_isRole ? nullptr : companion();
  // The separate weapon panel serves only the weapon the companion holds now, matched by its
  // index. On the player's screen mate is null, so the common detail panel is used.
  const bool companionWeapon = mate && mate->getCurUsedWeaponIdx() == mb->m_idx && companionWeaponPanel();
  engine::GameObject* weaponPanel = companionWeaponPanel();
  // The two panels exclude each other, so moving from one item to the next never leaves both open.
  show(m_detailPanel.get(), !companionWeapon);
  show(weaponPanel, companionWeapon);
  engine::GameObject* root = companionWeapon ? child(weaponPanel, "root") : m_detailPanel.get();
  engine::GameObject* bg = child(root, "bg");
  // The companion's panel slides as a whole from its root, the common one only by its background.
  item_detail::slideIn(companionWeapon ? root : bg, kPanelSlideSeconds, rules().detailOnRealTime);
  // This is the selection that the equip, use, discard and repair buttons work on; closing the
  // panel does not clear it.
  m_curSelectedMaterial = mb;
  item_detail::draw(bg, *mb);
  item_detail::drawActions(bg, *mb, !m_isRole);
  onDetailShown();
}

void ItemScreen::hideDetailPanels() {
  show(m_detailPanel.get(), false);
  show(companionWeaponPanel(), false);
}

void ItemScreen::keyExitDetail() {
  AudioManager::playAudio("au_Click");
  hideDetailPanels();
}

void ItemScreen::afterAction() {
  reloadData();
  updateRoleAttribute();
  hideDetailPanels();
}

// ---- equip -----------------------------------------------------------------------------------

void ItemScreen::keyEquipMaterial() {
  AudioManager::playAudio("au_Click");
  // The local copy keeps the reference passed on intact when equipPlayer or equipCompanion clears
  // m_curSelectedMaterial. A refused equip still reaches afterAction, so the panel closes in that
  // case too.
  if (const MaterialRef mb = m_curSelectedMaterial) m_isRole ? equipPlayer(mb) : equipCompanion(mb);
  afterAction();
}

void ItemScreen::equipPlayer(const MaterialRef& mb) {
  onPlayerEquip();
  // A weapon goes into the first slot holding -1: with slots 7 and -1 it takes slot 1. When no
  // slot is empty the method returns before the worn flag or the bag is touched, and no weapon is
  // swapped out.
  if (isWeapon(*mb)) {
    int slot = 0;
    while (slot < PlayerData::getWeaponCount() && PlayerData::getUsedWeapon(slot) != -1) ++slot;
    if (slot == PlayerData::getWeaponCount()) return toast(byLanguage("Inventory is full", rules().weaponsFullChinese));
    setWorn(*mb, true);
    wear(mb);
    PlayerData::setUsedWeapon(slot, mb->m_idx, true);
    // The new weapon is taken in hand at once through the HUD. During the tutorial this happens
    // only on screens whose rules allow it.
    if (rules().switchesHudInTutorial || !vorn::Global::m_isInTeach)
      if (GameView* hud = world_links::hud()) hud->keyChangeWP(slot);
    return;
  }
  const int slot = isArmour(*mb) ? armourSlot(*mb) : -1;
  // Items that are neither weapon nor armour, and armour of a kind without a slot, leave
  // everything as it was.
  if (slot < 0) return;
  // The new piece leaves first, so an exchange in a full bag needs no free place.
  setWorn(*mb, true);
  wear(mb);
  // The old piece has to be looked up before setUsedEquip overwrites the slot. Comparing the
  // pointers keeps a piece that is put on again from being marked unworn and sent back to the bag.
  if (MaterialRef old = PlayerData::getCurUsedEquip(slot); old && old.get() != mb.get()) {
    setWorn(*old, false);
    unwear(old);
  }
  PlayerData::setUsedEquip(slot, mb->m_idx);
  m_curSelectedMaterial = nullptr;
}

void ItemScreen::equipCompanion(const MaterialRef& mb) {
  TeammateData* mate = companion();
  if (!mate) return;
  if (isWeapon(*mb)) {
    // The type check comes before any change, so a refused weapon stays in the bag with its flag
    // untouched.
    if (!mate->canUseWeapon(mb->m_matIdx)) {
      return toast(rules().mismatchNamesItem
                       ? byLanguage("Equipment type does not match.", "装备类型不符") + std::to_string(mb->m_matIdx)
                       : std::string("装备类型不符!"));
    }
    // The companion has a single weapon place, so a new weapon replaces the old one, unlike the
    // player's search for an empty slot. The old weapon is fetched first because setCurUsedWeaon
    // overwrites the index that leads to it.
    MaterialRef old = playerMaterialManager::getMaterialById(mate->getCurUsedWeaponIdx());
    setWorn(*mb, true);
    wear(mb);
    mate->setCurUsedWeaon(mb->m_idx);
    if (old && old.get() != mb.get()) {
      setWorn(*old, false);
      unwear(old);
    }
    return;
  }
  const int slot = isArmour(*mb) ? armourSlot(*mb) : -1;
  // A companion that wears no armour is asked first, so the piece stays where it is.
  if (slot < 0 || !mate->m_canUseEquip) return;
  // As with the weapon, the worn piece is fetched while the slot still names it, and goes back
  // only after the new one has left the bag.
  MaterialRef old = playerMaterialManager::getMaterialById(mate->getCurUsedEquipIdx(slot));
  setWorn(*mb, true);
  wear(mb);
  if (old && old.get() != mb.get()) {
    setWorn(*old, false);
    unwear(old);
  }
  mate->setCurUsedEquipIdx(slot, mb->m_idx);
  m_curSelectedMaterial = nullptr;
}

// ---- take off --------------------------------------------------------------------------------

void ItemScreen::keyUnEquip() {
  AudioManager::playAudio("au_Click");
  const MaterialRef mb = m_curSelectedMaterial;
  if (!mb) return;
  // A piece taken off needs a place in the bag, so a full bag stops the action before any slot is
  // emptied.
  if (freeSlots() <= 0) return toast(byLanguage("Bag slots is full", "背包格子已满!"));
  // The helpers return false only when there is too little room; the panel then stays open with
  // its selection. A piece that turns out not to be worn returns true, so the screen is simply
  // redrawn.
  if (m_isRole ? unEquipPlayer(mb) : unEquipCompanion(mb)) afterAction();
}

bool ItemScreen::unEquipPlayer(const MaterialRef& mb) {
  if (isWeapon(*mb)) {
    int slot = 0;
    while (slot < PlayerData::getWeaponCount() && PlayerData::getUsedWeapon(slot) != mb->m_idx) ++slot;
    // No slot holds this weapon, so there is nothing to take off.
    if (slot == PlayerData::getWeaponCount()) return true;
    const bool loaded = PlayerData::getCurUsedBulletNum(slot) > 0;
    // The weapon and its shots are counted as one place each. With one free place an unloaded
    // weapon can come off but a loaded one is refused; with two, both can.
    if (loaded && freeSlots() <= 1) {
      toast(byLanguage("bag slots is full", "背包格子已满!"));
      return false;
    }
    PlayerData::setUsedWeapon(slot, -1, true);
    // The slot is emptied before the weapon is put away, so the HUD switch already finds it
    // without a weapon.
    putAwayIfInHand(slot);
    setWorn(*mb, false);
    unwear(mb);
    if (loaded) {
      // Type and number of the shots are read here, so they must be handed back before the next
      // two lines clear them.
      returnShots(PlayerData::m_curUsedBullet[static_cast<size_t>(slot)], PlayerData::getCurUsedBulletNum(slot));
      PlayerData::setCurUsedBulletNum(slot, 0);
      // As with the weapon slots, -1 stands for nothing loaded.
      PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = -1;
    }
    return true;
  }
  const int slot = isArmour(*mb) ? armourSlot(*mb) : -1;
  // The piece must be the one its slot names; otherwise clearing the slot would take off a
  // different piece.
  if (slot < 0 || PlayerData::getUsedEquip(slot) != mb->m_idx) return true;
  PlayerData::setUsedEquip(slot, -1);
  setWorn(*mb, false);
  unwear(mb);
  return true;
}

bool ItemScreen::unEquipCompanion(const MaterialRef& mb) {
  TeammateData* mate = companion();
  if (!mate) return true;
  if (isWeapon(*mb)) {
    if (mate->getCurUsedWeaponIdx() != mb->m_idx) return true;
    // A companion's weapon asks for two free places, whereas its armour needs only the one already
    // checked in keyUnEquip. With exactly one place left, armour comes off and the weapon is
    // refused.
    if (freeSlots() < 2) {
      toast(byLanguage("Bag slots is full", "背包格子已满!"));
      return false;
    }
    mate->setCurUsedWeaon(-1);
  } else {
    const int slot = isArmour(*mb) ? armourSlot(*mb) : -1;
    if (slot < 0 || mate->getCurUsedEquipIdx(slot) != mb->m_idx) return true;
    mate->setCurUsedEquipIdx(slot, -1);
  }
  // Weapon and armour meet here once their slot is cleared, so the flag and the bag are updated in
  // one place for both.
  setWorn(*mb, false);
  unwear(mb);
  return true;
}

// ---- use and give ----------------------------------------------------------------------------

void ItemScreen::keyUse() {
  AudioManager::playAudio("au_Click");
  const MaterialRef mb = m_curSelectedMaterial;
  // Only food and medicine can be used. Any other selection, or none, consumes nothing but still
  // closes the panel through afterAction.
  const bool usable = mb && (dynamic_cast<Food*>(mb.get()) || dynamic_cast<Medicine*>(mb.get()));
  if (usable) {
    // The effect is applied before the item is consumed, while the stack is still whole; the local
    // reference is used for both steps.
    m_isRole ? eat(mb) : give(mb);
    consumeOne(mb);
  }
  afterAction();
  // The companion's health and power have just changed, so they are saved here; a meal of the
  // player's own triggers no save at this point.
  if (usable && !m_isRole) TeammateManager::saveTeammate();
}

void ItemScreen::eat(const MaterialRef& mb) {
  const auto record = mb->getMaterialData<vorn::Common::RestoreData>();
  AudioManager::playAudio("au_Eat");
  if (!record) return;
  // Only the whole part of what a record gives back counts.
  if (record->m_addPlayerHp > 0) PlayerData::addCurHp(static_cast<int>(record->m_addPlayerHp));
  if (record->m_addPlayerPower > 0) PlayerData::addCurPower(static_cast<int>(record->m_addPlayerPower));
  GameControl* control = GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr;
  if (!control) return;
  // Food and medicine are reported through separate calls with the item's data index. Without a
  // game control the player has still been restored, and only the report is dropped.
  if (dynamic_cast<Food*>(mb.get()))
    control->onPlayerUseFood(mb->m_matIdx);
  else
    control->onPlayerUseHerb(mb->m_matIdx);
}

void ItemScreen::give(const MaterialRef& mb) {
  TeammateData* mate = companion();
  const auto record = mb->getMaterialData<vorn::Common::RestoreData>();
  // The sound is optional per screen and tells food from medicine, whereas eat plays the same
  // sound for both.
  if (rules().giftSounds) AudioManager::playAudio(dynamic_cast<Food*>(mb.get()) ? "au_Eat" : "au_Drink");
  if (!mate || !record) return;
  if (record->m_addPlayerHp > 0) mate->addCurHp(static_cast<int>(record->m_addPlayerHp));
  if (record->m_addPlayerPower > 0) mate->addCurPower(static_cast<int>(record->m_addPlayerPower));
}

// ---- discard ---------------------------------------------------------------------------------

void ItemScreen::keyRemoveMaterial() {
  AudioManager::playAudio("au_Click");
  // A worn piece has no discard button; a press that reaches here anyway throws nothing away.
  if (const MaterialRef mb = m_curSelectedMaterial; mb && !(piece::attr(*mb) && piece::attr(*mb)->m_isUsed)) discard(mb);
  // The selection is dropped even when the item was worn and nothing was discarded, so no later
  // press can act on it.
  m_curSelectedMaterial = nullptr;
  updateRoleAttribute();
  hideDetailPanels();
  reloadData();
}

// ---- ammunition ------------------------------------------------------------------------------

void ItemScreen::keyChangeBullet(int idx) {
  AudioManager::playAudio("au_Click");
  engine::GameObject* panel = m_selectedBulletPanel.get();
  // A slot without a weapon has nothing to load, so its chooser does not open.
  if (!panel || !ammo::weaponIn(idx)) return;
  show(panel, true);
  if (engine::GameObject* view = ammo_chooser::scrollView(panel)) {
    const engine::Vec2 at = view->transform().localPosition();
    // The list is moved to line up with the pressed slot: slot 0 sits at chooserY and slot 2 at
    // chooserY minus 160. The horizontal position is kept.
    view->transform().setLocalPosition({at.x, rules().chooserY - kChooserStep * static_cast<float>(idx)});
  }
  const auto stacks = ammo::candidates(rules().store, idx);
  ammo_chooser::Rows rows;
  rows.entryTemplate = m_bulletSelectedItem;
  // An entry whose record cannot be found is drawn with no stars.
  rows.starsOf = [](const ammo::Entry& e) {
    const auto record = item_record::find<vorn::Common::MaterialData>(e.dataId);
    return record ? record->m_starNum : 0;
  };
  // The slot is captured by value and the stack's item and count are passed along, so a choice
  // loads what the row stood for.
  rows.choose = [this, idx](const ammo::Entry& e) { keyEquipBullet(idx, e.dataId, e.count); };
  // The unload action is left unset for an empty weapon, so that fill can tell there is nothing to
  // take out.
  if (ammo::isLoaded(idx)) rows.unload = [this, idx] { keyPutOffBullet(idx); };
  const float height = ammo_chooser::fill(panel, stacks, rows);
  if (!rules().chooserSetsHeight) return;
  if (auto* content = engine::ui::rectOf(ammo_chooser::content(panel))) {
    // An empty list gets a fixed 180; otherwise a filled height of 240 becomes 250 with the
    // padding.
    const float h = stacks.empty() ? kEmptyChooserHeight : height + kChooserPadding;
    content->setSizeDelta({content->sizeDelta().x, h});
  }
}

void ItemScreen::keyEquipBullet(int wpidx, int mbId, int num) {
  AudioManager::playAudio("au_Click");
  // The chooser closes before the outcome is known, so it is gone even when loading fails for lack
  // of room.
  show(m_selectedBulletPanel.get(), false);
  afterAmmunition(ammo::load(rules().store, wpidx, mbId, num), true);
}

void ItemScreen::keyPutOffBullet(int idx) {
  AudioManager::playAudio("au_Click");
  show(m_selectedBulletPanel.get(), false);
  afterAmmunition(ammo::unload(rules().store, idx), false);
}

void ItemScreen::afterAmmunition(ammo::Outcome outcome, bool loaded) {
  // Without room only the message appears, with no broadcast and no redraw.
  if (outcome == ammo::Outcome::NoRoom) return toast(GameData::getMsgByKey(TextKey::key_bagisfull));
  // Listeners hear of the slot before this screen redraws its own lists and attributes.
  player_broadcasts::playerDataChanged(player_broadcasts::kSlotChanged);
  // The pages first, so the tabs count what the grid shows.
  if (loaded && outcome == ammo::Outcome::Done)
    onAmmunitionLoaded();
  else
    reloadData();
  updateRoleAttribute();
}

void ItemScreen::keyDisBulletSelectPanel() {
  AudioManager::playAudio("au_Click");
  show(m_selectedBulletPanel.get(), false);
}

// ---- repair ----------------------------------------------------------------------------------

void ItemScreen::showResetPancel() {
  onRepairPanelOpen();
  // This hides the detail panel but keeps m_curSelectedMaterial, which the price line and the
  // repair itself depend on.
  keyExitDetail();
  engine::GameObject* panel = m_resetWeapon.get();
  if (!panel) return;
  show(panel, true);
  // Only the first child slides in, while the panel node around it stays in place.
  if (panel->childCount() > 0) item_detail::slideIn(panel->child(0), kPanelSlideSeconds, false);
  setSprite(panel, "useOne", kChosenTool);
  setSprite(panel, "useTwo", kOtherTool);
  refreshResetNum();
}

void ItemScreen::refreshResetNum() {
  // The price comes from the current selection, so the line has to be set again whenever the item
  // or its wear changes.
  if (auto* line = part<engine::ui::Text>(m_resetWeapon.get(), "xiufu/txt_msg")) line->setText(repair::priceLine(m_curSelectedMaterial.get()));
}

void ItemScreen::selectResetNum(int i) {
  // The choice is frozen while the bar runs.
  if (m_repairing) return;
  setSprite(m_resetWeapon.get(), "useOne", i != 0 ? kOtherTool : kChosenTool);
  setSprite(m_resetWeapon.get(), "useTwo", i != 0 ? kChosenTool : kOtherTool);
  m_selectResetDj = i;
}

int ItemScreen::getRepaireCostGlod() { return repair::price(m_curSelectedMaterial.get()); }

void ItemScreen::useResetDj() {
  // The bar covers the panel while it runs; a press that gets through anyway starts nothing.
  if (m_repairing) return;
  // The piece and its price are fixed here and captured by the tween. What finishes two seconds
  // later is then the repair that was started, even if the selection has moved on meanwhile.
  const MaterialRef subject = m_curSelectedMaterial;
  const int cost = getRepaireCostGlod();
  // Having exactly the price is enough: 50 gold pays for a repair costing 50. Nothing is deducted
  // yet.
  if (PlayerData::Gold() < cost) return toast(byLanguage("Need more gold!", "金币不足，无法修复!"));
  // An item with no wear gives an empty result and falls through both branches, starting nothing
  // and showing no message.
  const std::optional<repair::Wear> wear = repair::wearOf(subject.get());
  if (wear && !wear->isFull()) {
    // Set before the bar starts, this flag blocks a second repair, a change of tool and the
    // closing of the panel until finishRepair clears it.
    m_repairing = true;
    show(m_loadPanel.get(), true);
    AudioManager::playAudio("au_Casting");
    // A layout without the bar image has nothing to animate, so the repair completes at once.
    auto* bar = part<engine::ui::Image>(m_loadPanel.get(), "img_Loading/Image");
    // The bar's image is the tween's target: a screen closed mid-bar completes nothing.
    if (bar) m_repairBar = engine::tween::fillAmount(bar, 1, kRepairSeconds).onComplete([this, subject, cost] { finishRepair(subject, cost); });
    else finishRepair(subject, cost);
  } else if (wear) {
    toast(byLanguage(rules().alreadyFullEnglish, "耐久度已满，无需修复!"));
  }
  // Some screens also redraw right after the press, before the bar has finished and the wear has
  // changed.
  if (!rules().redrawsAtRepairStart) return;
  refreshResetNum();
  reloadData();
  updateRoleAttribute();
}

void ItemScreen::finishRepair(const MaterialRef& subject, int cost) {
  // The flag is cleared first because keyExitResetPancel below refuses to close while it is set,
  // and because the early return for missing gold must leave the panel usable.
  m_repairing = false;
  // The tween leaves the bar full, so it is emptied for the next repair to fill from the start.
  if (auto* bar = part<engine::ui::Image>(m_loadPanel.get(), "img_Loading/Image")) bar->setFillAmount(0);
  show(m_loadPanel.get(), false);
  // The price is taken now: gold spent during the bar must not leave the purse below nothing.
  if (PlayerData::Gold() < cost) return toast(byLanguage("Need more gold!", "金币不足，无法修复!"));
  // The restore happens only after the gold check, so a failed payment leaves the wear as it was.
  const int now = repair::restore(*subject, rules().repairPoints);
  if (rules().repairTakesKit) PlayerData::m_bagData.removeMateriaByData(kRepairKit, 1);
  // Wear is read again after the restore for the full value in the message, such as 80/100. If
  // there is none, the restored number is shown on both sides.
  const std::optional<repair::Wear> wear = repair::wearOf(subject.get());
  toast(byLanguage(rules().repairedEnglish, "修复成功，当前武器耐久为：") + std::to_string(now) + "/" +
        std::to_string(wear ? wear->full : now));
  // Listeners receive the repaired piece itself with the durability event. The gold is still
  // undiminished at this moment.
  vorn::BroadcastCenter::BoradCast(
      GameData::BROADCAST_PlayerDataChanged,
      vorn::DataBundle::getDefaultBundle()->setValue("data", subject)->setValue("type", static_cast<int>(PlayerEvent_Trigger_costDurability)));
  // The price is deducted before the redraws and before the buy event, so both see the new
  // balance.
  PlayerData::Gold(PlayerData::Gold() - cost);
  refreshResetNum();
  reloadData();
  updateRoleAttribute();
  keyExitResetPancel();
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_BuyEvent, nullptr);
}

void ItemScreen::keyExitResetPancel() {
  // Closing is refused while the bar runs, so the panel stays up until finishRepair has dealt with
  // the result.
  if (m_repairing) return;
  show(m_resetWeapon.get(), false);
}
