/*
 * Keeps one queue of pooled copies per template name. addPools tops a queue up, getObject takes
 * from its front and recleObject puts copies in at its back, so a copy handed out is in no queue
 * until it is returned. The queues hold refs, so copies destroyed while pooled are dropped when
 * addPools or getObject next meets them.
 */
#include "framework/services/gameobject_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"

namespace vorn::Common {

GameobjectPool& GameobjectPool::getIntance() {
  static GameobjectPool m_instance;
  return m_instance;
}

engine::GameObject* GameobjectPool::makeCopy(const std::string& prefabName) {
  engine::GameObject* copy = engine::instantiate("Prefabs/" + prefabName);
  if (copy) copy->setActive(false);
  return copy;
}

void GameobjectPool::addPools(const std::string& prefabName, int size) {
  if (prefabName.empty()) return;
  auto& queue = mPrefabPools[prefabName];
  // Dead refs must go before the count: with size 5 and 2 dead refs among 5 entries, the loop then
  // makes 2 new copies instead of none.
  std::erase_if(queue, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
  while (static_cast<int>(queue.size()) < size) {
    engine::GameObject* copy = makeCopy(prefabName);
    if (!copy) return;  // no template: the load has said why
    queue.emplace_back(copy);
  }
}

engine::GameObject* GameobjectPool::getObject(const std::string& prefabName) {
  auto it = mPrefabPools.find(prefabName);
  if (it == mPrefabPools.end()) return nullptr;
  auto& queue = it->second;
  while (!queue.empty()) {
    engine::GameObject* object = queue.front().get();
    queue.pop_front();
    if (object) return object;
  }
  return makeCopy(prefabName);
}

void GameobjectPool::recleObject(const std::string& prefabName, engine::GameObject* obj) {
  if (!obj) return;
  obj->setActive(false);
  // This also creates the queue for a name never given to addPools, so getObject serves that name
  // from then on.
  auto& queue = mPrefabPools[prefabName];
  // Handed back twice, it would later go out to two callers at once.
  if (std::find(queue.begin(), queue.end(), engine::Ref<engine::GameObject>(obj)) != queue.end()) {
    engine::log::warning("pool: ", obj->name(), " was already back in the pool of ", prefabName);
    return;
  }
  queue.emplace_back(obj);
}

}  // namespace vorn::Common
