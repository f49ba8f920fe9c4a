#include "framework/core/broadcast_center.hpp"

#include "framework/core/data_bundle.hpp"

namespace vorn {

BroadcastCenter& BroadcastCenter::s_Instance() {
  static BroadcastCenter instance;
  return instance;
}

BroadcastHandler* BroadcastCenter::handler(std::string_view key) {
  auto it = m_callbacks.find(key);
  return it == m_callbacks.end() ? nullptr : it->second.get();
}

void BroadcastCenter::retire(std::unique_ptr<BroadcastHandler> h) {
  // A handler being delivered stays alive until every delivery has returned.
  if (h && h->delivering()) retired_.push_back(std::move(h));
}

bool BroadcastCenter::registerBroadcast(const std::string& key) {
  auto& self = s_Instance();
  if (self.m_callbacks.contains(key)) return false;
  self.m_callbacks.emplace(key, std::make_unique<BroadcastHandler>());
  return true;
}

bool BroadcastCenter::isRegistered(std::string_view key) { return s_Instance().handler(key) != nullptr; }

size_t BroadcastCenter::listenerCount() {
  size_t count = 0;
  for (const auto& [name, h] : s_Instance().m_callbacks) count += h->size();
  return count;
}

void BroadcastCenter::removeBroadCast(const std::string& key) {
  auto& self = s_Instance();
  auto it = self.m_callbacks.find(key);
  if (it == self.m_callbacks.end()) return;
  it->second->clear();
  self.retire(std::move(it->second));
  self.m_callbacks.erase(it);
}

void BroadcastCenter::clearAllBroadCasts() {
  auto& self = s_Instance();
  for (auto& [name, h] : self.m_callbacks) {
    h->clear();
    self.retire(std::move(h));
  }
  self.m_callbacks.clear();
}

bool BroadcastCenter::addListener(const std::string& key, BroadcastListener act) {
  BroadcastHandler* h = s_Instance().handler(key);
  if (!h) return false;
  h->add(std::move(act));
  return true;
}

void BroadcastCenter::removeListener(const std::string& key, const BroadcastListener& act) {
  if (BroadcastHandler* h = s_Instance().handler(key)) h->remove(act);
}

void BroadcastCenter::removeAllListenersByActions(const BroadcastListener& act) {
  for (auto& [name, h] : s_Instance().m_callbacks) h->remove(act);
}

void BroadcastCenter::BoradCast(const std::string& key, DataBundle* bundle) {
  auto& self = s_Instance();
  BroadcastHandler* h = self.handler(key);
  if (h) {
    ++self.delivering_;
    h->invoke(key, bundle);
    --self.delivering_;
    if (self.delivering_ == 0) self.retired_.clear();
  }
  // A bundle sent to a name nobody registered is taken back too: left out of the pool it would
  // stay allocated for the rest of the process, one more for every such broadcast.
  if (bundle) bundle->recovery();
}

}  // namespace vorn
