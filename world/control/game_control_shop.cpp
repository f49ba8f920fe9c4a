// What the game controller offers the main shop and combat: the contents of each good when it
// is granted or bought with gold, blueprints paid back when already owned, the filling of empty
// weapon slots and loading of ammunition on a field map, the wear and breakage of the weapon in
// use, and the debuffs that food and medicine cure.
#include <algorithm>
#include <array>
#include <vector>

#include "combat/player/player_logic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/food_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/herb_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/draw.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/game_view.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_music.hpp"
#include "world/weather/weather_unit.hpp"

using vorn::BroadcastCenter;
using vorn::Common::byLanguage;
using vorn::Common::GameData;

namespace {

// Turns shop ids into bag slots, items and gold, and keeps the player's weapon slots armed.
// buySuccess hands out a row of the grants table without charging, while buyCommodity checks gold
// and ownership, takes the price and then hands over; both mark one-time goods through
// saveBuyCommodity. In a field checkWeapon fills empty slots and loads shots from the bag;
// deleDurial wears the battle weapon down and passes it to weaponBroken when nothing is left. The
// state they share lives in PlayerData and the material manager.
constexpr int kBagSlotsPerGood = 10;
constexpr int kMostLoaded = 30;

// Blueprints are listed apart from items because one already owned may be turned into gold, while
// an item is simply added.
struct Grant {
  int id;
  int gold;
  bool moreSlots;
  std::vector<int> blueprints;
  std::vector<int> items;
};

// The contents of the goods not paid in gold, by id.
const std::vector<Grant>& grants() {
  static const std::vector<Grant> table = {
      {3, 200, true, {}, {}},
      {4, 600, false, {215, 216, 217, 218, 219}, {189, 190, 191, 192, 193}},
      {5, 400, false, {155, 159, 160}, {104, 108, 109}},
      {6, 400, false, {156, 157, 158}, {105, 106, 107}},
      {17, 100, false, {}, {}},
      {18, 400, false, {}, {}},
      {19, 650, false, {}, {}},
      {20, 950, false, {}, {}},
      {21, 1700, false, {}, {}},
  };
  return table;
}

// The blueprint each gold-priced blueprint good (7 to 16) gives.
constexpr std::array<int, 10> kBlueprintGoods = {156, 157, 158, 159, 160, 215, 216, 217, 218, 219};
// A good's id minus 7 is its index in kBlueprintGoods: good 7 gives 156, good 12 has index 5 and
// gives 215, and good 16 gives the last entry, 219.
constexpr int kFirstBlueprintGood = 7;
constexpr int kPassGood = 2;
constexpr int kPass = 241;
constexpr int kPassKit = 231;
constexpr int kSlotsGood = 1;

std::string itemName(int id) {
  const auto* record = GameData::m_materialData.find(id);
  return record && *record ? (*record)->m_Name : std::string();
}

void buyBroadcast() { BroadcastCenter::BoradCast(GameData::BROADCAST_BuyEvent, nullptr); }

void moreBagSlots() { PlayerData::m_bagData.Slots(PlayerData::m_bagData.Slots() + kBagSlotsPerGood); }

void hudToast(GameView* hud, const std::string& msg) {
  if (hud) hud->showDefaultToast(msg);
}

}  // namespace

// ---- the main shop's goods -------------------------------------------------------------------

void GameControl::buySuccess(int id) {
  // An id with no row, such as 1 or 7, ends here without effect; those goods are handled by
  // buyCommodity.
  const auto grant = std::find_if(grants().begin(), grants().end(), [id](const Grant& g) { return g.id == id; });
  if (grant == grants().end()) return;
  PlayerData::Gold(PlayerData::Gold() + grant->gold);
  if (grant->moreSlots) moreBagSlots();
  // The name of the blueprint's good in the table of the language in use is the blueprint's own.
  for (int blueprint : grant->blueprints) CreateShopItem(blueprint, itemName(blueprint));
  for (int item : grant->items) playerMaterialManager::AddMaterial(item, 1);
  const auto* good = GameData::m_shopItemData.find(id);
  if (good && good->isOnly != 0) saveBuyCommodity(id);
}

