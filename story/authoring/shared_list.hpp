#pragma once
// A list of the cinema editor's working copy that is, until the copy replaces it, the tables' own
// list too (the English table's and, for what is not words, the Chinese table's): changing one
// entry changes the tables at once, while a new list (a line added or taken away) belongs to the
// copy alone and reaches the tables only when the copy is written back. The tables' lists are
// found again at each change, and a table that lost its list (the cinema went away) is simply no
// longer shared with.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <class T>
class SharedList {
 public:
  // A table's list, or null when it is gone.
  using Source = std::function<std::vector<T>*()>;

  SharedList() = default;
  explicit SharedList(std::vector<T> values, std::vector<Source> sources = {})
      : m_values(std::move(values)), m_sources(std::move(sources)) {}

  const std::vector<T>& get() const { return m_values; }
  size_t size() const { return m_values.size(); }
  bool empty() const { return m_values.empty(); }
  const T& operator[](size_t i) const { return m_values[i]; }

  // Entry i, in the copy and, while shared, in the tables; nothing past the end.
  void setEntry(size_t i, T value) {
    if (i >= m_values.size()) return;
    setShared(i, value);
    m_values[i] = std::move(value);
  }
  // Entry i in the tables only, while shared: what they hold for an entry the copy keeps apart.
  void setShared(size_t i, const T& value) {
    for (const Source& source : m_sources) {
      if (std::vector<T>* table = source(); table && i < table->size()) (*table)[i] = value;
    }
  }
  // A new list, the copy's own from now on.
  void replace(std::vector<T> values) {
    m_values = std::move(values);
    m_sources.clear();
  }

 private:
  std::vector<T> m_values;
  std::vector<Source> m_sources;
};
