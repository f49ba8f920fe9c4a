// The map state: the process-wide cache of visited maps and the state files of the slot.
#include <algorithm>

#include "engine/core/kept_aside.hpp"
#include "engine/core/log.hpp"
#include "framework/core/global.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/map_state_file.hpp"

namespace {

constexpr size_t kMaxFileName = 128;

bool plainFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxFileName || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

// States cached for one slot mean nothing in another: the cache starts again when the slot changes.
void followSlot(std::string& cacheSlot) {
  if (cacheSlot == vorn::Global::mCurSavePath) return;
  if (!MapScript::m_cachedMapData.empty())
    engine::log::info("map states of the slot ", cacheSlot, " are forgotten: the slot ", vorn::Global::mCurSavePath, " is in use");
  MapScript::m_cachedMapData.clear();
  cacheSlot = vorn::Global::mCurSavePath;
}

}  // namespace

void MapScript::addMapData(const std::string& fileName, std::shared_ptr<MapData> data) {
  if (!m_cachedMapData.tryAdd(fileName, std::move(data)))
    engine::log::error("addMapData error : m_cachedMapData is ContainsKey ", fileName);
}

std::shared_ptr<MapData> MapScript::getMapDataByName(const std::string& fileName) {
  const std::shared_ptr<MapData>* found = m_cachedMapData.find(fileName);
  return found ? *found : nullptr;
}

void MapScript::clearCachedMapData() {
  m_cachedMapData.clear();
  s_cacheSlot = vorn::Global::mCurSavePath;
}

std::optional<std::string> MapScript::stateFilePath(std::string_view fileName) {
  if (!plainFileName(fileName)) {
    engine::log::error("the map state file name \"", fileName, "\" is not a plain file name");
    return std::nullopt;
  }
  if (vorn::Global::mCurSavePath.empty()) {
    engine::log::error("no save slot is in use for the map state ", fileName);
    return std::nullopt;
  }
  return vorn::Global::mCurSavePath + std::string(fileName);
}

void MapScript::loadDataFromFile() {
  followSlot(s_cacheSlot);
  if ((m_mapData = getMapDataByName(m_savedFileName))) return;
  m_mapData = std::make_shared<MapData>();
  // A map shown outside a save slot (a tool, a test scene) starts afresh and keeps its state in memory.
  if (vorn::Global::mCurSavePath.empty()) return addMapData(m_savedFileName, m_mapData);
  if (const auto path = stateFilePath(m_savedFileName)) {
    MapStateFile::Loaded loaded = MapStateFile::load(*path);
    if (loaded.status == MapStateFile::Loaded::Status::Read) {
      m_mapData = std::move(loaded.data);
    } else if (loaded.status == MapStateFile::Loaded::Status::Damaged) {
      const auto aside = engine::files::keepAside(*path);
      engine::log::error("the map state ", *path, " is damaged (", loaded.error, "); ",
                         aside ? "it is kept as " + aside->string() : std::string("it could not be moved aside"),
                         " and the map starts afresh");
    }
  }
  addMapData(m_savedFileName, m_mapData);
}

bool MapScript::saveMapData() {
  followSlot(s_cacheSlot);
  bool written = true;
  for (const auto& [fileName, data] : m_cachedMapData) {
    const auto path = stateFilePath(fileName);
    if (!path || !data || !MapStateFile::save(*path, *data)) {
      engine::log::error("the map state ", fileName, " was not saved; every visited map stays cached");
      written = false;
    }
  }
  if (!written) return false;
  // The maps still loaded go on changing their states: those stay cached, so that the rest of
  // the visit is kept and coming back reads the newer state, not the file.
  MapDataCache kept;
  for (const engine::Ref<MapScript>& live : s_liveMaps)
    if (live && live->m_mapData) kept.tryAdd(live->m_savedFileName, live->m_mapData);
  m_cachedMapData = std::move(kept);
  return true;
}

bool MapScript::saveDataToFile() {
  const auto path = stateFilePath(m_savedFileName);
  if (!path || !m_mapData) return false;
  return MapStateFile::save(*path, *m_mapData);
}
