/*
 * Builds the workbench data from JSON text, throwing a DataLoadError at the first fault it finds.
 * readControlBenchData walks the benches and their levels, readLevel fills one level, and
 * AssetReader does the checked field access for both. Calls pass along a path such as
 * m_benches[1].m_upgradeData[2], so that the error names the spot. The caller gets the whole data
 * or none.
 */
#include <nlohmann/json.hpp>

#include <string>

#include "framework/common/data_error.hpp"
#include "framework/common/table_readers.hpp"

namespace vorn::Common {
namespace {

using nlohmann::json;

class AssetReader {
 public:
  explicit AssetReader(const std::string& file) : m_file(file) {}

  // Never returns, so callers can use a value right after their check without an else branch.
  [[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& message) const {
    throw DataLoadError(DataError{m_file, where, field, message});
  }

  // The result refers into the parsed document and is good only while that document lives. If obj
  // is no object, the error carries its path and an empty field name.
  const json& field(const json& obj, const std::string& where, const char* name) const {
    if (!obj.is_object()) fail(where, "", "not an object");
    auto it = obj.find(name);
    if (it == obj.end()) fail(where, name, "missing field");
    return *it;
  }

  int integer(const json& obj, const std::string& where, const char* name) const {
    const json& v = field(obj, where, name);
    if (!v.is_number_integer()) fail(where, name, "not an integer");
    // Read at 64 bits first, so that 3000000000 is seen as out of range instead of being cut down
    // to an int.
    auto n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) fail(where, name, "out of range");
    return static_cast<int>(n);
  }

  std::string text(const json& obj, const std::string& where, const char* name) const {
    const json& v = field(obj, where, name);
    if (!v.is_string()) fail(where, name, "not a string");
    return v.get<std::string>();
  }

  std::vector<int> intArray(const json& obj, const std::string& where, const char* name) const {
    const json& v = field(obj, where, name);
    if (!v.is_array()) fail(where, name, "not an array");
    std::vector<int> out;
    for (const json& e : v) {
      if (!e.is_number_integer()) fail(where, name, "holds something other than integers");
      out.push_back(e.get<int>());
    }
    return out;
  }

  // Text ids are written by name, so the asset stays readable and survives a renumbering.
  TextKey::TextKey_Idx textKey(const json& obj, const std::string& where, const char* name) const {
    std::string key = text(obj, where, name);
    auto idx = TextKey::fromName(key);
    if (!idx) fail(where, name, "\"" + key + "\" is not a text id");
    return *idx;
  }

  const json& array(const json& obj, const std::string& where, const char* name) const {
    const json& v = field(obj, where, name);
    if (!v.is_array()) fail(where, name, "not an array");
    return v;
  }

 private:
  // A reference, not a copy: the string given to the constructor must outlive the reader.
  const std::string& m_file;
};

WorkBenchUpgrade readLevel(const AssetReader& r, const json& obj, const std::string& where) {
  WorkBenchUpgrade level;
  level.m_NameKey = r.textKey(obj, where, "m_NameKey");
  level.m_DescribKey = r.textKey(obj, where, "m_DescribKey");
  level.m_materiaIdx = r.intArray(obj, where, "m_materiaIdx");
  level.m_materiaNum = r.intArray(obj, where, "m_materiaNum");
  // Items and counts pair up by position, so three items with two counts are refused. Two empty
  // lists pass.
  if (level.m_materiaIdx.size() != level.m_materiaNum.size())
    r.fail(where, "m_materiaNum", "needs one count per item of m_materiaIdx");
  level.m_Image = r.text(obj, where, "m_Image");
  level.m_uiIcon = r.text(obj, where, "m_uiIcon");
  level.m_needCompleteTask = r.intArray(obj, where, "m_needCompleteTask");
  return level;
}

}  // namespace

std::shared_ptr<ControlBenchData> readControlBenchData(std::string_view text, const std::string& file) {
  AssetReader r(file);
  // No callback and no exceptions: bad JSON gives a discarded value, which is then reported like
  // the other faults.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) r.fail("", "", "unreadable JSON");
  auto data = std::make_shared<ControlBenchData>();
  const json& benches = r.array(doc, "", "m_benches");
  for (size_t b = 0; b < benches.size(); ++b) {
    const std::string where = "m_benches[" + std::to_string(b) + "]";
    ControlBench bench;
    // Screens index the benches by their kind; a number is checked before it becomes a kind.
    const int kind = r.integer(benches[b], where, "m_workBench");
    // This also rejects negative kinds, as positions start at 0.
    if (kind != static_cast<int>(b)) r.fail(where, "m_workBench", "must equal the bench's position");
    // Here kind equals b, so a fifth bench, numbered 4, gets past the test above and stops at this
    // one. Fewer than four benches are accepted.
    if (kind >= ControlBench_type_max) r.fail(where, "m_workBench", "names no workbench");
    bench.m_workBench = static_cast<ControlBench_type>(kind);
    const json& levels = r.array(benches[b], where, "m_upgradeData");
    for (size_t l = 0; l < levels.size(); ++l)
      bench.m_upgradeData.push_back(readLevel(r, levels[l], where + ".m_upgradeData[" + std::to_string(l) + "]"));
    data->m_benches.push_back(std::move(bench));
  }
  return data;
}

}  // namespace vorn::Common
