#pragma once
// The cinema table of one language as the authoring screens edit it: read from its file by the
// game's own reader (and, for the authors, the frames' notes, which the game passes over),
// written back in the format that reader takes. A write goes to a file
// beside the table and replaces it in one rename, so the table is never half written; and a
// table that did not load whole is never written, so a fault in the file cannot turn into lost
// cinemas.
//
// The file keeps its shape through a write: its comments stay where they stood among the
// cinemas, and the blocks the content scripts keep (story/authoring/script_blocks.hpp) stay
// whole, since the scripts find them by their comments. The table's order is the file's.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/common/table_readers.hpp"
#include "story/authoring/script_blocks.hpp"

class CinemaTableFile {
 public:
  explicit CinemaTableFile(std::filesystem::path file);

  // Reads the file. A missing file is an empty table. False (logged) when the file breaks the
  // reader's rules: the table then holds what was read before the fault, and save() refuses.
  bool load();
  // Writes the table over the file. False (logged) after a failed load or when the write fails;
  // the file is then as it was.
  bool save() const;

  // Records may be edited in place; cinemas come and go through insertAfter and remove.
  vorn::Common::CinemaTable& table() { return m_table; }
  const vorn::Common::CinemaTable& table() const { return m_table; }
  const std::filesystem::path& file() const { return m_file; }
  bool loadedWhole() const { return m_loadedWhole; }
  // The scripts' blocks the file holds.
  const ScriptBlocks& blocks() const { return m_blocks; }

  // Puts a cinema whose id is free right after the cinema `after` (at the end when there is no
  // such cinema), or, when that one stands in a script's block, right after the block. False
  // (nothing changed) when the id is taken.
  bool insertAfter(int after, std::shared_ptr<vorn::Common::CinemaData> cinema);
  bool remove(int id);
  // After ids were changed in the records themselves: the table's keys follow them.
  void rekey();

  // The document this table is written as, comments in their places.
  std::string toXml() const;
  // The document a bare table is written as.
  static std::string toXml(const vorn::Common::CinemaTable& table);
  // The file of the table a language reads, in a resource folder: "xmlData/cinema.xml" for
  // either Chinese (1, 2), "xmlData/cinema_en.xml" otherwise.
  static std::filesystem::path fileForLanguage(const std::filesystem::path& resources, int language);

 private:
  // One thing of the document's top level below "Cinemas": a comment or a cinema.
  struct Entry {
    std::string comment;
    std::shared_ptr<vorn::Common::CinemaData> cinema;
  };
  // A comment inside a cinema, before its frame `frame` (and inside that frame before its talk
  // `talk`, when talk is not kFrameLevel); positions past the end put it last.
  struct InnerComment {
    static constexpr size_t kFrameLevel = static_cast<size_t>(-1);
    size_t frame = 0, talk = kFrameLevel;
    std::string text;
  };

  void readLayout(const std::string& text);
  void rebuildTable();

  std::filesystem::path m_file;
  vorn::Common::CinemaTable m_table;
  bool m_loadedWhole = false;
  std::vector<Entry> m_layout;
  std::vector<std::string> m_before, m_after;  // comments outside "Cinemas"
  std::map<const vorn::Common::CinemaData*, std::vector<InnerComment>> m_inner;
  ScriptBlocks m_blocks;
};
