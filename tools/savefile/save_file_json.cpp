/*
 * Turns a player file into a JSON object and back by running one list of fields with two visitors.
 * progressFields and blocks name each key beside its field; Out writes the field under that key,
 * and In reads it back with type and range checks. toJson and fromJson handle the save time and
 * trailing bytes themselves and pass blocks a callback that decides whether an optional block
 * takes part. In also remembers which top-level keys it has read, so that fromJson can refuse a
 * document with any key left over. Problems in a document are thrown as Error.
 */
#include "tools/savefile/save_file_json.hpp"

#include <limits>
#include <set>
#include <string_view>

namespace save_file_json {
namespace {

using Progress = PlayerSaveFile::Progress;

// Text the JSON library can write as it is; anything else goes out as bytes.
bool isUtf8(const std::string& s) {
  // dump throws type_error on a string that is not valid UTF-8, so a trial run answers the
  // question by the library's own rule. Without this test the same exception would come later,
  // when the finished document is printed.
  try {
    (void)Json(s).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The bytes must be unsigned here: as a negative char, 0xe9 would give a negative index into
  // digits. As it is, 0xe9 gives 14 and 9, written "e9".
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The reverse of hex, though capital digits are accepted too: "E9" gives 14 * 16 + 9 = 233, the
// byte 0xe9. Empty text gives no bytes. The key serves only the error message.
std::string unhex(std::string_view text, const std::string& key) {
  auto nibble = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw Error("\"" + key + "\": \"" + std::string(text) + "\" is not hexadecimal bytes");
  };
  // Checked before the loop, which reads two characters at a time and would run past the end on an
  // odd length.
  if (text.size() % 2) throw Error("\"" + key + "\": an odd number of hexadecimal digits");
  std::string out;
  for (size_t i = 0; i < text.size(); i += 2) out += static_cast<char>(nibble(text[i]) * 16 + nibble(text[i + 1]));
  return out;
}

Json textJson(const std::string& s) { return isUtf8(s) ? Json(s) : Json{{"bytes", hex(s)}}; }

// Writes each field into the document.
struct Out {
  Json& json;

  Json item(const SavedItem& it) {
    Json j{{"m_idx", it.m_idx}, {"m_matIdx", it.m_matIdx}, {"m_num", it.m_num}};
    // The wear keys go out together or not at all, the rule In::item holds a document to.
    if (it.m_curAttr) {
      j["m_curDurability"] = it.m_curAttr->m_curDurability;
      j["m_isUsed"] = it.m_curAttr->m_isUsed;
    }
    return j;
  }
  void operator()(const char* key, const int32_t& v) { json[key] = v; }
  void operator()(const char* key, const int64_t& v) { json[key] = v; }
  void operator()(const char* key, const bool& v) { json[key] = v; }
  void operator()(const char* key, const std::string& v) { json[key] = textJson(v); }
  void operator()(const char* key, const std::vector<int32_t>& v) { json[key] = v; }
  void operator()(const char* key, const std::vector<std::string>& v) {
    // Starts as an array so that an empty list is written as [] and not as null, which In::list
    // would refuse.
    Json list = Json::array();
    for (const auto& s : v) list.push_back(textJson(s));
    json[key] = list;
  }
  void operator()(const char* key, const std::vector<SavedItem>& v) {
    Json list = Json::array();
    for (const auto& it : v) list.push_back(item(it));
    json[key] = list;
  }
  void operator()(const char* key, const std::vector<CountTypeTask>& v) {
    Json list = Json::array();
    for (const auto& k : v) list.push_back(Json{{"m_taskIdx", k.m_taskIdx}, {"m_curCount", k.m_curCount}});
    json[key] = list;
  }
};

// Reads each field from the document, with an error that names the key.
struct In {
  const Json& json;
  std::set<std::string> readKeys;  // the document's keys read so far

  const Json& at(const Json& j, const std::string& key) {
    if (!j.is_object() || !j.contains(key)) throw Error("\"" + key + "\" is missing");
    // Only keys of the document itself are recorded. If keys inside items and tasks were too, a
    // stray "m_idx" at the top level would pass the check for unknown keys in fromJson.
    if (&j == &json) readKeys.insert(key);
    return j.at(key);
  }
  template <class T>
  static T whole(const Json& v, const std::string& key) {
    // A number written with a fraction is refused even when its value is whole: 3.0 is not an
    // integer to the JSON library.
    if (!v.is_number_integer()) throw Error("\"" + key + "\" must be a whole number");
    // The library keeps unsigned and signed integers apart, so each is fetched as its own type
    // before the range check. Fetched straight as int64_t, 18446744073709551615 would become -1
    // and pass; for int32_t, 2147483648 is refused as one above the maximum.
    const auto n = v.is_number_unsigned() ? static_cast<long double>(v.get<uint64_t>()) : static_cast<long double>(v.get<int64_t>());
    if (n < static_cast<long double>(std::numeric_limits<T>::min()) || n > static_cast<long double>(std::numeric_limits<T>::max()))
      throw Error("\"" + key + "\" is out of range");
    return static_cast<T>(v.get<int64_t>());
  }
  static std::string text(const Json& v, const std::string& key) {
    if (v.is_string()) return v.get<std::string>();
    // Accepts the form textJson writes for strings that are not UTF-8. The object may hold nothing
    // besides "bytes".
    if (v.is_object() && v.size() == 1 && v.contains("bytes") && v["bytes"].is_string())
      return unhex(v["bytes"].get<std::string>(), key);
    throw Error("\"" + key + "\" must be a string (or {\"bytes\": \"<hex>\"})");
  }
  static const Json& list(const Json& v, const std::string& key) {
    if (!v.is_array()) throw Error("\"" + key + "\" must be a list");
    return v;
  }
  SavedItem item(const Json& j, const std::string& key) {
    if (!j.is_object()) throw Error("\"" + key + "\" must hold items as objects");
    SavedItem it{whole<int32_t>(at(j, "m_idx"), key + ".m_idx"), whole<int32_t>(at(j, "m_matIdx"), key + ".m_matIdx"),
                 whole<int32_t>(at(j, "m_num"), key + ".m_num"), std::nullopt};
    const bool durable = j.contains("m_curDurability"), worn = j.contains("m_isUsed");
    // One key without the other cannot fill m_curAttr. Whether this item should have wear at all
    // depends on the item table and is left to the caller.
    if (durable != worn) throw Error("\"" + key + "\": an item has m_curDurability and m_isUsed together or neither");
    if (durable) {
      const Json& used = j.at("m_isUsed");
      if (!used.is_boolean()) throw Error("\"" + key + ".m_isUsed\" must be true or false");
      it.m_curAttr = ItemAttr{whole<int32_t>(j.at("m_curDurability"), key + ".m_curDurability"), used.get<bool>()};
    }
    return it;
  }

  void operator()(const char* key, int32_t& v) { v = whole<int32_t>(at(json, key), key); }
  void operator()(const char* key, int64_t& v) { v = whole<int64_t>(at(json, key), key); }
  void operator()(const char* key, bool& v) {
    const Json& j = at(json, key);
    if (!j.is_boolean()) throw Error(std::string("\"") + key + "\" must be true or false");
    v = j.get<bool>();
  }
  void operator()(const char* key, std::string& v) { v = text(at(json, key), key); }
  void operator()(const char* key, std::vector<int32_t>& v) {
    // The list in the document replaces what the field held; it is not added to it.
    v.clear();
    for (const Json& e : list(at(json, key), key)) v.push_back(whole<int32_t>(e, key));
  }
  void operator()(const char* key, std::vector<std::string>& v) {
    v.clear();
    for (const Json& e : list(at(json, key), key)) v.push_back(text(e, key));
  }
  void operator()(const char* key, std::vector<SavedItem>& v) {
    v.clear();
    for (const Json& e : list(at(json, key), key)) v.push_back(item(e, key));
  }
  void operator()(const char* key, std::vector<CountTypeTask>& v) {
    v.clear();
    for (const Json& e : list(at(json, key), key)) {
      CountTypeTask k;
      k.m_taskIdx = whole<int32_t>(at(e, "m_taskIdx"), std::string(key) + ".m_taskIdx");
      for (const Json& c : list(at(e, "m_curCount"), std::string(key) + ".m_curCount"))
        k.m_curCount.push_back(whole<int32_t>(c, std::string(key) + ".m_curCount"));
      v.push_back(std::move(k));
    }
  }
};

// Every field of the file, in file order; the same list serves both directions.
template <class Progress_, class Visit>
void progressFields(Progress_& g, Visit& v) {
  // The field's type picks the visitor's overload. Progress_ is const when writing and not when
  // reading, so one list does for both. The order here sets the order of keys in the output; on
  // reading it only decides which missing key is reported first.
  v("surviverDay", g.surviverDay);
  v("m_Hp", g.m_Hp);
  v("m_power", g.m_power);
  v("m_curHp", g.m_curHp);
  v("m_curPower", g.m_curPower);
  v("m_Goodreputation", g.m_Goodreputation);
  v("m_Badreputation", g.m_Badreputation);
  v("m_gameTime", g.m_gameTime);
  v("m_gold", g.m_gold);
  v("ShopIndex", g.ShopIndex);
  v("WorkBenchLevel", g.WorkBenchLevel);
  v("m_curUsedWp", g.m_curUsedWp);
  v("m_curUsedBullet", g.m_curUsedBullet);
  v("m_curUsedBulletNum", g.m_curUsedBulletNum);
  v("m_curUsedEquip", g.m_curUsedEquip);
  v("curActivedMainTaskIdx", g.curActivedMainTaskIdx);
  v("m_curActivedNormalTaskIdx", g.m_curActivedNormalTaskIdx);
  v("m_curFocusNormalTaskIdx", g.m_curFocusNormalTaskIdx);
  v("m_curCompleteTask", g.m_curCompleteTask);
  v("m_curActiveTaskFinishDic", g.m_curActiveTaskFinishDic);
  v("m_allMaterials", g.m_allMaterials);
  v("m_maxIdx", g.m_maxIdx);
  v("m_capacity", g.m_capacity);
  v("m_normalGoods", g.m_normalGoods);
  v("m_curUnlockMap", g.m_curUnlockMap);
  v("AllTime", g.AllTime);
  v("m_teachedValue", g.m_teachedValue);
}

// The optional blocks: each with its keys, in file order.
template <class File, class Visit, class Block>
void blocks(File& f, Visit& v, Block block) {
  // The keys in braces must match those the callback visits. One listed but not visited stays
  // unread and is refused by fromJson as unknown; one visited but not listed does not count
  // towards the block being present. The braces also need a block callback whose second parameter
  // is declared as Keys, since a plain auto cannot take them.
  block(f.m_teammates, {"m_teammates"}, [&](auto& b) { v("m_teammates", b); });
  block(f.sharing, {"isShared", "isPingLun"}, [&](auto& b) {
    v("isShared", b.isShared);
    v("isPingLun", b.isPingLun);
  });
  block(f.fatigue, {"m_isPiLao", "m_lastSleepTime"}, [&](auto& b) {
    v("m_isPiLao", b.m_isPiLao);
    v("m_lastSleepTime", b.m_lastSleepTime);
  });
  block(f.m_isHealth, {"m_isHealth"}, [&](auto& b) { v("m_isHealth", b); });
  block(f.production,
        {"m_curMakeFoodTime_zaotai", "m_foodId_zaotai", "m_finFoodNum_zaotai", "m_mainFoodNum_zaotai", "m_lastFinTime_zaotai",
         "m_curMakeFoodTime_gongzuo", "m_foodId_gongzuo", "m_finFoodNum_gongzuo", "m_mainFoodNum_gongzuo", "m_lastFinTime_gongzuo"},
        [&](auto& b) {
          v("m_curMakeFoodTime_zaotai", b.m_curMakeFoodTime_zaotai);
          v("m_foodId_zaotai", b.m_foodId_zaotai);
          v("m_finFoodNum_zaotai", b.m_finFoodNum_zaotai);
          v("m_mainFoodNum_zaotai", b.m_mainFoodNum_zaotai);
          v("m_lastFinTime_zaotai", b.m_lastFinTime_zaotai);
          v("m_curMakeFoodTime_gongzuo", b.m_curMakeFoodTime_gongzuo);
          v("m_foodId_gongzuo", b.m_foodId_gongzuo);
          v("m_finFoodNum_gongzuo", b.m_finFoodNum_gongzuo);
          v("m_mainFoodNum_gongzuo", b.m_mainFoodNum_gongzuo);
          v("m_lastFinTime_gongzuo", b.m_lastFinTime_gongzuo);
        });
  block(f.watch, {"m_watchNum", "m_lastWatchTime"}, [&](auto& b) {
    v("m_watchNum", b.m_watchNum);
    v("m_lastWatchTime", b.m_lastWatchTime);
  });
  block(f.m_lastSleepNum, {"m_lastSleepNum"}, [&](auto& b) { v("m_lastSleepNum", b); });
  block(f.m_isNewPlayer, {"m_isNewPlayer"}, [&](auto& b) { v("m_isNewPlayer", b); });
  block(f.m_taskGoods, {"m_taskGoods"}, [&](auto& b) { v("m_taskGoods", b); });
}

using Keys = std::initializer_list<const char*>;

}  // namespace

Json toJson(const PlayerSaveFile& file) {
  Json json = Json::object();
  Out out{json};
  out("saveTime", file.saveTime);
  // Without progress the file is only a header: the optional blocks and trailing bytes are not
  // looked at, and "saveTime" is the single key.
  if (!file.progress) return json;
  progressFields(*file.progress, out);
  blocks(file, out, [](const auto& opt, Keys, auto fill) {
    // Tests whether the block is there, not its value: an m_taskGoods that is present but empty is
    // still written, as [].
    if (opt) fill(*opt);
  });
  if (!file.trailing.empty()) json["trailingBytes"] = hex(file.trailing);
  return json;
}

// Checks keys, types and ranges as it reads and throws at the first problem, so the caller gets a
// complete file or none. Rules that span fields are for the caller to check afterwards.
PlayerSaveFile fromJson(const Json& json) {
  if (!json.is_object()) throw Error("the document must be an object");
  PlayerSaveFile file;
  In in{json, {}};
  in("saveTime", file.saveTime);
  // "saveTime" has just been read, so a single key means a header-only document. With any second
  // key, every progress field becomes required.
  if (json.size() == 1) return file;
  PlayerSaveFile::Progress g;
  progressFields(g, in);
  file.progress = std::move(g);
  blocks(file, in, [&](auto& opt, Keys keys, auto fill) {
    size_t present = 0;
    // Counts the block's keys in the document. None leaves the optional empty; "m_watchNum"
    // without "m_lastWatchTime" is 1 of 2 and fails. The message names the block's first key, even
    // when that is the one present.
    for (const char* key : keys) present += json.contains(key) ? 1 : 0;
    if (present == 0) return;
    if (present != keys.size()) throw Error(std::string("\"") + *keys.begin() + "\" belongs to a block whose keys come together");
    // The block is created first and then filled in place, since the visitor needs fields to write
    // into.
    fill(opt.emplace());
  });
  if (json.contains("trailingBytes")) {
    // This key is read without at, so it has to be recorded by hand or the check below would
    // refuse it.
    in.readKeys.insert("trailingBytes");
    const Json& bytes = json["trailingBytes"];
    if (!bytes.is_string()) throw Error("\"trailingBytes\" must be hexadecimal bytes");
    file.trailing = unhex(bytes.get<std::string>(), "trailingBytes");
  }
  // Runs last, when every known key has been recorded. It catches a misspelt optional key, which
  // would otherwise count as an absent block and lose its data without a word.
  for (const auto& [key, value] : json.items())
    if (!in.readKeys.count(key)) throw Error("\"" + key + "\" is not a field of the player file");
  return file;
}

}  // namespace save_file_json
