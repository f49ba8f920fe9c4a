#pragma once
// The tasks' texts in "xmlData/msgTask.xml" as the task editor keeps them: each task's name,
// description and target description under the keys "key_<id + 1000>_m_name", "_m_describ" and
// "_m_targetDescrib", in English and Chinese. The file keeps its shape through a write: its
// other rows, its comments and the content scripts' blocks stay as they were, and new rows go
// after the last block, where no script's next run takes them away.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/common/xml_document.hpp"
#include "story/authoring/script_blocks.hpp"

class TaskTexts {
 public:
  static constexpr std::string_view kFields[] = {"m_name", "m_describ", "m_targetDescrib"};

  explicit TaskTexts(std::filesystem::path file);

  // False (logged) when the file is there but cannot be read: save() then refuses.
  bool load();
  // The file written aside and renamed; false (logged) when it fails or the load did.
  bool save() const;
  // The document as save() writes it.
  std::string toXml() const;

  static std::string key(int task, std::string_view field);
  std::string english(const std::string& key) const;
  std::string chinese(const std::string& key) const;
  // Both languages of a row, which is made when missing; empty Chinese takes the English.
  void set(const std::string& key, const std::string& english, const std::string& chinese);
  void remove(const std::string& key);
  // The three rows of a task.
  void removeTask(int task);

  const ScriptBlocks& blocks() const { return m_blocks; }

 private:
  vorn::Common::XmlNode* row(const std::string& key);
  const vorn::Common::XmlNode* row(const std::string& key) const;

  std::filesystem::path m_file;
  vorn::Common::XmlDocument m_document;
  bool m_loaded = false;
  ScriptBlocks m_blocks;
};
