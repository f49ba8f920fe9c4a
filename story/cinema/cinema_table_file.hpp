#pragma once
// The cinema table of one language as the authoring screens edit it: read from its file by the
// game's own reader, written back in the format that reader takes. A write goes to a file
// beside the table and replaces it in one rename, so the table is never half written; and a
// table that did not load whole is never written, so a fault in the file cannot turn into lost
// cinemas.
#include <filesystem>
#include <string>

#include "framework/common/table_readers.hpp"

class CinemaTableFile {
 public:
  explicit CinemaTableFile(std::filesystem::path file);

  // Reads the file. A missing file is an empty table. False (logged) when the file breaks the
  // reader's rules: the table then holds what was read before the fault, and save() refuses.
  bool load();
  // Writes the table over the file. False (logged) after a failed load or when the write fails;
  // the file is then as it was.
  bool save() const;

  vorn::Common::CinemaTable& table() { return m_table; }
  const vorn::Common::CinemaTable& table() const { return m_table; }
  const std::filesystem::path& file() const { return m_file; }
  bool loadedWhole() const { return m_loadedWhole; }

  // The document a table is written as.
  static std::string toXml(const vorn::Common::CinemaTable& table);
  // The file of the table a language reads, in a resource folder: "xmlData/cinema.xml" for
  // either Chinese (1, 2), "xmlData/cinema_en.xml" otherwise.
  static std::filesystem::path fileForLanguage(const std::filesystem::path& resources, int language);

 private:
  std::filesystem::path m_file;
  vorn::Common::CinemaTable m_table;
  bool m_loadedWhole = false;
};
