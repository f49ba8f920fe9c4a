/*
 * Turns a player file into a PlayerSaveFile record and back, and checks a record in memory before
 * it is written or loaded. Reading runs one Parser over the bytes: the save time, the progress
 * fields, then blocks A to I, with the rest kept as trailing. The Parser holds on to its first
 * failure, so a group of reads can run to its end and be tested once with ok(). write() follows
 * the same sequence, so reader and writer must change together; both take the leading numbers and
 * the slot arrays from the same two tables.
 */
#include "player/player_save_file.hpp"

#include <string_view>

#include "framework/common/game_data.hpp"
#include "framework/services/binary_file_reader.hpp"
#include "framework/services/binary_file_writer.hpp"
#include "player/data_id_memo.hpp"
#include "player/piece.hpp"
#include "player/repeated_ids.hpp"
#include "player/save_reading.hpp"

bool SavedItem::operator==(const SavedItem& o) const {
  if (m_idx != o.m_idx || m_matIdx != o.m_matIdx || m_num != o.m_num || m_curAttr.has_value() != o.m_curAttr.has_value())
    return false;
  // The first test has made both sides agree on having wear, so checking this side alone is enough
  // before both are dereferenced.
  return !m_curAttr ||
         (m_curAttr->m_curDurability == o.m_curAttr->m_curDurability && m_curAttr->m_isUsed == o.m_curAttr->m_isUsed);
}

namespace {

// The least an item can take, used to bound a list before it is allocated: with 120 bytes left, a
// count of 10 passes and 11 fails. Pieces take more, for their wear, so a list that fits is not
// refused by this.
constexpr size_t kItemBytes = 12;      // id, data id, count
constexpr size_t kKillRecordBytes = 8;  // task id, counter count

// Reads the file in order, remembering which field it is in, so that a damaged file is
// reported by the field where it breaks.
class Parser {
 public:
  // The item table has to be loaded before a file is parsed, because an item whose data id is not
  // found there ends the read with an error.
  explicit Parser(BinaryFileReader& reader) : r_(reader), wears_(vorn::Common::GameData::m_materialData.size()) {}

  // Names the field read next; after a failure the field where it happened stays named.
  Parser& at(std::string_view field) {
    if (ok()) where_ = field;
    return *this;
  }
  // Two kinds of failure count: the reader's own, and a problem set by fail() about bytes that
  // were read without trouble. fail() does not stop the reader, so loops here test ok() and not
  // only the reader.
  bool ok() const { return !r_.failed() && problem_.empty(); }
  bool more() const { return r_.hasMore(); }
  std::string error() const {
    const std::string why = problem_.empty() ? "the file ends inside or is damaged at " + where_ : problem_;
    return why + " (byte " + std::to_string(r_.position()) + " of " + std::to_string(r_.length()) + ")";
  }

  int32_t i32() { return r_.readInt32(); }
  int64_t i64() { return r_.readInt64(); }
  bool boolean() { return r_.readBool(); }
  std::string text() { return r_.readString(); }

  std::vector<int32_t> ints(size_t limit = SIZE_MAX) {
    // readCount() gives 0 for a negative count or one the remaining bytes cannot hold, so the
    // allocation below is bounded by the file. The limit is tighter: 4 entries for the 3 weapon
    // slots fit the file but still set a problem and give an empty list.
    const int32_t n = save_reading::readCount(r_, 4);
    if (static_cast<size_t>(n) > limit) {
      fail(where_ + " lists " + std::to_string(n) + " entries, more than its " + std::to_string(limit) + " slots");
      return {};
    }
    std::vector<int32_t> out(static_cast<size_t>(n));
    for (auto& v : out) v = i32();
    return out;
  }

  std::vector<std::string> texts() {
    // One byte is the least a string takes, the length in front of an empty one.
    const int32_t n = save_reading::readCount(r_, 1);
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n && ok(); ++i) out.push_back(text());
    return out;
  }

