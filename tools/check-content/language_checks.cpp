// The English and the Chinese tables must differ in their words only.
#include <sstream>
#include <string>

#include "framework/common/ammo_data.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/restore_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

using namespace vorn::Common;

// Lets the records below stream their lists directly. The comma after each element keeps lists
// apart that hold the same digits: {1, 23} gives [1,23,] and {12, 3} gives [12,3,].
template <class T>
std::ostream& operator<<(std::ostream& out, const std::vector<T>& v) {
  out << "[";
  for (const auto& e : v) out << e << ",";
  return out << "]";
}

// Everything of an item record but its name and description.
std::string numbers(const MaterialData& m) {
  std::ostringstream s;
  s << m.m_type << m.m_icon << m.m_productMaterialId << m.m_productMaterialNum << "|" << m.m_WorkBenchIdx << "|"
    << m.m_WorkBenchLevel << "|" << m.m_makeTime << "|" << m.m_starNum << "|" << m.m_SellPrice << "|" << m.m_Capacity
    << "|" << m.m_prodectNum;
  // The fields of the derived record are added behind a letter of their own, so an item that is a
  // weapon in one language and a plain material in the other also differs.
  if (auto* w = dynamic_cast<const WeaponData*>(&m)) {
    s << "|w" << w->m_MaxChargeTime << "|" << w->m_minAtk << "|" << w->m_maxAtk << "|" << w->m_atkType << "|"
      << w->m_wpHeight << w->m_buffProbability << w->m_buffType << w->m_KangxingProbability << w->m_kangxingAtk
      << w->m_costRepairMaterial << "|" << w->m_DurabilityOff << "|" << w->m_Durability << w->m_boneName
      << w->m_boneimg << w->m_spineAnima << "|" << w->isCanReset << "|" << w->angleMin << "|" << w->angleMax << "|"
      << w->bulletNum << "|" << w->mBeatback << "|" << w->mBeatbackDelay;
  }
  if (auto* e = dynamic_cast<const EquipData*>(&m)) {
    // Both are copied into a vector of int so that the list operator above prints them as numbers
    // with separators.
    s << "|e" << std::vector<int>(e->m_defense.begin(), e->m_defense.end())
      << std::vector<int>(e->m_kangxingDef.begin(), e->m_kangxingDef.end()) << e->m_DurabilityOff << "|"
      << e->m_Durability << "|" << e->m_costRepairMaterial << "|" << e->isCanReset;
  }
  if (auto* r = dynamic_cast<const RestoreData*>(&m)) s << "|r" << r->m_addPlayerHp << "|" << r->m_addPlayerPower << r->mRemoveBuffer;
  if (auto* a = dynamic_cast<const AmmoData*>(&m)) s << "|a" << a->m_minAtk << "|" << a->m_maxAtk << a->m_kangxingAtk << a->m_atkType;
  return s.str();
}

std::string numbers(const ShopItem& g) {
  std::ostringstream s;
  s << g.shopType << "|" << g.buyType << "|" << g.price << "|" << g.shopImage << "|" << g.sku << "|" << g.isOnly
    << g.commIds << g.rewardIds << g.rewardNums;
  return s.str();
}

std::string numbers(const monsterChat& c) {
  std::ostringstream s;
  // Of the spoken lines only the counts go in: translations may differ, but a line missing in one
  // language shows.
  s << c.zhuijiGl << "|" << c.leaveGl << "|" << c.attackGl << "|" << c.hurtGl << "|" << c.diedGl << "|"
    << c.zhuijiMsg.size() << c.leaveMsg.size() << c.attackMsg.size() << c.hurtMsg.size() << c.diedMsg.size();
  return s.str();
}

std::string numbers(const std::shared_ptr<CinemaData>& c) {
  std::ostringstream s;
  s << c->m_startFrame << "|" << c->m_talkPeopleNum << "|" << c->m_compeletTarkIdx << "|" << c->m_receiveTaskIdx;
  // Frames and talks are written in their stored order, so the same talks in another order count
  // as a difference. Of m_content only the size goes in, while m_name and m_icon must be equal in
  // both languages.
  for (const CinemaFrame& f : c->m_frames) {
    s << "{" << f.m_Id << "|" << f.m_Goodreputation << "|" << f.m_Badreputation << "|" << f.m_removeItemIdx << "|"
      << f.m_removeItemNum << "|" << f.m_eventId;
    for (const TalkMsg& t : f.m_talks)
      s << "(" << t.m_id << t.m_name << t.m_icon << t.m_content.size() << t.m_toFrameIdx << t.m_requestGoodReputation
        << t.m_requestBadReputation << t.m_compeletTaskIdx << "|" << t.receiveTaskIdx << ")";
    s << "}";
  }
  return s.str();
}

// Has to stand before compare: its call is resolved among the overloads declared above it, since
// argument lookup does not search this namespace. The pointer must not be null.
std::string numbers(const std::shared_ptr<MaterialData>& m) { return numbers(*m); }

// Walks both tables in step, which needs them to iterate in the same key order. Records that
// differ are each reported, and the walk goes on.
template <class Table>
void compare(const char* what, const Table& en, const Table& ch, Report& report) {
  auto e = en.begin();
  auto c = ch.begin();
  for (; e != en.end() && c != ch.end(); ++e, ++c) {
    std::ostringstream key;
    // Written through a stream so that number and text keys both work.
    key << e->first;
    if (e->first != c->first) {
      std::ostringstream other;
      other << c->first;
      report.error(std::string(what) + ": the English table has " + key.str() + " where the Chinese one has " + other.str());
      // After one missing key the later pairs would be shifted and all look wrong. With 1, 2, 4
      // against 1, 2, 3, 4 the third pair is 4 and 3: one report, then stop.
      return;
    }
    if (numbers(e->second) != numbers(c->second))
      report.error(std::string(what) + " " + key.str() + ": the English and Chinese records differ beyond their words");
  }
  // Catches records missing at the end, where the loop stops without a mismatch: 1, 2 against 1,
  // 2, 3.
  if (en.size() != ch.size()) report.error(std::string(what) + ": the English and Chinese tables differ in length");
}

}  // namespace

// These four tables have a record set per language; the text tables of the pack are not compared
// here.
void checkLanguagesAgree(const ContentPack& pack, Report& report) {
  compare("item", pack.en.items, pack.ch.items, report);
  compare("shop good", pack.en.shop, pack.ch.shop, report);
  compare("monster speech", pack.en.chat, pack.ch.chat, report);
  compare("cinema", pack.en.cinemas, pack.ch.cinemas, report);
}

}  // namespace check_content
