/*
 * Works out the faults worth trying on a save and judges what the save leaves behind under each of
 * them. A clean run comes first: learn records the size of each write and the contents that load
 * before and after, and replay then compares against those two snapshots, so it means nothing
 * until learn has returned true. Faults reach the engine through the hook of
 * setWriteFaultsForTests, which is set just before the save under test and cleared before anything
 * is loaded.
 */
#include "tests/saves/interruption.hpp"

#include <algorithm>
#include <set>

namespace saves_test {
namespace {

using engine::files::WriteFault;
using Kind = WriteFault::Kind;

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::None: return "no fault";
    case Kind::CannotCreate: return "cannot create";
    case Kind::DiskFull: return "disk full after";
    case Kind::CannotSync: return "cannot flush";
    case Kind::CannotRename: return "cannot rename";
    case Kind::Crash: return "crash after";
  }
  return "?";
}

// Faults at the given write only; counts writes from 0.
engine::files::WriteFaults faultAt(std::size_t write, WriteFault fault) {
  // The count lives behind a shared pointer so that copies of the returned callable go on with one
  // count instead of each starting at 0.
  auto count = std::make_shared<std::size_t>(0);
  return [count, write, fault](const std::filesystem::path&, std::size_t) {
    // With write 1, the first call passes, the second gets the fault and later ones pass again,
    // which lets a replay see whether the save went on after its failure.
    return (*count)++ == write ? fault : WriteFault{};
  };
}

std::string describeFiles(const std::vector<std::string>& got, const std::vector<std::string>& oldFiles,
                          const std::vector<std::string>& newFiles) {
  std::string out;
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Absence is tested first, and the bounds checks allow for a load that gives more files than
    // the lists compared with.
    const char* state = got[i].empty()                                  ? "absent"
                        : i < oldFiles.size() && got[i] == oldFiles[i]   ? "old"
                        : i < newFiles.size() && got[i] == newFiles[i] ? "new"
                                                                       : "neither";
    out += (out.empty() ? "" : ", ") + std::string("file ") + std::to_string(i) + " " + state;
  }
  return out;
}

}  // namespace

std::string Cut::describe() const {
  std::string out = std::string(kindName(fault.kind));
  if (fault.kind == Kind::DiskFull || fault.kind == Kind::Crash) out += " " + std::to_string(fault.bytes) + " bytes";
  return out + " at write " + std::to_string(write);
}

std::vector<Cut> cutsOf(const std::vector<std::size_t>& writeSizes) {
  std::vector<Cut> cuts;
  for (std::size_t w = 0; w < writeSizes.size(); ++w) {
    const std::size_t n = writeSizes[w];
    for (Kind kind : {Kind::CannotCreate, Kind::CannotSync, Kind::CannotRename}) cuts.push_back({w, {kind, 0}});
    // A sample of byte offsets: none, the first, the middle, all but the last.
    const std::set<std::size_t> inside{0, std::min<std::size_t>(1, n), n / 2, n > 0 ? n - 1 : 0};
    // For n = 10 the sample is 0, 1, 5 and 9; for n = 1 it is 0 and 1, and at < n drops the 1, as
    // a disk that fills after the last byte breaks nothing.
    for (std::size_t at : inside)
      if (at < n) cuts.push_back({w, {Kind::DiskFull, at}});
    for (std::size_t at : inside) cuts.push_back({w, {Kind::Crash, at}});
    cuts.push_back({w, {Kind::Crash, n}});  // written aside in full, never renamed
  }
  return cuts;
}

bool Interruption::learn(const SaveKind& kind, std::string& why) {
  kind.writeOld();
  old_ = kind.load();
  kind.makeNew();
  sizes_.clear();
  engine::files::setWriteFaultsForTests([this](const std::filesystem::path&, std::size_t size) {
    sizes_.push_back(size);
    return WriteFault{};
  });
  const bool saved = kind.save();
  // Cleared right after the save: the hook holds this, and a later write would add to sizes_.
  engine::files::setWriteFaultsForTests({});
  new_ = kind.load();
  if (!saved) why = "the clean save failed";
  else if (sizes_.empty()) why = "the clean save wrote nothing";
  else if (new_.size() != old_.size()) why = "the old and the new save have different files";
  else if (new_ == old_) why = "the new save loads like the old one";
  // Stops at the first reason found, so files are compared only when both lists are equally long.
  // The caller must pass why empty, since text left in it counts as a failure.
  for (std::size_t i = 0; why.empty() && i < new_.size(); ++i)
    if (new_[i] == old_[i]) why = "file " + std::to_string(i) + " is the same in both saves";
  return why.empty();
}

std::string Interruption::replay(const SaveKind& kind, const Cut& cut) const {
  kind.writeOld();
  kind.makeNew();
  engine::files::setWriteFaultsForTests(faultAt(cut.write, cut.fault));
  const bool saved = kind.save();
  engine::files::setWriteFaultsForTests({});  // the program runs again
  const std::vector<std::string> got = kind.load();

  std::vector<std::string> expected;
  // File i is taken to be write i. With three files cut at write 1, a chained save or a crash
  // expects new, old, old; independent files expect new, old, new.
  for (std::size_t i = 0; i < old_.size(); ++i) {
    const bool later = i > cut.write;
    const bool stops = kind.chained || cut.fault.kind == Kind::Crash;
    expected.push_back(i < cut.write || (later && !stops) ? new_[i] : old_[i]);
  }
  if (kind.replacesSlot && got != new_) expected = std::vector<std::string>(old_.size());
  std::string problems;
  if (saved) problems += "the save reported success; ";
  if (got != expected)
    problems += "loads " + describeFiles(got, old_, new_) + ", not " + describeFiles(expected, old_, new_) + "; ";

  kind.makeNew();
  if (!kind.save()) problems += "the next save failed; ";
  else if (kind.load() != new_) problems += "the next save does not load as the new one; ";
  return problems;
}

}  // namespace saves_test