  std::vector<CountTypeTask> killRecords() {
    const int32_t n = save_reading::readCount(r_, kKillRecordBytes);
    std::vector<CountTypeTask> out(static_cast<size_t>(n));
    // The loop stops at the first record that fails; the entries after it keep their defaults, and
    // read() throws the whole list away.
    for (int32_t i = 0; i < n && ok(); ++i) out[static_cast<size_t>(i)].LoadFromFile(r_);
    return out;
  }

  std::vector<SavedItem> items() {
    const int32_t n = save_reading::readCount(r_, kItemBytes);
    std::vector<SavedItem> out;
    out.reserve(static_cast<size_t>(n));
    // The item is filled in place, so a failed one stays in the list half read. That does no harm
    // only because read() returns no record after a failure.
    for (int32_t i = 0; i < n && ok(); ++i) item(out.emplace_back());
    return out;
  }

 private:
  void item(SavedItem& it) {
    const auto [idx, dataId, num] = r_.readInt32s<3>();
    it.m_idx = idx;
    it.m_matIdx = dataId;
    it.m_num = num;
    // Without this return, whatever a cut-short read gave back would be looked up in the item
    // table, and the error could blame an unknown data id instead of the end of the file.
    if (!ok()) return;
    const std::optional<bool> wears = carriesWear(it.m_matIdx);
    if (!wears) {
      fail(where_ + " holds item " + std::to_string(it.m_idx) + " of data id " + std::to_string(it.m_matIdx) +
           ", which the item table does not have");
      return;
    }
    // The file has no flag for wear: the item table alone tells whether a durability and a worn
    // flag follow. If a data id changes between piece and non-piece, older files holding it are
    // read out of step from here on.
    if (!*wears) return;
    ItemAttr attr;
    attr.m_curDurability = i32();
    attr.m_isUsed = boolean();
    it.m_curAttr = attr;
  }

  // Whether items of the data id carry wear; none for an id the table does not have.
  std::optional<bool> carriesWear(int32_t dataId) {
    // Three answers: nullopt for an unknown id, false for a known item without wear, true for a
    // piece. item() makes an error of the first and ends the item at the second.
    return wears_.get(dataId, [](int32_t id) -> std::optional<bool> {
      const auto* rec = vorn::Common::GameData::m_materialData.find(id);
      if (!rec) return std::nullopt;
      return piece::isPieceRecord(**rec);
    });
  }

  void fail(std::string why) {
    // The first problem is kept, since those after it may only follow from reading on past it.
    if (problem_.empty()) problem_ = std::move(why);
  }

  BinaryFileReader& r_;
  std::string where_;
  std::string problem_;
  DataIdMemo<std::optional<bool>> wears_;
};

void writeInts(BinaryFileWriter& w, const std::vector<int32_t>& values) {
  w.writeInt32(static_cast<int32_t>(values.size()));
  for (int32_t v : values) w.writeInt32(v);
}

void writeTexts(BinaryFileWriter& w, const std::vector<std::string>& values) {
  w.writeInt32(static_cast<int32_t>(values.size()));
  for (const auto& v : values) w.writeString(v);
}

void writeItems(BinaryFileWriter& w, const std::vector<SavedItem>& items) {
  w.writeInt32(static_cast<int32_t>(items.size()));
  for (const SavedItem& it : items) {
    w.writeInt32(it.m_idx);
    w.writeInt32(it.m_matIdx);
    w.writeInt32(it.m_num);
    // The writer goes by m_curAttr while the reader goes by the item table. The two must agree for
    // every item, or the file written here is read back out of step.
    if (!it.m_curAttr) continue;
    w.writeInt32(it.m_curAttr->m_curDurability);
    w.writeBool(it.m_curAttr->m_isUsed);
  }
}

using Progress = PlayerSaveFile::Progress;