// Gives a blueprint once: a single one is made and stored if the player has none of this id,
// otherwise the good of the same name is looked up for a refund. Granting good 6 to an owner of
// 156 thus leads to a refund for 156 and adds 157 and 158.
void GameControl::CreateShopItem(int id, const std::string& name) {
  if (!playerMaterialManager::getMaterialByDataID(id)) {
    MaterialRef blueprint = playerMaterialManager::createMaterial(id);
    if (!blueprint) return engine::log::error("GameControl.CreateShopItem: the item table has no blueprint ", id);
    blueprint->m_num = 1;
    playerMaterialManager::AddMaterial(blueprint);
    return;
  }
  // 155 is kept out of the refund, so good 5 gives an owner of it nothing in its place;
  // kBlueprintGoods has no entry for it either.
  if (id != 155) returnMoney(name);
}

// ShopIndex holds one bit per good: id 5 sets bit 5, worth 32, and setting it again changes
// nothing. The mask keeps the shift count between 0 and 31.
void GameControl::saveBuyCommodity(int id) { PlayerData::ShopIndex |= 1 << (id & 31); }

// Goods are matched by name because the shop table is keyed by good id, not by blueprint id. The
// scan runs on after a hit, so each good with that name is paid, and a name that matches none pays
// nothing.
void GameControl::returnMoney(const std::string& name) {
  for (const auto& [goodId, good] : GameData::m_shopItemData) {
    if (good.name != name) continue;
    PlayerData::Gold(PlayerData::Gold() + static_cast<int>(good.price));
    buyBroadcast();
  }
}

void GameControl::buySuccesNoRmb(int id) { buyCommodity(id); }

// Each way out sends the buy broadcast, refusals included, so a listener waiting for the outcome
// hears of a failed purchase too.
void GameControl::buyCommodity(int id) {
  const auto* good = GameData::m_shopItemData.find(id);
  const int price = good ? static_cast<int>(good->price) : 0;
  if (!good || good->buyType != 1 || good->price > static_cast<float>(PlayerData::Gold())) return buyBroadcast();
  // Refused before anything is paid: goods already owned, and ids this shop has nothing for.
  const bool blueprintGood = id >= kFirstBlueprintGood && id < kFirstBlueprintGood + static_cast<int>(kBlueprintGoods.size());
  const int blueprint = blueprintGood ? kBlueprintGoods[static_cast<size_t>(id - kFirstBlueprintGood)] : -1;
  if ((id == kPassGood && playerMaterialManager::getMaterialByDataID(kPass)) ||
      (blueprintGood && playerMaterialManager::getMaterialByDataID(blueprint))) {
    hudToast(m_gameView.get(), byLanguage("You already have it!", "已经拥有了!"));
    return buyBroadcast();
  }
  // Goods 1, 2 and 7 to 16 are the ones with a branch below; stopping others here keeps the player
  // from paying for a good that hands over nothing.
  if (id != kSlotsGood && id != kPassGood && !blueprintGood) {
    engine::log::error("GameControl.buyCommodity: the good ", id, " gives nothing for gold");
    hudToast(m_gameView.get(), byLanguage("This cannot be bought.", "无法购买该商品!"));
    return buyBroadcast();
  }
  AudioManager::playAudio("au_Purchase");
  PlayerData::Gold(PlayerData::Gold() - price);
  // A one-time good is recorded as had however it was got, so the shop offers it only once.
  if (good->isOnly != 0) saveBuyCommodity(id);
  if (id == kSlotsGood) {
    moreBagSlots();
    BroadcastCenter::BoradCast(GameData::BROADCAST_BagSlotChange, nullptr);
    return buyBroadcast();
  }
  if (id == kPassGood) {
    MaterialRef pass = playerMaterialManager::createMaterial(kPass);
    if (pass) {
      pass->m_num = 1;
      playerMaterialManager::AddMaterial(pass);
    }
    playerMaterialManager::AddMaterial(kPassKit, 1);
    return buyBroadcast();
  }
  if (MaterialRef made = playerMaterialManager::createMaterial(blueprint)) {
    made->m_num = 1;
    playerMaterialManager::AddMaterial(made);
  }
  buyBroadcast();
}

// ---- weapons ---------------------------------------------------------------------------------

