#pragma once
// A list of listeners called in the order they were added. add() returns a token that removes
// the listener again; listeners added or removed while the event runs take effect from the next
// call on. Used for the game's callback lists (instance set, close events, cinema callbacks).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vorn {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = uint32_t;

  Token add(Listener listener) {
    Token t = next_++;
    listeners_.push_back({t, std::move(listener)});
    return t;
  }
  void remove(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
  }
  void clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  size_t size() const { return listeners_.size(); }

  void invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& e : snapshot) e.listener(args...);
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  Token next_ = 1;
};

}  // namespace vorn