// Fields 2 to 11: whole numbers, in file order.
struct ScalarField {
  const char* name;
  int32_t Progress::*value;
};
// The order of this table is the file format, as readProgress() and write() both walk it. Moving
// or inserting an entry shifts every later field of existing files.
constexpr ScalarField kLeadingScalars[] = {
    {"the day count", &Progress::surviverDay},
    {"the maximum HP", &Progress::m_Hp},
    {"the maximum power", &Progress::m_power},
    {"the current HP", &Progress::m_curHp},
    {"the current power", &Progress::m_curPower},
    {"the good reputation", &Progress::m_Goodreputation},
    {"the bad reputation", &Progress::m_Badreputation},
    {"the game-time figure", &Progress::m_gameTime},
    {"the gold", &Progress::m_gold},
    {"the one-time goods", &Progress::ShopIndex},
};

// Fields 12 to 16: the slot arrays, each no longer than its slots.
struct SlotField {
  const char* name;
  std::vector<int32_t> Progress::*values;
};
// Paired by index with kSlotArrayLimits: entry 0, the workbench levels, may hold 4 and entry 4,
// the armour slots, 5. The assertion below compares only the lengths, so a change of order must be
// made in both.
constexpr SlotField kSlotArrays[] = {
    {"the workbench levels", &Progress::WorkBenchLevel}, {"the weapon slots", &Progress::m_curUsedWp},
    {"the ammunition kinds", &Progress::m_curUsedBullet}, {"the loaded shots", &Progress::m_curUsedBulletNum},
    {"the armour slots", &Progress::m_curUsedEquip},
};
static_assert(std::size(kSlotArrays) == PlayerSaveFile::kSlotArrayLimits.size());

// Does not stop at a failure: the remaining reads run on, and the caller tests ok() once at the
// end. This works because at() no longer changes the field name after the first failure.
void readProgress(Parser& p, Progress& g) {
  for (const ScalarField& f : kLeadingScalars) {
    p.at(f.name);
    g.*f.value = p.i32();
  }
  for (size_t i = 0; i < std::size(kSlotArrays); ++i) {
    p.at(kSlotArrays[i].name);
    g.*kSlotArrays[i].values = p.ints(PlayerSaveFile::kSlotArrayLimits[i]);
  }
  g.curActivedMainTaskIdx = p.at("the main task").i32();
  g.m_curActivedNormalTaskIdx = p.at("the side tasks").ints();
  g.m_curFocusNormalTaskIdx = p.at("the focused side task").i32();
  g.m_curCompleteTask = p.at("the completed tasks").ints();
  g.m_curActiveTaskFinishDic = p.at("the kill records").killRecords();
  g.m_allMaterials = p.at("the storehouse").items();
  g.m_maxIdx = p.at("the next instance id").i32();
  g.m_capacity = p.at("the bag").i32();
  // No at() of its own, so damage in the capacity and in the goods are both reported as the bag.
  g.m_normalGoods = p.items();
  g.m_curUnlockMap = p.at("the unlocked maps").texts();
  g.AllTime = p.at("the game clock").i32();
  g.m_teachedValue = p.at("the finished lessons").i32();
}

// Each block is read only while data remains; a block that starts but is cut short is damage.
// Returns false when the file has ended (or broken) before the block.
template <class T, class Fill>
bool block(Parser& p, const char* name, std::optional<T>& out, Fill fill) {
  // False has two meanings here. Data that ends exactly before a block leaves ok() true and is a
  // complete older file; a failure leaves it false. read() tells them apart by testing ok() after
  // readBlocks().
  if (!p.ok() || !p.more()) return false;
  p.at(name);
  // Filled apart from out and moved there only when the whole block was read, so a block cut short
  // never shows as present.
  T value{};
  fill(value);
  if (!p.ok()) return false;
  out = std::move(value);
  return true;
}

