// The player file "gamedata.assets", read whole the way loading a slot reads it. What reads must
// be writable, read back the same after writing, and agree with what the slot screen shows.
#include "framework/services/binary_file_reader.hpp"
#include "framework/services/binary_file_writer.hpp"
#include "fuzz/shipped_items.hpp"
#include "player/player_save_file.hpp"
#include "player/save_head.hpp"

FUZZ_TARGET(player_file) {
  fuzz::loadShippedItems();
  std::string error;
  const std::optional<PlayerSaveFile> file = PlayerSaveFile::read(input, error);
  if (!file) {
    fuzz::check(!error.empty(), "a refused file without a reason");
    return;
  }
  fuzz::check(file->shapeError().empty(), "a file that reads cannot be written:", file->shapeError());
  (void)file->loadError();

  BinaryFileWriter writer("fuzzed/gamedata.assets");
  file->write(writer);
  const std::vector<uint8_t> written(writer.bytes().begin(), writer.bytes().end());
  writer.discard();
  const std::optional<PlayerSaveFile> again = PlayerSaveFile::read(written, error);
  fuzz::check(again.has_value(), "what was written does not read:", error);
  fuzz::check(*again == *file, "what was written reads otherwise");

  BinaryFileReader reader(std::vector<uint8_t>(input.begin(), input.end()));
  const SaveHead head = SaveHead::read(reader);
  fuzz::check(head.readable && head.saveTime == file->saveTime, "the slot screen shows another save time");
  fuzz::check(head.day == (file->progress ? std::optional<int32_t>(file->progress->surviverDay) : std::nullopt),
              "the slot screen shows another day");
}