void GameControl::checkWeapon() {
  if (isInHome()) return;
  // Holds up to three bag positions of weapons not in use, with -1 for none, filled from the back.
  // Positions 2, 5, 9 and 12 met in that order give c[2]=2, c[1]=5 and c[0]=9, and then 12
  // replaces 9.
  std::array<int, 3> c{-1, -1, -1};
  for (const auto& [k, mb] : PlayerData::m_bagData.m_normalGoods) {
    auto weapon = std::dynamic_pointer_cast<Weapon>(mb);
    if (!weapon || weapon->m_curAttr.m_isUsed) continue;
    if (k > c[0] && c[1] != -1) c[0] = k;
    else if (k > c[1] && c[2] != -1) c[1] = k;
    else if (k > c[2]) c[2] = k;
  }
  for (int i = 0; i < PlayerData::getWeaponCount(); ++i) {
    if (PlayerData::getUsedWeapon(i) != -1) continue;
    // Candidates are taken from c[0] onwards and struck out with -1 once used, so no bag position
    // fills two slots. With the positions above, the first empty slot gets 12 and the next gets 5.
    auto candidate = std::find_if(c.begin(), c.end(), [](int k) { return k != -1; });
    if (candidate == c.end()) break;
    const MaterialRef* found = PlayerData::m_bagData.m_normalGoods.find(*candidate);
    // The shared pointer is copied, so the weapon stays alive when removeMaterial takes it out of
    // the bag below.
    MaterialRef weapon = found ? *found : nullptr;
    *candidate = -1;
    if (!weapon) continue;
    if (ItemAttr* wear = weapon->wear()) wear->m_isUsed = true;
    playerMaterialManager::AddMaterial(weapon);
    PlayerData::setUsedWeapon(i, weapon->m_idx, false);
    PlayerData::m_bagData.removeMaterial(weapon->m_idx, 1, false);
    PlayerData::setCurUsedWeaponPosIdx(i);
  }
  // A slot is loaded only if its weapon fires arrows or bullets and has no shot left. One stack is
  // used, up to 30: a stack of 45 loads 30, and a stack of 12 loads 12 even if another stack
  // follows. The bag is then charged for the number loaded.
  for (int i = 0; i < PlayerData::getWeaponCount(); ++i) {
    auto weapon = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(PlayerData::getUsedWeapon(i)));
    auto record = weapon ? weapon->getMaterialData<vorn::Common::WeaponData>() : nullptr;
    if (!record || (record->m_atkType != vorn::attack_typ_arrow && record->m_atkType != vorn::attack_typ_bullet)) continue;
    if (PlayerData::getCurUsedBulletNum(i) >= 1) continue;
    auto bullets = PlayerData::m_bagData.getAllBullets(record->m_atkType);
    if (bullets.empty()) continue;
    const auto& first = bullets.front();
    const int kind = first->m_matIdx;
    const int load = std::min(first->m_num, kMostLoaded);
    PlayerData::m_curUsedBullet[static_cast<size_t>(i)] = kind;
    PlayerData::setCurUsedBulletNum(i, load);
    PlayerData::m_bagData.removeMateriaByData(kind, load);
  }
  if (m_gameView) m_gameView->updateWeaponUI();
}

void GameControl::deleDurial() {
  std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon();
  if (!weapon) return;
  auto record = weapon->getMaterialData<vorn::Common::WeaponData>();
  weapon->useWeapin(record ? record->m_DurabilityOff : 0);
  const int left = weapon->getDurability();
  if (left >= 2 && left <= 19)
    hudToast(m_gameView.get(), byLanguage("Wapon durability is running out!", "武器耐久即将不足!"));
  if (left <= 0) weaponBroken(weapon);
  if (m_gameView) m_gameView->updateWeaponUI();
}

