#pragma once
// A broadcast's payload: string keys to values of any type, taken from a pool and given back
// after delivery. Setting a key twice keeps the first value (and logs "重复的key值").
// A value reads back as the type it was stored as; an enum value may also be read as an int.
#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vorn {

class DataBundle {
 public:
  static DataBundle* getDefaultBundle();

  template <class T>
  DataBundle* setValue(std::string_view key, T value) {
    if (haskey(key)) {
      duplicateKey(key);
      return this;
    }
    Entry e;
    e.key.assign(key);
    if constexpr (std::is_enum_v<T>) {
      e.isEnum = true;
      e.enumValue = static_cast<long long>(value);
    }
    e.value = std::move(value);
    m_dicParams.push_back(std::move(e));
    return this;
  }
  // String literals are stored as std::string.
  DataBundle* setValue(std::string_view key, const char* value) { return setValue(key, std::string(value)); }

  template <class T>
  T getValue(std::string_view key, T defaultvalue) const {
    const Entry* e = find(key);
    if (!e) return defaultvalue;
    if (const T* v = std::any_cast<T>(&e->value)) return *v;
    if constexpr (std::is_integral_v<T>) {
      if (e->isEnum) return static_cast<T>(e->enumValue);
    }
    wrongType(key, typeid(T).name());
    return defaultvalue;
  }
  std::string getValue(std::string_view key, const char* defaultvalue) const {
    return getValue<std::string>(key, std::string(defaultvalue));
  }

  bool haskey(std::string_view key) const { return find(key) != nullptr; }
  void clearData() { m_dicParams.clear(); }
  void recovery();
  size_t size() const { return m_dicParams.size(); }

  // Bundles live in the pool for the whole process.
  DataBundle() = default;
  DataBundle(const DataBundle&) = delete;
  DataBundle& operator=(const DataBundle&) = delete;

 private:
  struct Entry {
    std::string key;
    std::any value;
    bool isEnum = false;
    long long enumValue = 0;
  };
  const Entry* find(std::string_view key) const {
    for (auto& e : m_dicParams)
      if (e.key == key) return &e;
    return nullptr;
  }
  static void duplicateKey(std::string_view key);
  static void wrongType(std::string_view key, const char* type);

  std::vector<Entry> m_dicParams;
};

}  // namespace vorn
