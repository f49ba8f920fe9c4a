#pragma once
// The blocks the content scripts keep in the tables (scripts/make-story-content.py,
// scripts/make-companions.py): a comment opens a block, another ends it, and the script's next
// run replaces everything between them. The opening comment names its script and the ids it
// owns, "Story: the chapters of the story (scripts/make-story-content.py; tasks 100-199,
// cinemas 200-299)"; the closing one starts with the same label, "Story: end of the chapters".
// The authoring screens keep new entries out of the blocks and mark the ids a script owns,
// since an edit there lasts only until that script runs again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct IdRange {
  int first = 0, last = -1;  // inclusive; empty when last < first
  bool contains(int id) const { return id >= first && id <= last; }
};

struct ScriptBlock {
  std::string label;   // "Story"
  std::string script;  // "scripts/make-story-content.py"
  IdRange tasks, cinemas;
};

// The block a comment opens; nullopt for any other comment.
std::optional<ScriptBlock> blockOpenedBy(std::string_view comment);
// Whether the comment ends the block of that label.
bool endsBlock(std::string_view comment, std::string_view label);

// The blocks opened among comments (in any order), and the script owning an id of either kind.
class ScriptBlocks {
 public:
  void note(std::string_view comment);
  const std::vector<ScriptBlock>& blocks() const { return m_blocks; }
  // The script whose next run replaces the task or cinema, "" when none owns it.
  std::string taskOwner(int id) const;
  std::string cinemaOwner(int id) const;

 private:
  std::vector<ScriptBlock> m_blocks;
};

// Tracks, item by item through a table in document order, whether it stands inside a block.
class BlockTracker {
 public:
  // Call with each comment in turn.
  void comment(std::string_view text);
  bool inside() const { return !m_open.empty(); }

 private:
  std::string m_open;  // the label of the open block
};
