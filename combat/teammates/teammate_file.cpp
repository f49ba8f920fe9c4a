/*
 * Turns a companion's record into the bytes of its file and back, refusing whatever fails its
 * checks. Reading tests the size, the message, its class and at last the values, and stops at the
 * first complaint, which becomes the error text. Writing runs the same value check before it
 * serializes, so a record with values that load would reject is not saved.
 */
#include "combat/teammates/teammate_file.hpp"

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saved_file.hpp"
#include "engine/nrbf/serialize.hpp"

namespace {

namespace fs = std::filesystem;
namespace nrbf = engine::nrbf;

// One record holding one array: nothing nests deeper, and nothing follows the message.
constexpr nrbf::ReadLimits kLimits{.maxDepth = 4, .extraNullSlots = 64, .wholeInput = true};

// Gives an empty string when all is well, otherwise the complaint. The number of classes is tested
// first because classInfoAt(0) needs one to exist.
std::string checkGraph(const nrbf::Graph& graph) {
  if (graph.classInfoCount() != 1) return "it holds " + std::to_string(graph.classInfoCount()) + " classes";
  const nrbf::ClassInfo& info = graph.classInfoAt(0);
  if (info.name != TeammateSerizlizaData::nrbfClass) return "it holds the class \"" + info.name + "\"";
  // Has to follow the record: a field added there without a change here would make its files count
  // as damaged.
  if (info.memberCount() != 5) return "its record has " + std::to_string(info.memberCount()) + " members";
  if (graph.root() == nrbf::Graph::kNoNode || graph.node(graph.root()).kind != nrbf::NodeKind::Class)
    return "its root object is not a TeammateSerizlizaData";
  return {};
}

// Values the game never writes: a record holding them was not written by it.
std::string checkValues(const TeammateSerizlizaData& r) {
  if (r.m_curHp < 0 || r.m_curPower < 0) return "its HP or power is negative";
  // The lowest id accepted is -1, here and in the armour slots; -2 is refused.
  if (r.m_curUsedWeaponIdx < -1) return "its weapon id is " + std::to_string(r.m_curUsedWeaponIdx);
  if (r.m_curUsedEquip.size() != TeammateSerizlizaData::kArmourSlots)
    return "it has " + std::to_string(r.m_curUsedEquip.size()) + " armour slots";
  for (int id : r.m_curUsedEquip)
    if (id < -1) return "an armour slot holds the id " + std::to_string(id);
  if (r.m_lastRewardDay < 0) return "its last gift day is " + std::to_string(r.m_lastRewardDay);
  return {};
}

bool plainCharacters(std::string_view name) {
  // Read as unsigned, so that bytes from 0x80 up, as in UTF-8 names, pass instead of turning
  // negative and falling below 0x20.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  return true;
}

}  // namespace

std::string TeammateFile::fileName(std::string_view prefabName) {
  // A path ending in "/" leaves nothing behind it and gives no name. Paths that differ only before
  // the last "/" give the same name; TeammateData::claimFileName lets just one live companion have
  // it.
  const std::size_t slash = prefabName.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? prefabName : prefabName.substr(slash + 1);
  if (last.empty() || last == "." || last == ".." || !plainCharacters(last)) return {};
  return std::string(last) + ".dat";
}

std::optional<TeammateSerizlizaData> TeammateFile::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  // Tested before parsing, so that an oversized file costs no work; exactly kMaxFileBytes still
  // passes.
  if (bytes.size() > kMaxFileBytes) {
    error = "it is " + std::to_string(bytes.size()) + " bytes long";
    return std::nullopt;
  }
  nrbf::Result<nrbf::Graph> graph = nrbf::read(bytes, kLimits);
  if (!graph) {
    error = graph.error();
    return std::nullopt;
  }
  // The shape is settled before fromGraph fills a record from it. An empty text means the check
  // passed, so error stays empty on success.
  if (error = checkGraph(*graph); !error.empty()) return std::nullopt;
  nrbf::Result<TeammateSerizlizaData> record = nrbf::fromGraph<TeammateSerizlizaData>(*graph);
  if (!record) {
    error = record.error();
    return std::nullopt;
  }
  if (error = checkValues(*record); !error.empty()) return std::nullopt;
  return std::move(*record);
}

std::optional<std::vector<std::uint8_t>> TeammateFile::encode(const TeammateSerizlizaData& record, std::string& error) {
  if (error = checkValues(record); !error.empty()) return std::nullopt;
  nrbf::Result<std::vector<std::uint8_t>> bytes = nrbf::serialize(record);
  if (!bytes) {
    error = bytes.error();
    return std::nullopt;
  }
  return std::move(*bytes);
}

TeammateFile::Loaded TeammateFile::load(const fs::path& file) {
  Loaded out;
  engine::files::SavedFile read = engine::files::readSavedFile(file, kMaxFileBytes);
  // No file is an ordinary start, reported by the default status and without an error.
  if (read.status == engine::files::SavedFile::Status::Missing) return out;
  // Assumed from here on and lifted only once decode has accepted the bytes, so a file that exists
  // but cannot be read counts as damaged too.
  out.status = Loaded::Status::Damaged;
  out.error = std::move(read.error);
  if (read.status != engine::files::SavedFile::Status::Read) return out;
  if (auto record = decode(read.bytes, out.error)) {
    out.record = std::move(*record);
    out.status = Loaded::Status::Read;
  }
  return out;
}

bool TeammateFile::save(const fs::path& file, const TeammateSerizlizaData& record) {
  std::string error;
  auto bytes = encode(record, error);
  if (!bytes) {
    engine::log::error("the companion file ", file.string(), " cannot be written: ", error);
    return false;
  }
  return engine::files::writeAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}
