// The head of a player file, the only part the save-slot screen reads: the save time and the day
// count. A head that the screen shows as readable must be the head the full reader sees.
#include "framework/services/binary_file_reader.hpp"
#include "fuzz/shipped_items.hpp"
#include "player/player_save_file.hpp"
#include "player/save_head.hpp"

FUZZ_TARGET(save_head) {
  fuzz::loadShippedItems();
  BinaryFileReader reader(std::vector<uint8_t>(input.begin(), input.end()));
  const SaveHead head = SaveHead::read(reader);
  fuzz::check(head.readable || (head.saveTime.empty() && !head.day), "an unreadable head shows something");
  std::string error;
  const std::optional<PlayerSaveFile> file = PlayerSaveFile::read(input, error);
  if (file) fuzz::check(head.readable && head.saveTime == file->saveTime, "the full reader sees another save time");
  if (!head.readable) fuzz::check(!file, "the full reader takes a file whose head is unreadable");
}
