#pragma once
// A list of the cinema editor's working copy that is, until the copy replaces it, the table's own
// list too: changing one entry changes the table at once, while a new list (a line added or
// taken away) belongs to the copy alone and reaches the table only when the copy is written
// back. The table's list is found again at each change, and a table that lost it (the cinema
// went away) is simply no longer shared with.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <class T>
class SharedList {
 public:
  // The table's list, or null when it is gone.
  using Source = std::function<std::vector<T>*()>;

  SharedList() = default;
  explicit SharedList(std::vector<T> values, Source source = {})
      : m_values(std::move(values)), m_source(std::move(source)) {}

  const std::vector<T>& get() const { return m_values; }
  size_t size() const { return m_values.size(); }
  bool empty() const { return m_values.empty(); }
  const T& operator[](size_t i) const { return m_values[i]; }
  bool shared() const { return static_cast<bool>(m_source); }

  // Entry i, in the copy and, while shared, in the table; nothing past the end.
  void setEntry(size_t i, T value) {
    if (i >= m_values.size()) return;
    if (m_source) {
      if (std::vector<T>* table = m_source(); table && i < table->size()) (*table)[i] = value;
    }
    m_values[i] = std::move(value);
  }
  // A new list, the copy's own from now on.
  void replace(std::vector<T> values) {
    m_values = std::move(values);
    m_source = {};
  }

 private:
  std::vector<T> m_values;
  Source m_source;
};
