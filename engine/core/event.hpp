#pragma once
// A list of listeners called in the order they were added, the way objects announce what
// happened (a click, a value change, an instance set). Listeners are added with a token and
// removed by it; a listener may add or remove listeners while it is called (the call goes over
// a snapshot).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  int addListener(Listener listener) {
    int token = nextToken_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
  }
  void removeListener(int token) { std::erase_if(listeners_, [&](const Entry& e) { return e.token == token; }); }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) e.listener(args...);
  }

 private:
  struct Entry {
    int token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextToken_ = 1;
};

}  // namespace engine
