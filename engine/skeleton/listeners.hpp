#pragma once
// A list of callbacks that can be added and removed by id, also from inside a callback: removed
// ones are skipped at once, added ones are heard from the next call on.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  int add(Callback callback) {
    entries_.push_back({++lastId_, std::move(callback)});
    return lastId_;
  }
  void remove(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.callback = nullptr;
    if (depth_ == 0) compact();
  }
  void clear() {
    for (auto& e : entries_) e.callback = nullptr;
    if (depth_ == 0) compact();
  }
  bool empty() const {
    for (auto& e : entries_)
      if (e.callback) return false;
    return true;
  }

  void operator()(Args... args) {
    ++depth_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // Copied, so a callback that removes itself does not destroy the function it runs in.
      Callback callback = entries_[i].callback;
      if (callback) callback(args...);
    }
    if (--depth_ == 0) compact();
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  void compact() { std::erase_if(entries_, [](const Entry& e) { return !e.callback; }); }

  std::vector<Entry> entries_;
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
