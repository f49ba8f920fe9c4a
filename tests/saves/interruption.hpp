#pragma once
// Cuts a save short at every write it makes, in every way a write can break, and tells what
// a program started afterwards would load.
//
// A save writes one or more files, each through engine::files::writeAtomic. The harness first
// watches a clean save to learn its writes, then replays the save once per cut: write k fails
// to start, fills the disk after a sample of byte offsets, fails its flush or its rename, or the
// program dies after a sample of bytes reached the temporary file (all of it included: the
// crash between writing aside and renaming). After each cut:
//   - the save reports failure;
//   - every file loads exactly as the old save or the new one, never anything in between: the
//     files written before the cut are new, the cut one is old, and the ones after it are old
//     when the save's files depend on each other (a failed save must stop), new when they do
//     not; after a crash nothing more is written at all;
//   - a save that replaces a whole slot leaves the new save or no game at all there;
//   - a later save of the same state succeeds and loads as the new save (what the cut left
//     behind stands in nobody's way).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/atomic_file.hpp"

namespace saves_test {

struct SaveKind {
  // Puts the old save on disk the way the game writes it, over whatever was there.
  std::function<void()> writeOld;
  // Makes the new state, in memory only.
  std::function<void()> makeNew;
  // The game's own save of the state in memory.
  std::function<bool()> save;
  // What a program started now loads from each file of the save, in the order the save writes
  // them, as texts that tell states apart ("" for a file that is not there).
  std::function<std::vector<std::string>()> load;
  // The files depend on each other (the player file and the preferences written with it): a
  // failed write must stop the save.
  bool chained = false;
  // The save empties the slot before it writes (a game saved over another slot's): a cut may
  // leave the slot holding no game (load gives "" for every file), or the new save whole.
  bool replacesSlot = false;
};

struct Cut {
  std::size_t write = 0;  // which write of the save, from 0
  engine::files::WriteFault fault;
  std::string describe() const;
};

// The cuts of a save whose clean run writes files of these sizes.
std::vector<Cut> cutsOf(const std::vector<std::size_t>& writeSizes);

class Interruption {
 public:
  // Watches a clean save of the kind; false (with why) when it does not work cleanly.
  bool learn(const SaveKind& kind, std::string& why);
  const std::vector<std::size_t>& writeSizes() const { return sizes_; }
  // Replays the save with the cut: what went wrong, "" when nothing did.
  std::string replay(const SaveKind& kind, const Cut& cut) const;

 private:
  std::vector<std::size_t> sizes_;
  std::vector<std::string> old_, new_;
};

}  // namespace saves_test