// The && chain stops at the first block that is absent or broken, so the blocks present are a
// prefix of A to I. A file that ends after block C sets m_teammates, sharing and fatigue and
// leaves m_isHealth and the rest empty.
void readBlocks(Parser& p, PlayerSaveFile& f) {
  (void)(block(p, "block A (companions)", f.m_teammates, [&](auto& v) { v = p.texts(); }) &&
      block(p, "block B (shared, rated)", f.sharing,
            [&](auto& v) {
              v.isShared = p.boolean();
              v.isPingLun = p.boolean();
            }) &&
      block(p, "block C (fatigue)", f.fatigue,
            [&](auto& v) {
              v.m_isPiLao = p.boolean();
              v.m_lastSleepTime = p.i64();
            }) &&
      block(p, "block D (refreshed)", f.m_isHealth, [&](auto& v) { v = p.boolean(); }) &&
      block(p, "block E (production orders)", f.production,
            [&](SavedProductionOrders& v) {
              // All ten have the same type, so a swapped pair would still compile. The order must
              // match the list in write().
              for (int32_t* field : {&v.m_curMakeFoodTime_zaotai, &v.m_foodId_zaotai, &v.m_finFoodNum_zaotai,
                                     &v.m_mainFoodNum_zaotai, &v.m_lastFinTime_zaotai, &v.m_curMakeFoodTime_gongzuo,
                                     &v.m_foodId_gongzuo, &v.m_finFoodNum_gongzuo, &v.m_mainFoodNum_gongzuo,
                                     &v.m_lastFinTime_gongzuo})
                *field = p.i32();
            }) &&
      block(p, "block F (video watch count)", f.watch,
            [&](auto& v) {
              v.m_watchNum = p.i32();
              v.m_lastWatchTime = p.text();
            }) &&
      block(p, "block G (hours of the last rest)", f.m_lastSleepNum, [&](auto& v) { v = p.i32(); }) &&
      block(p, "block H (new player)", f.m_isNewPlayer, [&](auto& v) { v = p.boolean(); }) &&
      block(p, "block I (special goods in the bag)", f.m_taskGoods, [&](auto& v) { v = p.items(); }));
}

}  // namespace

