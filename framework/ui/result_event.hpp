#pragma once
// A list of listeners that answer: every listener is called in the order added, and the last
// one's answer counts (none without listeners). Listeners are added with a token and removed
// by it, one at a time.
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/event.hpp"

namespace vorn::UI {

template <class R, class... Args>
class ResultEvent {
 public:
  using Listener = std::function<R(Args...)>;

  int add(Listener listener) {
    return listeners_.addListener(
        [listener = std::move(listener)](std::optional<R>* answer, Args... args) { *answer = listener(args...); });
  }
  void remove(int token) { listeners_.removeListener(token); }
  bool empty() const { return listeners_.listenerCount() == 0; }

  std::optional<R> invoke(Args... args) const {
    std::optional<R> answer;
    listeners_.invoke(&answer, args...);
    return answer;
  }

 private:
  engine::Event<std::optional<R>*, Args...> listeners_;
};

}  // namespace vorn::UI
