#pragma once
// The event bus: broadcast names to their listeners. Delivery is synchronous and re-entrant: a
// listener may broadcast (delivered completely before the outer delivery goes on) and may add
// or remove listeners, which changes the list from the next delivery of that name on. After the
// last listener the bundle goes back to the pool. A name that was never registered can be
// neither listened to nor delivered; its bundle goes back to the pool all the same.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/broadcast_handler.hpp"
#include "framework/core/broadcast_listener.hpp"

namespace vorn {

class DataBundle;

class BroadcastCenter {
 public:
  static BroadcastCenter& s_Instance();

  static bool registerBroadcast(const std::string& key);
  static void removeBroadCast(const std::string& key);
  static void clearAllBroadCasts();
  static bool addListener(const std::string& key, BroadcastListener act);
  static void removeListener(const std::string& key, const BroadcastListener& act);
  static void removeAllListenersByActions(const BroadcastListener& act);
  static void BoradCast(const std::string& key, DataBundle* bundle);

  static bool isRegistered(std::string_view key);
  // Listeners of every name together (a long run watches it for listeners left behind).
  static size_t listenerCount();

 private:
  BroadcastHandler* handler(std::string_view key);
  void retire(std::unique_ptr<BroadcastHandler> handler);

  std::map<std::string, std::unique_ptr<BroadcastHandler>, std::less<>> m_callbacks;
  std::vector<std::unique_ptr<BroadcastHandler>> retired_;  // removed while delivering
  int delivering_ = 0;
};

}  // namespace vorn
