/*
 * Keeps an English and a Chinese cinema table in step: inserts, deletes and write-backs go to
 * both, so one id names the same cinema in either. Gaps and free ids are judged by the English
 * table alone, and the Chinese one repeats the decision. Changes stay in memory until save, and
 * exportFault belongs before it, since save itself checks no cinema.
 */
#include "story/authoring/cinema_tables.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "framework/common/cinema_check.hpp"
#include "framework/common/data_error.hpp"

using vorn::Common::CinemaData;
using vorn::Common::CinemaTable;

namespace {

std::shared_ptr<CinemaData> find(const CinemaTable& table, int id) {
  const auto* c = table.find(id);
  return c ? *c : nullptr;
}

std::shared_ptr<CinemaData> newCinema(int id) {
  auto cinema = std::make_shared<CinemaData>();
  cinema->m_Idx = id;
  // The record's 0 would complete and hand out task 0, the first task of the game.
  cinema->m_compeletTarkIdx = -1;
  cinema->m_receiveTaskIdx = -1;
  cinema->addFrames(0);
  cinema->m_frames[0].m_talks[0].m_content = {""};
  return cinema;
}

// Every cinema of the table from id `from` on, moved by `by`.
void shiftIds(CinemaTableFile& file, int from, int by, CinemaTables::Moves* moved) {
  // Collected and sorted before any id changes, so the moves are reported in ascending order.
  // Until rekey runs, m_Idx is already new while the table's keys are still the old ids, so no
  // lookup may come between.
  std::vector<std::shared_ptr<CinemaData>> behind;
  for (const auto& [id, cinema] : file.table())
    if (id >= from) behind.push_back(cinema);
  std::sort(behind.begin(), behind.end(), [](const auto& a, const auto& b) { return a->m_Idx < b->m_Idx; });
  for (const auto& cinema : behind) {
    if (moved) moved->emplace_back(cinema->m_Idx, cinema->m_Idx + by);
    cinema->m_Idx += by;
  }
  file.rekey();
}

}  // namespace

CinemaTables::CinemaTables(std::filesystem::path english, std::filesystem::path chinese)
    : m_english(std::move(english)), m_chinese(std::move(chinese)) {}

bool CinemaTables::load() {
  // Both loads run before the results are combined: a short-circuit would leave the Chinese table
  // unread after an English failure.
  const bool english = m_english.load();
  const bool chinese = m_chinese.load();
  return english && chinese;
}

std::shared_ptr<CinemaData> CinemaTables::english(int id) const { return find(m_english.table(), id); }
std::shared_ptr<CinemaData> CinemaTables::chinese(int id) const { return find(m_chinese.table(), id); }

bool CinemaTables::hasGaps() const {
  std::vector<int> ids;
  for (const auto& [id, cinema] : table()) ids.push_back(id);
  // Sorted ids must equal their positions: 0, 1, 3 fails at position 2, and a table starting at 1
  // fails at once. An empty table has no gaps.
  std::sort(ids.begin(), ids.end());
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] != static_cast<int>(i)) return true;
  return false;
}

int CinemaTables::insertAfter(int row, Moves& moved) {
  int id = row + 1;
  // After row 0 the wanted id is 1. Ids 0, 1, 2 become 0, 2, 3 to free it; with 0, 1, 2, 5 nothing
  // moves and the search ends at 3. The Chinese moves go unrecorded, or the author would see them
  // twice.
  if (!hasGaps()) {
    shiftIds(m_english, id, 1, &moved);
    shiftIds(m_chinese, id, 1, nullptr);
  } else {
    while (table().contains(id)) ++id;
  }
  m_english.insertAfter(row, newCinema(id));
  m_chinese.insertAfter(row, newCinema(id));
  return id;
}

bool CinemaTables::remove(int id, Moves& moved) {
  if (!english(id)) return false;
  // Asked before the removal, which can itself open a gap. Taking 1 out of 0, 1, 2, 3 then moves 2
  // to 1 and 3 to 2.
  const bool gapFree = !hasGaps();
  m_english.remove(id);
  m_chinese.remove(id);
  if (gapFree) {
    shiftIds(m_english, id + 1, -1, &moved);
    shiftIds(m_chinese, id + 1, -1, nullptr);
  }
  return true;
}

bool CinemaTables::writeBack(const CinemaDataStruct& copy) {
  std::shared_ptr<CinemaData> en = english(copy.m_Idx);
  if (!en) return false;
  std::shared_ptr<CinemaData> zh = chinese(copy.m_Idx);
  if (!zh) {
    // A Chinese table that lacks the cinema gets it, in the same place.
    zh = std::make_shared<CinemaData>();
    zh->m_Idx = copy.m_Idx;
    int before = -1;
    for (const auto& [id, cinema] : table()) {
      if (id == copy.m_Idx) break;
      before = id;
    }
    m_chinese.insertAfter(before, zh);
  }
  // Both pointers share the tables' own records, so this changes the tables in place.
  copy.writeTo(*en, *zh);
  return true;
}

std::string CinemaTables::exportFault() const {
  for (const CinemaTableFile* file : {&m_english, &m_chinese}) {
    const std::string name = file->file().filename().string();
    if (!file->loadedWhole()) return name + " did not load whole; writing it would lose cinemas";
    // What the game's loader will make of the file, lists padded as the writer pads them.
    CinemaTable read;
    try {
      vorn::Common::readCinemaTable(read, file->toXml(), name);
    } catch (const vorn::Common::DataLoadError& e) {
      return name + ": " + e.what();
    }
    for (const auto& [id, cinema] : read)
      if (std::string fault = vorn::Common::cinemaFault(*cinema); !fault.empty())
        return "cinema " + std::to_string(id) + ": " + fault;
  }
  return "";
}

bool CinemaTables::save() const { return m_english.save() && m_chinese.save(); }
