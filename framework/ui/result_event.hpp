#pragma once
// A list of listeners that answer: every listener is called in the order added, and the last
// one's answer counts (none without listeners). Listeners are added with a token and removed
// by it, one at a time.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vorn::UI {

template <class R, class... Args>
class ResultEvent {
 public:
  using Listener = std::function<R(Args...)>;

  int add(Listener listener) {
    const int token = next_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
  }
  void remove(int token) { std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; }); }
  bool empty() const { return listeners_.empty(); }

  std::optional<R> invoke(Args... args) const {
    std::optional<R> result;
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) result = e.listener(args...);
    return result;
  }

 private:
  struct Entry {
    int token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int next_ = 1;
};

}  // namespace vorn::UI
