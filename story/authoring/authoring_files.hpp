#pragma once
// Where the authoring screens' exports go. They write into the content pack the game reads
// (--assets), so that the reload on exit, and the next run, read what was exported; the task
// table's readable source lies beside the pack unless the command line names another file.
#include <filesystem>

namespace authoring_files {

// The cinema table of a language (1 and 2 Chinese, anything else English).
std::filesystem::path cinemaTable(int language);
// "data/td.dt" of the streaming assets.
std::filesystem::path taskTable();
// "xmlData/msgTask.xml": the tasks' names and descriptions in both languages.
std::filesystem::path taskTexts();
// The task table's readable source: assets-src/tasks.json beside the pack, or the file set here.
std::filesystem::path taskSource();
void setTaskSource(const std::filesystem::path& file);

}  // namespace authoring_files
