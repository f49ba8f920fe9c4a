/*
 * Turns the bytes of a map's state file into a MapData and back. On the way in, load reads the
 * file under a size limit and decode parses it into a graph, checks the classes, builds the typed
 * objects and checks their values, in that order. Each check returns an empty string for success
 * or the text of the first problem, which load passes on with the status Damaged. On the way out,
 * save encodes everything in memory before it touches the disk.
 */
#include "world/maps/map_state_file.hpp"

#include <cmath>
#include <string_view>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saved_file.hpp"
#include "engine/nrbf/dotnet_names.hpp"
#include "engine/nrbf/serialize.hpp"

namespace {

namespace fs = std::filesystem;
namespace nrbf = engine::nrbf;

// A file holds a few objects per record; deeper nesting than a list of records never occurs.
constexpr nrbf::ReadLimits kLimits{8, 1u << 16};

// "System.Collections.Generic.List`1[[MonsterData, Assembly-CSharp, ...]]" -> "MonsterData".
std::string_view listElement(std::string_view name) {
  // Anything that is not a generic list gives an empty name, which matches no accepted element.
  // The element name ends at the first comma; without one the closing brackets stay on it and it
  // is refused too.
  const std::string prefix = std::string(nrbf::kListPrefix) + "[[";
  if (!name.starts_with(prefix) || !name.ends_with("]]")) return {};
  name.remove_prefix(prefix.size());
  return name.substr(0, name.find(','));
}

bool expectedClass(const nrbf::ClassInfo& info) {
  if (info.isSystem()) {
    const std::string_view element = listElement(info.name);
    return element == "MonsterData" || element == "CollectData" || element == "System.Int32";
  }
  return info.name == MapData::nrbfClass || info.name == MonsterData::nrbfClass || info.name == CollectData::nrbfClass;
}

// Runs on the untyped graph, before any game object is built from it. Every class the file
// declares must be expected, even one that no object reachable from the root uses.
std::string checkGraph(const nrbf::Graph& graph) {
  for (std::size_t i = 0; i < graph.classInfoCount(); ++i)
    if (!expectedClass(graph.classInfoAt(i))) return "unexpected class \"" + graph.classInfoAt(i).name + "\"";
  // The test for a missing root comes first, since the later ones look the node up.
  if (graph.root() == nrbf::Graph::kNoNode || graph.node(graph.root()).kind != nrbf::NodeKind::Class ||
      graph.classInfo(graph.root()).name != MapData::nrbfClass)
    return "the root object is not a MapData";
  return {};
}

// A point's yield lists a few kinds of item.
constexpr size_t kMaxLeftovers = 64;

// -1 is allowed because it is the value of a record that has not been numbered.
bool idInRange(int uuid) { return uuid >= -1 && uuid <= MapStateFile::kMaxUuid; }

template <class T>
std::string checkLength(const char* list, const std::vector<T>& items) {
  if (items.size() > MapStateFile::kMaxRecords) return std::string(list) + " has " + std::to_string(items.size()) + " entries";
  return {};
}

std::string checkIds(const char* list, const std::optional<std::vector<int>>& ids) {
  // An absent list is valid and differs from an empty one only in the data.
  if (!ids) return {};
  if (std::string e = checkLength(list, *ids); !e.empty()) return e;
  for (int id : *ids)
    if (!idInRange(id)) return std::string(list) + " holds the id " + std::to_string(id);
  return {};
}

// Null entries carry nothing: they are dropped.
template <class T>
void dropNulls(std::vector<std::shared_ptr<T>>& records) {
  std::erase_if(records, [](const std::shared_ptr<T>& r) { return !r; });
}

// Changes the data as well as checking it: null records are removed. The lengths are tested before
// that, so nulls count towards the limit, and the loops below can use each record without a null
// test.
std::string checkRecords(MapData& data) {
  if (std::string e = checkLength("m_monsterData", data.m_monsterData); !e.empty()) return e;
  if (std::string e = checkLength("m_CollectData", data.m_CollectData); !e.empty()) return e;
  dropNulls(data.m_monsterData);
  dropNulls(data.m_CollectData);
  for (const auto& m : data.m_monsterData) {
    if (!idInRange(m->m_uuid)) return "a monster has the id " + std::to_string(m->m_uuid);
    // A NaN delay would fail both comparisons in OnMonsterStart and bring the monster back at
    // once.
    if (!std::isfinite(m->m_flushDelta) || !std::isfinite(m->m_dieTime))
      return "monster " + std::to_string(m->m_uuid) + " has a time that is not a number";
  }
  for (const auto& c : data.m_CollectData) {
    if (!idInRange(c->m_uuid)) return "a collect point has the id " + std::to_string(c->m_uuid);
    if (!std::isfinite(c->m_lastCollectedTime) || !std::isfinite(c->m_existTime) || !std::isfinite(c->m_existTimeCount))
      return "collect point " + std::to_string(c->m_uuid) + " has a time that is not a number";
    if (c->m_maxNum < -1 || c->m_maxNum > static_cast<int>(MapStateFile::kMaxRecords) || c->m_curNum < -1 ||
        c->m_curNum > static_cast<int>(MapStateFile::kMaxRecords))
      return "collect group " + std::to_string(c->m_uuid) + " has a count out of range";
    // Item ids and amounts are matched by position, so three ids with two amounts are refused.
    if (c->m_leftMaterialIdx.size() > kMaxLeftovers || c->m_leftMaterialIdx.size() != c->m_leftMaterialNum.size())
      return "collect point " + std::to_string(c->m_uuid) + " keeps leftovers that do not pair up";
    for (int n : c->m_leftMaterialNum)
      if (n < 0) return "collect point " + std::to_string(c->m_uuid) + " keeps a negative count";
  }
  // The name travels with each list only so that the error can say which one is wrong.
  for (auto [name, list] : {std::pair{"m_unenableCinemaTriggerIdxs", &data.m_unenableCinemaTriggerIdxs},
                            {"m_unenableTaskTriggerIdxs", &data.m_unenableTaskTriggerIdxs},
                            {"m_unenableOverHeadTextTriggerIdxs", &data.m_unenableOverHeadTextTriggerIdxs},
                            {"m_unEnableSaveMapTriggerIdxs", &data.m_unEnableSaveMapTriggerIdxs}})
    if (std::string e = checkIds(name, *list); !e.empty()) return e;
  return {};
}

}  // namespace

