#pragma once
// A hash map that remembers the order its keys were added in. The data tables are looked up by
// key, yet screens list them "in the table's order", so both views of a table are needed.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorn::Common {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  // A deque keeps every entry where it is as the map grows.
  using iterator = typename std::deque<value_type>::iterator;
  using const_iterator = typename std::deque<value_type>::const_iterator;

  // Adds a new key; false (and nothing changed) when the key is already there.
  bool tryAdd(K key, V value) {
    const std::uint64_t hash = hashOf(key);
    if (position(key, hash) != kNone) return false;
    if ((m_entries.size() + 1) * 2 > m_slots.size()) rehash(m_slots.empty() ? kMinSlots : m_slots.size() * 2);
    m_entries.emplace_back(std::move(key), std::move(value));
    place(hash, m_entries.size() - 1);
    return true;
  }

  // Adds or replaces, keeping the place of an existing key.
  V& set(K key, V value) {
    if (V* found = find(key)) return *found = std::move(value);
    tryAdd(std::move(key), std::move(value));
    return m_entries.back().second;
  }

  template <class Key>
  V* find(const Key& key) {
    const size_t at = position(key, hashOf(key));
    return at == kNone ? nullptr : &m_entries[at].second;
  }
  template <class Key>
  const V* find(const Key& key) const {
    const size_t at = position(key, hashOf(key));
    return at == kNone ? nullptr : &m_entries[at].second;
  }
  template <class Key>
  bool contains(const Key& key) const { return position(key, hashOf(key)) != kNone; }

  // Removes a key and keeps the order of the others. The entries after it move, so the index
  // is built anew.
  bool erase(const K& key) {
    const size_t at = position(key, hashOf(key));
    if (at == kNone) return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    rehash(m_slots.size());
    return true;
  }

  void clear() {
    m_entries.clear();
    m_slots.assign(m_slots.size(), 0);
  }
  void reserve(size_t n) {
    size_t slots = kMinSlots;
    while (slots < n * 2) slots *= 2;
    if (slots > m_slots.size()) rehash(slots);
  }

  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }

 private:
  // String keys are hashed and compared as views, so a look-up never builds a std::string.
  using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr size_t kMinSlots = 16;

  // Spreads sequential ids over the table; the slot comes from the high bits.
  static std::uint64_t hashOf(KeyView key) {
    return static_cast<std::uint64_t>(std::hash<KeyView>{}(key)) * 0x9E3779B97F4A7C15ull;
  }

  // Open addressing, at most half full: a slot holds the low half of its key's hash beside the
  // entry's position + 1 (0: empty), so a probe rarely has to look at an entry.
  size_t slotOf(std::uint64_t hash) const { return static_cast<size_t>(hash >> 32) & (m_slots.size() - 1); }
  static std::uint64_t slotValue(std::uint64_t hash, size_t at) { return (hash << 32) | (at + 1); }

  size_t position(KeyView key, std::uint64_t hash) const {
    if (m_slots.empty()) return kNone;
    const std::uint64_t tag = hash << 32;
    for (size_t i = slotOf(hash);; i = (i + 1) & (m_slots.size() - 1)) {
      const std::uint64_t slot = m_slots[i];
      if (slot == 0) return kNone;
      const size_t at = static_cast<size_t>(slot & 0xFFFFFFFFu) - 1;
      if ((slot & ~0xFFFFFFFFull) == tag && KeyView(m_entries[at].first) == key) return at;
    }
  }

  void place(std::uint64_t hash, size_t at) {
    size_t i = slotOf(hash);
    while (m_slots[i] != 0) i = (i + 1) & (m_slots.size() - 1);
    m_slots[i] = slotValue(hash, at);
  }

  void rehash(size_t slots) {
    m_slots.assign(slots, 0);
    for (size_t at = 0; at < m_entries.size(); ++at) place(hashOf(m_entries[at].first), at);
  }

  std::deque<value_type> m_entries;
  std::vector<std::uint64_t> m_slots;
};

}  // namespace vorn::Common
