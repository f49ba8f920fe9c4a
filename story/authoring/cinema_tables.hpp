#pragma once
// The cinema editor's tables: the English one it edits and its Chinese twin, which must differ
// from it in words only. Every change but a line's words goes to both; the export writes both
// or, when a cinema would not load, neither.
//
// Cinema ids are named from all over the game (tasks, map triggers, cut-scenes, companion talks
// and the code itself), so in a table with gaps, as every shipped one has, no id moves: a new
// cinema takes the first free id above its row's and a deleted one leaves a gap. Only a table
// without gaps keeps its ids 0 .. count-1 by moving the ones behind an insert or a delete; the
// moves are reported, for the author to follow them up.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "story/authoring/cinema_data_struct.hpp"
#include "story/cinema/cinema_table_file.hpp"

class CinemaTables {
 public:
  // Old id -> new id of each cinema an insert or a delete moved.
  using Moves = std::vector<std::pair<int, int>>;

  CinemaTables(std::filesystem::path english, std::filesystem::path chinese);

  // Both files; false (logged) when either did not load whole: the export then refuses.
  bool load();

  vorn::Common::CinemaTable& table() { return m_english.table(); }
  const vorn::Common::CinemaTable& table() const { return m_english.table(); }
  std::shared_ptr<vorn::Common::CinemaData> english(int id) const;
  std::shared_ptr<vorn::Common::CinemaData> chinese(int id) const;
  // The script whose next run replaces the cinema, "" when none owns it.
  std::string owner(int id) const { return m_english.blocks().cinemaOwner(id); }
  bool hasGaps() const;

  // A new cinema after the one of id `row` (one frame, one talk of one empty line); its id.
  int insertAfter(int row, Moves& moved);
  // False when there is no such cinema.
  bool remove(int id, Moves& moved);

  CinemaDataStruct copyOf(int id) const { return CinemaDataStruct::of(english(id), chinese(id)); }
  // The copy into its cinema (the copy's id) in both tables; false when there is none.
  bool writeBack(const CinemaDataStruct& copy);

  // Why the tables cannot be exported: a cinema the game's loader would leave out, named with
  // its fault; "" when they can.
  std::string exportFault() const;
  // Both files, each written aside and renamed; stops at the first that fails.
  bool save() const;

 private:
  CinemaTableFile m_english, m_chinese;
};