std::shared_ptr<MapData> MapStateFile::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  // Repeated here because decode can be called directly with bytes that did not come through load.
  if (bytes.size() > kMaxFileBytes) {
    error = "it is " + std::to_string(bytes.size()) + " bytes long";
    return nullptr;
  }
  nrbf::Result<nrbf::Graph> graph = nrbf::read(bytes, kLimits);
  if (!graph) {
    error = graph.error();
    return nullptr;
  }
  // The assignment also clears an old error, so the text is empty when the check passes.
  if (error = checkGraph(*graph); !error.empty()) return nullptr;
  nrbf::Result<MapData> typed = nrbf::fromGraph<MapData>(*graph);
  if (!typed) {
    error = typed.error();
    return nullptr;
  }
  auto data = std::make_shared<MapData>(std::move(*typed));
  if (error = checkRecords(*data); !error.empty()) return nullptr;
  return data;
}

std::optional<std::vector<std::uint8_t>> MapStateFile::encode(const MapData& data, std::string& error) {
  nrbf::Result<std::vector<std::uint8_t>> bytes = nrbf::serialize(data);
  if (!bytes) {
    error = bytes.error();
    return std::nullopt;
  }
  return std::move(*bytes);
}

MapStateFile::Loaded MapStateFile::load(const fs::path& file) {
  Loaded out;
  engine::files::SavedFile read = engine::files::readSavedFile(file, kMaxFileBytes);
  // Missing is not an error: the caller starts afresh and has no file to move aside.
  if (read.status == engine::files::SavedFile::Status::Missing) return out;
  // Damaged is assumed from here on, and only a complete decode turns it into Read; a file that
  // exists but cannot be read therefore ends as Damaged with the reader's error.
  out.status = Loaded::Status::Damaged;
  out.error = std::move(read.error);
  if (read.status != engine::files::SavedFile::Status::Read) return out;
  out.data = decode(read.bytes, out.error);
  if (out.data) out.status = Loaded::Status::Read;
  return out;
}

bool MapStateFile::save(const fs::path& file, const MapData& data) {
  std::string error;
  auto bytes = encode(data, error);
  // A failed encoding returns before any writing, so the old file is not touched.
  if (!bytes) {
    engine::log::error("the map state ", file.string(), " cannot be written: ", error);
    return false;
  }
  return engine::files::writeAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}