std::optional<PlayerSaveFile> PlayerSaveFile::read(std::span<const uint8_t> bytes, std::string& error) {
  // The reader gets its own copy, so the caller's bytes need to last only for this call.
  BinaryFileReader reader(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  return read(reader, error);
}

std::optional<PlayerSaveFile> PlayerSaveFile::read(BinaryFileReader& reader, std::string& error) {
  Parser p(reader);
  PlayerSaveFile f;
  p.at("the save time");
  f.saveTime = p.text();
  if (!p.ok()) {
    error = p.error();
    return std::nullopt;
  }
  if (!p.more()) return f;
  Progress g;
  readProgress(p, g);
  if (!p.ok()) {
    error = p.error();
    return std::nullopt;
  }
  f.progress = std::move(g);
  readBlocks(p, f);
  if (!p.ok()) {
    error = p.error();
    return std::nullopt;
  }
  // The block chain ends without failure either at the end of the data or after block I. Bytes can
  // therefore be left here only when all nine blocks are present, which is the rule shapeError()
  // applies to trailing.
  const auto rest = reader.bytes().subspan(reader.position());
  f.trailing.assign(reinterpret_cast<const char*>(rest.data()), rest.size());
  return f;
}

std::string PlayerSaveFile::shapeError() const {
  const bool present[] = {progress.has_value(),   m_teammates.has_value(), sharing.has_value(),
                          fatigue.has_value(),    m_isHealth.has_value(),  production.has_value(),
                          watch.has_value(),      m_lastSleepNum.has_value(), m_isNewPlayer.has_value(),
                          m_taskGoods.has_value(), !trailing.empty()};
  static const char* const names[] = {"the progress fields", "block A", "block B", "block C", "block D", "block E",
                                      "block F",             "block G", "block H", "block I", "the trailing bytes"};
  // Comparing neighbours is enough, because any gap has a present entry right after an absent one.
  // With blocks A and C but no B, i = 3 reports that block C needs block B before it.
  for (size_t i = 1; i < std::size(present); ++i)
    if (present[i] && !present[i - 1]) return std::string(names[i]) + " needs " + names[i - 1] + " before it";
  for (size_t i = 0; progress && i < std::size(kSlotArrays); ++i)
    if (((*progress).*kSlotArrays[i].values).size() > kSlotArrayLimits[i])
      return std::string(kSlotArrays[i].name) + " hold more than " + std::to_string(kSlotArrayLimits[i]) + " entries";
  return "";
}

std::string PlayerSaveFile::loadError() const {
  if (!progress) return "";
  const Progress& g = *progress;
  // Instance ids must be unique: stacks carried in the bag join the storehouse stacks, but
  // pieces keep their ids and would replace what already has them.
  std::vector<int32_t> ids;
  ids.reserve(g.m_allMaterials.size() + g.m_normalGoods.size());
  const std::vector<SavedItem> none;
  for (const auto* items : {&g.m_allMaterials, &g.m_normalGoods, m_taskGoods ? &*m_taskGoods : &none}) {
    for (const SavedItem& it : *items) {
      if (it.m_num < 0) return "item " + std::to_string(it.m_idx) + " has a negative count";
      // Storehouse items are listed whatever their class, bag items only when they carry wear. A
      // bag stack may thus share id 7 with a storehouse stack, while a bag piece with that id is
      // reported.
      if (items == &g.m_allMaterials || it.m_curAttr) ids.push_back(it.m_idx);
    }
  }
  if (const auto twice = repeated_ids::smallest(ids)) return "instance id " + std::to_string(*twice) + " is used twice";
  return "";
}

// Stops at the first optional that is absent, so a block set after a gap would be dropped without
// a word. Callers need an empty shapeError() first.
void PlayerSaveFile::write(BinaryFileWriter& w) const {
  w.writeString(saveTime);
  if (!progress) return;
  const Progress& g = *progress;
  for (const ScalarField& f : kLeadingScalars) w.writeInt32(g.*f.value);
  for (const SlotField& f : kSlotArrays) writeInts(w, g.*f.values);
  w.writeInt32(g.curActivedMainTaskIdx);
  writeInts(w, g.m_curActivedNormalTaskIdx);
  w.writeInt32(g.m_curFocusNormalTaskIdx);
  writeInts(w, g.m_curCompleteTask);
  w.writeInt32(static_cast<int32_t>(g.m_curActiveTaskFinishDic.size()));
  for (const CountTypeTask& kill : g.m_curActiveTaskFinishDic) kill.saveToFile(w);
  writeItems(w, g.m_allMaterials);
  w.writeInt32(g.m_maxIdx);
  w.writeInt32(g.m_capacity);
  writeItems(w, g.m_normalGoods);
  writeTexts(w, g.m_curUnlockMap);
  w.writeInt32(g.AllTime);
  w.writeInt32(g.m_teachedValue);

  if (!m_teammates) return;
  writeTexts(w, *m_teammates);
  if (!sharing) return;
  w.writeBool(sharing->isShared);
  w.writeBool(sharing->isPingLun);
  if (!fatigue) return;
  w.writeBool(fatigue->m_isPiLao);
  w.writeInt64(fatigue->m_lastSleepTime);
  if (!m_isHealth) return;
  w.writeBool(*m_isHealth);
  if (!production) return;
  const SavedProductionOrders& o = *production;
  for (int32_t v : {o.m_curMakeFoodTime_zaotai, o.m_foodId_zaotai, o.m_finFoodNum_zaotai, o.m_mainFoodNum_zaotai,
                    o.m_lastFinTime_zaotai, o.m_curMakeFoodTime_gongzuo, o.m_foodId_gongzuo, o.m_finFoodNum_gongzuo,
                    o.m_mainFoodNum_gongzuo, o.m_lastFinTime_gongzuo})
    w.writeInt32(v);
  if (!watch) return;
  w.writeInt32(watch->m_watchNum);
  w.writeString(watch->m_lastWatchTime);
  if (!m_lastSleepNum) return;
  w.writeInt32(*m_lastSleepNum);
  if (!m_isNewPlayer) return;
  w.writeBool(*m_isNewPlayer);
  if (!m_taskGoods) return;
  writeItems(w, *m_taskGoods);
  w.writeBytes(std::span(reinterpret_cast<const uint8_t*>(trailing.data()), trailing.size()));
}