// The slot is found by the weapon's m_idx and the first match ends the search; a weapon held in no
// slot is left as it is.
void GameControl::weaponBroken(const std::shared_ptr<Weapon>& weapon) {
  for (int i = 0; i < PlayerData::getWeaponCount(); ++i) {
    if (PlayerData::getUsedWeapon(i) != weapon->m_idx) continue;
    PlayerData::setCurUsedWeaponPosIdx(-1);
    auto record = weapon->getMaterialData<vorn::Common::WeaponData>();
    // A weapon whose record has isCanReset keeps its slot and its place among the materials; any
    // other, including one without a record, is removed from both.
    if (!record || !record->isCanReset) {
      PlayerData::setUsedWeapon(i, -1, true);
      playerMaterialManager::RemoveMaterial(weapon);
    }
    // The loaded shots go back, whether the weapon broke in a fight or on a cast.
    const size_t slot = static_cast<size_t>(i);
    // Read before the slot is cleared below. The shots go to the materials at home and to the bag
    // in a field, and the clearing stops them from being returned twice.
    const int kind = PlayerData::m_curUsedBullet[slot];
    const int loaded = PlayerData::getCurUsedBulletNum(i);
    if (kind >= 0 && loaded > 0) {
      if (isInHome())
        playerMaterialManager::AddMaterial(kind, loaded);
      else
        PlayerData::m_bagData.addMaterial(kind, loaded, nullptr);
    }
    PlayerData::setCurUsedBulletNum(i, 0);
    PlayerData::m_curUsedBullet[slot] = -1;
    hudToast(m_gameView.get(), byLanguage("Your weapoon needs repairng!", "你的武器已经损坏!"));
    return;
  }
}

// ---- debuffs ---------------------------------------------------------------------------------

namespace {

// Positions of an item's cure list and the debuff kinds they end: burning, poison, bleeding.
constexpr std::array<int, 3> kCuredKinds = {0, 1, 4};

// The position in the list picks the kind and a 1 turns the cure on: {1, 0, 1} ends kinds 0 and 4.
// Entries past the third are ignored, and a short list leaves the remaining kinds alone.
void cure(PlayerLogic* player, const std::vector<int>& removeBuffer) {
  if (!player) return;
  for (size_t i = 0; i < removeBuffer.size() && i < kCuredKinds.size(); ++i)
    if (removeBuffer[i] == 1) player->clearBuf(kCuredKinds[i]);
}

// An id missing from the table, or one whose record is of another type, gives an empty list, which
// makes cure do nothing.
template <class Record>
std::vector<int> cureList(int id) {
  const auto* found = GameData::m_materialData.find(id);
  auto record = found ? std::dynamic_pointer_cast<Record>(*found) : nullptr;
  return record ? record->mRemoveBuffer : std::vector<int>{};
}

}  // namespace

void GameControl::onPlayerUseFood(int materialDataId) { cure(m_playerControl.get(), cureList<vorn::Common::FoodData>(materialDataId)); }

void GameControl::onPlayerUseHerb(int materialDataId) { cure(m_playerControl.get(), cureList<vorn::Common::HerbData>(materialDataId)); }

void GameControl::clearAllPlayerBuf() {
  if (PlayerLogic* player = m_playerControl.get()) player->clearBuf();
}

void GameControl::clearPlayerBuf(Debuff_type type) {
  if (PlayerLogic* player = m_playerControl.get()) player->clearBuf(type);
}

// ---- ambient effects -------------------------------------------------------------------------

void GameControl::createWaterEff() {
  engine::GameObject* camera = nullptr;
  const engine::Scene& scene = engine::Scene::current();
  for (size_t i = 0; i < scene.rootCount() && !camera; ++i)
    if (auto* main = scene.root(i)->getComponentInChildren<MianCamera>(true)) camera = main->gameObject();
  if (!camera) return engine::log::error("GameControl.createWaterEff: no main camera");
  engine::GameObject* water = engine::instantiate("Prefabs/other/Ocean", camera);
  if (!water) return;
  // The water is created under the camera and placed in local coordinates, so it follows the view;
  // m_waterTx keeps it for desWaterEff.
  water->transform().setLocalPosition({-35, 43.5f});
  water->transform().setLocalZ(126);
  m_waterTx = water;
}

// Rain and fog start their music on the weather's own player; any other weather leaves what
// plays alone.
void GameControl::changeWeatherAudio() {
  if (!WeatherMusic::musicOf(WeatherUnit::m_curWeather).empty()) WeatherMusic::weatherChanged();
}

void GameControl::desWaterEff() {
  if (m_waterTx) engine::destroy(m_waterTx.get());
  m_waterTx.reset();
}
