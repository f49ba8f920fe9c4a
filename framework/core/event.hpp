#pragma once
// The game's callback lists (instance set, close events, cinema callbacks) are engine events,
// with the shorter names the game code uses.
#include "engine/core/event.hpp"

namespace vorn {

template <class... Args>
class Event : public engine::Event<Args...> {
 public:
  using Token = int;
  using typename engine::Event<Args...>::Listener;

  Token add(Listener listener) { return this->addListener(std::move(listener)); }
  void remove(Token token) { this->removeListener(token); }
  void clear() { this->removeAllListeners(); }
  bool empty() const { return this->listenerCount() == 0; }
  size_t size() const { return this->listenerCount(); }
};

}  // namespace vorn
