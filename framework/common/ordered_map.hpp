#pragma once
// A hash map that remembers the order its keys were added in. The data tables are looked up by
// key, yet screens list them "in the table's order", so both views of a table are needed.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vorn::Common {

namespace detail {
// Lets string-keyed tables be searched with a string_view without building a std::string.
struct TransparentStringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// String keys are indexed by views of the keys the entries hold (entries never move, see
// below), so a key is stored once.
template <class K>
struct IndexOf {
  using key = K;
  using type = std::unordered_map<K, size_t>;
};
template <>
struct IndexOf<std::string> {
  using key = std::string_view;
  using type = std::unordered_map<std::string_view, size_t, TransparentStringHash, std::equal_to<>>;
};
}  // namespace detail

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  // A deque keeps every entry where it is as the map grows.
  using iterator = typename std::deque<value_type>::iterator;
  using const_iterator = typename std::deque<value_type>::const_iterator;

  // Adds a new key; false (and nothing changed) when the key is already there. The entry is
  // placed first so the index can view its key, which then is hashed once: a repeated key (a
  // fault of the table, rare) takes the entry back out.
  bool tryAdd(K key, V value) {
    m_entries.emplace_back(std::move(key), std::move(value));
    if (!m_index.try_emplace(IndexKey(m_entries.back().first), m_entries.size() - 1).second) {
      m_entries.pop_back();
      return false;
    }
    return true;
  }

  // Adds or replaces, keeping the place of an existing key.
  V& set(K key, V value) {
    if (V* found = find(key)) return *found = std::move(value);
    tryAdd(key, std::move(value));
    return m_entries.back().second;
  }

  template <class Key>
  V* find(const Key& key) {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
  }
  template <class Key>
  const V* find(const Key& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
  }
  template <class Key>
  bool contains(const Key& key) const { return m_index.find(key) != m_index.end(); }

  // Removes a key and keeps the order of the others. The entries after it move, so the index
  // (which may view their keys) is built anew.
  bool erase(const K& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return false;
    const size_t pos = it->second;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    m_index.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(IndexKey(m_entries[i].first), i);
    return true;
  }

  void clear() {
    m_entries.clear();
    m_index.clear();
  }
  void reserve(size_t n) { m_index.reserve(n); }

  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }

 private:
  using IndexKey = typename detail::IndexOf<K>::key;

  std::deque<value_type> m_entries;
  typename detail::IndexOf<K>::type m_index;
};

}  // namespace vorn::Common
